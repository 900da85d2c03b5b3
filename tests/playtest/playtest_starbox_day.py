#!/usr/bin/env python3
"""The star box across midnight, played by taps: two wins after its enable level leave box 1 at 2 of 3 stars on home;
the player puts the game away overnight, and on coming back home shows box 1 empty again ("0/3"), the save agreeing,
and the box that gives an item has moved on to its next one. An evening's return before midnight changes nothing.
With a folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import EXPECTED, read_save, shots_folder, start_new_install, verdict
from playtest_home import Game
from playtest_starbox import home_queue, play_a_deal

MIDNIGHT_AWAY = 16 * 3600  # from the morning's play to the small hours of the next day
EVENING_AWAY = 3600


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        game.ask("guides-done")
        for index in range(3):
            if index:
                game.ask("tap Play")
            play_a_deal(game)
            home_queue(game)
        game.ask("away 1")
        before = read_save(folder, "CollectMission")
        if (before.get("curId"), before.get("curStarNum")) != (1, 2) or "2/3" not in game.texts():
            game.faults.append(f"after three wins the box holds {before} and home shows {game.texts()}")
        # A long absence restarts softly, through the loading window, back to home.
        game.ask(f"away {EVENING_AWAY}")
        game.ask("wait 1")
        game.ask("until HomeUI 60")
        game.ask("wait 2")
        if read_save(folder, "CollectMission") != before or "2/3" not in game.texts():
            game.faults.append(f"an hour away on the same day changed the star box: {before} then "
                               f"{read_save(folder, 'CollectMission')}, {game.texts()}")
        game.ask(f"away {MIDNIGHT_AWAY}")
        game.ask("wait 1")
        for _ in range(3):
            # The new day's seven-day bonus may come first; the player closes it.
            game.ask("until HomeUI 60", must=False)
            game.ask("wait 2")
            if game.top() == "HomeUI":
                break
            game.ask("back")
        game.ask(f"shot {out / 'starbox_next_day.png'}")
        game.ask("away 1")
        after = read_save(folder, "CollectMission")
        if (after.get("curId"), after.get("curStarNum"), after.get("cacheStarNum")) != (1, 0, 0):
            game.faults.append(f"the next day's star box is {after}, not box 1 empty")
        if "0/3" not in game.texts():
            game.faults.append(f"home shows {game.texts()}, not the empty box")
        moved = {box: (before.get("curRewardIndex", {}).get(box), step)
                 for box, step in after.get("curRewardIndex", {}).items()}
        if not moved or any(step != (was if was is not None else -1) + 1 for was, step in moved.values()):
            game.faults.append(f"the item boxes did not move on one step: {moved}")
        errors = [line for line in game.end() if not any(known in line for known in EXPECTED)]
        return verdict(game.faults + errors, ())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
