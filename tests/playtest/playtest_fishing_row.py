#!/usr/bin/env python3
"""Fishing for a player whose saved script asks for a pool that has run dry (the fish it held have left the
tables since): the cast still pays its price and catches a fish. The visit's catches then gather in the row over
the boat, as wide as the catches up to six; from the seventh on it keeps six cells' width and scrolls, the newest
in view at its end and the first scrolled out of it. With a folder as the second argument, it leaves its
screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_fishing import AQUARIUM, COINS, cast
from playtest_game import Game, read_save, save_text, shots_folder, start_new_install, verdict, win_and_go_home

# A catch cell's tile, by the rarity of its fish.
TILES = ("FishingMainDialog_CommonBg", "FishingMainDialog_RareBg", "FishingMainDialog_EpicBg")
CASTS = 8


def catch_row(game):
    """The catch cells on the screen, from left to right, and the row's visible area."""
    cells = [h for tile in TILES for h in game.ask(f"holders {tile}").get("holders", []) if "/Catches/" in h["path"]]
    cells.sort(key=lambda cell: cell["left"])
    views = [h for h in game.ask("holders ui/white").get("holders", []) if h["path"].endswith("Catches/Viewport")]
    return cells, (views[0] if views else None)


def inside(cell, view):
    return view["left"] - 1 <= cell["left"] and cell["right"] <= view["right"] + 1


def main(program, shots=None):
    with tempfile.TemporaryDirectory(prefix="fishing-row-") as directory:
        folder = Path(directory)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1)
        # The first visit makes the aquarium's fishing state; then the common pool holds only a fish without a row.
        game.ask("tap Bottom/Fishing")
        game.ask("until FishingMainDialog 10")
        game.ask("wait 1.5")
        # Written on the way to the background.
        game.ask("away 1")
        game.kill()
        record = read_save(folder, "Fishing")
        state = record["fishingAquariumDataList"][str(AQUARIUM)]
        state.update({"NextFishId": 0, "curIndex": 0, "commonFish_New": [49999], "allFish_Old": []})
        (folder / "Fishing").write_text(save_text(record))

        game = Game(program, folder)
        game.ask("until HomeUI 30")
        game.ask(f"grant {COINS} 10000")
        game.ask("tap Bottom/Fishing")
        game.ask("until FishingMainDialog 10")
        game.ask("wait 1.5")
        coins = game.ask(f"grant {COINS} 0").get("count")
        for number in range(1, CASTS + 1):
            if not cast(game):
                game.faults.append(f"cast {number} caught nothing")
                break
            cells, view = catch_row(game)
            if view is None or len(cells) != number:
                game.faults.append(f"after cast {number} the row holds {len(cells)} cells")
                break
            shown = [cell for cell in cells if cell["active"] and inside(cell, view)]
            width = view["right"] - view["left"]
            if number <= 6 and (len(shown) != number or width > 93 * number + 26):
                game.faults.append(f"{number} catches: {len(shown)} in view in a row {width} wide")
            if number > 6 and (not inside(cells[-1], view) or inside(cells[0], view) or len(shown) > 6):
                game.faults.append(f"{number} catches: the row does not scroll to the newest: {cells} in {view}")
            if number in (3, CASTS):
                game.ask(f"shot {out / f'fishing_row_{number}.png'}")
        paid = coins - game.ask(f"grant {COINS} 0").get("count")
        price = 60 * CASTS
        if paid != price:
            game.faults.append(f"{CASTS} casts cost {paid} coins, not {price}")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
