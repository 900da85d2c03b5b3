#!/usr/bin/env python3
"""Wins a new install's first deal with the mouse in a real window on a virtual X display.

The playtest program plays the same new install beside the window and says, before each input, where the player
would press or drag; the window gets that input from xdotool alone (button down, moves, button up). Before each input
the window must show what the program draws: the top card of every pile, the move count (or the controls about to be
pressed) match the program's screenshot. The run ends at the result window, which must match too. The window's install starts with the program's test groups,
which choose among other things whether quick play is on.

xvfb_win.py GAME PLAYTEST [--display :N] [--shots DIR] [--taps]"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from xvfb_click import start_xvfb

SIZE = (750, 1334)


class Program:
    """The playtest program on its own data folder, a command at a time."""

    def __init__(self, playtest, folder):
        self.process = subprocess.Popen([playtest, "--data-dir", folder, "--size", f"{SIZE[0]}x{SIZE[1]}"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))

    def __call__(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def close(self):
        try:
            self("quit")
        except (RuntimeError, BrokenPipeError, ValueError):
            pass
        self.process.wait(timeout=60)


def pixels(png_or_window, env=None):
    """The RGB bytes of a PNG file, or of a window when given its X id."""
    if isinstance(png_or_window, Path):
        command = ["convert", str(png_or_window), "-depth", "8", "rgb:-"]
    else:
        command = ["import", "-silent", "-window", png_or_window, "-depth", "8", "rgb:-"]
    # A grab can stall for a long while on a loaded machine; a second try gets through.
    for attempt in range(3):
        try:
            data = subprocess.run(command, env=env, capture_output=True, check=True, timeout=60).stdout
            break
        except subprocess.TimeoutExpired:
            if attempt == 2:
                raise
    if len(data) != SIZE[0] * SIZE[1] * 3:
        raise RuntimeError(f"a picture of {len(data)} bytes is not {SIZE[0]}x{SIZE[1]}")
    return data


# The table's move count. A card's patch shows only the middle of its face, so a window halfway through a run of quick
# play moves can match the program card by card while it is still moving cards; the count tells them apart.
MOVES = (535, 82, 0.02)


def mismatch(a, b, points, half=(24, 14)):
    """The points whose patches differ: more than a tenth of a patch's pixels (or the share a point gives as its third
    value) off by over 40 in some channel."""
    wrong = []
    for x, y, *share in points:
        share = share[0] if share else 0.1
        off = total = 0
        for row in range(max(0, y - half[1]), min(SIZE[1], y + half[1])):
            for column in range(max(0, x - half[0]), min(SIZE[0], x + half[0])):
                at = (row * SIZE[0] + column) * 3
                total += 1
                if max(abs(a[at + k] - b[at + k]) for k in range(3)) > 40:
                    off += 1
        if off > share * total:
            wrong.append((x, y))
    return wrong


class Window:
    """The game in a real window, pressed by xdotool."""

    def __init__(self, game, display, folder, log):
        self.env = dict(os.environ, DISPLAY=display)
        self.env.pop("SDL_VIDEODRIVER", None)
        self.process = subprocess.Popen([game, "--size", f"{SIZE[0]}x{SIZE[1]}", "--data-dir", folder], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=log)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Velmora"], env=self.env,
                               capture_output=True, text=True, timeout=60)
        self.id = found.stdout.split()[0]

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True, timeout=30)

    def move(self, x, y):
        self.xdotool("mousemove", "--window", self.id, str(x), str(y))

    def click(self, x, y):
        self.move(x, y)
        self.xdotool("mousedown", "1")
        time.sleep(0.1)
        self.xdotool("mouseup", "1")

    def drag(self, x1, y1, x2, y2, steps=12):
        self.move(x1, y1)
        self.xdotool("mousedown", "1")
        time.sleep(0.05)
        for step in range(1, steps + 1):
            self.move(round(x1 + (x2 - x1) * step / steps), round(y1 + (y2 - y1) * step / steps))
            time.sleep(0.02)
        time.sleep(0.05)
        self.xdotool("mouseup", "1")

    def shot(self, path):
        subprocess.run(["import", "-silent", "-window", self.id, str(path)], env=self.env, check=True, timeout=60)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=60)


def wait_until_alike(window, program_png, points, seconds):
    """Polls the window until its patches at the points match the program's picture; the points that do not."""
    expected = pixels(program_png)
    deadline = time.monotonic() + seconds
    while True:
        wrong = mismatch(expected, pixels(window.id, window.env), points)
        if not wrong or time.monotonic() > deadline:
            return wrong
        time.sleep(0.25)


def send(window, move):
    if "tap" in move:
        window.click(*move["tap"])
    else:
        window.drag(*move["drag"])


def target(program, path_end):
    for each in program("targets")["targets"]:
        if each["path"].endswith(path_end):
            return each["x"], each["y"]
    raise RuntimeError(f"no control ends in {path_end}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("playtest")
    parser.add_argument("--display")
    parser.add_argument("--shots")
    parser.add_argument("--taps", action="store_true")
    options = parser.parse_args()
    work = tempfile.TemporaryDirectory()
    folders = [Path(work.name) / name for name in ("program", "window")]
    for folder in folders:
        folder.mkdir()
    shots = Path(options.shots or work.name)
    shots.mkdir(parents=True, exist_ok=True)
    seen = Path(work.name) / "program.png"
    server, display = start_xvfb("900x1500x24", options.display)
    log_path = Path(work.name) / "game.log"
    program = window = None
    inputs = 0
    try:
        # The program and the window are the same new install: one with the test groups (quick play follows one) that a
        # first start of the program drew.
        groups = Path(work.name) / "groups"
        groups.mkdir()
        first = Program(options.playtest, str(groups))
        first("until TermsNotice 30")
        first.close()
        for folder in folders:
            shutil.copy(groups / "ABTestSave", folder / "ABTestSave")
        program = Program(options.playtest, str(folders[0]))
        with open(log_path, "w") as log:
            window = Window(options.game, display, str(folders[1]), log)

        # The terms notice, then level 1 under its help: each button is pressed once the window shows it.
        for window_name, button in (("TermsNotice", "Confirm"), ("HelpContentUI", "Play")):
            program(f"until {window_name} 30")
            program("wait 1.5")
            x, y = target(program, button)
            program(f"shot {seen}")
            wrong = wait_until_alike(window, seen, [(x, y)], 40)
            if wrong:
                window.shot(shots / "stuck.png")
                raise RuntimeError(f"the window does not show {window_name}'s {button} at {x}, {y}")
            window.click(x, y)
            program(f"tap {x} {y}")
        program("until MainGameUI 20")
        program("wait 2")
        window.shot(shots / "window-deal.png")

        mode = "next taps" if options.taps else "next"
        before = Path(work.name) / "before.png"
        last = None
        resent = 0
        while True:
            # Quick play may carry on a moment after the cards have stopped: the table must keep still for a second,
            # and the last score pop-up fade.
            still = None
            while (table := program("table")) != still:
                still = table
                program("wait 1")
            program("wait 0.5")
            move = program(mode)
            if "done" in move:
                break
            piles = still["piles"]
            tops = [(pile[-1]["x"], pile[-1]["y"]) for pile in piles if pile]
            press = [tuple(move.get("tap") or move["drag"][:2]), MOVES]
            program(f"shot {seen}")
            wrong = wait_until_alike(window, seen, tops + press, 15)
            # A press that reached the window while a card there was still turning, as a hand can: when the window
            # still shows the table before the input, it is pressed again there alone.
            while wrong and last and resent < 5 and not wait_until_alike(window, before, last[1], 1):
                resent += 1
                time.sleep(0.5)
                send(window, last[0])
                wrong = wait_until_alike(window, seen, tops + press, 15)
            if wrong:
                window.shot(shots / "window-apart.png")
                shutil.copy(seen, shots / "program-apart.png")
                raise RuntimeError(f"after {inputs} inputs the window differs from the program at {wrong}")
            shutil.copy(seen, before)
            last = (move, tops + press)
            time.sleep(0.2)
            send(window, move)
            if "tap" in move:
                program("tap {} {}".format(*move["tap"]))
            else:
                program("drag {} {} {} {}".format(*move["drag"]))
            inputs += 1
            if inputs in (1, 20, 60):
                window.shot(shots / f"window-{inputs}.png")
            if inputs > 1500:
                raise RuntimeError("the deal is not won after 1500 inputs")

        # The win sequence runs to the result window in both, which must look alike where its controls are.
        program("until RoundRewardDialog 60")
        program("wait 3")
        buttons = [(each["x"], each["y"]) for each in program("targets")["targets"]]
        program(f"shot {seen}")
        shutil.copy(seen, shots / "program-result.png")
        wrong = wait_until_alike(window, seen, buttons, 60)
        # The window's opening pose plays on a moment after its buttons are in place.
        time.sleep(3)
        window.shot(shots / "window-result.png")
        if not buttons or wrong:
            raise RuntimeError(f"the window shows no result window like the program's: {wrong or 'no controls'}")
        print(f"won in {inputs} inputs ({resent} pressed again in the window); the result window is up")
        return 0
    except (RuntimeError, subprocess.SubprocessError, OSError) as fault:
        print(f"{fault}\nthe game said:\n{log_path.read_text()[-3000:] if log_path.exists() else ''}")
        return 1
    finally:
        if window:
            window.close()
        if program:
            program.close()
        server.terminate()
        server.wait(timeout=30)


if __name__ == "__main__":
    sys.exit(main())
