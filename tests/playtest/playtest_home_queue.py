#!/usr/bin/env python3
"""Home's queue after the first wins of a new install: the seven-day bonus entrance is on home from the first visit
with its red point while today's bonus waits, and the queue never opens the bonus by itself, not even once the
bonus's level is reached: the player opens it from the entrance, takes it, and the red point goes. At the queue's
end the play button shows its new-deal tip. With a folder as the second argument, it leaves its screenshots
there."""

import sys
import tempfile

from playtest_game import Game, bonus_waits, go_home, open_bonus, shots_folder, start_new_install, verdict, \
    win_and_go_home


def new_deal_tip(game):
    return any(h["active"] and h["path"].endswith("Play/NewDeal")
               for h in game.ask("holders ui/badge_red").get("holders", []))


def main(program, shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        game = Game(program, folder)
        start_new_install(game)
        seen = win_and_go_home(game, 1)
        game.ask("guides-done")
        game.ask("wait 1")
        game.ask(f"shot {out / 'home_bonus_entrance.png'}")
        if not game.can_tap("DailyBonus/Button") or not bonus_waits(game):
            game.faults.append("after the first win home shows no bonus entrance with its red point")
        if not new_deal_tip(game):
            game.faults.append("the queue ended without the play button's new-deal tip")

        # The second win reaches the bonus's level: still the queue leaves the bonus to its entrance.
        game.ask("tap Play")
        seen += win_and_go_home(game, 2)
        if "DailyBonusDialog" in seen:
            game.faults.append(f"the queue opened the seven-day bonus by itself: {seen}")
        if not open_bonus(game):
            game.faults.append("the bonus entrance does not open the seven-day bonus")
        else:
            game.ask("wait 1")
            for _ in range(10):
                if game.top() != "DailyBonusDialog":
                    break
                game.ask("tap Collect", must=False)
                game.ask("wait 0.6")
            go_home(game, 3)
            if bonus_waits(game):
                game.faults.append("the red point stays after today's bonus was taken")
        return verdict(game.faults, game.end())


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
