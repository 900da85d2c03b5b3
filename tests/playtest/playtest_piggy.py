#!/usr/bin/env python3
"""Plays the piggy bank by taps: the debug panel's level jump stands in for the first five wins, the sixth unlocks
the bank and shows its entrance, and the next win drops 50 coins in, which opens the window by itself counting up
to 790. From the entrance: a cancelled purchase leaves both buttons usable; a paid one breaks the bank, by the back
key, and its 790 coins reach home through the claim window. The next bank, bought at 740, is broken by a tap and the
game is killed while it bursts: after the restart those 740 coins are there exactly once, and the next bank starts
at 740. With a folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, dismiss, shots_folder, start_new_install, verdict, win_and_go_home

ENTRANCE = "Left/Piggy/Button"


def settle_home(game):
    """Waits until the home queue has ended and home takes taps again, also a moment later, when what flew in has
    landed."""
    for _ in range(60):
        game.ask("wait 0.5")
        if game.top() == "HomeUI" and game.ask("until HomeUI 1", must=False).get("ok"):
            game.ask("wait 1.5")
            if game.ask("until HomeUI 0.1", must=False).get("ok"):
                return


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        out = shots_folder(shots, folder)
        game = Game(program, folder, debug=True)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("option MainLevelID 5")
        # The puzzle and the other events unlock on the way; their windows are closed, the bank's is the subject.
        win_and_go_home(game, 6, dismiss)
        if not game.can_tap(ENTRANCE):
            game.faults.append("the piggy entrance does not show once the bank unlocked")
        game.ask(f"shot {out / 'piggy_entrance.png'}")

        opened = []

        def on_window(game, top):
            if top != "MiniGamePigUI":
                return dismiss(game, top)
            game.ask("wait 1.5")
            opened.append(game.texts())
            game.ask(f"shot {out / 'piggy_auto.png'}")
            game.ask("tap Window/CloseButton")
            return True

        game.ask("tap Play")
        win_and_go_home(game, 7, on_window)
        if len(opened) != 1:
            game.faults.append(f"the first coins opened the window {len(opened)} times, not once")
        elif "790" not in opened[0]:
            game.faults.append(f"the first opening does not count up to 790: {opened[0]}")

        game.ask(f"tap {ENTRANCE}")
        game.ask("until MiniGamePigUI 10")
        game.steer("store", {"outcome": "cancel"})
        game.ask("tap Buy")
        game.ask("wait 3")
        if game.top() != "MiniGamePigUI" or not (game.can_tap("Buy") and game.can_tap("CloseButton")):
            game.faults.append(f"a cancelled purchase left the window unusable: {game.targets()}")
        game.ask("tap Window/CloseButton")
        settle_home(game)
        before = game.coins()
        game.ask(f"tap {ENTRANCE}")
        game.ask("until MiniGamePigUI 10")
        game.steer("store", {"outcome": "buy"})
        game.ask("tap Buy")
        game.ask("until MiniGamePigBreakUI 10")
        game.ask(f"shot {out / 'piggy_break.png'}")
        # The back key on the paid-for bank breaks it as a tap does: the claim window pays its coins now.
        game.ask("back")
        if not game.ask("until MiniGamePigRewardUI 10", must=False).get("ok"):
            game.faults.append(f"the back key on the bought bank opened no claim window: {game.top()}")
        game.ask("tap Collect")
        settle_home(game)
        if game.coins() != before + 790:
            game.faults.append(f"the bank's 790 coins did not reach home: {before} -> {game.coins()}")
        before = game.coins()
        # The next bank opens at 740 on a bar a third full.
        game.ask(f"tap {ENTRANCE}")
        game.ask("until MiniGamePigUI 10")
        game.ask("wait 1")
        if "740/2200" not in game.texts():
            game.faults.append(f"the bank after the purchase does not start at 740: {game.texts()}")
        game.ask(f"shot {out / 'piggy_after_back.png'}")
        game.ask("tap Buy")
        game.ask("until MiniGamePigBreakUI 10")
        game.ask("tap Window/Pig")
        game.ask("wait 0.6")
        game.ask(f"shot {out / 'piggy_breaking.png'}")
        # Killed while the bank bursts: its coins came with the purchase and must arrive once.
        game.kill()
        earlier = game.faults

        game = Game(program, folder, debug=True)
        settle_home(game)
        after = game.coins()
        if after != before + 740:
            game.faults.append(f"the coins went from {before} to {after}, not up by the second bank's 740")
        game.ask(f"tap {ENTRANCE}")
        game.ask("until MiniGamePigUI 10")
        game.ask("wait 1")
        texts = game.texts()
        game.ask(f"shot {out / 'piggy_next.png'}")
        if "740" not in texts or "740/2200" not in texts:
            game.faults.append(f"the next bank does not start at 740: {texts}")
        game.ask("tap Window/CloseButton")
        errors = [line for line in game.end() if "Pig" in line or "piggy" in line]
        faults = earlier + game.faults + errors
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
