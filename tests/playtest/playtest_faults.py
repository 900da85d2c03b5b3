#!/usr/bin/env python3
"""Faults on purpose under the game's files and assets: each run must start, play a deal and quit, every save must
still decode, and nothing written before the fault may be lost.

    playtest_faults.py PLAYTEST [--stride K] [--jobs J]

A first run counts the reads, writes, flushes and renames of the data folder that a start, a deal and a quit make.
Then, for each of these operations and every N up to that count (every Kth with --stride), a run on a copy of an
advanced save fails the Nth one with EIO, and each read once more with EACCES (the engine's fault layer,
`--fault`). After it a clean start must show the
level and the coins that were written before, with no file set aside and none left half-written. Beside the sweep:
a read-only data folder, a full disk, a save file replaced by a folder, and the aquarium scene missing from the
pack. A real read-only mount and a small full tmpfs are used where this process may mount them; otherwise the same
errors are made at the seam. The last line is "N passed, N failed"."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CLOCK = "2026-03-01T10:00:00"
INTO_FIRST_LEVEL = ["until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play",
                    "until MainGameUI 20", "win", "wait 6", "coins 4321", "away 1", "quit"]
EXTRA_COINS = 77
TROUBLE = ("does not decode", "Kept the unreadable file", "ERROR: AddressSanitizer", "runtime error:")
OPERATIONS = ("read", "write", "flush", "rename")
# Whatever a quit writes after the last count was taken.
MARGIN = 8


def play(program, folder, script, faults=(), timeout=300):
    arguments = [program, "--data-dir", str(folder), "--clock", CLOCK]
    for fault in faults:
        arguments += ["--fault", fault]
    run = subprocess.run(arguments, input="\n".join(script) + "\n", capture_output=True, text=True, timeout=timeout,
                         env={**os.environ, "SDL_VIDEODRIVER": "offscreen"})
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    return run.returncode, answers, run.stderr


def scenario(coins):
    """A start that reads the progress, writes more coins, goes away and back, deals a level and quits."""
    return ["wait 8", "option PlayerLevel", "coins", f"coins {coins + EXTRA_COINS}", "away 1", "tap Play",
            "until MainGameUI 20", "faults", "quit"]


def state(program, folder):
    code, answers, log = play(program, folder, ["wait 8", "option PlayerLevel", "coins", "quit"])
    if code != 0 or len(answers) != 4 or not all(answer.get("ok") for answer in answers):
        return None, log
    return (answers[1]["value"], answers[2]["coins"]), log


def check(program, base, folder, name, faults=(), allowed_aside=(), held=False):
    """One faulty run on a copy of the base save, then a clean start over what it left. With `held`, a save that
    could not be read plays anew in that run (and is not saved), so only the clean start must show the progress."""
    level, coins = base
    problems = []
    code, answers, log = play(program, folder, scenario(coins), faults)
    if code != 0 or len(answers) != len(scenario(coins)):
        problems.append(f"the faulty run stopped ({code}) after {len(answers)} answers")
    elif held:
        pass
    elif not all(answer.get("ok") for answer in answers):
        problems.append(f"a command failed: {[a for a in answers if not a.get('ok')][:2]}")
    elif answers[1].get("value") != level:
        problems.append(f"the faulty run shows level {answers[1].get('value')}, {level} was written")
    problems += [f"log: {line.strip()}" for line in log.splitlines() if "runtime error:" in line][:2]
    after, clean_log = state(program, folder)
    if after is None:
        problems.append(f"the clean start after it failed: {clean_log[-1500:]}")
    elif after[0] != level or after[1] not in (coins, coins + EXTRA_COINS):
        problems.append(f"the clean start shows level {after[0]} and {after[1]} coins; {level} and {coins} were "
                        "written before the fault")
    problems += [f"log: {line.strip()}" for line in clean_log.splitlines() if any(m in line for m in TROUBLE)][:2]
    names = os.listdir(folder)
    aside = sorted(n for n in names if ".unreadable" in n and not n.startswith(allowed_aside))
    leftovers = sorted(n for n in names if n.endswith(".tmp"))
    if aside or leftovers:
        problems.append(f"files set aside {aside}, temporary files left {leftovers}")
    return name, problems, log


def unmount(target):
    """Until nothing is mounted there any more, lazily when the folder is still busy."""
    def mounted():
        with open("/proc/self/mounts") as mounts:
            return any(line.split()[1] == str(Path(target).resolve()) for line in mounts)

    for _ in range(3):
        if not mounted():
            return
        if subprocess.run(["umount", str(target)], capture_output=True).returncode != 0:
            subprocess.run(["umount", "-l", str(target)], capture_output=True)


def mount(kind, target, source):
    """A real read-only folder or full disk, where this process may mount; False otherwise."""
    if os.geteuid() != 0 or not shutil.which("mount"):
        return False
    if kind == "read-only":
        steps = [["mount", "--bind", str(source), str(target)], ["mount", "-o", "remount,bind,ro", str(target)]]
    else:
        steps = [["mount", "-t", "tmpfs", "-o", "size=512k", "tmpfs", str(target)]]
    for step in steps:
        if subprocess.run(step, capture_output=True).returncode != 0:
            unmount(target)
            return False
    if kind == "full-disk":
        shutil.copytree(source, target, dirs_exist_ok=True)
        filler = os.open(Path(target) / "filler", os.O_WRONLY | os.O_CREAT)
        try:
            while os.write(filler, b"\0" * 4096) > 0:
                pass
        except OSError:
            pass
        finally:
            os.close(filler)
    return True


def special(program, base, base_folder, work):
    """The starts on a broken folder: each logs, keeps running and loses nothing written."""
    results = []
    for kind in ("read-only", "full-disk"):
        source = work / f"{kind}-source"
        shutil.copytree(base_folder, source)
        target = work / kind
        target.mkdir()
        if mount(kind, target, source):
            try:
                name, problems, log = check(program, base, target, f"{kind} (mounted)")
                if not any("cannot write" in line or "cannot be written" in line for line in log.splitlines()):
                    problems.append("nothing said that the saves cannot be written")
            finally:
                unmount(target)
            results.append((name, problems))
        fault = "read-only" if kind == "read-only" else "full-disk:1"
        folder = work / f"{kind}-seam"
        shutil.copytree(base_folder, folder)
        name, problems, log = check(program, base, folder, f"{kind} (at the seam)", [fault])
        if not any("cannot write" in line for line in log.splitlines()):
            problems.append("nothing said that the saves cannot be written")
        results.append((name, problems))

    folder = work / "directory"
    shutil.copytree(base_folder, folder)
    (folder / "PropertySave").rename(folder / "kept")
    (folder / "PropertySave").mkdir()
    (folder / "PropertySave" / "inside").write_text("a folder where a save belongs")
    level, coins = base
    code, answers, log = play(program, folder, scenario(coins))
    problems = []
    if code != 0 or len(answers) != len(scenario(coins)) or not all(a.get("ok") for a in answers):
        problems.append(f"the run over a folder in the save's place stopped ({code}): {answers[-2:]}")
    if not any("PropertySave" in line and ("unreadable" in line or "cannot" in line) for line in log.splitlines()):
        problems.append("nothing said that the save is a folder")
    if not (folder / "PropertySave.unreadable" / "inside").exists():
        problems.append("the folder in the save's place is gone")
    results.append(("a save replaced by a folder", problems))

    folder = work / "no-aquarium"
    shutil.copytree(base_folder, folder)
    missing = ["asset:aquarium/lagoon"]
    name, problems, log = check(program, base, folder, "the aquarium scene missing", missing)
    results.append((name, problems))
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--stride", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()
    program = str(Path(options.program).resolve())

    with tempfile.TemporaryDirectory(prefix="faults-") as temporary:
        work = Path(temporary)
        base_folder = work / "base"
        base_folder.mkdir()
        code, answers, log = play(program, base_folder, INTO_FIRST_LEVEL)
        if code != 0 or not all(answer.get("ok") for answer in answers):
            print(f"the advanced save could not be made: {answers}\n{log[-3000:]}")
            print("0 passed, 1 failed")
            return 1
        os.remove(base_folder / "velmora.lock")
        base, log = state(program, base_folder)
        os.remove(base_folder / "velmora.lock")
        if base is None:
            print(f"the advanced save does not start: {log[-3000:]}")
            print("0 passed, 1 failed")
            return 1

        counting = work / "count"
        shutil.copytree(base_folder, counting)
        code, answers, log = play(program, counting, scenario(base[1]))
        counts = next((answer for answer in answers if "rename" in answer), None)
        if code != 0 or counts is None:
            print(f"the run without faults failed: {answers}\n{log[-3000:]}")
            print("0 passed, 1 failed")
            return 1
        print("a start, a deal and a quit: " + ", ".join(f"{op} {counts[op]}" for op in OPERATIONS) +
              f" in the data folder (level {base[0]}, {base[1]} coins)")

        def one(task):
            op, nth, error = task
            folder = work / f"{op}-{nth}-{error}"
            shutil.copytree(base_folder, folder)
            result = check(program, base, folder, f"{op} {nth} {error}", [f"{op}:{nth}:{error}"],
                           held=error == "EACCES")
            shutil.rmtree(folder, ignore_errors=True)
            return result[:2]

        # A read that fails with EIO is tried again; one refused with EACCES is not, and its module must then keep
        # its file untouched.
        tasks = [(op, nth, error) for op in OPERATIONS for error in (("EIO", "EACCES") if op == "read" else ("EIO",))
                 for nth in range(1, counts[op] + MARGIN + 1, options.stride)]
        with ThreadPoolExecutor(max_workers=options.jobs) as pool:
            results = list(pool.map(one, tasks))
        results += special(program, base, base_folder, work)

    failed = [(name, problems) for name, problems in results if problems]
    for name, problems in failed:
        print(f"{name}: " + "; ".join(problems))
    print(f"{len(tasks)} faulty runs over every {options.stride if options.stride > 1 else ''}"
          f"{'th ' if options.stride > 1 else ''}N, {len(results) - len(tasks)} broken folders")
    print(f"{len(results) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
