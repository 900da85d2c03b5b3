#!/usr/bin/env python3
"""Opens every window that has a template with the playtest driver's `preview`, each over the first level with its
sample record, and closes it again: each must open, take the screen and go away. Argument: the program, then
optionally a folder for a screenshot of each."""

import sys
import tempfile
from pathlib import Path

from playtest_home import Game

# Windows that open only from their own screen, with a record that preview cannot make: the level itself and the
# screens that replace everything.
SKIP = {"MainGameUI", "HomeUI", "LoadingWindowUI"}


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = Path(shots or folder)
        out.mkdir(parents=True, exist_ok=True)
        game = Game(program, folder)
        for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done"):
            game.ask(command)
        game.ask("close HelpContentUI")
        names = [name for name in game.ask("previewable")["windows"] if name not in SKIP]
        opened = 0
        for name in names:
            answer = game.ask(f"preview {name}", must=False)
            if not answer.get("ok"):
                game.faults.append(f"{name}: {answer.get('error')}")
                continue
            opened += 1
            if shots:
                game.ask("wait 0.6")
                game.ask(f"shot {out / (name + '.png')}")
            closed = game.ask(f"close {name}", must=False)
            if not closed.get("ok"):
                game.faults.append(f"{name}: {closed.get('error')}")
            # Whatever a window opened over itself goes too, so the next starts on the level alone.
            for other in game.ask("windows")["windows"]:
                if other not in ("MainGameUI", "HomeUI"):
                    game.ask(f"close {other}", must=False)
        print(f"opened and closed {opened} of {len(names)} windows")
        faults = game.faults + [f"log: {line}" for line in game.end() if "crash" in line.lower()]
        if faults:
            print("\n".join(faults))
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
