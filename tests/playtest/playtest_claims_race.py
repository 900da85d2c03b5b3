#!/usr/bin/env python3
"""Runs fish races to their prize over and over, pressing the back key and killing the game at random points between
the race entrance and the prize's flight home, and checks the saved property store after every race against the
prize window: the coins and gems it showed are paid once, whether the window showed before the kill or after the
restart, and a race that ended is never left unpaid. Each next race starts three wins later, as the debug panel's
count of wins after a race stands in for them.

    playtest_claims_race.py PLAYTEST [ROUNDS] [SEED]

With CLAIMS_VERBOSE set it prints every round. The last line is "N passed, N failed", counting rounds."""

import csv
import random
import re
import sys
import tempfile
from pathlib import Path

from playtest_claims import VERBOSE, Clock, maybe_back, restart, state
from playtest_events import COMMON, new_install, revisit, settle, win_and_go_home
from playtest_game import CONTENT, Game

# The prizes by place, coins and gems.
PRIZES = [(int(row["RewardCount1"]), int(row["RewardCount2"]))
          for row in csv.DictReader(open(CONTENT / "tables" / "RacingRewardConfig.csv"))]

STEPS = ["tap Left/Race/Button", "until FishRaceMain 10", "wait 6", "tap FishRaceMain/Window/CloseButton",
         "until FishRaceMain 10", "wait 1", "back", "until FishRaceRewardUI 10", "prize", "back", "wait 0.3", "wait 2"]


def prize(game):
    """The numbers the prize window shows under its place, coins first, then gems."""
    texts = game.texts()
    start = next((i for i, t in enumerate(texts) if re.search(r"Place", t)), None)
    if start is None:
        return None
    numbers = []
    for text in texts[start + 1:]:
        if not re.fullmatch(r"[\d,]+", text):
            break
        numbers.append(int(text.replace(",", "")))
    return tuple(numbers + [0, 0])[:2]


def main(program, rounds=3, seed=1):
    chance = random.Random(int(seed))
    passed, failed, unseen = 0, 0, 0
    with tempfile.TemporaryDirectory(prefix="claims-race-") as name:
        folder = Path(name)
        # Each restart takes up where the last run's clock got to: a clock gone back would end the event.
        clock = Clock()
        game = new_install(program, folder, debug=True)
        game.ask("option MainLevelID 20")
        seen = []
        win_and_go_home(game, {}, seen)
        setup = list(game.faults) + ([] if "FishRacePublicity" in seen else [f"no race started: {seen}"])
        for round_ in range(int(rounds) if not setup else 0):
            shown = []

            def on_prize(g):
                shown.append(prize(g))
                g.ask("tap Continue")

            # The player swims to the finish: the debug panel's steps stand in for the wins.
            for _ in range(10):
                game.ask("option IncreaseProcess")
            game.ask("away 1")
            before = state(folder)
            kill_at = chance.randrange(len(STEPS) + 1)
            kill_at = -1 if kill_at == len(STEPS) else kill_at
            done, showing = [], None
            for index, step in enumerate(STEPS):
                if index == kill_at:
                    break
                if step != "prize":
                    game.ask(step, must=False)
                done.append(step)
                # The prize as its window shows it, opening or open: once for the showing.
                if game.top() == "FishRaceRewardUI" and not showing:
                    showing = prize(game)
                    shown.append(showing)
                maybe_back(game, chance, step, done)
            if kill_at >= 0:
                game = restart(game, program, folder, clock)
            seen = []
            # A back key that reached home asks whether to leave the game: the back key stays.
            settle(game, {"FishRaceRewardUI": on_prize, "FishRaceRewardUI2": on_prize,
                          "MessageUI": lambda g: g.ask("back")}, seen)
            game.ask("away 1")
            after = state(folder)
            paid = (after["coins"] - before["coins"], after["gems"] - before["gems"])
            killed = f"killed after {done}" if kill_at >= 0 else f"not killed after {done}"
            prizes = {p for p in shown if p}
            # A kill as the prize window opened, before it showed its numbers, leaves the race's own prize to pay:
            # the restart pays it without the window.
            allowed = prizes if prizes else set(PRIZES) if kill_at >= 0 else set()
            unseen += not prizes
            if len(prizes) > 1 or paid not in allowed:
                failed += 1
                print(f"race {round_ + 1} ({killed}, then {seen}): paid {paid}, the prize window showed {shown}")
            else:
                passed += 1
                if VERBOSE:
                    print(f"race {round_ + 1} ({killed}): paid {paid}, shown {shown}")
            # Three wins later the next race starts at the next home visit.
            for _ in range(3):
                game.ask("option IncreaseIntervalProgress")
            revisit(game)
            seen = []
            settle(game, {}, seen)
            if "FishRacePublicity" not in seen:
                setup.append(f"race {round_ + 1}: no next race after three wins: {seen}")
                break
        setup += game.faults
        game.end()
    for fault in setup:
        print(f"setting up: {fault}")
    print(f"{unseen} of the prizes were paid after a kill before their window showed them")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or setup else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
