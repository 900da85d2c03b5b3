#!/usr/bin/env python3
"""Plays whole deals with the mouse in a real window at a player's pace, and checks that no input is lost.

The playtest program plays the same new install beside the window and says where each input goes (`next`); the window
gets it from xdotool, 150 to 400 ms after the last one was let go, now and then after a pause long enough for the
idle reminder to show or just after a tap on the hint button, with the button held 50 to 130 ms and drags moved in small steps. Nothing waits for the window
to settle between inputs, so presses meet cards still flying and the reminder's and the hint's ghosts. Only a card the
last input moved is given the time to land before it is pressed, as a player's eye follows it, and quick play the time
to finish, which the next input could otherwise stop or change.
Every 15 inputs and at the end of each deal the window must show the program's table: a lost input (or an extra one)
leaves the two apart. Each deal is a new install's first, from its terms to its result window.

xvfb_player.py GAME PLAYTEST [--deals N] [--seed N] [--taps] [--display :N] [--shots DIR]"""

import argparse
import random
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from xvfb_click import start_xvfb
from xvfb_win import Program, Window, target, wait_until_alike

CHECK_EVERY = 15
# How long a card flies after a tap or a drag (the art table's move durations), and quick play's pace between cards.
FLIGHT = 0.3
QUICK_PLAY_STEP = 0.3


class PacedWindow(Window):
    """The window pressed as a hand would: the button held a moment, a drag in steps of a few pixels."""

    def __init__(self, *arguments, chance):
        super().__init__(*arguments)
        self.chance = chance

    def press(self, move):
        if "tap" in move:
            x, y = move["tap"]
            self.move(x, y)
            self.xdotool("mousedown", "1")
            time.sleep(self.chance.uniform(0.05, 0.13))
            self.xdotool("mouseup", "1")
            return
        x1, y1, x2, y2 = move["drag"]
        self.move(x1, y1)
        self.xdotool("mousedown", "1")
        # A hand moves the pointer in small steps, as a mouse reports it: the drag begins a few pixels from the
        # press, and the run then keeps that lag behind the pointer.
        steps = max(6, round(max(abs(x2 - x1), abs(y2 - y1)) / self.chance.uniform(8, 16)))
        for step in range(1, steps + 1):
            self.move(round(x1 + (x2 - x1) * step / steps), round(y1 + (y2 - y1) * step / steps))
        self.xdotool("mouseup", "1")


def card_ids(table):
    return [[card["id"] for card in pile] for pile in table["piles"]]


def settled_table(program):
    """The program's table once it has kept still for a second: quick play may go on after the cards stop."""
    still = None
    while (table := program("table")) != still:
        still = table
        program("wait 1")
    return still


def pressed_card(table, move):
    point = tuple(move.get("tap") or move["drag"][:2])
    for pile in table["piles"]:
        for card in pile:
            if (card["x"], card["y"]) == point:
                return card["id"]
    return None


def changed_piles(before, after):
    return {index for index, (was, now) in enumerate(zip(card_ids(before), card_ids(after))) if was != now}


def moved_cards(before, after):
    where = {card: index for index, pile in enumerate(card_ids(before)) for card in pile}
    return {card for index, pile in enumerate(card_ids(after)) for card in pile if where.get(card) != index}


class Run:
    def __init__(self, program, window, shots, chance):
        self.program = program
        self.window = window
        self.shots = shots
        self.chance = chance
        self.seen = shots / "program.png"
        self.inputs = 0
        self.hints = 0
        self.in_quick_play = 0
        self.log_path = None

    def alike(self, points, seconds, what):
        self.program(f"shot {self.seen}")
        wrong = wait_until_alike(self.window, self.seen, points, seconds)
        if wrong:
            self.window.shot(self.shots / "window-apart.png")
            shutil.copy(self.seen, self.shots / "program-apart.png")
            raise RuntimeError(f"{what}: the window differs from the program at {wrong}")

    def press_both(self, path_end, what, settle=1.5):
        x, y = target(self.program, path_end)
        self.alike([(x, y)], 40, f"{what} ({path_end})")
        # A window takes no input while its opening pose plays on, a moment after its buttons are in place; the
        # program is given the same moment.
        time.sleep(settle)
        self.program(f"wait {settle}")
        self.window.click(x, y)
        self.program(f"tap {x} {y}")

    def play_deal(self, deal, mode, long_pause_odds):
        self.program("until MainGameUI 30")
        table = settled_table(self.program)
        # The first input waits for the window to have dealt, as a player's eye does.
        points = [(pile[-1]["x"], pile[-1]["y"]) for pile in table["piles"] if pile]
        self.alike(points, 30, f"deal {deal}'s deal")
        hint = next(((each["x"], each["y"]) for each in self.program("targets")["targets"]
                     if each["path"].endswith("Row/Hint")), None)
        released = time.monotonic()
        last_moved, quick_cards, chain_piles = set(), 0, set()
        checked_at = self.inputs
        while True:
            move = self.program(mode)
            if "done" in move:
                break
            gap = self.chance.uniform(8.5, 10.0) if self.chance.random() < long_pause_odds else \
                self.chance.uniform(0.15, 0.4)
            # The program plays each input on a settled table. A card still landing in the window is pressed once it
            # has landed. Quick play is let finish, since the next move could stop it (a drag), restart it on its own
            # cards (a tap that sends a card home) or take a card it would have sent home; but a draw from the stock
            # that the program, told first, saw touch only the stock and the waste, none of them the chain's, is
            # pressed while the chain runs on.
            after = None
            chain_ends = released + FLIGHT + QUICK_PLAY_STEP * quick_cards
            if quick_cards and "tap" in move and self.chance.random() < 0.8:
                self.program("tap {} {}".format(*move["tap"]))
                after = settled_table(self.program)
                touched = changed_piles(table, after)
                if touched & chain_piles or not touched <= {0, 1}:
                    gap = max(gap, chain_ends + 0.2 - released)
                else:
                    gap = min(gap, 0.2)
            elif quick_cards:
                gap = max(gap, chain_ends + 0.2 - released)
            elif pressed_card(table, move) in last_moved:
                gap = max(gap, FLIGHT + 0.1)
            # Now and then the hint button first, so that the press lands while the hint's ghosts glide. The hint
            # changes nothing on the table, so the program beside the window is not told.
            if hint and after is None and self.chance.random() < 1 / 15:
                time.sleep(max(0.0, released + gap - time.monotonic()))
                self.window.press({"tap": hint})
                released = time.monotonic()
                gap = self.chance.uniform(0.1, 0.9)
                self.hints += 1
            time.sleep(max(0.0, released + gap - time.monotonic()))
            if quick_cards and time.monotonic() < chain_ends:
                self.in_quick_play += 1
            self.window.press(move)
            released = time.monotonic()
            if after is None:
                if "tap" in move:
                    self.program("tap {} {}".format(*move["tap"]))
                else:
                    self.program("drag {} {} {} {}".format(*move["drag"]))
                after = settled_table(self.program)
            self.inputs += 1
            last_moved = moved_cards(table, after)
            homed = sum(1 for index, pile in enumerate(card_ids(after)) if 2 <= index <= 5 for card in pile
                        if card in last_moved)
            quick_cards = homed if len(last_moved) > 1 and homed else 0
            chain_piles = changed_piles(table, after)
            table = after
            if self.inputs - checked_at >= CHECK_EVERY:
                self.check_table(table, f"deal {deal}, inputs {checked_at + 1} to {self.inputs}")
                checked_at = self.inputs
                released = time.monotonic()
            if self.inputs > 3000:
                raise RuntimeError("the deals are not won after 3000 inputs")
        self.program("until RoundRewardDialog 60")
        self.program("wait 3")
        self.press_both("Continue", f"deal {deal}'s result, inputs up to {self.inputs}", settle=3)

    def check_table(self, table, what):
        points = [(pile[-1]["x"], pile[-1]["y"]) for pile in table["piles"] if pile]
        self.alike(points, 8, what)


def play_first_deal(run, options, display, work, deal):
    """One new install in both, with the test groups that a first start of the program drew, played through its
    first deal."""
    root = Path(work) / f"install-{deal}"
    folders = [root / name for name in ("groups", "program", "window")]
    for folder in folders:
        folder.mkdir(parents=True)
    first = Program(options.playtest, str(folders[0]))
    first("until TermsNotice 30")
    first.close()
    for folder in folders[1:]:
        shutil.copy(folders[0] / "ABTestSave", folder / "ABTestSave")
    run.log_path = root / "game.log"
    try:
        run.program = Program(options.playtest, str(folders[1]))
        with open(run.log_path, "w") as log:
            run.window = PacedWindow(options.game, display, str(folders[2]), log, chance=run.chance)
        for window_name, button in (("TermsNotice", "Confirm"), ("HelpContentUI", "Play")):
            run.program(f"until {window_name} 30")
            run.program("wait 1.5")
            run.press_both(button, window_name)
        by_taps = (deal % 2 == 1) != options.taps
        run.play_deal(deal, "next taps" if by_taps else "next", options.long_pauses)
    finally:
        if run.window:
            run.window.close()
        if run.program:
            run.program.close()
        run.window = run.program = None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("playtest")
    parser.add_argument("--deals", type=int, default=1, help="new installs, each played through its first deal")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--taps", action="store_true", help="the first deal by taps alone, the next by drags")
    parser.add_argument("--long-pauses", type=float, default=1 / 12, help="the odds of a pause before an input")
    parser.add_argument("--display")
    parser.add_argument("--shots")
    options = parser.parse_args()
    chance = random.Random(options.seed)
    work = tempfile.TemporaryDirectory()
    shots = Path(options.shots or work.name)
    shots.mkdir(parents=True, exist_ok=True)
    server, display = start_xvfb("900x1500x24", options.display)
    run = Run(None, None, shots, chance)
    try:
        for deal in range(options.deals):
            play_first_deal(run, options, display, work.name, deal)
            print(f"deal {deal} won; {run.inputs} inputs so far", flush=True)
        print(f"{options.deals} deals won by {run.inputs} inputs at a player's pace ({run.hints} after a hint, "
              f"{run.in_quick_play} during quick play), none lost")
        return 0
    except (RuntimeError, subprocess.SubprocessError, OSError) as fault:
        said = run.log_path.read_text()[-3000:] if run.log_path and run.log_path.exists() else ""
        print(f"after {run.inputs} inputs: {fault}\nthe game said:\n{said}")
        return 1
    finally:
        server.terminate()
        server.wait(timeout=30)


if __name__ == "__main__":
    sys.exit(main())
