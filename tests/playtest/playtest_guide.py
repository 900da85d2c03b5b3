#!/usr/bin/env python3
"""Plays the first-time guides of fishing and of the change of aquarium by taps, and kills the game at each of their
steps.

A new install wins its first deal and goes home, where the guide lifts the fishing entry alone: nothing else takes a
tap, a tap beside it changes nothing and the back key does nothing. The guide then leads through the cast, the catch's
continue and the close of the fishing window; the caught fish swims in the home aquarium, the analytics journal holds
the guide's funnel and newbie steps once each and in order, the back key works again at home and the fish shop takes
taps. On the next visits the choice of character guides the player, and a tap in the moment between its two steps
(closing the window, or taking the angler already on the boat) leaves no guide over the screen.

A second install is killed (SIGKILL) while home shows the first step, just back from the background (which writes
every save): the stored "Guide" record holds no step of that guide, and the guide replays from its start. From that
folder, the game is killed in the same way once at each step of the guides of the fishing window, the record never
holding a step of the guide shown, and after each restart the player can go on: whatever guide shows is followed to
its end, home frees its play button, the fishing window opens and closes, and a deal starts; the first guide is then
stored as done. Once the second aquarium is the player's, home offers the change of aquarium (its tank entry, then a
bubble over the new aquarium's row in the selection window); a kill at either step brings it back whole after the
restart. Killed soon after the first fishing visit with no trip to the background, the game has still written that
guide's end, and the next visit offers the choice of character.

A third install at level 20, its bingo running, is killed once at each step of the bingo's guide (the entrance on
home, then the draw button in the bingo's window): the record holds no step of the event shown, and after the restart
that guide shows again from where it was and ends, its draw opening the bingo's help. With a folder as the second
argument, it leaves its screenshots there."""

import csv
import json
import shutil
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import playtest_events as events  # noqa: E402
from playtest_game import EXPECTED, Game, read_save, shots_folder, verdict  # noqa: E402

TABLES = Path(__file__).resolve().parents[2] / "content" / "tables"
ENTER_FISHING = 1001
CHANGE_CHARACTER, CLICK_CHARACTER = 1010, 1011
CHANGE_TANK = 3001
SECOND_AQUARIUM = 41102
TRIGGER = "_TvUIManager/Guide/GuideUI/Root/Trigger"
# The control each step lifts, in the order the guide leads: home's fishing entry, the cast, the catch's continue
# and the fishing window's close.
STEPS = ["Fishing", "Cast", "Continue", "CloseButton"]
FUNNEL = ["GuideStep_1", "GuideStep_2", "GuideStep_3", "GuideStep_4"]
NEWBIE = [1700, 1800, 1810, 1900, 2000, 2010, 2100]
FIRST_AQUARIUM = 41101
CHARACTER = ["Character", "Picker"]
REWARD_FISH, CLOSE_FISHING = 1003, 2001
BINGO_ENTRY, BINGO_DRAW = 1020, 1021
# Restarts of the bingo's runs start later than the first run ended: the bingo began during it, and a clock set back
# before its start would find no bingo running.
LATER = "2026-03-01T11:00:00"
# Where a kill falls (the step shown, by its control, and its guide), and the guide shown after the restart on home
# and on the next fishing visit. Each kill follows a trip to the background, which writes what is done, but no step of
# the guide shown. Until the cast the whole first guide is still to come. Once the catch is made, the steps left
# belong to the windows that were open and do not come back, and the choice of character, which follows only a
# finished close of the first visit, never shows; nor does the picker's step once the button's is done.
KILLS = [
    ("Fishing", ENTER_FISHING, STEPS, CHARACTER),
    ("Cast", ENTER_FISHING, STEPS, CHARACTER),
    ("Continue", REWARD_FISH, [], []),
    ("CloseButton", CLOSE_FISHING, [], []),
    ("Character", CHANGE_CHARACTER, [], CHARACTER),
    ("Picker", CLICK_CHARACTER, [], []),
]


def steps_of(event):
    with open(TABLES / "GuideConfig.csv", newline="") as table:
        return {int(row["ID"]) for row in csv.DictReader(table) if int(row["EventType"]) == event}


def stored_steps(folder, event):
    """The steps of the event that the stored "Guide" record holds, in any state."""
    record = read_save(folder / "Guide") if (folder / "Guide").exists() else {}
    return sorted({each["id"] for each in record.get("stepStates", [])} & steps_of(event))


def kill_after_a_write(game, label):
    """Goes to the background, which writes every save, and kills the game (SIGKILL) once it is back."""
    game.ask("away 1")
    game.ask("wait 0.5")
    game.kill()
    return [f"{label}: {fault}" for fault in game.faults]


def finished(folder, event):
    """Whether the stored "Guide" record holds every step of the event as done."""
    record = read_save(folder / "Guide") if (folder / "Guide").exists() else {}
    states = {each["id"]: each["state"] for each in record.get("stepStates", [])}
    return all(states.get(step) == 2 for step in steps_of(event))


def lifted(game):
    """The control a guide step lifts above its veil; "" when the veil lifts nothing; None when no guide shows."""
    targets = game.targets()
    if not any("GuideUI" in path for path in targets):
        return None
    return next((path for path in targets if "GuideUI" not in path), "")


def step_name(path):
    """A lifted control by its name; the character picker's items by the picker's."""
    return "Picker" if "/Picker/" in path else path.split("/")[-1]


def follow(game, window="HomeUI", free="Bottom/Play", stop_at=None):
    """Taps each control the guide lifts, until `window` is on top with no guide up and `free` takes taps, or until
    the step that lifts `stop_at` shows. Answers the lifted controls' names in order."""
    seen = []
    for _ in range(160):
        control = lifted(game)
        if control:
            name = step_name(control)
            if not seen or seen[-1] != name:
                seen.append(name)
            if name == stop_at:
                return seen
            # A second tap on the same control, before its window wakes, is the same step. The next step may
            # come a moment later (the picker's, 0.6 s after its button).
            game.ask(f"tap {control}", must=False)
            game.ask("wait 0.5")
        elif control is None and game.top() == window and game.can_tap(free):
            return seen
        game.ask("wait 0.5")
    game.faults.append(f"the guide or {window} stays locked after {seen}: {game.top()} {game.targets()}")
    return seen


def open_fishing(game):
    """Opens the fishing window from home and waits for its buttons to wake."""
    game.ask("tap Bottom/Fishing")
    game.ask("until FishingMainDialog 20")
    game.ask("wait 1.5")


def follow_fishing(game, stop_at=None):
    return follow(game, "FishingMainDialog", "CastLook/Cast", stop_at)


def win_first_deal(game):
    for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "tap Play",
                    "until MainGameUI 30", "win", "until RoundRewardDialog 30", "wait 1", "tap Continue",
                    "until LevelUpDialog 30", "tap Collect"):
        game.ask(command)
    for _ in range(40):
        if lifted(game) is not None:
            return
        game.ask("wait 0.25")
    game.faults.append(f"no guide on the first home visit: {game.top()} {game.targets()}")


def errors(game):
    return [f"log: {line}" for line in game.end() if not any(known in line for known in EXPECTED)]


def funnel(journal):
    """The guide's funnel events and newbie steps of the journal, in order."""
    steps, newbie = [], []
    for line in journal.read_text().splitlines():
        entry = json.loads(line)
        if entry["service"] != "analytics":
            continue
        event = entry["args"].get("event")
        properties = entry["args"].get("properties", {})
        if event == "Guide":
            steps += [key for key in properties if key.startswith("GuideStep_")]
        elif event == "guide" and properties.get("step") in NEWBIE:
            newbie.append(properties["step"])
    return steps, newbie


def first_visit(program, folder, out):
    """The uninterrupted first visit, from the win to the fish shop, then the choice of character."""
    game = Game(program, folder)
    win_first_deal(game)
    game.ask("wait 0.5")
    game.ask(f"shot {out / 'guide_home_step1.png'}")
    outside = [path for path in game.targets() if "GuideUI" not in path]
    if [path.split("/")[-1] for path in outside] != ["Fishing"]:
        game.faults.append(f"the first home visit lets these take taps: {outside}")
    # A tap beside the entry and the back key leave the step where it is.
    game.ask(f"tap {TRIGGER}")
    game.ask("wait 0.5")
    game.ask("back")
    game.ask("wait 1")
    if game.ask("windows").get("windows") != ["HomeUI"] or (lifted(game) or "").split("/")[-1] != "Fishing":
        game.faults.append(f"a tap beside the entry or the back key moved the guide: {game.top()} {game.targets()}")
    guided = follow(game)
    if guided != STEPS:
        game.faults.append(f"the guide pointed at {guided}")
    game.ask("wait 1")
    game.ask(f"shot {out / 'guide_home_after.png'}")
    # With the guide done the back key works at home again: it asks whether to leave.
    game.ask("back")
    game.ask("wait 1")
    if game.top() != "MessageUI":
        game.faults.append(f"the back key at home after the guide opened {game.top()}")
    game.ask("back")
    game.ask("wait 1")
    # The fish shop takes taps: its diamond tab shows, its close brings home back.
    game.ask("preview FishShopUI")
    game.ask("wait 1")
    before = game.texts()
    game.ask("tap Tabs/Diamond")
    game.ask("wait 0.5")
    game.ask(f"shot {out / 'guide_fish_shop.png'}")
    if game.texts() == before:
        game.faults.append("the fish shop's diamond tab changed nothing")
    game.ask("tap FishShopUI/Window/CloseButton")
    game.ask("wait 1")
    if game.top() != "HomeUI" or not game.can_tap("Bottom/Play"):
        game.faults.append(f"closing the fish shop leaves {game.top()} over home")
    picker_races(game)
    faults = game.faults + errors(game)

    aquarium = read_save(folder / "Aquarium")
    tank = next((a for a in aquarium.get("ownedSceneFishesList", []) if a.get("aquariumID") == FIRST_AQUARIUM), {})
    if len(tank.get("fishes", [])) != 1:
        faults.append(f"the first catch did not land in the home aquarium: {tank}")
    steps, newbie = funnel(folder / "services.jsonl")
    if steps != FUNNEL or newbie != NEWBIE:
        faults.append(f"the journal's funnel is {steps}, its newbie steps {newbie}")
    return faults


# Taps in the moment between the character button's step and the picker's, when the screen is free: the close of
# the fishing window, and the angler already on the boat (which shuts the picker). The window named is left taking
# taps, with no guide over it.
RACES = [("Top/CloseButton", "HomeUI", "Bottom/Play"), ("Row/C1", "FishingMainDialog", "CastLook/Cast")]


def picker_races(game):
    for tap, window, free in RACES:
        for event in (CHANGE_CHARACTER, CLICK_CHARACTER):
            game.ask(f"guide-again {event}")
        open_fishing(game)
        if follow_fishing(game, stop_at="Character") != ["Character"]:
            game.faults.append(f"the character guide did not show before a tap on {tap}")
            return
        game.ask("tap Bottom/Character")
        game.ask("wait 0.3")
        game.ask(f"tap {tap}")
        game.ask("wait 0.5")
        if follow(game, window, free):
            game.faults.append(f"a tap on {tap} before the picker's step left a guide up")
        if game.top() == "FishingMainDialog":
            game.ask("tap Top/CloseButton")
            game.ask("until HomeUI 20")


def goes_on(program, folder, home, fishing, label):
    """Restarts on `folder`: the guides show what `home` and `fishing` name and end, home frees its play button, the
    fishing window opens and closes, and a deal starts."""
    game = Game(program, folder)
    game.ask("until HomeUI 60")
    guided = follow(game)
    open_fishing(game)
    guided_fishing = follow_fishing(game)
    if (guided, guided_fishing) != (home, fishing):
        game.faults.append(f"the guide pointed at {guided} on home and {guided_fishing} in the fishing window")
    game.ask("tap Top/CloseButton")
    game.ask("until HomeUI 20")
    if follow(game):
        game.faults.append("a guide came back on home after the fishing visit")
    game.ask("tap Bottom/Play")
    game.ask("until MainGameUI 30")
    faults = game.faults + errors(game)
    if not finished(folder, ENTER_FISHING):
        faults.append(f"the first guide is not stored as done: {read_save(folder / 'Guide')}")
    return [f"{label}: {fault}" for fault in faults]


def tank_guide(game, stop_at=None):
    """The change of aquarium, once the second is the player's: home lifts its tank entry, and the selection window
    shows a bubble over the new aquarium's row that a tap anywhere ends. Answers the steps passed, "Tank" and
    "Bubble", up to `stop_at`; the selection window is left open."""
    passed = []
    for _ in range(40):
        if (lifted(game) or "").endswith("/Tank"):
            break
        game.ask("wait 0.5")
    else:
        return passed
    passed.append("Tank")
    if stop_at == "Tank":
        return passed
    game.ask("tap Activity/Right/Tank")
    game.ask("until SelectAquariumDialog 10")
    game.ask("wait 1")
    if lifted(game) != "":
        game.faults.append(f"the selection window shows no bubble step: {game.targets()}")
        return passed
    passed.append("Bubble")
    if stop_at == "Bubble":
        return passed
    game.ask(f"tap {TRIGGER}")
    game.ask("wait 0.5")
    if lifted(game) is not None or not game.can_tap("SelectAquariumDialog/Window/CloseButton"):
        game.faults.append(f"a tap on the bubble step left the selection window locked: {game.targets()}")
    return passed


def tank_kills(program, root, out):
    """From the folder killed at the first step: the first guide is played, the second aquarium granted, and the game
    started again, when home offers the change of aquarium; it is killed at each of its two steps."""
    base = root / "tank"
    shutil.copytree(root / "base", base, ignore=shutil.ignore_patterns("*.lock"))
    game = Game(program, base)
    game.ask("until HomeUI 60")
    follow(game)
    game.ask(f"grant {SECOND_AQUARIUM}")
    faults = game.faults + errors(game)
    for control in ("Tank", "Bubble"):
        label = f"killed at the change of aquarium's {control}"
        folder = root / f"tank_{control}"
        shutil.copytree(base, folder, ignore=shutil.ignore_patterns("*.lock"))
        game = Game(program, folder)
        game.ask("until HomeUI 60")
        passed = tank_guide(game, stop_at=control)
        game.ask("wait 0.5")
        game.ask(f"shot {out / f'guide_kill_{control}.png'}")
        faults += kill_after_a_write(game, label)
        if passed[-1:] != [control]:
            faults.append(f"{label}: the guide passed {passed}")
            continue
        if stored_steps(folder, CHANGE_TANK):
            faults.append(f"{label}: the guide's record holds steps {stored_steps(folder, CHANGE_TANK)}")
        game = Game(program, folder)
        game.ask("until HomeUI 60")
        passed = tank_guide(game)
        if passed != ["Tank", "Bubble"]:
            game.faults.append(f"after the restart the change of aquarium showed {passed}")
        game.ask("tap SelectAquariumDialog/Window/CloseButton")
        game.ask("until HomeUI 20")
        if follow(game):
            game.faults.append("a guide came back on home after the selection window")
        game.ask("tap Bottom/Play")
        game.ask("until MainGameUI 30")
        faults += [f"{label}, then restarted: {fault}" for fault in game.faults + errors(game)]
        if not finished(folder, CHANGE_TANK):
            faults.append(f"{label}, then restarted: the change is not stored as done: {read_save(folder / 'Guide')}")
    return faults


def kills(program, root, out):
    """Kills at the first step, then once at each step from a copy of that folder."""
    base = root / "base"
    base.mkdir()
    game = Game(program, base)
    win_first_deal(game)
    faults = kill_after_a_write(game, "first visit")
    if stored_steps(base, ENTER_FISHING):
        faults.append(f"killed at the first step, the guide's record holds steps {stored_steps(base, ENTER_FISHING)}")
    for index, (control, event, home, fishing) in enumerate(KILLS):
        folder = root / f"kill_{index}"
        shutil.copytree(base, folder, ignore=shutil.ignore_patterns("*.lock"))
        game = Game(program, folder)
        game.ask("until HomeUI 60")
        if control in STEPS:
            guided = follow(game, stop_at=control)
        else:
            # The finished first guide is written, as any trip to the background writes it.
            guided = follow(game)
            game.ask("away 1")
            open_fishing(game)
            guided += follow_fishing(game, stop_at=control)
        game.ask("wait 0.5")
        game.ask(f"shot {out / f'guide_kill_{control}.png'}")
        faults += kill_after_a_write(game, f"killed at {control}")
        if guided[-1:] != [control]:
            faults.append(f"killed at {control}: the guide led to {guided} instead")
            continue
        if stored_steps(folder, event):
            faults.append(f"killed at {control}: the guide's record holds steps {stored_steps(folder, event)}")
        faults += goes_on(program, folder, home, fishing, f"restarted after a kill at {control}")
    return faults


def killed_soon_after(program, root):
    """From the folder killed at the first step: the first guide is played to its end and the game is killed a second
    later, with no trip to the background; the guide's end is stored all the same."""
    folder = root / "soon_after"
    shutil.copytree(root / "base", folder, ignore=shutil.ignore_patterns("*.lock"))
    game = Game(program, folder)
    game.ask("until HomeUI 60")
    guided = follow(game)
    game.ask("wait 1")
    game.kill()
    faults = [f"killed soon after the first visit: {fault}" for fault in game.faults]
    if guided != STEPS:
        faults.append(f"killed soon after the first visit: the guide pointed at {guided}")
    for event in (ENTER_FISHING, REWARD_FISH, CLOSE_FISHING):
        if not finished(folder, event):
            faults.append(f"killed soon after the first visit: event {event} is not stored as done: "
                          f"{read_save(folder / 'Guide') if (folder / 'Guide').exists() else None}")
    return faults + goes_on(program, folder, [], CHARACTER, "restarted soon after the first visit")


def to_guide(game, control, limit=60):
    """Runs home's queue, closing what opens over home, until a guide step lifts a control named `control`."""
    for _ in range(limit):
        game.ask("wait 0.5")
        path = lifted(game)
        if path and step_name(path) == control:
            return path
        top = game.top()
        if top in events.COMMON and game.ask(f"until {top} 1", must=False).get("ok"):
            events.COMMON[top](game)
    game.faults.append(f"no guide step lifts {control}: {game.top()} {game.targets()}")
    return None


def bingo_guide(game, start="Button"):
    """Follows the bingo's guide from the step that lifts `start` until its draw opens the bingo's help; answers the
    lifted controls' names. The help and the bingo are closed again."""
    seen = []
    for _ in range(40):
        if game.top() == "CommonSystemFlowUI":
            break
        path = lifted(game)
        if path:
            name = step_name(path)
            if not seen or seen[-1] != name:
                seen.append(name)
            game.ask(f"tap {path}", must=False)
        elif not seen and start == "Draw" and game.top() == "HomeUI" and game.can_tap("Left/Bingo/Button"):
            # The entrance's step is behind the player: the bingo opens by its entrance, with the draw's step.
            game.ask("tap Left/Bingo/Button")
        elif game.top() in events.COMMON and game.ask(f"until {game.top()} 1", must=False).get("ok"):
            events.COMMON[game.top()](game)
        game.ask("wait 0.5")
    if game.ask("until CommonSystemFlowUI 5", must=False).get("ok"):
        game.ask("tap CommonSystemFlowUI/Window/CloseButton")
        game.ask("wait 1")
        game.ask("until MiniGameBingoUI 10")
        game.ask("tap MiniGameBingoUI/Window/CloseButton")
        game.ask("until HomeUI 10")
    return seen


def bingo_kills(program, root, out):
    """A player at level 20 whose bingo runs, with the fishing guides behind them and the bingo's never seen, is
    killed at each of the bingo guide's steps; after the restart that guide goes on from there and ends."""
    base = root / "bingo"
    base.mkdir()
    game = Game(program, base)
    for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play",
                    "until MainGameUI 30", "option MainLevelID 20"):
        game.ask(command)
    events.win_and_go_home(game, {}, [])
    # The puzzle's turn ends; the bingo takes it at the next home visit.
    game.ask("option EndPuzzle")
    events.revisit(game)
    events.settle(game, {}, [])
    for event in (BINGO_ENTRY, BINGO_DRAW):
        game.ask(f"guide-again {event}")
    game.ask("away 1")
    faults = [f"the bingo's install: {fault}" for fault in game.faults + errors(game)]
    for control, event, then in (("Button", BINGO_ENTRY, ["Button", "Draw"]), ("Draw", BINGO_DRAW, ["Draw"])):
        label = f"killed at the bingo's {control}"
        folder = root / f"bingo_{control}"
        shutil.copytree(base, folder, ignore=shutil.ignore_patterns("*.lock"))
        game = Game(program, folder, clock=LATER)
        path = to_guide(game, "Button")
        if path and control == "Draw":
            game.ask(f"tap {path}")
            game.ask("until MiniGameBingoUI 10")
            path = to_guide(game, "Draw", 20)
        game.ask("wait 0.5")
        game.ask(f"shot {out / f'guide_kill_bingo_{control}.png'}")
        faults += kill_after_a_write(game, label)
        if not path:
            continue
        if stored_steps(folder, event):
            faults.append(f"{label}: the guide's record holds steps {stored_steps(folder, event)}")
        game = Game(program, folder, clock=LATER)
        if then[0] == "Button":
            to_guide(game, "Button")
        else:
            # With its balls, the bingo may open by itself over home.
            game.ask("wait 3")
        guided = bingo_guide(game, then[0])
        if guided != then:
            game.faults.append(f"after the restart the bingo's guide pointed at {guided}, not {then}")
        # Home's queue goes on (the race may show itself); then home takes taps with no guide over it.
        events.settle(game, {}, [])
        if lifted(game) is not None or not game.can_tap("Bottom/Play"):
            game.faults.append(f"home after the bingo is left with {game.targets()}")
        faults += [f"{label}, then restarted: {fault}" for fault in game.faults + errors(game)]
        for done in (BINGO_ENTRY, BINGO_DRAW):
            if not finished(folder, done):
                faults.append(f"{label}, then restarted: event {done} is not stored as done")
    return faults


def main(program, shots=None):
    with tempfile.TemporaryDirectory(prefix="guide-") as directory:
        root = Path(directory)
        out = shots_folder(shots, root)
        (root / "first").mkdir()
        faults = first_visit(program, root / "first", out) + kills(program, root, out) + tank_kills(program, root, out)
        faults += killed_soon_after(program, root) + bingo_kills(program, root, out)
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
