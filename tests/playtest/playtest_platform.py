#!/usr/bin/env python3
"""What start-up, a few deals and the time away do beyond the screen, read from the driver, the journal, the saves
and the requests a game server receives.

"preload": a new install's loading set warms the first deal's seven cards and the deck's pictures, each once; the
first deal adds the result and home windows, and home its own set; a player past the first level loads home and its
bar while loading instead. Every item is loaded as many times as asked.

"focus": home refreshes as the game comes back from the background: the daily challenge's date turns at once.

"revenue": each paid impression is forwarded to attribution and app analytics and summed: the 0.01 and 0.1 reports
and the day's thresholds, which a new day starts again; the video's own events carry its position and count.

"forcerv": after an interstitial, main wins without a video are counted; once enough are, the next deal is dealt hard
and reported, until a video pays. Daily challenges are not counted.

"partners": the launch, login-day and level events of a first day and of the next.

"segment": every request to the game server carries the common segment, with the session only where it is needed;
every analytics event carries the common properties.

"native": the settings window asks the device whether notifications are allowed, by its helper class."""

import json
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

from playtest_daily import play_daily_deal
from playtest_game import Game, go_home, level_ends, read_save, start_new_install, verdict, win_and_go_home
from playtest_services import back, events, journal, open_calendar, open_settings, since, to_result


def sets(game):
    return game.ask("preloads").get("sets", {})


def names(preload_set):
    return [(item["name"], item["count"], item["kind"]) for item in preload_set.get("items", [])]


def unfinished(all_sets):
    return [(kind, item["name"]) for kind, each in all_sets.items() for item in each["items"]
            if item["ready"] != item["count"]]


LOADING_COMMON = [("au_game_Collect1", 1, "sound"), ("AASoundItem", 6, "template")]
LOADING_EFFECTS = [("MagicStick", 1, "template"), ("AddScoreEffect", 1, "template"),
                   ("Effect_shouye_jinbi", 5, "template")] + [
    (name, 1, "template") for name in ("Effect_W2_jinbi_01", "Effect_Ani_shouye_xingxingchuxian",
                                       "Effect_W2_shoujiwu_texiao", "Effect_W2_Hit_CollectionBtn", "FlyCoinItem",
                                       "OneCoinItem", "FlyStarItem", "OneStarItem", "OneFishSimpleItem",
                                       "FlyCardBackItem")]
HOME_SET = [(name, 1, "template") for name in (
    "DailyChallengeUI", "DailyChallengeDayCell", "CollectionCardFaceItem", "CollectionCardBackItem",
    "Base_PokerCardItemWithMask", "Effect_huangguan_xingxing", "BonusRewardFlyItem")] + [
    (f"fishtank_icon_{tank}", 1, "picture") for tank in range(41001, 41005)]


def check_loading(faults, loading, first_part):
    """The loading set: its first templates, the shared sound and effects (the hit effect the art table names sits
    between them), then the deck's pictures, each name once."""
    got = names(loading)
    head = first_part + LOADING_COMMON
    if got[:len(head)] != head or got[len(head) + 1:len(head) + 1 + len(LOADING_EFFECTS)] != LOADING_EFFECTS:
        faults.append(f"the loading set holds {got[:len(head) + 1 + len(LOADING_EFFECTS)]}")
    pictures = [name for name, count, kind in got[len(head) + 1 + len(LOADING_EFFECTS):] if kind == "picture"]
    numbers = [name for name in pictures if "_num_" in name]
    if len(pictures) != len(set(pictures)) or len(numbers) != 26 or not any(name.endswith("_bg") for name in pictures):
        faults.append(f"the loading set's deck pictures are {pictures}")


def preload(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder)
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("wait 3")
        first = sets(game)
        check_loading(game.faults, first.get("InLoading", {}),
                      [("MainGameUI", 1, "template"), ("Playground", 1, "template"), ("GameCardItem", 7, "template")])
        if names(first.get("InGame", {})) != [("LevelSummaryUI", 1, "template"), ("HomeUI", 1, "template")]:
            game.faults.append(f"the first deal's set is {first.get('InGame')}")
        if "Home" in first:
            game.faults.append("the home set started before home opened")

        win_and_go_home(game, 1, back)
        game.ask("tap Play")
        win_and_go_home(game, 2, back)
        game.ask("wait 3")
        later = sets(game)
        home = names(later.get("Home", {}))
        # The last item is the fishing character's animation, as its table names it.
        if home[:len(HOME_SET)] != HOME_SET or len(home) > len(HOME_SET) + 1:
            game.faults.append(f"the home set is {home}")
        if names(later.get("InGame", {})) != names(first.get("InGame", {})):
            game.faults.append(f"the first deal's set changed in the second deal: {later.get('InGame')}")
        if unfinished(later):
            game.faults.append(f"preloaded items never loaded: {unfinished(later)}")
        log, faults = game.end(), game.faults

        # Past the first level, loading warms home and its bar instead of the first deal's cards.
        game = Game(program, folder)
        game.faults = faults
        go_home(game, 3, back)
        again = sets(game)
        check_loading(game.faults, again.get("InLoading", {}),
                      [("MainGameUI", 1, "template"), ("Playground", 1, "template"), ("NavigationUI", 1, "template"),
                       ("HomeUI", 1, "template")])
        return verdict(game.faults, log + game.end())


def calendar_date(game):
    """The two-digit days the home screen shows."""
    return sorted({text for text in game.texts() if len(text) == 2 and text.isdigit()})


def focus(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder, debug=True)
        start_new_install(game)
        win_and_go_home(game, 1, back)
        # The calendar's entrance shows from level 22, with today's day on it.
        game.ask("option MainLevelID 22")
        game.ask("tap Play")
        win_and_go_home(game, 2, back)
        shown = calendar_date(game)
        if "01" not in shown:
            game.faults.append(f"home on 1 March shows the days {shown}")
        # The next day comes while the game runs; home shows it the moment the player comes back to the game.
        game.ask("clock 86400")
        game.ask("away 2")
        shown = calendar_date(game)
        if "02" not in shown or "01" in shown:
            game.faults.append(f"back in the game on 2 March, home shows the days {shown}")
        return verdict(game.faults, game.end())


def app_events(lines, name):
    return [line["args"].get("parameters", {}) for line in lines
            if line["service"] == "app_analytics" and line["op"] == "event" and line["args"].get("event") == name]


def video(game, folder, amount):
    """Wins a deal and watches the result's video, paying `amount` for its impression; answers the journal lines."""
    game.steer("ads", {"revenue": amount})
    game.ask("tap Play")
    to_result(game)
    mark = len(journal(folder))
    game.ask("tap Video")
    game.ask("wait 8")
    lines = since(folder, mark)
    game.ask("tap Continue", must=False)
    go_home(game, 0, back)
    return lines


def revenue(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder)
        # Only the videos pay: no interstitial comes between them.
        game.steer("ads", {"fill": {"rewarded": True, "interstitial": False, "banner": False}})
        start_new_install(game)
        win_and_go_home(game, 1, back)

        # 0.25 dollars: both buckets report it, and the day's total passes the first two thresholds (0.1, 0.2).
        lines = video(game, folder, 0.25)
        paid = [line["args"] for line in lines if line["service"] == "attribution" and line["op"] == "ad_revenue"]
        impression = app_events(lines, "ad_impression")
        if [(each.get("revenue"), each.get("currency")) for each in paid] != [(0.25, "USD")]:
            game.faults.append(f"a paid video reached attribution as {paid}")
        if [(each.get("value"), each.get("ad_format")) for each in impression] != [(0.25, "Rewarded")]:
            game.faults.append(f"a paid video reached app analytics as {impression}")
        reports = [(event, [each.get("value") for each in app_events(lines, event)])
                   for event in ("Total_Ads_Revenue_001", "Total_Ads_Revenue_01", "AdLTV_OneDay_Top10Percent",
                                 "AdLTV_OneDay_Top20Percent", "AdLTV_OneDay_Top30Percent")]
        if reports != [("Total_Ads_Revenue_001", [0.25]), ("Total_Ads_Revenue_01", [0.25]),
                       ("AdLTV_OneDay_Top10Percent", [0.1]), ("AdLTV_OneDay_Top20Percent", [0.2]),
                       ("AdLTV_OneDay_Top30Percent", [])]:
            game.faults.append(f"0.25 dollars in a day reported {reports}")
        # The video's own events: requested, shown and paid at its position, each counted for the install.
        rewards = [(args.get("properties", {}).get("status"), args.get("properties", {}).get("position"))
                   for args in (line["args"] for line in events(lines, "ads_reward"))]
        if [status for status, _ in rewards][:3] != ["request", "show", "reward"] or \
                {position for _, position in rewards} != {"rv_main_level_pass_summary"}:
            game.faults.append(f"the result's video reported {rewards}")
        counts = [app_events(lines, event) for event in ("Rv_Click_Count", "Rv_Impression_Count")]
        if counts != [[{"count": 1}], [{"count": 1}]] or not app_events(lines, "Rv_Pass"):
            game.faults.append(f"the first video's partner counts are {counts}, Rv_Pass {app_events(lines, 'Rv_Pass')}")

        # 0.07 more: only the 0.01 bucket reports, and the day's total (0.32) passes the third threshold alone.
        lines = video(game, folder, 0.07)
        reports = [(event, [round(each.get("value"), 4) for each in app_events(lines, event)])
                   for event in ("Total_Ads_Revenue_001", "Total_Ads_Revenue_01", "AdLTV_OneDay_Top20Percent",
                                 "AdLTV_OneDay_Top30Percent")]
        if reports != [("Total_Ads_Revenue_001", [0.07]), ("Total_Ads_Revenue_01", []),
                       ("AdLTV_OneDay_Top20Percent", []), ("AdLTV_OneDay_Top30Percent", [0.3])]:
            game.faults.append(f"0.07 dollars more reported {reports}")
        if app_events(lines, "Rv_Click_Count") != [{"count": 2}]:
            game.faults.append(f"the second video counted {app_events(lines, 'Rv_Click_Count')}")
        game.ask("away 1")
        record = read_save(folder, "AdsRevenueSave")
        if [round(record.get(key, -1), 4) for key in ("countFor001", "countFor01", "countToday",
                                                      "countTotalInHistory")] != [0, 0.07, 0.32, 0.32]:
            game.faults.append(f"after 0.25 and 0.07 dollars the revenue record is {record}")

        # A new day: the day's total starts again, and its first threshold is reported again.
        game.ask("clock 86400")
        game.ask("away 2")
        lines = video(game, folder, 0.15)
        if [each.get("value") for each in app_events(lines, "AdLTV_OneDay_Top10Percent")] != [0.1]:
            game.faults.append(f"0.15 dollars on a new day reported {app_events(lines, 'AdLTV_OneDay_Top10Percent')}")
        game.ask("away 1")
        if round(read_save(folder, "AdsRevenueSave").get("countToday", -1), 4) != 0.15:
            game.faults.append(f"the new day's revenue record is {read_save(folder, 'AdsRevenueSave')}")
        return verdict(game.faults, game.end())


def force_rv(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder, debug=True)
        start_new_install(game)
        win_and_go_home(game, 1, back)
        game.ask("option MainLevelID 20")
        # No interstitial seen yet (the result's fails to show): wins without a video count nothing.
        game.steer("ads", {"outcome": "display_fail"})
        game.ask("tap Play")
        win_and_go_home(game, 2, back)
        game.ask("away 1")
        if read_save(folder, "ForceRv").get("noRvLevelCount", 0) != 0:
            game.faults.append(f"a win before any interstitial counted: {read_save(folder, 'ForceRv')}")

        # An interstitial from the pause window's home, the install's first.
        game.steer("ads", {"seconds": 2, "outcome": "complete"})
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 2")
        game.ask("tap Menu")
        game.ask("until GamePauseUI 5")
        mark = len(journal(folder))
        game.ask("tap Home")
        game.ask("wait 6")
        go_home(game, 3, back)
        lines = since(folder, mark)
        shown = [(args.get("properties", {}).get("status"), args.get("properties", {}).get("position"),
                  args.get("properties", {}).get("channel"))
                 for args in (line["args"] for line in events(lines, "ads_interstitial"))]
        if shown[:3] != [("request", "inv_levelpause", ""), ("show", "inv_levelpause", "desktop"),
                         ("close", "inv_levelpause", "desktop")]:
            game.faults.append(f"the pause's interstitial reported {shown}")
        impressions = [line["args"].get("parameters") for line in lines if line["service"] == "social"
                       and line["args"].get("event") == "Ad_Impression_Count"]
        if len(app_events(lines, "Ad_Click_Count")) != 1 or impressions != [{"count": "1"}]:
            game.faults.append(f"the first interstitial's partner events: {app_events(lines, 'Ad_Click_Count')}, "
                               f"shown {impressions}")
        game.ask("away 1")
        if read_save(folder, "OneOffSave").get("eventDictionary", {}).get("InsertVideoShow") != 1:
            game.faults.append(f"the first interstitial left the one-off flags {read_save(folder, 'OneOffSave')}")

        # Seven wins without a video are on the count; the eighth makes the next deal hard.
        game.ask("option NoRvLevelTimes 7")
        game.ask("tap Play")
        win_and_go_home(game, 4, back)
        game.ask("away 1")
        if read_save(folder, "ForceRv").get("noRvLevelCount") != 8:
            game.faults.append(f"a win without a video after an interstitial left {read_save(folder, 'ForceRv')}")
        for deal in (1, 2):
            mark = len(journal(folder))
            game.ask("tap Play")
            game.ask("until MainGameUI 30")
            game.ask("wait 1")
            control = [line["args"].get("properties", {}) for line in events(since(folder, mark), "rv_control")]
            if [(each.get("type"), each.get("trigger_time")) for each in control] != [(1, deal)]:
                game.faults.append(f"hard deal {deal} reported {control}")
            game.ask("away 1")
            dealt = read_save(folder, "MainPlay")
            hard = dealt.get("usedSeedsHardDraw1", []) + dealt.get("usedSeedsHardDraw3", [])
            if dealt.get("topLevelData", {}).get("curSeed") not in hard:
                game.faults.append(f"hard deal {deal} was dealt seed {dealt.get('topLevelData')}, not one of {hard}")
            if deal == 1:
                game.ask("win")
                game.ask("until RoundRewardDialog 30")
                game.ask("wait 1")
                game.ask("tap Continue")
                go_home(game, 5, back)
        # A video paid in the second hard deal's result ends the count: the deal after it is dealt as it comes.
        game.ask("win")
        game.ask("until RoundRewardDialog 30")
        game.ask("wait 2")
        mark = len(journal(folder))
        game.ask("tap Video")
        game.ask("wait 8")
        # The video's events carry the wins without a video as they stood: eight, and the two hard deals.
        intervals = [line["args"].get("properties", {}).get("interval")
                     for line in events(since(folder, mark), "ads_reward")]
        if not intervals or intervals[0] != 10:
            game.faults.append(f"the video after ten wins without one reported the intervals {intervals}")
        game.ask("tap Continue", must=False)
        go_home(game, 6, back)
        game.ask("away 1")
        record = read_save(folder, "ForceRv")
        if (record.get("noRvLevelCount"), record.get("controlDifficultTimes")) != (0, 2):
            game.faults.append(f"after two hard deals and a paid video the record is {record}")
        mark = len(journal(folder))
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 1")
        if events(since(folder, mark), "rv_control"):
            game.faults.append("the deal after a paid video was still dealt hard")

        # A daily challenge won without a video is no main win: the count stays.
        game.ask("tap Menu")
        game.ask("until GamePauseUI 5")
        game.ask("tap Home")
        go_home(game, 7, back)
        # The debug jump itself ends the main levels up to it, as wins.
        game.ask("option MainLevelID 22")
        game.ask("wait 6")
        game.ask("away 1")
        before = read_save(folder, "ForceRv").get("noRvLevelCount")
        open_calendar(game)
        play_daily_deal(game, "daily")
        game.ask("away 1")
        if ends := [end for end in level_ends(folder)[-1:] if end != "success"]:
            game.faults.append(f"the daily challenge ended as {ends}")
        if read_save(folder, "ForceRv").get("noRvLevelCount") != before:
            game.faults.append(f"a daily challenge won without a video took the count from {before} to "
                               f"{read_save(folder, 'ForceRv')}")
        return verdict(game.faults, game.end())


def partner_events(lines, name):
    """The services that heard the partner event `name`."""
    return sorted({line["service"] for line in lines if line["op"] == "event" and line["args"].get("event") == name})


def partners(program):
    faults, log = [], []
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1, back)
        lines = journal(folder)
        heard = {event: partner_events(lines, event) for event in (
            "first_open", "session_start", "Login_Count", "Login_Day", "Login_Day2", "Level_1_Achieved", "User_Level",
            "completed_tutorial", "First_Loading_Complete")}
        wanted = {"first_open": ["app_analytics"], "session_start": ["app_analytics"],
                  "Login_Count": ["attribution", "social"], "Login_Day": ["app_analytics", "attribution", "social"],
                  "Login_Day2": [], "Level_1_Achieved": ["app_analytics", "attribution"],
                  "User_Level": ["app_analytics", "attribution", "social"], "completed_tutorial": ["social"],
                  "First_Loading_Complete": ["attribution", "social"]}
        if heard != wanted:
            faults.append(f"a first day's launch and first win told the partners {heard}")
        log += game.end()
        faults += game.faults

        # A second launch that day, and a first launch on the next.
        for clock, day_events in (("2026-03-01T18:00:00", {"session_start": ["app_analytics"], "first_open": [],
                                                             "Login_Day": [], "Login_Day2": []}),
                                  ("2026-03-02T09:00:00", {"session_start": ["app_analytics"], "first_open": [],
                                                           "Login_Day": ["app_analytics", "attribution", "social"],
                                                           "Login_Day2": ["app_analytics", "attribution"]})):
            mark = len(journal(folder))
            game = Game(program, folder, clock=clock)
            go_home(game, 2, back)
            # App analytics takes events once it has answered that it is ready; those sent before wait, in order,
            # for the next one, here the deal's.
            game.ask("tap Play")
            win_and_go_home(game, 3, back)
            lines = since(folder, mark)
            heard = {event: partner_events(lines, event) for event in day_events}
            if heard != day_events:
                faults.append(f"the launch of {clock} told the partners {heard}")
            log += game.end()
            faults += game.faults
    return verdict(faults, log)


class GameServer:
    """A game server on this machine that keeps every request's path and body: the login gives a user and a session,
    every other request is answered empty."""

    def __init__(self):
        self.requests = []
        server = self

        class Handler(BaseHTTPRequestHandler):
            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                server.requests.append((self.path, json.loads(body)))
                answer = {"content": json.dumps({"userId": "u-42", "sessionId": "s-77"})} \
                    if self.path.endswith("/api/login_all") else {}
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.end_headers()
                self.wfile.write(json.dumps(answer).encode())

            def log_message(self, *arguments):
                pass

        self.http = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.http.serve_forever, daemon=True).start()

    def url(self):
        return f"http://127.0.0.1:{self.http.server_port}"

    def close(self):
        self.http.shutdown()
        self.http.server_close()


SEGMENT = ["deployPlatform", "clientId", "adid", "userId", "userCoins", "canPlayLevel", "currentLevel", "version",
           "gameVersion", "clientReportTime", "session", "gaid", "osVersion", "installVersion", "dayAge", "debugUser"]


def segment(program):
    server = GameServer()
    try:
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            settings = folder / "settings.json"
            # A debug run talks to the beta server and sends the content in the clear.
            settings.write_text(json.dumps({"betaServerUrl": server.url()}))
            game = Game(program, folder, "--settings", str(settings), debug=True)
            start_new_install(game)
            game.ask("until MainGameUI 30")
            game.ask("wait 3")
            coins = game.ask("coins").get("coins")
            requests = [(path.rsplit("/api/", 1)[-1], body.get("content", {})) for path, body in server.requests]
            if [path for path, _ in requests][:2] != ["login_all", "user/save"]:
                game.faults.append(f"the game server heard {[path for path, _ in requests]}")
            for path, content in requests[:2]:
                keys = [key for key in content if key != "data"]
                wanted = [key for key in SEGMENT if key != "session" or path == "user/save"]
                if keys != wanted:
                    game.faults.append(f"the common segment of {path} has the keys {keys}")
                figures = {key: content.get(key) for key in ("deployPlatform", "userCoins", "canPlayLevel",
                                                             "currentLevel", "gameVersion", "dayAge", "debugUser")}
                if figures != {"deployPlatform": "googleplay", "userCoins": coins, "canPlayLevel": 0,
                               "currentLevel": 1, "gameVersion": "0", "dayAge": 0, "debugUser": 0}:
                    game.faults.append(f"the common segment of {path} says {figures} with {coins} coins")
            # The login's answer names the user and the session that later requests carry.
            saved = dict(requests[1:2]).get("user/save", {})
            if (saved.get("userId"), saved.get("session")) != ("u-42", "s-77"):
                game.faults.append(f"the upload after the login carries {saved.get('userId')}, {saved.get('session')}")

            # Every analytics event carries the common properties, read when it is sent.
            tracked = [line["args"].get("properties", {}) for line in journal(folder)
                       if line["service"] == "analytics" and line["op"] == "track"]
            common = {key for each in tracked for key in each if key.startswith("cm_")}
            if not tracked or any({"cm_channel": "Google", "cm_platform": "mobile"}.items() - each.items()
                                  for each in tracked) or any(each.get("cm_user_day_age", 0) < 1 for each in tracked):
                game.faults.append(f"the analytics events carry {tracked[-1:]}")
            if len(common) != 10:
                game.faults.append(f"the analytics events carry the common properties {sorted(common)}")
            last = tracked[-1] if tracked else {}
            if last.get("cm_user_coin") != coins or last.get("cm_user_deal_normal_level") != 1:
                game.faults.append(f"the last event says {last} with {coins} coins on level 1")
            return verdict(game.faults, game.end())
    finally:
        server.close()


def native(program):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        game = Game(program, folder)
        start_new_install(game)
        win_and_go_home(game, 1, back)
        for allowed in (True, False):
            game.steer("native", {"notificationsEnabled": allowed})
            mark = len(journal(folder))
            if open_settings(game):
                calls = [(line["args"].get("class"), line["args"].get("args"), line["args"].get("result"))
                         for line in since(folder, mark, "native", "call")
                         if line["args"].get("method") == "IsNotificationEnable0"]
                if calls[:1] != [("com.tavrin.velmora.Utils", ["currentActivity"], allowed)]:
                    game.faults.append(f"the settings window asked the device {calls} with notifications {allowed}")
                game.ask("back")
                game.ask("wait 1")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    parts = {"preload": preload, "focus": focus, "revenue": revenue, "forcerv": force_rv, "partners": partners,
             "segment": segment, "native": native}
    sys.exit(parts[sys.argv[2]](sys.argv[1]))
