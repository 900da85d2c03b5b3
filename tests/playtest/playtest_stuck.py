#!/usr/bin/env python3
"""Plays level 2 into the stuck window with no video to be had and pays for the stick with coins: one coin short, the
shop opens over the stuck window, which is still there once the shop is closed, and nothing is paid; with exactly the
stick's price the balance becomes 0, the window closes, the stick moves one card and undo is off. Stuck again, the
player gives the deal up: the pause window opens over the table, and the saved statistics count the loss and end the
streak of the first win. With a folder as the argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, read_save, shots_folder, start_new_install, verdict, win_and_go_home

STICK_COST = 200  # MagicStick_Cost of the feature table


def cards(game):
    """The piles by card and face; the points to touch depend on what covers the table."""
    return [[(card["id"], card["up"]) for card in pile] for pile in game.ask("table").get("piles", [])]


def windows(game):
    return game.ask("windows").get("windows", [])


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, Path(folder))
        start_new_install(game)
        win_and_go_home(game, 1, lambda game, top: game.ask("back", must=False).get("ok"))
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.steer("ads", {"fill": {"rewarded": False, "interstitial": False, "banner": False}})
        game.ask("wait 1")

        game.ask("stuck")
        game.ask(f"shot {out / 'stuck.png'}")
        use = [path for path in game.targets() if path.endswith("CardGameStuckDialog/Window/Panel/Content/Use")]
        if not use:
            game.faults.append(f"the stuck window offers no stick: {game.targets()}")
        looks = {text for text in game.texts()}
        if str(STICK_COST) not in looks:
            game.faults.append(f"the stick's price {STICK_COST} is not shown: {sorted(looks)}")

        # One coin short: the shop comes over the stuck window and leaves it there.
        game.ask(f"coins {STICK_COST - 1}")
        before = cards(game)
        game.ask("tap Content/Use")
        game.ask("wait 1")
        opened = windows(game)
        game.ask(f"shot {out / 'shop-over-stuck.png'}")
        if opened[-1:] != ["ShopUI"] or "CardGameStuckDialog" not in opened[:-1]:
            game.faults.append(f"one coin short, the shop is not over the stuck window: {opened}")
        game.ask("back")
        game.ask("until CardGameStuckDialog 10")
        game.ask("wait 1")  # the shop's closing pose
        if windows(game)[-1:] != ["CardGameStuckDialog"]:
            game.faults.append(f"the stuck window is gone after the shop: {windows(game)}")
        if game.ask("coins").get("coins") != STICK_COST - 1 or cards(game) != before:
            game.faults.append("closing the shop paid or moved something")

        # Exactly the price: the stick is bought and used, and the balance is spent to 0.
        game.ask(f"coins {STICK_COST}")
        game.ask("tap Content/Use")
        game.ask("until MainGameUI 10")
        game.ask("wait 3")
        game.ask(f"shot {out / 'stick-paid.png'}")
        if game.ask("coins").get("coins") != 0:
            game.faults.append(f"the stick at exactly its price leaves {game.ask('coins').get('coins')} coins")
        if "CardGameStuckDialog" in windows(game):
            game.faults.append("the stuck window stays after paying")
        after = cards(game)
        moved = sum(1 for a, b in zip(before, after) if a != b)
        if moved != 2:
            game.faults.append(f"the stick changed {moved} piles, not the two of one move")
        if any(path.endswith("/Undo") for path in game.targets()):
            game.ask("tap Undo")
            game.ask("wait 1")
            if cards(game) != after:
                game.faults.append("undo takes back the stick's move")

        def main_level(profile, counter):
            return sum(profile.get(mode, {}).get(counter, 0) for mode in ("mainLevelDraw1", "mainLevelDraw3"))

        before = read_save(folder, "PlayerProfileSave")
        if before.get("curWinStreakCount") != 1 or main_level(before, "levelFailTimes") != 0:
            game.faults.append(f"after one win the streak is {before.get('curWinStreakCount')}")
        game.ask("stuck")
        game.ask("tap Content/GiveUp")
        if not game.ask("until GamePauseUI 10", must=False).get("ok"):
            game.faults.append(f"giving up opens no pause window: {windows(game)}")
        game.ask("wait 1")
        profile = read_save(folder, "PlayerProfileSave")
        if main_level(profile, "levelFailTimes") != 1:
            game.faults.append(f"a deal given up is not counted as lost: {profile.get('mainLevelDraw1')}")
        if profile.get("curWinStreakCount") != 0 or main_level(profile, "winTimes") != 1:
            game.faults.append(f"a deal given up leaves the streak at {profile.get('curWinStreakCount')}")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
