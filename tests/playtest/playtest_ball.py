#!/usr/bin/env python3
"""Opens the ball machine on a new install by `preview` (which tops the coins up to six spins) and plays it by
taps: each spin pays the price at once, the reward window opens after the tumble and the drop, Continue brings the
machine back, and after the sixth, which empties it, the machine still spins (its refill shows in the screenshot).
The draw row says it is empty until the first fish lands in it. The help opens from the question button and the back
key closes it; the coins' "+" opens the shop, and closing that comes back to the machine; the close button closes the
machine. With a folder as the second argument, it leaves its screenshots there."""

import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from playtest_home import Game  # noqa: E402

EMPTY_TRAY = "The fish you win line up here"


def spin_coins(game):
    """The machine's coin text: the one right of the coin icon, before the "+"."""
    texts = game.ask("texts").get("texts", [])
    return int(texts[texts.index("+") - 1].replace(",", ""))


def main(program, shots=None):
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        game = Game(program, folder)
        game.ask("wait 6")
        game.ask("tap Confirm")
        # The first deal's help opens over the table a few seconds in; the machine opens above it.
        game.ask("until HelpContentUI 20")
        game.ask("preview BallMainDialog")
        price = int(game.ask("texts")["texts"][-1].replace(",", ""))
        before = spin_coins(game)
        if before != price * 6:
            faults.append(f"the sample should give six spins: {before} coins at {price}")
        if EMPTY_TRAY not in game.ask("texts")["texts"]:
            faults.append("the empty draw row does not say so")
        for spin in range(6):
            game.ask("tap Start")
            if spin_coins(game) != before - price * (spin + 1):
                faults.append(f"spin {spin + 1} paid {before - spin_coins(game)} in all")
            if not game.ask("until BallRewardDialog 12", must=False).get("ok"):
                faults.append(f"spin {spin + 1} opened no reward window")
                break
            if shots and spin == 0:
                game.ask(f"shot {shots}/ball_reward.png")
            game.ask("wait 2.2")
            game.ask("tap Continue")
            if not game.ask("until BallMainDialog 10", must=False).get("ok"):
                faults.append(f"the machine took no input after spin {spin + 1}")
                break
            # The fish flies into the draw row before the buttons wake.
            game.ask("wait 2.5")
            if spin == 0 and EMPTY_TRAY in game.ask("texts")["texts"]:
                faults.append("the draw row still says it is empty after a draw")
        if shots:
            game.ask(f"shot {shots}/ball_refilled.png")
        game.ask("tap Help")
        if game.ask("until BallFaqUI 5", must=False).get("ok"):
            game.ask("back")
            game.ask("wait 1")
        else:
            faults.append("the help did not open")
        game.ask("tap BuyCoins/plus")
        if game.ask("until ShopUI 5", must=False).get("ok"):
            game.ask("back")
            game.ask("wait 1")
            if game.ask("windows").get("windows", [])[-1:] != ["BallMainDialog"]:
                faults.append("closing the shop did not come back to the machine")
        else:
            faults.append("the coins' + did not open the shop")
        game.ask("tap CloseButton")
        game.ask("wait 1.5")
        if "BallMainDialog" in game.ask("windows").get("windows", []):
            faults.append("the close button left the machine open")
        faults += game.faults
        faults += game.end()
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
