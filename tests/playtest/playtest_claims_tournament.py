#!/usr/bin/env python3
"""Ends star tournament rounds over and over and takes their reward on home, pressing the back key and killing the
game at random points around the reward window, and checks the saved property store after every round against the
window: the place's coins that it showed are paid once, whether the kill came before the window, while it was open
or while its coins flew, and the window does not open again. The debug panel starts each round and sets the
player's stars; a day away ends it. The seven-day bonus that the new day brings is closed unclaimed.

    playtest_claims_tournament.py PLAYTEST [ROUNDS] [SEED]

With CLAIMS_VERBOSE set it prints every round. The last line is "N passed, N failed", counting rounds."""

import random
import sys
import tempfile
from pathlib import Path

from playtest_claims import VERBOSE, Clock, restart, state
from playtest_events import new_install, settle, win_and_go_home
from playtest_game import Game, dismiss

# Where the kill comes: before the reward opens, while it is open, while its coins fly, or not at all.
CUTS = ("before", "open", "flying", "none")


def main(program, rounds=3, seed=1):
    chance = random.Random(int(seed))
    passed, failed = 0, 0
    with tempfile.TemporaryDirectory(prefix="claims-tournament-") as name:
        folder = Path(name)
        clock = Clock()
        game = new_install(program, folder, debug=True)
        game.ask("option MainLevelID 20")
        win_and_go_home(game, {}, [])
        setup = list(game.faults)
        for round_ in range(int(rounds) if not setup else 0):
            game.ask("option StarRankStartRound")
            game.ask(f"option StarRankStarNum {chance.randint(5, 40)}")
            game.ask("away 1")
            before = state(folder)
            cut = chance.choice(CUTS)
            back = chance.random() < 0.5
            shown = []

            def on_reward(g):
                shown.append([int(t.replace(",", "")) for t in g.texts() if t.replace(",", "").isdigit()])
                # The cut comes at the first showing; a reward opened again after the restart is taken.
                first = len(shown) == 1
                if cut == "open" and first:
                    return "stop"
                if back:
                    g.ask("back")
                    if g.top() == "StarRankRewardUI":
                        g.ask("tap StarRankRewardUI/Window/CloseButton")
                else:
                    g.ask("tap StarRankRewardUI/Window/CloseButton")
                g.ask("wait 0.3")
                return "stop" if cut == "flying" and first else None

            handlers = {"StarRankRewardUI": on_reward, "DailyBonusDialog": lambda g: dismiss(g, "DailyBonusDialog"),
                        "MessageUI": lambda g: g.ask("back")}
            # A day later the round has ended: home's queue opens its reward.
            clock.away(game, 90000)
            if cut == "before":
                game.ask("wait 0.5")
            else:
                settle(game, handlers, [])
            reopened = []
            if cut != "none":
                game = restart(game, program, folder, clock)
                count = len(shown)
                settle(game, handlers, reopened)
                # A reward whose coins were flying has been paid: it must not open again.
                reopened = reopened if len(shown) > count and cut == "flying" else []
            game.ask("away 1")
            after = state(folder)
            paid = after["coins"] - before["coins"]
            # The window's last number is the place's coins; opened again after a kill while it was open, it shows
            # the same.
            rewards = {texts[-1] for texts in shown if texts}
            if len(rewards) != 1 or paid <= 0 or paid not in rewards or reopened or after["gems"] != before["gems"]:
                failed += 1
                print(f"round {round_ + 1} (cut {cut}, back {back}): paid {paid} coins and "
                      f"{after['gems'] - before['gems']} gems; the reward showed {shown}; reopened {reopened}")
            else:
                passed += 1
                if VERBOSE:
                    print(f"round {round_ + 1} (cut {cut}, back {back}): paid {paid}, shown {shown}")
        setup += game.faults
        game.end()
    for fault in setup:
        print(f"setting up: {fault}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or setup else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
