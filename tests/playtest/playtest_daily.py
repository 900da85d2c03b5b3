#!/usr/bin/env python3
"""The daily loops by taps alone, with the clock moved on: the seven-day bonus opens once a day across February 29,
each day paying its own row; the daily challenge's three deals of a day are won, each crown flying to the day's cell
on the next visit of the calendar; an earlier day can be chosen and played and a later one cannot; and February 29
is a day like the others. With a folder as the argument after the program, it leaves its screenshots there."""

import re
import sys
import tempfile
from pathlib import Path

from playtest_game import Game, bonus_waits, open_bonus, shots_folder, start_new_install, win_and_go_home

CELL = "DailyChallengeDayCell/Button"
# The buttons that move another event's window on, in the order they are tried: a window that can be closed is
# closed rather than claimed from, so that no video is asked for.
BUTTONS = ("Collect", "Continue", "Ok", "OK", "Later", "CloseButton", "Close", "Claim")
# Log lines that a desktop install without a server writes in normal play, and the debug log's note that the splash
# asks for the two animation libraries before they exist, which starts their loading.
EXPECTED = ("There is no sound device", "NetWork ERROR:there is no address", "instance, should be called later")


def settle(game, seen):
    """Answers the windows over home until it takes input, through a reload after a long absence: the level-up by its
    button, any other by its close button; then, while the bonus entrance says today's bonus waits, opens it there
    and takes the bonus by its button (noting the day it offered)."""
    for _ in range(80):
        game.ask("wait 0.5")
        top = game.top()
        if top == "HomeUI" and game.ask("until HomeUI 1", must=False).get("ok"):
            if not bonus_waits(game) or not open_bonus(game):
                return
            top = "DailyBonusDialog"
        if top in ("", "HomeUI", "LoadingWindowUI", "SplashUI") or not game.ask(f"until {top} 10", must=False).get("ok"):
            continue
        if top == "DailyBonusDialog":
            texts = game.texts()
            # The row on offer reads "Today" in place of its day's name.
            named = {t for t in texts if re.fullmatch(r"Day \d", t)}
            seen.append(("bonus", next(d for d in range(1, 8) if f"Day {d}" not in named)))
            for _ in range(20):
                if game.top() != "DailyBonusDialog":
                    break
                game.ask("tap Collect", must=False)
                game.ask("wait 0.5")
        elif top == "LevelUpDialog":
            game.ask("tap Collect", must=False) if game.can_tap("Collect") else game.ask("tap Ok")
        else:
            seen.append(top)
            if not answer(game, top):
                game.faults.append(f"{top} over home has no way out: {game.targets()}")
                return
    game.faults.append(f"home never took input again: {game.top()}")


def answer(game, top):
    """Moves another event's window on by the first of its buttons that it has; answers whether it had one."""
    ends = [p.split("/")[-1] for p in game.targets() if f"/{top}/" in p]
    for _ in range(10):
        if ends:
            break
        # Some windows keep a touch guard over themselves until their opening animation is over.
        game.ask("wait 0.5")
        ends = [p.split("/")[-1] for p in game.targets() if f"/{top}/" in p]
    name = next((name for name in BUTTONS if name in ends), None)
    if name:
        game.ask(f"tap {top}/Window/{name}" if name == "CloseButton" else f"tap {name}")
    return name is not None


def bonuses(seen):
    return [day for kind, day in (s for s in seen if isinstance(s, tuple))]


def open_calendar(game):
    game.ask("tap DailyChallenge/Button")
    game.ask("until DailyChallengeUI 10")
    # The opening routine: cells, the crown of a deal won since the last visit, and the half second after it.
    game.ask("wait 3")


def cells(game):
    found = [t for t in game.ask("targets").get("targets", []) if t["path"].endswith(CELL)]
    return sorted(found, key=lambda t: (round(t["y"]), t["x"]))


def play_daily_deal(game, label):
    """Starts the chosen day's next deal from the open calendar, wins it and comes home."""
    game.ask("tap Content/Play")
    if not game.ask("until MainGameUI 30", must=False).get("ok"):
        game.faults.append(f"{label}: the calendar's play did not start a deal")
        return []
    seen = win_and_go_home(game, label, answer)
    settle(game, seen)
    return seen


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, Path(folder), clock="2028-02-27T10:00:00", debug=True)
        start_new_install(game)
        # Far enough into the game for the daily challenge; the bonus needs a level that the first win brings.
        game.ask("option MainLevelID 22")
        seen = win_and_go_home(game, 1, answer)
        settle(game, seen)
        game.ask("tap Play")
        again = win_and_go_home(game, 2, answer)
        settle(game, again)
        # The bonus never opens by itself: the entrance offers it once, on the first day.
        if "DailyBonusDialog" in seen + again or len(bonuses(seen + again)) != 1:
            game.faults.append(f"the first day's bonus: {seen} then {again}")

        # The 27th: three deals, the third drawing three; each crown flies on the next visit.
        for deal in range(1, 4):
            open_calendar(game)
            texts = game.texts()
            if "February 2028" not in texts or "Feb 27" not in texts:
                game.faults.append(f"the calendar does not open on the 27th: {texts}")
            if deal == 3:
                game.ask(f"shot {out / 'calendar_two_crowns.png'}")
            play_daily_deal(game, f"daily {deal}")
            if f"{deal}/3" not in game.texts():
                game.faults.append(f"home does not count {deal}/3 after deal {deal}: {game.texts()}")
        open_calendar(game)
        game.ask(f"shot {out / 'calendar_day_done.png'}")
        if game.can_tap("Content/Play"):
            game.faults.append("a day with its three deals won still offers play")

        # The days of the month before today are open; the 28th and 29th are not yet.
        days = cells(game)
        if len(days) < 29:
            game.faults.append(f"the month shows {len(days)} tappable days")
        else:
            game.ask(f"tap {days[27]['x']} {days[27]['y']}")
            if game.can_tap("Content/Play"):
                game.faults.append("tomorrow can be chosen and played")
            game.ask(f"tap {days[25]['x']} {days[25]['y']}")
            if "Feb 26" not in game.texts() or not game.can_tap("Content/Play"):
                game.faults.append(f"the 26th cannot be chosen and played: {game.texts()}")
            else:
                play_daily_deal(game, "the 26th")
                open_calendar(game)
                game.ask(f"shot {out / 'calendar_earlier_day.png'}")
        game.ask("tap DailyChallengeUI/Window/CloseButton")

        # Two days later: the bonus rows of days 2 and 3, and February 29 as today.
        week = []
        for _ in range(2):
            game.ask("away 86400")
            settle(game, week)
        open_calendar(game)
        texts = game.texts()
        game.ask(f"shot {out / 'calendar_february_29.png'}")
        if "Feb 29" not in texts or not game.can_tap("Content/Play"):
            game.faults.append(f"February 29 is not today's playable day: {texts}")
        else:
            play_daily_deal(game, "February 29")
            if "29" not in game.texts() or "1/3" not in game.texts():
                game.faults.append(f"the home entrance does not show the 29th at 1/3: {game.texts()}")
        # The rest of the week, one bonus a day into March.
        for _ in range(4):
            game.ask("away 86400")
            settle(game, week)
        if bonuses(week) != [2, 3, 4, 5, 6, 7]:
            game.faults.append(f"the week's bonuses came as {bonuses(week)}")
        game.ask(f"shot {out / 'home_week_later.png'}")

        errors = [line for line in game.end() if not any(e in line for e in EXPECTED)]
        faults = game.faults + errors
        if faults:
            print("\n".join(str(f) for f in faults))
            return 1
        return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
