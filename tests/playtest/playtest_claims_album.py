#!/usr/bin/env python3
"""Takes the album's boxes of the first aquarium one by one, pressing the back key and killing the game at random
points between the album's entrance and the box's Collect (the back key on the box's window collects as its
button does); after each round the album is opened again to finish
what was cut off, as a player would. The saved store must then have paid each box that the aquarium's record
counts as opened once, its coins as its window showed them ("+150") or its card back, and every box that the fish
reached must be opened: none is lost, none paid twice. The fish come by the debug panel's grant, four a round.

    playtest_claims_album.py PLAYTEST [ROUNDS] [SEED]

With CLAIMS_VERBOSE set it prints every round. The last line is "N passed, N failed", counting rounds."""

import csv
import random
import sys
import tempfile
from pathlib import Path

from playtest_claims import VERBOSE, Clock, restart, settle, state
from playtest_game import CONTENT, Game, read_save, start_new_install, win_and_go_home

AQUARIUM = "41101"
FISH = [row["ID"] for row in csv.DictReader(open(CONTENT / "tables" / "FishConfig.csv"))
        if row["UnlockAquarium"] == AQUARIUM]
BOXES = [(int(row["NeedFish"]), int(row["RewardType"]), int(row["RewardValue"]))
         for row in csv.DictReader(open(CONTENT / "tables" / "AquariumsRewardConfig.csv"))
         if row["ID"] in [c for row_ in csv.DictReader(open(CONTENT / "tables" / "AquariumsConfig.csv"))
                          if row_["ID"] == AQUARIUM for c in row_["AquariumBoxId"].split(",")]]
COIN = 20001


def opened(folder):
    return read_save(folder, "Aquarium").get("aquariumBox", {}).get(AQUARIUM, [False] * len(BOXES))


def backs(folder):
    return set(read_save(folder, "PropertySave").get("ownCardBacks", []))


def take(game, shown, collect=True):
    """Opens the album and answers the box it opens by itself; closes the album."""
    game.ask("tap Bottom/Album", must=False)
    if not game.ask("until AlbumMainDialog 5", must=False).get("ok"):
        return
    if game.ask("until AlbumRewardDialog 4", must=False).get("ok"):
        shown.append(game.texts())
        game.ask("tap Collect" if collect else "back", must=False)
    # The album takes input again once the coins have landed.
    game.ask("wait 4")
    game.ask("tap AlbumMainDialog/Window/CloseButton", must=False)
    game.ask("wait 1")


def main(program, rounds=3, seed=1):
    chance = random.Random(int(seed))
    passed, failed = 0, 0
    with tempfile.TemporaryDirectory(prefix="claims-album-") as name:
        folder = Path(name)
        clock = Clock()
        game = Game(program, folder, clock=clock.restart(), debug=True)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("option MainLevelID 6")
        win_and_go_home(game, 1, lambda g, top: settle(g) or True)
        settle(game)
        setup = list(game.faults)
        for round_ in range(min(int(rounds), len(FISH) // 4) if not setup else 0):
            for fish in FISH[4 * round_:4 * round_ + 4]:
                game.ask(f"grant {fish} 1")
            game.ask("away 1")
            before, boxes, cards = state(folder), opened(folder), backs(folder)
            shown = []
            steps = ["tap Bottom/Album", "until AlbumMainDialog 5", "wait 1", "until AlbumRewardDialog 4", "shown",
                     chance.choice(["tap Collect", "back"]), "wait 4", "back", "wait 1"]
            kill_at = chance.randrange(len(steps) + 1)
            kill_at = -1 if kill_at == len(steps) else kill_at
            done = []
            for index, step in enumerate(steps):
                if index == kill_at:
                    break
                if step == "shown":
                    if game.top() == "AlbumRewardDialog":
                        shown.append(game.texts())
                else:
                    game.ask(step, must=False)
                done.append(step)
            if kill_at >= 0:
                game = restart(game, program, folder, clock, home=False)
            settle(game)
            # A reward window that showed and was left by its button or the back key, with no kill, has paid.
            game.ask("away 1")
            left = kill_at == -1 and shown and opened(folder) == boxes
            # The player comes back to the album for what the cut left.
            take(game, shown)
            settle(game)
            game.ask("away 1")
            after, now, owned = state(folder), opened(folder), backs(folder)
            paid = after["coins"] - before["coins"]
            fresh = [box for box, was, is_ in zip(BOXES, boxes, now) if is_ and not was]
            owed = sum(value for _, item, value in fresh if item == COIN)
            cards_owed = {item for _, item, _ in fresh if item != COIN and 11000 < item < 12000}
            reached = 4 * (round_ + 1)
            lost = [box for box, is_ in zip(BOXES, now) if box[0] <= reached and not is_]
            unshown = [box for box in fresh if box[1] == COIN and not any(f"+{box[2]}" in texts for texts in shown)]
            killed = f"killed after {done}" if kill_at >= 0 else f"not killed after {done}"
            if paid != owed or owned - cards != cards_owed or lost or unshown or left:
                failed += 1
                print(f"round {round_ + 1} ({killed}): paid {paid} coins and card backs {sorted(owned - cards)}, "
                      f"the boxes opened {fresh} owe {owed} and {sorted(cards_owed)}; not opened {lost}; "
                      f"not shown {unshown}{'; the window closed unpaid' if left else ''}")
            else:
                passed += 1
                if VERBOSE:
                    print(f"round {round_ + 1} ({killed}): boxes {fresh}, paid {paid}")
        setup += game.faults
        game.end()
    for fault in setup:
        print(f"setting up: {fault}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or setup else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
