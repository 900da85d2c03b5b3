#!/usr/bin/env python3
"""Home's frosted dock in a real window on a virtual X display: the install has won its first deal, so the game opens
at home, and the band of glass under the album, play and fishing buttons must read as one soft blur. A blur made
smaller in one large step leaves the sea grass under it as streaks with hard straight edges, which stand out from a
smoothed copy of each row.

xvfb_home.py GAME PLAYTEST"""

import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

from xvfb_click import start_xvfb
from xvfb_win import SIZE, Window, pixels

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "playtest"))
import playtest_game  # noqa: E402

# The rows of the dock below the buttons' labels, where nothing but the blurred sea shows.
ROWS = range(1250, 1326, 3)
REACH = 8
MOST = 5.0


def roughness(rgb):
    """How far a pixel of the dock's rows lies, at most, from the mean of the pixels round it in its row."""
    worst = 0.0
    width = SIZE[0]
    for y in ROWS:
        for channel in range(3):
            row = [rgb[(y * width + x) * 3 + channel] for x in range(width)]
            for x in range(REACH, width - REACH):
                mean = sum(row[x - REACH:x + REACH + 1]) / (2 * REACH + 1)
                worst = max(worst, abs(row[x] - mean))
    return worst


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
            # The splash and the loading pass, and home's buttons settle in.
            time.sleep(15)
            rough = roughness(pixels(window.id, window.env))
            if rough > MOST:
                faults.append(f"the dock's glass is streaked: a pixel lies {rough:.1f} from its row's local mean")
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
