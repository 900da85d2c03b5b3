#!/usr/bin/env python3
"""The long form of the kill playtests: many kills at random moments and at the moments that cost the most.

    devtools/kills.py PLAYTEST [--kills 1000] [--jobs 3] [--seed 1]

It runs, at most --jobs at once:
- tests/playtest/playtest_kills.py --cloud on data folders of their own (seeds from --seed on), 50 kills each:
  kills anywhere in play, logins and uploads to the loopback server included;
- playtest_kill_moments.py cast: a kill at each rename of a fishing cast's write pass;
- playtest_cloud_kills.py: kills at random moments of uploads (a fifth of the kills), at each rename of a login
  answer's adoption, and after late login answers.
The random kills take what the aimed ones leave of --kills. Each part prints its verdict as it ends, a failed one
its faults too; the last line is "N passed, N failed", adding up the parts' (kills, and the checks around them)."""

import argparse
import os
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PLAYTESTS = Path(__file__).resolve().parents[1] / "tests" / "playtest"
# The kills of the aimed parts besides the upload rounds: the cast's renames and four beyond (9), the adoption's
# renames and four beyond (57) and the late answers.
LATE = 20
AIMED = 9 + 57 + LATE
FOLDER_KILLS = 50


def run(command):
    started = time.monotonic()
    environment = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"))
    done = subprocess.run([sys.executable, *command], capture_output=True, text=True, env=environment)
    last = (done.stdout.strip().splitlines() or [""])[-1]
    found = re.fullmatch(r"(\d+) passed, (\d+) failed", last)
    passed, failed = (int(found[1]), int(found[2])) if found else (0, 1)
    name = " ".join([Path(command[0]).name, *command[2:]])
    print(f"{name}: {last or 'no verdict'} ({time.monotonic() - started:.0f} s)", flush=True)
    if failed or done.returncode:
        print(done.stdout[-6000:] + done.stderr[-3000:], flush=True)
    return passed, failed or (1 if done.returncode else 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    uploads = options.kills // 5
    random_kills = max(options.kills - uploads - AIMED, 0)
    commands = [[str(PLAYTESTS / "playtest_cloud_kills.py"), options.program, "--rounds", str(uploads),
                 "--late", str(LATE), "--seed", str(options.seed)],
                [str(PLAYTESTS / "playtest_kill_moments.py"), options.program, "cast"]]
    seed = options.seed
    while random_kills > 0:
        each = min(random_kills, FOLDER_KILLS)
        commands.append([str(PLAYTESTS / "playtest_kills.py"), options.program, str(each), str(seed), "--cloud"])
        random_kills -= each
        seed += 1
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        results = list(pool.map(run, commands))
    passed = sum(result[0] for result in results)
    failed = sum(result[1] for result in results)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
