#!/usr/bin/env python3
"""The desktop keyboard in a real window on a virtual X display: with the game at home, a press of R restarts it
behind the loading window, and the launch is reported to the service journal a second time; a press of X does
nothing of the kind.

xvfb_keys.py GAME PLAYTEST"""

import shutil
import sys
import tempfile
import time
from pathlib import Path

from xvfb_click import start_xvfb
from xvfb_win import Window

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "playtest"))
import playtest_game  # noqa: E402


def launches(folder):
    """How many launches the service journal holds."""
    journal = Path(folder) / "services.jsonl"
    text = journal.read_text() if journal.exists() else ""
    return text.count('"event":"dev_app_launch"')


def press(window, key):
    window.xdotool("windowfocus", "--sync", window.id)
    window.xdotool("key", "--clearmodifiers", key)


def main(game, playtest):
    faults = []
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryFile(mode="w+") as log:
        played = Path(folder) / "played"
        driver = playtest_game.Game(playtest, str(played))
        playtest_game.start_new_install(driver)
        playtest_game.win_and_go_home(driver, 1)
        faults += driver.faults
        driver.quit()
        shown = Path(folder) / "shown"
        shutil.copytree(played, shown)
        server, display = start_xvfb("1000x1500x24")
        window = None
        try:
            window = Window(game, display, str(shown), log)
            # The splash and the loading pass, and home settles in.
            time.sleep(15)
            before = launches(shown)
            press(window, "x")
            time.sleep(5)
            if launches(shown) != before:
                faults.append("the X key restarted the game")
            press(window, "r")
            time.sleep(12)
            if launches(shown) != before + 1:
                faults.append(f"the R key did not restart the game: {before} launches before, {launches(shown)} after")
        finally:
            if window:
                window.close()
            server.terminate()
            server.wait(timeout=30)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
