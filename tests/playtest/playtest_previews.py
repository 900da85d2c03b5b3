#!/usr/bin/env python3
"""Opens every window that has a template with the playtest driver's `preview`, each over the first level (six fish
in its aquarium, so the windows that list them are filled) with its sample record or its preview component, and
closes it again: each must open, take the screen, keep the buttons at its corners whole on the design's 750-wide
screen, show no text that a picture of its own or one over every window (a tip, a flying counter) covers or that
reaches past the screen's edge, and go away; a window whose tap brings up a tip over it is checked again after that
tap. Then the widget previews, each on its own panel, and last the home screen, which replaces the level. Argument:
the program, then optionally a folder for a screenshot of each."""

import sys
import tempfile
from pathlib import Path

from playtest_game import shots_folder, verdict
from playtest_home import Game

# Windows that open only from their own screen, with a record that preview cannot make: the level itself and the
# loading screen, which replaces everything.
SKIP = {"MainGameUI", "LoadingWindowUI"}
# Opened after the others, since it replaces the level under them.
LAST = "HomeUI"
# The buttons a window keeps at its panel's top corners. Their round faces reach 46 units either side of the
# point a tap goes to, so a point nearer the screen's side than this leaves the face cut by the edge.
CORNER_BUTTONS = {"CloseButton", "CloseBtn", "Back", "Question", "HelpButton", "Settings", "SettingsBtn"}
SIDE_ROOM = 50
# Windows whose first tap shows a tip over them: the daily bonus's collect leaves "come back tomorrow" pointing at
# the next day's cell.
TAPPED = {"DailyBonusDialog": "Collect"}
# Texts that `texts` finds covered, by window and the name of the picture over them, known and left as they are.
KNOWN_COVERED = set()
FISH = (40101, 40102, 40103, 40105, 40107, 40110)


def unreadable_texts(name, answer):
    """The texts of the open window that a picture of its own covers, less the known ones, and those past the
    screen's edge."""
    faults = [f"{name}: \"{each['text']}\" is covered by {each['by'].split('/')[-1]}"
              for each in answer.get("covered", []) if (name, each["by"].split("/")[-1]) not in KNOWN_COVERED]
    faults += [f"{name}: \"{text}\" reaches past the screen's edge" for text in answer.get("offscreen", [])]
    return faults


def corner_buttons_off_screen(name, targets, width=750):
    """The window's own corner buttons whose faces the screen's sides cut."""
    cut = []
    for target in targets:
        parts = target["path"].split("/")
        if len(parts) >= 2 and parts[-2] == "Window" and name in parts and parts[-1] in CORNER_BUTTONS:
            if not SIDE_ROOM <= target["x"] <= width - SIDE_ROOM:
                cut.append(f"{name}: {parts[-1]} at x {round(target['x'])} is cut by the screen's side")
    return cut


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done"):
            game.ask(command)
        game.ask("close HelpContentUI")
        for fish in FISH:
            game.ask(f"grant {fish}")
        previewable = game.ask("previewable")
        names = [name for name in previewable["windows"] if name not in SKIP and name != LAST]
        names += previewable["widgets"]
        if LAST in previewable["windows"]:
            names.append(LAST)
        opened = 0
        for name in names:
            answer = game.ask(f"preview {name}", must=False)
            if not answer.get("ok"):
                game.faults.append(f"{name}: {answer.get('error')}")
                continue
            opened += 1
            if name in previewable["windows"]:
                game.ask("wait 0.6")
                targets = game.ask("targets")["targets"]
                # Some windows hold their buttons until their opening show has played.
                if not any(name in target["path"].split("/") for target in targets):
                    game.ask("wait 4")
                    targets = game.ask("targets")["targets"]
                game.faults += corner_buttons_off_screen(name, targets)
            else:
                game.ask("wait 0.6")
            texts = game.ask("texts")
            game.faults += unreadable_texts(name, texts)
            if name == LAST:
                # Home's coin bar reads the player's balance, as it does in play.
                coins = game.ask("grant 20001 0")["settled"]
                if f"{coins:,}" not in texts.get("texts", []):
                    game.faults.append(f"home's coin bar does not read the player's {coins} coins: {texts}")
            if name in TAPPED:
                game.ask(f"tap {TAPPED[name]}")
                game.ask("wait 3")
                game.faults += unreadable_texts(f"{name} after {TAPPED[name]}", game.ask("texts"))
            if shots:
                game.ask("wait 0.6")
                game.ask(f"shot {out / (name + '.png')}")
            closed = game.ask(f"close {name}", must=False)
            if not closed.get("ok"):
                game.faults.append(f"{name}: {closed.get('error')}")
            # Whatever a window opened over itself goes too, so the next starts on the level alone.
            for other in game.ask("windows")["windows"]:
                if other not in ("MainGameUI", LAST):
                    game.ask(f"close {other}", must=False)
        print(f"opened and closed {opened} of {len(names)} windows and widgets")
        faults = game.faults + [f"log: {line}" for line in game.end() if "crash" in line.lower()]
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
