#!/usr/bin/env python3
"""Takes the claim paths of the daily wheel, the piggy bank, the seven-day bonus, the season pass and the level-up
window over and over, pressing the back key and killing the game at random points of each, and checks the saved
property store after every round against what the path's own record booked: a spin that was booked paid one wedge
of the wheel, a bank that was bought paid the coins it held, a day that was claimed paid its row's coins, a pass claim
paid its row's coins and experience as the window showed them, the levels reached paid their coins, and a star box
that a win filled on the way paid one box; nothing was paid without its booking or twice, and a claim that was
taken and not cut off by a kill paid.

    playtest_claims.py PLAYTEST [ROUNDS] [SEED]

With CLAIMS_VERBOSE set it prints every round. The last line is "N passed, N failed", counting rounds."""

import csv
import datetime
import os
import random
import sys
import tempfile
from pathlib import Path

from playtest_game import CONTENT, Game, read_save, start_new_install, win_and_go_home

WHEEL = {int(row["Reward_ItemNum"]) for row in csv.DictReader(open(CONTENT / "tables" / "LuckyWheelConfig.csv"))}
BONUS = {(int(row["Round"]), int(row["Days"])): int(row["Coins"])
         for row in csv.DictReader(open(CONTENT / "tables" / "DailyRewardConfig.csv"))}
# The piggy bank's range (Piggy_MinCoins, Piggy_MaxCoins of the shipped tuning).
PIG_MAX = 2200
# The pass's rows by level: the free claim's (item, count) and the video claim's two.
PASS = {int(row["Level"]): ([(int(row["RewardType1"]), int(row["RewardValue1"]))],
                            [(int(row["RewardType2"]), int(row["RewardValue2"])),
                             (int(row["RewardType3"]), int(row["RewardValue3"]))])
        for row in csv.DictReader(open(CONTENT / "tables" / "PassConfig.csv")) if row["SeasonId"] == "1"}
# The pass levels the setting up reaches: their rows pay coins and experience only, each claim once.
PASS_LEVELS = 4
COIN, EXP, GEM = 20001, 20002, 20004
# The coins each star box may pay, by the box: its coins, or the other reward's when it turns to coins.
STAR_BOX = {int(row["ID"]): set(range(int(row["RewardCoinsMinValue"]), int(row["RewardCoinsMaxValue"]) + 1))
            | set(range(int(row["OtherCoinsMinValue"]), int(row["OtherCoinsMaxValue"]) + 1))
            for row in csv.DictReader(open(CONTENT / "tables" / "StarBoxConfig.csv"))}
# The levels that a level-up round climbs to: the next ones wait for wins as well.
LEVEL_TOP = 20
# The coins that reaching each player level pays.
LEVEL_COINS = {int(row["LevelId"]): int(row["RewardValue"]) if row["RewardType"] == str(COIN) else 0
               for row in csv.DictReader(open(CONTENT / "tables" / "PlayerLevelConfig.csv"))}
START = datetime.datetime(2026, 3, 1, 10, 0, 0)


class Clock:
    """The game's clock as this script moves it: each start takes up where the last run's clock may have got to (its
    play is well under a quarter of an hour), so no restart goes back in time."""

    def __init__(self):
        self.seconds = 0

    def away(self, game, seconds):
        game.ask(f"away {seconds}")
        self.seconds += seconds

    def restart(self):
        self.seconds += 900
        return (START + datetime.timedelta(seconds=self.seconds)).isoformat()


def restart(game, program, folder, clock, home=True):
    """Kills the game and starts it again on its folder at the clock's next start, keeping the faults found so far;
    with `home`, waits for home to take input."""
    faults = game.faults
    game.kill()
    game = Game(program, folder, clock=clock.restart(), debug=True)
    game.faults = faults
    if home:
        game.ask("until HomeUI 30", must=False)
    return game


def maybe_back(game, chance, step, done):
    """After a wait, now and then the back key, as a player's thumb may press it; noted in `done`."""
    if step.startswith("wait") and chance.random() < 0.3:
        game.ask("back", must=False)
        done.append("back")

def state(folder):
    """The coins the store holds (committed and on their way) and the records of the three paths."""
    store = read_save(folder, "PropertySave")
    coins = store.get("playerPropertyDic", {}).get("20001", 0) + store.get("tempPlayerPropertyDic", {}).get("20001", 0)
    coins += store.get("collectMissionGoldReardCache", 0)
    profile = read_save(folder, "PlayerProfileSave")
    gems = store.get("playerPropertyDic", {}).get(str(GEM), 0) + store.get("tempPlayerPropertyDic", {}).get(str(GEM), 0)
    return {"coins": coins, "wheel": read_save(folder, "Wheel"), "piggy": read_save(folder, "MiniGamePig"),
            "bonus": read_save(folder, "DailyBonus"), "box": read_save(folder, "CollectMission"),
            "pass": read_save(folder, "Pass"), "shown": [], "gems": gems, "level": profile.get("PlayerCurLevel", 0),
            "exp": profile.get("PlayerExp", 0) + profile.get("PlayerExpCache", 0)}


def settle(game):
    """Answers whatever opens over home until it takes input for a while: the bonus is left for its own round."""
    for _ in range(60):
        game.ask("wait 0.5")
        top = game.top()
        if top == "HomeUI" and game.ask("until HomeUI 1", must=False).get("ok"):
            game.ask("wait 1.5")
            if game.ask("until HomeUI 0.1", must=False).get("ok"):
                return True
            continue
        if top in ("", "HomeUI", "LoadingWindowUI", "SplashUI"):
            continue
        paths = [p for p in game.targets() if f"/{top}/" in p]
        # A bonus left open by a kill is closed, not claimed: its own round claims it.
        names = ("CloseButton", "Close") if top in ("DailyBonusDialog", "PassDialog") else ()
        for name in names + ("Collect", "Continue", "Claim", "CloseButton", "Close", "Later", "Ok"):
            hit = next((p for p in paths if p.split("/")[-1] == name), None)
            if hit:
                game.ask(f"tap {hit}", must=False)
                break
        else:
            game.ask("back", must=False)
    return False


def wheel(game, clock, chance, shown):
    for _ in range(4):
        game.ask("tap Left/Wheel/Button", must=False)
        if game.ask("until DailyWheelDialog 2", must=False).get("ok"):
            break
    else:
        return []
    game.ask("wait 2")
    return ["tap SpinArea/Spin", "tap SpinArea/Video", "wait 3", "back", "wait 2", "until DailyWheelRewardDialog 5",
            "back", "tap Collect", "wait 2"]


def piggy(game, clock, chance, shown):
    game.steer("store", {"outcome": "buy"})
    game.ask("tap Left/Piggy/Button", must=False)
    if not game.ask("until MiniGamePigUI 5", must=False).get("ok"):
        return []
    return ["wait 1", "tap Buy", "wait 1.5", "back", "wait 1", "until MiniGamePigRewardUI 5", "back", "tap Collect",
            "wait 2"]


def bonus(game, clock, chance, shown):
    clock.away(game, 86400)
    if not game.ask("until DailyBonusDialog 5", must=False).get("ok"):
        game.ask("until HomeUI 20", must=False)
        game.ask("tap DailyBonus/Button", must=False)
        if not game.ask("until DailyBonusDialog 5", must=False).get("ok"):
            return []
    return ["wait 1", "back", "tap Collect", "wait 0.5", "back", "wait 1.5", "tap Continue", "wait 2"]


def pass_claim(game, clock, chance, shown):
    """Opens the pass and takes one of the claims it offers, the free one or the video's, as the window shows them:
    `shown` gets the amounts the claimed row shows ("+50")."""
    game.steer("ads", {"fill": {"rewarded": True}, "outcome": "complete", "seconds": 1})
    for _ in range(4):
        game.ask("tap Left/Pass/Button", must=False)
        if game.ask("until PassDialog 2", must=False).get("ok"):
            break
    else:
        return []
    game.ask("wait 1")
    claims = [t for t in game.targets() if t.endswith("Free/Claim") or t.endswith("Rv/Claim")]
    if not claims:
        game.ask("tap Window/CloseButton", must=False)
        return []
    shown.extend(game.texts())
    claim = "Free/Claim" if any(t.endswith("Free/Claim") for t in claims) and chance.random() < 0.5 else \
        claims[0].split("/")[-2] + "/Claim"
    return [f"tap {claim}", "wait 1.5", "back", "wait 1", "tap Window/CloseButton", "wait 1"]


def level_up(game, clock, chance, shown):
    """Wins a deal with experience enough for a level: the round starts at the result window, where the win has paid
    its coins, and goes home to the level-up window and its Collect."""
    game.ask("grant 20002 5")
    game.ask("tap Play", must=False)
    if not game.ask("until MainGameUI 30", must=False).get("ok"):
        return []
    for _ in range(6):
        if game.ask("win", must=False).get("ok"):
            break
        game.ask("tap Menu", must=False)
        game.ask("until GamePauseUI 5", must=False)
        game.ask("tap NewDeal", must=False)
        game.ask("until MainGameUI 30", must=False)
    if not game.ask("until RoundRewardDialog 30", must=False).get("ok"):
        return []
    return ["wait 1", "tap Continue", "wait 2", "until LevelUpDialog 10", "wait 0.5", "tap Collect", "wait 2"]


def climbed(before, after):
    """The coins of the player levels reached between two states, which the level-up window pays."""
    return sum(LEVEL_COINS.get(level, 0) for level in range(before["level"] + 1, after["level"] + 1))


def star_box(before, after):
    """What a win's star box may have paid on the way home: nothing, or one box's coins when the next box is up."""
    old, new = before["box"].get("curId", 0), after["box"].get("curId", 0)
    return {0} if old == new or old == 0 else STAR_BOX.get(old, {-1})


def booked(kind, before, after):
    """What the path's own record says the round paid, and how to read it: a set of allowed amounts."""
    if kind == "wheel":
        spins = lambda r: r.get("feelSpinCount", 0) + r.get("rvSpineCount", 0)
        made = spins(after["wheel"]) - spins(before["wheel"])
        return {0} if made == 0 else WHEEL if made == 1 else set()
    if kind == "pass":
        old, new = before["pass"], after["pass"]
        paid = []
        for key, side in (("freeStatusList", 0), ("rvStatusList", 1)):
            for level, (was, now) in enumerate(zip(old.get(key, []), new.get(key, [])), 1):
                if was != now:
                    paid.append(PASS[level][side])
        if len(paid) > 1:
            return set()
        rewards = paid[0] if paid else []
        return {tuple(sum(count for item, count in rewards if item == kind) for kind in (COIN, EXP))}
    if kind == "piggy":
        old, new = before["piggy"], after["piggy"]
        if (old.get("startTime"), old.get("endTime")) == (new.get("startTime"), new.get("endTime")):
            return {0}
        return {min(old.get("coinCount", 0) + old.get("coinCountInCache", 0), PIG_MAX)}
    if kind == "levelup":
        return {0}
    old, new = before["bonus"], after["bonus"]
    if old.get("gotBonusIndex") == new.get("gotBonusIndex"):
        return {0}
    day = new.get("gotBonusIndex", 0) % 7 or 7
    return {BONUS.get((new.get("usedRound", 0) + 1, day), -1), BONUS.get((new.get("usedRound", 0), day), -1)}


def brief(kind, record):
    """The parts of a state that a failed round prints."""
    shown = {kind: record[kind]} if kind in record else {}
    return dict({"level": record["level"], "coins": record["coins"]}, **shown)


PATHS = {"wheel": wheel, "piggy": piggy, "bonus": bonus, "pass": pass_claim, "levelup": level_up}


VERBOSE = bool(os.environ.get("CLAIMS_VERBOSE"))


def main(program, rounds=6, seed=1):
    chance = random.Random(int(seed))
    passed, failed = 0, 0
    with tempfile.TemporaryDirectory(prefix="claims-") as name:
        folder = Path(name)
        clock = Clock()
        game = Game(program, folder, clock=START.isoformat(), debug=True)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("option MainLevelID 6")
        # One level short of the pass, which the win then opens; the pass's keys stand in for a few wins more.
        game.ask("option PlayerLevel 12")
        game.ask("option IsRapidLevelUp 1")
        win_and_go_home(game, 1, lambda g, top: settle(g) or True)
        settle(game)
        game.ask(f"option PassLevelNum {PASS_LEVELS - 1}")
        settle(game)
        setup = list(game.faults)
        for round_ in range(int(rounds)):
            game.ask("away 1")
            before = state(folder)
            kind = chance.choice([kind for kind in PATHS if kind != "levelup" or before["level"] < LEVEL_TOP - 2])
            steps = PATHS[kind](game, clock, chance, before["shown"])
            if kind == "levelup":
                # The win has paid its coins and experience; the round counts from here.
                game.ask("away 1")
                before = dict(state(folder), shown=before["shown"])
            kill_at = chance.randrange(len(steps) + 1) if steps else -1
            kill_at = -1 if kill_at == len(steps) else kill_at
            done = []
            for index, step in enumerate(steps):
                if index == kill_at:
                    break
                game.ask(step, must=False)
                done.append(step)
                maybe_back(game, chance, step, done)
            if kill_at >= 0:
                game.kill()
                game = Game(program, folder, clock=clock.restart(), debug=True)
            settle(game)
            game.ask("away 1")
            after = state(folder)
            paid = after["coins"] - before["coins"]
            # The pass pays experience too: a claim's is well short of a level.
            if kind == "pass" and after["level"] == before["level"]:
                paid = (paid, after["exp"] - before["exp"])
            amounts = paid if isinstance(paid, tuple) else (paid,)
            allowed = booked(kind, before, after)
            if kind == "pass" and not isinstance(paid, tuple):
                allowed = {coins for coins, _ in allowed}
            # Any path's experience may bring a level-up, whose window pays the levels reached.
            # The win of a level-up round fills the star box now and then, which pays on the way home.
            if not isinstance(paid, tuple):
                allowed = {a + climbed(before, after) + box for a in allowed for box in star_box(before, after)}
            killed = "killed" if kill_at >= 0 else "not killed"
            unshown = before["shown"] and any(n and f"+{n}" not in before["shown"] for n in amounts)
            # A claim tapped and not cut off by a kill pays.
            unpaid = kind == "pass" and steps and kill_at == -1 and not any(amounts)
            unpaid = unpaid or (kind == "levelup" and steps and kill_at == -1 and after["level"] == before["level"])
            if paid not in allowed or unshown or unpaid:
                failed += 1
                print(f"round {round_ + 1} ({kind}, {killed} after {done}): paid {paid}, "
                      f"the records booked {sorted(allowed)}{', the window did not show it' if unshown else ''}; "
                      f"before {brief(kind, before)}, after {brief(kind, after)}")
            else:
                passed += 1
                if VERBOSE:
                    print(f"round {round_ + 1} ({kind}, {killed} after {done}): paid {paid}")
        game.end()
    for fault in setup:
        print(f"setting up: {fault}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or setup else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
