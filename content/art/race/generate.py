"""Draws the fish race: the five racers' rigs, the lanes, the finish, the rank medals and the prize boxes.

Usage: generate.py FOLDER OUT. Writes OUT/skeletons/race/fish_<n>.json, n = 1..5: five fish of the fish table on
their own rigs, with "Fish_Chou_Idle" (fanning in place) and "Fish_Chou_Win" (a quick racing stroke); their parts are
the fish's own pictures. And OUT/art/race/*.svg: the lane, the finish flag, the medals "ui_race_1".."ui_race_3" and the
three prize boxes. Light from above, soft gradients, as the rest of the game. Standard library only.
"""

import copy
import importlib.util
import json
import os
import sys

sys.dont_write_bytecode = True
# The drawing pieces the generators share sit one folder up.
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from markup import linear, svg, write  # noqa: E402

# The racers, by fish id: a clownfish, a tang, a puffer, a koi and a betta, easy to tell apart at a glance.
RACERS = ["40101", "40102", "40105", "40107", "40104"]
MEDALS = {1: ("#ffe27a", "#f0a818", "#b36b00"), 2: ("#f4f7fb", "#b9c4d4", "#6f7f96"),
          3: ("#ffc89a", "#d9803f", "#8a4a1c")}


def load_fish_generator(folder):
    fish_folder = os.path.join(folder, "..", "fish")
    sys.path.insert(0, fish_folder)
    spec = importlib.util.spec_from_file_location("fish_generate", os.path.join(fish_folder, "generate.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module, os.path.join(fish_folder, "fish.csv")


def quicken(animation, factor):
    """The same keys, played `factor` times as fast."""
    made = copy.deepcopy(animation)

    def walk(value):
        if isinstance(value, dict):
            for key, inner in value.items():
                if key in ("time", "duration") and isinstance(inner, (int, float)):
                    value[key] = round(inner / factor, 4)
                else:
                    walk(inner)
        elif isinstance(value, list):
            for inner in value:
                walk(inner)
    walk(made)
    return made


def racer_rig(generator, fish):
    made = generator.rig(fish, fish.parts())
    animations = made["animations"]
    made["animations"] = {"Fish_Chou_Idle": animations["idle"], "Fish_Chou_Win": quicken(animations["swim"], 1.8)}
    return made


BLUR = '<filter id="blur" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="3"/></filter>'


def lane(width=120, height=120):
    """A lane of clear water: a soft trough lit from above, with a dotted line along its middle."""
    defs = linear("water", [(0, "#bfefff"), (0.5, "#7fd3f5"), (1, "#4fb2e6")])
    dots = "".join(f'<rect x="{x}" y="{height / 2 - 3}" width="14" height="6" rx="3" fill="#fff" fill-opacity=".5"/>'
                   for x in range(8, width, 30))
    body = (f'<rect x="0" y="4" width="{width}" height="{height - 8}" rx="40" fill="url(#water)"/>'
            f'<rect x="10" y="10" width="{width - 20}" height="14" rx="7" fill="#fff" fill-opacity=".45"/>' + dots)
    return svg(width, height, body, defs, border=44)


def finish(width=40, height=600):
    """The finish: a chequered post from top to bottom."""
    squares = "".join(f'<rect x="{(i % 2) * 20}" y="{j * 20}" width="20" height="20" fill="#243a5e"/>'
                      for j in range(height // 20) for i in range(2) if (i + j) % 2 == 0)
    body = (f'<rect width="{width}" height="{height}" rx="8" fill="#fff"/>{squares}'
            f'<rect width="{width}" height="{height}" rx="8" fill="#fff" fill-opacity=".15"/>')
    return svg(width, height, body)


def medal(rank, size=96):
    light, mid, deep = MEDALS[rank]
    defs = linear("m", [(0, light), (1, mid)]) + BLUR
    c = size / 2
    body = (f'<path d="M{c - 26} 4L{c - 8} {c}L{c + 8} {c}L{c + 26} 4Z" fill="#e03350"/>'
            f'<path d="M{c - 10} 4L{c} {c - 12}L{c + 10} 4Z" fill="#ff8f8f"/>'
            f'<circle cx="{c}" cy="{c + 12}" r="{c - 14}" fill="{deep}" opacity=".35" filter="url(#blur)"/>'
            f'<circle cx="{c}" cy="{c + 8}" r="{c - 14}" fill="url(#m)"/>'
            f'<circle cx="{c}" cy="{c + 8}" r="{c - 22}" fill="none" stroke="#fff" stroke-opacity=".55" '
            'stroke-width="3"/>'
            f'<text x="{c}" y="{c + 22}" font-family="Quicksand" font-weight="bold" font-size="38" '
            f'text-anchor="middle" fill="{deep}">{rank}</text>'
            f'<ellipse cx="{c - 8}" cy="{c - 6}" rx="14" ry="6" fill="#fff" fill-opacity=".6"/>')
    return svg(size, size, body, defs, name=f"ui_race_{rank}")


def prize(rank, size=110):
    """A prize box in the colour of its place, its ribbon tied on top."""
    light, mid, deep = MEDALS[rank]
    defs = linear("box", [(0, light), (1, mid)]) + linear("lid", [(0, "#ffffff"), (1, light)]) + BLUR
    c = size / 2
    body = (f'<ellipse cx="{c}" cy="{size - 10}" rx="40" ry="8" fill="#0b3a66" opacity=".25" filter="url(#blur)"/>'
            f'<rect x="{c - 38}" y="{c - 6}" width="76" height="56" rx="10" fill="url(#box)"/>'
            f'<rect x="{c - 44}" y="{c - 22}" width="88" height="22" rx="8" fill="url(#lid)"/>'
            f'<rect x="{c - 7}" y="{c - 22}" width="14" height="72" fill="#e03350"/>'
            f'<path d="M{c} {c - 22}C{c - 30} {c - 50} {c - 36} {c - 18} {c} {c - 22}Z" fill="#ff6f86"/>'
            f'<path d="M{c} {c - 22}C{c + 30} {c - 50} {c + 36} {c - 18} {c} {c - 22}Z" fill="#ff6f86"/>'
            f'<rect x="{c - 34}" y="{c - 2}" width="68" height="8" rx="4" fill="#fff" fill-opacity=".35"/>'
            f'<text x="{c + 26}" y="{c + 40}" font-family="Quicksand" font-weight="bold" font-size="22" '
            f'text-anchor="middle" fill="{deep}">{rank}</text>')
    return svg(size, size, body, defs)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source, output = sys.argv[1], sys.argv[2]
    generator, table = load_fish_generator(source)
    fishes = {fish.ident: fish for fish in generator.read_fish(table)}
    for n, ident in enumerate(RACERS, 1):
        write(os.path.join(output, "skeletons", "race", f"fish_{n}.json"),
              json.dumps(racer_rig(generator, fishes[ident]), indent=1))
    art = os.path.join(output, "art", "race")
    write(os.path.join(art, "lane.svg"), lane())
    write(os.path.join(art, "finish.svg"), finish())
    for rank in (1, 2, 3):
        write(os.path.join(art, f"medal_{rank}.svg"), medal(rank))
        write(os.path.join(art, f"prize_{rank}.svg"), prize(rank))


if __name__ == "__main__":
    main()
