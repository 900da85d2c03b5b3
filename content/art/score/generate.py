#!/usr/bin/env python3
"""Draws the picture digits of amounts that fly and pop: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER.

Writes OUTPUT_FOLDER/art/score/score_<c>.svg for each of 0-9, "+", "-", "x" and ",": a chunky Quicksand Bold glyph in a
warm gold gradient, lit from above, with a deep blue rim and a soft shadow below, so it reads over water and panels
alike. Labels show them with <sprite name="score/score_1"> and so on.
"""

import os
import sys

CHARACTERS = "0123456789+-x,"
HEIGHT = 56
WIDTHS = {",": 20, "+": 38, "-": 30, "x": 34, "1": 30}

TEMPLATE = """<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <!-- The picture digit "{c}". -->
  <defs>
    <linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fff7c4"/>
      <stop offset="0.45" stop-color="#ffd43c"/>
      <stop offset="1" stop-color="#f39a14"/>
    </linearGradient>
    <filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="1.5"/></filter>
  </defs>
  <g font-family="Quicksand" font-weight="bold" font-size="50" text-anchor="middle">
    <text x="{x}" y="47" fill="#0a2c5a" opacity=".45" filter="url(#soft)">{t}</text>
    <text x="{x}" y="44" fill="none" stroke="#0d4f9a" stroke-width="7" stroke-linejoin="round">{t}</text>
    <text x="{x}" y="44" fill="url(#gold)">{t}</text>
  </g>
</svg>
"""


def main():
    output = os.path.join(sys.argv[2], "art", "score")
    os.makedirs(output, exist_ok=True)
    for c in CHARACTERS:
        width = WIDTHS.get(c, 36)
        text = {"x": "\u00d7"}.get(c, c)
        with open(os.path.join(output, "score_%s.svg" % c), "w", encoding="utf-8") as out:
            out.write(TEMPLATE.format(w=width, h=HEIGHT, c=c, x=width / 2, t=text))


if __name__ == "__main__":
    main()
