#!/usr/bin/env python3
"""Rewards left pending in "CacheModleSave" by an earlier run are paid as the game starts: 500 coins in one slot
and 7 diamonds in the other reach the property store, the record is written back empty, and a third start pays
nothing more. A record that cannot be read pays nothing and starts empty."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, read_save, save_text, verdict

COIN, DIAMOND = "20001", "20004"
PENDING = {
    "Version": 1,
    "WaitSendItems": {
        "MainPlayBox": {"itemId": int(COIN), "count": 500, "getType": 5},
        "DailyPuzzleCoin": {"itemId": int(DIAMOND), "count": 7, "getType": 5},
    },
}


def run(program, folder, faults):
    """Starts the game, lets it reach the first deal, and has it write its saves on the way to the background."""
    game = Game(program, folder)
    game.ask("until TermsNotice 30", must=False)
    game.ask("tap Confirm", must=False)
    game.ask("until HelpContentUI 30")
    game.ask("away 1")
    game.kill()
    faults += game.faults
    return read_save(folder, "PropertySave").get("playerPropertyDic", {})


def main(program):
    faults = []
    with tempfile.TemporaryDirectory(prefix="cache-reward-") as directory:
        folder = Path(directory)
        before = run(program, folder, faults)

        (folder / "CacheModleSave").write_text(save_text(PENDING))
        paid = run(program, folder, faults)
        for item, count in ((COIN, 500), (DIAMOND, 7)):
            if paid.get(item, 0) - before.get(item, 0) != count:
                faults.append(f"item {item}: {before.get(item, 0)} before, {paid.get(item, 0)} after the pending {count}")
        if read_save(folder, "CacheModleSave").get("WaitSendItems") != {}:
            faults.append(f"the paid record is written as {read_save(folder, 'CacheModleSave')}")

        again = run(program, folder, faults)
        if again.get(COIN) != paid.get(COIN) or again.get(DIAMOND) != paid.get(DIAMOND):
            faults.append(f"a third start changed the balances: {paid} then {again}")

        (folder / "CacheModleSave").write_text("not a save")
        garbled = run(program, folder, faults)
        if garbled.get(COIN) != again.get(COIN) or garbled.get(DIAMOND) != again.get(DIAMOND):
            faults.append(f"an unreadable record changed the balances: {again} then {garbled}")
    return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
