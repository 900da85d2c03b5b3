#!/usr/bin/env python3
"""Known deals on the level screen, dealt by the art table's forced seed on level 2. Seed 1: its column tops and
first draw; tapping A♠ pops up "+10" (in picture digits, all in the pack), scores 10 in one move and turns K♠ up; undo takes the score back to 0, counts a
second move and turns K♠ down again; a tap on J♣, which has nowhere to go, changes neither number. Seed 100: its
column tops and first draw. Seed 1 drawing three: the first draw fans Q♣ 4♣ 2♣, 2♣ on top."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, save_text, shots_folder, start_new_install, win_and_go_home

SUITS = "♥♦♣♠"
RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]


def name(card_id):
    return RANKS[(card_id - 1) % 13] + SUITS[(card_id - 1) // 13]


def deal(game, seed):
    game.ask(f"feature Design_DebugForceSeed {seed}")
    game.ask("tap Menu")
    game.ask("until GamePauseUI 5")
    game.ask("tap NewDeal")
    game.ask("wait 1")
    game.ask("until MainGameUI 30")
    game.ask("wait 3")


def tops(game):
    return [name(pile[-1]["id"]) for pile in game.ask("table")["rules"][6:]]


def numbers(game):
    texts = game.texts()
    return texts[texts.index("Score") + 1], texts[texts.index("Moves") + 1]


def card(game, wanted):
    for pile in game.ask("table")["piles"]:
        for each in pile:
            if name(each["id"]) == wanted:
                return each
    return None


def first_draw(game):
    stock = game.ask("table")["slots"][0]
    game.ask(f"tap {stock['x']} {stock['y']}")
    game.ask("wait 1")
    waste = game.ask("table")["rules"][1]
    return name(waste[-1]["id"]) if waste else None


def to_level_two(program, folder, settings=None):
    if settings:
        (Path(folder) / "PlayerSettingSave").write_text(save_text({"Version": 12, "LocalizationType": 0, **settings}))
    game = Game(program, Path(folder))
    start_new_install(game)
    win_and_go_home(game, 1, lambda game, top: game.ask("back", must=False).get("ok"))
    game.ask("tap Play")
    game.ask("until MainGameUI 30")
    game.ask("wait 2")
    return game


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as draw_three:
        out = shots_folder(shots, folder)
        game = to_level_two(program, folder)
        faults = game.faults

        deal(game, 1)
        if tops(game) != ["J♣", "J♥", "A♠", "8♣", "4♠", "5♦", "2♥"]:
            faults.append(f"seed 1 deals the column tops {tops(game)}")
        ace = card(game, "A♠")
        game.ask(f"tap {ace['x']} {ace['y']}")
        game.ask("wait 0.3")
        game.ask(f"shot {out / 'plus-10.png'}")
        game.ask("wait 1")
        king = card(game, "K♠")
        if numbers(game) != ("10", "1") or not king["up"]:
            faults.append(f"A♠ tapped: score and moves {numbers(game)}, K♠ up {king['up']}")
        game.ask("tap Undo")
        game.ask("wait 0.3")
        game.ask(f"shot {out / 'minus-10.png'}")
        game.ask("wait 1")
        if numbers(game) != ("0", "2") or card(game, "K♠")["up"]:
            faults.append(f"undone: score and moves {numbers(game)}, K♠ up {card(game, 'K♠')['up']}")
        jack = card(game, "J♣")
        game.ask(f"tap {jack['x']} {jack['y']}")
        game.ask("wait 1")
        if numbers(game) != ("0", "2") or tops(game)[0] != "J♣":
            faults.append(f"J♣ tapped: score and moves {numbers(game)}, first column's top {tops(game)[0]}")
        if (drawn := first_draw(game)) != "Q♣":
            faults.append(f"seed 1 draws {drawn} first")

        deal(game, 100)
        if tops(game) != ["5♦", "Q♠", "5♣", "6♦", "8♠", "4♥", "K♣"]:
            faults.append(f"seed 100 deals the column tops {tops(game)}")
        if (drawn := first_draw(game)) != "10♥":
            faults.append(f"seed 100 draws {drawn} first")
        errors = game.end()

        game = to_level_two(program, draw_three, {"IsDraw3": True})
        deal(game, 1)
        stock = game.ask("table")["slots"][0]
        game.ask(f"tap {stock['x']} {stock['y']}")
        game.ask("wait 1.5")
        fanned = [name(card["id"]) for card in game.ask("table")["rules"][1]]
        game.ask(f"shot {out / 'draw-three.png'}")
        if fanned != ["Q♣", "4♣", "2♣"]:
            faults.append(f"seed 1 drawing three fans {fanned}")
        faults += game.faults
        errors += game.end()
        # The pop-ups are pictures, one per character: none may be missing from the pack.
        faults += [line for line in errors if "has no Sprite" in line]
        if faults:
            print("\n".join(faults + errors[-20:]))
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
