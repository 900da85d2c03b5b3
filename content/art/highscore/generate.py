#!/usr/bin/env python3
"""Draws the medals of the high-score board's first three places: a round medal in gold, silver or bronze on a
ribbon, lit from above, with room in the middle for the place the row writes on it. generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER writes
OUTPUT_FOLDER/art/highscore/medal_1.svg .. medal_3.svg, named "HighScoreUI_no1" .. "HighScoreUI_no3"."""

import os
import sys

# (light, middle, dark, ribbon) per place.
METALS = {
    1: ("#fff3a6", "#ffc933", "#d9860f", "#e2425e"),
    2: ("#ffffff", "#cfdbe6", "#8ea3b8", "#3d8fe0"),
    3: ("#ffd9b0", "#e59a58", "#a85a22", "#3fb56a"),
}


def medal(place):
    light, middle, dark, ribbon = METALS[place]
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64" data-name="HighScoreUI_no{place}">
  <!-- The medal of place {place} on the high-score board. Written by generate.py. -->
  <defs>
    <linearGradient id="metal" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{light}"/>
      <stop offset="0.55" stop-color="{middle}"/>
      <stop offset="1" stop-color="{dark}"/>
    </linearGradient>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="1.5"/></filter>
  </defs>
  <path d="M20 4h10l6 18h-10z" fill="{ribbon}"/>
  <path d="M44 4h-10l-6 18h10z" fill="{ribbon}" opacity=".85"/>
  <circle cx="32" cy="41" r="19" fill="#000" opacity=".25" filter="url(#soft)" transform="translate(0 3)"/>
  <circle cx="32" cy="40" r="19" fill="url(#metal)" stroke="{dark}" stroke-width="2.5"/>
  <circle cx="32" cy="40" r="14" fill="{light}" opacity=".45"/>
  <ellipse cx="27" cy="31" rx="8" ry="4" fill="#fff" opacity=".55"/>
</svg>
"""


def main():
    output = os.path.join(sys.argv[2], "art", "highscore")
    os.makedirs(output, exist_ok=True)
    for place in METALS:
        with open(os.path.join(output, "medal_%d.svg" % place), "w", encoding="utf-8") as out:
            out.write(medal(place))


if __name__ == "__main__":
    main()
