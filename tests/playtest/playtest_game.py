"""A running playtest program that a script talks to one command at a time, the save files it leaves, and the way
home after a won deal."""

import base64
import json
import re
import subprocess
import tempfile
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
TEXTS = CONTENT / "texts"
# Log lines that a desktop install without a server writes in normal play.
EXPECTED = ("There is no sound device", "NetWork ERROR:there is no address", "should be called later")


class Game:
    def __init__(self, program, folder, *extra, clock="2026-03-01T10:00:00", seed=3, debug=False):
        # The log goes to a file: a full pipe would stall the game while we wait for its answers.
        self.log = tempfile.TemporaryFile(mode="w+")
        self.folder = Path(folder)
        # A new install's device id is random, and its last digit picks the A/B device group; a fixed one in group 1
        # (pause replay, normal fish prices, quick play) makes a run repeat. A test may write its own first.
        preferences = self.folder / "preferences.json"
        if not preferences.exists():
            self.folder.mkdir(parents=True, exist_ok=True)
            preferences.write_text(json.dumps({"deviceId": "5eed" * 7 + "0001"}))
        self.run = subprocess.Popen(
            [program, "--data-dir", str(folder), "--clock", clock, "--seed", str(seed), *extra]
            + (["--debug"] if debug else []),
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self.log,
            text=True,
        )
        self.faults = []

    def ask(self, command, must=True):
        self.run.stdin.write(command + "\n")
        self.run.stdin.flush()
        line = self.run.stdout.readline()
        answer = json.loads(line) if line else self.ended(command)
        if must and not answer.get("ok"):
            self.faults.append(f"{command}: {answer.get('error')}")
        return answer

    def ended(self, command):
        """The answer to a command that the game, gone, cannot answer."""
        return {"ok": False, "error": "no answer"}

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

    def log_lines(self):
        """The log so far, a line each."""
        self.log.flush()
        self.log.seek(0)
        lines = self.log.read().splitlines()
        self.log.seek(0, 2)
        return lines

    def kill(self):
        self.run.kill()
        self.run.wait()

    def end(self):
        """Quits; answers the log's error lines."""
        self.quit()
        self.run.stdin.close()
        try:
            self.run.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.run.kill()
            self.run.wait()
            self.faults.append("the game did not end after quit")
        self.log.seek(0)
        return [line for line in self.log.read().splitlines() if line.startswith("error")]

    def quit(self):
        self.ask("quit")


def verdict(faults, log=()):
    """Prints the faults, and with them the last 20 of the log's lines; the exit code: 1 with faults, else 0."""
    if faults:
        print("\n".join(faults + list(log)[-20:]))
        return 1
    return 0


def shots_folder(shots, folder):
    """Where a script leaves its screenshots: the folder it was given, else its own temporary one."""
    out = Path(shots or folder)
    out.mkdir(parents=True, exist_ok=True)
    return out


def words(data):
    """Bytes as little-endian 32-bit words, the last one filled with zeros."""
    data = data + b"\0" * (-len(data) % 4)
    return [int.from_bytes(data[i : i + 4], "little") for i in range(0, len(data), 4)]


def save_key():
    return words(json.loads((CONTENT / "settings.json").read_text())["saveKey"].encode())


def save_text(record):
    """A save file's text: the record's JSON with its length word, each word shifted by the save key's, in Base64."""
    key = save_key()
    data = json.dumps(record).encode()
    shifted = [(word + key[i % len(key)]) % 0xFFFFFFFF for i, word in enumerate(words(data) + [len(data)])]
    return base64.b64encode(b"".join(word.to_bytes(4, "little") for word in shifted)).decode()


def read_save(path, name=None):
    """A save file's record, by its path or by the data folder and its name: the words shifted back by the save
    key's, the last one the length of the JSON. A file that is not there holds an empty record."""
    path = Path(path) / name if name else Path(path)
    if not path.exists():
        return {}
    key = save_key()
    raw = base64.b64decode(path.read_text())
    shifted = [int.from_bytes(raw[i : i + 4], "little") for i in range(0, len(raw), 4)]
    plain = [(word - key[i % len(key)]) % 0xFFFFFFFF for i, word in enumerate(shifted)]
    data = b"".join(word.to_bytes(4, "little") for word in plain[:-1])[: plain[-1]]
    return json.loads(data)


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


def level_ends(folder):
    """The `quit_type` of each "level_end" the service journal holds, in order."""
    path = Path(folder) / "services.jsonl"
    ends = []
    for line in path.read_text().splitlines() if path.exists() else []:
        args = json.loads(line).get("args", {})
        if args.get("event") == "level_end":
            ends.append(args.get("properties", args).get("quit_type"))
    return ends


def bonus_waits(game):
    """Whether home's seven-day bonus entrance shows its red point: today's bonus waits to be claimed."""
    return any(h["active"] and h["path"].endswith("DailyBonus/Button/RedPoint")
               for h in game.ask("holders ui/badge_red").get("holders", []))


def open_bonus(game):
    """Opens the seven-day bonus from its entrance on home, as the player does; answers whether it opened."""
    game.ask("tap DailyBonus/Button")
    return game.ask("until DailyBonusDialog 10", must=False).get("ok", False)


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
            # Home takes taps again while a reward flies in; the queue goes on when it lands.
            if game.ask("until HomeUI 1", must=False).get("ok"):
                game.ask("wait 1.5")
                if game.top() == "HomeUI":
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
