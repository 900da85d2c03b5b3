#!/usr/bin/env python3
"""The back door of a release run whose build has a code: 29 hidden taps do nothing, the 30th asks for the code, a
wrong code makes no debug panel and one tap asks again, the right code opens the panel, and the next start of the
same install opens it with no taps at all."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path


def run(program, folder, settings, script):
    done = subprocess.run(
        [program, "--data-dir", folder, "--settings", settings, "--clock", "2026-03-01T10:00:00"],
        input="\n".join(script) + "\n",
        capture_output=True,
        text=True,
        timeout=300,
    )
    return done.returncode, [json.loads(line) for line in done.stdout.splitlines()], done.stderr


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        settings = Path(folder) / "settings.json"
        settings.write_text('{"backDoorCode": "3,1,4"}')
        first = ["until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "hidden-tap 29", "hidden-tap",
                 "enter-code 99", "hidden-tap", "enter-code 314", "quit"]
        code, answers, errors = run(program, folder, str(settings), first)
        faults = []
        if code != 0 or len(answers) != len(first):
            faults.append(f"exit code {code}, {len(answers)} answers")
        else:
            expected = [
                {"taps": 29, "askingCode": False, "panel": False},
                {"taps": 30, "askingCode": True, "panel": False},
                {"askingCode": False, "panel": False},
                {"askingCode": True, "panel": False},
                {"askingCode": False, "panel": True},
            ]
            for command, answer, wanted in zip(first[3:], answers[3:], expected):
                if any(answer.get(key) != value for key, value in wanted.items()):
                    faults.append(f"{command}: {answer}, wanted {wanted}")
        second = ["wait 20", "hidden-tap 0", "quit"]
        code, answers, more = run(program, folder, str(settings), second)
        errors += more
        if code != 0 or len(answers) != len(second) or not answers[1].get("panel"):
            faults.append(f"a later start: exit code {code}, {answers}")
        if faults:
            print("\n".join(faults))
            print(errors[-4000:])
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
