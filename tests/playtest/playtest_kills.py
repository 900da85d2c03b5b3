#!/usr/bin/env python3
"""Kills the game at random moments of play, over and over, on one data folder: each start must come up, no save file
may be set aside as unreadable or go missing, and what was written before a kill must be there after it.

    playtest_kills.py PLAYTEST [KILLS] [SEED] [--cloud]

Each round starts the game, reads the player's level, raises it by one, goes to the background (which writes every
save at once) and reads it again: that level has been written. Then it plays at random, in and out of the background,
and is killed with SIGKILL after a random delay that can fall anywhere from its start to the end of its play. The
next round's start must show at least the level that was written. The last line is "N passed, N failed", counting
rounds and the final start.

With --cloud the game logs in to the loopback server of cloud_server.py and uploads its saves as it plays, so that
kills fall in logins and uploads too, and a start that adopted an older cloud copy over the level would show it."""

import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from cloud_server import CloudServer  # noqa: E402

CLOCK = "2026-03-01T10:00:00"
INTO_FIRST_LEVEL = ["until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play",
                    "until MainGameUI 20", "win", "wait 6", "quit"]
# Files of the game's own that are not saves, the lock, and the journal of a write pass that a kill cut short.
NOT_SAVES = (".jsonl", ".old", ".lock", ".journal")
TROUBLE = ("does not decode", "unreadable", "ERROR: AddressSanitizer", "runtime error:")


class Run:
    """The program with its whole script already on its input; the answers are collected as they come."""

    def __init__(self, program, folder, seed, script, log, extra=()):
        self.process = subprocess.Popen(
            [program, "--data-dir", str(folder), "--clock", CLOCK, "--seed", str(seed), *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)
        self.script = script
        self.answers = []
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        self.process.stdin.write("\n".join(script) + "\n")
        self.process.stdin.flush()

    def read(self):
        for line in self.process.stdout:
            self.answers.append(json.loads(line))

    def answer(self, index):
        return self.answers[index] if index < len(self.answers) else None

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.reader.join(timeout=30)


def saves(folder):
    return {path.name for path in Path(folder).iterdir()
            if path.is_file() and not path.name.endswith(NOT_SAVES) and not path.name.endswith(".tmp")}


def main(program, kills=10, seed=1, cloud=False):
    chance = random.Random(seed)
    faults = []
    passed = 0
    server = CloudServer() if cloud else None
    with tempfile.TemporaryDirectory(prefix="kills-") as folder, tempfile.TemporaryFile(mode="w+") as log:
        extra = ("--settings", server.settings()) if server else ()
        setup = subprocess.run([program, "--data-dir", folder, "--clock", CLOCK, "--seed", str(seed), *extra],
                               input="\n".join(INTO_FIRST_LEVEL) + "\n", capture_output=True, text=True, timeout=900)
        if setup.returncode != 0 or setup.stdout.count('"ok":true') != len(INTO_FIRST_LEVEL):
            print(f"the first level was not won: {setup.stdout[-2000:]}\n{setup.stderr[-3000:]}")
            print("0 passed, 1 failed")
            return 1

        written = 0
        before = saves(folder)
        # How long a round's script takes, so that kills fall all over it, from the start to the end of play.
        span = 12.0
        for round_ in range(kills):
            run = None
            log.seek(0)
            log.truncate()
            try:
                run = Run(program, folder, seed * 1000 + round_, ["wait 8", "option PlayerLevel"], log, extra)
                started = time.monotonic()
                kill_at = started + chance.uniform(0, span)
                while len(run.answers) < 2 and run.process.poll() is None and time.monotonic() < kill_at:
                    time.sleep(0.02)
                round_faults = []
                if len(run.answers) >= 2:
                    level = run.answers[1].get("value")
                    if not run.answers[0].get("ok") or level is None:
                        round_faults.append(f"the start did not come up: {run.answers}")
                    elif level < written:
                        round_faults.append(f"level {written} was written before a kill, and the start shows {level}")
                    else:
                        rest = [f"option PlayerLevel {int(level) + 1}", "away 1", "option PlayerLevel"]
                        for _ in range(chance.randint(2, 6)):
                            rest.append(f"monkey {chance.randint(30, 200)}")
                            rest.append(f"away {chance.choice((0.5, 5, 600, 7200, 86400))}")
                        run.script += rest
                        run.process.stdin.write("\n".join(rest) + "\n")
                        run.process.stdin.flush()
                        while time.monotonic() < kill_at and run.process.poll() is None:
                            time.sleep(0.02)
                        if len(run.answers) >= 5 and run.answers[4].get("ok"):
                            written = max(written, int(run.answers[4]["value"]))
                        if len(run.answers) == len(run.script):
                            span = min(max(span, 1.2 * (time.monotonic() - started)), 40.0)
                if run.process.poll() is not None:
                    round_faults.append(f"the program ended by itself with {run.process.returncode}")
                run.kill()
                log.seek(0)
                text = log.read()
                round_faults += [f"log: {line.strip()}" for line in text.splitlines()
                                 if any(mark in line for mark in TROUBLE)][:3]
                after = saves(folder)
                if before - after:
                    round_faults.append(f"save files gone after the kill: {sorted(before - after)}")
                before = after
                if round_faults:
                    faults.append(f"round {round_ + 1}: " + "; ".join(round_faults))
                    faults.append(text[-3000:])
                    break
                passed += 1
            finally:
                if run and run.process.poll() is None:
                    run.kill()

        final = subprocess.run([program, "--data-dir", folder, "--clock", CLOCK, "--seed", str(seed), *extra],
                               input="wait 8\noption PlayerLevel\nquit\n", capture_output=True, text=True,
                               timeout=600)
        answers = [json.loads(line) for line in final.stdout.splitlines()]
        unreadable = sorted(name for name in os.listdir(folder) if ".unreadable" in name)
        leftovers = sorted(name for name in os.listdir(folder) if name.endswith(".tmp"))
        if final.returncode != 0 or len(answers) != 3 or not all(a.get("ok") for a in answers):
            faults.append(f"the last start failed: {final.returncode} {answers}\n{final.stderr[-3000:]}")
        elif answers[1]["value"] < written:
            faults.append(f"level {written} was written, and the last start shows {answers[1]['value']}")
        elif unreadable or leftovers:
            faults.append(f"files set aside {unreadable}, temporary files left {leftovers}")
        else:
            passed += 1
        print(f"{kills} kills, level {written} written and kept"
              + (f", {len(server.uploads)} uploads and {server.count('login')} logins" if server else ""))
    if server:
        server.close()
    print("\n".join(faults))
    print(f"{passed} passed, {len(faults) and 1} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    arguments = [argument for argument in sys.argv[2:] if argument != "--cloud"]
    sys.exit(main(sys.argv[1], *(int(argument) for argument in arguments), cloud="--cloud" in sys.argv))
