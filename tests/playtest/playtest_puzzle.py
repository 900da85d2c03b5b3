#!/usr/bin/env python3
"""Opens the puzzle window in the playtest program with a picture under way (10 pieces placed, 4 new): the help opens
on top the first time, the new pieces drop in, the first chest pays with a tip, and the close button leaves. With a
folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_run import INTO_FIRST_LEVEL, play, report


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(shots or folder)
        out.mkdir(parents=True, exist_ok=True)
        script = [
            *INTO_FIRST_LEVEL,
            "preview MiniGamePuzzleUI",
            "until MiniGamePuzzleDesUI 5",
            "tap Ok",
            "until MiniGamePuzzleUI 5",
            "wait 5",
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
        if "[Tip]: +500" not in run.stderr:
            faults.append("the first chest paid no tip")
        if "MiniGamePuzzleUI" in by.get("windows", {}).get("windows", []):
            faults.append(f"the close button left the puzzle open: {by.get('windows')}")
        return report(faults, run)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
