#!/usr/bin/env python3
"""Opens the game in a real window on a virtual X display and presses the terms notice's Accept with xdotool."""

import os
import signal
import subprocess
import sys
import tempfile
import time


def start_xvfb(screen, display=None):
    """A virtual X server with one screen of SCREEN ("WxHxDEPTH"), and its display name. Left to itself the server
    takes the first free number and says which, so that tests started side by side never share one."""
    arguments = ["-screen", "0", screen, "-nolisten", "tcp"]
    if display:
        server = subprocess.Popen(["Xvfb", display, *arguments], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        return server, display
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), *arguments], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as said:
        number = said.readline().strip()
    if not number:
        server.wait(timeout=30)
        raise RuntimeError("the virtual X server did not start")
    return server, f":{number}"


def collect_pixel(playtest):
    run = subprocess.run([playtest], input="until TermsNotice 20\ntargets\nquit\n", capture_output=True, text=True, timeout=120,
                         env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
    import json
    for line in run.stdout.splitlines():
        answer = json.loads(line)
        for target in answer.get("targets", []):
            if target["path"].endswith("/Confirm"):
                return target["x"], target["y"]
    raise RuntimeError(f"no Accept (Confirm) button among the targets: {run.stdout}")


def main(game, playtest):
    x, y = collect_pixel(playtest)
    server, display = start_xvfb("1000x1500x24")
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    try:
        saves = tempfile.TemporaryDirectory()
        with open(os.devnull, "w") as quiet:
            window = subprocess.Popen([game, "--size", "750x1334", "--data-dir", saves.name], env=env, stdout=quiet,
                                      stderr=subprocess.PIPE, text=True)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Velmora"], env=env,
                               capture_output=True, text=True, timeout=60)
        window_id = found.stdout.split()[0]
        # Let the splash pass and the notice finish opening before pressing.
        time.sleep(6)
        subprocess.run(["xdotool", "mousemove", "--window", window_id, str(x), str(y), "click", "1"], env=env,
                       check=True, timeout=30)
        time.sleep(1.5)
        window.send_signal(signal.SIGTERM)
        _, log = window.communicate(timeout=60)
        if "[TermsNotice]: accepted" not in log:
            print(f"the click at ({x}, {y}) did not press Accept; the game said:\n{log[-3000:]}")
            return 1
        if window.returncode != 0:
            print(f"the game ended with {window.returncode} after SIGTERM:\n{log[-3000:]}")
            return 1
        return 0
    finally:
        server.terminate()
        server.wait(timeout=30)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
