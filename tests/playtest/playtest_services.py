#!/usr/bin/env python3
"""What reaches the outside services, read from the journal, the saves and the windows.

"away": going to the background schedules the day reminders and coming back cancels them; a long absence restarts
softly, and the chat keeps the one start of the run. One while fishing leaves home its aquarium. A video that failed to show leaves no excuse once a window has opened since: a long absence then ends the run
as "app_end" and restarts softly. A long absence inside a video (a pause within the ad's own pause) never restarts,
and the watched video still pays. The rank list reports "enter_view" as the window manager shows it.

"start": a garbled consent save is written again as a new record before the player answers; the settings file's store
channel picks the attribution token, which reaches the service signed with the app secret. The quick-play switch of a new install
follows its A/B group. A language chosen from the debug panel reaches the open window's texts.

"adkind": a video reaches the ad layer of a known family from the settings file, and no other.

"profile": a system that forbids notifications switches the game's own off when the settings window opens. A stored
nickname with a space keeps it through an edit, and a typed character that no font has is refused.

"debug": the debug panel's ad inspector lists the ad units and their states; its resolution button resizes the window
and the screen's layout with it; rapid pass switched on at home reaches
the next deal, and so does rapid stuck. Entering a daily challenge marks it entered once and for all; under the daily rapid pass the calendar's
play button marks the day's deal won without opening it.

"pause": once interstitials are unlocked, the pause window's choice waits behind the interstitial, the window still
open, and ends the deal as its kind after it."""

import base64
import json
import struct
import sys
import tempfile
from pathlib import Path

from playtest_game import Game, go_home, read_save, save_text, start_new_install, verdict, win_and_go_home


DAILY = "LevelProgressDailyChallenge"


def device(folder, group_digit):
    """Gives the new install a device id whose last hex digit places it in an A/B device group (0-3 group 1, 4-7
    group 2, 8-b group 3, c-f group 4); the quick-play test's variant B is for groups 1 and 2."""
    (Path(folder) / "preferences.json").write_text(json.dumps({"deviceId": "5eed" * 7 + "000" + group_digit}))


def journal(folder):
    path = Path(folder) / "services.jsonl"
    return [json.loads(line) for line in path.read_text().splitlines()] if path.exists() else []


def since(folder, mark, service=None, op=None):
    return [line for line in journal(folder)[mark:]
            if (service is None or line["service"] == service) and (op is None or line["op"] == op)]


def events(lines, name):
    return [line for line in lines if line["args"].get("event") == name]


def restarted(game, folder, mark, seconds=3):
    """Whether a soft restart comes within `seconds`: its loading window shows, or its launch steps report again
    (a window closing everything on the way home may take the loading window with it)."""
    for _ in range(int(seconds * 4)):
        if "LoadingWindowUI" in game.ask("windows").get("windows", []):
            return True
        game.ask("wait 0.25")
    return bool(events(since(folder, mark, "analytics"), "app_launch"))


def to_result(game):
    game.ask("until MainGameUI 30")
    game.ask("win")
    game.ask("until RoundRewardDialog 30")
    game.ask("wait 2")


def away(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("wait 2")

        # Reminders while away, gone again three frames after the return.
        mark = len(journal(folder))
        game.ask("away 120")
        scheduled = since(folder, mark, "notifications", "schedule")
        if not scheduled:
            game.faults.append("going to the background scheduled no reminder")
        game.ask("wait 0.5")
        if not since(folder, mark, "notifications", "cancel_all"):
            game.faults.append("coming back cancelled no reminder")

        # A long absence with no reason restarts softly; the chat keeps the start it had.
        mark = len(journal(folder))
        game.ask("away 700")
        if not restarted(game, folder, mark):
            game.faults.append("a long absence in the first deal did not restart")
        # A new player lands in the first deal again, with its how-to-play pages.
        game.ask("until HelpContentUI 30")
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        starts = since(folder, 0, "customer_service", "start")
        if len(starts) != 1:
            game.faults.append(f"the chat started {len(starts)} times in one run")

        win_and_go_home(game, 1, lambda game, top: game.ask("back", must=False).get("ok"))
        # A long absence while fishing: the soft restart closes the fishing window, and home has its aquarium back,
        # taking taps, rather than the fishing scene's sky over a background that takes none.
        game.ask("tap Bottom/Fishing")
        game.ask("until FishingMainDialog 10")
        game.ask("wait 2")
        mark = len(journal(folder))
        game.ask("away 700")
        if not restarted(game, folder, mark):
            game.faults.append("a long absence while fishing did not restart")
        go_home(game, 2, lambda game, top: game.ask("back", must=False).get("ok"))
        game.ask("wait 1")
        if "CommonBgRoot" not in game.targets():
            game.faults.append("after a soft restart from fishing, home's background is not the aquarium")
        # A video that fails to show; the result window's way home opens windows after it.
        game.ask("tap Play")
        to_result(game)
        game.steer("ads", {"outcome": "display_fail"})
        game.ask("tap Video")
        game.ask("wait 2")
        game.steer("ads", {"outcome": "complete"})
        game.ask("tap Continue")
        go_home(game, 2, lambda game, top: game.ask("back", must=False).get("ok"))
        game.ask("wait 2")
        mark = len(journal(folder))
        game.ask("away 700")
        if not restarted(game, folder, mark):
            game.faults.append(f"a long absence after a failed video did not restart: {game.ask('windows')}")
        if not events(since(folder, mark, "analytics"), "app_end"):
            game.faults.append("a long absence after a failed video sent no app_end")
        if not game.ask("until HomeUI 30", must=False).get("ok"):
            go_home(game, 3, lambda game, top: game.ask("back", must=False).get("ok"))

        # A long absence inside a watched video.
        game.ask("wait 2")
        game.ask("tap Play")
        to_result(game)
        before = game.ask("coins").get("coins")
        mark = len(journal(folder))
        game.ask("tap Video")
        game.ask("wait 1")
        game.ask("away 700")
        if restarted(game, folder, mark, 8):
            game.faults.append("a long absence inside a video restarted the game")
        if game.ask("coins").get("coins") == before:
            game.faults.append("the video watched around an absence did not pay")

        mark = len(journal(folder))
        game.ask("preview RankListUI")
        game.ask("wait 1")
        views = [line["args"] for line in events(since(folder, mark, "analytics"), "enter_view")]
        if not any(args.get("properties", args).get("view_id") == "rank_list_ui" for args in views):
            game.faults.append(f"the rank list sent no enter_view: {views}")
        return verdict(game.faults, game.end())


def start(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        (folder / "GDPR").write_text("not a save at all")
        settings = folder / "settings.json"
        settings.write_text(json.dumps({"distChannel": 1}))
        device(folder, "9")
        game = Game(program, folder, "--settings", str(settings))
        game.ask("until TermsNotice 30")
        # Leaving writes what is dirty at once.
        game.ask("away 1")
        consent = read_save(folder, "GDPR")
        if consent != {"state": 0}:
            game.faults.append(f"the garbled consent save was written as {consent}")
        # Nothing loads until the terms are accepted: the loading bar and its share wait out of sight, and come
        # back as loading starts.
        share = lambda: [text for text in game.texts() if text.endswith("%")]
        if share():
            game.faults.append(f"the loading bar shows {share()} under the terms notice")
        game.ask("tap Confirm")
        game.ask("wait 0.3")
        if not share():
            game.faults.append("the loading bar did not come back once the terms were accepted")
        for command in ("until HelpContentUI 30", "guides-done", "tap Play", "until MainGameUI 30"):
            game.ask(command)
        game.ask("wait 3")
        starts = [line["args"] for line in since(folder, 0, "attribution", "start")]
        if [(args.get("appToken"), args.get("signed")) for args in starts] != [("vlmapple0001", True)]:
            game.faults.append(f"the attribution service started as {starts}")

        groups = read_save(folder, "ABTestSave").get("abTestDict", {})
        quick = groups.get("AB_QuickPlay", {}).get("logicGroupId")
        settings_save = read_save(folder, "PlayerSettingSave")
        if quick is None or settings_save.get("IsQuickPlayForCollect") != (quick == 1):
            game.faults.append(f"quick play is {settings_save.get('IsQuickPlayForCollect')} for A/B variant {quick}")

        before = set(game.texts())
        game.ask("option LocalizationType 2")
        game.ask("wait 0.5")
        after = set(game.texts())
        if after == before:
            game.faults.append(f"a language from the debug panel left the level in the old one: {sorted(after)}")
        game.ask("option LocalizationType 0")
        return verdict(game.faults, game.end())


def ad_kind(program):
    """The settings file's ad family: a video is shown by a layer of a known kind (2 as well as the default 1), and
    by no layer of another, though that layer starts and loads as its network does."""
    faults, log = [], []
    for kind, shown in ((2, True), (3, False)):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            settings = folder / "settings.json"
            settings.write_text(json.dumps({"adsType": kind}))
            game = Game(program, folder, "--settings", str(settings))
            start_new_install(game)
            win_and_go_home(game, 1, back)
            game.ask("tap Play")
            to_result(game)
            mark = len(journal(folder))
            game.ask("tap Video")
            game.ask("wait 8")
            shows = since(folder, mark, "ads", "show")
            started = since(folder, 0, "ads", "initialize")
            if bool(shows) != shown or not started:
                faults.append(f"with ad family {kind} the result's video showed {shows}, the layer started {started}")
            log += game.end()
            faults += game.faults
    return verdict(faults, log)


def back(game, top):
    if top == "BoxRewardDialog":
        game.ask("wait 2.2")
        return game.ask("tap Collect", must=False).get("ok")
    return game.ask("back", must=False).get("ok")


def open_settings(game):
    for _ in range(5):
        game.ask("tap Settings", must=False)
        if game.ask("until SettingUI 2", must=False).get("ok"):
            return True
    game.faults.append(f"the settings window did not open over {game.ask('windows')}")
    return False


def profile(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1, back)
        # The system forbids notifications: the settings window switches the game's own off.
        game.steer("native", {"notificationsEnabled": False})
        open_settings(game)
        game.ask("back")
        game.ask("wait 1")
        game.ask("away 1")
        if read_save(folder, "NotificationData").get("IsEnable") is not False:
            game.faults.append(f"with notifications forbidden the game's switch is {read_save(folder, 'NotificationData')}")
        game.steer("native", {"notificationsEnabled": True})
        log, faults = game.end(), game.faults

        # A stored name with a space, edited: the space stays, and a character no font has is refused.
        record = read_save(folder, "PlayerProfileSave")
        record["PlayerNickname"] = base64.b64encode("Ann Lee".encode()).decode()
        (folder / "PlayerProfileSave").write_text(save_text(record))
        game = Game(program, folder)
        game.faults = faults
        go_home(game, 2, back)
        if open_settings(game):
            game.ask("tap Head")
            game.ask("until EditPlayerInfoUI 10")
            game.ask("tap Name")
            game.ask("type \ue000X")
            game.ask("wait 0.5")
            shown = game.ask("texts")
            if shown.get("clipped"):
                game.faults.append(f"the name field shows what no font draws: {shown.get('clipped')}")
            game.ask("tap Confirm")
            game.ask("wait 1")
            game.ask("away 1")
            stored = base64.b64decode(read_save(folder, "PlayerProfileSave").get("PlayerNickname", "")).decode()
            if " " not in stored or "\ue000" in stored or "X" not in stored:
                game.faults.append(f"editing the name 'Ann Lee' and typing a box and X stored {stored!r}")
        return verdict(game.faults, log + game.end())


def debug(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        settings = folder / "settings.json"
        settings.write_text(json.dumps({"backDoorCode": "3,1,4"}))
        # Rapid pass collects the deal through quick finish, which this group starts with.
        device(folder, "1")
        game = Game(program, folder, "--settings", str(settings))
        start_new_install(game)
        win_and_go_home(game, 1, back)
        if not game.ask("enter-code 314").get("panel"):
            game.faults.append("the back door's code did not bring up the panel")
        game.ask("option OpenAdInspector")
        game.ask("wait 0.5")
        game.log.seek(0)
        inspected = [line for line in game.log.read().splitlines() if "ad inspector:" in line]
        if not any("rewarded" in line or "rv" in line for line in inspected):
            game.faults.append(f"the ad inspector listed {inspected}")
        # The resolution button gives the window that many pixels, and the screen is laid out again within them.
        for command in ("option screenWidth 450", "option screenHeight 800", "option SetResolution", "wait 0.5"):
            game.ask(command)
        shot = folder / "resolution.png"
        game.ask(f"shot {shot}")
        size = struct.unpack(">II", shot.read_bytes()[16:24]) if shot.exists() else None
        outside = [t for t in game.ask("targets").get("targets", []) if not (0 <= t["x"] < 450 and 0 <= t["y"] < 800)]
        if size != (450, 800) or outside:
            game.faults.append(f"the resolution button left a window of {size}, with controls outside it: {outside}")
        for command in ("option screenWidth 750", "option screenHeight 1334", "option SetResolution", "wait 0.5"):
            game.ask(command)
        # Rapid pass switched on at home reaches the next deal: its first draw collects the whole deal.
        game.ask("option RapidPass 1")
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 1")
        game.ask("tap StockButton")
        if not game.ask("until RoundRewardDialog 60", must=False).get("ok"):
            game.faults.append("rapid pass switched on at home did not reach the next deal")
        game.ask("option RapidPass 0")
        for _ in range(10):
            game.ask("wait 0.5")
            if game.can_tap("Continue"):
                game.ask("tap Continue")
                break
        go_home(game, 2, back)

        # The calendar's play: entering a deal marks the daily challenge entered; under the daily rapid pass the
        # play button marks the day's next deal won without opening it.
        game.ask("option MainLevelID 22")
        open_calendar(game)
        game.ask("tap Content/Play")
        if not game.ask("until MainGameUI 30", must=False).get("ok"):
            game.faults.append("the calendar's play did not open a deal")
        game.ask("away 1")
        flags = read_save(folder, "OneOffSave").get("eventDictionary", {})
        if flags.get("EnterDailyChallenge") != 1:
            game.faults.append(f"entering a daily challenge left the one-off flags {flags}")
        game.ask("tap Menu")
        game.ask("until GamePauseUI 5")
        game.ask("tap Home")
        go_home(game, 3, back)
        game.ask("option RapidPassDC 1")
        game.ask("away 1")
        before = read_save(folder, DAILY)
        open_calendar(game)
        game.ask("tap Content/Play")
        game.ask("wait 2")
        game.ask("away 1")
        if "MainGameUI" in game.ask("windows").get("windows", []) or read_save(folder, DAILY) == before:
            game.faults.append(f"the daily rapid pass opened {game.ask('windows')} and left the calendar as it was")

        # Rapid stuck switched on away from a deal reaches the next one: past five moves the deal counts as stuck.
        game.ask("option RapidPassDC 0")
        game.ask("option RapidStuck 1")
        if not game.ask("until HomeUI 30", must=False).get("ok"):
            go_home(game, 4, back)
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 1")
        for _ in range(8):
            game.ask("tap StockButton")
            game.ask("wait 0.6")
            if "CardGameStuckDialog" in game.ask("windows").get("windows", []):
                break
        else:
            game.faults.append(f"rapid stuck switched on at home left eight draws unstuck: {game.ask('windows')}")
        game.ask("option RapidStuck 0")
        return verdict(game.faults, game.end())


def open_calendar(game):
    for _ in range(5):
        game.ask("tap DailyChallenge/Button", must=False)
        if game.ask("until DailyChallengeUI 2", must=False).get("ok"):
            break
    game.ask("wait 3")


def pause(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder)
        start_new_install(game)
        for index in range(1, 5):
            if index > 1:
                game.ask("tap Play")
            win_and_go_home(game, index, back)
            game.ask("wait 2")
        # Four wins unlock the interstitials; the pause's plays before the choice closes the window.
        game.steer("ads", {"seconds": 3})
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 2")
        game.ask("tap Menu")
        game.ask("until GamePauseUI 5")
        mark = len(journal(folder))
        game.ask("tap Home")
        game.ask("wait 1")
        shows = since(folder, mark, "ads", "show")
        if not shows or "GamePauseUI" not in game.ask("windows").get("windows", []):
            game.faults.append(f"the pause's home: shows {shows} over {game.ask('windows')}")
        if not game.ask("until HomeUI 30", must=False).get("ok"):
            go_home(game, 5, back)
        ends = [line["args"].get("properties", line["args"]).get("quit_type")
                for line in events(since(folder, mark, "analytics"), "level_end")]
        if ends != ["back_home"]:
            game.faults.append(f"the pause's home after its interstitial ended the deal as {ends}")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    parts = {"away": away, "start": start, "adkind": ad_kind, "profile": profile, "debug": debug, "pause": pause}
    sys.exit(parts[sys.argv[2]](sys.argv[1]))
