#!/usr/bin/env python3
"""Opens the puzzle window in the playtest program with a picture under way (10 pieces placed, 4 new): the help opens
on top the first time, the new pieces drop in, the first chest pays with a tip, and the close button leaves. With a
folder as the second argument, it leaves its screenshots there."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(shots or folder)
        out.mkdir(parents=True, exist_ok=True)
        script = [
            "until TermsNotice 30",
            "tap Confirm",
            "until HelpContentUI 30",
            "tap Play",
            "until MainGameUI 20",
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
        run = subprocess.run(
            [program, "--data-dir", folder, "--clock", "2026-03-01T10:00:00", "--seed", "3"],
            input="\n".join(script) + "\n",
            capture_output=True,
            text=True,
            timeout=300,
        )
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        faults = []
        for command, answer in zip(script, answers):
            if not answer.get("ok"):
                faults.append(f"{command}: {answer.get('error')}")
        if len(answers) != len(script):
            faults.append(f"{len(answers)} answers to {len(script)} commands")
        by = dict(zip(script, answers))
        texts = by.get("texts", {}).get("texts", [])
        if "14/36" not in texts:
            faults.append(f"the bar does not read 14/36: {texts}")
        if by.get("texts", {}).get("clipped"):
            faults.append(f"clipped texts: {by['texts']['clipped']}")
        if "[Tip]: +500" not in run.stderr:
            faults.append("the first chest paid no tip")
        if "MiniGamePuzzleUI" in by.get("windows", {}).get("windows", []):
            faults.append(f"the close button left the puzzle open: {by.get('windows')}")
        if faults:
            print("\n".join(faults))
            print(run.stderr[-4000:])
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
