#!/usr/bin/env python3
"""Plays the album by taps. With one fish of the first aquarium and one unique fish caught, the album opens on the
aquarium's own tab; a card not yet caught answers with its unlock notice, a caught one opens its detail, where one
copy goes to the bag and back and then to the bag again, the counts following. The unique tab shows the unique fish,
whose card opens its detail too. Each tap is reported under "AlbumMainDialog"; the move that stands is in the save.
With a folder as the second argument, it leaves its screenshots there."""

import json
import re
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from playtest_game import (EXPECTED, Game, english, read_save, shots_folder, start_new_install,  # noqa: E402
                           verdict, win_and_go_home)

OWN_FISH = 40101
UNIQUE_FISH = 40109
DECORATION = 42111
BAG = english("aquarium", "Album.Detail.Bag")
HERE = english("aquarium", "Album.Detail.Aquarium")
NOTICE = english("aquarium", "Album_Unlock_Fishing")


def reports(journal):
    found = []
    for line in journal.read_text().splitlines():
        entry = json.loads(line)
        if entry["service"] == "analytics" and entry["args"].get("event") == "AlbumMainDialog":
            found += list(entry["args"]["properties"].items())
    return found


def counts(texts):
    """The detail's copies in the bag and in the aquarium, and the aquarium's fish, as it shows them."""
    bag = int(texts[texts.index(BAG) + 1])
    here = int(texts[texts.index(HERE) + 1])
    fill = next(int(text.split("/")[0]) for text in texts[texts.index(HERE):] if re.fullmatch(r"\d+/\d+", text))
    return bag, here, fill


def cards(game):
    """The places of the album's cards that a tap reaches now, in reading order."""
    found = [t for t in game.ask("targets").get("targets", []) if "/AlbumMainDialog/" in t["path"] and "/Cards/" in t["path"]]
    return sorted((round(t["y"]), round(t["x"])) for t in found)


def open_detail(game, tried, window="AlbumDetailDialog"):
    """Taps the album's cards in turn until one opens `window`; answers whether one did."""
    for y, x in cards(game):
        if (y, x) in tried:
            continue
        tried.append((y, x))
        game.ask(f"tap {x} {y}")
        game.ask("wait 0.6")
        if game.top() == window:
            game.ask("wait 0.6")
            return True
        if game.top() != "AlbumMainDialog":
            game.ask("back")
            game.ask("until AlbumMainDialog 5")
            game.ask("wait 0.6")
    return False


def main(program, shots=None):
    with tempfile.TemporaryDirectory(prefix="album-") as directory:
        folder = Path(directory)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1)
        game.ask(f"grant {OWN_FISH}")
        game.ask(f"grant {UNIQUE_FISH}")
        game.ask(f"grant {DECORATION}")
        game.ask("wait 1")
        game.ask("tap Bottom/Album")
        game.ask("until AlbumMainDialog 10")
        game.ask("wait 1.5")
        game.ask(f"shot {out / 'album_own.png'}")

        tried = []
        if not open_detail(game, tried):
            game.faults.append("no card of the own tab opened the fish detail")
        game.ask(f"shot {out / 'album_detail.png'}")
        before = counts(game.texts())
        for button in ("ToBag", "ToAquarium", "ToBag"):
            game.ask(f"tap AlbumDetailDialog/Window/Panel/Content/{button}")
            game.ask("wait 0.3")
        after = counts(game.texts())
        game.ask(f"shot {out / 'album_detail_moved.png'}")
        # One copy in the aquarium went to the bag, came back and went again: the aquarium holds one fish fewer.
        if before[:2] != (0, 1) or after[:2] != (1, 0) or after[2] != before[2] - 1:
            game.faults.append(f"the detail's counts (bag, this fish, all fish) went from {before} to {after}")
        game.ask("tap AlbumDetailDialog/Window/CloseButton")
        game.ask("until AlbumMainDialog 5")
        game.ask("wait 0.6")

        # The placed decoration's card opens its picture.
        if not open_detail(game, list(tried), "AlbumDecoDetailDialog"):
            game.faults.append("no card of the own tab opened the decoration's detail")
        game.ask(f"shot {out / 'album_deco_detail.png'}")
        game.ask("back")
        game.ask("until AlbumMainDialog 5")
        game.ask("wait 0.6")

        # A card not yet caught answers with its notice and opens nothing.
        locked = cards(game)[-1]
        game.ask(f"tap {locked[1]} {locked[0]}")
        game.ask("wait 0.6")
        game.ask(f"shot {out / 'album_locked_tip.png'}")
        if game.top() != "AlbumMainDialog":
            game.faults.append(f"a card not yet caught opened {game.top()}")
        if NOTICE not in game.texts():
            game.faults.append(f"a card not yet caught showed {game.texts()}, not its notice")

        game.ask("tap AlbumMainDialog/Window/Panel/Content/Tabs/Unique")
        game.ask("wait 1")
        game.ask(f"shot {out / 'album_unique.png'}")
        if not open_detail(game, []):
            game.faults.append("the unique fish's card did not open its detail")
        game.ask(f"shot {out / 'album_unique_detail.png'}")
        game.ask("tap AlbumDetailDialog/Window/CloseButton")
        game.ask("until AlbumMainDialog 5")
        game.ask("wait 0.6")
        game.ask("tap AlbumMainDialog/Window/CloseButton")
        game.ask("until HomeUI 10")
        game.ask("away 1")
        faults = game.faults + [line for line in game.end() if not any(known in line for known in EXPECTED)]

        got = reports(folder / "services.jsonl")
        names = [name for name, _ in got]
        for name, value in (
            ("ClickEntrance", "AquariumId : 41101"),
            ("ClickLockedFishOrDeco", ""),
            ("ClickExclusiveFish", f"fishId : {OWN_FISH}"),
            ("ClickStorage", f"fishId : {OWN_FISH}"),
            ("ClickAquarium", f"fishId : {OWN_FISH}"),
            ("ClickUniqueFish", f"fishId : {UNIQUE_FISH}"),
            ("ClickDeco", f"decoId : {DECORATION}"),
        ):
            if (name, value) not in got:
                faults.append(f"no report {name} = {value!r} among {got}")
        if names.count("ClickStorage") != 2 or names.count("ClickAquarium") != 1:
            faults.append(f"the moves were reported as {names}")
        bag = read_save(folder / "Aquarium").get("fishBag", {})
        if bag.get(str(OWN_FISH)) != 1:
            faults.append(f"the bag holds {bag}, not one {OWN_FISH}")
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
