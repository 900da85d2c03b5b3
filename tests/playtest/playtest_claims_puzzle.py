#!/usr/bin/env python3
"""Takes the ocean puzzle's chests over and over, pressing the back key and killing the game at random points
between the puzzle's entrance and the chest's Collect, and checks the saved property store after every round
against the puzzle's record and the claim window: each chest that the record counts as claimed paid its row's coins
and gems once, as its claim window showed them, and a chest opened and not cut off by a kill was claimed. The debug
panel's pieces stand in for the wins that bring them; each picture is a new install, with its two chests.

    playtest_claims_puzzle.py PLAYTEST [ROUNDS] [SEED]

With CLAIMS_VERBOSE set it prints every round. The last line is "N passed, N failed", counting rounds."""

import csv
import random
import sys
import tempfile
from pathlib import Path

from playtest_claims import VERBOSE, Clock, maybe_back, restart, state
from playtest_events import new_install, settle, top_taking_input, win_and_go_home
from playtest_game import CONTENT, Game, read_save


def rewards(text):
    """A reward text such as "20001-500|20004-5" as (coins, gems)."""
    parts = dict(part.split("-") for part in text.split("|") if part)
    return int(parts.get("20001", 0)), int(parts.get("20004", 0))


CHESTS = {int(row["Id"]): [rewards(row["Reward1"]), rewards(row["Reward2"])]
          for row in csv.DictReader(open(CONTENT / "tables" / "MiniGamePuzzleConfig.csv"))}
STEPS = ["tap Left/Puzzle/Button", "wait 1", "until MiniGamePuzzleUI 10", "until ClaimUI 8", "shown", "tap Collect",
         "wait 2", "tap MiniGamePuzzleUI/Window/CloseButton", "wait 1"]


def main(program, rounds=2, seed=1):
    chance = random.Random(int(seed))
    passed, failed, setup = 0, 0, []
    for picture in range((int(rounds) + 1) // 2):
        with tempfile.TemporaryDirectory(prefix="claims-puzzle-") as name:
            folder = Path(name)
            clock = Clock()
            game = new_install(program, folder, debug=True)
            game.ask("option MainLevelID 20")
            seen = []
            win_and_go_home(game, {}, seen)
            if "MiniGamePuzzleEnableUI" not in seen:
                setup.append(f"picture {picture + 1}: no puzzle started: {seen}")
                game.end()
                continue
            shown = []

            def on_claim(g):
                shown.append(g.texts())
                g.ask("tap Collect")

            handlers = {"ClaimUI": on_claim, "MessageUI": lambda g: g.ask("back"),
                        "MiniGamePuzzleDesUI": lambda g: g.ask("tap MiniGamePuzzleDesUI/Window/CloseButton")}
            for chest in range(min(2, int(rounds) - 2 * picture)):
                # Twelve pieces more, two of them for the window to drop in: the next chest's count.
                game.ask("option AddMiniGamePuzzleFragmentBy10")
                game.ask("option AddMiniGamePuzzleFragmentCacheBy1")
                game.ask("option AddMiniGamePuzzleFragmentCacheBy1")
                game.ask("away 1")
                before, record = state(folder), read_save(folder, "MiniGamePuzzle")
                shown.clear()
                kill_at = chance.randrange(len(STEPS) + 1)
                kill_at = -1 if kill_at == len(STEPS) else kill_at
                done = []
                for index, step in enumerate(STEPS):
                    if index == kill_at:
                        break
                    if step == "shown":
                        if game.top() == "ClaimUI":
                            shown.append(game.texts())
                    else:
                        game.ask(step, must=False)
                        if step == "wait 1" and game.top() == "MiniGamePuzzleDesUI":
                            game.ask("tap MiniGamePuzzleDesUI/Window/CloseButton")
                    done.append(step)
                    maybe_back(game, chance, step, done)
                if kill_at >= 0:
                    game = restart(game, program, folder, clock)
                seen = []
                settle(game, handlers, seen)
                game.ask("away 1")
                after, now = state(folder), read_save(folder, "MiniGamePuzzle")
                paid = (after["coins"] - before["coins"], after["gems"] - before["gems"])
                table = CHESTS.get(record.get("currentPuzzleId"), [])
                claimed = table[record.get("claimedRewardCount", 0):now.get("claimedRewardCount", 0)]
                owed = (sum(c for c, _ in claimed), sum(g for _, g in claimed))
                unshown = [texts for texts in shown if not any(str(c) in texts and str(g) in texts for c, g in table)]
                unpaid = kill_at == -1 and not claimed
                killed = f"killed after {done}" if kill_at >= 0 else f"not killed after {done}"
                if paid != owed or unshown or unpaid or now.get("currentPuzzleId") != record.get("currentPuzzleId"):
                    failed += 1
                    print(f"picture {picture + 1}, chest {chest + 1} ({killed}, then {seen}): paid {paid}, the record "
                          f"booked {owed}; claim windows showed {shown}; chests claimed "
                          f"{record.get('claimedRewardCount')} then {now.get('claimedRewardCount')}")
                else:
                    passed += 1
                    if VERBOSE:
                        print(f"picture {picture + 1}, chest {chest + 1} ({killed}): paid {paid}, "
                              f"{len(shown)} windows")
            setup += game.faults
            game.end()
    for fault in setup:
        print(f"setting up: {fault}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or setup else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
