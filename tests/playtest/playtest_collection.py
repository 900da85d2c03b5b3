#!/usr/bin/env python3
"""Plays the card collection by taps: a player who has just won a deck, a card back and a win animation opens the
collection from home, where the deck and back play their unlock; the player chooses all three, and after a restart
they are still chosen and the next deal is dealt in the deck and back. With a folder as the second argument, it leaves
its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, read_save, shots_folder
from playtest_run import INTO_FIRST_LEVEL, play, report

DECK, BACK, WIN_ANI = 12003, 11004, 50002
# Where the second deck and the second back lie in the rows of an opened collection (owned ones first).
SECOND_DECK, SECOND_BACK, SECOND_ANI = "tap 325 520", "tap 259 841", "tap 293 1040"


def card_points(game):
    return sorted((card["x"], card["y"]) for pile in game.ask("table").get("piles", []) for card in pile)


def watch_win_animations(program, folder, out):
    """The two chosen win animations take turns, one a won deal: at the same moment of each, the cards lie on
    different paths."""
    game = Game(program, folder)
    game.ask("until HomeUI 60")
    shapes = []
    for index in (1, 2):
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("win passed")
        game.ask("wait 4")
        shapes.append(card_points(game))
        game.ask(f"shot {out / f'win_animation_{index}.png'}")
        game.ask("until RoundRewardDialog 30")
        game.ask("wait 1")
        game.ask("tap Continue")
        for _ in range(40):
            game.ask("wait 0.5")
            top = game.top()
            if top == "HomeUI" and game.ask("until HomeUI 1", must=False).get("ok"):
                break
            ends = [path.split("/")[-1] for path in game.targets() if f"/{top}/" in path]
            name = next((name for name in ("Collect", "Continue", "Ok", "OK", "Later", "CloseButton") if name in ends), "")
            if name:
                game.ask(f"tap {top}/Window/{name}" if name == "CloseButton" else f"tap {name}")
    game.end()
    faults = game.faults
    if len(shapes) == 2 and len(shapes[0]) == len(shapes[1]) == 52:
        apart = sum(abs(a[0] - b[0]) + abs(a[1] - b[1]) for a, b in zip(*shapes)) / 52
        if apart < 20:
            faults.append(f"both wins played the same animation (cards {apart:.1f} px apart on average)")
    else:
        faults.append(f"the win animations showed {[len(shape) for shape in shapes]} cards")
    return faults


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        first = INTO_FIRST_LEVEL + [
            "win", "until RoundRewardDialog 30", "wait 1", "tap Continue", "wait 3", "back",
            "until LevelUpDialog 20", "tap Collect", "until HomeUI 30",
            f"grant {DECK}", f"grant {BACK}", f"grant {WIN_ANI}", "wait 5.5",
            f"shot {out / 'home_red_point.png'}",
            "tap Collection", "until CollectionInGameUI 10",
            f"shot {out / 'collection_unlocking.png'}",
            # The buttons stay locked while the two unlocks play, 1 s and 2 s after opening.
            "wait 2.5", "until CollectionInGameUI 5",
            SECOND_DECK, "wait 0.3", SECOND_BACK, "wait 0.8",
            f"shot {out / 'collection_chosen.png'}",
            "tap Animations", "wait 0.5", SECOND_ANI, "wait 2.5",
            f"shot {out / 'collection_win_animation.png'}",
            "tap CloseButton", "until HomeUI 10", "wait 0.5", "targets", "quit",
        ]
        run, answers, faults = play(program, folder, first)
        record = read_save(Path(folder) / "PropertySave")
        if record.get("curChooseCardDeck") != DECK or record.get("curChooseCardBack") != BACK:
            faults.append(f"chosen deck and back: {record.get('curChooseCardDeck')}, {record.get('curChooseCardBack')}")
        if record.get("curUnCompleteAniFace") or record.get("curUnCompleteAniBack"):
            faults.append("the unlocks are still pending after the collection showed them")
        if WIN_ANI not in record.get("allChooseCardAni", []) or record.get("newCardAni"):
            faults.append(f"win animations chosen {record.get('allChooseCardAni')}, new {record.get('newCardAni')}")
        second = ["until HomeUI 60", "tap Play", "until MainGameUI 30", "wait 1", f"shot {out / 'table.png'}", "quit"]
        run2, _, faults2 = play(program, folder, second)
        record = read_save(Path(folder) / "PropertySave")
        if (record.get("curChooseCardDeck") != DECK or record.get("curChooseCardBack") != BACK
                or WIN_ANI not in record.get("allChooseCardAni", [])):
            faults.append("the choice did not outlive the restart")
        faults += faults2 + watch_win_animations(program, Path(folder), out)
        return report(faults, run if faults and not faults2 else run2)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
