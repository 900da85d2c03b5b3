#!/usr/bin/env python3
"""Plays a new install's first deals as a player's window delivers input (the driver's `player`: 150 to 400 ms apart,
pauses into the idle reminder, taps on the hint button just before a move, presses while cards fly and quick play
runs, and a window's bunched events), by drags in one deal and by taps in the next. No input that the rules allow may
be lost, a refusal on purpose may last no longer than the animation that causes it, and the input lock is given back
at the end of each deal, when the result window takes input.

playtest_player.py PLAYTEST [DEALS]"""

import sys
import tempfile
from pathlib import Path

from playtest_game import Game, dismiss, go_home, start_new_install, verdict

# The longest animation that holds a press back: a card turning over, or the deal being laid out.
LONGEST_REFUSAL = 3.0


def main(program, deals=2):
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, Path(folder))
        start_new_install(game)
        seen = {"inputs": 0, "duringReminder": 0, "duringHint": 0, "duringMove": 0}
        for deal in range(deals):
            game.ask("until MainGameUI 30")
            played = game.ask(f"player seed {deal + 1}" + (" taps" if deal % 2 else ""))
            for key in seen:
                seen[key] += played.get(key, 0)
            for lost in played.get("lost", []):
                game.faults.append(f"deal {deal}: an input was lost: {lost}")
            if played.get("longestRefusal", 0) > LONGEST_REFUSAL:
                game.faults.append(f"deal {deal}: a press was held back {played['longestRefusal']} s")
            if not played.get("passed"):
                game.faults.append(f"deal {deal} was not won: {played}")
                break
            game.ask("until RoundRewardDialog 30")
            game.ask("wait 1")
            game.ask("tap Continue")
            if deal + 1 < deals:
                go_home(game, deal, dismiss)
                game.ask("tap Play")
        # The run must have met what it is for.
        for key, count in seen.items():
            if not count:
                game.faults.append(f"no input came {key}: {seen}")
        print(seen)
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], *(int(each) for each in sys.argv[2:])))
