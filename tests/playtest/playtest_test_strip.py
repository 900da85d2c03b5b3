#!/usr/bin/env python3
"""In a debug run the options panel's "显示测试按钮" puts the level test strip over the table: its buttons answer taps
(the version check writes its comparisons to the log, the state button counts), and turning the switch off takes the
strip away. The panel's build-info button prints when and where the pack was made, twice from one load."""

import json
import subprocess
import sys
import tempfile

from playtest_run import INTO_FIRST_LEVEL


def run(program, folder, script, debug):
    flags = ["--debug"] if debug else []
    done = subprocess.run(
        [program, "--data-dir", folder, "--clock", "2026-03-01T10:00:00", "--seed", "3", *flags],
        input="\n".join(script) + "\n", capture_output=True, text=True, timeout=300)
    return dict(zip(script, (json.loads(line) for line in done.stdout.splitlines()))), done.stderr


def main(program):
    faults = []
    script = [*INTO_FIRST_LEVEL, "option ShowTestStrip 1", "wait 0.5", "tap TestVersionCompare", "tap NextState",
              "tap NextState", "texts", "option ShowTestStrip 0", "wait 0.5", "targets", "option PrintBuildInfo", "wait 0.5",
              "option PrintBuildInfo", "quit"]
    with tempfile.TemporaryDirectory() as folder:
        by, log = run(program, folder, script, True)
    for command in ("tap TestVersionCompare", "tap NextState"):
        if not by.get(command, {}).get("ok"):
            faults.append(f"{command}: {by.get(command)}")
    if "10.1.2 vs 9.8.2 : 1" not in log:
        faults.append("the version check wrote no comparison")
    if "2" not in by.get("texts", {}).get("texts", []):
        faults.append(f"two taps on the state button do not show 2: {by.get('texts')}")
    if not by.get("option PrintBuildInfo", {}).get("ok"):
        faults.append(f"option PrintBuildInfo: {by.get('option PrintBuildInfo')}")
    if log.count("BuildTime:") != 2 or "error in BuildInfo LoadConfig" in log:
        faults.append(f"two presses of the build-info button printed {log.count('BuildTime:')} build times")
    if "TestVersionCompare" in str(by.get("targets")):
        faults.append("the strip stayed after its switch went off")
    if faults:
        print("\n".join(faults))
        print(log[-3000:])
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
