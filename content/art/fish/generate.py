#!/usr/bin/env python3
"""Draws every fish of fish.csv: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER.

For each row it writes, under OUTPUT_FOLDER,
    art/fish/<id>/<part>.svg    the parts of the fish: shadow, tail, fins, body, pattern, face, eye, ...
    art/fish_icon/<id>.svg      the whole fish, 200 units square, for album and reward windows (apart from the
                                parts, so that an aquarium holds no icons and a window no parts)
    skeletons/fish/<id>.json    the cut-out rig that places those parts on bones, with "swim", "dart" and "idle"

A fish is drawn facing right, its body centred on the origin, in layout units with y down (as SVG has it); the rig
turns that into its own frame, y up. Every part is drawn in those same fish coordinates and given a view box around
its own shapes, so a part's sprite sits where its shapes were and the rig only needs the box's centre.

A row says: id,name,plan,body,belly,fin,pattern,pattern_color,pattern_count,size,rarity
  plan           a fish's body plan of fish.py (clownfish, tang, angelfish, betta, puffer, schooling, shark,
                 dolphin, koi), or a creature of creatures.py (jellyfish, octopus, seahorse, turtle, crab, ray)
  body, belly    the top and bottom colours of the body's gradient; fin the colour of tail, fins and limbs
  pattern        bands, stripes, spots, scales, patches, gills, rings, plates or none, in pattern_color,
                 pattern_count of them (each plan reads the ones that suit it)
  size           the scale of the whole fish; 1 is a clownfish of about 200 units long
  rarity         common, rare (a shimmer, longer fins) or epic (longer still, scales over the pattern, sparkles)

Run by hand as `generate.py --templates [FOLDER]`, it writes content/templates/aquarium/fish/<id>.yaml instead (or
into FOLDER): the template of each fish as the aquariums show it, its rig with the points the swimming needs (the
tips of head and tail, its centre) taken from the same drawing, and the area a tap finds it by.

drawing.py holds the shapes and colours they share and motion.py the keys of their animations.

The style: soft gradients and no outlines, light from above (a gloss on the back, a shade under the belly, a soft
shadow below), and big friendly eyes with a highlight.
"""

import csv
import json
import os
import sys

# The content folder holds sources only: no compiled copies of the modules beside this one.
sys.dont_write_bytecode = True

from creatures import CREATURES  # noqa: E402
from drawing import num  # noqa: E402
from fish import PLANS, Fish  # noqa: E402


def rig(creature, parts):
    """The rig of a fish or other creature: its bones where it says, a slot for each part in drawing order, and
    an attachment that puts the part's sprite back where it was drawn."""
    # The root carries the creature's size, so that every part keeps one drawing and the atlas its sharpness.
    bones = [{"name": "root", "scaleX": creature.size, "scaleY": creature.size}]
    places = {"root": (0, 0)}
    for name, parent, (x, y) in creature.bones():
        places[name] = (x, y)
        px, py = places[parent]
        bones.append({"name": name, "parent": parent, "x": round(x - px, 2), "y": round(py - y, 2)})
    slots, skin = [], {}
    for part in parts:
        bone = creature.bone_of(part.name)
        slot = {"name": part.name, "bone": bone, "attachment": part.name}
        if part.name == "shimmer":
            slot.update(color="#ffffff00")
        slots.append(slot)
        cx, cy = part.centre()
        bx, by = places[bone]
        x0, y0, x1, y1 = part.bounds()
        skin[part.name] = {part.name: {"sprite": "fish/%s/%s" % (creature.ident, part.name), "x": round(cx - bx, 2),
                                       "y": round(by - cy, 2), "width": x1 - x0, "height": y1 - y0}}
    return {"bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": creature.animations({part.name for part in parts})}


def icon(fish, parts, size=200):
    """The whole fish in its setup pose, fitted into a square with room to spare, for album and reward windows."""
    x0 = min(part.bounds()[0] for part in parts if part.name not in ("shadow", "sparkle"))
    y0 = min(part.bounds()[1] for part in parts if part.name != "shadow")
    x1 = max(part.bounds()[2] for part in parts if part.name not in ("shadow", "sparkle"))
    y1 = max(part.bounds()[3] for part in parts if part.name != "shadow")
    scale = size * 0.88 / max(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    groups = []
    for index, part in enumerate(parts):
        if part.name == "shimmer":
            continue
        # Each part keeps its own ids by a prefix, as they now share one document.
        prefix = "p%d" % index
        body = "".join(part.defs) + "".join(part.items)
        for ident in ("s", "t", "d", "a", "b", "c", "p", "g"):
            body = body.replace('id="%s"' % ident, 'id="%s%s"' % (prefix, ident))
            body = body.replace('url(#%s)' % ident, 'url(#%s%s)' % (prefix, ident))
        groups.append(body)
    # Named as the fish table names it, so album and reward windows find it by that word.
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
            'data-name="fish_icon_%s">'
            '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g></svg>\n'
            % (size, size, size, size, fish.ident, num(size / 2), num(size / 2), num(scale), num(-cx), num(-cy),
               "".join(groups)))


def template(fish, parts):
    """The fish as a live aquarium shows it: FishBehaviour on a rectangle centred on the body, the rig drawn from
    that centre, and beneath a node the aquarium scales for depth, the marker points and a hit area tagged "fish"."""
    shown = [part.bounds() for part in parts if part.name not in ("shadow", "sparkle")]
    x0, y0 = min(b[0] for b in shown) * fish.size, min(b[1] for b in shown) * fish.size
    x1, y1 = max(b[2] for b in shown) * fish.size, max(b[3] for b in shown) * fish.size
    width, height = 2 * max(-x0, x1), 2 * max(-y0, y1)
    centre = ((x0 + x1) / 2, -(y0 + y1) / 2)

    def point(name, at):
        return ["      - name: %s" % name, "        rect: {position: [%s, %s], size: [0, 0]}" % (num(at[0]), num(at[1]))]

    lines = [
        "# Fish %s, %s: written by art/fish/generate.py --templates from its drawing; change that and run it again."
        % (fish.ident, fish.name),
        "name: Fish%s" % fish.ident,
        "rect: {size: [%s, %s]}" % (num(width), num(height)),
        "components:",
        "  - FishBehaviour: {fishId: %s, viewCenter: Depth/ViewCenter, rotatePoint: RotatePoint, headPoint: Depth/Head, "
        "tailPoint: Depth/Tail, skeletonAnim: Depth/Skeleton, depthScaleLayer: Depth, moveAnimation: swim, "
        "accAnimation: dart, accCurve: [[0, 0, 0, 0], [1, 1, 2, 0]]}" % fish.ident,
        "children:",
        "  - name: RotatePoint",
        "    rect: {size: [0, 0]}",
        "  - name: Depth",
        "    rect: {anchors: stretch}",
        "    children:",
        "      - name: Skeleton",
        "        components:",
        "          - SkeletonGraphic: {skeleton: skeletons/fish/%s, animation: swim, randomStart: true, "
        "raycastTarget: false}" % fish.ident,
        "      - name: Hit",
        "        tag: fish",
        "        rect: {position: [%s, %s], size: [%s, %s]}" % (num(centre[0]), num(centre[1]), num((x1 - x0) * 0.9),
                                                              num((y1 - y0) * 0.85)),
        "        components:",
        "          - HitArea: {}",
    ]
    lines += point("Head", (x1, 0)) + point("Tail", (x0, 0)) + point("ViewCenter", centre)
    return "\n".join(lines) + "\n"


def read_fish(table):
    with open(table, newline="") as file:
        for row in csv.DictReader(file):
            plan = PLANS.get(row["plan"], PLANS["clownfish"] if row["plan"] in CREATURES else None)
            if plan is None:
                raise SystemExit("%s: fish %s has the unknown plan \"%s\" (%s)" % (
                    table, row["id"], row["plan"], ", ".join(list(PLANS) + list(CREATURES))))
            fish = Fish(ident=row["id"], name=row["name"], plan=plan, body=row["body"], belly=row["belly"],
                       fin=row["fin"], pattern=row["pattern"] or "none", pattern_color=row["pattern_color"] or "#fff",
                       pattern_count=int(row["pattern_count"] or 0), size=float(row["size"] or 1),
                       rarity=row["rarity"] or "common")
            yield CREATURES[row["plan"]](fish) if row["plan"] in CREATURES else fish


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def main():
    if sys.argv[1:2] == ["--templates"] and len(sys.argv) <= 3:
        here = os.path.dirname(os.path.abspath(__file__))
        folder = sys.argv[2] if len(sys.argv) == 3 else os.path.join(here, "..", "..", "templates", "aquarium", "fish")
        for fish in read_fish(os.path.join(here, "fish.csv")):
            write(os.path.join(folder, fish.ident + ".yaml"), template(fish, fish.parts()))
        return
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    source, output = sys.argv[1], sys.argv[2]
    for fish in read_fish(os.path.join(source, "fish.csv")):
        parts = fish.parts()
        for part in parts:
            write(os.path.join(output, "art", "fish", fish.ident, part.name + ".svg"), part.svg())
        write(os.path.join(output, "art", "fish_icon", fish.ident + ".svg"), icon(fish, parts))
        write(os.path.join(output, "skeletons", "fish", fish.ident + ".json"), json.dumps(rig(fish, parts), indent=1))


if __name__ == "__main__":
    main()
