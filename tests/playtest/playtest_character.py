#!/usr/bin/env python3
"""Chooses the angler by taps in the fishing window's picker: after the first win the player owns three characters;
a tap on the second puts her on the boat and shuts the picker, a tap on the fourth, not yet won, shuts the picker and
changes nothing, and the choice is in the "Character" save and on the boat again after a restart. With a folder as
the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import EXPECTED, Game, read_save, shots_folder, start_new_install, verdict, win_and_go_home

PICKER = "/Picker/Content/Row/"


def ended(game):
    """The faults of a run and the log's unexpected errors, once it has quit."""
    return game.faults + [line for line in game.end() if not any(known in line for known in EXPECTED)]


def open_fishing(game):
    game.ask("tap Bottom/Fishing")
    game.ask("until FishingMainDialog 10")
    game.ask("wait 1.5")


def anglers(game):
    """The skeleton names of the anglers on the boat, by their touch areas."""
    return [path.split("/PlayerRoot/")[1].split("/")[0] for path in game.targets() if "/PlayerRoot/" in path]


def pick(game, cell):
    """Opens the picker and taps a cell of it; answers whether the picker was open before the tap."""
    game.ask("tap Bottom/Character")
    game.ask("wait 0.8")
    opened = any(PICKER in path for path in game.targets())
    game.ask(f"tap Row/{cell}")
    game.ask("wait 2.5")
    return opened


def main(program, shots=None):
    faults = []
    with tempfile.TemporaryDirectory(prefix="character-") as directory:
        folder = Path(directory)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1)
        game.ask("away 1")
        owned = read_save(folder, "Character").get("unlockCharIds", [])
        if 60002 not in owned or 60004 in owned:
            faults.append(f"after the first win the player owns {owned}")

        open_fishing(game)
        if anglers(game) != ["FishingPlayerDialog1"]:
            faults.append(f"the boat first holds {anglers(game)}")
        if not pick(game, "C2"):
            faults.append("the character button opens no picker")
        game.ask(f"shot {out / 'character_chosen.png'}")
        if anglers(game) != ["FishingPlayerDialog2"]:
            faults.append(f"after choosing the second character the boat holds {anglers(game)}")
        if any(PICKER in path for path in game.targets()):
            faults.append("the picker stays open after a choice")
        pick(game, "C4")
        if anglers(game) != ["FishingPlayerDialog2"] or any(PICKER in path for path in game.targets()):
            faults.append(f"a tap on a character not won leaves {anglers(game)} on the boat, the picker open or not")
        game.ask("tap Top/CloseButton")
        game.ask("until HomeUI 10")
        game.ask("away 1")
        chosen = read_save(folder, "Character").get("curCharId")
        if chosen != 60002:
            faults.append(f"the save holds {chosen} as the chosen character")
        faults += ended(game)

        again = Game(program, folder)
        again.ask("until HomeUI 60")
        open_fishing(again)
        if anglers(again) != ["FishingPlayerDialog2"]:
            faults.append(f"after a restart the boat holds {anglers(again)}")
        faults += ended(again)
    return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
