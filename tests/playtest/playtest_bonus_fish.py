#!/usr/bin/env python3
"""The seven-day bonus's fish day by taps: days 1 to 3 are collected a day apart, and day 4's Collect closes the
bonus and opens the fish reward window with its fish, a seahorse, titled as a gift, not a catch; Continue drops it into the live aquarium (the log
says so) and the aquarium in use holds it in its save; no other aquarium gains anything. With a folder as the
argument after the program, it leaves its screenshots there. On the coin days Collect stands beside the video
button; on the fish day, which offers no video, it stands alone in the middle."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, english, go_home, read_save, shots_folder, start_new_install, verdict, win_and_go_home

FISH = 40001
CENTRE = 375  # the middle of the driver's 750-pixel screen


def bonus_day(game, out, name):
    """Waits for the bonus over home; answers the texts of the window that Collect leaves on top."""
    # It opens by itself on a new day's first visit of home, or from its entrance.
    if not game.ask("until DailyBonusDialog 5", must=False).get("ok"):
        game.ask("until HomeUI 30", must=False)
        game.ask("tap DailyBonus/Button", must=False)
    if not game.ask("until DailyBonusDialog 10", must=False).get("ok"):
        game.faults.append(f"{name}: the bonus did not open")
        return None, []
    game.ask("wait 1")
    game.ask(f"shot {out / f'bonus_{name}.png'}")
    # Collect stands left of the video button while a video is offered (the coin days after the third win), and
    # alone in the middle of the window without it.
    buttons = {t["path"].rsplit("/", 1)[-1]: t["x"] for t in game.ask("targets").get("targets", [])
               if t["path"].endswith(("Buttons/Collect", "Buttons/Video"))}
    wanted = CENTRE - 175 if "Video" in buttons else CENTRE
    if abs(buttons.get("Collect", -999) - wanted) > 3 or buttons.get("Video", 999) <= CENTRE:
        game.faults.append(f"{name}: the bonus's buttons stand at {buttons}")
    game.ask("tap Collect")
    game.ask("wait 2")
    return game.top(), game.texts()


def aquarium(folder):
    """The aquarium in use and, by aquarium id, the fish and decorations of each, from the aquarium's save."""
    record = read_save(folder, "Aquarium")
    tanks = {tank["aquariumID"]: tank for tank in record.get("ownedSceneFishesList", [])}
    return record.get("currentAquariumID"), tanks


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        out = shots_folder(shots, folder)
        game = Game(program, folder, debug=True)
        start_new_install(game)
        # The bonus opens for a player past the first levels.
        game.ask("until MainGameUI 30")
        game.ask("option MainLevelID 3")
        win_and_go_home(game, 1)
        for day in range(1, 4):
            if day > 1:
                game.ask("away 86400")
            bonus_day(game, out, f"day_{day}")
            game.ask("tap Continue", must=False)
            go_home(game, day)
        game.ask("away 1")
        using, before = aquarium(folder)
        game.ask("away 86400")
        top, texts = bonus_day(game, out, "day_4")
        seahorse = english("fish", f"Fish_Name_{FISH}")
        if top != "BallRewardDialog" or seahorse not in texts:
            game.faults.append(f"day 4's Collect did not show its {seahorse} in the fish window: {top} {texts}")
        elif english("fishing", "Fishing.Reward.Title") in texts or english("fishing", "Fishing.Reward.Gift") not in texts:
            # The fish is a gift: the window does not call it a catch.
            game.faults.append(f"the bonus's fish window is titled as a catch: {texts}")
        else:
            game.ask(f"shot {out / 'bonus_fish.png'}")
            # Continue takes taps once the fish has come in.
            for _ in range(20):
                game.ask("tap Continue", must=False)
                game.ask("wait 0.5")
                if game.top() != "BallRewardDialog":
                    break
            game.ask("wait 2")
            if not any(f"fish {FISH} drops in" in line for line in game.log_lines()):
                game.faults.append("the bonus's fish did not drop into the live aquarium")
        go_home(game, 4)
        game.ask("away 1")
        now, after = aquarium(folder)
        if now != using:
            game.faults.append(f"the aquarium in use changed from {using} to {now}")
        for tank, record in after.items():
            old = before.get(tank, {"fishes": [], "decos": []})
            gained = [f for f in record["fishes"] if f not in old["fishes"]] + [
                d for d in record["decos"] if d not in old["decos"]]
            expected = [FISH] if tank == using else []
            if sorted(gained) != expected:
                game.faults.append(f"day 4 gave aquarium {tank} {gained}, not {expected}")
        game.ask(f"shot {out / 'bonus_fish_home.png'}")
        errors = [line for line in game.end() if "Bonus" in line or "Fish" in line]
        return verdict(game.faults + errors)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
