"""A running playtest program that a script talks to one command at a time, and the way home after a won deal."""

import json
import re
import subprocess
import tempfile
from pathlib import Path

TEXTS = Path(__file__).resolve().parents[2] / "content" / "texts"


class Game:
    def __init__(self, program, folder, clock="2026-03-01T10:00:00", debug=False):
        # The log goes to a file: a full pipe would stall the game while we wait for its answers.
        self.log = tempfile.TemporaryFile(mode="w+")
        self.folder = folder
        self.run = subprocess.Popen(
            [program, "--data-dir", str(folder), "--clock", clock, "--seed", "3"] + (["--debug"] if debug else []),
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self.log,
            text=True,
        )
        self.faults = []

    def ask(self, command, must=True):
        self.run.stdin.write(command + "\n")
        self.run.stdin.flush()
        answer = json.loads(self.run.stdout.readline() or '{"ok": false, "error": "no answer"}')
        if must and not answer.get("ok"):
            self.faults.append(f"{command}: {answer.get('error')}")
        return answer

    def top(self):
        return (self.ask("windows").get("windows") or [""])[-1]

    def targets(self):
        return [t["path"] for t in self.ask("targets").get("targets", [])]

    def can_tap(self, end):
        return any(path.endswith(end) for path in self.targets())

    def texts(self):
        return self.ask("texts").get("texts", [])

    def coins(self):
        numbers = [int(t.replace(",", "")) for t in self.texts() if re.fullmatch(r"[\d,]+", t)]
        return max(numbers) if numbers else -1

    def steer(self, section, values):
        """Steers an outside service of the desktop stand-ins (read afresh at each request)."""
        path = self.folder / "services.json"
        steering = json.loads(path.read_text()) if path.exists() else {}
        steering.setdefault(section, {}).update(values)
        path.write_text(json.dumps(steering))

    def kill(self):
        self.run.kill()
        self.run.wait()

    def end(self):
        """Quits; answers the log's error lines."""
        self.ask("quit")
        self.run.stdin.close()
        try:
            self.run.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.run.kill()
            self.run.wait()
            self.faults.append("the game did not end after quit")
        self.log.seek(0)
        return [line for line in self.log.read().splitlines() if line.startswith("error")]


def english(feature, key):
    """The English text of a key of the texts of `feature` (content/texts/FEATURE.yaml)."""
    lines = (TEXTS / f"{feature}.yaml").read_text().splitlines()
    start = lines.index(f"{key}:")
    line = next(line for line in lines[start + 1:] if line.strip().startswith("en:"))
    value = line.split("en:", 1)[1].strip()
    return json.loads(value) if value.startswith('"') else value


def start_new_install(game):
    for command in ("until TermsNotice 30", "tap Confirm", "until HelpContentUI 30", "guides-done", "tap Play"):
        game.ask(command)


def dismiss(game, top):
    """Closes the window `top` that another event's step of the home queue opened, by its own close button.
    Answers whether it found one."""
    paths = [path for path in game.targets() if f"/{top}/" in path]
    for name in ("CloseButton", "Close", "Later"):
        for path in paths:
            if path.split("/")[-1] == name:
                game.ask(f"tap {path}", must=False)
                return True
    return False


def win_and_go_home(game, index, on_window=None):
    """Wins the open deal, goes home and answers the windows the queue opens until home takes input: the level-up
    and seven-day bonus by their buttons, any other by `on_window(game, name)`, which answers whether it handled it.
    Answers the windows that opened, in order."""
    game.ask("until MainGameUI 30")
    for _ in range(6):
        if game.ask("win", must=False).get("ok"):
            break
        # The driver cannot finish every deal: a new deal of the same level, by the pause menu.
        game.ask("tap Menu")
        game.ask("until GamePauseUI 5")
        game.ask("tap NewDeal")
        game.ask("until MainGameUI 30")
    else:
        game.faults.append(f"win {index}: no deal of the level was won")
    game.ask("until RoundRewardDialog 30")
    game.ask("wait 1")
    game.ask("tap Continue")
    return go_home(game, index, on_window)


def go_home(game, index, on_window=None):
    """After the result window has been left: the windows the queue opens until home takes input, handled as
    `win_and_go_home` says, in order."""
    seen = []
    for _ in range(40):
        game.ask("wait 0.5")
        top = game.top()
        if top == "HomeUI":
            if game.ask("until HomeUI 1", must=False).get("ok"):
                break
            continue
        seen.append(top)
        if not game.ask(f"until {top} 10", must=False).get("ok"):
            continue
        if top == "LevelUpDialog":
            game.ask("tap Collect", must=False) if game.can_tap("Collect") else game.ask("tap Ok")
        elif top == "DailyBonusDialog":
            for _ in range(20):
                if game.top() != "DailyBonusDialog":
                    break
                game.ask("tap Collect", must=False)
                game.ask("wait 0.5")
        elif not (on_window and on_window(game, top)):
            game.faults.append(f"win {index}: {top} opened over home")
            break
    if game.top() != "HomeUI":
        game.faults.append(f"win {index}: home never took input again")
    return seen
