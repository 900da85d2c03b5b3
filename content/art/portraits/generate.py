#!/usr/bin/env python3
"""Draws the 29 player portraits: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER.

Writes OUTPUT_FOLDER/art/portraits/headportrait_<id>.svg for the avatar ids 31000 to 31028, each named by that word
(the avatar items' IconName). A portrait is a round badge in a blue rim, a soft backdrop lit from above, and a
friendly face or a sea creature in front; each differs from its neighbours in creature, body colour and backdrop so
the grid reads at a glance even small.
"""

import os
import sys

SIZE = 96
FIRST_ID = 31000

# Backdrops: (top, bottom) of the gradient.
BACKDROPS = [
    ("#bfe9ff", "#5cb6f0"), ("#ffe3b3", "#f6a94e"), ("#d9f7c4", "#7ccb63"), ("#ffd1dc", "#f0789a"),
    ("#e3d7ff", "#9a7ee8"), ("#c8fbf0", "#3fc4b0"), ("#fff3a8", "#f2c23a"), ("#d6e4ff", "#6f8ff0"),
]

SKINS = ["#ffd9b8", "#f2c094", "#d99a6c", "#a8704a", "#7a4e32", "#ffe4cc"]
HAIRS = ["#5a3a22", "#1f1a18", "#e8b64c", "#c4572e", "#8a5ad0", "#3d6fd6"]


def shade(colour, factor):
    """A colour made lighter (factor > 1) or darker (factor < 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor >= 1:
        r, g, b = (int(c + (255 - c) * (factor - 1)) for c in (r, g, b))
    else:
        r, g, b = (int(c * factor) for c in (r, g, b))
    return "#%02x%02x%02x" % (min(r, 255), min(g, 255), min(b, 255))


def gradient(name, colour):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{shade(colour, 1.35)}"/><stop offset="0.6" stop-color="{colour}"/>'
            f'<stop offset="1" stop-color="{shade(colour, 0.8)}"/></linearGradient>')


def eyes(cx, cy, gap, size=4.2):
    """Two shiny dark eyes."""
    out = ""
    for x in (cx - gap, cx + gap):
        out += f'<circle cx="{x}" cy="{cy}" r="{size}" fill="#1d2b3a"/>'
        out += f'<circle cx="{x - size * 0.3}" cy="{cy - size * 0.35}" r="{size * 0.38}" fill="#fff"/>'
    return out


def smile(cx, cy, width):
    return (f'<path d="M{cx - width} {cy}q{width} {width * 0.9} {width * 2} 0" fill="none" stroke="#6a2a2a" '
            f'stroke-width="2.6" stroke-linecap="round"/>')


def cheeks(cx, cy, gap):
    return "".join(f'<ellipse cx="{x}" cy="{cy}" rx="4.5" ry="3" fill="#ff8a9a" opacity=".55"/>'
                   for x in (cx - gap, cx + gap))


def face(skin, hair, style):
    """A round friendly face with one of four hair styles."""
    back, front = "", ""
    if style == "long":
        back = f'<path d="M24 50c0-24 48-24 48 0v30h-48z" fill="{hair}"/>'
    if style == "bun":
        back = f'<circle cx="48" cy="20" r="10" fill="{hair}"/>'
    head = f'<circle cx="48" cy="52" r="23" fill="url(#body)"/>'
    ears = "".join(f'<circle cx="{x}" cy="54" r="5" fill="{shade(skin, 0.92)}"/>' for x in (25, 71))
    if style == "spiky":
        front = (f'<path d="M26 46l4-14 6 8 6-12 6 10 6-12 6 12 6-8 4 14c-8-6-36-6-44 2z" fill="{hair}"/>')
    elif style == "cap":
        front = (f'<path d="M25 48c0-20 46-20 46 0c-10-7-36-7-46 0z" fill="{hair}"/>'
                 f'<path d="M25 47c12-5 34-5 46 0" fill="none" stroke="{shade(hair, 1.4)}" stroke-width="2"/>')
    else:
        front = f'<path d="M25 50c2-24 44-24 46 0c-8-10-20-12-23-6c-4-6-16-4-23 6z" fill="{hair}"/>'
    return (back + ears + head + front + eyes(48, 54, 8.5) + cheeks(48, 62, 13) + smile(48, 63, 6.5), skin)


def fish(colour):
    body = (f'<path d="M70 52l14-12v24z" fill="{shade(colour, 0.85)}"/>'
            f'<ellipse cx="46" cy="52" rx="28" ry="21" fill="url(#body)"/>'
            f'<path d="M40 32q8-10 16 0" fill="{shade(colour, 0.85)}"/>'
            f'<path d="M54 44q6 8 0 16" fill="none" stroke="{shade(colour, 0.75)}" stroke-width="2.5"/>')
    return body + eyes(36, 48, 0, 5) + smile(32, 60, 4), colour


def octopus(colour):
    legs = "".join(f'<path d="M{x} 60q{d} 18 {d * 2} 22" fill="none" stroke="{shade(colour, 0.9)}" '
                   f'stroke-width="7" stroke-linecap="round"/>' for x, d in ((30, -4), (40, -2), (56, 2), (66, 4)))
    return legs + '<ellipse cx="48" cy="46" rx="24" ry="22" fill="url(#body)"/>' + eyes(48, 48, 8) + \
        cheeks(48, 56, 14) + smile(48, 55, 5), colour


def crab(colour):
    claws = "".join(f'<circle cx="{x}" cy="36" r="9" fill="url(#body)"/>'
                    f'<path d="M{x - 3} 30l3 6 3-6" fill="#fff" opacity=".7"/>' for x in (20, 76))
    legs = "".join(f'<path d="M{x} 66l{d} 10" stroke="{shade(colour, 0.8)}" stroke-width="4" '
                   f'stroke-linecap="round"/>' for x, d in ((30, -6), (38, -4), (58, 4), (66, 6)))
    stalks = "".join(f'<path d="M{x} 46v-10" stroke="{shade(colour, 0.8)}" stroke-width="3"/>' for x in (40, 56))
    return (legs + claws + stalks + '<ellipse cx="48" cy="58" rx="26" ry="16" fill="url(#body)"/>'
            + eyes(48, 34, 8, 4.5) + smile(48, 60, 6), colour)


def turtle(colour):
    return (f'<circle cx="48" cy="34" r="13" fill="#9be07a"/>' + eyes(48, 33, 5, 3.4) + smile(48, 38, 3.5) +
            "".join(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="5" fill="#8bd46a"/>'
                    for x, y in ((24, 54), (72, 54), (30, 74), (66, 74))) +
            '<ellipse cx="48" cy="60" rx="25" ry="19" fill="url(#body)"/>'
            f'<path d="M36 52l12-7 12 7v12l-12 7-12-7z" fill="none" stroke="{shade(colour, 0.7)}" stroke-width="2.5"/>',
            colour)


def whale(colour):
    return (f'<path d="M72 48q14-14 14-4q0 8-14 12z" fill="{shade(colour, 0.85)}"/>'
            '<path d="M14 56c0-22 60-24 62-2c0 14-14 22-32 22c-18 0-30-8-30-20z" fill="url(#body)"/>'
            '<path d="M20 62c10 10 40 10 52 0" fill="#eaf6ff" opacity=".8"/>'
            '<path d="M40 22q0 8 0 10M40 24q-6-6-8-2M40 24q6-6 8-2" fill="none" stroke="#dff3ff" '
            'stroke-width="3" stroke-linecap="round"/>' + eyes(34, 52, 0, 4.5) + smile(30, 60, 4), colour)


def jelly(colour):
    strands = "".join(f'<path d="M{x} 56q4 8 0 14q-4 6 0 12" fill="none" stroke="{shade(colour, 0.9)}" '
                      f'stroke-width="3.5" stroke-linecap="round"/>' for x in (34, 44, 54, 64))
    return (strands + '<path d="M22 58c0-34 52-34 52 0c-8 4-44 4-52 0z" fill="url(#body)"/>'
            + eyes(48, 46, 8) + cheeks(48, 52, 14) + smile(48, 51, 4), colour)


def puffer(colour):
    spikes = "".join(f'<path d="M{48 + 27 * c} {52 + 27 * s}l{5 * c} {5 * s}" stroke="{shade(colour, 0.7)}" '
                     f'stroke-width="3" stroke-linecap="round"/>'
                     for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7)))
    return (spikes + '<circle cx="48" cy="52" r="26" fill="url(#body)"/>'
            '<ellipse cx="48" cy="64" rx="16" ry="9" fill="#fff8dc" opacity=".8"/>'
            + eyes(48, 46, 9, 4.8) + '<circle cx="48" cy="60" r="3.5" fill="#6a2a2a"/>', colour)


def seal(colour):
    return ('<ellipse cx="48" cy="56" rx="26" ry="24" fill="url(#body)"/>'
            '<ellipse cx="48" cy="62" rx="10" ry="7" fill="#fff" opacity=".75"/>'
            '<ellipse cx="48" cy="58" rx="3.5" ry="2.5" fill="#2a2a2a"/>'
            + "".join(f'<path d="M{x} 62h{d}" stroke="#5a5a5a" stroke-width="1.4"/>'
                      for x, d in ((40, -10), (56, 10))) + eyes(48, 48, 9) + smile(48, 64, 3.5), colour)


def star(colour):
    points = "48,20 56,40 78,42 61,56 67,78 48,66 29,78 35,56 18,42 40,40"
    return (f'<polygon points="{points}" fill="url(#body)" stroke="{shade(colour, 0.75)}" stroke-width="3" '
            'stroke-linejoin="round"/>' + eyes(48, 48, 6, 3.6) + smile(48, 55, 4), colour)


def portraits():
    """The 29 portraits in id order: faces and creatures taking turns."""
    faces = [(SKINS[i % 6], HAIRS[(i * 5) % 6], ("short", "long", "spiky", "bun", "cap")[i % 5]) for i in range(12)]
    creatures = [
        (fish, "#ff8c3a"), (octopus, "#e86aa8"), (crab, "#ef5b4c"), (turtle, "#3fae6a"), (whale, "#4f8fe6"),
        (jelly, "#b58cf0"), (puffer, "#f6c23e"), (seal, "#9aa8b8"), (star, "#ff9a5a"), (fish, "#3cc6d8"),
        (octopus, "#8a6ae8"), (crab, "#ff9348"), (whale, "#6fc3ef"), (jelly, "#ff9ec4"), (puffer, "#9adf5a"),
        (seal, "#c49a78"), (star, "#f5d040"),
    ]
    drawn = []
    f = c = 0
    for i in range(29):
        if i % 5 in (0, 3) and f < len(faces):
            drawn.append(face(*faces[f]))
            f += 1
        else:
            drawer, colour = creatures[c]
            drawn.append(drawer(colour))
            c += 1
    return drawn


def badge(index, art, colour):
    top, bottom = BACKDROPS[(index * 3) % len(BACKDROPS)]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 96 96" data-name="headportrait_{FIRST_ID + index}">
  <!-- Player portrait {FIRST_ID + index}. Written by generate.py. -->
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>
    {gradient("body", colour)}
    <clipPath id="round"><circle cx="48" cy="48" r="42"/></clipPath>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2"/></filter>
  </defs>
  <circle cx="48" cy="50" r="46" fill="#0d3f78" opacity=".35" filter="url(#soft)"/>
  <circle cx="48" cy="48" r="46" fill="#2f86dc"/>
  <circle cx="48" cy="48" r="42" fill="url(#sky)"/>
  <g clip-path="url(#round)">
    <ellipse cx="48" cy="86" rx="40" ry="10" fill="#ffffff" opacity=".25"/>
    {art}
  </g>
  <ellipse cx="38" cy="14" rx="20" ry="6" fill="#fff" opacity=".45"/>
</svg>
"""


def main():
    output = os.path.join(sys.argv[2], "art", "portraits")
    os.makedirs(output, exist_ok=True)
    for index, (art, colour) in enumerate(portraits()):
        with open(os.path.join(output, "headportrait_%d.svg" % (FIRST_ID + index)), "w", encoding="utf-8") as out:
            out.write(badge(index, art, colour))


if __name__ == "__main__":
    main()
