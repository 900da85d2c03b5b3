#!/usr/bin/env python3
"""Plays a new install by taps alone through two wins, a restart and the next level: each win goes home, where
after the first the guide leads through a first catch in the fishing window and back, and the queue flies the coins
in (the coin bar shows more than before), opens the level-up window when a level is reached (Collect flies its reward
home), never opens the seven-day bonus by itself, and then unlocks the play button, which starts the next level; the back key does nothing while the rewards
fly. After the restart the game opens at home, where picking German in the settings
closes both windows and changes the live texts; on a phone with a notch and on a tablet the bars of home, the ball
machine and fishing, and the ribbons and coin bars of the tall windows (the album, the shops, the levels, a deck,
the rank list, the tank picker, the profile and the pass), sit clear of the top. The log may hold no error of these
screens or their flights. With a folder as the second argument, it leaves its screenshots there."""

import re
import sys
import tempfile
from pathlib import Path

import playtest_game
from playtest_game import shots_folder, verdict

# What an error of the home screen, its queue, its windows or its flights names.
OURS = ("HomeUI", "OneByOne", "FlyCoin", "FlyExp", "FlyStar", "FlyDiamond", "cannot be made", "no row", "SettingUI",
        "LevelUp")


class Game(playtest_game.Game):
    def end(self):
        """Quits; answers the log's error lines that name these screens."""
        return [line for line in super().end() if any(k in line for k in OURS)]


def coins(answer):
    numbers = [int(t.replace(",", "")) for t in answer.get("texts", []) if re.fullmatch(r"[\d,]+", t)]
    return max(numbers) if numbers else -1


def win_and_go_home(game, out, index, bonuses):
    game.ask("until MainGameUI 30")
    game.ask("win")
    game.ask("until RoundRewardDialog 30")
    game.ask("wait 1")
    game.ask("tap Continue")
    game.ask("wait 0.9")
    game.ask(f"shot {out / f'home_{index}_flying.png'}")
    game.ask("back")
    levelUps = 0
    for _ in range(20):
        game.ask("wait 0.5")
        top = game.top()
        if top == "LevelUpDialog" and game.ask("until LevelUpDialog 10").get("ok"):
            game.ask(f"shot {out / f'levelup_{index}.png'}")
            game.ask("tap Collect", must=False) if "Collect" in str(game.ask("targets")) else game.ask("tap Ok")
            levelUps += 1
        elif top == "DailyBonusDialog":
            bonuses.append(index)
            break
        elif top != "HomeUI":
            game.faults.append(f"win {index}: {top} opened over home")
            break
        elif game.ask("until HomeUI 1", must=False).get("ok"):
            break
    if game.top() != "HomeUI":
        game.faults.append(f"win {index}: home never took input again")
    return levelUps


def follow_guide(game, out, index, guided):
    """The first visit's guide lifts the fishing entry alone: it leads to the fishing window, where it points at the
    cast, the catch's continue and the close in turn, which brings the player home again with the screen free."""
    lifted = []
    for _ in range(80):
        answer = game.ask("targets").get("targets", [])
        targets = [t["path"] for t in answer]
        guiding = any("GuideUI/Root" in path for path in targets)
        if guiding and "Bottom/Play" in str(targets):
            game.faults.append(f"win {index}: the guide leaves the play button free: {targets}")
            return
        others = [path for path in targets if "GuideUI" not in path]
        if guiding and others:
            if not lifted:
                game.ask(f"shot {out / f'guide_{index}.png'}")
            # A second tap on the same control, before the window wakes, is the same step.
            if not lifted or lifted[-1] != others[0].split("/")[-1]:
                lifted.append(others[0].split("/")[-1])
            game.ask(f"tap {others[0]}")
        elif not guiding and game.top() == "HomeUI" and any(path.endswith("Bottom/Play") for path in targets):
            if lifted:
                guided.append(index)
                if lifted != ["Fishing", "Cast", "Continue", "CloseButton"]:
                    game.faults.append(f"win {index}: the guide pointed at {lifted}")
            return
        game.ask("wait 0.5")
    game.faults.append(f"win {index}: home never freed its play button")


def free_coin_and_remove_ads(game, out):
    """With a video ready, the free-coin button shows in the daily column and a tap pays the coins on its plate; the
    remove-ads button opens the shop, and once remove-ads is owned home shows it no more."""
    faults = []
    game.steer("ads", {"fill": {"rewarded": True}, "outcome": "complete", "seconds": 1})
    # The button comes with the next refresh once a video has loaded.
    for _ in range(16):
        if game.can_tap("FreeCoin/Button"):
            break
        game.ask("wait 0.5")
    game.ask(f"shot {out / 'home_buttons.png'}")
    if not game.can_tap("FreeCoin/Button"):
        return [f"with a video ready home offers no free coins: {game.targets()}"]
    before, shown = game.coins(), {int(t) for t in game.texts() if t.isdigit()}
    game.ask("tap FreeCoin/Button")
    for _ in range(20):
        game.ask("wait 0.5")
        if game.top() == "HomeUI" and game.coins() > before:
            break
    paid = game.coins() - before
    # Home takes taps again once the coins have landed in the bar.
    game.ask("wait 5")
    if paid <= 0 or paid not in shown:
        faults.append(f"a watched home video paid {paid} coins, not one of the shown {sorted(shown)}")
    if not game.can_tap("RemoveAds"):
        return faults + [f"home offers no remove-ads button: {game.targets()}"]
    game.ask("tap RemoveAds")
    if not game.ask("until ShopUI 10", must=False).get("ok"):
        faults.append(f"a tap on remove-ads left {game.top()} on top, not the shop")
    game.ask("grant 20005")
    game.ask("back")
    game.ask("until HomeUI 10")
    if game.can_tap("RemoveAds"):
        faults.append("home still offers remove-ads once it is owned")
    return faults


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "tap Play"):
            game.ask(command)
        last, levelUps, bonuses, guided = 0, 0, [], []
        for index in range(1, 3):
            if index > 1:
                game.ask("tap Play")
            levelUps += win_and_go_home(game, out, index, bonuses)
            follow_guide(game, out, index, guided)
            now = coins(game.ask("texts"))
            game.ask(f"shot {out / f'home_{index}.png'}")
            if now <= last:
                game.faults.append(f"win {index}: the coin bar shows {now}, not more than {last}")
            last = now
        ended = game.end()
        faults = game.faults + ended
        if levelUps == 0:
            faults.append("no level-up window in two wins")
        if guided != [1]:
            faults.append(f"the first-visit guide showed after wins {guided}, not after the first alone")
        if bonuses:
            faults.append(f"the daily bonus opened by itself after wins {bonuses}")

        game = Game(program, folder)
        game.ask("until HomeUI 30")
        game.ask(f"shot {out / 'home_restart.png'}")
        # The coin bar's plus stands out past the bar's end; a tap on its middle (on a 750 x 1334 window) opens the
        # shop as the bar does.
        game.ask("tap 552 61")
        if not game.ask("until ShopUI 10", must=False).get("ok"):
            faults.append(f"a tap on the coin bar's plus left {game.top()} on top, not the shop")
        game.ask("back")
        game.ask("until HomeUI 10")
        faults += free_coin_and_remove_ads(game, out)
        game.ask("wait 1")
        for command in ("tap Settings", "until SettingUI 10", f"shot {out / 'settings.png'}", "tap Sound/Switch",
                        "tap Language", "until LocalizationSelectUI 10", "tap de", "wait 1.5"):
            game.ask(command)
        if game.top() != "HomeUI":
            faults.append("picking a language leaves a window over home")
        texts = game.ask("texts").get("texts", [])
        if "Spielen" not in texts:
            faults.append(f"picking German leaves home with {texts}")
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        ended = game.end()
        faults += game.faults + ended
        faults += notch(program, folder, out)
        return verdict(faults)


def notch(program, folder, out):
    """On a tall phone with a notch 132 pixels deep, home's bars come down by the notch and keep their places below
    it, and on a tablet they stay at the top; the frosted strip behind them reaches back up to the screen's top."""
    faults = []
    for size, unsafe, name in (("1080x2340", "132,0", "home_notch.png"), ("1536x2048", "0,0", "home_tablet.png")):
        game = Game(program, folder, "--size", size, "--safe-area", unsafe)
        game.ask("until HomeUI 30")
        game.ask("wait 1")
        game.ask(f"shot {out / name}")
        settings = [t for t in game.ask("targets").get("targets", []) if t["path"].endswith("Top/Settings")]
        width, height = (int(v) for v in size.split("x"))
        # The gear is touched 74 layout units below the safe top: 750 units across a phone, 1334 up a tablet.
        per_unit = width / 750 if height / width > 1334 / 750 else height / 1334
        expected = int(unsafe.split(",")[0]) + 74 * per_unit
        if not settings or abs(settings[0]["y"] - expected) > 6:
            faults.append(f"at {size} with {unsafe} unsafe the gear is at {settings}, not at y {expected:.0f}")
        # The ball machine scales whole into the safe part, and the fishing window's bar comes down below it: each
        # close button keeps its distance from the safe top (in layout units, less a margin).
        for window, control, below in (("BallMainDialog", "Node/Top/CloseButton", 88),
                                       ("FishingMainDialog", "Top/CloseButton", 76)):
            game.ask(f"preview {window}")
            game.ask(f"until {window} 10")
            game.ask("wait 1")
            found = [t for t in game.ask("targets").get("targets", []) if t["path"].endswith(control)]
            if not found or found[0]["y"] < int(unsafe.split(",")[0]) + (below - 8) * per_unit:
                faults.append(f"at {size} with {unsafe} unsafe {control} of {window} is at {found}")
            game.ask("back")
            game.ask("until HomeUI 10")
        # The ribbons and coin bars of the tall windows keep their design's distance below the safe top, and the
        # shop's bar, which takes the place of the bar of the screen under it, stays clear of its title.
        for window, over in TOPS:
            if over != "HomeUI":
                continue
            game.ask(f"preview {window}")
            game.ask(f"until {window} 10")
            game.ask("wait 1")
            faults += tops_below_notch(game, window, size, unsafe, per_unit)
            game.ask("back")
            game.ask("until HomeUI 10")
        # Home's bottom row comes back in a moment after fishing.
        game.ask("wait 2")
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        for window, over in TOPS:
            if over != "MainGameUI":
                continue
            game.ask(f"preview {window}")
            game.ask(f"until {window} 10")
            game.ask("wait 1")
            faults += tops_below_notch(game, window, size, unsafe, per_unit, over="MainGameUI")
            game.ask("back")
            game.ask("until MainGameUI 10")
        faults += game.faults + game.end()
    return faults


# The tops of a window's ribbon and coin bar in layout units below the safe top, as the design's screen has them;
# the shop's and the collection's coin bars rest where the bar of the screen under it does, and over the level, which
# has none, where the shop's template puts it.
TOPS = {("AlbumMainDialog", "HomeUI"): {"Ribbon": 51},
        ("FishShopUI", "HomeUI"): {"Ribbon": 81, "Coins": 7},
        ("ShopUI", "HomeUI"): {"Ribbon": 101, "Coins": 32},
        ("ChapterUI", "HomeUI"): {"Ribbon": 61},
        ("CardDeckDetailUI", "HomeUI"): {"Ribbon": 61},
        ("RankListUI", "HomeUI"): {"Ribbon": 51},
        ("SelectAquariumDialog", "HomeUI"): {"Ribbon": 51},
        ("EditPlayerInfoUI", "HomeUI"): {"Ribbon": 71},
        ("PassDialog", "HomeUI"): {"Ribbon": 41},
        ("CollectionInGameUI", "HomeUI"): {"Coins": 32},
        ("ShopUI", "MainGameUI"): {"Ribbon": 101, "Coins": 27},
        ("CollectionInGameUI", "MainGameUI"): {"Coins": 27}}


def tops_below_notch(game, window, size, unsafe, per_unit, over="HomeUI"):
    faults = []
    safe_top = int(unsafe.split(",")[0])
    found = {}
    for sprite, part in (("ui/ribbon_red", "Ribbon"), ("ui/hud_pill", "Coins")):
        for holder in game.ask(f"holders {sprite}").get("holders", []):
            if f"/{window}/" in holder["path"] and holder["path"].endswith(f"/{part}/Back") and holder["active"]:
                found[part] = holder
    for part, design in TOPS[(window, over)].items():
        expected = safe_top + design * per_unit
        if part not in found or abs(found[part]["top"] - expected) > 6:
            faults.append(f"at {size} with {unsafe} unsafe the {part} of {window} over {over} is at "
                          f"{found.get(part)}, not at top {expected:.0f}")
    if "Coins" in found and "Ribbon" in found and found["Coins"]["bottom"] > found["Ribbon"]["top"]:
        faults.append(f"at {size} with {unsafe} unsafe the coin bar of {window} over {over} covers its title")
    return faults


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
