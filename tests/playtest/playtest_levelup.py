#!/usr/bin/env python3
"""Plays the first player levels by taps and follows their rewards home. The first win climbs two levels at once
(level 2 pays 12 coins, level 3 a character): the level-up window's Collect flies the 12 coins (their "+12" over
the flight shows in the screenshot) and the character, and home's coin counter then reads what the property store
holds, with nothing left uncommitted, and the level bar's star shows the saved level with the experience towards the
next one on the bar. The next wins reach level 5 and its decoration; each Collect leaves the counter and the store
agreeing. With a folder as the second
argument, it leaves its screenshots there."""

import re
import sys
import tempfile
from pathlib import Path

from playtest_game import Game, go_home, read_save, shots_folder, start_new_install, verdict

COIN = "20001"


def store_coins(folder):
    record = read_save(folder, "PropertySave")
    return record.get("playerPropertyDic", {}).get(COIN, 0), record.get("tempPlayerPropertyDic", {})


def win(game):
    game.ask("until MainGameUI 30")
    for _ in range(6):
        if game.ask("win", must=False).get("ok"):
            break
        game.ask("tap Menu")
        game.ask("until GamePauseUI 5")
        game.ask("tap NewDeal")
        game.ask("until MainGameUI 30")
    game.ask("until RoundRewardDialog 30")
    game.ask("wait 1")
    game.ask("tap Continue")


def collect_level_up(game, out, name, must=True):
    """Waits for the level-up window over home and collects it, with a screenshot of its rewards flying."""
    for _ in range(40):
        game.ask("wait 0.5")
        if game.top() == "LevelUpDialog" and game.ask("until LevelUpDialog 5", must=False).get("ok"):
            break
    else:
        if must:
            game.faults.append(f"{name}: no level-up window")
        return
    game.ask(f"shot {out / f'levelup_{name}.png'}")
    game.ask("tap Collect")
    game.ask("wait 0.4")
    game.ask(f"shot {out / f'levelup_{name}_flying.png'}")


def check_counter(game, folder, name):
    game.ask("wait 2")
    # Going to the background writes every save at once.
    game.ask("away 1")
    game.ask("wait 0.5")
    committed, pending = store_coins(folder)
    if pending:
        game.faults.append(f"{name}: coins left uncommitted after the level-up's flight: {pending}")
    if game.coins() != committed:
        game.faults.append(f"{name}: home's counter reads {game.coins()}, the store holds {committed}")


def check_level_bar(game, folder, name):
    profile = read_save(folder, "PlayerProfileSave")
    level, exp = profile.get("PlayerCurLevel", 0), profile.get("PlayerExp", 0)
    texts = game.ask("texts").get("texts", [])
    if str(level) not in texts or not any(re.fullmatch(rf"{exp}/\d+", text) for text in texts):
        game.faults.append(f"{name}: the level bar does not read level {level} and {exp} experience: {texts}")


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        win(game)
        collect_level_up(game, out, "first")
        go_home(game, 1)
        check_counter(game, folder, "levels 2 and 3")
        check_level_bar(game, folder, "levels 2 and 3")
        if read_save(folder, "PlayerProfileSave").get("PlayerCurLevel", 0) < 3:
            game.faults.append("the first win did not reach level 3")

        level = 3
        for index in range(2, 6):
            game.ask("tap Play")
            win(game)
            collect_level_up(game, out, f"win_{index}", must=False)
            go_home(game, index)
            check_counter(game, folder, f"win {index}")
            level = read_save(folder, "PlayerProfileSave").get("PlayerCurLevel", 0)
            if level >= 5:
                break
        if level < 5:
            game.faults.append(f"five wins reached level {level}, not 5")
        errors = [line for line in game.end() if "LevelUp" in line or "Fly" in line]
        return verdict(game.faults + errors)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
