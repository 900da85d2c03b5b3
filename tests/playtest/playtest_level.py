#!/usr/bin/env python3
"""Plays a new install's first level in the playtest program: it opens straight into level 1 with its help, the
pause window has no home and no new deal there, the deal shows 52 cards on 13 piles in at most 40 draw calls, and
`win` plays it by taps and drags to its celebration, which names the level, and on to the result window. A mode
after the program plays the same with the player's settings written before the start: "left" deals for the left
hand (stock on the left), "draw3" draws three; "pad" plays on a tablet's 1536x2048, where the table grows with the
wider screen. With a folder as the last argument, it leaves its screenshots there."""

import json
import os
import sys
import tempfile
from pathlib import Path

from playtest_game import english, save_text, shots_folder
from playtest_run import play, report


# The player's settings of each mode, as the settings record holds them.
MODES = {"right": {}, "left": {"IsRightHanded": False}, "draw3": {"IsDraw3": True}, "pad": {}}
# The tablet's screen, and how far apart its outer columns lie at the least, in pixels: on a phone's layout they are
# 636 layout units apart, which this screen's 2048 / 1334 pixels a unit would make 976 pixels; grown with the
# screen's width they span more than 1.15 times that.
PAD = "1536x2048"
PAD_LEAST_SPAN = 976 * 1.15


def main(program, mode="right", shots=None):
    settings = MODES[mode]
    with tempfile.TemporaryDirectory() as folder:
        if settings:
            record = {"Version": 12, "LocalizationType": 0, **settings}
            (Path(folder) / "PlayerSettingSave").write_text(save_text(record))
        out = shots_folder(shots, folder)
        script = [
            "until TermsNotice 30",
            "tap Confirm",
            "until HelpContentUI 30",
            "windows",
            "tap Play",
            "until MainGameUI 20",
            "wait 0.5",
            "table",
            "frames 30",
            f"shot {out / 'level.png'}",
            "back",
            "until GamePauseUI 5",
            "targets",
            f"shot {out / 'pause.png'}",
            "tap CloseButton",
            "until MainGameUI 5",
            "win passed",
            "wait 0.7",
            f"shot {out / 'win.png'}",
            "texts",
            "until RoundRewardDialog 30",
            f"shot {out / 'result.png'}",
            "texts",
            "quit",
        ]
        run, by, faults = play(program, folder, script, timeout=600, size=PAD if mode == "pad" else None)
        if by.get("windows", {}).get("windows", [])[:1] != ["MainGameUI"]:
            faults.append(f"level 1 is not under the help: {by.get('windows')}")
        piles = by.get("table", {}).get("piles", [])
        if len(piles) != 13 or sum(len(pile) for pile in piles) != 52:
            faults.append(f"the table does not show 52 cards on 13 piles: {[len(p) for p in piles]}")
        # The table over the aquarium draws in at most 40 calls and updates within a millisecond.
        timing = by.get("frames 30", {})
        # Under the sanitizers only the draw calls are held: their checks cost more than the budget of an update.
        budget = 99 if os.environ.get("VELMORA_SANITIZED") else 1
        if timing.get("drawCalls", 99) > 40 or timing.get("updateMs", 99) > budget:
            faults.append(f"the level costs {timing.get('drawCalls')} draw calls, {timing.get('updateMs')} ms of update")
        slots = by.get("table", {}).get("slots", [])
        # The stock lies at the side of the player's hand.
        middle = 768 if mode == "pad" else 375
        if slots and (slots[0]["x"] < middle) != (mode == "left"):
            faults.append(f"the stock is not at the {'left' if mode == 'left' else 'right'}: {slots[0]}")
        if mode == "pad" and slots and not slots[12]["x"] - slots[6]["x"] >= PAD_LEAST_SPAN:
            faults.append(f"the table does not grow on a tablet: columns {slots[6]} to {slots[12]}")
        if mode == "draw3" and "draw3 true" not in run.stderr:
            faults.append("the deal was not dealt drawing three")
        pause = [target["path"] for target in by.get("targets", {}).get("targets", [])]
        # Replay follows the player's test group; home and a new deal are never offered on the tutorial level.
        if any(path.endswith(("/Home", "/NewDeal")) for path in pause) or not pause:
            faults.append(f"the tutorial pause offers home or a new deal: {pause}")
        won = by.get("win passed", {})
        if won.get("ok") and won.get("inputs", 0) < 10:
            faults.append(f"the deal was won in {won.get('inputs')} inputs")
        # While the won cards fly, the celebration names the level over the table; it is gone when the result shows.
        title = english("level", "Win_Success_Level").replace("{0}", "1")
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        shown = [answer.get("texts", []) for command, answer in zip(script, answers) if command == "texts"]
        if len(shown) != 2 or title not in shown[0] or title in shown[1]:
            faults.append(f"the won deal and its result show {shown}, the title {title!r} only in the first")
        return report(faults, run)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
