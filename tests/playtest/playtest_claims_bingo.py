#!/usr/bin/env python3
"""Draws bingo balls by taps over and over, claiming each finished card's reward by its button or the back key, and
presses the back key and kills the game at random points between the entrance and the card's claim. After every
round the saved property store must have paid exactly what the draws the bingo's record booked pay by the table: a
coin or gem cell's amount for each ball drawn, the card's coins and gems once for the ball that finished its line,
and that reward as its window showed it.

    playtest_claims_bingo.py PLAYTEST [ROUNDS] [SEED]

With CLAIMS_VERBOSE set it prints every round. The last line is "N passed, N failed", counting rounds."""

import csv
import random
import sys
import tempfile
from pathlib import Path

from playtest_claims import VERBOSE, Clock, maybe_back, restart, state
from playtest_events import new_install, revisit, settle, tap_if, win_and_go_home
from playtest_game import CONTENT, Game, read_save

COIN, GEM = "20001", "20004"


def cells(text):
    return {int(c) for c in text.split(",") if c.strip()}


CARDS = [{"complete": cells(row["CompleteIndex"]), "coin": cells(row["CoinIndex"]), "coins": int(row["CoinNum"]),
          "gem": cells(row["DiamondIndex"]), "gems": int(row["DiamondNum"]),
          "order": [int(c) for c in row["BallOrder"].split(",")],
          "reward": {row["RewardId1"]: int(row["RewardNum1"]), row["RewardId2"]: int(row["RewardNum2"])}}
         for row in sorted(csv.DictReader(open(CONTENT / "tables" / "MiniGameBingoConfig.csv")),
                           key=lambda row: int(row["Id"]))]


def line(marked):
    """Whether the marked cells (1 to 25, by rows) hold a full row, column or diagonal."""
    lines = [[r * 5 + c + 1 for c in range(5)] for r in range(5)]
    lines += [[r * 5 + c + 1 for r in range(5)] for c in range(5)]
    lines += [[i * 5 + i + 1 for i in range(5)], [i * 5 + 4 - i + 1 for i in range(5)]]
    return any(all(cell in marked for cell in cells_) for cells_ in lines)


def card_pays(card, start, end):
    """The coins and gems that balls `start` to `end` of a card pay, its reward included when one of them ends it."""
    marked, coins, gems = set(card["complete"]), 0, 0
    for index, cell in enumerate(card["order"][:end]):
        finished = line(marked)
        marked.add(cell)
        if index < start:
            continue
        coins += card["coins"] if cell in card["coin"] else 0
        gems += card["gems"] if cell not in card["coin"] and cell in card["gem"] else 0
        if not finished and line(marked):
            coins += card["reward"].get(COIN, 0)
            gems += card["reward"].get(GEM, 0)
    return coins, gems


def booked(before, after):
    """What the draws between two records of the bingo pay, or None for a move the table cannot say."""
    (card0, ball0), (card1, ball1) = before, after
    if card1 == card0 and ball1 >= ball0:
        return card_pays(CARDS[card0], ball0, ball1)
    if card1 == card0 + 1:
        rest = card_pays(CARDS[card0], ball0, len(CARDS[card0]["order"]))
        new = card_pays(CARDS[card1], 0, ball1)
        return rest[0] + new[0], rest[1] + new[1]
    return None


def where(folder):
    record = read_save(folder, "MiniGameBingo")
    return record.get("currentIndex", -1), record.get("bingoBallIndex", 0)


def main(program, rounds=6, seed=1):
    chance = random.Random(int(seed))
    passed, failed, cards = 0, 0, 0
    with tempfile.TemporaryDirectory(prefix="claims-bingo-") as name:
        folder = Path(name)
        # Each restart takes up where the last run's clock got to: a clock gone back would end the event.
        clock = Clock()
        game = new_install(program, folder, debug=True)
        game.ask("option MainLevelID 20")
        win_and_go_home(game, {}, [])
        # The puzzle's turn is over: the bingo takes it at the next home visit.
        game.ask("option EndPuzzle")
        revisit(game)
        settle(game, {}, [])
        setup = list(game.faults)
        shown = []

        def on_reward(g):
            shown.append(g.texts())
            g.ask("back" if chance.random() < 0.5 else "tap Claim")
            g.ask("wait 1")

        handlers = {"MiniGameBingo_RewardUI": on_reward,
                    "MiniGameBingoUI": lambda g: g.ask("tap MiniGameBingoUI/Window/CloseButton"),
                    # A back key that reached home asks whether to leave the game: the back key stays.
                    "MessageUI": lambda g: g.ask("back")}
        for round_ in range(int(rounds) if not setup else 0):
            game.ask("away 1")
            if read_save(folder, "MiniGameBingo").get("bingoBallCount", 0) < 8:
                game.ask("option BD_AddBingoBall")
                game.ask("away 1")
            shown.clear()
            before, at = state(folder), where(folder)
            steps = ["tap Left/Bingo/Button", "until MiniGameBingoUI 10"] + ["draw"] * chance.randint(2, 7) + [
                "reward", "tap MiniGameBingoUI/Window/CloseButton", "wait 1"]
            kill_at = chance.randrange(len(steps) + 1)
            kill_at = -1 if kill_at == len(steps) else kill_at
            done = []
            for index, step in enumerate(steps):
                if index == kill_at:
                    break
                if step == "draw":
                    top = game.top()
                    if top == "MiniGameBingo_RewardUI":
                        on_reward(game)
                    elif top == "BallRewardDialog":
                        tap_if(game, "Continue", "Claim", "CloseButton")
                    else:
                        game.ask("tap DrawHolder/Draw", must=False)
                    game.ask("until MiniGameBingo_RewardUI 0.7", must=False)
                elif step == "reward":
                    # A card that the last ball finished shows its reward once its line has lit up.
                    if game.ask("until MiniGameBingo_RewardUI 3", must=False).get("ok"):
                        on_reward(game)
                else:
                    game.ask(step, must=False)
                done.append(step)
                maybe_back(game, chance, step, done)
            if kill_at >= 0:
                game = restart(game, program, folder, clock)
            seen = []
            settle(game, handlers, seen)
            game.ask("away 1")
            after, now = state(folder), where(folder)
            paid = (after["coins"] - before["coins"], after["gems"] - before["gems"])
            owed = booked(at, now)
            killed = f"killed after {done}" if kill_at >= 0 else f"not killed after {done}"
            card = CARDS[at[0]] if 0 <= at[0] < len(CARDS) else None
            unshown = [texts for texts in shown if card and str(card["reward"].get(COIN, "")) not in texts
                       and CARDS[now[0]]["reward"].get(COIN) and str(CARDS[now[0]]["reward"].get(COIN)) not in texts]
            cards += len(shown)
            if owed is None or paid != owed or unshown:
                failed += 1
                print(f"round {round_ + 1} ({killed}, then {seen}): from card {at} to {now} paid {paid}, "
                      f"the draws booked {owed}; reward windows showed {shown}")
            else:
                passed += 1
                if VERBOSE:
                    print(f"round {round_ + 1} ({killed}): from card {at} to {now} paid {paid}")
        setup += game.faults
        game.end()
    for fault in setup:
        print(f"setting up: {fault}")
    print(f"{cards} card rewards shown")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or setup else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
