#!/usr/bin/env python3
"""Level 1 shows no settings or collection button and its stuck window gives the stick away; level 2 shows both.

The pause window's choices on level 2: home, replay and a new deal all show, and each acts 0.4 s after its tap,
ending the deal as back_home, replay or new_deal. After a give-up in the stuck window (with fewer than three wins it
gives up at once) the pause has no home; its replay and new deal end the deal as stuck_replay and stuck_new_deal, and
its close goes home as stuck_back_home. With three wins the first give-up only warns of what the deal would win, and the
second opens that pause."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, level_ends, start_new_install, win_and_go_home

WARNING = "Give up now and you lose what this deal would win."  # Deal_Stuck_Content_LoseCollect


def choose(game, folder, button, quit_type, leads_to):
    """Taps a pause choice; the deal must end only after 0.4 s, as `quit_type`, and `leads_to` take input."""
    before = level_ends(folder)
    game.ask(f"tap {button}")
    game.ask("wait 0.3")
    early = level_ends(folder)
    game.ask("wait 0.3")
    late = level_ends(folder)
    if early != before:
        game.faults.append(f"{button} ended the deal within 0.3 s: {early[len(before):]}")
    if late[len(before):] != [quit_type]:
        game.faults.append(f"{button} ended the deal as {late[len(before):]}, not [{quit_type}]")
    if not game.ask(f"until {leads_to} 30", must=False).get("ok"):
        game.faults.append(f"{button} did not lead to {leads_to}: {game.ask('windows').get('windows')}")
    game.ask("wait 2")


def level_buttons(game):
    return {path.split("/")[-1] for path in game.targets() if "/MainGameUI/" in path}


def pause_buttons(game):
    return {path.split("/")[-1] for path in game.targets() if "/GamePauseUI/" in path}


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, Path(folder))
        start_new_install(game)
        # A device group outside the test group that drops replay from the pause.
        game.ask("option UserGroup 1")

        # Level 1 has no settings or collection button, and its stuck window gives the stick away.
        game.ask("until MainGameUI 30")
        game.ask("wait 2")
        if {"Settings", "Collection"} & level_buttons(game):
            game.faults.append(f"level 1 offers {sorted(level_buttons(game))}")
        game.ask("stuck")
        if "Free" not in game.texts() or "200" in game.texts():
            game.faults.append(f"level 1's stuck window does not give the stick away: {game.texts()}")
        before = game.ask("coins").get("coins")
        game.ask("tap Content/Use")
        game.ask("until MainGameUI 10")
        if game.ask("coins").get("coins") != before:
            game.faults.append("level 1's stick cost coins")
        win_and_go_home(game, 1, lambda game, top: game.ask("back", must=False).get("ok"))
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 2")
        if not {"Settings", "Collection"} <= level_buttons(game):
            game.faults.append(f"level 2 offers {sorted(level_buttons(game))}")

        for button, quit_type, leads_to in (("Replay", "replay", "MainGameUI"), ("NewDeal", "new_deal", "MainGameUI"),
                                            ("Home", "back_home", "HomeUI")):
            game.ask("tap Menu")
            game.ask("until GamePauseUI 5")
            shown = pause_buttons(game)
            if not {"Home", "Replay", "NewDeal"} <= shown:
                game.faults.append(f"the level 2 pause offers {sorted(shown)}")
            choose(game, folder, button, quit_type, leads_to)
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 2")

        for button, quit_type, leads_to in (("Replay", "stuck_replay", "MainGameUI"),
                                            ("NewDeal", "stuck_new_deal", "MainGameUI"),
                                            ("CloseButton", "stuck_back_home", "HomeUI")):
            game.ask("stuck")
            game.ask("tap GiveUp")
            game.ask("until GamePauseUI 5")
            shown = pause_buttons(game)
            if "Home" in shown or not {"Replay", "NewDeal", "CloseButton"} <= shown:
                game.faults.append(f"the pause after a give-up offers {sorted(shown)}")
            choose(game, folder, button, quit_type, leads_to)

        # Three wins: the first give-up warns, the second opens the pause without home.
        for index in (2, 3):
            game.ask("tap Play")
            win_and_go_home(game, index, lambda game, top: game.ask("back", must=False).get("ok"))
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 2")
        game.ask("stuck")
        game.ask("tap GiveUp")
        game.ask("wait 1")
        if game.top() != "CardGameStuckDialog" or WARNING not in game.texts():
            game.faults.append(f"with three wins the first give-up does not warn: {game.top()}, {game.texts()}")
        game.ask("tap GiveUp")
        game.ask("until GamePauseUI 5")
        if "Home" in pause_buttons(game):
            game.faults.append("the pause after the warned give-up offers home")
        choose(game, folder, "CloseButton", "stuck_back_home", "HomeUI")
        errors = game.end()
        if game.faults:
            print("\n".join(game.faults + errors[-20:]))
            print(level_ends(folder))
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
