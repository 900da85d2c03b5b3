#!/usr/bin/env python3
"""The game's own figures beside the floor, in one run: the floor (three full-screen layers) is drawn by the same
process on the same display just before each screen is measured, so a busy machine moves both alike and the ratios
hold. It plays a new install through its first deal, restarts it, fills the aquarium and measures home, the table in
mid-deal, the win sequence and fishing; the worst frame as a window opens and as a deal starts; the time from start
to the first input; memory at its peak and from the 20th win to the last; and, when a display server can be started,
the processor the real game takes in front and minimised.

Arguments: the build folder, then optionally --wins N (200), --json FILE for the figures and --display :N for the
desktop figures' display server. The exit code is 1 when a figure misses its bound."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "playtest"))
from playtest_ten_wins import Game, button_of, tap_through  # noqa: E402

CLOCK = "2026-03-01T10:00:00"
SEED = "3"
# The fixed waits of a start: the splash's two seconds and the bar's fill at 0.4 a second.
FIXED_START_S = 2.0 + 1 / 0.4


class Figures:
    def __init__(self):
        self.rows = []
        self.values = {}

    def add(self, name, value, unit, bound=None, note=""):
        """Records a figure; `bound` is the most it may be."""
        self.values[name] = value
        ok = None if bound is None else value <= bound
        self.rows.append((name, value, unit, bound, ok, note))

    def frame(self, name, answer):
        ratio = answer["ratio"]
        self.add(f"{name}: frame", answer["frameMs"], "ms", note=f"floor {answer['floorMs']:.1f} ms")
        self.add(f"{name}: frame / floor", ratio, "x", 2.0)
        self.add(f"{name}: update", answer["updateMs"], "ms", 1.0)
        self.add(f"{name}: draw calls", answer["drawCalls"], "", 40)

    def print(self):
        width = max(len(row[0]) for row in self.rows)
        for name, value, unit, bound, ok, note in self.rows:
            shown = f"{value:.2f}" if isinstance(value, float) else str(value)
            limit = "" if bound is None else f"<= {bound:g}"
            mark = "" if ok is None else ("ok" if ok else "MISSED")
            print(f"{name:<{width}}  {shown:>9} {unit:<3} {limit:<9} {mark:<6} {note}")

    def missed(self):
        return [row[0] for row in self.rows if row[4] is False]


def must(game, command):
    answer = game.ask(command)
    if not answer.get("ok"):
        raise RuntimeError(f"{command}: {answer.get('error')}")
    return answer


def floor(game):
    return must(game, "floor 120")["frameMs"]


def floor_process_peak(build):
    """The peak memory of a process that draws the floor and nothing else."""
    out = subprocess.run(
        [str(build / "velmora_bench_drawing"), "--benchmark_filter=BM_ThreeFullScreenLayers",
         "--benchmark_format=json"],
        capture_output=True, text=True, check=True).stdout
    return json.loads(out)["benchmarks"][0]["peakMiB"]


def reach_home(game, met, out, index):
    """Taps through whatever covers home until it offers Play; a guide that holds a window open is followed by the
    control it lifts, and any other window that stays is sent back."""
    for _ in range(6):
        before = len(game.faults)
        if tap_through(game, met, "HomeUI", "Play", out, index):
            return
        del game.faults[before:]
        targets = [t["path"] for t in game.ask("targets").get("targets", [])]
        lifted = [path for path in targets if "GuideUI" not in path]
        guided = any("GuideUI" in path for path in targets)
        print(f"win {index}: over home {game.ask('windows').get('windows')}, reachable {targets}", file=sys.stderr)
        # A guide lifts the one control it points at above its veil, or waits for a tap anywhere on its trigger;
        # without a guide, the back key.
        if guided:
            game.ask(f"tap {(lifted or targets)[-1]}", must=False)
        else:
            game.ask("back", must=False)
        game.ask("wait 1")
    raise RuntimeError(f"win {index}: home never took input again, under {game.ask('windows').get('windows')}")


def play_win(game, met, out, index):
    """Plays the deal on the table to the result and back home, through whatever home's queue opens."""
    must(game, "until MainGameUI 30")
    # The solver's line by taps alone sometimes runs out where one with drags does not; a deal that neither wins is
    # shuffled anew, as a player would.
    for _ in range(4):
        answers = [game.ask("win", must=False)]
        if not answers[0].get("ok"):
            answers.append(game.ask("win taps", must=False))
        if answers[-1].get("ok"):
            break
        print(f"win {index}: the deal is shuffled after {[a.get('error') for a in answers]}", file=sys.stderr)
        game.ask("tap Shuffle", must=False)
        for _ in range(10):
            if game.ask("until MainGameUI 1", must=False).get("ok"):
                break
            path = button_of(game.ask("targets").get("targets", []))
            if path:
                game.ask(f"tap {path}", must=False)
        game.ask("wait 2")
    else:
        raise RuntimeError(f"win {index}: the deal is not won")
    must(game, "until RoundRewardDialog 30")
    game.ask("wait 1")
    game.ask("tap Continue")
    reach_home(game, met, out, index)


def measure_screens(game, figures, met, out):
    # Long enough for the fish to swim in.
    must(game, "wait 30")
    reach_home(game, met, out, 100)
    figures.frame("home, full aquarium", must(game, "frames 240 floor"))
    must(game, f"shot {out / 'bench_home.png'}")

    # A window opening over home, its first frames included.
    base = floor(game)
    opening = max(must(game, "timed tap Settings")["worstMs"], must(game, "timed until SettingUI 5")["worstMs"],
                  must(game, "timed wait 0.5")["worstMs"])
    figures.add("a window opens: worst frame", opening, "ms", 33, f"floor {base:.1f} ms")
    must(game, "back")
    reach_home(game, met, out, 102)

    # A deal starting, from the tap on Play to the cards dealt.
    dealing = max(must(game, "timed tap Play")["worstMs"], must(game, "timed until MainGameUI 30")["worstMs"],
                  must(game, "timed wait 2")["worstMs"])
    figures.add("a deal starts: worst frame", dealing, "ms", 33)

    stock = must(game, "table")["slots"][0]
    for _ in range(4):
        must(game, f"tap {stock['x']} {stock['y']}")
        must(game, "wait 0.4")
    figures.frame("table, mid-deal", must(game, "frames 240 floor"))
    must(game, f"shot {out / 'bench_table.png'}")

    if not game.ask("win passed", must=False).get("ok"):
        must(game, "win taps passed")
    figures.frame("win sequence", must(game, "frames 120 floor"))
    must(game, f"shot {out / 'bench_win.png'}")
    must(game, "until RoundRewardDialog 30")
    game.ask("wait 1")
    game.ask("tap Continue")
    reach_home(game, met, out, 101)

    must(game, "tap Fishing")
    must(game, "until FishingMainDialog 10")
    game.ask("wait 1")
    # A cast, from the line going out to the catch; the scene as it waits when the cast is not offered.
    cast = game.ask("tap CastLook/Cast", must=False).get("ok")
    figures.frame("fishing, a cast" if cast else "fishing, waiting", must(game, "frames 240 floor"))
    must(game, f"shot {out / 'bench_fishing.png'}")
    reach_home(game, met, out, 103)


def measure_desktop(build, figures, display):
    """The real game in a window: the processor it takes in front, at home, and minimised."""
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("no Xvfb or xdotool: the desktop figures are skipped")
        return
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1440x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        env = dict(os.environ, DISPLAY=display)
        env.pop("SDL_VIDEODRIVER", None)
        with tempfile.TemporaryDirectory() as folder:
            game = subprocess.Popen([str(build / "velmora"), "--data-dir", folder], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                time.sleep(12)
                whole, loop = cpu_share(game.pid, 5)
                figures.add("desktop, in front: processor", whole, "%", note="of one core, the renderer's threads too")
                # The loop's own thread: below a whole core, it sleeps between frames.
                figures.add("desktop, in front: the loop's thread", loop, "%", 90.0)
                window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid)], env=env,
                                        capture_output=True, text=True, timeout=10).stdout.split()
                # Without a window manager, unmapping is what minimising does to the window.
                for each in window:
                    subprocess.run(["xdotool", "windowunmap", each], env=env, check=False)
                time.sleep(1)
                figures.add("desktop, minimised: processor", cpu_share(game.pid, 5)[0], "%", 1.0)
            finally:
                game.terminate()
                game.wait(timeout=20)
    finally:
        server.terminate()
        server.wait()


def cpu_share(pid, seconds):
    """The shares of one core that the process used over `seconds`, in per cent: over all its threads, and its main
    thread's alone."""
    def ticks(path):
        fields = Path(path).read_text().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    paths = (f"/proc/{pid}/stat", f"/proc/{pid}/task/{pid}/stat")
    start, began = [ticks(path) for path in paths], time.monotonic()
    time.sleep(seconds)
    elapsed = time.monotonic() - began
    return tuple(100.0 * (ticks(path) - first) / os.sysconf("SC_CLK_TCK") / elapsed
                 for path, first in zip(paths, start))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", type=Path)
    parser.add_argument("--wins", type=int, default=200)
    parser.add_argument("--json", type=Path)
    parser.add_argument("--shots", type=Path)
    parser.add_argument("--display", default=":97", help="the number of the display server it starts")
    parser.add_argument("--seed", default=SEED, help="the game's seed; another one deals other shuffles")
    arguments = parser.parse_args()
    build = arguments.build.resolve()
    program = str(build / "velmora-playtest")
    figures = Figures()
    met = {}
    floor_peak = floor_process_peak(build)

    with tempfile.TemporaryDirectory() as folder:
        out = arguments.shots or Path(folder) / "shots"
        out.mkdir(parents=True, exist_ok=True)
        data = Path(folder) / "data"
        data.mkdir()
        game = Game(program, str(data), arguments.seed)
        try:
            first = must(game, "paced TermsNotice 30")
            figures.add("start to first input, new install", first["sinceStartS"], "s", FIXED_START_S + 0.5,
                        f"fixed {FIXED_START_S:g} s; its worst frame {first['worstMs']:.0f} ms")
            for command in ("tap Confirm", "until HelpContentUI 30", "tap Play"):
                must(game, command)
            play_win(game, met, out, 1)
            # Thirty of the lagoon's fish, bought into it; the aquarium shows them from the next start.
            for fish in range(40101, 40131):
                must(game, f"option FishToBuy {fish}")
                must(game, "option UnlockAFish")
                must(game, "option BuyFish")
        finally:
            faults = game.faults + game.end()

        game = Game(program, str(data), arguments.seed)
        try:
            first = must(game, "paced HomeUI 30")
            figures.add("start to first input", first["sinceStartS"], "s", FIXED_START_S + 0.5,
                        f"fixed {FIXED_START_S:g} s; its worst frame {first['worstMs']:.0f} ms")
            measure_screens(game, figures, met, out)

            figures.print()
            sys.stdout.flush()
            resident = {}
            began = time.monotonic()
            for index in range(3, arguments.wins + 1):
                # Play may first open what home's queue had waiting; the deal comes on a later tap.
                for _ in range(4):
                    reach_home(game, met, out, index)
                    must(game, "tap Play")
                    if game.ask("until MainGameUI 10", must=False).get("ok"):
                        break
                play_win(game, met, out, index)
                if index in (20, arguments.wins):
                    resident[index] = must(game, "memory")["residentMiB"]
                if index % 10 == 0:
                    print(f"win {index}: {must(game, 'memory')['residentMiB']:.0f} MiB, "
                          f"{time.monotonic() - began:.0f} s", file=sys.stderr, flush=True)
            peak = must(game, "memory")["peakMiB"]
            figures.add("peak memory", peak, "MiB", note=f"floor's process {floor_peak:.0f} MiB")
            figures.add("peak memory / floor's", peak / floor_peak, "x", 3.0)
            if 20 in resident and arguments.wins > 20:
                growth = resident[arguments.wins] / resident[20] - 1
                figures.add(f"memory from win 20 to {arguments.wins}", 100 * growth, "%", 5.0,
                            f"{resident[20]:.0f} to {resident[arguments.wins]:.0f} MiB, "
                            f"{time.monotonic() - began:.0f} s of wins")
        finally:
            faults += game.faults + game.end()

    measure_desktop(build, figures, arguments.display)
    figures.print()
    if arguments.json:
        arguments.json.write_text(json.dumps(figures.values, indent=1))
    problems = faults + [f"missed: {name}" for name in figures.missed()]
    if problems:
        print("\n".join(problems[:40]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
