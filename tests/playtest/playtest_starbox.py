#!/usr/bin/env python3
"""Plays a new install by taps to its first full star box: the box is hidden until the wins reach its enable level,
then each win's stars land in it, under the chest's name, as home's gift and pass key stand over theirs; the win that fills the first box opens the reward window after the level-up,
where Collect does nothing for two seconds and the back key nothing at all, and then flies the coins home. The claim
is already recorded as the window opens (its analytics event says "boxID : 1"), and home then shows the next box
at 0 stars. A tap on the box opens the preview, which the back key closes. With a folder as the second argument,
it leaves its screenshots there."""

import json
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from playtest_game import english, shots_folder, verdict  # noqa: E402
from playtest_home import Game, coins  # noqa: E402

OURS = ("StarBox", "BoxPop", "BoxReward", "OneByOne", "FlyStar", "FlyCoin")
# The entrances of home that show by the second win, each with the name it stands over.
NAMES = {"the star chest": "Home_StarChest", "the daily bonus's gift": "Home_DailyBonus", "the pass key": "Home_Pass"}


def play_a_deal(game):
    """Wins the open deal, dealing anew when the hints lead nowhere."""
    game.ask("until MainGameUI 30")
    for _ in range(12):
        if game.ask("win", must=False).get("ok"):
            break
        for command in ("back", "wait 1", "tap NewDeal", "until MainGameUI 30"):
            game.ask(command)
    game.ask("until RoundRewardDialog 30")
    game.ask("wait 1")
    game.ask("tap Continue")


def home_queue(game):
    """Runs the home queue to its end, answering the windows it opens; returns them in order, the reward window
    included when it opens (which ends the walk)."""
    seen = []
    for _ in range(80):
        game.ask("wait 0.25")
        top = game.top()
        if not seen or seen[-1] != top:
            seen.append(top)
        if top == "BoxRewardDialog":
            return seen
        if top == "LevelUpDialog" and game.ask("until LevelUpDialog 10").get("ok"):
            game.ask("tap Collect", must=False) if "Collect" in str(game.ask("targets")) else game.ask("tap Ok")
        elif top == "DailyBonusDialog" and game.ask("until DailyBonusDialog 10").get("ok"):
            for _ in range(20):
                if game.top() != "DailyBonusDialog":
                    break
                game.ask("tap Collect", must=False)
                game.ask("wait 0.5")
        elif top == "HomeUI" and game.ask("until HomeUI 0.3", must=False).get("ok"):
            game.ask("wait 1.5")
            if game.top() == "HomeUI" and game.ask("until HomeUI 0.3", must=False).get("ok"):
                return seen
    return seen


def star_box_shown(game):
    return any(t["path"].endswith("/StarBox") for t in game.ask("targets").get("targets", []))


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play"):
            game.ask(command)
        faults = []
        opened_at = None
        for index in range(1, 9):
            if index > 1:
                game.ask("tap Play")
            play_a_deal(game)
            seen = home_queue(game)
            if index == 1 and star_box_shown(game):
                faults.append("the star box shows after the first win")
            if seen and seen[-1] == "BoxRewardDialog":
                opened_at = index
                if "LevelUpDialog" in seen and seen.index("LevelUpDialog") > seen.index("BoxRewardDialog"):
                    faults.append(f"the level-up came after the star box: {seen}")
                break
            if index == 2:
                game.ask(f"shot {out / 'starbox_home.png'}")
                if not star_box_shown(game):
                    faults.append("the star box is hidden at its enable level")
                shown = game.ask("texts").get("texts", [])
                faults += [f"{entrance} has no name on home: {shown}" for entrance, key in NAMES.items()
                           if english("home", key) not in shown]
                game.ask("tap StarBox")
                if not game.ask("until BoxPop 5").get("ok"):
                    faults.append("a tap on the star box opens no preview")
                game.ask(f"shot {out / 'starbox_preview.png'}")
                game.ask("back")
                game.ask("wait 1")
                if game.top() != "HomeUI":
                    faults.append("the back key leaves the preview open")
        if opened_at is None:
            faults.append("no star box opened in eight wins")
        else:
            before = coins(game.ask("texts"))
            game.ask("wait 0.6")
            game.ask(f"shot {out / 'starbox_reward.png'}")
            game.ask("tap Collect")
            game.ask("back")
            game.ask("wait 0.5")
            if game.top() != "BoxRewardDialog":
                faults.append("Collect or the back key closed the reward window within two seconds")
            journal = (Path(folder) / "services.jsonl").read_text().splitlines()
            events = [json.loads(line)["args"] for line in journal if '"StarBox"' in line]
            opens = [e["properties"].get("StarBoxOpen") for e in events if e.get("event") == "StarBox"]
            if opens != ["boxID : 1"]:
                faults.append(f"the star box's analytics say {opens}")
            game.ask("wait 1.5")
            game.ask("tap Collect")
            for _ in range(20):
                game.ask("wait 0.5")
                if game.top() == "HomeUI" and game.ask("until HomeUI 0.3", must=False).get("ok"):
                    break
            game.ask("wait 1")
            game.ask(f"shot {out / 'starbox_next.png'}")
            texts = game.ask("texts").get("texts", [])
            if game.top() != "HomeUI":
                faults.append("home never took input again after the reward")
            if coins({"texts": texts}) <= before:
                faults.append(f"the coin bar shows {coins({'texts': texts})}, not more than {before}")
            if "0/6" not in texts:
                faults.append(f"home does not show the second box empty: {texts}")
        ended = game.end()
        faults += game.faults + [line for line in ended if any(k in line for k in OURS)]
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
