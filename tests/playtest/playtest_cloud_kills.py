#!/usr/bin/env python3
"""Kills the game while the cloud copy of its saves is on the way, in either direction, and checks the next start.

    playtest_cloud_kills.py PLAYTEST [upload|login]... [--rounds 4] [--stride 1] [--late 3] [--seed 1]

The game runs as a debug build (`--debug`) against the loopback server of cloud_server.py.

"upload": one player on one data folder plays on and on. Each run starts, and once it is in checks what the run
before it was killed with: the level and the coins on the disk at the kill are there (an older cloud copy adopted
over them would show less), and the first upload of this run carries them. Then it raises the level, changes the
coins pass after pass until the game uploads, and is killed with SIGKILL at a random moment of that upload: while
the server holds the request (having kept the copy, or not yet), or just after it answers.

"login": a second device of the same player, with a smaller game of its own, logs in while the server holds the
first device's newer copy, which the rules adopt. The adoption's write pass makes a number of renames; for each of
them (and a few beyond) a run on a copy of that device is killed as the rename is asked for (`faults
rename:N:KILL`; every --stride-th one). The next start, without a server, must show the device's own level and
coins or the cloud copy's, never a mixture. Then --late runs get the answer after the start's wait, having played on
meanwhile, and are killed during the upload of that play that the answer brings: the next start, whose answer comes
in time, must show that play and not the cloud copy. Last, a cloud copy with a module that does not decode is
neither taken nor uploaded over. Every start must leave no save set aside and every save readable.

The last line is "N passed, N failed", counting kills."""

import argparse
import json
import os
import random
import shutil
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from cloud_server import CloudServer  # noqa: E402
from playtest_game import Game, read_save, start_new_install  # noqa: E402

TROUBLE = ("does not decode", "unreadable", "ERROR: AddressSanitizer", "runtime error:")
COIN = "20001"
VERBOSE = os.environ.get("CLOUD_VERBOSE") == "1"
# Renames beyond the count of the adoption's pass, for what the passes after it write.
MARGIN = 4


def ask(game, command):
    """A command to a run that may be killed at any moment: an ended run answers nothing."""
    try:
        return game.ask(command, must=False)
    except (BrokenPipeError, OSError, ValueError):
        return {"ok": False, "error": "no answer"}


def level_and_coins(profile, property_):
    """The level, and the coins with those of a reward still flying in, as the game shows them."""
    coins = sum(property_.get(part, {}).get(COIN, 0) for part in ("playerPropertyDic", "tempPlayerPropertyDic"))
    return profile.get("PlayerCurLevel", 0), coins


def disk(folder):
    """The player's level and coins as the save files hold them."""
    return level_and_coins(read_save(folder, "PlayerProfileSave"), read_save(folder, "PropertySave"))


def in_copy(copy):
    """The level and the coins of an uploaded copy."""
    return level_and_coins(json.loads(copy["PlayerProfileSave"]), json.loads(copy["PropertySave"]))


def unreadable(folder):
    """Save files set aside, and those that do not decode."""
    problems = [path.name for path in Path(folder).iterdir() if ".unreadable" in path.name]
    for path in Path(folder).iterdir():
        # The saves are the files without an extension (the rest are the services' records, the lock and the
        # like); an empty one is a module that has nothing to keep.
        if path.is_file() and "." not in path.name and path.stat().st_size:
            try:
                read_save(path)
            except (ValueError, UnicodeDecodeError, IndexError) as error:
                problems.append(f"{path.name} ({error})")
    return problems


def trouble(game):
    return [line for line in game.log_lines() if any(mark in line for mark in TROUBLE)][:3]


def upload_until(game, server, coins, passes=16):
    """Changes the coins pass after pass until an upload arrives; answers the coins last set, or None."""
    seen = len(server.uploads)
    for _ in range(passes):
        coins += 1
        ask(game, f"coins {coins}")
        ask(game, "wait 1.2")
        if len(server.uploads) > seen:
            return coins
    return None


def upload_kills(program, work, rounds, chance):
    folder = work / "player"
    server = CloudServer()
    settings = server.settings()
    game = Game(program, folder, "--settings", settings, debug=True)
    start_new_install(game)
    game.ask("until MainGameUI 20")
    game.ask("win")
    game.ask("wait 8")
    game.end()
    if game.faults or not server.uploads:
        server.close()
        return 0, [f"upload: the first player was not made: {game.faults}, uploads {len(server.uploads)}"]

    passed, faults = 0, []
    coins = 1000
    for round_ in range(rounds):
        server.release_all()
        server.keep_on_answer = chance.random() < 0.5
        at_kill = disk(folder)
        game = Game(program, folder, "--settings", settings, seed=round_ + 10, debug=True)
        seen = len(server.uploads)
        ask(game, "wait 8")
        level = ask(game, "option PlayerLevel").get("value")
        shown = ask(game, "coins").get("coins")
        problems = trouble(game)
        if level is None or shown is None:
            problems.append("the start did not come up")
        elif level < at_kill[0] or shown < at_kill[1]:
            problems.append(f"level {at_kill[0]} and {at_kill[1]} coins were on the disk at the kill, and the start "
                            f"shows level {level} and {shown} coins")
        else:
            coins = max(coins, shown) + 100
            if len(server.uploads) == seen and upload_until(game, server, coins) is None:
                problems.append("no upload after 16 write passes")
            elif any(got < kept for got, kept in zip(in_copy(server.uploads[seen]), at_kill)):
                problems.append(f"the first upload after the kill holds level and coins "
                                f"{in_copy(server.uploads[seen])}, the disk at the kill {at_kill}")
        if problems:
            faults.append(f"upload, round {round_ + 1}: " + "; ".join(problems))
            game.kill()
            break

        # Play that the kill must not lose, then uploads until one is cut.
        ask(game, f"option PlayerLevel {int(level) + 1}")
        ask(game, "away 1")
        coins = disk(folder)[1] + 10
        moment = chance.choice(("held", "held", "answered"))
        server.hold("upload")
        expected = server.count("upload") + 1
        done = threading.Event()

        def play():
            for step in range(40):
                if done.is_set():
                    return
                ask(game, f"coins {coins + step + 1}")
                ask(game, "wait 1.2")

        player = threading.Thread(target=play, daemon=True)
        player.start()
        if not server.arrived("upload", expected, 120):
            faults.append(f"upload, round {round_ + 1}: no upload in 40 write passes")
            done.set()
            game.kill()
            break
        if moment == "answered":
            server.release("upload")
        time.sleep(chance.uniform(0, 0.4))
        done.set()
        game.kill()
        player.join(timeout=30)
        server.release_all()
        aside = unreadable(folder)
        if aside:
            faults.append(f"upload, round {round_ + 1} (killed {moment}): saves set aside or unreadable {aside}")
            break
        if VERBOSE:
            print(f"upload, round {round_ + 1}: started at {at_kill}, showed {(level, shown)}, killed {moment} "
                  f"({'kept' if not server.keep_on_answer else 'kept when answered'}) with the disk at {disk(folder)}, "
                  f"{len(server.uploads)} uploads")
        passed += 1
    server.close()
    return passed, faults


def other_device(program, folder):
    """The player's second device, played without a server: a smaller game than the cloud copy's."""
    folder.mkdir(parents=True)
    (folder / "preferences.json").write_text(json.dumps({"deviceId": "5eed" * 7 + "0b0b"}))
    game = Game(program, folder)
    start_new_install(game)
    game.ask("until MainGameUI 20")
    game.ask("win")
    game.ask("wait 8")
    game.ask("option PlayerLevel 3")
    game.ask("coins 4321")
    game.ask("away 1")
    game.end()
    return game.faults


def shown_without_server(program, folder, copy=None):
    """The level and coins that a start without a server shows (on a copy of the folder when one is named), so
    that nothing adopts again over what a kill left; and the faults of that start."""
    if copy:
        shutil.copytree(folder, copy)
    game = Game(program, copy or folder)
    game.ask("wait 8")
    shown = (game.ask("option PlayerLevel").get("value"), game.ask("coins").get("coins"))
    problems = trouble(game)
    game.end()
    return shown, game.faults + problems


def login_until_arrived(game, server):
    for _ in range(200):
        if server.count("login"):
            return True
        ask(game, "wait 0.1")
    return False


def login_kills(program, work, chance, stride, late):
    # The first device: further on, and its copy on the server.
    first = work / "first"
    server = CloudServer()
    game = Game(program, first, "--settings", server.settings(), debug=True)
    start_new_install(game)
    game.ask("until MainGameUI 20")
    game.ask("win")
    game.ask("wait 8")
    game.ask("option PlayerLevel 30")
    if upload_until(game, server, 77000) is None:
        game.faults.append("the first device uploaded nothing")
    game.end()
    device = work / "device"
    faults = game.faults + other_device(program, device)
    if faults:
        server.close()
        return 0, [f"login: the two devices were not made: {faults}"]
    cloud = in_copy(server.copy)
    own = shown_without_server(program, device, work / "own")[0]
    if cloud == own:
        server.close()
        return 0, [f"login: the cloud copy and the device hold the same game {own}"]

    # How many renames the adoption makes, on a copy.
    count = work / "count"
    shutil.copytree(device, count)
    server.requests.clear()
    server.hold("login")
    game = Game(program, count, "--settings", server.settings(), debug=True)
    arrived = login_until_arrived(game, server)
    before = ask(game, "faults").get("rename", 0)
    server.release("login")
    ask(game, "wait 4")
    renames = ask(game, "faults").get("rename", 0) - before
    adopted = (ask(game, "option PlayerLevel").get("value"), ask(game, "coins").get("coins"))
    game.end()
    if not arrived or adopted != cloud:
        server.close()
        return 0, [f"login: the device did not adopt the cloud copy {cloud} (shows {adopted}, login "
                   f"{'sent' if arrived else 'never sent'})"]

    passed = 0
    for nth in range(1, renames + MARGIN + 1, stride):
        folder = work / f"login-{nth}"
        shutil.copytree(device, folder)
        server.requests.clear()
        server.hold("login")
        game = Game(program, folder, "--settings", server.settings(), seed=nth, debug=True)
        login_until_arrived(game, server)
        ask(game, f"faults rename:{nth}:KILL")
        server.release("login")
        ask(game, f"wait {chance.uniform(2, 4):.2f}")
        killed = ask(game, "windows").get("error") == "no answer"
        game.kill()
        shown, problems = shown_without_server(program, folder)
        aside = unreadable(folder)
        if problems or aside or shown not in (own, cloud):
            faults.append(f"login, kill at rename {nth} of {renames} ({'killed' if killed else 'not reached'}): "
                          f"shows {shown}, the device had {own}, the cloud {cloud}; set aside {aside}; {problems}")
        else:
            passed += 1
        shutil.rmtree(folder)

    # An answer after the start's wait: the device has played on meanwhile, and the answer sends that play up. A
    # kill at any moment of that upload (held or answered, kept or lost on the way) keeps it for the next start,
    # whose own answer must not adopt the older cloud copy over it.
    for round_ in range(late):
        folder = work / f"late-{round_}"
        shutil.copytree(device, folder)
        server.requests.clear()
        server.keep_on_answer = chance.random() < 0.5
        server.hold("login")
        held = chance.random() < 0.5
        if held:
            server.hold("upload")
        game = Game(program, folder, "--settings", server.settings(), seed=100 + round_, debug=True)
        login_until_arrived(game, server)
        for step in range(5):
            ask(game, f"coins {own[1] + 100 + step}")
            ask(game, "wait 1.2")
        server.release("login")
        # The answer comes in while the game runs, and the kill falls while it does.
        game.run.stdin.write("wait 6\n")
        game.run.stdin.flush()
        sent = server.arrived("upload", 1, 15)
        time.sleep(chance.uniform(0, 0.5))
        game.kill()
        server.release_all()
        at_kill = disk(folder)
        again = Game(program, folder, "--settings", server.settings(), debug=True)
        again.ask("wait 8")
        shown = again.ask("coins").get("coins")
        problems = again.faults + trouble(again)
        again.end()
        aside = unreadable(folder)
        if not sent or problems or aside or shown is None or shown < at_kill[1] or shown == cloud[1]:
            faults.append(f"login, late answer {round_ + 1} ({'upload held' if held else 'upload answered'}): "
                          f"{'an' if sent else 'no'} upload of the play since the login, {at_kill[1]} coins on the "
                          f"disk at the kill, the next start shows {shown} (the cloud {cloud[1]}); set aside {aside}; "
                          f"{problems}")
        else:
            passed += 1
        if VERBOSE:
            print(f"login, late answer {round_ + 1}: {at_kill[1]} coins at the kill, {shown} after, "
                  f"{server.count('upload')} uploads, upload {'held' if held else 'answered'}")
        shutil.rmtree(folder)
    server.keep_on_answer = False

    # A cloud copy with a module that does not decode is neither taken in part nor uploaded over.
    server.copy = dict(server.copy, PropertySave="{not a record")
    server.requests.clear()
    game = Game(program, device, "--settings", server.settings(), debug=True)
    game.ask("wait 8")
    for step in range(14):
        game.ask(f"coins {own[1] + 200 + step}")
        game.ask("wait 1.2")
    shown = game.ask("option PlayerLevel").get("value")
    game.end()
    if shown != own[0] or server.count("upload"):
        faults.append(f"login, an unreadable cloud copy: level {shown} shown (the device's {own[0]}), "
                      f"{server.count('upload')} uploads over it")
    else:
        passed += 1
    server.close()
    return passed, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("parts", nargs="*", default=["upload", "login"])
    parser.add_argument("--rounds", type=int, default=4, help="kills during uploads")
    parser.add_argument("--late", type=int, default=3, help="kills after a late login answer")
    parser.add_argument("--stride", type=int, default=1, help="kill the login at every Kth rename only")
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    chance = random.Random(options.seed)
    passed, faults = 0, []
    with tempfile.TemporaryDirectory(prefix="cloud-kills-") as directory:
        for part in options.parts:
            work = Path(directory) / part
            work.mkdir()
            if part == "upload":
                each = upload_kills(options.program, work, options.rounds, chance)
            else:
                each = login_kills(options.program, work, chance, options.stride, options.late)
            passed += each[0]
            faults += each[1]
    print("\n".join(faults))
    print(f"{passed} passed, {len(faults)} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
