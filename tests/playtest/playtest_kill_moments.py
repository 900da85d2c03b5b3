#!/usr/bin/env python3
"""Kills the game at the moments where a kill costs the most, each in turn, and checks that what was paid and what
was got agree after the next start.

    playtest_kill_moments.py PLAYTEST [cast|upload]...

"cast": a player at the first aquarium casts once. The write pass of the cast makes a number of renames; for each
of them (and a few beyond) a run casts again and is killed with SIGKILL as that rename is asked for
(`--fault rename:N:KILL`, the engine's fault layer). The next start must show the coins paid for exactly the fish
got, none or one: never coins gone for no fish, nor a fish for no coins, and no save set aside.

The last line is "N passed, N failed", counting kills."""

import csv
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from playtest_game import Game, read_save, start_new_install, win_and_go_home  # noqa: E402

AQUARIUM = 41101
COINS = 50000
# Renames beyond the count of the first pass, for what a later pass of the same cast writes.
MARGIN = 4


def ask(game, command):
    """A command to a run that may be killed at any moment: an ended run answers nothing."""
    try:
        return game.ask(command, must=False)
    except (BrokenPipeError, OSError):
        return {"ok": False, "error": "no answer"}


def fish_owned(folder):
    record = read_save(folder, "Aquarium")
    tank = next((a for a in record.get("ownedSceneFishesList", []) if a["aquariumID"] == AQUARIUM), {})
    return len(tank.get("fishes", [])) + sum(record.get("fishBag", {}).values())


def price():
    with open(Path(__file__).resolve().parents[2] / "content" / "tables" / "AquariumsConfig.csv", newline="") as rows:
        return int(next(row for row in csv.DictReader(rows) if int(row["ID"]) == AQUARIUM)["UnlockCoin"])


def into_fishing(game):
    game.ask("wait 8")
    game.ask("tap Bottom/Fishing")
    game.ask("until FishingMainDialog 10")
    game.ask("wait 1.5")


def cast_until_caught(game):
    for _ in range(4):
        game.ask("tap CastLook/Cast", must=False)
        if game.ask("until BallRewardDialog 15", must=False).get("ok"):
            return True
    return False


def base_save(program, folder):
    """A player with one win, coins set and one cast behind, so the next cast is an ordinary one."""
    game = Game(program, folder)
    start_new_install(game)
    win_and_go_home(game, 1)
    game.ask(f"coins {COINS}")
    game.ask("tap Bottom/Fishing")
    game.ask("until FishingMainDialog 10")
    game.ask("wait 1.5")
    if not cast_until_caught(game):
        game.faults.append("the first cast caught nothing")
    game.ask("wait 2")
    game.end()
    return game.faults


def state(program, folder):
    """Coins and fish as a clean start shows them, and the files it set aside."""
    game = Game(program, folder)
    game.ask("wait 8")
    coins = game.ask("coins").get("coins")
    game.end()
    aside = sorted(path.name for path in Path(folder).iterdir() if ".unreadable" in path.name)
    return coins, fish_owned(folder), aside, game.faults


def cast_kills(program, work):
    base = work / "base"
    faults = base_save(program, base)
    if faults:
        return 0, [f"cast: the save to start from was not made: {faults}"]
    cost = price()
    coins0, fish0, _, faults = state(program, base)

    # How many renames the cast's write passes make, counted on a copy.
    count = work / "count"
    shutil.copytree(base, count)
    game = Game(program, count)
    into_fishing(game)
    before = game.ask("faults").get("rename", 0)
    cast_until_caught(game)
    game.ask("wait 2")
    renames = game.ask("faults").get("rename", 0) - before
    game.end()
    if renames <= 0:
        return 0, [f"cast: the cast wrote nothing ({renames} renames)"]

    passed = 0
    for nth in range(1, renames + MARGIN + 1):
        folder = work / f"cast-{nth}"
        shutil.copytree(base, folder)
        game = Game(program, folder)
        into_fishing(game)
        ask(game, f"faults rename:{nth}:KILL")
        for command in ("tap CastLook/Cast", "until BallRewardDialog 15", "wait 2"):
            ask(game, command)
        killed = ask(game, "windows").get("error") == "no answer"
        game.kill()
        coins, fish, aside, problems = state(program, folder)
        got = fish - fish0
        paid = coins0 - coins if coins is not None else None
        if problems or aside or paid != cost * got or got not in (0, 1):
            faults.append(f"cast, kill at rename {nth} of {renames} ({'killed' if killed else 'not reached'}): "
                          f"paid {paid} coins for {got} fish at {cost} a cast; set aside {aside}; {problems}")
        else:
            passed += 1
        shutil.rmtree(folder)
    return passed, faults


def main(program, *parts):
    parts = parts or ("cast",)
    passed, faults = 0, []
    with tempfile.TemporaryDirectory(prefix="kill-moments-") as directory:
        for part in parts:
            each_passed, each_faults = {"cast": cast_kills}[part](program, Path(directory))
            passed += each_passed
            faults += each_faults
    print("\n".join(faults))
    print(f"{passed} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
