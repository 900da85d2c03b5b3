#!/usr/bin/env python3
"""The day's missions across midnight: a deal won late in the evening counts for today's main-level mission, and the
player who puts the game away over midnight finds, on coming back, a new day of missions with yesterday's progress
gone, in the save at once and not only at the next win."""

import sys
import tempfile
from datetime import datetime

from playtest_game import Game, read_save, start_new_install, verdict, win_and_go_home

MAIN_LEVEL = "23002"


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, folder, clock="2026-03-01T23:40:00")
        start_new_install(game)
        win_and_go_home(game, 1)
        game.ask("wait 1")
        saved = read_save(folder, "DailyMission")
        if saved.get("yearDay") != "2026-3-1" or saved.get("cacheList", {}).get(MAIN_LEVEL) != 1:
            game.faults.append(f"the evening's win is not counted for 1 March: {saved}")

        now = datetime.fromisoformat(game.ask("clock 0")["now"].rstrip("Z")).replace(tzinfo=None)
        midnight = datetime(2026, 3, 2)
        if now >= midnight:
            game.faults.append(f"the first win took until {now}")
        # Away over midnight, for less than the time after which the game starts over.
        game.ask(f"away {int((midnight - now).total_seconds()) + 30}")
        game.ask("wait 1")
        saved = read_save(folder, "DailyMission")
        if saved.get("yearDay") != "2026-3-2":
            game.faults.append(f"back after midnight, the missions are still yesterday's: {saved.get('yearDay')}")
        if any(saved.get("cacheList", {}).values()) or saved.get("claimedMissionIds"):
            game.faults.append(f"yesterday's progress stays into the new day: {saved}")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
