#!/usr/bin/env python3
"""Which deal each main level gets on a new install that draws one, read from its save: the first deals take the
seeds that the main-level table names for them, and the next take a seed of the difficulty that the table gives, out
of that difficulty's library of seeds whose measured pass rate lies in its range. A new deal of the same level counts
as the next deal, and so takes the next row's difficulty. Each seed dealt joins its difficulty's recently used list."""

import csv
import sys
import tempfile

from playtest_game import CONTENT, Game, read_save, start_new_install, verdict, win_and_go_home

# The saved lists of recently used seeds, by difficulty.
USED = {1: "usedSeedsFirstLevelDraw1", 2: "usedSeedsEasyDraw1", 3: "usedSeedsMediumDraw1", 4: "usedSeedsHardDraw1",
        5: "usedSeedsExportDraw1", 6: "usedSeedsMasterDraw1", 7: "usedSeedsOldSolitaireDraw1", 8: "useSeedsRandomDraw1"}
RANDOM, ALL_WIN = 8, 7


def table(name):
    with open(CONTENT / "tables" / f"{name}.csv", newline="") as rows:
        return list(csv.DictReader(rows))


def libraries():
    """The draw-one seeds of each difficulty: every seed of the seed table joins the first difficulty whose range
    holds its pass rate; the all-win difficulty has its own list."""
    ranges = {int(row["Id"]): tuple(map(int, row["SeedsForDraw1"].split("-"))) for row in table("HardLevelConfig")}
    seeds = {level: [] for level in ranges}
    for row in table("SeedConfig"):
        if row["IsDraw3"] != "0":
            continue
        rate = int(row["PassRate"])
        level = next((level for level, (low, high) in ranges.items() if level != RANDOM and low <= rate <= high), None)
        if level is not None:
            seeds[level].append(int(row["Id"]))
    for row in table("HardLevelSeedConfig"):
        if int(row["Id"]) == ALL_WIN:
            seeds[ALL_WIN] = [int(seed) for seed in row["SeedsForDraw1"].split(",")]
    return seeds


def deals_started(folder):
    profile = read_save(folder, "PlayerProfileSave")
    return sum(profile.get(mode, {}).get("levelDealStartTotalTimes", 0)
               for mode in ("mainLevelDraw1", "dailyChallengeDraw1", "betLevelDraw1"))


def main(program):
    rows = {int(row["Id"]): row for row in table("MainLevelConfig")}
    library = libraries()
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, folder)
        start_new_install(game)

        def check(what, started):
            """The deal just dealt against the table's row for the deals started before it."""
            game.ask("until MainGameUI 30")
            game.ask("wait 1")
            row = rows[started + 1]
            level = int(row["Difficulty"])
            record = read_save(folder, "MainPlay")
            seed = record.get("topLevelData", {}).get("curSeed")
            named = int(row["Draw1"])
            if named > 1:
                if seed != named:
                    faults.append(f"{what}: seed {seed}, not the table's {named}")
            elif seed not in library[level]:
                faults.append(f"{what}: seed {seed} is not in the library of difficulty {level}")
            used = record.get(USED[level], [])
            if named <= 1 and used[-1:] != [seed]:
                faults.append(f"{what}: seed {seed} is not the last of {USED[level]}: {used}")
            return seed

        first = check("level 1", 0)
        win_and_go_home(game, 1)
        started = deals_started(folder)
        game.ask("tap Play")
        second = check("level 2", started)
        win_and_go_home(game, 2)
        started = deals_started(folder)
        if int(rows[started + 1]["Draw1"]) != 1 or int(rows[started + 2]["Draw1"]) != 1:
            faults.append(f"the table names seeds for rows {started + 1} and {started + 2}; this test wants neither")
        game.ask("tap Play")
        third = check("level 3", started)
        # A new deal of the same level, from the pause menu.
        game.ask("tap Menu")
        game.ask("until GamePauseUI 5")
        game.ask("tap NewDeal")
        fourth = check("level 3's new deal", started + 1)
        if len({first, second, third, fourth}) != 4:
            faults.append(f"a seed came twice: {first}, {second}, {third}, {fourth}")
        if read_save(folder, "MainPlay").get("topLevelData", {}).get("levelDealStartTimes") != 2:
            faults.append(f"the new deal is not the level's second: {read_save(folder, 'MainPlay')}")
        faults += game.faults
        log = game.end()
    return verdict(faults, log)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
