#!/usr/bin/env python3
"""Opens the navigation bar with its sample record and taps its tabs: on the home tab the start button stands in
the home tab's place, with the aquarium, fish shop and calendar tabs at their anchors; tapping the fish shop widens
it to the right of the aquarium and pushes home and the calendar along. With a folder as the second argument, it
leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from playtest_game import shots_folder, verdict  # noqa: E402
from playtest_home import Game  # noqa: E402

# The bar's middle is the screen's: 750 wide, so x = 375 + the anchor. The four tabs, one of them wide, are centred
# on it, 63 in from either side.
HOME_TAB = {"Aquarium": 126, "FishShop": 252, "Start": 438, "Calendar": 624}
FISH_SHOP_TAB = {"Aquarium": 126, "FishShop": 312, "Home": 498, "Calendar": 624}


def tabs(game):
    found = {}
    for target in game.ask("targets").get("targets", []):
        if "/NavigationUI/" in target["path"]:
            found[target["path"].rsplit("/", 1)[-1]] = round(target["x"])
    return found


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "tap Play",
                        "until MainGameUI 30", "preview NavigationUI", "wait 0.5"):
            game.ask(command)
        faults = []
        game.ask(f"shot {out / 'navigation_home.png'}")
        if tabs(game) != HOME_TAB:
            faults.append(f"on the home tab the tabs sit at {tabs(game)}, not {HOME_TAB}")
        game.ask("tap FishShop")
        game.ask("wait 0.5")
        game.ask(f"shot {out / 'navigation_fishshop.png'}")
        if tabs(game) != FISH_SHOP_TAB:
            faults.append(f"on the fish shop tab the tabs sit at {tabs(game)}, not {FISH_SHOP_TAB}")
        game.ask("tap Home")
        game.ask("wait 0.5")
        if tabs(game) != HOME_TAB:
            faults.append(f"back on the home tab the tabs sit at {tabs(game)}")
        ended = game.end()
        faults += game.faults + [line for line in ended if "Navigation" in line]
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
