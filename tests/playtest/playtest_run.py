"""Runs a script of commands through the playtest program on a fresh data folder and reads its answers."""

import json
import subprocess

# A new install: the terms notice, then level 1 under its help.
INTO_FIRST_LEVEL = ["until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play", "until MainGameUI 20"]


def play(program, folder, script, seed=3, timeout=600, size=None):
    """Returns the finished process, the answers by command line, and the faults: commands that did not answer ok
    and a count of answers that does not match the script."""
    run = subprocess.run(
        [program, "--data-dir", str(folder), "--clock", "2026-03-01T10:00:00", "--seed", str(seed),
         *(["--size", size] if size else [])],
        input="\n".join(script) + "\n",
        capture_output=True,
        text=True,
        timeout=timeout,
    )
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    faults = [f"{command}: {answer.get('error')}" for command, answer in zip(script, answers) if not answer.get("ok")]
    if len(answers) != len(script):
        faults.append(f"{len(answers)} answers to {len(script)} commands")
    return run, dict(zip(script, answers)), faults


def report(faults, run):
    """Prints the faults with the end of the log; the exit code: 1 with faults, else 0."""
    if faults:
        print("\n".join(faults))
        print(run.stderr[-4000:])
        return 1
    return 0
