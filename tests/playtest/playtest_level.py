#!/usr/bin/env python3
"""Plays a new install's first level in the playtest program: it opens straight into level 1 with its help, the
pause window has no home and no new deal there, the deal shows 52 cards on 13 piles, and `win` plays it to the result window by taps
and drags. With a folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_run import play, report


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(shots or folder)
        out.mkdir(parents=True, exist_ok=True)
        script = [
            "until TermsNotice 30",
            "tap Confirm",
            "until HelpContentUI 30",
            "windows",
            "tap Play",
            "until MainGameUI 20",
            "wait 0.5",
            "table",
            f"shot {out / 'level.png'}",
            "back",
            "until GamePauseUI 5",
            "targets",
            f"shot {out / 'pause.png'}",
            "tap CloseButton",
            "until MainGameUI 5",
            "win",
            f"shot {out / 'result.png'}",
            "texts",
            "quit",
        ]
        run, by, faults = play(program, folder, script, timeout=600)
        if by.get("windows", {}).get("windows", [])[:1] != ["MainGameUI"]:
            faults.append(f"level 1 is not under the help: {by.get('windows')}")
        piles = by.get("table", {}).get("piles", [])
        if len(piles) != 13 or sum(len(pile) for pile in piles) != 52:
            faults.append(f"the table does not show 52 cards on 13 piles: {[len(p) for p in piles]}")
        pause = [target["path"] for target in by.get("targets", {}).get("targets", [])]
        # Replay follows the player's test group; home and a new deal are never offered on the tutorial level.
        if any(path.endswith(("/Home", "/NewDeal")) for path in pause) or not pause:
            faults.append(f"the tutorial pause offers home or a new deal: {pause}")
        if "win" in by and by["win"].get("ok") and by["win"].get("inputs", 0) < 10:
            faults.append(f"the deal was won in {by['win'].get('inputs')} inputs")
        return report(faults, run)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
