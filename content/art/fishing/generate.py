#!/usr/bin/env python3
"""Draws the fishing windows' art: the seven fishing backgrounds above and below the water (seascapes.py), the four
anglers in their boats with their rigs and picker portraits (characters.py), the hook, the catch row's slot, the
glow behind a fish won and the shafts of light under the water. Standard library only. The pack runs it as
    generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER
and takes the pictures from OUTPUT_FOLDER/art/fishing."""

import math
import os
import sys

# The content folder holds sources only: no compiled copies of the modules beside this one.
sys.dont_write_bytecode = True

import characters  # noqa: E402
import seascapes  # noqa: E402

# Where the pictures go; the pack runs this with its own output folder.
OUT = "."
ROOT = "."


def write(name, width, height, body, comment, scale=1.0):
    """`scale` below 1 rasterises a picture that fills the screen smaller, to fit an atlas; it is drawn stretched."""
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" '
                  f'height="{round(height * scale)}" viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n'
                  f'{body}</svg>\n')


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


def lock():
    """The padlock over a character not yet owned: gold, with a soft shine; and the disc that shades the portrait."""
    body = '''  <defs>
    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe27a"/><stop offset="1" stop-color="#e89a1a"/></linearGradient>
    <linearGradient id="shackle" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#f0f4ff"/><stop offset="1" stop-color="#9aaac0"/></linearGradient>
  </defs>
  <path d="M18 36 L18 24 A14 14 0 0 1 46 24 L46 36" stroke="url(#shackle)" stroke-width="8" fill="none" stroke-linecap="round"/>
  <rect x="6" y="32" width="52" height="38" rx="12" fill="#b86a10"/>
  <rect x="6" y="30" width="52" height="36" rx="12" fill="url(#gold)"/>
  <circle cx="32" cy="46" r="6" fill="#8a4a0a"/><rect x="29.5" y="48" width="5" height="10" rx="2.5" fill="#8a4a0a"/>
  <path d="M14 38 Q32 33 50 38" stroke="#ffffff" stroke-width="4" opacity=".6" fill="none" stroke-linecap="round"/>
'''
    write("fishing_lock.svg", 64, 72, body, "The padlock over a character not yet owned.")
    write("fishing_lock_shade.svg", 64, 64, '  <circle cx="32" cy="32" r="32" fill="#ffffff"/>\n',
          "The disc that shades a locked portrait; tinted where it is used.")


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


def shaft():
    """A shaft of sunlight in the water: widening as it falls, brightest under the surface, gone into the depths.
    White, so that each aquarium tints its own; drawn at a quarter of its size and stretched where it is used."""
    body = '''  <defs>
    <linearGradient id="fall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" stop-opacity="0.5"/><stop offset="0.3" stop-color="#ffffff" stop-opacity="0.22"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>
    <filter id="soft" x="-40%" y="-5%" width="180%" height="110%"><feGaussianBlur stdDeviation="16 6"/></filter>
  </defs>
  <path d="M62 0 L98 0 L136 1024 L24 1024 Z" fill="url(#fall)" filter="url(#soft)"/>
'''
    write("underwater_shaft.svg", 160, 1024, body, "A shaft of sunlight falling through the water.", scale=0.25)


def save(relative, text):
    target = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    global OUT, ROOT
    if len(sys.argv) != 3:
        sys.exit("usage: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER")
    ROOT = sys.argv[2]
    OUT = os.path.join(ROOT, "art", "fishing")
    os.makedirs(OUT, exist_ok=True)
    seascapes.write_all(lambda folder, name, svg, data_name: save(
        os.path.join("art", folder, name + ".svg"), svg.text().replace("<svg ", '<svg data-name="%s" ' % data_name, 1)))
    characters.write_all(save)
    hook()
    lock()
    slot()
    rays()
    shaft()


if __name__ == "__main__":
    main()
