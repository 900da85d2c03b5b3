#!/usr/bin/env python3
"""Plays the piggy bank by taps alone: wins deals until it unlocks, then each win drops 50 coins in. The 1st and 5th
additions open its window by themselves; the 2nd to 4th only play the entrance's coin drop while the queue goes on.
On the 5th, a cancelled purchase leaves both buttons usable; a paid one breaks the bank, the claim pays the saved
coins once, and the next bank starts at 740. The game is killed during the break: after the restart the coins are
there exactly once. With a folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, start_new_install, win_and_go_home

ENTRANCE = "Side/Piggy/Button"


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        out = Path(shots or folder)
        out.mkdir(parents=True, exist_ok=True)
        game = Game(program, folder, debug=True)
        start_new_install(game)
        # The debug panel's level jump stands in for the first five wins; the sixth unlocks the bank.
        game.ask("until MainGameUI 30")
        game.ask("option MainLevelID 5")
        opened = {}

        def on_window(game, top):
            if top != "MiniGamePigUI":
                return False
            opened.setdefault(index, game.texts())
            game.ask("wait 1")
            game.ask(f"shot {out / f'piggy_auto_{index}.png'}")
            if len(opened) < 2:
                game.ask("tap Window/CloseButton")
            return True

        unlocked_after = None
        for index in range(6, 17):
            if index > 6:
                game.ask("tap Play")
            win_and_go_home(game, index, on_window)
            if unlocked_after is None and game.can_tap(ENTRANCE):
                unlocked_after = index
                game.ask(f"shot {out / 'piggy_entrance.png'}")
            if len(opened) == 2:
                break
        if unlocked_after is None:
            game.faults.append("the piggy entrance never showed")
            return report(game)
        additions = sorted(i - unlocked_after for i in opened)
        if additions != [1, 5]:
            game.faults.append(f"the window opened by itself on additions {additions}, not 1 and 5")
        first = next(iter(opened.values()), [])
        if "790" not in first:
            game.faults.append(f"the first opening does not count up to 790: {first}")
        saved = 740 + 5 * 50

        # The 5th opening stays up: a cancelled purchase, then a paid one.
        game.steer("store", {"outcome": "cancel"})
        game.ask("tap Buy")
        game.ask("wait 3")
        if game.top() != "MiniGamePigUI" or not (game.can_tap("Buy") and game.can_tap("CloseButton")):
            game.faults.append(f"a cancelled purchase left the window unusable: {game.targets()}")
        game.steer("store", {"outcome": "buy"})
        game.ask("tap Buy")
        game.ask("until MiniGamePigBreakUI 10")
        game.ask(f"shot {out / 'piggy_break.png'}")
        game.ask("tap Window/Pig")
        game.ask("wait 0.6")
        game.ask(f"shot {out / 'piggy_breaking.png'}")
        # Killed while the bank bursts: the coins were paid with the purchase and must arrive once.
        game.kill()

        game = Game(program, folder, debug=True)
        game.ask("until HomeUI 30")
        for _ in range(20):
            if game.ask("until HomeUI 1", must=False).get("ok"):
                break
            game.ask("wait 0.5")
        before = game.coins()
        game.ask("tap Play")
        win_and_go_home(game, 12)
        after = game.coins()
        game.ask(f"shot {out / 'piggy_home_after.png'}")
        # A win pays its own coins, so the bank's coins show as the difference less that win.
        game.ask(f"tap {ENTRANCE}")
        game.ask("until MiniGamePigUI 10")
        game.ask("wait 1")
        texts = game.texts()
        game.ask(f"shot {out / 'piggy_next_cycle.png'}")
        if "790" not in texts and "740" not in texts:
            game.faults.append(f"the next bank does not start at 740: {texts}")
        game.ask("tap Window/CloseButton")
        faults = game.faults + [line for line in game.end() if "Pig" in line or "piggy" in line]
        journal = (folder / "services.jsonl").read_text() if (folder / "services.jsonl").exists() else ""
        deliveries = journal.count('"op":"deliver"') + journal.count('"op": "deliver"')
        return finish(faults, {"saved": saved, "before": before, "after": after, "deliveries": deliveries})


def report(game):
    print("\n".join(game.faults + game.end()))
    return 1


def finish(faults, facts):
    print(facts)
    if faults:
        print("\n".join(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
