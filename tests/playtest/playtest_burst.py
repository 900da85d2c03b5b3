#!/usr/bin/env python3
"""Hammers a new install's first deal and checks that the card views always settle on the rules engine's table.

A shuffle keeps every pile's size, undo then does nothing, and a second shuffle within 2 s is ignored. Then bursts of
taps, drags, draws, undos, hints, shuffles and pauses, most of them made while cards are still moving: after each
burst the views hold exactly the engine's cards with the engine's faces, each top card on its pile's slot. The deal is
still won at the end."""

import random
import sys
import tempfile
from pathlib import Path

from playtest_game import Game, start_new_install, verdict


def faces(piles):
    return [[(card["id"], card["up"]) for card in pile] for pile in piles]


def settled_apart(table):
    """What the views show that the engine does not hold, pile by pile; a top card off its pile's slot."""
    faults = []
    for index, (shown, held) in enumerate(zip(faces(table["piles"]), faces(table["rules"]))):
        if shown != held:
            faults.append(f"pile {index} shows {shown}, the engine holds {held}")
    # Foundations and columns: the top card lies straight above its slot (the waste fans, the stock is one point).
    for index in range(2, 13):
        pile, slot = table["piles"][index], table["slots"][index]
        if pile and abs(pile[-1]["x"] - slot["x"]) > 4:
            faults.append(f"pile {index}'s top card is at x {pile[-1]['x']}, its slot at {slot['x']}")
    return faults


def main(program, seed="5"):
    chance = random.Random(int(seed))
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, Path(folder))
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("wait 3")
        buttons = {path.split("/")[-1]: path for path in game.targets()}
        for name in ("Undo", "Hint", "Shuffle", "Menu"):
            if name not in buttons:
                game.faults.append(f"the level offers no {name} button: {sorted(buttons)}")
        if game.faults:
            print("\n".join(game.faults))
            return 1

        # A shuffle: sizes kept, undo does nothing, and a second tap within 2 s is ignored.
        dealt = game.ask("table")["rules"]
        game.ask("tap Shuffle")
        game.ask("wait 1")
        shuffled = game.ask("table")["rules"]
        if [len(pile) for pile in shuffled] != [len(pile) for pile in dealt] or shuffled == dealt:
            game.faults.append("the shuffle changed the piles' sizes or nothing at all")
        game.ask("tap Undo")
        game.ask("tap Shuffle")
        game.ask("wait 1.5")
        if game.ask("table")["rules"] != shuffled:
            game.faults.append("undo or a second shuffle within 2 s changed the table")
        game.faults += settled_apart(game.ask("table"))

        # Bursts of every kind of input, mostly without waiting for the cards.
        start = game.ask("table")["rules"]
        for burst in range(12):
            table = game.ask("table")
            points = [(card["x"], card["y"]) for pile in table["piles"] for card in pile if card["up"]]
            points.append((table["slots"][0]["x"], table["slots"][0]["y"]))
            slots = [(slot["x"], slot["y"]) for slot in table["slots"]]
            for _ in range(14):
                kind = chance.choice(["tap"] * 5 + ["drag"] * 3 + ["stock"] * 2 + ["Undo", "Hint", "Shuffle", "pause"])
                if kind == "tap":
                    game.ask("tap {} {}".format(*chance.choice(points)))
                elif kind == "drag":
                    (x1, y1), (x2, y2) = chance.choice(points), chance.choice(slots)
                    game.ask(f"drag {x1} {y1} {x2} {y2 + 20}")
                elif kind == "stock":
                    game.ask("tap {} {}".format(*points[-1]))
                elif kind == "pause":
                    # The pause window takes no close while it opens; the cards go on moving under it.
                    # Back is not taken while cards hold the input.
                    game.ask(chance.choice(["back", "tap Menu"]), must=False)
                    if game.ask("until GamePauseUI 2", must=False).get("ok"):
                        game.ask("tap CloseButton")
                else:
                    game.ask(f"tap {kind}", must=False)
                if chance.random() < 0.3:
                    game.ask(f"wait {chance.choice([0.05, 0.1, 0.2])}")
            game.ask("wait 4")
            if game.top() == "GamePauseUI":
                game.ask("tap CloseButton")
                game.ask("wait 1")
            top = game.top()
            if top != "MainGameUI":
                game.faults.append(f"burst {burst} left {top} on top")
                break
            game.faults += [f"burst {burst}: {fault}" for fault in settled_apart(game.ask("table"))]
            if game.faults:
                break

        if game.ask("table")["rules"] == start:
            game.faults.append("the bursts moved no card")
        if not game.faults and not game.ask("win", must=False).get("ok"):
            game.faults.append("the deal cannot be won after the bursts")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
