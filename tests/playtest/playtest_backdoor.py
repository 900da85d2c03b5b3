#!/usr/bin/env python3
"""The back door of a release run whose build has a code, by taps on the settings window's hidden corner at home
after the first win: 29 taps do nothing, the 30th puts up the code pad with its prompt; a wrong code opens no panel
and leaves the player no debug user, and one more tap asks again; the right code opens the panel and is saved. On the
panel, "增加1千金币" adds 1000 coins, "是否显示Fps" shows and hides the frame rate (60 a second on the driver's clock, from its first frames), and rapid pass turned on in an
open level lets that very deal auto-complete after one more move. The code is never written to the log, and the
next start of the same install opens the panel with no taps at all. With a folder as the second argument, it leaves
its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_home import Game, win_and_go_home
from playtest_settings import open_settings, reach
from playtest_game import read_save, shots_folder, start_new_install, verdict

CODE = "9,0,7,2,6"


def expect(faults, what, answer, wanted):
    if any(answer.get(key) != value for key, value in wanted.items()):
        faults.append(f"{what}: {answer}, wanted {wanted}")


def coins(game):
    return game.ask("grant 20001 0").get("count")


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        faults = []
        settings = Path(folder) / "settings.json"
        settings.write_text('{"backDoorCode": "%s"}' % CODE)
        game = Game(program, folder, "--settings", str(settings))
        start_new_install(game)
        win_and_go_home(game, out, 1, [])

        open_settings(game)
        for _ in range(29):
            game.ask("tap BackDoor")
        expect(faults, "29 taps", game.ask("hidden-tap 0"), {"taps": 29, "askingCode": False, "panel": False})
        game.ask("tap BackDoor")
        game.ask("wait 0.3")
        game.ask(f"shot {out / 'backdoor_pad.png'}")
        expect(faults, "the 30th tap", game.ask("hidden-tap 0"),
               {"askingCode": True, "prompt": "please enter password below!", "panel": False})
        expect(faults, "a wrong code", game.ask("enter-code 99"), {"askingCode": False, "panel": False})
        game.ask("away 1")
        if read_save(folder, "AppService").get("debugUser", 0) != 0:
            faults.append("a wrong code made a debug user")
        game.ask("tap BackDoor")
        expect(faults, "a tap after a wrong code", game.ask("hidden-tap 0"), {"askingCode": True, "panel": False})
        expect(faults, "the right code", game.ask("enter-code " + CODE.replace(",", "")), {"panel": True})
        game.ask("away 1")
        if not read_save(folder, "BackDoor").get("isEverValidPWD"):
            faults.append("the accepted code is not saved")
        if read_save(folder, "AppService").get("debugUser") != 1:
            faults.append("the accepted code made no debug user")
        game.ask("back")
        game.ask("wait 0.5")
        # The panel starts as a tab in the top corner; a tap on it opens the lists, labelled in Chinese, and a tap on
        # the open panel's arrow folds it again.
        game.ask("tap 40 20")
        game.ask("wait 0.3")
        game.ask(f"shot {out / 'backdoor_panel.png'}")
        # Past the double-click time, so that this tap only folds the panel again.
        game.ask("wait 1")
        game.ask("tap 40 98")
        game.ask("wait 0.3")

        before = coins(game)
        game.ask("option AddCoin1k")
        if coins(game) != before + 1000:
            faults.append(f"增加1千金币 took the coins from {before} to {coins(game)}")

        # "是否显示Fps" puts the frame-rate overlay up and takes it down again. Up, it reads a second's frames at a
        # time: the driver's clock runs 60 frames a second, and the memory sizes are read once a second too.
        for on in (True, False):
            game.ask(f"option ShowFps {int(on)}")
            if game.ask("hidden-tap 0").get("fps") != on:
                faults.append(f"是否显示Fps set to {int(on)} leaves the overlay {'down' if on else 'up'}")
            if on:
                # Before its first whole second the overlay reads the frames so far, not 0.
                game.ask("wait 0.3")
                early = game.ask("hidden-tap 0").get("meter", {}).get("fps", "")
                if not 58 <= float(early or 0) <= 62:
                    faults.append(f"the frame-rate overlay reads {early} a third of a second after it went up")
                game.ask("wait 1.8")
                meter = game.ask("hidden-tap 0").get("meter", {})
                try:
                    fps = float(meter.get("fps", ""))
                except ValueError:
                    fps = 0
                if not 58 <= fps <= 62 or not all(meter.get(key) for key in ("memory", "textureMemory")):
                    faults.append(f"the frame-rate overlay reads {meter} after two seconds at 60 frames a second")
                game.ask(f"shot {out / 'backdoor_fps.png'}")

        # The next level, opened, then rapid pass turned on under it: with quick finish on the next move, a card from
        # the stock, collects the whole deal. Quick finish starts as the install's A/B group has it.
        game.ask("away 1")
        if not read_save(folder, "PlayerSettingSave").get("IsQuickPlayForCollect", True):
            open_settings(game)
            reach(game, "QuickPlay/Switch")
            game.ask("tap QuickPlay/Switch")
            game.ask("back")
            game.ask("wait 0.6")
        game.ask("tap Play")
        game.ask("until MainGameUI 30")
        game.ask("wait 1")
        game.ask("option RapidPass 1")
        game.ask("wait 0.5")
        game.ask(f"shot {out / 'backdoor_rapid_pass.png'}")
        game.ask("tap StockButton")
        if not game.ask("until RoundRewardDialog 60", must=False).get("ok"):
            faults.append("rapid pass does not let the open deal auto-complete")
        game.ask("option RapidPass 0")
        faults += game.faults + game.end()
        game.log.seek(0)
        log = game.log.read()
        if CODE in log or CODE.replace(",", "") in log:
            faults.append("the code is in the log")

        second = Game(program, folder, "--settings", str(settings))
        second.ask("wait 20")
        expect(faults, "a later start", second.ask("hidden-tap 0"), {"askingCode": False, "panel": True})
        faults += second.faults + second.end()
        return verdict(faults)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
