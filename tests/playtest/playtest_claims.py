#!/usr/bin/env python3
"""Takes the claim paths of the daily wheel, the piggy bank and the seven-day bonus over and over, pressing the back
key and killing the game at random points of each, and checks the saved property store after every round against
what the path's own record booked: a spin that was booked paid one wedge of the wheel, a bank that was bought paid
the coins it held, a day that was claimed paid its row's coins, and nothing was paid without its booking or twice.

    playtest_claims.py PLAYTEST [ROUNDS] [SEED]

The last line is "N passed, N failed", counting rounds."""

import csv
import datetime
import random
import sys
import tempfile
from pathlib import Path

from playtest_game import CONTENT, Game, read_save, start_new_install, win_and_go_home

WHEEL = {int(row["Reward_ItemNum"]) for row in csv.DictReader(open(CONTENT / "tables" / "LuckyWheelConfig.csv"))}
BONUS = {(int(row["Round"]), int(row["Days"])): int(row["Coins"])
         for row in csv.DictReader(open(CONTENT / "tables" / "DailyRewardConfig.csv"))}
# The piggy bank's range (Piggy_MinCoins, Piggy_MaxCoins of the shipped tuning).
PIG_MAX = 2200
START = datetime.datetime(2026, 3, 1, 10, 0, 0)


class Clock:
    """The game's clock as this script moves it: each start takes up where the last run's clock may have got to (its
    play is well under a quarter of an hour), so no restart goes back in time."""

    def __init__(self):
        self.seconds = 0

    def away(self, game, seconds):
        game.ask(f"away {seconds}")
        self.seconds += seconds

    def restart(self):
        self.seconds += 900
        return (START + datetime.timedelta(seconds=self.seconds)).isoformat()


def state(folder):
    """The coins the store holds (committed and on their way) and the records of the three paths."""
    store = read_save(folder, "PropertySave")
    coins = store.get("playerPropertyDic", {}).get("20001", 0) + store.get("tempPlayerPropertyDic", {}).get("20001", 0)
    coins += store.get("collectMissionGoldReardCache", 0)
    return {"coins": coins, "wheel": read_save(folder, "Wheel"), "piggy": read_save(folder, "MiniGamePig"),
            "bonus": read_save(folder, "DailyBonus")}


def settle(game):
    """Answers whatever opens over home until it takes input for a while: the bonus is left for its own round."""
    for _ in range(60):
        game.ask("wait 0.5")
        top = game.top()
        if top == "HomeUI" and game.ask("until HomeUI 1", must=False).get("ok"):
            game.ask("wait 1.5")
            if game.ask("until HomeUI 0.1", must=False).get("ok"):
                return True
            continue
        if top in ("", "HomeUI", "LoadingWindowUI", "SplashUI"):
            continue
        paths = [p for p in game.targets() if f"/{top}/" in p]
        # A bonus left open by a kill is closed, not claimed: its own round claims it.
        names = ("CloseButton", "Close") if top == "DailyBonusDialog" else ()
        for name in names + ("Collect", "Continue", "Claim", "CloseButton", "Close", "Later", "Ok"):
            hit = next((p for p in paths if p.split("/")[-1] == name), None)
            if hit:
                game.ask(f"tap {hit}", must=False)
                break
        else:
            game.ask("back", must=False)
    return False


def wheel(game, clock):
    for _ in range(4):
        game.ask("tap Left/Wheel/Button", must=False)
        if game.ask("until DailyWheelDialog 2", must=False).get("ok"):
            break
    else:
        return []
    game.ask("wait 2")
    return ["tap SpinArea/Spin", "tap SpinArea/Video", "wait 3", "back", "wait 2", "until DailyWheelRewardDialog 5",
            "back", "tap Collect", "wait 2"]


def piggy(game, clock):
    game.steer("store", {"outcome": "buy"})
    game.ask("tap Left/Piggy/Button", must=False)
    if not game.ask("until MiniGamePigUI 5", must=False).get("ok"):
        return []
    return ["wait 1", "tap Buy", "wait 1.5", "back", "wait 1", "until MiniGamePigRewardUI 5", "back", "tap Collect",
            "wait 2"]


def bonus(game, clock):
    clock.away(game, 86400)
    if not game.ask("until DailyBonusDialog 5", must=False).get("ok"):
        game.ask("until HomeUI 20", must=False)
        game.ask("tap DailyBonus/Button", must=False)
        if not game.ask("until DailyBonusDialog 5", must=False).get("ok"):
            return []
    return ["wait 1", "back", "tap Collect", "wait 0.5", "back", "wait 1.5", "tap Continue", "wait 2"]


def booked(kind, before, after):
    """What the path's own record says the round paid, and how to read it: a set of allowed amounts."""
    if kind == "wheel":
        spins = lambda r: r.get("feelSpinCount", 0) + r.get("rvSpineCount", 0)
        made = spins(after["wheel"]) - spins(before["wheel"])
        return {0} if made == 0 else WHEEL if made == 1 else set()
    if kind == "piggy":
        old, new = before["piggy"], after["piggy"]
        if (old.get("startTime"), old.get("endTime")) == (new.get("startTime"), new.get("endTime")):
            return {0}
        return {min(old.get("coinCount", 0) + old.get("coinCountInCache", 0), PIG_MAX)}
    old, new = before["bonus"], after["bonus"]
    if old.get("gotBonusIndex") == new.get("gotBonusIndex"):
        return {0}
    day = new.get("gotBonusIndex", 0) % 7 or 7
    return {BONUS.get((new.get("usedRound", 0) + 1, day), -1), BONUS.get((new.get("usedRound", 0), day), -1)}


def main(program, rounds=6, seed=1):
    chance = random.Random(int(seed))
    passed, failed = 0, 0
    with tempfile.TemporaryDirectory(prefix="claims-") as name:
        folder = Path(name)
        clock = Clock()
        game = Game(program, folder, clock=START.isoformat(), debug=True)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("option MainLevelID 6")
        win_and_go_home(game, 1, lambda g, top: settle(g) or True)
        settle(game)
        setup = list(game.faults)
        for round_ in range(int(rounds)):
            kind = chance.choice(["wheel", "piggy", "bonus"])
            game.ask("away 1")
            before = state(folder)
            steps = {"wheel": wheel, "piggy": piggy, "bonus": bonus}[kind](game, clock)
            kill_at = chance.randrange(len(steps) + 1) if steps else -1
            done = []
            for index, step in enumerate(steps):
                if index == kill_at:
                    break
                game.ask(step, must=False)
                done.append(step)
                if step.startswith("wait") and chance.random() < 0.3:
                    game.ask("back", must=False)
                    done.append("back")
            if 0 <= kill_at < len(steps):
                game.kill()
                game = Game(program, folder, clock=clock.restart(), debug=True)
            settle(game)
            game.ask("away 1")
            after = state(folder)
            paid = after["coins"] - before["coins"]
            allowed = booked(kind, before, after)
            killed = "killed" if 0 <= kill_at < len(steps) else "not killed"
            if paid not in allowed:
                failed += 1
                print(f"round {round_ + 1} ({kind}, {killed} after {done}): paid {paid}, "
                      f"the records booked {sorted(allowed)}; before {before[kind]}, after {after[kind]}")
            else:
                passed += 1
        game.end()
    for fault in setup:
        print(f"setting up: {fault}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or setup else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
