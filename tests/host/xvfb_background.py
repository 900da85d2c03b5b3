#!/usr/bin/env python3
"""The game's start-up switches in a real window on a virtual X display: the screen is kept awake while the game
runs, and the game goes on drawing while another window has the focus.

The display's screen saver is set to start after one second without input; the game's window lets the host start
from the system's way, so only the game's own switch keeps the saver off. Then a second window takes the focus, and
the game's window must go on changing (the aquarium moves) while it has none.

xvfb_background.py GAME PLAYTEST"""

import ctypes
import os
import subprocess
import sys
import tempfile
import time

from xvfb_click import collect_pixel, start_xvfb
from xvfb_win import Window, pixels

SAVER_ON = 1


class ScreenSaverInfo(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("eventMask", ctypes.c_ulong)]


class ScreenSaver:
    """The display's screen saver, through the X library and its screen saver extension."""

    def __init__(self, display):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xss = ctypes.CDLL("libXss.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XSetScreenSaver.argtypes = [ctypes.c_void_p] + [ctypes.c_int] * 4
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xss.XScreenSaverAllocInfo.restype = ctypes.POINTER(ScreenSaverInfo)
        self.xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ScreenSaverInfo)]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the display {display}")
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.info = self.xss.XScreenSaverAllocInfo()

    def start_after(self, seconds):
        self.x11.XSetScreenSaver(self.display, seconds, 0, 1, 1)
        self.x11.XFlush(self.display)

    def state(self):
        self.xss.XScreenSaverQueryInfo(self.display, self.root, self.info)
        return self.info.contents.state, self.info.contents.idle

    def close(self):
        self.x11.XCloseDisplay(self.display)


def main(game, playtest):
    accept = collect_pixel(playtest)
    server, display = start_xvfb("900x1500x24")
    faults = []
    window = other = saver = None
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryFile(mode="w+") as log:
        try:
            saver = ScreenSaver(display)
            window = Window(game, display, folder, log)
            saver.start_after(1)
            # The splash and the loading pass with no input at all, well past the saver's second.
            time.sleep(8)
            state, idle = saver.state()
            if state == SAVER_ON:
                faults.append(f"the screen saver came on while the game ran ({idle} ms without input)")

            # Past the terms notice, whose backdrop stands still, to the help pages over the first deal, which move.
            window.click(*accept)
            time.sleep(10)
            window.xdotool("windowfocus", "--sync", window.id)
            time.sleep(0.5)
            other = subprocess.Popen(["xmessage", "-geometry", "+0+0", "elsewhere"], env=window.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--class", "xmessage"],
                                   env=window.env, capture_output=True, text=True, timeout=60)
            window.xdotool("windowfocus", "--sync", found.stdout.split()[0])
            # The host hears of the loss a moment after the system reports it.
            time.sleep(1)
            before = pixels(window.id, window.env)
            time.sleep(1.5)
            after = pixels(window.id, window.env)
            changed = sum(1 for a, b in zip(before[::97], after[::97]) if abs(a - b) > 8)
            if changed < 50:
                faults.append(f"the window stood still without focus: {changed} samples changed in 1.5 s")
            log.seek(0)
            if log.read().count("OnApplicationFocus focus:false") != 1:
                faults.append("the game did not hear the loss of focus once")
        finally:
            for process in (other, window.process if window else None):
                if process and process.poll() is None:
                    process.terminate()
                    process.wait(timeout=60)
            if saver:
                saver.close()
            server.terminate()
            server.wait(timeout=30)
            if faults:
                log.seek(0)
                print(log.read()[-3000:])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
