#!/usr/bin/env python3
"""Opens every row of the settings window by taps, at home after the first win, where the ad network asks for
consent: each switch flips its own setting (the music following the sound), the lower rows reached by scrolling
and the list back at the top under its title bar when the window opens again;
statistics and best scores open their windows, support opens the chat, the consent row asks the network for its form
again, thirty taps on the hidden corner bring up the debug panel's code pad, and the quit row asks before quitting.
The resource version reads "resVer 0" without a remote file; with no privacy address there is no privacy link.
Started again outside the consent region and with a remote feature file to take, the consent row is gone and the
resource version reads the file's code. With a folder as the second argument, it leaves
its screenshots there."""

import json
import sys
import tempfile
import threading
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path

from playtest_home import Game, win_and_go_home
from playtest_game import read_save, shots_folder, verdict


def journal(folder, op):
    path = Path(folder) / "services.jsonl"
    lines = path.read_text().splitlines() if path.exists() else []
    return sum(1 for line in lines if json.loads(line).get("op") == op)


def steer(folder, region):
    (Path(folder) / "services.json").write_text(json.dumps({"ads": {"gdprRegion": region, "consent": "accept"}}))


CONTENT = Path(__file__).resolve().parents[2] / "content"
# A feature file made for this app version; its code over ten is the app version it needs.
OTA_CODE = 1201


def feature_file():
    """The feature file of the shipped app version as the remote-file server holds it for a release build: the rows
    as JSON in AES with the configuration key, electronic codebook, PKCS#7 padded. Answers its path and its bytes."""
    from cryptography.hazmat.primitives import padding
    from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

    key = json.loads((CONTENT / "settings.json").read_text())["configKey"].encode()
    rows = (CONTENT / "config" / "FeatureConfig.csv").read_text().splitlines()
    version = next(line.split(",")[1] for line in rows if line.startswith("AppConfig_VersionCodeGoogle,"))
    body = json.dumps([{"Key": "AppOta_VersionCode", "Value": str(OTA_CODE)}]).encode()
    padder = padding.PKCS7(128).padder()
    encryptor = Cipher(algorithms.AES(key), modes.ECB()).encryptor()
    data = encryptor.update(padder.update(body) + padder.finalize()) + encryptor.finalize()
    return f"/solitaire/corvalis4/current_version/feature_ota_google_{version}.bytes", data


def serve_feature_file():
    """A loopback server with the one file; answers the server, to be shut down."""
    path, data = feature_file()

    class Handler(BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200 if self.path == path else 404)
            self.end_headers()
            if self.path == path:
                self.wfile.write(data)

        def log_message(self, *_):
            pass

    server = HTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_settings(game):
    if game.top() != "SettingUI":
        game.ask("tap Settings")
    return game.ask("until SettingUI 10").get("ok")


def reach(game, end):
    """Scrolls the rows, down and then back up, until the control ending in `end` can be tapped."""
    for drag in ["drag 375 900 375 500"] * 3 + ["drag 375 500 375 900"] * 3:
        if game.can_tap(end):
            return
        game.ask(drag)
        game.ask("wait 0.6")


def opens(game, faults, button, window, out):
    open_settings(game)
    reach(game, button)
    game.ask(f"tap {button}")
    game.ask("wait 0.8")
    if game.top() != window:
        faults.append(f"{button} leaves {game.top()} on top, not {window}")
    game.ask(f"shot {out / (window + '.png')}")
    game.ask("back")
    game.ask("wait 0.6")


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        faults = []
        steer(folder, True)
        settings = Path(folder) / "settings.json"
        settings.write_text(json.dumps({"backDoorCode": "3,1,4"}))
        game = Game(program, folder, "--settings", str(settings))
        for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play"):
            game.ask(command)
        win_and_go_home(game, out, 1, [])
        open_settings(game)
        game.ask(f"shot {out / 'settings_all_rows.png'}")
        texts = game.ask("texts")
        if "resVer 0" not in texts.get("texts", []) or texts.get("clipped"):
            faults.append(f"the settings show {texts}")
        # The rows scroll: the last of them come into reach further down.
        paths = str(game.ask("targets"))
        reach(game, "Quit")
        paths += str(game.ask("targets"))
        for row in ("Consent", "Quit", "Statistics", "HighScore", "Chat", "Help", "Language", "BackDoor"):
            if f"/{row}'" not in paths:
                faults.append(f"no {row} row at home in the consent region")
        # Opened again, the rows start from the top under the title bar.
        game.ask("back")
        game.ask("wait 0.6")
        open_settings(game)
        if not game.can_tap("Sound/Switch") or "Settings" not in game.texts():
            faults.append(f"the settings opened again scrolled down: {game.targets()}")
        # The shipped feature table holds no privacy address, and a link that opens nothing is not offered.
        if "/Privacy'" in paths:
            faults.append("the privacy link shows without an address to open")

        # Each switch flips its own setting and nothing else; at home the draw switch flips at once with its tip.
        game.ask("away 1")
        was = read_save(folder, "PlayerSettingSave")
        switches = {"Sound": "SoundState", "DrawThree": "IsDraw3", "Hand": "IsRightHanded", "Timer": "IsShowTimer",
                    "AutoHint": "IsAutoHintEnable", "QuickPlay": "IsQuickPlayForCollect",
                    "CardFontBold": "IsCardBoldFaced", "WinAnimation": "NeedWinAnimation",
                    "BottomBarStay": "IsBottomToolbarStayInGame"}
        open_settings(game)
        tips = set()
        for row in switches:
            reach(game, f"{row}/Switch")
            game.ask(f"tap {row}/Switch")
            game.ask("wait 0.3")
            tips.update(game.ask("texts").get("texts", []))
        game.ask("away 1")
        now = read_save(folder, "PlayerSettingSave")
        flipped = {field for field in was if was[field] != now.get(field)}
        # The music follows the sound, whatever it was.
        expected = set(switches.values()) | ({"MusicState"} if was.get("MusicState") == was.get("SoundState") else set())
        if flipped != expected or now.get("MusicState") != now.get("SoundState"):
            faults.append(f"the switches changed {sorted(flipped)} of {was}")
        if "Your next deal uses the new draw" not in tips:
            faults.append("the draw switch at home shows no tip")

        opens(game, faults, "Statistics", "PersonalCenterUI", out)
        opens(game, faults, "HighScore", "HighScoreUI", out)

        open_settings(game)
        reach(game, "Chat")
        game.ask("tap Chat")
        game.ask("wait 0.8")
        if "ChatCard" not in str(game.ask("targets")) or journal(folder, "show_conversation") != 1:
            faults.append("the support row opens no conversation")
        game.ask(f"shot {out / 'chat.png'}")
        game.ask("tap ChatCard/Window/CloseButton")
        game.ask("wait 0.5")

        asked = journal(folder, "show_consent_flow")
        open_settings(game)
        reach(game, "Consent")
        game.ask("tap Consent")
        game.ask("wait 1.5")
        if journal(folder, "show_consent_flow") != asked + 1:
            faults.append("the consent row does not ask for the form again")

        open_settings(game)
        for _ in range(29):
            game.ask("tap BackDoor")
        if game.ask("hidden-tap 0").get("taps") != 29:
            faults.append("the hidden corner does not count its taps")
        game.ask("tap BackDoor")
        game.ask("wait 0.3")
        game.ask(f"shot {out / 'backdoor.png'}")
        if not game.ask("enter-code 314").get("panel"):
            faults.append("the thirtieth tap does not lead to the debug panel")

        open_settings(game)
        reach(game, "Quit")
        game.ask("tap Quit")
        if not game.ask("until MessageUI 5").get("ok"):
            faults.append("the quit row does not ask before quitting")
        game.ask(f"shot {out / 'quit.png'}")
        faults += game.faults + game.end()

        steer(folder, False)
        server = serve_feature_file()
        settings.write_text(json.dumps({"remoteConfigUrl": f"http://127.0.0.1:{server.server_port}"}))
        game = Game(program, folder, "--settings", str(settings))
        game.ask("until HomeUI 30")
        open_settings(game)
        shown = game.ask("texts").get("texts", [])
        if f"resVer {OTA_CODE}" not in shown:
            faults.append(f"the settings do not show the remote feature file's code: {shown}")
        reach(game, "Consent")
        if "/Consent'" in str(game.ask("targets")):
            faults.append("the consent row shows outside the consent region")
        # The win animation was switched off above: the next win goes straight on to its reward.
        game.ask("back")
        game.ask("wait 0.6")
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        for _ in range(4):
            if game.ask("win", must=False).get("ok"):
                break
            for command in ("tap Menu", "until GamePauseUI 5", "tap NewDeal", "until MainGameUI 30"):
                game.ask(command)
        game.ask("wait 1")
        game.log.seek(0)
        if "StartWinAnimation skip by setting" not in game.log.read():
            faults.append("the win animation plays with its switch off")
        faults += game.faults + game.end()
        server.shutdown()
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
