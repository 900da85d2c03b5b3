#!/usr/bin/env python3
"""Plays a new install by taps alone through two wins, a restart and the next level: each win goes home, where the
queue flies the coins in (the coin bar shows more than before) and unlocks the play button, which starts the next
level; after the restart the game opens at home, where picking German in the settings closes both windows and
changes the live texts. The back key does nothing while the rewards fly. The log may hold no error of the home screen or its flights. With a
folder as the second argument, it leaves its screenshots there."""

import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# What an error of the home screen, its queue or its flights names.
OURS = ("HomeUI", "OneByOne", "FlyCoin", "FlyExp", "FlyStar", "FlyDiamond", "cannot be made", "no row")


def win_and_go_home(out, index):
    return [
        "until MainGameUI 30",
        "win",
        "until RoundRewardDialog 30",
        "wait 1",
        "tap Continue",
        "wait 0.9",
        f"shot {out / f'home_{index}_flying.png'}",
        "back",
        "until HomeUI 30",
        "windows",
        "texts",
        f"shot {out / f'home_{index}.png'}",
    ]


def run(program, folder, script):
    done = subprocess.run(
        [program, "--data-dir", folder, "--clock", "2026-03-01T10:00:00", "--seed", "3"],
        input="\n".join(script + ["quit"]) + "\n",
        capture_output=True,
        text=True,
        timeout=600,
    )
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    return answers, done.stderr


def coins(answer):
    numbers = [int(t.replace(",", "")) for t in answer.get("texts", []) if re.fullmatch(r"[\d,]+", t)]
    return max(numbers) if numbers else -1


def main(program, shots=None):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        out = Path(shots or folder)
        out.mkdir(parents=True, exist_ok=True)
        first = ["until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "tap Play"]
        wins = 0
        last = 0
        for part in range(2):
            if part == 0:
                script = first + win_and_go_home(out, 1) + ["tap Play"] + win_and_go_home(out, 2)
            else:
                script = ["until HomeUI 30", f"shot {out / 'home_restart.png'}", "windows", "tap Settings",
                          "until SettingUI 10", f"shot {out / 'settings.png'}", "tap Sound/Switch", "tap Language",
                          "until LocalizationSelectUI 10", "tap de", "wait 1.5", "windows", "texts", "tap Play",
                          "until MainGameUI 30", "windows"]
            answers, log = run(program, folder, script)
            for command, answer in zip(script, answers):
                if not answer.get("ok"):
                    faults.append(f"{command}: {answer.get('error')}")
                if command == "texts" and part == 0:
                    wins += 1
                    now = coins(answer)
                    if now <= last:
                        faults.append(f"win {wins}: the coin bar shows {now}, not more than {last}")
                    last = now
            if len(answers) != len(script) + 1:
                faults.append(f"{len(answers)} answers to {len(script) + 1} commands")
            errors = [line for line in log.splitlines() if line.startswith("error") and any(k in line for k in OURS)]
            homes = [a for c, a in zip(script, answers) if c == "windows"]
            # The back key is dead while the rewards fly: no quit question waits on top.
            if part == 0 and [a.get("windows") for a in homes] != [["HomeUI"], ["HomeUI"]]:
                faults.append(f"after the flights: {homes}")
            if part == 1 and [a.get("windows") for a in homes] != [["HomeUI"], ["HomeUI"], ["MainGameUI"]]:
                faults.append(f"after the restart: {homes}")
            german = [a.get("texts", []) for c, a in zip(script, answers) if c == "texts"]
            if part == 1 and not (german and "Spielen" in german[0]):
                faults.append(f"picking German leaves home with {german}")
            faults += errors[:10]
            if faults:
                print("\n".join(faults))
                print(log[-3000:])
                return 1
    if wins != 2:
        print(f"{wins} wins instead of 2")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
