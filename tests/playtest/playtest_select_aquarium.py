#!/usr/bin/env python3
"""Plays the aquarium selection window by taps: a player with one win and the second aquarium opens it from home's
tank entry. The rows name every aquarium, the locked ones with their unlock level and no switch, and the list ends in
two coming-soon rows. The switch to the second aquarium is reported ("ClickSwitch" = "targetAquariumId = 41102", and
newbie step 3700), opens the switch window over the list, which closes itself after 4 s, and the choice is still
there after a restart. With a folder as the second argument, it leaves its screenshots there."""

import json
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from playtest_game import (EXPECTED, Game, english, read_save, shots_folder, start_new_install,  # noqa: E402
                           verdict, win_and_go_home)

SECOND_AQUARIUM = 41102


def open_list(game):
    game.ask("tap Activity/Right/Tank")
    game.ask("until SelectAquariumDialog 10")
    game.ask("wait 1")


def reports(journal):
    """The selection window's analytics and the newbie steps, in order."""
    found = []
    for line in journal.read_text().splitlines():
        entry = json.loads(line)
        if entry["service"] != "analytics":
            continue
        properties = {k: v for k, v in entry["args"].get("properties", {}).items() if not k.startswith("cm_")}
        if entry["args"].get("event") == "SelectAquariumDialog":
            found += list(properties.items())
        elif entry["args"].get("event") == "guide" and properties.get("step") == 3700:
            found.append(("newbie", 3700))
    return found


def main(program, shots=None):
    with tempfile.TemporaryDirectory(prefix="select-") as directory:
        folder = Path(directory)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1)
        game.ask(f"grant {SECOND_AQUARIUM}")
        open_list(game)
        game.ask(f"shot {out / 'select_aquarium.png'}")
        texts = game.texts()
        for shown in ("Sunny Lagoon", "In use", "Sunken Wreck", "Switch", "Kelp Forest", "Unlocks at level 35"):
            if shown not in texts:
                game.faults.append(f"the list does not show {shown!r}: {texts}")
        # One switch: the locked rows offer none.
        switches = [path for path in game.targets() if path.endswith("/Switch")]
        if len(switches) != 1:
            game.faults.append(f"the list offers these switches: {switches}")

        game.ask("drag 375 1100 375 200")
        game.ask("wait 1.5")
        game.ask(f"shot {out / 'select_aquarium_end.png'}")
        soon = english("aquarium", "SelectAquarium.ComingSoon")
        if game.texts().count(soon) != 2:
            game.faults.append(f"the list's end shows {game.texts()}, not two coming-soon rows")
        game.ask("drag 375 300 375 1200")
        game.ask("wait 1.5")

        game.ask("tap On/Switch")
        game.ask("wait 0.5")
        game.ask(f"shot {out / 'select_aquarium_switch.png'}")
        if game.ask("windows").get("windows") != ["HomeUI", "SelectAquariumDialog", "SelectAquariumLoading"]:
            game.faults.append(f"the switch opened {game.ask('windows').get('windows')}")
        game.ask("wait 3")
        if game.top() != "SelectAquariumLoading":
            game.faults.append("the switch window closed before its 4 s")
        game.ask("wait 1")
        if game.top() != "SelectAquariumDialog":
            game.faults.append(f"4.5 s after the switch {game.top()} is on top")
        if "In use" not in game.texts() or "Switch" not in game.texts():
            game.faults.append(f"the list does not show the new choice: {game.texts()}")
        game.ask("tap SelectAquariumDialog/Window/CloseButton")
        game.ask("until HomeUI 10")
        faults = game.faults + [line for line in game.end() if not any(known in line for known in EXPECTED)]

        game = Game(program, folder)
        game.ask("until HomeUI 60")
        open_list(game)
        # The second row is now the one in use, and the first offers the switch back.
        texts = game.texts()
        if texts.index("In use") < texts.index("Sunken Wreck"):
            game.faults.append(f"after a restart the list shows {texts}")
        faults += game.faults + [line for line in game.end() if not any(known in line for known in EXPECTED)]
        if read_save(folder / "Aquarium").get("currentAquariumID") != SECOND_AQUARIUM:
            faults.append("the choice of aquarium did not outlive the restart")
        if reports(folder / "services.jsonl") != [("ClickEntrance", ""), ("ClickSwitch", "targetAquariumId = 41102"),
                                                  ("newbie", 3700), ("ClickClose", ""), ("ClickEntrance", "")]:
            faults.append(f"the selection window reported {reports(folder / 'services.jsonl')}")
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
