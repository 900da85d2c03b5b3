#!/usr/bin/env python3
"""The records of the puzzle and bingo rotation on a new install: the rotation's record is saved from the first
start, and it and the puzzle's record carry the app's version code. A record left by version 8 with no game current
is stamped with today's version at the end of the next loading and, the puzzle being still locked, keeps no game
current."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, read_save, save_text, start_new_install, verdict

FEATURES = Path(__file__).resolve().parents[2] / "content" / "config" / "FeatureConfig.csv"


def version_code():
    for line in FEATURES.read_text().splitlines():
        key, _, value = line.partition(",")
        if key == "AppConfig_VersionCodeGoogle":
            return int(value)
    raise KeyError("AppConfig_VersionCodeGoogle")


def main(program):
    version = version_code()
    with tempfile.TemporaryDirectory() as directory:
        folder = Path(directory)
        game = Game(program, folder)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        # Everything is written on the way to the background.
        game.ask("away 1")
        rotation = read_save(folder, "MiniGameOneByOne")
        if rotation != {"version": version, "curType": 0}:
            game.faults.append(f"the new install's rotation record is {rotation}, not version {version} and no game")
        puzzle = read_save(folder, "MiniGamePuzzle")
        if puzzle.get("version") != version:
            game.faults.append(f"the puzzle's record carries version {puzzle.get('version')}, not {version}")
        game.kill()

        (folder / "MiniGameOneByOne").write_text(save_text({"version": 8, "curType": 0}))
        game = Game(program, folder)
        # Past the loading bar, whatever the first level then shows.
        game.ask("wait 15")
        game.ask("away 1")
        rotation = read_save(folder, "MiniGameOneByOne")
        if rotation != {"version": version, "curType": 0}:
            game.faults.append(f"a version 8 record reads {rotation} after loading")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
