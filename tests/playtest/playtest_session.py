#!/usr/bin/env python3
"""The installation's record over three days of play, read from its save. The first start stamps the install (its
version, time, device and visitor ids) and counts one open on a first day; the starting coins and diamonds come once.
A second start a day later, after a pause of more than 30 seconds, counts a launch and a second play day and keeps
the install's stamps and the wallet. A day that turns while the game stays open is counted within the helper's
10-second look at the date, with no pause or restart, and reports nothing a start would. Each start reports the
loading's start and end with the day's first snapshot of the player between them, and brings the crash reporter up
once with the channel's id and turns its exception handler on, unless the reporter does not come up, which is only
logged, as is a garbled cache of unsent event logs."""

import csv
import json
import sys
import tempfile
import uuid
from datetime import datetime, timezone
from pathlib import Path

from playtest_game import CONTENT, Game, read_save, start_new_install, verdict

COIN, DIAMOND = "20001", "20004"


def feature(key, kind=int):
    with open(CONTENT / "config" / "FeatureConfig.csv", newline="") as table:
        return next(kind(row[1]) for row in csv.reader(table) if row and row[0] == key)


def stamp(text):
    return int(datetime.fromisoformat(text).replace(tzinfo=timezone.utc).timestamp())


def start_up(folder, mark):
    """From line `mark` of the service journal on: the crash reporter's start-up calls, the loading's two developer
    events and the day's first snapshot of the player; and the journal's length."""
    path = Path(folder) / "services.jsonl"
    lines = [json.loads(line) for line in path.read_text().splitlines()][mark:] if path.exists() else []
    calls = [(line["op"], line["args"]) for line in lines
             if line["service"] == "crash_reporter" and line["op"] in ("debug_mode", "init", "exception_handler")]
    events = [line["args"].get("event", "") for line in lines if line["service"] == "analytics"]
    loading = [event for event in events if event.endswith("_loading") or event == "user_snapshot"]
    return calls, loading, mark + len(lines)


def main(program):
    version = feature("AppConfig_VersionCodeGoogle")
    coins, diamonds = feature("CommonConst_InitCoin"), feature("CommonConst_InitDiamond")
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, folder, clock="2026-03-01T10:00:00")
        start_new_install(game)
        game.ask("until MainGameUI 30")
        game.ask("wait 3")
        first = read_save(folder, "AppService")
        expected = {"installVer": version, "ver": version, "openCount": 1, "todayOpenCount": 1, "playday": 1,
                    "launchCount": 0, "clientID": "5eed" * 7 + "0001"}
        for key, value in expected.items():
            if first.get(key) != value:
                faults.append(f"new install: {key} is {first.get(key)}, not {value}")
        if abs(first.get("installUtcTime", 0) - stamp("2026-03-01T10:00:00")) > 10:
            faults.append(f"new install: installed at {first.get('installUtcTime')}")
        try:
            uuid.UUID(first.get("visitorId", ""))
        except ValueError:
            faults.append(f"new install: visitor id {first.get('visitorId')!r}")
        wallet = read_save(folder, "PropertySave").get("playerPropertyDic", {})
        if wallet.get(COIN) != coins or wallet.get(DIAMOND) != diamonds:
            faults.append(f"new install: the wallet holds {wallet}, not {coins} coins and {diamonds} diamonds")
        marks = read_save(folder, "OneOffSave").get("eventDictionary", {})
        if marks.get("SendInitCoin") != 1 or marks.get("SendInitDiamond") != 1:
            faults.append(f"new install: the starting grants are not marked: {marks}")
        app_id = feature("CrashReporter_GoogleAppId", str)
        calls, loading, mark = start_up(folder, 0)
        if calls != [("init", {"appId": app_id, "initialized": True}), ("exception_handler", {})]:
            faults.append(f"first start: the crash reporter was called {calls}")
        if loading != ["dev_start_loading", "user_snapshot", "dev_finished_loading"]:
            faults.append(f"first start: the loading reported {loading}")
        # Put away for 40 s: the pause counts the foreground seconds.
        game.ask("away 40")
        game.ask("wait 1")
        if read_save(folder, "AppService").get("totalPlaySec", 0) < 3:
            faults.append(f"after a pause the play seconds are {read_save(folder, 'AppService').get('totalPlaySec')}")
        faults += game.faults
        game.end()

        # This time the reporter does not come up, and the cache of unsent event logs is garbled.
        (Path(folder) / "services.json").write_text(json.dumps({"crashReporter": {"unavailable": True}}))
        (Path(folder) / "store.json").write_text(json.dumps({"tracking.log.cache.key": "{not a cache"}))
        game = Game(program, folder, clock="2026-03-02T10:00:00")
        # Level 1, not yet won, opens under its help again.
        for command in ("until HelpContentUI 30", "tap Play", "until MainGameUI 30"):
            game.ask(command)
        game.ask("wait 3")
        second = read_save(folder, "AppService")
        for key in ("installVer", "installUtcTime", "clientID", "visitorId"):
            if second.get(key) != first.get(key):
                faults.append(f"second start: {key} went from {first.get(key)} to {second.get(key)}")
        # Opens: the first, the return from the pause, and this start.
        expected = {"openCount": 3, "todayOpenCount": 1, "playday": 2, "launchCount": 1, "todayPlaySec": 0}
        for key, value in expected.items():
            if second.get(key) != value:
                faults.append(f"second start: {key} is {second.get(key)}, not {value}")
        if second.get("totalPlaySec", 0) < first.get("totalPlaySec", 0) + 3:
            faults.append(f"second start: the play seconds of the first day are lost: {second.get('totalPlaySec')}")
        again = read_save(folder, "PropertySave").get("playerPropertyDic", {})
        if again.get(COIN) != coins or again.get(DIAMOND) != diamonds:
            faults.append(f"second start: the wallet went from {wallet} to {again}")

        calls, loading, mark = start_up(folder, mark)
        if calls != [("init", {"appId": app_id, "initialized": False})]:
            faults.append(f"second start, no reporter: it was called {calls}")
        if loading != ["dev_start_loading", "user_snapshot", "dev_finished_loading"]:
            faults.append(f"second start: the loading reported {loading}")
        if not any("crash reporter did not initialise" in line for line in game.log_lines()):
            faults.append("second start: a reporter that did not come up is not logged")
        if not any("[bilog]: file format is not match" in line for line in game.log_lines()):
            faults.append("second start: a garbled cache of event logs is not logged")

        # The next day comes while the game stays open.
        game.ask("clock 86400")
        game.ask("wait 11")
        third = read_save(folder, "AppService")
        if third.get("playday") != 3 or third.get("localTodayOpenCount") != 1 or third.get("openCount") != 4:
            faults.append(f"a day turned while open is not counted: {third}")
        if third.get("launchCount") != 1:
            faults.append(f"a day turned while open counts a launch: {third.get('launchCount')}")
        _, loading, _ = start_up(folder, mark)
        if loading:
            faults.append(f"a day turned while open reported {loading}, as a start would")
        faults += game.faults
        log = game.end()
    return verdict(faults, log)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
