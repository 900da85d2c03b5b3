#!/usr/bin/env python3
"""Plays the mini-games by taps through the playtest program: the debug panel's entries skip levels and end
rounds, as a tester would press them; everything else is the player's taps on home and in the events' windows.

  queue     every event unlocked and due at once: the home queue opens the race publicity, the race, the puzzle's
            unlock window in that order, and home takes input afterwards (play starts a level)
  race      a race from its start to its prize (the ended race and its prize left by the back key), paid once even
            when the game is killed during the flight, and the next race three wins later
  bingo     the first visit's tutorial from the entrance to the draw; more than 10 balls open the bingo by themselves;
            a round drawn card by card by taps, each card's reward claimed (two by the back key), the fish shown and
            dropped into the live aquarium, the round's end notice, and the next round
  puzzle    a picture from its unlock to its two chests and its fish (the first visit reads the help with nothing
            over it), and the next picture
  puzzleend a picture that ends while home stays open shows its end notice at the next entrance refresh, once
  tournament  a stored running round is settled as home opens; once ended with stars it opens its reward once;
            its close button pays, once even when the game is killed during the flight, and nothing reopens

With a folder as the third argument, it leaves its screenshots there."""

import re
import sys
import tempfile
from pathlib import Path

from playtest_game import read_save, shots_folder, start_new_install, verdict
from playtest_home import Game

OURS = ("MiniGame", "Bingo", "Race", "Puzzle", "StarRank", "RankList", "HomeUI", "OneByOne", "cannot be made")


def coins(game):
    """The coin bar's number on home."""
    texts = game.ask("texts").get("texts", [])
    numbers = [int(t.replace(",", "")) for t in texts if re.fullmatch(r"[\d,]+", t)]
    return max(numbers) if numbers else -1


def top_taking_input(game, window, seconds=10):
    return game.ask(f"until {window} {seconds}", must=False).get("ok")


def new_install(program, folder, debug=False):
    game = Game(program, folder, debug=debug)
    start_new_install(game)
    game.ask("until MainGameUI 30")
    return game


def settle(game, handlers, seen, limit=60):
    """Runs home's queue to its end: every window that opens on top is handled by taps and noted in `seen`, until
    home takes input again."""
    for _ in range(limit):
        game.ask("wait 0.5")
        top = game.top()
        if top == "HomeUI":
            if top_taking_input(game, "HomeUI", 1):
                return True
            continue
        if top == "LoadingWindowUI":
            # Back after a long time away: the game loads again and opens home.
            game.ask("until HomeUI 30", must=False)
            continue
        if not top_taking_input(game, top):
            continue
        if not seen or seen[-1] != top:
            seen.append(top)
        handler = handlers.get(top) or COMMON.get(top)
        if handler is None:
            game.faults.append(f"{top} opened over home and nothing here closes it")
            return False
        if handler(game) == "stop":
            return True
    game.faults.append(f"home never took input again: {game.ask('windows').get('windows')}")
    return False


def tap_if(game, *paths):
    targets = str(game.ask("targets"))
    for path in paths:
        if path in targets:
            game.ask(f"tap {path}")
            return True
    return False


COMMON = {
    "LevelUpDialog": lambda g: tap_if(g, "Collect", "Ok"),
    "DailyBonusDialog": lambda g: tap_if(g, "Collect"),
    # The star box's reward takes no tap for its first two seconds.
    "BoxRewardDialog": lambda g: (g.ask("wait 2.2"), tap_if(g, "Collect")),
    "FishRacePublicity": lambda g: g.ask("tap Panel/Content/Play"),
    "FishRaceMain": lambda g: (g.ask("wait 6"), g.ask("tap FishRaceMain/Window/CloseButton")),
    "FishRaceRewardUI": lambda g: g.ask("tap Continue"),
    "FishRaceRewardUI2": lambda g: g.ask("tap Continue"),
    "MiniGamePuzzleEnableUI": lambda g: g.ask("tap MiniGamePuzzleEnableUI/Window/Panel/Content/Play"),
    "MiniGamePuzzleDesUI": lambda g: g.ask("tap MiniGamePuzzleDesUI/Window/CloseButton"),
    "MiniGamePuzzleUI": lambda g: (g.ask("wait 4"), tap_if(g, "MiniGamePuzzleUI/Window/CloseButton")),
    "MiniGamePuzzleEndUI": lambda g: g.ask("tap MiniGamePuzzleEndUI/Window/CloseButton"),
    "MiniGameBingoUI": lambda g: g.ask("tap MiniGameBingoUI/Window/CloseButton"),
    "MiniGamePigUI": lambda g: tap_if(g, "MiniGamePigUI/Window/CloseButton", "CloseButton"),
    "MiniGameBingoEndUI": lambda g: g.ask("tap Continue"),
    "BallRewardDialog": lambda g: tap_if(g, "Continue"),
    "ClaimUI": lambda g: tap_if(g, "Claim", "Continue", "Collect"),
    "RateUsUI": lambda g: tap_if(g, "RateUsUI/Window/CloseButton", "Double/Left", "Single/Button"),
}


def win_and_go_home(game, handlers, seen):
    game.ask("until MainGameUI 30")
    # A deal the driver cannot finish is dealt anew from the pause menu, as a player would.
    for _ in range(6):
        if game.ask("win", must=False).get("ok"):
            break
        game.ask("back")
        game.ask("until GamePauseUI 10")
        game.ask("tap Rows/NewDeal")
        game.ask("wait 1")
        tap_if(game, "Double/Right", "Single/Button")
        game.ask("until MainGameUI 30", must=False)
    else:
        return False
    game.ask("until RoundRewardDialog 30")
    game.ask("wait 1")
    game.ask("tap Continue")
    game.ask("wait 1")
    game.ask("back")
    return settle(game, handlers, seen)


def revisit(game):
    """Home comes back to the top, as after any window: its queue runs again."""
    game.ask("tap Top/Settings")
    game.ask("until SettingUI 10")
    game.ask("tap SettingUI/Window/CloseButton")


def settle_twice(game):
    """Runs home's queue to its end, brings home back to the top and runs it again; answers the windows that opened."""
    seen = []
    settle(game, {}, seen)
    revisit(game)
    settle(game, {}, seen)
    return seen


def play_next(game):
    game.ask("tap Bottom/Play")
    return game.ask("until MainGameUI 30", must=False).get("ok")


def queue(program, folder, out):
    """Everything due at once after level 20: the queue runs through in order and home is usable."""
    game = new_install(program, folder)
    game.ask("option MainLevelID 20")
    seen = []
    win_and_go_home(game, {}, seen)
    game.ask(f"shot {out / 'queue_home.png'}")
    events = [w for w in seen if w in ("FishRacePublicity", "FishRaceMain", "MiniGamePuzzleEnableUI")]
    if events != ["FishRacePublicity", "FishRaceMain", "MiniGamePuzzleEnableUI"]:
        game.faults.append(f"the queue opened {seen}")
    texts = game.ask("texts").get("texts", [])
    if len([t for t in texts if re.fullmatch(r"\d+d \d+h", t)]) < 2:
        game.faults.append(f"home shows no race and puzzle entrances: {texts}")
    if not play_next(game):
        game.faults.append("home's play button does not start a level after the queue")
    return game


def race(program, folder, out):
    """A race from its start to its prize, once, and the next race."""
    game = new_install(program, folder)
    game.ask("option MainLevelID 20")
    seen = []
    win_and_go_home(game, {}, seen)
    if "FishRacePublicity" not in seen:
        game.faults.append(f"no race started: {seen}")
        return game
    # The player swims ahead and the race ends; home's race entrance shows it, and closing it opens the prize.
    before = coins(game)
    for _ in range(10):
        game.ask("option IncreaseProcess")
    game.ask("tap Left/Race/Button")
    if not top_taking_input(game, "FishRaceMain"):
        game.faults.append("the race entrance does not open the race")
        return game
    game.ask("wait 1.5")
    game.ask(f"shot {out / 'race_swimming.png'}")
    game.ask("wait 5")
    game.ask(f"shot {out / 'race_main.png'}")
    game.ask("tap FishRaceMain/Window/CloseButton")
    # The player is at the finish: back home, the queue ends the race and shows it, and closing it opens the prize.
    if not top_taking_input(game, "FishRaceMain", 10):
        game.faults.append(f"the finished race did not open by itself: {game.top()}")
        return game
    # The back key closes the ended race as its close button does: the race settles and its prize opens.
    game.ask("wait 1")
    game.ask("back")
    if not top_taking_input(game, "FishRaceRewardUI"):
        game.faults.append(f"the back key on the race the player won opened {game.top()}")
        return game
    game.ask(f"shot {out / 'race_prize.png'}")
    # The back key on the prize is continue: the coins fly.
    game.ask("back")
    game.ask("wait 0.3")
    if game.top() == "FishRaceRewardUI":
        game.faults.append("the back key left the race's prize open")
    # Killed in the middle of the coins' flight: the prize is not offered again and the coins are there.
    game.run.kill()
    game.run.wait()
    faults = game.faults
    game = Game(program, folder)
    game.faults = faults
    game.ask("until HomeUI 30", must=False)
    seen = []
    settle(game, {}, seen)
    if any(w.startswith("FishRaceReward") for w in seen):
        game.faults.append(f"the prize opened again after the restart: {seen}")
    after = coins(game)
    if after <= before:
        game.faults.append(f"the prize paid nothing: {before} then {after}")
    # Three wins later (the panel's count of wins after a race) the next race starts at the next home visit.
    for _ in range(3):
        game.ask("option IncreaseIntervalProgress")
    revisit(game)
    seen = []
    settle(game, {}, seen)
    if "FishRacePublicity" not in seen:
        game.faults.append(f"no next race after three wins: {seen}")
    return game


def main(program, which="queue", shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = {"queue": queue, "race": race, "bingo": bingo, "puzzle": puzzle, "puzzleend": puzzleend,
                "tournament": tournament}[which](
            program, folder, out)
        ended = game.end()
        faults = game.faults + ended
        return verdict(faults)


def bingo(program, folder, out):
    """A bingo round by taps: its cards one by one, each reward claimed, the fish, the end notice, the next round.
    The debug build's log says when the live aquarium drops a fish in."""
    game = new_install(program, folder, debug=True)
    game.ask("option MainLevelID 20")
    seen = []
    win_and_go_home(game, {}, seen)
    # The puzzle's turn is over; the bingo takes it at the next home visit, with balls to draw.
    game.ask("option EndPuzzle")
    revisit(game)
    seen = []
    settle(game, {}, seen)
    # A first visit: the tutorial points at the entrance on home and at the draw button in the window, whose draw
    # opens the help pages.
    game.ask("guide-again 1020")
    game.ask("guide-again 1021")
    revisit(game)
    guided = []
    for _ in range(30):
        game.ask("wait 0.5")
        if game.top() == "CommonSystemFlowUI":
            break
        targets = [t["path"] for t in game.ask("targets").get("targets", [])]
        lifted = [t for t in targets if "GuideUI" not in t]
        if lifted and len(lifted) < len(targets):
            guided.append(lifted[0].split("/")[-1])
            game.ask(f"tap {lifted[0]}")
    game.ask(f"shot {out / 'bingo_guided_help.png'}")
    if guided != ["Button", "Draw"] or game.top() != "CommonSystemFlowUI":
        game.faults.append(f"the bingo's tutorial pointed at {guided} and left {game.top()} on top")
    else:
        game.ask("tap CommonSystemFlowUI/Window/CloseButton")
        game.ask("wait 1")
        game.ask("tap MiniGameBingoUI/Window/CloseButton")
    seen = []
    settle(game, {}, seen)
    # Ten balls more, and a won deal brings one or two: with more than 10 held, home opens the bingo by itself.
    game.ask("option BD_AddBingoBall")
    game.ask("option MainLevelID 1")
    play_next(game)
    seen = []
    win_and_go_home(game, {}, seen)
    if "MiniGameBingoUI" not in seen:
        game.faults.append(f"more than 10 balls did not open the bingo: {seen}")
    game.ask("option MainLevelID 20")
    for _ in range(9):
        game.ask("option BD_AddBingoBall")
    game.ask("wait 5.5")
    game.ask(f"shot {out / 'bingo_home.png'}")
    if not tap_if(game, "Left/Bingo/Button"):
        game.faults.append(f"no bingo entrance on home after {seen}")
        return game
    if not top_taking_input(game, "MiniGameBingoUI"):
        game.faults.append("the bingo entrance does not open the bingo")
        return game
    game.ask(f"shot {out / 'bingo.png'}")
    rewards, fish = 0, False
    for _ in range(200):
        top = game.top()
        if top == "MiniGameBingoUI" and top_taking_input(game, top, 5):
            game.ask("tap DrawHolder/Draw")
            game.ask("wait 0.6")
        elif top == "MiniGameBingo_RewardUI" and top_taking_input(game, top, 5):
            rewards += 1
            game.ask(f"shot {out / f'bingo_reward_{rewards}.png'}")
            # The first card and the fish card are claimed by the back key, which claims as the button does.
            game.ask("back" if rewards in (1, 4) else "tap Claim")
            game.ask("wait 1")
        elif top == "BallRewardDialog" and top_taking_input(game, top, 5):
            if not fish:
                fish = True
                game.ask(f"shot {out / 'bingo_fish.png'}")
                seen_lines = len(game.log_lines())
            # Continue takes taps once the fish has come in.
            tap_if(game, "Continue", "Claim", "CloseButton", "Ok")
            game.ask("wait 0.5")
            if game.top() != "BallRewardDialog":
                game.ask("wait 1.5")
                # The card's fish had room in the aquarium in use: it drops into the live aquarium behind home.
                if not any("drops in" in line for line in game.log_lines()[seen_lines:]):
                    game.faults.append("the bingo's fish did not drop into the live aquarium")
        elif top == "HomeUI":
            break
        else:
            game.ask("wait 0.5")
    if rewards != 4 or not fish:
        game.faults.append(f"the round paid {rewards} cards and fish {fish}")
    # The last card ended the round: back home the end notice opens once.
    seen = settle_twice(game)
    if seen.count("MiniGameBingoEndUI") != 1:
        game.faults.append(f"the end notice opened {seen.count('MiniGameBingoEndUI')} times: {seen}")
    # After the cool-down the rotation's next game starts: a new puzzle picture.
    game.ask("away 90000")
    seen = settle_twice(game)
    if "MiniGamePuzzleEnableUI" not in seen:
        game.faults.append(f"no next cycle after the bingo round: {seen}")
    return game


def puzzle_started(program, folder):
    """A new install at the level where the puzzle unlocks, back home after a win that should start a picture; the
    game and whether it did, with a fault when not."""
    game = new_install(program, folder)
    game.ask("option MainLevelID 20")
    seen = []
    win_and_go_home(game, {}, seen)
    started = "MiniGamePuzzleEnableUI" in seen
    if not started:
        game.faults.append(f"no puzzle started: {seen}")
    return game, started


def puzzleend(program, folder, out):
    """A picture ends while home stays on top: the entrance refresh opens the end notice, once."""
    game, started = puzzle_started(program, folder)
    if not started:
        return game
    game.ask("option EndPuzzle")
    # No window opens or closes over home: only its periodic refresh can notice the end.
    if not top_taking_input(game, "MiniGamePuzzleEndUI", 12):
        game.faults.append(f"the end notice did not open over home: {game.ask('windows').get('windows')}")
        return game
    game.ask(f"shot {out / 'puzzle_end_on_home.png'}")
    game.ask("tap MiniGamePuzzleEndUI/Window/CloseButton")
    seen = settle_twice(game)
    if "MiniGamePuzzleEndUI" in seen:
        game.faults.append(f"the end notice opened a second time: {seen}")
    return game


def puzzle(program, folder, out):
    """A picture from its unlock to its two chests and its fish, and the rotation's next game."""
    game, started = puzzle_started(program, folder)
    if not started:
        return game
    # 24 pieces, four of them new: the window drops those in and pays both chests in turn.
    game.ask("option AddMiniGamePuzzleFragmentBy10")
    game.ask("option AddMiniGamePuzzleFragmentBy10")
    for _ in range(4):
        game.ask("option AddMiniGamePuzzleFragmentCacheBy1")
    before = coins(game)
    game.ask("tap Left/Puzzle/Button")
    # The first visit shows the help over the puzzle, and nothing over the help while it is read.
    if not top_taking_input(game, "MiniGamePuzzleDesUI"):
        game.faults.append(f"the first puzzle visit shows no help: {game.ask('windows').get('windows')}")
        return game
    game.ask("wait 5")
    stack = game.ask("windows").get("windows")
    if stack != ["HomeUI", "MiniGamePuzzleUI", "MiniGamePuzzleDesUI"]:
        game.faults.append(f"the help is not the one window over the puzzle: {stack}")
    game.ask("tap MiniGamePuzzleDesUI/Window/CloseButton")
    if not top_taking_input(game, "MiniGamePuzzleUI"):
        game.faults.append("the puzzle entrance does not open the puzzle")
        return game
    # Each chest shows its rewards in the claim window, whose button takes them and goes back to the puzzle.
    claimed = 0
    while claimed < 2 and top_taking_input(game, "ClaimUI", 8):
        if claimed == 0:
            game.ask(f"shot {out / 'puzzle_chests.png'}")
        game.ask("tap Collect")
        claimed += 1
    if claimed != 2:
        game.faults.append(f"{claimed} of the two chests showed their claim window")
    if not top_taking_input(game, "MiniGamePuzzleUI"):
        game.faults.append(f"the claims left {game.top()} on top, not the puzzle")
        return game
    game.ask("wait 2")
    game.ask("tap MiniGamePuzzleUI/Window/CloseButton")
    settle(game, {}, [])
    if coins(game) <= before:
        game.faults.append("the two chests paid no coins")
    # The last twelve: the picture is whole, the close button gone and the button claims the fish.
    game.ask("option AddMiniGamePuzzleFragmentBy10")
    game.ask("option AddMiniGamePuzzleFragmentCacheBy1")
    game.ask("option AddMiniGamePuzzleFragmentCacheBy1")
    game.ask("tap Left/Puzzle/Button")
    if not top_taking_input(game, "MiniGamePuzzleUI"):
        game.faults.append("the puzzle entrance does not open the whole picture")
        return game
    game.ask("wait 5")
    game.ask(f"shot {out / 'puzzle_whole.png'}")
    texts = game.ask("texts").get("texts", [])
    targets = str(game.ask("targets"))
    if "Claim" not in texts or "MiniGamePuzzleUI/Window/CloseButton" in targets:
        game.faults.append(f"the whole picture offers {texts} with close {'CloseButton' in targets}")
    game.ask("tap MiniGamePuzzleUI/Window/Panel/Content/Play")
    if not top_taking_input(game, "BallRewardDialog"):
        game.faults.append(f"claiming the picture showed {game.top()}, not its fish")
        return game
    game.ask(f"shot {out / 'puzzle_fish.png'}")
    tap_if(game, "Continue")
    seen = []
    settle(game, {}, seen)
    # After the picture's time and the cool-down the rotation gives the bingo its turn.
    game.ask("away 400000")
    settle(game, {}, seen)
    revisit(game)
    settle(game, {}, seen)
    if "Left/Bingo/Button" not in str(game.ask("targets")):
        game.faults.append(f"no bingo after the picture: {seen}")
    return game


def opponent_stars(record):
    return sum(ai.get("currentActivityTotalStarCount", 0) for ai in record.get("allAIRankedList", []))


def tournament(program, folder, out):
    """A stored round with the player's stars: each opening of home settles it while it runs, and once it has ended
    its reward opens once on home, the close button pays the place's coins, and it is not offered again, after a
    restart either."""
    game = new_install(program, folder)
    game.ask("option MainLevelID 20")
    seen = []
    win_and_go_home(game, {}, seen)
    game.ask("option StarRankStartRound")
    game.ask("option StarRankStarNum 14")
    game.ask("quit")
    game.run.wait()
    started = read_save(folder, "RealStarRankProfileKey")
    # Three hours on, the opening of home settles the running round: its opponents have moved on.
    faults = game.faults
    game = Game(program, folder, clock="2026-03-01T13:00:00")
    game.faults = faults
    game.ask("until HomeUI 30", must=False)
    settle(game, {}, [])
    game.ask("away 1")
    settled = read_save(folder, "RealStarRankProfileKey")
    if settled.get("currentSetlementTimes", 0) <= started.get("currentSetlementTimes", 0) or opponent_stars(
            settled) <= opponent_stars(started):
        game.faults.append("opening home did not settle the running round: its opponents have "
                           f"{opponent_stars(started)} stars then {opponent_stars(settled)}")
    before = coins(game)
    # A day later the round has ended: the reward opens, and the game is killed while its coins fly.
    game.ask("away 90000")
    seen = []

    shown = {}

    def claim(g):
        g.ask(f"shot {out / 'tournament_reward.png'}")
        # The coin bar behind, and the place's reward as the window shows it.
        shown["bar"] = coins(g)
        shown["numbers"] = [int(t) for t in g.ask("texts").get("texts", []) if t.isdigit()]
        g.ask("tap StarRankRewardUI/Window/CloseButton")
        g.ask("wait 0.3")
        return "stop"

    settle(game, {"StarRankRewardUI": claim}, seen)
    if seen.count("StarRankRewardUI") != 1:
        game.faults.append(f"the reward did not open once: {seen}")
        return game
    game.run.kill()
    game.run.wait()
    faults = game.faults
    game = Game(program, folder)
    game.faults = faults
    game.ask("until HomeUI 30", must=False)
    seen = settle_twice(game)
    after = coins(game)
    if "StarRankRewardUI" in seen:
        game.faults.append(f"the reward opened again after the restart: {seen}")
    # The settled place's coins, as the window showed them.
    if after - shown["bar"] not in shown["numbers"] or after <= shown["bar"]:
        game.faults.append(f"the close button did not pay the place's coins {shown}: {before} then {after}")
    return game


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
