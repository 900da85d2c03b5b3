#!/usr/bin/env python3
"""Plays a new install through ten wins by taps alone, quitting and starting again on the same data folder after the
fifth: each deal is won by taps on the cards and the stock, the result goes home, and whatever window home's queue
puts on top (level-up, star box, rate-us and any added later) is tapped through by its own button. The log may hold
no error at all. Arguments: the program, then optionally the seed, the wins and a folder for screenshots. It prints
the windows it met over home."""

import json
import sys
import tempfile
from pathlib import Path

import playtest_game
from playtest_game import EXPECTED, shots_folder

# The buttons that move a window on, in the order they are tried: a reward is taken before a window is closed.
BUTTONS = ("Collect", "Claim", "Continue", "Confirm", "Ok", "OK", "Open", "Later", "Close", "CloseButton", "No")


class Game(playtest_game.Game):
    def __init__(self, program, folder, seed):
        super().__init__(program, folder, seed=seed)

    def ended(self, command):
        self.faults.append(f"{command}: the game ended")
        raise EOFError(command)

    def quit(self):
        try:
            super().quit()
        except EOFError:
            pass

    def end(self):
        """Quits; gives the log's error lines."""
        return [line for line in super().end() if not any(e in line for e in EXPECTED)]


def button_of(targets):
    """The path of the first button of BUTTONS among the targets, or None."""
    paths = [target["path"] for target in targets]
    for name in BUTTONS:
        for path in paths:
            if path.split("/")[-1] == name:
                return path
    return None


def follow_guide(game, met, targets):
    """A guide step lifts a control above its veil, over whichever window it guides; the player taps it and follows
    where it leads. A step that lifts nothing to tap ends with a tap anywhere. Answers whether a guide was up."""
    veil = [t["path"] for t in targets if "GuideUI" in t["path"]]
    if not veil:
        return False
    lifted = [t["path"] for t in targets if "GuideUI" not in t["path"]]
    if lifted:
        guided = met.setdefault("guide", [])
        if lifted[0] not in guided:
            guided.append(lifted[0])
    game.ask(f"tap {(lifted or veil)[0]}", must=False)
    game.ask("wait 0.5")
    return True


def tap_through(game, met, until, ready, out, index):
    """Taps through whatever covers the window `until` until it takes input again and offers the button `ready`;
    follows the guide wherever it leads; records the windows met."""
    for _ in range(120):
        if game.ask(f"until {until} 0.5", must=False).get("ok"):
            targets = game.ask("targets").get("targets", [])
            # Home takes input for a moment between two steps of its queue; it is ready once it stays so.
            if any(t["path"].endswith("/" + ready) for t in targets):
                game.ask("wait 1")
                if game.top() == until and game.ask(f"until {until} 0.1", must=False).get("ok"):
                    return True
                continue
            if not follow_guide(game, met, targets):
                game.ask("wait 0.5")
            continue
        top = game.top()
        if top in (until, ""):
            continue
        targets = game.ask("targets").get("targets", [])
        if follow_guide(game, met, targets):
            continue
        path = button_of(targets)
        if top not in met:
            met[top] = path
            game.ask(f"shot {out / f'{index:02}_{top}.png'}")
        if path:
            game.ask(f"tap {path}", must=False)
        else:
            game.ask("wait 0.5")
    game.faults.append(f"win {index}: {game.top()} stays over {until}")
    return False


def banner_faults(journal):
    """The banner first shows in the deal after the fifth win, not on that win's result screen or before."""
    wins, shown = 0, []
    for line in journal.read_text().splitlines():
        entry = json.loads(line)
        # A won main deal sends "LevelUp" with its experience; the level-up window sends others.
        args = entry["args"]
        if entry["service"] == "analytics" and args.get("event") == "LevelUp" and "LevelPassExp" in args.get(
                "properties", {}):
            wins += 1
        elif entry["service"] == "ads" and entry["op"] == "show_banner":
            shown.append(wins)
    if not shown or shown[0] != 5:
        return [f"the banner showed after these numbers of wins: {shown}"]
    return []


def main(program, seed="3", wins="10", shots=None):
    with tempfile.TemporaryDirectory() as folder:
        out = shots_folder(shots, folder)
        met, faults, levels = {}, [], []
        # The desktop ad stand-in fills banners only when asked to.
        (Path(folder) / "services.json").write_text(json.dumps({"ads": {"fill": {"banner": True}}}))
        game = Game(program, folder, seed)
        try:
            for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "tap Play"):
                game.ask(command)
            for index in range(1, int(wins) + 1):
                if index == int(wins) // 2 + 1:
                    faults += game.faults + game.end()
                    game = Game(program, folder, seed)
                    game.ask("until HomeUI 30", must=False)
                if index > 1:
                    # A window that opens over home just as Play is tapped (the fish cycle's, told when the first
                    # fish home has dropped) takes the tap; the player answers it and taps Play again.
                    for _ in range(2):
                        tap_through(game, met, "HomeUI", "Play", out, index)
                        game.ask("tap Play")
                        if game.ask("until MainGameUI 10", must=False).get("ok"):
                            break
                if not game.ask("until MainGameUI 30").get("ok"):
                    break
                won = game.ask("win taps")
                levels.append(won.get("inputs"))
                if not won.get("ok"):
                    game.ask(f"shot {out / f'{index:02}_lost.png'}")
                    break
                game.ask("until RoundRewardDialog 30")
                game.ask("wait 1")
                game.ask("tap Continue")
                tap_through(game, met, "HomeUI", "Play", out, index)
        except EOFError:
            pass
        faults += game.faults + game.end()
        print(f"inputs of each win: {levels}")
        print(f"windows met over home, with the button tapped: {met}")
        if len(levels) != int(wins):
            faults.append(f"{len(levels)} deals played, not {wins}")
        # The first catch from the fishing entry to the close, then the change of tank.
        guided = [path.split("/")[-1] for path in met.get("guide", [])]
        if int(wins) == 10 and guided != ["Fishing", "Cast", "Continue", "CloseButton", "Tank"]:
            faults.append(f"the guide pointed at {guided}")
        faults += banner_faults(Path(folder) / "services.jsonl")
        if faults:
            print("\n".join(faults[:40]))
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
