#!/usr/bin/env python3
"""Draws the seven aquariums: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER, as the content build runs it.

For each theme of THEMES it writes OUTPUT_FOLDER/art/aquarium_<theme>/*.svg, the pictures of its layers, plants,
light and decorations, one atlas to each aquarium so that only the one on show is held, and the rig of a rigged
decoration, OUTPUT_FOLDER/skeletons/aquarium/<theme>_<decoration>.json. Run by hand as
`generate.py --templates [FOLDER]`, it writes content/templates/aquarium/<theme>.yaml instead (or into FOLDER): the
node tree that puts those pictures together. Both come from the same run of the same drawing, so after a change to this file, run it by hand
too, and the templates follow.

An aquarium is four layers, back to front: Far (the sea's gradient, the light and a hazy skyline), Middle (the back
of the floor and its plants, bluer than what is near), Near (the floor, corals, rocks and the decorations) and Front
(the tall plants at the sides). Everything stands on the bottom edge, so a taller screen shows more open water; the
floor and the skyline stretch across the width and the pieces by a side keep to it, so a wider one spreads them out.
Pictures are drawn in layout units with y down, as SVG has it; big soft ones are drawn at half density, which
their blur hides, to keep the atlas small.

drawing.py holds the shapes and colours they share, scenery.py the pieces of the layers and decorations.py what a
player places. The style: soft gradients, no outlines, light from above (a gloss on top, a shade below, a soft shadow under each
thing), and haze that takes the far things into the colour of the water.
"""

import csv
import json
import itertools
import os
import random
import re
import sys
import tempfile

# The content folder holds sources only: no compiled copies of the modules beside this one.
sys.dont_write_bytecode = True

from decorations import (  # noqa: E402
    chest_parts, chest_rig, deco_amphora, deco_anchor, deco_arch, deco_barrel, deco_bunting, deco_cannon,
    deco_carousel, deco_chest, deco_column, deco_crystals, deco_gift, deco_iceberg, deco_lantern_jelly, deco_lanterns,
    deco_mushrooms, deco_shell, deco_snowman, deco_starfish, deco_statue, deco_urchin, deco_vent, deco_wheel)
from drawing import WIDTH, Svg, darker, mix, num  # noqa: E402
from scenery import (  # noqa: E402
    anemone, coral_tree, fan_coral, far_layer, floor, haze_band, kelp, ray, ridge, rock, round_coral, sea_gradient,
    seagrass)

# The caustics' flip-book, a picture of the pack drawn with its transparency (pictures/fx/caustics.png.svg).
CAUSTICS = "fx/caustics.png"

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(os.path.dirname(HERE))


def decoration_ids():
    """The decoration table's ids by picture: a decoration of a theme that the table lists shows only once the player
    owns it; the others are scenery and always there."""
    ids = {}
    with open(os.path.join(CONTENT, "tables", "DecoConfig.csv"), newline="") as table:
        for row in csv.DictReader(table):
            ids.setdefault(row["Thumbnail"], int(row["ID"]))
    return ids

# ---------------------------------------------------------------------------------------------------------- themes
# For each: the water's gradient (top to bottom) and its haze, the far skyline, the colours of the floor, its
# plants, corals and rocks, how strong the light is, and the decorations it has.

THEMES = {
    "lagoon": dict(
        title="Lagoon", sea=["#6fe3ee", "#27b2dc", "#1478bd", "#0e4f96"], haze="#2aa6d8", far="#1268ad",
        skyline="reef", ridge="#2a7db8", floor=("#ffeab4", "#efc884", "#d29f5f"), pebble="#b9854a",
        plant="#43b96f", mid_plant="#1f8f8a", rock=("#7fa6cf", "#3f5f99"),
        corals=[("tree", ("#ff9a80", "#f2536a")), ("tree", ("#cba6ff", "#8658e0")), ("round", ("#ffc35c", "#f08a2a")),
                ("anemone", ("#ffb3d1", "#e0609a"))],
        light=0.9, bubbles=1.0,
        decorations=[("Chest", deco_chest), ("Starfish", deco_starfish), ("Shell", deco_shell),
                     ("Amphora", lambda t, r: deco_amphora(t, r, "#e79a5e"))]),
    "wreck": dict(
        title="Shipwreck", sea=["#86d9c9", "#3aa6a8", "#1d6d84", "#0f3a5a"], haze="#3a9aa0", far="#215f73",
        skyline="wreck", ridge="#2b6b7c", floor=("#e7dcb8", "#c6b48a", "#93805d"), pebble="#7c6a4a",
        plant="#6f9e3a", mid_plant="#3b7d5a", rock=("#7e948f", "#45585a"),
        corals=[("fan", ("#ffb35c", "#e0682a")), ("tree", ("#ffd36b", "#e09a2a")), ("anemone", ("#ff8f8f", "#d04e5e")),
                ("round", ("#a8d36b", "#5e9a3a"))],
        light=0.7, bubbles=1.0,
        decorations=[("Anchor", deco_anchor), ("Barrel", deco_barrel), ("Cannon", deco_cannon), ("Wheel", deco_wheel),
                     ("Chest", deco_chest)]),
    "kelp": dict(
        title="Kelp Forest", sea=["#b2ecc0", "#55bfa0", "#1f7f78", "#0e4a50"], haze="#48ad98", far="#1f6e68",
        skyline="kelp", ridge="#2f7668", floor=("#d9cfa0", "#a99b6a", "#6f6644"), pebble="#5a5236",
        plant="#9cb83a", mid_plant="#4f8f3a", rock=("#8a9a84", "#4a5a4c"),
        corals=[("anemone", ("#ffb04a", "#e0702a")), ("round", ("#d6e36b", "#8aa83a")), ("anemone", ("#ff7a8a", "#c0405a")),
                ("fan", ("#ffd36b", "#d08a2a"))],
        light=1.0, bubbles=0.8, tall_kelp=True,
        decorations=[("Urchin", deco_urchin), ("Shell", deco_shell),
                     ("Boulder", lambda t, r: rock(("#a9b89a", "#5a6a54"), r, 200, 120)),
                     ("Starfish", lambda t, r: deco_starfish(t, r, "#ff9a3c")),
                     ("Amphora", lambda t, r: deco_amphora(t, r, "#b86a3c"))]),
    "ruins": dict(
        title="Sunken Ruins", sea=["#8ee6e0", "#3ab0c8", "#2a6fa8", "#263f80"], haze="#3f9cc4", far="#2c5f98",
        skyline="ruins", ridge="#3a6aa0", floor=("#f2e2c0", "#d2bb8e", "#9c8460"), pebble="#8a7250",
        plant="#3fb08a", mid_plant="#2a7f8f", rock=("#b4b0c8", "#6a6890"),
        corals=[("tree", ("#cba6ff", "#8658e0")), ("fan", ("#ff9ac0", "#d0508a")), ("round", ("#9fe0c0", "#4aa88a")),
                ("tree", ("#ffb3d1", "#e0609a"))],
        light=0.9, bubbles=1.0,
        decorations=[("Column", deco_column), ("Statue", deco_statue), ("Amphora", deco_amphora),
                     ("Arch", deco_arch, (10, 250))]),
    "ice": dict(
        title="Ice Cave", sea=["#86d8f0", "#3fa6e0", "#2a70c4", "#1c4592"], haze="#5ab4e4", far="#8fcdf0",
        skyline="ice", ridge="#6aa8e0", floor=("#ffffff", "#d6eefa", "#9ccbe8"), pebble="#8ab8d8",
        plant="#5ac8d0", mid_plant="#6ac8e0", rock=("#d8f2ff", "#7fb0da"),
        corals=[("anemone", ("#ffd6ec", "#f09ac0")), ("fan", ("#d8c8ff", "#8f7ae8")), ("round", ("#b8f0ec", "#4fb8c4")),
                ("anemone", ("#c8f0ff", "#6ac0e8"))],
        light=1.1, bubbles=0.8,
        decorations=[("Crystals", deco_crystals), ("Iceberg", deco_iceberg), ("Snowman", deco_snowman),
                     ("Shell", lambda t, r: deco_shell(t, r, "#ffc2dc"))]),
    "deep": dict(
        title="The Deep", sea=["#1f4f8a", "#17356a", "#0f2048", "#080f2a"], haze="#173a70", far="#0e2450",
        skyline="deep", ridge="#142a58", floor=("#3a3f78", "#262a58", "#161838"), pebble="#0a0c24",
        plant="#2a4f8a", mid_plant="#1a3a70", rock=("#3f4a8a", "#1c2050"), glow="#6ff0ff",
        corals=[("anemone", ("#ff8ae8", "#b040c0")), ("tree", ("#6ff0ff", "#2a8ac0")), ("round", ("#b4ff6f", "#4aa03a")),
                ("fan", ("#9b8aff", "#5a40c0"))],
        light=0.25, bubbles=0.6, plankton=True,
        decorations=[("Mushrooms", deco_mushrooms), ("Vent", deco_vent), ("Jelly", deco_lantern_jelly),
                     ("Crystals", lambda t, r: deco_crystals(t, r, ("#d4a8ff", "#7a40e0"), "#b07aff"))]),
    "festival": dict(
        title="Festival", sea=["#ffc3b0", "#f08cc0", "#9a74e4", "#4a4cb8"], haze="#c88ad8", far="#7a5ab8",
        skyline="festival", ridge="#7a62c4", floor=("#ffe4c4", "#f4b8a8", "#c888a0"), pebble="#b06a80",
        plant="#3fc89a", mid_plant="#5a7ad0", rock=("#a890e8", "#5a4aa8"),
        corals=[("tree", ("#ffd36b", "#ff8a3c")), ("tree", ("#7ae8ff", "#3a9ae0")), ("anemone", ("#ff8ac0", "#e0407a")),
                ("round", ("#b4f06f", "#4ab04a"))],
        light=0.8, bubbles=1.2, confetti=True,
        decorations=[("Carousel", deco_carousel, (-70, 140)), ("Gift", deco_gift),
                     ("Present", lambda t, r: deco_gift(t, r, "#55c0ff", "#ffffff")),
                     ("Lanterns", deco_lanterns, (60, 250)), ("Bunting", deco_bunting, (-250, 262))]),
}

CORALS = {"tree": coral_tree, "fan": fan_coral, "round": round_coral, "anemone": anemone}

# Where the corals and decorations stand on the floor: x from the centre, y above the bottom, and a size.
CORAL_PLACES = [(-260, 175, 1.2), (270, 185, 1.25), (165, 255, 0.7), (345, 150, 0.8)]
DECORATION_PLACES = [(-60, 150), (140, 95), (-130, 55), (40, 245), (-175, 250)]
GRASS_PLACES = [(-205, 120), (95, 165), (250, 85)]

# ------------------------------------------------------------------------------------------------------ templates


def flow(value):
    """A value as YAML's flow style, quoting only what needs it."""
    if isinstance(value, dict):
        return "{" + ", ".join("%s: %s" % (k, flow(v)) for k, v in value.items()) + "}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(flow(v) for v in value) + "]"
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        return num(value) if abs(value) >= 0.05 or value == 0 else "%.3f" % value
    if isinstance(value, int):
        return str(value)
    text = str(value)
    if text and (text[0].isalpha() or text[0] == "/") and all(ch.isalnum() or ch in "/_." for ch in text) and \
            text not in ("true", "false", "null", "yes", "no", "on", "off"):
        return text
    return '"%s"' % text


class Node:
    def __init__(self, name, rect=None, components=None, style=None, children=None, scale=None):
        self.name, self.rect, self.style, self.scale = name, rect, style, scale
        self.components = components or []
        self.children = children or []

    def lines(self, indent, first_prefix):
        pad = " " * indent
        out = ["%s%sname: %s" % (pad[:-2] if first_prefix else pad, first_prefix, self.name)]
        if self.style:
            out.append("%sstyle: %s" % (pad, self.style))
        if self.rect:
            out.append("%srect: %s" % (pad, flow(self.rect)))
        if self.scale:
            out.append("%sscale: %s" % (pad, flow(self.scale)))
        if self.components:
            out.append("%scomponents:" % pad)
            for kind, fields in self.components:
                out.append("%s  - %s: %s" % (pad, kind, flow(fields)))
        if self.children:
            out.append("%schildren:" % pad)
            for child in self.children:
                out.extend(child.lines(indent + 4, "- "))
        return out


# How far from the centre a piece counts as standing by a side: those keep their distance from that side, so that a
# wider screen spreads the scenery out instead of leaving bare floor at its edges.
SIDE = 250
HALF_LAYOUT = 375


def bottom(x, y, w, h, pivot=(0.5, 0)):
    """A rect standing on the bottom edge: its pivot at (x, y) above the bottom centre, on the design's width."""
    if abs(x) < SIDE:
        return {"anchors": "bottom", "pivot": list(pivot), "position": [x, y], "size": [w, h]}
    if x < 0:
        return {"anchors": "bottomLeft", "pivot": list(pivot), "position": [x + HALF_LAYOUT, y], "size": [w, h]}
    return {"anchors": "bottomRight", "pivot": list(pivot), "position": [x - HALF_LAYOUT, y], "size": [w, h]}


def band(y, h):
    """A picture across the whole width, standing on the bottom edge: WIDTH on the design's width, wider on a
    wider screen."""
    return {"anchors": "stretchBottom", "pivot": [0.5, 0], "position": [0, y], "size": [WIDTH - 2 * HALF_LAYOUT, h]}


def image(sprite, colour=None):
    fields = {"sprite": sprite, "raycastTarget": False}
    if colour:
        fields["color"] = colour
    return ("SpriteImage", fields)


def layer(name, children):
    """A layer covering the screen, with markers at its bottom-left and top-right corners."""
    markers = [Node("LB", {"anchors": "bottomLeft", "size": [0, 0]}), Node("RT", {"anchors": "topRight", "size": [0, 0]})]
    return Node(name, {"anchors": "stretch"}, children=markers + children)


SWAYS = ["sway", "sway_b", "sway_c", "sway_d"]
SWAY_TURN = itertools.count()


def swaying(name, sprite, rect, rnd, colour=None, amount=1.0):
    """A plant that sways about its base, each at a pace and phase of its own."""
    # Plants in turn take the four phases, so that no two side by side sway together.
    style = SWAYS[next(SWAY_TURN) % len(SWAYS)]
    return Node(name, rect, [image(sprite, colour), ("Animator", {"speed": round(rnd.uniform(0.75, 1.25) * amount, 2)})],
                style=style)


def bubbles(name, rect, rate, size, alpha, seed):
    return Node(name, rect, [("ParticleSystem", {
        "raycastTarget": False, "rate": rate, "prewarm": True, "lifetime": [7, 11], "speed": [30, 60],
        "size": size, "shape": "Edge", "radius": 380, "gravity": [0, 6], "wobble": 10, "wobbleFrequency": 0.6,
        "look": "Bubble", "startColor": ["#ffffff%02x" % int(alpha * 255), "#d8f6ff%02x" % int(alpha * 200)],
        "colorOverLife": {"alphas": [[0, 0], [0.08, 1], [0.85, 1], [1, 0]]}, "seed": seed})])


def stream(name, rect, seed, colour="#ffffff"):
    """A thin column of bubbles from one spot, as from a chest or a vent."""
    return Node(name, rect, [("ParticleSystem", {
        "raycastTarget": False, "rate": 1.6, "prewarm": True, "lifetime": [4, 6], "speed": [60, 90],
        "size": [6, 14], "shape": "Point", "angle": 10, "gravity": [0, 10], "wobble": 6, "wobbleFrequency": 1.2,
        "look": "Bubble", "startColor": colour, "colorOverLife": {"alphas": [[0, 0], [0.1, 1], [0.8, 1], [1, 0]]},
        "speedOverLife": [[0, 1], [1, 0.4]], "seed": seed})])


# The fish swim in four depth layers, nearest first: in front of the floor and the decorations, among the plants
# at the back, far off behind the light, and now and then in front of everything. Each is a band of the water (its
# bottom and how far below the top it ends) with two limit curves in world units between which a crossing draws its
# path, and a tint that takes the far ones into the colour of the water.
FISH_LAYERS = [("Near", 230, 170, 0), ("Middle", 330, 200, 0.2), ("Far", 430, 230, 0.38), ("Front", 170, 420, 0)]
FISH_CURVES = {"minCurve": {"A": 0.05, "F": 0.6, "tan": 0}, "maxCurve": {"A": 0.3, "F": 1.2, "tan": 0.1}}


def fish_layer(bottom_edge, top_gap):
    """The band of water one depth layer's fish swim in, with its corners marked."""
    markers = [Node("LB", {"anchors": "bottomLeft", "size": [0, 0]}), Node("RT", {"anchors": "topRight", "size": [0, 0]})]
    return Node("Fish", {"anchors": "stretch", "offsetMin": [0, bottom_edge], "offsetMax": [0, -top_gap]},
                [("LayerCurveEditor", FISH_CURVES)], children=markers)


def drop_way():
    """Where a newly got fish falls from, lands, and would go on to."""
    return Node("DropWay", {"anchors": "stretch"}, children=[
        Node("P0", {"anchors": "top", "position": [0, 160], "size": [0, 0]}),
        Node("P1", {"anchors": "center", "position": [0, 60], "size": [0, 0]}),
        Node("P2", {"anchors": "center", "position": [-200, 0], "size": [0, 0]})])


def write_rig(path, rig):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(rig, out, indent=1)
        out.write("\n")


def build(key, theme, art, templates):
    """Draws one aquarium into the folder `art`, and writes its template into `templates` unless that is None."""
    rnd = random.Random(key)
    group = "aquarium_" + key
    os.makedirs(os.path.join(art, group), exist_ok=True)

    def save(name, svg):
        with open(os.path.join(art, group, name + ".svg"), "w") as out:
            out.write(svg.text())
        return "%s/%s" % (group, name)

    ray_sprite = save("ray", ray())

    # Far: the water, the light and the skyline.
    far_children = [Node("Sea", {"anchors": "stretch"}, [image(save("sea", sea_gradient(theme)))])]
    rays = []
    for i in range(5):
        x = -330 + i * 165 + rnd.uniform(-30, 30)
        w = rnd.uniform(90, 170)
        rays.append(Node("Ray%d" % (i + 1), {"anchors": "top", "pivot": [0.5, 1], "position": [x, 40],
                                             "size": [w, rnd.uniform(900, 1250)]},
                         [image(ray_sprite, theme.get("ray_colour")),
                          ("Animator", {"speed": round(rnd.uniform(0.7, 1.3), 2)})],
                         style=["light_ray", "light_ray_b"][i % 2]))
    far_children.append(Node("Skyline", band(230, 640), [image(save("far", far_layer(theme, rnd)))]))
    far_children.append(fish_layer(*FISH_LAYERS[2][1:3]))
    far_children.append(Node("Light", {"anchors": "stretch"}, [("CanvasGroup", {"alpha": theme["light"],
                                                                              "blocksRaycasts": False})],
                             children=rays))
    if theme.get("plankton"):
        far_children.append(Node("Plankton", {"anchors": "stretch"}, [("ParticleSystem", {
            "raycastTarget": False, "rate": 6, "prewarm": True, "lifetime": [8, 14], "speed": [3, 10],
            "size": [4, 12], "shape": "Box", "boxSize": [800, 1500], "wobble": 14, "wobbleFrequency": 0.3,
            "look": "SoftDot", "additive": True, "startColor": ["#6ff0ffaa", "#ff8ae8aa"],
            "colorOverLife": {"alphas": [[0, 0], [0.3, 1], [0.7, 1], [1, 0]]}, "seed": 11})]))

    # Middle: the back of the floor with its plants.
    middle_children = [Node("Haze", band(280, 700), [image(save("haze", haze_band(theme)))]),
                       Node("Ridge", band(150, 380), [image(save("ridge", ridge(theme, rnd)))])]
    mid_colour = mix(theme["mid_plant"], theme["haze"], 0.25)
    count = 6 if theme.get("tall_kelp") else 4
    for i in range(count):
        tall = rnd.uniform(300, 460) * (1.5 if theme.get("tall_kelp") else 1)
        sprite = save("mid_plant%d" % (i + 1), kelp(theme, rnd, tall, 3, theme.get("tall_kelp"), mid_colour))
        x = -360 + i * (720 / (count - 1)) + rnd.uniform(-30, 30)
        middle_children.append(swaying("Plant%d" % (i + 1), sprite, bottom(x, 380 + rnd.uniform(-20, 30), 240, tall + 20),
                                       rnd, amount=0.8))
    middle_children.append(Node("Rock", bottom(260, 330, 220, 120),
                                [image(save("mid_rock", rock((mix(theme["rock"][0], theme["haze"], 0.4),
                                                              mix(theme["rock"][1], theme["haze"], 0.4)),
                                                             rnd, 220, 120, 0.5)))]))
    middle_children.append(fish_layer(*FISH_LAYERS[1][1:3]))
    middle_children.append(bubbles("Bubbles", {"anchors": "bottom", "position": [0, 300]}, 1.2 * theme["bubbles"],
                                   [5, 11], 0.55, 3))

    # Near: the floor, its corals and rocks, and the decorations.
    near_children = [Node("Floor", band(0, 340), [image(save("floor", floor(theme, rnd)))])]
    # The light the surface throws on the floor, a flip-book of eight frames with clear water between its lines; as
    # strong as the aquarium's light, and none in the dark of the deep.
    if theme["light"] >= 0.5:
        near_children.append(Node("Caustics", band(40, 280), [
            ("RawImage", {"picture": CAUSTICS, "raycastTarget": False,
                          "color": "#ffffff%02x" % round(255 * min(0.55, 0.5 * theme["light"]))}),
            ("UVMoveAnimation", {"HorizontalNumber": 4, "VerticalNumber": 2, "delay": 0.2, "TargetRenderer": "."})]))
    for i, (x, y, size) in enumerate(((-200, 210, 1.0), (330, 170, 1.0))):
        near_children.append(Node("Rock%d" % (i + 1), bottom(x, y, 260 * size, 140 * size),
                                  [image(save("rock%d" % (i + 1), rock(theme["rock"], rnd)))]))
    for i, ((kind, colours), (x, y, size)) in enumerate(zip(theme["corals"], CORAL_PLACES)):
        svg = CORALS[kind](colours, rnd)
        sprite = save("coral%d" % (i + 1), svg)
        near_children.append(swaying("Coral%d" % (i + 1), sprite, bottom(x, y, svg.w * size, svg.h * size), rnd,
                                     amount=0.35 if kind in ("tree", "round") else 0.8))
    for i, (x, y) in enumerate(GRASS_PLACES):
        sprite = save("grass%d" % (i + 1), seagrass(theme["plant"], rnd))
        near_children.append(swaying("Grass%d" % (i + 1), sprite, bottom(x, y, 120, 150), rnd))
    decorations = []
    owned_ids = decoration_ids()
    for (name, draw, *place), (x, y) in zip(theme["decorations"], DECORATION_PLACES):
        x, y = place[0] if place else (x, y)
        svg = draw(theme, rnd)
        sprite = save("deco_" + name.lower(), svg)
        behaviour = {"skeletonAnim": ".", "animator": "."}
        if sprite in owned_ids:
            behaviour["decoID"] = owned_ids[sprite]
        picture = [image(sprite)]
        if draw is deco_chest:
            # The chest is rigged: it opens once, the first time it shows in its aquarium.
            for part, drawn in chest_parts().items():
                save("deco_chest_" + part, drawn)
            rig = "skeletons/aquarium/%s_chest" % key
            write_rig(os.path.join(os.path.dirname(art), rig + ".json"), chest_rig(group))
            picture = [("SkeletonGraphic", {"skeleton": rig, "loop": False, "raycastTarget": False}),
                       ("SkeletonAnimController", {}),
                       ("SkeletonAniEffectInBg", {"skeletonAnimController": ".", "aniName": "Open"})]
        decorations.append(Node(name, bottom(x, y, svg.w, svg.h), picture + [("DecoretionBehaviour", behaviour)],
                                style="decoration"))
    # Those further back are drawn first.
    decorations.sort(key=lambda node: -node.rect["position"][1])
    near_children.append(Node("Decorations", {"anchors": "stretch"}, children=decorations))
    near_children.append(fish_layer(*FISH_LAYERS[0][1:3]))
    near_children.append(drop_way())
    near_children.append(stream("Stream", {"anchors": "bottom", "position": [DECORATION_PLACES[0][0] + 10,
                                                                            DECORATION_PLACES[0][1] + 60]}, 5))
    near_children.append(bubbles("Bubbles", {"anchors": "bottom", "position": [0, 120]}, 1.0 * theme["bubbles"],
                                 [9, 20], 0.8, 7))
    if theme.get("confetti"):
        near_children.append(Node("Sparkles", {"anchors": "stretch"}, [("ParticleSystem", {
            "raycastTarget": False, "rate": 3, "prewarm": True, "lifetime": [3, 5], "speed": [5, 15],
            "size": [10, 22], "shape": "Box", "boxSize": [760, 900], "spin": [-90, 90], "look": "Sparkle",
            "additive": True, "startColor": ["#ffe36b", "#ff8ac0"],
            "colorOverLife": {"alphas": [[0, 0], [0.3, 1], [0.7, 1], [1, 0]]}, "seed": 13})]))

    # Front: tall plants at the sides, and a stone at each corner.
    front_children = []
    for i, (x, tall) in enumerate(((-350, 640), (-285, 470), (330, 700), (385, 520))):
        count = 4 if i % 2 == 0 else 3
        sprite = save("front_plant%d" % (i + 1), kelp(theme, rnd, tall, count, theme.get("tall_kelp")))
        front_children.append(swaying("Plant%d" % (i + 1), sprite, bottom(x, -10, 240, tall + 20), rnd))
    front_rock = rock((darker(theme["rock"][0], 0.1), darker(theme["rock"][1], 0.2)), rnd, 300, 150, 0.5)
    sprite = save("front_rock", front_rock)
    front_children.append(Node("RockLeft", bottom(-300, -30, 300, 150), [image(sprite)]))
    front_children.append(Node("RockRight", bottom(310, -40, 300, 150), [image(sprite)], scale=[-1, 1]))

    front_children.append(fish_layer(*FISH_LAYERS[3][1:3]))

    water = theme["haze"]
    view = {"layers": ["%s/Fish" % name for name, *_ in FISH_LAYERS],
            "layerFishColors": [mix("#ffffff", water, tint) for *_, tint in FISH_LAYERS],
            "layerCurversEditors": ["%s/Fish" % name for name, *_ in FISH_LAYERS],
            "decoretions": ["Near/Decorations/%s" % node.name for node in decorations],
            "dropWayPoints": ["Near/DropWay/P%d" % i for i in range(3)],
            "easeDrop1": [[0, 0, 0, 2.2], [1, 1, 0, 0]], "easeDrop2": [[0, 0, 0, 0], [1, 1, 0, 0]]}
    root = Node(theme["title"].replace(" ", ""), {"anchors": "stretch"}, [("AquariumUI", view)],
                children=[layer("Far", far_children), layer("Middle", middle_children),
                          layer("Near", near_children), layer("Front", front_children)])
    if templates is None:
        return
    text = ["# The %s aquarium, put together by art/aquarium/generate.py --templates: change that and run it again." %
            theme["title"].lower()]
    text.extend(root.lines(0, ""))
    os.makedirs(templates, exist_ok=True)
    with open(os.path.join(templates, key + ".yaml"), "w") as out:
        out.write("\n".join(text) + "\n")

# ------------------------------------------------------------------------------------------------------ thumbnails


def nested(svg, part, prefix, x, y, w, h, aspect="none"):
    """Places picture `part` inside `svg` at x, y, w by h, its ids made its own with `prefix`."""
    body = "".join(part.defs) + "".join(part.body)
    body = re.sub(r'id="([a-z]+\d+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r'url\(#([a-z]+\d+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), body)
    svg.add('<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %s %s" preserveAspectRatio="%s" '
            'overflow="hidden">%s</svg>' % (num(x), num(y), num(w), num(h), num(part.w), num(part.h), aspect, body))


def vignette(key, theme, svg, w, h):
    """The aquarium in small, as a row or a bowl shows it: its water, skyline, floor and two of its corals."""
    rnd = random.Random(key + "thumb")
    nested(svg, sea_gradient(theme), "a", 0, 0, w, h)
    nested(svg, far_layer(theme, rnd), "b", -w * 0.1, h * 0.18, w * 1.2, h * 0.62)
    nested(svg, ridge(theme, rnd), "c", -w * 0.1, h * 0.55, w * 1.2, h * 0.3)
    for i, ((kind, colours), (x, size)) in enumerate(zip(theme["corals"], ((0.2, 0.36), (0.8, 0.32), (0.6, 0.2)))):
        part = CORALS[kind](colours, rnd)
        cw, ch = w * size, w * size * part.h / part.w
        nested(svg, part, "d%d" % i, w * x - cw / 2, h * 0.86 - ch, cw, ch)
    nested(svg, floor(theme, rnd), "e", -w * 0.1, h * 0.78, w * 1.2, h * 0.3)
    svg.add('<rect width="%s" height="%s" fill="%s"/>' %
            (num(w), num(h * 0.45), svg.vgrad([("#ffffff", 0.35), ("#ffffff", 0)])))


def thumbnails(art):
    """The selection row's picture, the album's bowl and banner and the blurred backdrop of each aquarium, named as the
    aquarium table names them, and the tank pictures of the first five."""
    group = os.path.join(art, "aquarium_tanks")
    backdrops = os.path.join(art, "aquarium_backdrops")
    os.makedirs(group, exist_ok=True)
    os.makedirs(backdrops, exist_ok=True)
    for n, (key, theme) in enumerate(THEMES.items(), 1):
        w, h, r = 300, 200, 34
        svg = Svg(w, h)
        clip = svg.uid("k")
        svg.defs.append('<clipPath id="%s"><rect width="%d" height="%d" rx="%d"/></clipPath>' % (clip, w, h, r))
        svg.add('<g clip-path="url(#%s)">' % clip)
        vignette(key, theme, svg, w, h)
        svg.add('</g>')
        svg.add('<rect x="3" y="3" width="%d" height="%d" rx="%d" fill="none" stroke="#ffffff" stroke-opacity="0.55" '
                'stroke-width="6"/>' % (w - 6, h - 6, r - 3))
        with open(os.path.join(group, "row_%s.svg" % key), "w") as out:
            out.write(svg.text().replace("<svg ", '<svg data-name="SelectAquariumItem_Level%d" ' % n, 1))

        # The bowl: the same water in a round glass with a rim, a gloss and a shadow below.
        s = 240
        bowl = Svg(s, s)
        clip = bowl.uid("k")
        bowl.defs.append('<clipPath id="%s"><circle cx="120" cy="128" r="104"/></clipPath>' % clip)
        bowl.shadow(120, 228, 78, 9, 0.35)
        bowl.add('<g clip-path="url(#%s)">' % clip)
        vignette(key, theme, bowl, s, s)
        bowl.add('</g>')
        bowl.add('<circle cx="120" cy="128" r="104" fill="%s"/>' % bowl.rgrad("#ffffff00", "#0b3a6a"))
        bowl.add('<circle cx="120" cy="128" r="101" fill="none" stroke="#eaffff" stroke-opacity="0.8" stroke-width="7"/>')
        bowl.add('<ellipse cx="120" cy="28" rx="62" ry="12" fill="#c8f4ff" stroke="#ffffff" stroke-width="5"/>')
        bowl.add('<path d="M58 78 Q74 46 112 40" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="12" '
                 'stroke-linecap="round"/>')
        bowl.add('<circle cx="52" cy="104" r="7" fill="#ffffff" opacity="0.7"/>')
        with open(os.path.join(group, "bowl_%s.svg" % key), "w") as out:
            out.write(bowl.text().replace("<svg ", '<svg data-name="AlbumBowlUI_Level%d" ' % n, 1))

        # The album's banner of the aquarium: a wide strip of its water with rounded ends and a gloss along the top.
        w, h, r = 640, 180, 40
        banner = Svg(w, h)
        clip = banner.uid("k")
        banner.defs.append('<clipPath id="%s"><rect width="%d" height="%d" rx="%d"/></clipPath>' % (clip, w, h, r))
        banner.add('<g clip-path="url(#%s)">' % clip)
        vignette(key, theme, banner, w, h)
        banner.add('<rect width="%d" height="%d" fill="%s"/>' % (w, h, banner.vgrad([("#06294d", 0), ("#06294d", 0.35)])))
        banner.add('</g>')
        with open(os.path.join(group, "banner_%s.svg" % key), "w") as out:
            out.write(banner.text().replace("<svg ", '<svg data-name="AlbumMainDialog_Level%dSeaBg" ' % n, 1))

        # The backdrop that a window blurs behind itself, a screen's shape: the aquarium's water from surface to
        # floor. Small, as only its colours survive the blur.
        w, h = 180, 320
        backdrop = Svg(w, h)
        vignette(key, theme, backdrop, w, h)
        with open(os.path.join(backdrops, "backdrop_%s.svg" % key), "w") as out:
            out.write(backdrop.text().replace("<svg ", '<svg data-name="scene_%d_Bg" ' % (41100 + n), 1))

        # The first five aquariums also stand as a tank on its stand, the picture that the home screen keeps ready.
        if n <= 5:
            w, h = 240, 220
            tank = Svg(w, h)
            tank.shadow(120, 208, 100, 8, 0.35)
            clip = tank.uid("k")
            tank.defs.append('<clipPath id="%s"><rect x="20" y="30" width="200" height="150" rx="14"/></clipPath>' % clip)
            tank.add('<g clip-path="url(#%s)">' % clip)
            vignette(key, theme, tank, w, h)
            tank.add('</g>')
            tank.add('<rect x="20" y="30" width="200" height="150" rx="14" fill="none" stroke="#eaffff" '
                     'stroke-opacity="0.85" stroke-width="7"/>')
            tank.add('<rect x="12" y="20" width="216" height="16" rx="8" fill="#5b6f8a"/>')
            tank.add('<rect x="8" y="178" width="224" height="26" rx="10" fill="%s"/>' %
                     tank.vgrad([("#8a6a4a", 0), ("#5e4330", 1)]))
            tank.add('<path d="M36 52 Q44 42 70 40" fill="none" stroke="#ffffff" stroke-opacity="0.75" '
                     'stroke-width="9" stroke-linecap="round"/>')
            with open(os.path.join(group, "tank_%s.svg" % key), "w") as out:
                out.write(tank.text().replace("<svg ", '<svg data-name="fishtank_icon_%d" ' % (41000 + n), 1))


def main():
    if sys.argv[1:2] == ["--templates"] and len(sys.argv) <= 3:
        templates = sys.argv[2] if len(sys.argv) == 3 else os.path.join(CONTENT, "templates", "aquarium")
        with tempfile.TemporaryDirectory() as art:
            for key, theme in THEMES.items():
                build(key, theme, art, templates)
    elif len(sys.argv) == 3:
        for key, theme in THEMES.items():
            build(key, theme, os.path.join(sys.argv[2], "art"), None)
        thumbnails(os.path.join(sys.argv[2], "art"))
    else:
        sys.exit("usage: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER, or generate.py --templates [FOLDER]")


if __name__ == "__main__":
    main()
