#!/usr/bin/env python3
"""The level screen's lesser controls, played as a player meets them on a new install.

  skip      the first deal's win animation puts up the tap-to-skip strip, which the table never shows in play; a tap
            on it cuts the animation short and the result window follows at once, where the uncut one takes seconds
  draw      in level 2, the settings' draw switch asks in the draw-mode window instead of switching: its close and
            Keep Playing keep the deal and the setting; New Deal ends the deal as "new_deal", and 0.4 s later a new
            deal draws three and the setting is saved
  help      level 1's help pages in their paged list: the next arrow turns them one by one to the sixth, where it
            goes; a swipe turns back one page and a swipe past the first page stays there; each page shows its own
            picture and text, the dots follow, and Play closes the help onto the deal
  undo      the undo button held: after six draws of level 1, a hold of one second undoes three of them (one each
            0.3 s, none more on release), a tap one, and a hold shorter than the interval one, on its release
  remind    the hint button's pulse after a minute without a touch: not on level 2, where the player has not yet
            finished enough levels; on level 3 it comes after the minute and not before, and lasts four seconds;
            a touch starts the minute again and ends a pulse at once

With a folder as the third argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import (EXPECTED, Game, english, level_ends, read_save, shots_folder, start_new_install, verdict,
                           win_and_go_home)

PULSE_SECONDS = 60  # RemindUseItem_CDInSecond of the feature table
PULSE_SHOWN = 4


def back_out(game, top):
    """Home's queue windows after the first wins, left by the back key; the fishing guide is marked done."""
    game.ask("guides-done")
    return game.ask("back", must=False).get("ok")


def skip(program, folder, out):
    game = Game(program, folder)
    start_new_install(game)
    game.ask("until MainGameUI 30")
    game.ask("wait 2")
    if game.can_tap("TapToSkip"):
        game.faults.append("the tap-to-skip strip takes taps during play")
    game.ask("win passed")
    game.ask("wait 1.5")
    game.ask(f"shot {out / 'level_skip_strip.png'}")
    if not game.can_tap("TapToSkip"):
        game.faults.append(f"the win animation shows no tap-to-skip strip: {game.targets()}")
        return game
    before = len(game.ask("table").get("piles", []))
    game.ask("tap TapToSkip")
    waited = game.ask("until RoundRewardDialog 30", must=False)
    # Uncut, the cards run their path for six seconds after the last one joins it.
    if not waited.get("ok") or waited.get("waited", 99) > 2:
        game.faults.append(f"the result window came {waited} after the skip")
    if before != 13:
        game.faults.append(f"the table had {before} piles as the animation ran")
    if game.can_tap("TapToSkip"):
        game.faults.append("the strip still takes taps over the result window")
    return game


def draw_switch(game):
    game.ask("tap Settings")
    game.ask("until SettingUI 10")
    game.ask("tap DrawThree/Switch")
    return game.ask("until CardGameDrawModeDialog 10", must=False).get("ok")


def draw(program, folder, out):
    game = Game(program, folder)
    start_new_install(game)
    win_and_go_home(game, 1, back_out)
    game.ask("tap Play")
    game.ask("until MainGameUI 30")
    game.ask("wait 2")
    game.ask("tap StockButton")
    game.ask("wait 1")
    dealt = game.ask("table").get("rules")
    for keep in ("CardGameDrawModeDialog/Window/CloseButton", "Continue"):
        if not draw_switch(game):
            game.faults.append(f"the draw switch in a level opened {game.ask('windows').get('windows')}")
            return game
        if "SettingUI" in game.ask("windows").get("windows", []):
            game.faults.append("the settings window stays open under the draw-mode window")
        game.ask(f"shot {out / 'level_draw_mode.png'}")
        game.ask(f"tap {keep}")
        game.ask("until MainGameUI 10")
        game.ask("wait 0.6")
        game.ask("away 1")
        if game.ask("table").get("rules") != dealt or read_save(folder, "PlayerSettingSave").get("IsDraw3"):
            game.faults.append(f"{keep} changed the deal or the draw setting")
    ends = level_ends(folder)
    draw_switch(game)
    game.ask("tap NewDeal")
    game.ask("wait 0.2")
    if read_save(folder, "PlayerSettingSave").get("IsDraw3"):
        game.faults.append("the draw setting changed before the new deal")
    game.ask("wait 0.5")
    game.ask("until MainGameUI 30")
    game.ask("wait 3")
    if level_ends(folder)[len(ends):] != ["new_deal"]:
        game.faults.append(f"New Deal ended the deal as {level_ends(folder)[len(ends):]}")
    game.ask("tap StockButton")
    game.ask("wait 1")
    waste = game.ask("table").get("rules", [[], []])[1]
    if len(waste) != 3 or not all(card["up"] for card in waste):
        game.faults.append(f"the new deal's first draw shows {waste}, not three cards")
    game.ask("away 1")
    if not read_save(folder, "PlayerSettingSave").get("IsDraw3"):
        game.faults.append("the new deal's draw three is not saved")
    return game


def help_page(game):
    """The page the help shows, 1-based, by its lit dot."""
    lit = [h["path"] for h in game.ask("holders level/dot").get("holders", [])
           if h["active"] and "/HelpContentUI/" in h["path"] and h["path"].endswith("/On")]
    return int(lit[0].split("/Dot")[-1].split("/")[0]) if len(lit) == 1 else lit


def help_pages(program, folder, out):
    game = Game(program, folder)
    for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30"):
        game.ask(command)
    game.ask("wait 1")
    for page in range(1, 7):
        if help_page(game) != page:
            game.faults.append(f"the help shows page {help_page(game)}, not {page}")
        if english("level", f"HowToPlay_Tips_{page}") not in game.texts():
            game.faults.append(f"page {page} lacks its text: {game.texts()}")
        next_shown = any(h["active"] and h["path"].endswith("/Next/Icon")
                         and h["right"] - h["left"] > 10
                         for h in game.ask("holders level/icon_arrow_right").get("holders", []))
        if next_shown != (page < 6):
            game.faults.append(f"page {page} {'shows' if next_shown else 'hides'} the next arrow")
        if page < 6:
            game.ask("tap Next")
            game.ask("wait 0.8")
    game.ask(f"shot {out / 'level_help_last.png'}")
    game.ask("drag 150 750 550 750")
    game.ask("wait 0.8")
    if help_page(game) != 5:
        game.faults.append(f"a swipe back from the last page shows page {help_page(game)}")
    for _ in range(5):
        game.ask("drag 150 750 550 750")
        game.ask("wait 0.8")
    if help_page(game) != 1:
        game.faults.append(f"swipes past the first page show page {help_page(game)}")
    game.ask("tap Play")
    if not game.ask("until MainGameUI 10", must=False).get("ok"):
        game.faults.append(f"Play left {game.ask('windows').get('windows')}")
    return game


def undo(program, folder, out):
    game = Game(program, folder)
    start_new_install(game)
    game.ask("until MainGameUI 30")
    game.ask("wait 2")
    for _ in range(6):
        game.ask("tap StockButton")
        game.ask("wait 0.5")

    def waste():
        return len(game.ask("table").get("rules", [[], []])[1])

    left = [waste()]
    for press in ("hold Undo 1.0", "tap Undo", "hold Undo 0.2"):
        game.ask(press)
        game.ask("wait 0.5")
        left.append(waste())
    if left != [6, 3, 2, 1]:
        game.faults.append(f"the waste held {left} cards: six draws, a one-second hold, a tap, a short hold")
    return game


def pulsing(game):
    return any(h["active"] and h["path"].endswith("Hint/Remind")
               for h in game.ask("holders sample/sunburst").get("holders", []))


def remind(program, folder, out):
    game = Game(program, folder)
    start_new_install(game)
    win_and_go_home(game, 1, back_out)
    game.ask("tap Play")
    game.ask("until MainGameUI 30")
    game.ask(f"wait {PULSE_SECONDS + 2}")
    if pulsing(game):
        game.faults.append("the hint button pulses on level 2, before its level")
    win_and_go_home(game, 2, back_out)
    game.ask("tap Play")
    game.ask("until MainGameUI 30")
    game.ask("wait 3")
    game.ask("tap StockButton")
    game.ask(f"wait {PULSE_SECONDS - 3}")
    if pulsing(game):
        game.faults.append("the hint button pulses before a minute without a touch")
    game.ask("wait 4")
    game.ask(f"shot {out / 'level_hint_pulse.png'}")
    if not pulsing(game):
        game.faults.append("a minute without a touch on level 3 does not pulse the hint button")
    game.ask(f"wait {PULSE_SHOWN}")
    if pulsing(game):
        game.faults.append(f"the pulse lasts longer than {PULSE_SHOWN} s")
    # A touch starts the minute again, and ends a pulse at once.
    game.ask("tap StockButton")
    game.ask(f"wait {PULSE_SECONDS + 1}")
    if not pulsing(game):
        game.faults.append("a minute after a touch the hint button does not pulse again")
    game.ask("tap StockButton")
    game.ask("wait 0.2")
    if pulsing(game):
        game.faults.append("a touch does not end the pulse")
    return game


def main(program, mode, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = {"skip": skip, "draw": draw, "help": help_pages, "undo": undo, "remind": remind}[mode](program, Path(folder), out)
        errors = [line for line in game.end() if not any(known in line for known in EXPECTED)]
        return verdict(game.faults + errors, ())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
