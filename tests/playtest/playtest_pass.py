#!/usr/bin/env python3
"""Plays the season pass by taps: the debug panel's player level stands in for the climb to level 12, and the next
won deal unlocks the pass: its keys land on the home button and the pass window opens by itself. Level 1's free
claim pays once. The debug panel's pass level then stands in for the season's keys; the last level's fish is claimed
from the list and its window shows. Two weeks later the season has ended and the next one starts at level 1. With a
folder as the second argument, it leaves its screenshots there."""

import csv
import sys
import tempfile
from pathlib import Path

from playtest_game import Game, shots_folder, start_new_install, verdict, win_and_go_home

BUTTON = "Left/Pass/Button"
TABLE = Path(__file__).resolve().parents[2] / "content" / "tables" / "PassConfig.csv"


def level_two_exp(season):
    with open(TABLE, newline="") as rows:
        return next(int(r["Exp"]) for r in csv.DictReader(rows) if r["SeasonId"] == str(season) and r["Level"] == "2")


def settle_home(game):
    for _ in range(60):
        game.ask("wait 0.5")
        top = game.top()
        if top == "DailyBonusDialog" and game.can_tap("Collect"):
            game.ask("tap Collect")
        elif game.ask("windows").get("windows") == ["HomeUI"] and game.can_tap("Bottom/Play"):
            return


def open_pass(game):
    for _ in range(5):
        game.ask(f"tap {BUTTON}", must=False)
        if game.ask("until PassDialog 2", must=False).get("ok"):
            return True
    game.faults.append("the pass button did not open the pass")
    return False


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        out = shots_folder(shots, folder)
        game = Game(program, folder, debug=True)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        # One level short of the pass, with the next win bringing the level-up that unlocks it.
        game.ask("option PlayerLevel 12")
        game.ask("option IsRapidLevelUp 1")
        opened = []

        def on_window(game, top):
            if top != "PassDialog":
                return False
            opened.append(top)
            game.ask("wait 1")
            game.ask(f"shot {out / f'pass_unlocked_{len(opened)}.png'}")
            free = [t for t in game.targets() if t.endswith("Free/Claim")]
            if len(opened) == 1:
                if not free:
                    game.faults.append(f"level 1's free claim is not offered: {game.targets()}")
                else:
                    game.ask(f"tap {free[0]}")
                    game.ask("wait 1.5")
                    if len([t for t in game.targets() if t.endswith("Free/Claim")]) == len(free):
                        game.faults.append("level 1's free claim is still offered after it was claimed")
            game.ask("tap Window/CloseButton")
            return True

        win_and_go_home(game, 1, on_window)
        settle_home(game)
        if not opened:
            game.faults.append("the pass window did not open by itself when the pass unlocked")
        game.ask(f"shot {out / 'pass_home.png'}")

        game.ask("option PassLevelNum 20")
        if open_pass(game):
            game.ask("wait 1.5")
            game.ask(f"shot {out / 'pass_top.png'}")
            big = [t for t in game.targets() if t.endswith("PassBigReward/Claim")]
            if not big:
                game.faults.append(f"no fish claim at level 20: {game.targets()}")
            else:
                game.ask(f"tap {big[-1]}")
                if not game.ask("until BallRewardDialog 8").get("ok"):
                    game.faults.append("the last level's fish did not show")
                game.ask(f"shot {out / 'pass_fish.png'}")
                for _ in range(10):
                    if game.top() != "BallRewardDialog":
                        break
                    targets = game.targets()
                    if targets:
                        game.ask(f"tap {targets[-1]}", must=False)
                    game.ask("wait 1")
        settle_home(game)

        game.ask("away 1209600")
        settle_home(game)
        if open_pass(game):
            game.ask("wait 1.5")
            game.ask(f"shot {out / 'pass_next_season.png'}")
            texts = game.texts()
            # No experience yet towards the second season's level 2.
            if f"0/{level_two_exp(2)}" not in texts:
                game.faults.append(f"the next season does not start at level 1: {texts[-30:]}")
            game.ask("tap Window/CloseButton")
        errors = [line for line in game.end() if "Pass" in line or "pass" in line]
        faults = game.faults + errors
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
