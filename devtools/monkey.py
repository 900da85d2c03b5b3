#!/usr/bin/env python3
"""Random play through the playtest program, to find crashes, sanitizer reports and locked screens.

    devtools/monkey.py PLAYTEST [--inputs 200000] [--seeds 50] [--jobs 4] [--out DIR]

Each seed plays on a data folder of its own: the even seeds from a new install, the odd ones from an advanced save
(levels won and skipped, coins, fish, events under way) that a first run makes. The inputs go in bursts of the
driver's `monkey` command (taps on controls and anywhere, drags, the back key), and between the bursts the game goes
to the background for a moment or for days, the wall clock jumps forward or back while it plays, and now and then it
quits and starts again on its saves.

A fault is a command that failed (the driver's `monkey` fails on a locked screen: no control takes a tap for 10 s
while nothing moves on, or for 60 s at all), a program that died or did not quit, or a sanitizer report in the log.
Each faulty seed leaves its faults, its commands, its log and a picture of its screen in the output folder; the same
seed, start time and commands play the same game again. The last line is "N passed, N failed", counting seeds.

With `--away-cycles N` every seed plays from the advanced save, in one run, N cycles of a short burst followed by one
to three days in the background: the form that finds what a long absence does to a window left open.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CLOCK = "2026-03-01T10:00:00"
SANITIZER = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehaviorSanitizer")
# Into level 1 as a new player, then up to the advanced save. Options that do not apply at this point may refuse.
INTO_FIRST_LEVEL = ["until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play",
                    "until MainGameUI 20"]
ADVANCE = ["win", "wait 8", "option MainLevelID 60", "option PlayerLevel 24", "option AddCoin1k", "option AddCoin1k",
           "option AddShell1k", "option UnlockAFish", "option BuyFish", "option AddMiniGamePuzzleFragmentBy10",
           "option CompleteAll", "option PigCount 900", "option StarRankStartRound", "option AddStarRankStar",
           "option MagicStickToAdd 5", "option AddMagicStick", "option BD_AddBingoBall", "option IncreaseProcess",
           "wait 5", "quit"]
# Seconds in the background, and jumps of the wall clock while the game plays.
AWAY = (0.5, 3, 40, 600, 3600, 6 * 3600, 26 * 3600, 3 * 86400, 9 * 86400)
JUMPS = (-86400, -3600, -60, 90, 3600, 23 * 3600, 86400, 8 * 86400)


class Game:
    """One run of the playtest program, its log in a file so that a full pipe never stalls it."""

    def __init__(self, program, folder, seed, log):
        self.log = log
        self.process = subprocess.Popen(
            [program, "--data-dir", str(folder), "--clock", CLOCK, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)

    def ask(self, command):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
            line = self.process.stdout.readline()
        except (BrokenPipeError, OSError):
            line = ""
        if not line:
            return {"ok": False, "error": "the program ended", "ended": True}
        return json.loads(line)

    def end(self, seconds=120):
        """Closes its input and waits; gives the exit code, or None when it had to be killed."""
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None


def play_seed(program, seed, inputs, out, away_cycles=0):
    """Plays one seed; gives its figures and faults."""
    chance = random.Random(seed)
    advanced = away_cycles > 0 or seed % 2 == 1
    figures = {"seed": seed, "advanced": advanced, "inputs": 0, "seconds": 0.0, "starts": 0, "aways": 0,
               "jumps": 0, "longestDeaf": 0.0, "faults": []}
    commands = []
    with tempfile.TemporaryDirectory(prefix=f"monkey-{seed}-") as folder, \
            tempfile.TemporaryFile(mode="w+", errors="replace") as log:

        def check_end(game, code):
            if code is None:
                figures["faults"].append("the program did not end after its input closed")
            elif code != 0:
                figures["faults"].append(f"the program ended with {code}")

        def run(script, must):
            game = Game(program, folder, seed, log)
            figures["starts"] += 1
            commands.append("# start")
            for command in script:
                commands.append(command)
                answer = game.ask(command)
                if answer.get("ended"):
                    figures["faults"].append(f"{command}: the program ended")
                    break
                if not answer.get("ok") and (must or not command.startswith("option")):
                    figures["faults"].append(f"{command}: {answer.get('error')}")
                    break
            check_end(game, game.end())

        def burst(game, count):
            """One burst of random input; false, with the fault noted and the screen kept, when it failed."""
            commands.append(f"monkey {count}")
            answer = game.ask(f"monkey {count}")
            if not answer.get("ok"):
                figures["faults"].append(f"monkey {count}: {answer.get('error')}")
                if not answer.get("ended"):
                    picture = out / f"seed-{seed}.png"
                    game.ask(f"shot {picture}")
                    figures["windows"] = game.ask("windows").get("windows")
                return False
            figures["inputs"] += count
            figures["seconds"] += answer["seconds"]
            figures["longestDeaf"] = max(figures["longestDeaf"], answer["longestDeaf"])
            return True

        def step(game, command):
            """A command between bursts; false, with the fault noted, when the game refused it."""
            commands.append(command)
            answer = game.ask(command)
            if not answer.get("ok"):
                figures["faults"].append(f"{command}: {answer.get('error')}")
                return False
            return True

        def finish(game):
            """Quits unless a fault keeps the screen for the report, then reads the log's end."""
            if not figures["faults"]:
                commands.append("quit")
                game.ask("quit")
            check_end(game, game.end())

        run(INTO_FIRST_LEVEL + (ADVANCE if advanced else ["quit"]), must=False)
        left = 0 if away_cycles else inputs
        if away_cycles and not figures["faults"]:
            game = Game(program, folder, seed, log)
            figures["starts"] += 1
            commands.append(f"# start --seed {seed}")
            for _ in range(away_cycles):
                if not burst(game, chance.randint(20, 200)):
                    break
                figures["aways"] += 1
                if not step(game, f"away {round(chance.uniform(1, 3) * 86400)}"):
                    break
            finish(game)
        while left > 0 and not figures["faults"]:
            game = Game(program, folder, seed + 1000 * figures["starts"], log)
            figures["starts"] += 1
            commands.append(f"# start --seed {seed + 1000 * (figures['starts'] - 1)}")
            bursts = chance.randint(3, 30)
            while bursts > 0 and left > 0:
                bursts -= 1
                count = min(left, chance.randint(20, 400))
                if not burst(game, count):
                    break
                left -= count
                roll = chance.random()
                if roll < 0.3:
                    command = f"away {chance.choice(AWAY)}"
                    figures["aways"] += 1
                elif roll < 0.5:
                    command = f"clock {chance.choice(JUMPS)}"
                    figures["jumps"] += 1
                else:
                    continue
                if not step(game, command):
                    break
            finish(game)

        log.seek(0)
        text = log.read()
        for line in text.splitlines():
            if any(mark in line for mark in SANITIZER):
                figures["faults"].append(f"sanitizer: {line.strip()}")
                break
        if figures["faults"]:
            (out / f"seed-{seed}.log").write_text(text[-200000:])
            (out / f"seed-{seed}.commands").write_text("\n".join(commands) + "\n")
            # Kept beside them, so that a run cut short still says what each faulty seed met.
            (out / f"seed-{seed}.faults").write_text("\n".join(figures["faults"]) + "\n")
    # A long run shows how far it has come, and what a run cut short had found.
    print(f"seed {seed}: {figures['inputs']} inputs, {len(figures['faults'])} faults", file=sys.stderr, flush=True)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--inputs", type=int, default=200000, help="inputs over all seeds")
    parser.add_argument("--seeds", type=int, default=50)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    parser.add_argument("--out", default=None, help="a folder for the faulty seeds' files")
    parser.add_argument("--away-cycles", type=int, default=0,
                        help="instead of --inputs: cycles of a burst and one to three days away, from the advanced save")
    options = parser.parse_args()

    out = Path(options.out or tempfile.mkdtemp(prefix="monkey-"))
    out.mkdir(parents=True, exist_ok=True)
    seeds = range(options.first_seed, options.first_seed + options.seeds)
    each = [options.inputs // options.seeds + (1 if index < options.inputs % options.seeds else 0)
            for index in range(options.seeds)]
    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        results = list(pool.map(lambda pair: play_seed(options.program, pair[0], pair[1], out, options.away_cycles),
                                zip(seeds, each)))

    failed = [result for result in results if result["faults"]]
    for result in failed:
        print(f"seed {result['seed']} ({'advanced' if result['advanced'] else 'new'}): "
              + "; ".join(result["faults"]) + (f"; windows {result['windows']}" if result.get("windows") else ""))
    totals = {key: sum(result[key] for result in results) for key in ("inputs", "seconds", "starts", "aways", "jumps")}
    print(f"{totals['inputs']} inputs over {len(results)} seeds, {totals['seconds'] / 3600:.1f} h of play, "
          f"{totals['starts']} starts, {totals['aways']} times away, {totals['jumps']} clock jumps, "
          f"longest stretch without a control {max(result['longestDeaf'] for result in results):.1f} s, "
          f"{time.monotonic() - started:.0f} s; files of faulty seeds in {out}")
    print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
