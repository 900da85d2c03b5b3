#!/usr/bin/env python3
"""A new install's first win with 50 coins and a starting amount of 500: the coins are topped up by 450 before the
level's reward of 100, and "LevelUp" is sent for the first level passed drawing one.

The result window's video multiplier with a win worth 40 coins and a multiplier of 3 (both set as the server would
override them): a video watched to the end makes the win worth 120 and goes on home; a video skipped leaves the
result window open at 40, still offering the video. With a folder as the argument, it leaves its screenshots there."""

import json
import sys
import tempfile
from pathlib import Path

from playtest_game import Game, go_home, shots_folder, start_new_install, verdict

GOLD, TIMES = 40, 3
FIRST_LEVEL_GOLD = 100  # CommonLevel_RewardGold_FirstLevel of the feature table


def coins(game):
    return game.ask("coins").get("coins", -1)


def dismiss(game, top):
    return game.ask("back", must=False).get("ok")


def to_result(game):
    """Wins the open deal to the result window; answers the balance before the win."""
    for key, value in (("CommonLevel_RewardGold", GOLD), ("MainLevel_RewardGoldTimesArrayByRV", TIMES),
                       ("MainLevel_RewardGoldWeightArrayByRV", 1)):
        game.ask(f"feature {key} {value}")
    before = coins(game)
    game.ask("win")
    game.ask("until RoundRewardDialog 30")
    game.ask("wait 2")
    return before


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, Path(folder))
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("coins 50")
        game.ask("feature CommonConst_InitCoin 500")
        game.ask("win")
        game.ask("until RoundRewardDialog 30")
        if coins(game) != 50 + 450 + FIRST_LEVEL_GOLD:
            game.faults.append(f"the first win with 50 coins and a starting amount of 500 leaves {coins(game)}")
        game.ask("tap Continue")
        go_home(game, 1, dismiss)
        # The won deal's own report; the level-up window sends "LevelUp" events of its own.
        sent = [args for args in (json.loads(line)["args"] for line in
                                  (Path(folder) / "services.jsonl").read_text().splitlines() if '"LevelUp"' in line)
                if "LevelPassExp" in args.get("properties", {})]
        wanted = {"LevelPassExp": "1", "Source": "LevelPass", "Draw": "Draw1"}
        if len(sent) != 1 or any(sent[0]["properties"].get(key) != value for key, value in wanted.items()):
            game.faults.append(f"the first win sent these LevelUp events: {sent}")
        # The video is offered from the second win on.
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        before = to_result(game)
        game.ask(f"shot {out / 'result-offer.png'}")
        texts = game.texts()
        if str(GOLD) not in texts or not any(text.endswith(f"x{TIMES}") for text in texts):
            game.faults.append(f"the result does not offer {GOLD} coins times {TIMES}: {texts}")

        # Watched to the end: 40 becomes 120 and the window goes on.
        game.ask("tap Video")
        game.ask("wait 8")
        # The window goes on home as after Continue; the level's coins are counted there.
        gained = coins(game) - before
        game.ask(f"shot {out / 'after-video.png'}")
        if gained != GOLD * TIMES:
            game.faults.append(f"a watched video leaves the win worth {gained}, not {GOLD * TIMES}")
        if "RoundRewardDialog" in game.ask("windows").get("windows", []):
            game.faults.append("the result window stays after a watched video")

        # Skipped on the next win: the window stays at 40 and pays nothing more.
        go_home(game, 2, dismiss)
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        before = to_result(game)
        game.steer("ads", {"outcome": "skip"})
        game.ask("tap Video")
        game.ask("wait 8")
        game.ask(f"shot {out / 'after-skip.png'}")
        if game.top() != "RoundRewardDialog" or not game.ask("until RoundRewardDialog 5", must=False).get("ok"):
            game.faults.append(f"a skipped video closes the result: {game.ask('windows').get('windows')}")
        if str(GOLD) not in game.texts() or str(GOLD * TIMES) in game.texts():
            game.faults.append(f"a skipped video changes the coins shown: {game.texts()}")
        if coins(game) - before != GOLD:
            game.faults.append(f"a skipped video leaves the win worth {coins(game) - before}, not {GOLD}")
        if not any(path.endswith("/Video") for path in game.targets()):
            game.faults.append("after a skipped video the result no longer offers one")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
