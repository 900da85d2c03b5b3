#!/usr/bin/env python3
"""Draws the fishing windows' art: the sea under the sky, the boat with its angler, the hook, the catch row's slot
and the glow behind a fish won. Standard library only. The pack runs it as
    generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER
and takes the pictures from OUTPUT_FOLDER/art/fishing."""

import math
import os
import sys

# Where the pictures go; the pack runs this with its own output folder.
OUT = "."


def write(name, width, height, body, comment, scale=1.0):
    """`scale` below 1 rasterises a picture that fills the screen smaller, to fit an atlas; it is drawn stretched."""
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" '
                  f'height="{round(height * scale)}" viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n'
                  f'{body}</svg>\n')


def sea():
    """Sky above a calm horizon, then water that darkens with depth, with light shafts from above."""
    shafts = "".join(
        f'<path d="M{x} 560 L{x + w} 560 L{x + w * 3 + 80} 1334 L{x + 40} 1334 Z" fill="#ffffff" '
        f'opacity="{o}" filter="url(#soft)"/>' for x, w, o in ((90, 50, 0.10), (300, 70, 0.08), (540, 40, 0.09)))
    bubbles = "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#dff6ff" stroke-width="3" opacity="0.55"/>'
        for x, y, r in ((120, 900, 10), (140, 860, 6), (620, 1040, 12), (600, 990, 7), (380, 1180, 9)))
    waves = " ".join(f"Q{x + 31} {548 if i % 2 == 0 else 568} {x + 62} 558" for i, x in
                     enumerate(range(0, 750, 62)))
    body = f'''  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6fc9ff"/><stop offset="1" stop-color="#d8f3ff"/></linearGradient>
    <linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#38c6ef"/><stop offset="0.35" stop-color="#1790d0"/><stop offset="1" stop-color="#0b3f86"/></linearGradient>
    <radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffbe0"/><stop offset="0.5" stop-color="#fff0a0" stop-opacity="0.6"/><stop offset="1" stop-color="#fff0a0" stop-opacity="0"/></radialGradient>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="14"/></filter>
    <filter id="cloud" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="2"/></filter>
  </defs>
  <rect width="750" height="600" fill="url(#sky)"/>
  <circle cx="600" cy="150" r="150" fill="url(#sun)"/>
  <g fill="#ffffff" opacity="0.9" filter="url(#cloud)"><ellipse cx="150" cy="200" rx="90" ry="30"/><ellipse cx="200" cy="180" rx="60" ry="36"/><ellipse cx="480" cy="310" rx="70" ry="22"/><ellipse cx="520" cy="296" rx="44" ry="26"/></g>
  <path d="M0 558 {waves} L750 1334 L0 1334 Z" fill="url(#water)"/>
  <path d="M0 558 {waves}" fill="none" stroke="#e8fbff" stroke-width="6" opacity="0.8"/>
  {shafts}
  {bubbles}
'''
    write("fishing_sea.svg", 750, 1334, body, "The sea under the sky behind the fishing window; the horizon lies 558 down.",
          scale=0.5)


def boat():
    """A round little wooden boat with a cheerful angler in a yellow hat, rod raised to the right."""
    body = '''  <defs>
    <linearGradient id="hull" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f29a4a"/><stop offset="1" stop-color="#b9531f"/></linearGradient>
    <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffd08a"/><stop offset="1" stop-color="#e58a3a"/></linearGradient>
    <radialGradient id="face" cx="0.45" cy="0.35" r="0.65"><stop offset="0" stop-color="#fff1dc"/><stop offset="1" stop-color="#f5c79a"/></radialGradient>
    <linearGradient id="hat" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe866"/><stop offset="1" stop-color="#f3a91b"/></linearGradient>
    <linearGradient id="coat" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5fc8ff"/><stop offset="1" stop-color="#237fd6"/></linearGradient>
    <filter id="shade" x="-20%" y="-20%" width="140%" height="160%"><feGaussianBlur stdDeviation="5"/></filter>
  </defs>
  <ellipse cx="200" cy="292" rx="170" ry="16" fill="#0b4a80" opacity="0.35" filter="url(#shade)"/>
  <path d="M120 120 Q300 10 382 46" fill="none" stroke="#7a4a24" stroke-width="7" stroke-linecap="round"/>
  <path d="M122 120 Q300 14 380 48" fill="none" stroke="#c98a52" stroke-width="3" stroke-linecap="round"/>
  <rect x="112" y="150" width="92" height="90" rx="40" fill="url(#coat)"/>
  <path d="M150 165 Q130 150 124 122" stroke="#2a86da" stroke-width="20" stroke-linecap="round" fill="none"/>
  <circle cx="124" cy="120" r="13" fill="url(#face)"/>
  <circle cx="158" cy="118" r="48" fill="url(#face)"/>
  <circle cx="140" cy="116" r="6" fill="#2b2b44"/><circle cx="176" cy="116" r="6" fill="#2b2b44"/>
  <circle cx="142" cy="114" r="2" fill="#ffffff"/><circle cx="178" cy="114" r="2" fill="#ffffff"/>
  <ellipse cx="130" cy="132" rx="9" ry="5" fill="#ff9c9c" opacity="0.7"/><ellipse cx="188" cy="132" rx="9" ry="5" fill="#ff9c9c" opacity="0.7"/>
  <path d="M148 138 Q158 148 168 138" stroke="#8a4a2a" stroke-width="4" fill="none" stroke-linecap="round"/>
  <ellipse cx="158" cy="84" rx="74" ry="16" fill="url(#hat)"/>
  <path d="M112 84 Q116 36 158 34 Q200 36 204 84 Z" fill="url(#hat)"/>
  <path d="M114 78 Q158 90 202 78" stroke="#e0601a" stroke-width="8" fill="none"/>
  <path d="M30 206 L370 206 Q352 290 280 292 L120 292 Q48 290 30 206 Z" fill="url(#hull)"/>
  <path d="M30 206 L370 206 L364 224 L36 224 Z" fill="url(#rim)"/>
  <path d="M60 250 L340 250" stroke="#a4461a" stroke-width="4" opacity="0.6"/>
  <circle cx="200" cy="256" r="14" fill="#ffffff" stroke="#e2473a" stroke-width="7"/>
  <path d="M40 212 Q200 200 360 212" stroke="#ffffff" stroke-width="4" opacity="0.5" fill="none"/>
'''
    write("fishing_boat.svg", 400, 310, body, "The boat and its angler; the rod's tip is at (382, 46).")


def hook():
    """A bright bobber over a silver hook, seen at the end of the line."""
    body = '''  <defs>
    <linearGradient id="red" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff8a7a"/><stop offset="1" stop-color="#d9302a"/></linearGradient>
    <linearGradient id="steel" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#e8f2ff"/><stop offset="1" stop-color="#8aa0bb"/></linearGradient>
  </defs>
  <path d="M32 4 L32 14" stroke="#ffffff" stroke-width="3"/>
  <ellipse cx="32" cy="30" rx="16" ry="18" fill="url(#red)"/>
  <path d="M16 30 A16 18 0 0 0 48 30 Z" fill="#ffffff"/>
  <ellipse cx="26" cy="22" rx="5" ry="4" fill="#ffffff" opacity="0.7"/>
  <path d="M32 48 L32 80 Q32 94 20 92 Q12 90 14 80" stroke="url(#steel)" stroke-width="5" fill="none" stroke-linecap="round"/>
'''
    write("fishing_hook.svg", 64, 100, body, "The bobber and hook at the end of the line; the line meets it at the top.")


def slot():
    """One cell of the catch row: a soft blue tile with a lip."""
    body = '''  <defs><linearGradient id="tile" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#eaf8ff"/><stop offset="1" stop-color="#b7e2fb"/></linearGradient></defs>
  <rect x="4" y="10" width="80" height="78" rx="20" fill="#3b8fd1"/>
  <rect x="4" y="4" width="80" height="78" rx="20" fill="url(#tile)"/>
  <path d="M16 14 Q44 8 72 14" stroke="#ffffff" stroke-width="5" fill="none" opacity="0.8" stroke-linecap="round"/>
'''
    write("fishing_slot.svg", 88, 92, body, "A cell of the catch row, the fish caught drawn over it.")


def rays():
    """Sixteen soft warm rays round a bright heart, fading to clear at the rim."""
    paths = []
    for index in range(16):
        angle, half = index * math.pi / 8, math.pi / 16 * 0.55
        points = [(60, angle - half * 0.4), (250, angle - half), (250, angle + half), (60, angle + half * 0.4)]
        paths.append('<path d="M' + " L".join(f"{256 + r * math.cos(a):.1f} {256 + r * math.sin(a):.1f}"
                                             for r, a in points) + ' Z"/>')
    body = f'''  <defs>
    <radialGradient id="rays" cx="0.5" cy="0.5" r="0.5"><stop offset="0.1" stop-color="#fff6c8" stop-opacity="0.95"/><stop offset="0.55" stop-color="#ffe27a" stop-opacity="0.55"/><stop offset="1" stop-color="#ffd24a" stop-opacity="0"/></radialGradient>
    <radialGradient id="heart" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/><stop offset="0.45" stop-color="#fff3b8" stop-opacity="0.6"/><stop offset="1" stop-color="#ffe890" stop-opacity="0"/></radialGradient>
    <filter id="soft" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="3"/></filter>
  </defs>
  <g fill="url(#rays)" filter="url(#soft)">{"".join(paths)}</g>
  <circle cx="256" cy="256" r="170" fill="url(#heart)"/>
'''
    write("reward_rays.svg", 512, 512, body, "The glow behind a fish won.")


def main():
    global OUT
    if len(sys.argv) != 3:
        sys.exit("usage: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER")
    OUT = os.path.join(sys.argv[2], "art", "fishing")
    os.makedirs(OUT, exist_ok=True)
    sea()
    boat()
    hook()
    slot()
    rays()


if __name__ == "__main__":
    main()
