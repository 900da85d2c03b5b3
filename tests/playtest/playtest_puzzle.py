#!/usr/bin/env python3
"""Opens the puzzle window in the playtest program with a picture under way (10 pieces placed, 4 new): the help opens
on top the first time, the new pieces drop in, the first chest's coins show in the claim window, whose button takes
them and goes back to the puzzle, and the close button leaves. With a folder as the second argument, it leaves its
screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import shots_folder
from playtest_run import INTO_FIRST_LEVEL, play, report


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        script = [
            *INTO_FIRST_LEVEL,
            "preview MiniGamePuzzleUI",
            "until MiniGamePuzzleDesUI 5",
            "tap Ok",
            "until MiniGamePuzzleUI 5",
            "until ClaimUI 8",
            "wait 1",
            f"shot {out / 'puzzle-claim.png'}",
            "targets",
            "tap Collect",
            "until MiniGamePuzzleUI 8",
            "wait 2",
            f"shot {out / 'puzzle.png'}",
            "texts",
            "tap Window/CloseButton",
            "wait 1",
            "windows",
            "quit",
        ]
        run, by, faults = play(program, folder, script, timeout=300)
        texts = by.get("texts", {}).get("texts", [])
        if "14/36" not in texts:
            faults.append(f"the bar does not read 14/36: {texts}")
        if by.get("texts", {}).get("clipped"):
            faults.append(f"clipped texts: {by['texts']['clipped']}")
        if "MiniGamePuzzleUI" in by.get("windows", {}).get("windows", []):
            faults.append(f"the close button left the puzzle open: {by.get('windows')}")
        return report(faults, run)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
