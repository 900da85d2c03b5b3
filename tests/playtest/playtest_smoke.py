#!/usr/bin/env python3
"""Drives the playtest program through its standard commands and checks that every answer is one line of JSON."""

import json
import subprocess
import sys
import tempfile
from pathlib import Path


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        shot = Path(folder) / "shot.png"
        script = [
            "until TermsNotice 20",
            "help",
            "targets",
            "texts",
            f"shot {shot}",
            "frames 3",
            "drag 100 600 300 600",
            "back",
            "type abc",
            "away 5",
            "monkey 10",
            "preview MessageUI",
            "windows",
            "until ShopUI 0.2",
            "until NoSuchWindow",
            "no-such-command",
            "wait",
            "quit",
            "wait 1",
        ]
        run = subprocess.run(
            [program, "--data-dir", folder, "--clock", "2026-03-01T10:00:00", "--seed", "7"],
            input="\n".join(script) + "\n",
            capture_output=True,
            text=True,
            timeout=300,
        )
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        faults = []
        if run.returncode != 0:
            faults.append(f"exit code {run.returncode}")
        # Everything after quit is left unread.
        if len(answers) != len(script) - 1:
            faults.append(f"{len(answers)} answers to {len(script) - 1} commands")
        expected_failures = {"no-such-command", "wait", "until ShopUI 0.2", "until NoSuchWindow"}
        for command, answer in zip(script, answers):
            if answer.get("ok") != (command not in expected_failures):
                faults.append(f"{command}: {answer}")
        by_command = dict(zip((line.split()[0] for line in script), answers))
        targets = by_command.get("targets", {}).get("targets", [])
        if not targets or not all({"path", "x", "y"} <= set(target) for target in targets):
            faults.append(f"targets: {targets}")
        if not {"help", "clock", "tap", "shot"} <= set(by_command.get("help", {}).get("commands", [])):
            faults.append(f"help: {by_command.get('help')}")
        if by_command.get("preview", {}).get("window") != "MessageUI":
            faults.append(f"preview: {by_command.get('preview')}")
        if "MessageUI" not in by_command.get("windows", {}).get("windows", []):
            faults.append(f"windows: {by_command.get('windows')}")
        if not isinstance(by_command.get("texts", {}).get("clipped"), list):
            faults.append("texts has no clipped list")
        if not shot.is_file() or shot.read_bytes()[:8] != b"\x89PNG\r\n\x1a\n":
            faults.append("shot wrote no PNG")
        if by_command.get("frames", {}).get("drawCalls", 0) <= 0:
            faults.append(f"frames: {by_command.get('frames')}")
        if faults:
            print("\n".join(faults))
            print(run.stderr[-4000:])
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
