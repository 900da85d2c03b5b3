#!/usr/bin/env python3
"""Plays the daily wheel by taps: the debug panel's level jump stands in for the first two wins, the third unlocks
the wheel's entrance. Three free spins, then two video spins with the close button back; the entrance then hides.
The first spin lands on the 300 coins of the last wedge, and the game is killed while it turns: the restart has the
spin and its coins. A long absence after the third spin has stopped restarts softly with no reward window after it. The back key, pressed all through the second spin, the pause after it and its reward window,
closes nothing (the window has no close button while a free spin is left, nor once a spin started); without free
spins it closes the wheel as its close button does. The game is killed while the last reward's coins fly: they
arrive once. A day later the entrance is back with three free spins. With a folder as the second argument, it
leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, read_save, shots_folder, start_new_install, verdict, win_and_go_home

ENTRANCE = "Left/Wheel/Button"


def settle_home(game):
    """Waits until the home queue has ended and its buttons take taps again; the seven-day bonus that opens by itself
    on a new day is collected."""
    for _ in range(60):
        game.ask("wait 0.5")
        top = game.top()
        if top == "DailyBonusDialog" and game.can_tap("Collect"):
            game.ask("tap Collect")
        elif game.ask("windows").get("windows") == ["HomeUI"] and game.can_tap("Bottom/Play"):
            return


def restart(game, program, folder):
    """Kills the game and starts it again on the same folder; the faults found so far go on."""
    game.kill()
    faults = game.faults
    game = Game(program, folder, debug=True)
    game.faults = faults
    return game


def open_wheel(game, name):
    # Home's queue runs again as the last window closes, and holds its buttons for a moment.
    for _ in range(5):
        game.ask(f"tap {ENTRANCE}", must=False)
        if game.ask("until DailyWheelDialog 2", must=False).get("ok"):
            break
    else:
        game.faults.append(f"{name}: the entrance did not open the wheel")
    game.ask("wait 2")


def spin(game, out, name, button, backs=False):
    """Opens the wheel from home and spins it by `button`; answers the reward window's texts. With `backs`, the
    back key goes every half second from the tap until the reward window has shown for a second: it must close
    nothing."""
    open_wheel(game, name)
    game.ask(f"shot {out / f'wheel_{name}.png'}")
    taps = game.targets()
    game.ask(f"tap {button}")
    if backs:
        for _ in range(30):
            game.ask("wait 0.5")
            game.ask("back")
            top = game.top()
            if top not in ("DailyWheelDialog", "DailyWheelRewardDialog"):
                game.faults.append(f"{name}: the back key closed the wheel before its reward was collected")
                break
            if top == "DailyWheelRewardDialog" and game.ask("until DailyWheelRewardDialog 0.1", must=False).get("ok"):
                game.ask("back")
                game.ask("wait 1")
                if game.top() != "DailyWheelRewardDialog":
                    game.faults.append(f"{name}: the back key closed the wheel's reward window")
                break
    game.ask("wait 1")
    game.ask(f"shot {out / f'wheel_{name}_spinning.png'}")
    game.ask("until DailyWheelRewardDialog 30")
    texts = game.texts()
    game.ask(f"shot {out / f'wheel_{name}_reward.png'}")
    return taps, texts


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        out = shots_folder(shots, folder)
        game = Game(program, folder, debug=True)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("option MainLevelID 2")
        win_and_go_home(game, 3)
        settle_home(game)
        if not game.can_tap(ENTRANCE):
            game.faults.append("the wheel's entrance does not show once the wheel unlocked")
        game.ask(f"shot {out / 'wheel_entrance.png'}")

        # The first spin is killed while the wheel turns, after a back key that must not close it.
        start = game.coins()
        open_wheel(game, "free_1")
        if any(t.endswith("CloseButton") for t in game.targets()):
            game.faults.append("free spin 1: the wheel can be closed with a free spin left")
        game.ask("back")
        game.ask("wait 0.5")
        if game.top() != "DailyWheelDialog":
            game.faults.append("the back key closed the wheel with a free spin left")
        game.ask("tap SpinArea/Spin")
        game.ask("wait 1")
        game.ask("back")
        game.ask("wait 0.5")
        if game.top() != "DailyWheelDialog":
            game.faults.append("the back key closed the wheel while it turned")
        game = restart(game, program, folder)
        settle_home(game)
        if game.coins() != start + 300:
            game.faults.append(f"killed mid-spin, the first spin's 300 coins were lost: {start} -> {game.coins()}")
        if read_save(folder, "Wheel").get("feelSpinCount") != 1:
            game.faults.append(f"killed mid-spin, the spin was not kept: {read_save(folder, 'Wheel')}")

        start = game.coins()
        taps, texts = spin(game, out, "free_2", "SpinArea/Spin", backs=True)
        if any(t.endswith("CloseButton") for t in taps):
            game.faults.append("free spin 2: the wheel can be closed with a free spin left")
        game.ask("tap Collect")
        settle_home(game)
        won = next((int(t[1:]) for t in texts if t.startswith("+") and t[1:].isdigit()), 0)
        if game.coins() != start + won:
            game.faults.append(f"free spin 2: coins {start} -> {game.coins()}, not + {won}")

        # A long absence once the third spin has come to rest (about 5 s after the tap), before its reward window
        # (1.5 s later): the soft restart closes the wheel, and no reward window of the closed wheel comes up over the
        # loading screen or home. The spin and its coins were booked at the tap.
        open_wheel(game, "free_3")
        game.ask("tap SpinArea/Spin")
        game.ask("wait 5.8")
        game.ask("away 700")
        for _ in range(20):
            game.ask("wait 0.5")
            if "DailyWheelRewardDialog" in game.ask("windows").get("windows", []):
                game.faults.append("the wheel closed by a soft restart still opened its reward window after it")
                break
        if read_save(folder, "Wheel").get("feelSpinCount") != 3:
            game.faults.append(f"the spin before the absence was not kept: {read_save(folder, 'Wheel')}")
        settle_home(game)

        # Without free spins the back key is the close button.
        open_wheel(game, "video_closed")
        game.ask("back")
        game.ask("wait 1.5")
        if game.top() == "DailyWheelDialog":
            game.faults.append("the back key does not close the wheel without free spins")
        settle_home(game)

        for index in range(2):
            if not game.can_tap(ENTRANCE):
                game.faults.append(f"video spin {index + 1}: no entrance")
                break
            start = game.coins()
            taps, texts = spin(game, out, f"video_{index + 1}", "SpinArea/Video")
            if not any(t.endswith("CloseButton") for t in taps):
                game.faults.append(f"video spin {index + 1}: no close button without free spins")
            game.ask("tap Collect")
            won = next((int(t[1:]) for t in texts if t.startswith("+") and t[1:].isdigit()), 0)
            if index == 0:
                settle_home(game)
                if game.coins() != start + won:
                    game.faults.append(f"video spin 1: coins {start} -> {game.coins()}, not + {won}")
        # Killed while the last coins fly home: they were paid at the tap, once.
        game.ask("wait 0.3")
        game = restart(game, program, folder)
        settle_home(game)
        if game.coins() != start + won:
            game.faults.append(f"after the restart the coins are {game.coins()}, not {start} + {won}")
        if game.can_tap(ENTRANCE):
            game.faults.append("the entrance still shows with no spin left today")
        game.ask("away 86400")
        settle_home(game)
        game.ask(f"shot {out / 'wheel_next_day.png'}")
        if not game.can_tap(ENTRANCE):
            game.faults.append("a new day did not bring the entrance back")
        else:
            for _ in range(5):
                game.ask(f"tap {ENTRANCE}", must=False)
                if game.ask("until DailyWheelDialog 2", must=False).get("ok"):
                    break
            game.ask("wait 2")
            texts = game.texts()
            if "3" not in texts:
                game.faults.append(f"a new day does not offer three free spins: {texts}")
        errors = [line for line in game.end() if "Wheel" in line or "wheel" in line]
        faults = game.faults + errors
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
