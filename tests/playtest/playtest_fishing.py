#!/usr/bin/env python3
"""Fishes the first aquarium to completion by taps, then opens its album. A player with one win and no coins casts:
the shop opens, nothing is paid, and once the shop is closed, by its button or the back key, the angler says that
coins are needed. With coins enough the player casts until every fish of the aquarium's script has been caught. Each
kind swims in the aquarium no more than its limit of two, the rest waits in the bag, and on closing the window the
full-aquarium tip shows once, from 1.6 s after the tap for 5 s. The album then pays each box its collection has
reached, once and in turn, stores the claims and reports each ("GetBoxReward" = "aquariumId == 41101  boxId == N");
opened again, it pays nothing. With a folder as the second argument, it leaves its screenshots there."""

import csv
import json
import re
import sys
import tempfile
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from playtest_game import (EXPECTED, Game, english, read_save, shots_folder, start_new_install,  # noqa: E402
                           verdict, win_and_go_home)

TABLES = Path(__file__).resolve().parents[2] / "content" / "tables"
AQUARIUM = 41101
COINS = 20001
# More casts than the aquarium has fish for it: the last ones can only go to the bag.
CASTS = 60
TIP = english("fishing", "ball_tank_full_tip")
# The two ways of closing the shop that a cast without coins opens.
SHOP_CLOSINGS = ("tap ShopUI/Window/CloseBtn", "back")


def table(name):
    with open(TABLES / f"{name}.csv", newline="") as rows:
        return list(csv.DictReader(rows))


def cast(game):
    """One cast from the ready window to the catch's window, through its continue, back to the ready window."""
    for _ in range(4):
        # The cast button wakes a moment after the caught fish has joined the row.
        game.ask("tap CastLook/Cast", must=False)
        if game.ask("until BallRewardDialog 15", must=False).get("ok"):
            break
    else:
        game.faults.append(f"no catch came: {game.top()}")
        return False
    if english("fishing", "Fishing.Reward.Title") not in game.texts():
        game.faults.append(f"the catch's window is not titled as a catch: {game.texts()}")
    game.ask("wait 2.1")
    game.ask("tap Continue")
    game.ask("until FishingMainDialog 10")
    game.ask("wait 1.5")
    # The caught fish's card joins the row under the cast button, its "NEW" pill included, whole.
    clipped = game.ask("texts").get("clipped", [])
    fault = f"the fishing window clips {clipped} once a catch has joined its row"
    if clipped and fault not in game.faults:
        game.faults.append(fault)
    return True


def too_few(game, out):
    """Casts without the coins for it: the shop opens and nothing is paid or caught; once the shop is closed, either
    way, the angler says the character's line for it."""
    character = next(row for row in table("CharacterConfig") if row["SkeletonName"] == "FishingPlayerDialog1")
    line = english("characters", character["NoCoinsText"])
    price = int(next(row for row in table("AquariumsConfig") if int(row["ID"]) == AQUARIUM)["UnlockCoin"])
    # The win's coins have landed by now; all of them go.
    game.ask("wait 3")
    game.ask(f"option GoldToAdd {-game.coins()}")
    game.ask("option AddCoinCustom")
    game.ask("wait 1")
    coins = game.coins()
    if coins >= price:
        game.faults.append(f"{coins} coins are left for a cast of {price}")
    for closing in SHOP_CLOSINGS:
        game.ask("tap Bottom/Fishing")
        game.ask("until FishingMainDialog 10")
        game.ask("wait 1.5")
        game.ask("tap CastLook/Cast")
        if not game.ask("until ShopUI 5").get("ok"):
            continue
        game.ask(closing)
        game.ask("until FishingMainDialog 5")
        game.ask("wait 0.5")
        if line not in game.texts():
            game.faults.append(f"after {closing!r} on the shop the angler says {game.texts()}, not {line!r}")
        game.ask(f"shot {out / 'fishing_no_coins.png'}")
        game.ask("tap Top/CloseButton")
        game.ask("until HomeUI 10")
        game.ask("wait 1")
        if game.coins() != coins:
            game.faults.append(f"a cast without the coins for it changed the coins from {coins} to {game.coins()}")
    # Everything is written on the way to the background: no fish was caught.
    game.ask("away 1")
    tank = next(a for a in read_save(game.folder / "Aquarium")["ownedSceneFishesList"] if a["aquariumID"] == AQUARIUM)
    if tank["fishes"]:
        game.faults.append(f"casts without the coins for them caught {tank['fishes']}")


def box_reports(journal):
    found = []
    for line in journal.read_text().splitlines():
        entry = json.loads(line)
        if entry["service"] == "analytics" and entry["args"].get("event") == "AlbumMainDialog":
            found += [value for key, value in entry["args"]["properties"].items() if key == "GetBoxReward"]
    return found


def main(program, shots=None):
    fish = {int(row["ID"]): row for row in table("FishConfig")}
    fishable = {id for id, row in fish.items() if int(row["UnlockAquarium"]) == AQUARIUM}
    aquarium = next(row for row in table("AquariumsConfig") if int(row["ID"]) == AQUARIUM)
    ids = [int(id) for id in aquarium["AquariumBoxId"].split(",")]
    rows = {int(row["ID"]): row for row in table("AquariumsRewardConfig")}
    boxes = [rows[id] for id in ids if int(rows[id]["NeedFish"]) <= len(fishable)]
    with tempfile.TemporaryDirectory(prefix="fishing-") as directory:
        folder = Path(directory)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1)
        too_few(game, out)
        game.ask(f"grant {COINS} 100000")
        game.ask("tap Bottom/Fishing")
        game.ask("until FishingMainDialog 10")
        game.ask("wait 1.5")
        for _ in range(CASTS):
            if not cast(game):
                break
        game.ask(f"shot {out / 'fishing_full_row.png'}")

        # The tip waits for the window to close and a second more, then stays its 5 s.
        game.ask("tap Top/CloseButton")
        seen = []
        for _ in range(18):
            game.ask("wait 0.5")
            seen.append(game.texts().count(TIP))
            if len(seen) == 4:
                game.ask(f"shot {out / 'fishing_tank_full_tip.png'}")
        shown = [index for index, count in enumerate(seen) if count]
        # Half-seconds 3 to 12: from 2 s to 6.5 s after the tap, not at 1.5 s nor at 7 s.
        if max(seen) != 1 or shown != list(range(3, 13)):
            game.faults.append(f"the full-aquarium tip showed at these half-seconds after the tap: {shown}")

        # The album pays the boxes its collection reached, one window after another.
        coins = game.coins()
        game.ask("tap Bottom/Album")
        game.ask("until AlbumMainDialog 10")
        game.ask(f"shot {out / 'album_full.png'}")
        headers = [text for text in game.texts() if re.fullmatch(r"\d+/\d+", text)]
        if not headers or int(headers[0].split("/")[0]) != len(fishable):
            game.faults.append(f"the album's header reads {headers}, not {len(fishable)} caught")
        paid = 0
        for _ in range(len(boxes) + 1):
            if not game.ask("until AlbumRewardDialog 8", must=False).get("ok"):
                break
            game.ask("tap Collect")
            paid += 1
            game.ask("wait 1.5")
        if paid != len(boxes):
            game.faults.append(f"the album paid {paid} boxes, not {len(boxes)}")
        game.ask("until AlbumMainDialog 10")
        game.ask("tap AlbumMainDialog/Window/CloseButton")
        game.ask("until HomeUI 10")
        game.ask("wait 3")
        after = game.coins()
        owed = sum(int(box["RewardValue"]) for box in boxes if int(box["RewardType"]) == COINS)
        if after != coins + owed:
            game.faults.append(f"the boxes paid {after - coins} coins, not {owed}")
        game.ask("tap Bottom/Album")
        game.ask("until AlbumMainDialog 10")
        if game.ask("until AlbumRewardDialog 3", must=False).get("ok"):
            game.faults.append("the album paid a box again when it opened again")
        faults = game.faults + [line for line in game.end() if not any(known in line for known in EXPECTED)]

        record = read_save(folder / "Aquarium")
        tank = next((a for a in record["ownedSceneFishesList"] if a["aquariumID"] == AQUARIUM), {})
        kinds = Counter(tank.get("fishes", []))
        bag = {int(id): count for id, count in record.get("fishBag", {}).items()}
        # Which kinds come again after the first catches is left to chance: each kind fills the tank up to its limit
        # and only its copies beyond go to the bag.
        if set(kinds) != fishable or any(count != min(int(fish[id]["MaxNum"]), count + bag.get(id, 0))
                                         for id, count in kinds.items()):
            faults.append(f"the aquarium holds {dict(kinds)} and the bag {bag}: not each of {sorted(fishable)} "
                          "up to its limit with only the copies beyond it in the bag")
        if sum(record.get("fishBag", {}).values()) != CASTS - sum(kinds.values()):
            faults.append(f"the bag holds {record.get('fishBag')}")
        script = read_save(folder / "Fishing")["fishingAquariumDataList"][str(AQUARIUM)]
        if any(script[pool] for pool in ("commonFish_New", "rareFish_New", "epicFish_New")):
            faults.append(f"fish are left to catch for the first time: {script}")
        claimed = record.get("aquariumBox", {}).get(str(AQUARIUM), [])
        if claimed != [True] * len(boxes) + [False] * (len(ids) - len(boxes)):
            faults.append(f"the stored claims are {record.get('aquariumBox')}")
        expected = [f"aquariumId == {AQUARIUM}  boxId == {box['ID']}" for box in boxes]
        if box_reports(folder / "services.jsonl") != expected:
            faults.append(f"the album reported {box_reports(folder / 'services.jsonl')}, not {expected}")
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
