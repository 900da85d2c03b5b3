#!/usr/bin/env python3
"""Draws the seven aquariums: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER, as the content build runs it.

For each theme of THEMES it writes OUTPUT_FOLDER/art/aquarium_<theme>/*.svg, the pictures of its layers, plants,
light and decorations, one atlas to each aquarium so that only the one on show is held. Run by hand as
`generate.py --templates [FOLDER]`, it writes content/templates/aquarium/<theme>.yaml instead (or into FOLDER): the node tree that puts those
pictures together. Both come from the same run of the same drawing, so after a change to this file, run it by hand
too, and the templates follow.

An aquarium is four layers, back to front: Far (the sea's gradient, the light and a hazy skyline), Middle (the back
of the floor and its plants, bluer than what is near), Near (the floor, corals, rocks and the decorations) and Front
(the tall plants at the sides). Everything stands on the bottom edge, so a taller screen shows more open water.
Pictures are drawn in layout units with y down, as SVG has it; big soft ones are drawn at half density, which
their blur hides, to keep the atlas small.

The style: soft gradients, no outlines, light from above (a gloss on top, a shade below, a soft shadow under each
thing), and haze that takes the far things into the colour of the water.
"""

import itertools
import math
import os
import random
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(os.path.dirname(HERE))
WIDTH = 860  # wider than the layout, for wider screens

# ----------------------------------------------------------------------------------------------------------- colour


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexof(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in c)


def mix(a, b, t):
    """From colour a to colour b by t."""
    ca, cb = rgb(a), rgb(b)
    return hexof([x + (y - x) * t for x, y in zip(ca, cb)])


def lighter(c, t):
    return mix(c, "#ffffff", t)


def darker(c, t):
    return mix(c, "#000000", t)


def num(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


# -------------------------------------------------------------------------------------------------------- documents


class Svg:
    """One picture: its definitions and shapes, `w` by `h` layout units, drawn at `density` of the usual."""

    def __init__(self, w, h, density=1.0):
        self.w, self.h, self.density = w, h, density
        self.defs, self.body = [], []
        self.ids = 0

    def uid(self, kind):
        self.ids += 1
        return "%s%d" % (kind, self.ids)

    def vgrad(self, stops, x2=0, y2=1):
        """A gradient from top to bottom (or along x2, y2): stops are colours, or (colour, opacity) pairs."""
        gid = self.uid("g")
        parts = []
        for i, stop in enumerate(stops):
            colour, opacity = stop if isinstance(stop, tuple) else (stop, 1)
            parts.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' %
                         (num(i / max(1, len(stops) - 1)), colour, num(opacity) if opacity else "0"))
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>' %
                         (gid, x2, y2, "".join(parts)))
        return "url(#%s)" % gid

    def rgrad(self, inner, outer):
        gid = self.uid("r")
        self.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, inner, outer))
        return "url(#%s)" % gid

    def blur(self, amount):
        fid = self.uid("f")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%" '
                         'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="%s"/></filter>' %
                         (fid, num(amount)))
        return "url(#%s)" % fid

    def add(self, element):
        self.body.append(element)

    def shadow(self, cx, cy, rx, ry, opacity=0.3, colour="#06294d"):
        """The soft shadow a thing casts on the floor: a blurred copy of its footprint."""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity="%s" filter="%s"/>' %
                 (num(cx), num(cy), num(rx), num(ry), colour, num(opacity), self.blur(ry * 0.6 + 2)))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                '<defs>%s</defs>%s</svg>\n' % (num(self.w * self.density), num(self.h * self.density), num(self.w),
                                               num(self.h), "".join(self.defs), "".join(self.body)))


def path(points, closed=True):
    """A smooth path through points (Catmull-Rom turned into cubic curves)."""
    if len(points) < 3:
        return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)
    pts = points + points[:2] if closed else [points[0]] + points + [points[-1]]
    out = ["M%s %s" % (num(pts[1][0] if closed else pts[0][0]), num(pts[1][1] if closed else pts[0][1]))]
    count = len(points) if closed else len(points) - 1
    for i in range(count):
        p0, p1, p2, p3 = pts[i], pts[i + 1], pts[i + 2], pts[min(i + 3, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append("C%s %s %s %s %s %s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]), num(p2[0]), num(p2[1])))
    return "".join(out) + ("Z" if closed else "")


# ----------------------------------------------------------------------------------------------------------- shapes


def blade(x, base, height, width, bend, rnd, waves=2.0, spine=None):
    """A kelp blade: a tapering ribbon that waves as it rises from (x, base). Its middle line goes into `spine`."""
    left, right = [], []
    phase = rnd.uniform(0, math.tau)
    steps = 14
    for i in range(steps + 1):
        t = i / steps
        cx = x + bend * t * t * height * 0.25 + math.sin(t * waves * math.pi + phase) * width * 0.6 * t
        cy = base - t * height
        half = width * 0.5 * (1 - t) ** 0.55 + 1.2
        left.append((cx - half, cy))
        right.append((cx + half, cy))
        if spine is not None:
            spine.append((cx, cy, half))
    return path(left + right[::-1])


def kelp_leaves(x, base, height, width, bend, rnd, count):
    """The round floats and leaves of a kelp stalk, as ellipses along it."""
    shapes = []
    phase = rnd.uniform(0, math.tau)
    for i in range(count):
        t = 0.25 + 0.7 * i / max(1, count - 1)
        cx = x + bend * t * t * height * 0.25 + math.sin(t * 2 * math.pi + phase) * width * 0.6 * t
        cy = base - t * height
        side = 1 if i % 2 else -1
        shapes.append((cx + side * width * 0.7, cy, width * 1.3, width * 0.85, side * 35))
    return shapes


def blob(cx, cy, rx, ry, rnd, bumps=9, flat=True):
    """A rounded stone: an ellipse with a wobbly rim, flat where it sits."""
    points = []
    for i in range(bumps):
        a = math.pi + i / bumps * math.tau
        r = 1 + rnd.uniform(-0.12, 0.12)
        y = cy + math.sin(a) * ry * r
        if flat and y > cy:
            y = cy + (y - cy) * 0.25
        points.append((cx + math.cos(a) * rx * r, y))
    return path(points)


def branches(x, y, angle, length, width, depth, rnd, out):
    """A branching coral: each branch forks in two, thinner, until `depth` runs out."""
    ex = x + math.cos(angle) * length
    ey = y - math.sin(angle) * length
    mx = (x + ex) / 2 + rnd.uniform(-0.15, 0.15) * length
    my = (y + ey) / 2
    out.append(("M%s %s Q%s %s %s %s" % (num(x), num(y), num(mx), num(my), num(ex), num(ey)), width))
    if depth > 0:
        spread = rnd.uniform(0.35, 0.6)
        for side in (-1, 1):
            branches(ex, ey, angle + side * spread + rnd.uniform(-0.1, 0.1), length * rnd.uniform(0.62, 0.8),
                     width * 0.78, depth - 1, rnd, out)
    else:
        out.append(("tip", (ex, ey, width * 0.62)))


def star(cx, cy, r, points=5, inner=0.45, turn=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return path(pts)


# ------------------------------------------------------------------------------------------------------ the pieces
# Each returns an Svg. `theme` gives the colours; `rnd` makes each copy a little different.


def sea_gradient(theme):
    svg = Svg(4, 256)
    svg.add('<rect width="4" height="256" fill="%s"/>' % svg.vgrad(theme["sea"]))
    return svg


def haze_band(theme):
    """The haze that lies over the far floor: the water's own colour, thickest just above the horizon."""
    svg = Svg(4, 256)
    haze = theme["haze"]
    svg.add('<rect width="4" height="256" fill="%s"/>' % svg.vgrad([(haze, 0), (haze, 0.45), (haze, 0.3), (haze, 0)]))
    return svg


def ray():
    """A shaft of light from the surface: bright at the top, fading as it goes down, soft at its sides."""
    svg = Svg(120, 1000, 0.25)
    fill = svg.vgrad([("#ffffff", 0.55), ("#ffffff", 0.22), ("#ffffff", 0)])
    svg.add('<path d="M40 0H80L112 1000H8Z" fill="%s" filter="%s"/>' % (fill, svg.blur(10)))
    return svg


def far_layer(theme, rnd):
    """The skyline of the far sea floor, blurred and nearly the colour of the water."""
    h = 640
    svg = Svg(WIDTH, h, 0.5)
    haze = theme["haze"]
    base = mix(theme["far"], haze, 0.2)
    group = ['<g filter="%s">' % svg.blur(4)]
    kind = theme["skyline"]
    ground = [(0, h - 260)]
    for i in range(1, 9):
        ground.append((i * WIDTH / 8, h - 250 - rnd.uniform(-40, 70)))
    group.append('<path d="%s" fill="%s"/>' % (
        path([(-40, h + 10)] + ground + [(WIDTH + 40, h - 240), (WIDTH + 40, h + 10)], closed=True), base))
    far_things = FAR_SKYLINES[kind](theme, rnd, h)
    for shape, colour in far_things:
        group.append(shape.replace("FILL", mix(colour, haze, 0.15)))
    group.append("</g>")
    svg.add("".join(group))
    return svg


def skyline_reef(theme, rnd, h):
    shapes = []
    for i in range(9):
        x = rnd.uniform(20, WIDTH - 20)
        height = rnd.uniform(120, 300)
        shapes.append(('<path d="%s" fill="FILL"/>' % blade(x, h - 200, height, 22, rnd.uniform(-0.4, 0.4), rnd),
                       theme["far"]))
    for i in range(5):
        x = rnd.uniform(40, WIDTH - 40)
        shapes.append(('<path d="%s" fill="FILL"/>' % blob(x, h - 230, rnd.uniform(60, 120), rnd.uniform(40, 80),
                                                          rnd), darker(theme["far"], 0.05)))
    return shapes


def skyline_wreck(theme, rnd, h):
    shapes = skyline_reef(theme, rnd, h)[:4]
    # A sunken galleon lying on its side in the distance: a hull, a broken mast and a tattered sail.
    hull = "M120 %d Q130 %d 200 %d L520 %d Q600 %d 640 %d L600 %d Z" % (
        h - 250, h - 330, h - 345, h - 375, h - 385, h - 430, h - 240)
    shapes.append(('<path d="%s" fill="FILL"/>' % hull, darker(theme["far"], 0.1)))
    shapes.append(('<path d="M330 %d L352 %d L362 %d L342 %d Z" fill="FILL"/>' % (h - 360, h - 610, h - 606, h - 358),
                   darker(theme["far"], 0.1)))
    shapes.append(('<path d="M356 %d Q450 %d 430 %d Q400 %d 360 %d Z" fill="FILL" opacity=".7"/>' % (
        h - 590, h - 560, h - 430, h - 470, h - 440), theme["far"]))
    return shapes


def skyline_kelp(theme, rnd, h):
    shapes = []
    for i in range(18):
        x = i * WIDTH / 17 + rnd.uniform(-20, 20)
        height = rnd.uniform(340, 560)
        shapes.append(('<path d="%s" fill="FILL"/>' % blade(x, h - 180, height, 26, rnd.uniform(-0.3, 0.3), rnd, 1.5),
                       mix(theme["far"], theme["plant"], 0.2)))
    return shapes


def skyline_ruins(theme, rnd, h):
    shapes = skyline_reef(theme, rnd, h)[:5]
    colour = darker(theme["far"], 0.08)
    for x, top in ((110, 470), (190, 420), (600, 500), (690, 380)):
        shapes.append(('<rect x="%d" y="%d" width="44" height="%d" rx="6" fill="FILL"/>' % (x, h - top, top - 200),
                       colour))
        shapes.append(('<rect x="%d" y="%d" width="60" height="18" rx="5" fill="FILL"/>' % (x - 8, h - top - 14),
                       colour))
    # A temple front: steps, a pediment on four columns.
    shapes.append(('<path d="M330 %d L430 %d L530 %d Z" fill="FILL"/>' % (h - 420, h - 480, h - 420), colour))
    for x in (345, 395, 445, 495):
        shapes.append(('<rect x="%d" y="%d" width="22" height="170" fill="FILL"/>' % (x - 11, h - 415), colour))
    shapes.append(('<rect x="320" y="%d" width="220" height="22" fill="FILL"/>' % (h - 250), colour))
    return shapes


def skyline_ice(theme, rnd, h):
    shapes = []
    colour = theme["far"]
    for i in range(7):
        x = rnd.uniform(0, WIDTH)
        w = rnd.uniform(60, 150)
        top = rnd.uniform(330, 540)
        shapes.append(('<path d="M%s %d L%s %s L%s %s L%s %d Z" fill="FILL"/>' % (
            num(x - w), h - 200, num(x - w * 0.2), num(h - top), num(x + w * 0.25), num(h - top + 30), num(x + w),
            h - 200), lighter(colour, 0.1 * (i % 3))))
    return shapes


def skyline_deep(theme, rnd, h):
    shapes = []
    colour = theme["far"]
    for i in range(6):
        x = rnd.uniform(0, WIDTH)
        shapes.append(('<path d="%s" fill="FILL"/>' % blob(x, h - 230, rnd.uniform(90, 160), rnd.uniform(80, 170), rnd),
                       darker(colour, 0.1)))
    # Chimneys of the sea floor, each with a faint glow at its mouth.
    for x, top in ((160, 420), (620, 470), (700, 360)):
        shapes.append(('<path d="M%d %d L%d %d L%d %d L%d %d Z" fill="FILL"/>' % (
            x - 40, h - 200, x - 14, h - top, x + 14, h - top, x + 40, h - 200), darker(colour, 0.15)))
        shapes.append(('<ellipse cx="%d" cy="%d" rx="26" ry="14" fill="FILL" opacity=".6"/>' % (x, h - top),
                       theme["glow"]))
    return shapes


def skyline_festival(theme, rnd, h):
    shapes = skyline_reef(theme, rnd, h)
    # A castle of coral with round towers, far away.
    colour = darker(theme["far"], 0.06)
    for x, w, top in ((300, 70, 470), (380, 90, 540), (470, 70, 480)):
        shapes.append(('<rect x="%d" y="%d" width="%d" height="%d" rx="12" fill="FILL"/>' % (
            x - w / 2, h - top, w, top - 200), colour))
        shapes.append(('<path d="M%d %d L%d %d L%d %d Z" fill="FILL"/>' % (
            x - w / 2 - 8, h - top + 4, x, h - top - 70, x + w / 2 + 8, h - top + 4), colour))
    return shapes


FAR_SKYLINES = {"reef": skyline_reef, "wreck": skyline_wreck, "kelp": skyline_kelp, "ruins": skyline_ruins,
                "ice": skyline_ice, "deep": skyline_deep, "festival": skyline_festival}


def ridge(theme, rnd):
    """The back of the floor: a band between the far skyline and the sand, bluer than the sand."""
    h = 380
    svg = Svg(WIDTH, h, 0.5)
    top = [(-30, 120)]
    for i in range(1, 8):
        top.append((i * WIDTH / 7, rnd.uniform(60, 130)))
    fill = svg.vgrad([theme["ridge"], darker(theme["ridge"], 0.15)])
    svg.add('<path d="%s" fill="%s"/>' % (path(top + [(WIDTH + 30, 100), (WIDTH + 30, h + 20), (-30, h + 20)]), fill))
    return svg


def floor(theme, rnd):
    """The sand (or ice, or stone) at the front: a gentle swell, a lighter rim, pebbles and ripples."""
    h = 340
    svg = Svg(WIDTH, h, 0.5)
    a, b, c = theme["floor"]
    top = [(-30, 70)]
    for i in range(1, 6):
        top.append((i * WIDTH / 5, 40 + rnd.uniform(0, 50)))
    edge = top + [(WIDTH + 30, 60), (WIDTH + 30, h + 20), (-30, h + 20)]
    svg.add('<path d="%s" fill="%s"/>' % (path(edge), svg.vgrad([a, b, c])))
    # A glow along the rim where the light from above falls on it.
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="10" opacity=".5" filter="%s"/>' % (
        path(top, closed=False), lighter(a, 0.5), svg.blur(4)))
    for i in range(70):
        x, y = rnd.uniform(0, WIDTH), rnd.uniform(80, h)
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity=".35"/>' % (
            num(x), num(y), num(rnd.uniform(3, 10)), num(rnd.uniform(2, 3.5)), theme["pebble"]))
    for i in range(9):
        x, y = rnd.uniform(0, WIDTH), rnd.uniform(110, h - 30)
        svg.add('<path d="M%s %s q30 -8 60 0" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" '
                'opacity=".35"/>' % (num(x), num(y), lighter(a, 0.4)))
    return svg


def kelp(theme, rnd, tall, count=4, leaves=False, colour=None, density=0.5):
    """A clump of blades rising from the middle of its base, to sway about it."""
    colour = colour or theme["plant"]
    w = 240
    svg = Svg(w, tall + 20, density)
    fill = svg.vgrad([lighter(colour, 0.35), darker(colour, 0.25)])
    for i in range(count):
        x = w / 2 + (i - (count - 1) / 2) * 26 + rnd.uniform(-6, 6)
        height = tall * rnd.uniform(0.6, 1.0)
        bend = rnd.uniform(-0.5, 0.5)
        spine = []
        svg.add('<path d="%s" fill="%s"/>' % (blade(x, tall + 20, height, rnd.uniform(26, 36), bend, rnd,
                                                    spine=spine), fill))
        if theme.get("glow"):
            # In the deep, the blades are spotted with light of their own.
            for cx, cy, half in spine[2:-1:2]:
                svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".85"/>' % (
                    num(cx), num(cy), num(max(2.5, half * 0.35)), theme["glow"]))
                svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".35" filter="%s"/>' % (
                    num(cx), num(cy), num(half * 1.4), theme["glow"], svg.blur(4)))
        if leaves:
            for cx, cy, rx, ry, turn in kelp_leaves(x, tall + 20, height, 22, bend, rnd, 4):
                side = 1 if turn > 0 else -1
                leaf = "M0 0 Q%s %s %s %s Q%s %s 0 0 Z" % (num(side * rx), num(-ry * 2.2), num(side * rx * 2.6),
                                                          num(-ry * 1.2), num(side * rx * 1.2), num(ry * 0.6))
                svg.add('<path d="%s" transform="translate(%s %s)" fill="%s"/>' % (leaf, num(cx - side * rx * 0.7),
                                                                                   num(cy), fill))
                svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(cx - side * rx * 0.7), num(cy),
                                                                        num(ry * 0.5), lighter(colour, 0.3)))
    return svg


def coral_tree(colours, rnd, size=1.0):
    """A branching coral with round tips, as look's pink and purple ones."""
    w, h = 220 * size, 250 * size
    svg = Svg(w, h)
    svg.shadow(w / 2, h - 10, w * 0.3, 10)
    parts = []
    branches(w / 2, h - 12, math.pi / 2 + rnd.uniform(-0.1, 0.1), 70 * size, 24 * size, 3, rnd, parts)
    top, bottom = colours
    stroke = svg.vgrad([top, bottom])
    strokes, tips = [], []
    for d, width in parts:
        if d == "tip":
            tips.append(width)
        else:
            strokes.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
                d, stroke, num(width)))
    svg.add("".join(strokes))
    for x, y, r in tips:
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x), num(y), num(r), lighter(top, 0.25)))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity=".35"/>' % (
            num(x - r * 0.3), num(y - r * 0.3), num(r * 0.4)))
    return svg


def fan_coral(colours, rnd, size=1.0):
    """A sea fan: a lacy half disc on a short stem."""
    w, h = 230 * size, 220 * size
    svg = Svg(w, h)
    svg.shadow(w / 2, h - 8, w * 0.25, 8)
    top, bottom = colours
    cx, cy = w / 2, h - 14
    fill = svg.vgrad([(top, 0.85), (bottom, 0.85)])
    outline = [(cx - 14, cy)]
    for i in range(13):
        a = math.pi * (0.05 + 0.9 * i / 12)
        r = (h - 30) * (0.85 + rnd.uniform(-0.08, 0.08))
        outline.append((cx - math.cos(a) * r * 0.55, cy - math.sin(a) * r))
    outline.append((cx + 14, cy))
    svg.add('<path d="%s" fill="%s"/>' % (path(outline), fill))
    for i in range(9):
        a = math.pi * (0.12 + 0.76 * i / 8)
        r = (h - 40) * 0.85
        svg.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
            num(cx), num(cy), num(cx - math.cos(a) * r * 0.3), num(cy - math.sin(a) * r * 0.55),
            num(cx - math.cos(a) * r * 0.52), num(cy - math.sin(a) * r * 0.95), darker(bottom, 0.15)))
    svg.add('<path d="%s" fill="%s"/>' % (path(outline), svg.vgrad([("#ffffff", 0.3), ("#ffffff", 0)])))
    return svg


def round_coral(colours, rnd, size=1.0):
    """A brain coral: a dome with winding grooves."""
    w, h = 200 * size, 130 * size
    svg = Svg(w, h)
    svg.shadow(w / 2, h - 10, w * 0.42, 12)
    top, bottom = colours
    svg.add('<path d="M%s %s A%s %s 0 0 1 %s %s Z" fill="%s"/>' % (
        num(12 * size), num(h - 10), num(w / 2 - 12 * size), num(h - 22), num(w - 12 * size), num(h - 10),
        svg.vgrad([top, bottom])))
    for i in range(5):
        y = h - 20 - i * (h - 30) / 5
        half = (w / 2 - 20 * size) * math.sqrt(max(0.05, 1 - ((h - 10 - y) / (h - 12)) ** 2))
        d = "M%s %s" % (num(w / 2 - half), num(y))
        steps = 6
        for s in range(1, steps + 1):
            d += " Q%s %s %s %s" % (num(w / 2 - half + (s - 0.5) * 2 * half / steps), num(y - 8 * (1 if s % 2 else -1)),
                                    num(w / 2 - half + s * 2 * half / steps), num(y))
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round" opacity=".6"/>' % (
            d, darker(bottom, 0.12)))
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity=".28"/>' % (
        num(w * 0.4), num(h * 0.3), num(w * 0.2), num(h * 0.12)))
    return svg


def anemone(colours, rnd, size=1.0):
    """A soft anemone: a tuft of round-tipped tentacles."""
    w, h = 170 * size, 150 * size
    svg = Svg(w, h)
    svg.shadow(w / 2, h - 8, w * 0.3, 8)
    top, bottom = colours
    stroke = svg.vgrad([top, bottom])
    for i in range(11):
        a = math.pi * (0.1 + 0.8 * i / 10)
        length = (h - 30) * rnd.uniform(0.75, 1)
        x2, y2 = w / 2 - math.cos(a) * length * 0.8, h - 16 - math.sin(a) * length
        svg.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            num(w / 2), num(h - 16), num(w / 2 - math.cos(a) * length * 0.2), num(h - 16 - length * 0.6), num(x2),
            num(y2), stroke, num(13 * size)))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(x2), num(y2), num(8 * size), lighter(top, 0.35)))
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
        num(w / 2), num(h - 14), num(30 * size), num(12 * size), darker(bottom, 0.1)))
    return svg


def rock(colours, rnd, w=260, h=140, density=1.0):
    """A rounded rock lit from above."""
    svg = Svg(w, h, density)
    svg.shadow(w / 2, h - 10, w * 0.45, 12, 0.35)
    top, bottom = colours
    for i, (cx, rx, ry) in enumerate(((w * 0.4, w * 0.36, h * 0.72), (w * 0.68, w * 0.28, h * 0.5))):
        svg.add('<path d="%s" fill="%s"/>' % (blob(cx, h - 12, rx, ry, rnd), svg.vgrad([top, bottom])))
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity=".22"/>' % (
            num(cx - rx * 0.15), num(h - 12 - ry * 0.72), num(rx * 0.5), num(ry * 0.14)))
    return svg


def seagrass(colour, rnd):
    """A tuft of thin grass blades."""
    w, h = 120, 150
    svg = Svg(w, h)
    fill = svg.vgrad([lighter(colour, 0.3), darker(colour, 0.2)])
    for i in range(7):
        x = w / 2 + (i - 3) * 7
        svg.add('<path d="%s" fill="%s"/>' % (blade(x, h, rnd.uniform(70, 140), 9, (i - 3) * 0.5, rnd, 1), fill))
    return svg


# ------------------------------------------------------------------------------------------------------ decorations


def deco_chest(theme, rnd):
    """A treasure chest, open, gold spilling from it."""
    svg = Svg(170, 150)
    svg.shadow(85, 140, 70, 10)
    wood = svg.vgrad(["#b06a35", "#7a4322"])
    # The lid stands open behind the box; we see its inside.
    svg.add('<path d="M26 68 L38 18 Q85 2 132 18 L144 68 Z" fill="%s"/>' % svg.vgrad(["#8a4f28", "#5e3318"]))
    svg.add('<path d="M38 18 Q85 2 132 18 L130 28 Q85 12 40 28 Z" fill="#ffd52e"/>')
    svg.add('<ellipse cx="85" cy="66" rx="60" ry="14" fill="%s"/>' % svg.vgrad(["#fff3a8", "#ffc92b"]))
    for x, y in ((60, 60), (78, 56), (98, 58), (112, 64), (70, 66)):
        svg.add('<circle cx="%d" cy="%d" r="9" fill="#ffd52e"/><circle cx="%d" cy="%d" r="4" fill="#fff6c8"/>' % (
            x, y, x - 2, y - 2))
    svg.add('<rect x="22" y="66" width="126" height="72" rx="10" fill="%s"/>' % wood)
    svg.add('<rect x="22" y="66" width="126" height="12" fill="#ffffff" opacity=".18"/>')
    for x in (40, 118):
        svg.add('<rect x="%d" y="66" width="12" height="72" fill="%s"/>' % (x, svg.vgrad(["#ffe873", "#e09a1a"])))
    svg.add('<rect x="74" y="84" width="22" height="26" rx="5" fill="#ffd52e"/>'
            '<circle cx="85" cy="95" r="4" fill="#7a4322"/>')
    return svg


def deco_starfish(theme, rnd, colour="#ff7a6a"):
    svg = Svg(110, 80)
    svg.shadow(55, 70, 42, 8)
    svg.add('<path d="%s" fill="%s" transform="translate(0 4) scale(1 0.72)"/>' % (
        star(55, 60, 48, inner=0.42), svg.vgrad([lighter(colour, 0.2), darker(colour, 0.15)])))
    for i in range(12):
        a = rnd.uniform(0, math.tau)
        r = rnd.uniform(6, 30)
        svg.add('<circle cx="%s" cy="%s" r="2.6" fill="#ffffff" opacity=".5"/>' % (
            num(55 + math.cos(a) * r), num(47 + math.sin(a) * r * 0.72)))
    return svg


def deco_urchin(theme, rnd, colour="#8a4fd0"):
    """A sea urchin: a round body bristling with spines, lit from above."""
    svg = Svg(130, 100)
    svg.shadow(65, 92, 50, 7)
    spine = darker(colour, 0.25)
    for i in range(26):
        a = math.pi * (1.02 + 0.96 * i / 25)
        length = rnd.uniform(40, 52)
        svg.add('<line x1="65" y1="80" x2="%s" y2="%s" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % (
            num(65 + math.cos(a) * length * 1.15), num(80 + math.sin(a) * length), spine))
    svg.add('<ellipse cx="65" cy="74" rx="34" ry="22" fill="%s"/>' % svg.vgrad([lighter(colour, 0.25),
                                                                                 darker(colour, 0.2)]))
    svg.add('<ellipse cx="56" cy="64" rx="14" ry="6" fill="#ffffff" opacity=".35"/>')
    return svg


def deco_shell(theme, rnd, colour="#ffb7c9"):
    """A scallop shell standing on its hinge."""
    svg = Svg(120, 110)
    svg.shadow(60, 100, 44, 8)
    fill = svg.vgrad([lighter(colour, 0.4), darker(colour, 0.12)])
    svg.add('<path d="M60 98 L14 42 Q60 -6 106 42 Z" fill="%s"/>' % fill)
    svg.add('<path d="M48 100 h24 l-4 -12 h-16 z" fill="%s"/>' % darker(colour, 0.15))
    for i in range(7):
        a = math.radians(200 + i * 140 / 6 + 10)
        svg.add('<path d="M60 96 L%s %s" stroke="%s" stroke-width="3" stroke-linecap="round" opacity=".6"/>' % (
            num(60 + math.cos(a) * 58), num(96 + math.sin(a) * 70), darker(colour, 0.2)))
    svg.add('<ellipse cx="46" cy="34" rx="16" ry="8" fill="#ffffff" opacity=".35"/>')
    return svg


def deco_anchor(theme, rnd):
    svg = Svg(140, 190)
    svg.shadow(70, 180, 56, 8)
    metal = svg.vgrad(["#8ea3b8", "#4f6378"])
    svg.add('<circle cx="70" cy="26" r="16" fill="none" stroke="%s" stroke-width="9"/>' % metal)
    svg.add('<rect x="62" y="40" width="16" height="128" rx="6" fill="%s"/>' % metal)
    svg.add('<rect x="34" y="60" width="72" height="14" rx="7" fill="%s"/>' % metal)
    svg.add('<path d="M18 124 Q24 176 70 176 Q116 176 122 124 L108 132 Q104 160 70 162 Q36 160 32 132 Z" fill="%s"/>'
            % metal)
    svg.add('<path d="M10 118 L32 118 L24 138 Z M130 118 L108 118 L116 138 Z" fill="%s"/>' % metal)
    svg.add('<rect x="64" y="44" width="5" height="118" fill="#ffffff" opacity=".25"/>')
    # Weed has begun to grow on it.
    svg.add('<path d="M78 160 q12 -22 4 -44 q14 18 6 46 z" fill="%s"/>' % theme["plant"])
    return svg


def deco_barrel(theme, rnd):
    svg = Svg(130, 120)
    svg.shadow(65, 110, 58, 8)
    wood = svg.vgrad(["#c98a4b", "#8a5127"], x2=0, y2=1)
    svg.add('<path d="M20 30 Q10 64 20 100 L110 100 Q120 64 110 30 Z" fill="%s" transform="rotate(-8 65 65)"/>' % wood)
    for y in (40, 88):
        svg.add('<path d="M16 %d Q65 %d 114 %d" fill="none" stroke="#5d6b78" stroke-width="8" '
                'transform="rotate(-8 65 65)"/>' % (y, y + 6, y))
    svg.add('<ellipse cx="62" cy="32" rx="45" ry="10" fill="#a36a38" transform="rotate(-8 65 65)"/>')
    return svg


def deco_cannon(theme, rnd):
    svg = Svg(180, 110)
    svg.shadow(90, 100, 74, 8)
    metal = svg.vgrad(["#7d8b9a", "#3c4856"])
    svg.add('<path d="M26 52 L150 34 Q166 34 166 50 Q166 66 150 66 L26 78 Z" fill="%s"/>' % metal)
    svg.add('<circle cx="160" cy="50" r="12" fill="#2a333d"/>')
    svg.add('<path d="M30 54 L150 38" stroke="#ffffff" stroke-width="4" opacity=".25"/>')
    wood = svg.vgrad(["#b06a35", "#7a4322"])
    svg.add('<rect x="30" y="72" width="96" height="20" rx="6" fill="%s"/>' % wood)
    for x in (46, 110):
        svg.add('<circle cx="%d" cy="92" r="14" fill="#5e3318"/><circle cx="%d" cy="92" r="5" fill="#b06a35"/>' %
                (x, x))
    return svg


def deco_wheel(theme, rnd):
    """A ship's wheel, half sunk in the sand."""
    svg = Svg(150, 150)
    svg.shadow(75, 140, 50, 8)
    wood = svg.vgrad(["#c98a4b", "#7a4322"])
    for i in range(8):
        a = i * math.pi / 4
        svg.add('<line x1="75" y1="75" x2="%s" y2="%s" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (
            num(75 + math.cos(a) * 68), num(75 + math.sin(a) * 68), wood))
    svg.add('<circle cx="75" cy="75" r="46" fill="none" stroke="%s" stroke-width="12"/>' % wood)
    svg.add('<circle cx="75" cy="75" r="14" fill="#ffd52e"/>')
    svg.add('<path d="M0 150 Q75 118 150 150 Z" fill="%s"/>' % mix(theme["floor"][0], theme["floor"][1], 0.6))
    return svg


def deco_amphora(theme, rnd, colour="#d9834f"):
    svg = Svg(100, 170)
    svg.shadow(50, 160, 36, 7)
    fill = svg.vgrad([lighter(colour, 0.15), darker(colour, 0.25)], x2=1, y2=0.3)
    svg.add('<path d="M38 20 H62 L60 40 Q92 60 86 110 Q80 150 50 162 Q20 150 14 110 Q8 60 40 40 Z" fill="%s"/>' % fill)
    svg.add('<path d="M40 46 Q20 40 22 70 M60 46 Q80 40 78 70" fill="none" stroke="%s" stroke-width="7" '
            'stroke-linecap="round"/>' % darker(colour, 0.15))
    svg.add('<path d="M18 96 Q50 106 82 96" fill="none" stroke="#fff3dc" stroke-width="6" opacity=".55"/>')
    svg.add('<path d="M24 116 Q50 126 76 116" fill="none" stroke="#3b2a6e" stroke-width="5" opacity=".35"/>')
    svg.add('<ellipse cx="36" cy="80" rx="8" ry="22" fill="#ffffff" opacity=".25"/>')
    return svg


def deco_column(theme, rnd):
    """A broken column, fluted, with a capital lying beside it."""
    svg = Svg(170, 250)
    svg.shadow(85, 240, 70, 9)
    stone = svg.vgrad(["#efe3c8", "#b7a78b"], x2=1, y2=0)
    svg.add('<rect x="40" y="216" width="90" height="26" rx="5" fill="%s"/>' % stone)
    svg.add('<path d="M50 216 V70 L62 56 L74 72 L90 50 L104 68 L120 60 V216 Z" fill="%s"/>' % stone)
    for x in (62, 78, 94, 108):
        svg.add('<rect x="%d" y="80" width="4" height="132" fill="#8d7f68" opacity=".35"/>' % x)
    svg.add('<path d="M118 120 q14 30 2 70 q22 -30 8 -70 z" fill="%s"/>' % theme["plant"])
    svg.add('<rect x="130" y="222" width="36" height="20" rx="4" fill="%s"/>' % stone)
    return svg


def deco_statue(theme, rnd):
    """A great stone head, half buried, covered in moss."""
    svg = Svg(190, 200)
    svg.shadow(95, 190, 80, 9)
    stone = svg.vgrad(["#c9c2b2", "#7f7a70"], x2=1, y2=0.2)
    svg.add('<path d="M40 190 Q30 110 52 60 Q70 20 104 22 Q150 26 156 80 Q162 140 150 190 Z" fill="%s"/>' % stone)
    svg.add('<path d="M60 86 Q76 78 90 86 M112 84 Q126 78 140 86" fill="none" stroke="#5f5b53" stroke-width="6" '
            'stroke-linecap="round"/>')
    svg.add('<path d="M100 96 Q108 124 96 134 Q108 138 114 132" fill="none" stroke="#5f5b53" stroke-width="5" '
            'stroke-linecap="round"/>')
    svg.add('<path d="M80 156 Q100 164 122 156" fill="none" stroke="#5f5b53" stroke-width="5" stroke-linecap="round"/>')
    svg.add('<path d="M52 60 Q70 20 104 22 Q150 26 156 80 Q120 50 52 60 Z" fill="%s" opacity=".85"/>' % theme["plant"])
    svg.add('<path d="M0 200 Q95 170 190 200 Z" fill="%s"/>' % mix(theme["floor"][0], theme["floor"][1], 0.6))
    return svg


def deco_arch(theme, rnd):
    """A stone arch fish can swim through."""
    svg = Svg(260, 220)
    svg.shadow(130, 210, 120, 9)
    stone = svg.vgrad(["#e3d6bc", "#a59578"])
    svg.add('<path d="M20 212 V100 Q20 24 130 24 Q240 24 240 100 V212 H192 V104 Q192 66 130 66 Q68 66 68 104 '
            'V212 Z" fill="%s"/>' % stone)
    for a in range(0, 181, 30):
        r = math.radians(180 + a)
        svg.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#8d7f68" stroke-width="3" opacity=".45"/>' % (
            num(130 + math.cos(r) * 62), num(104 + math.sin(r) * 40), num(130 + math.cos(r) * 108),
            num(100 + math.sin(r) * 76)))
    svg.add('<path d="M30 80 Q60 30 130 28 Q90 40 60 80 Z" fill="#ffffff" opacity=".25"/>')
    svg.add('<path d="M200 70 q20 40 0 110 q30 -50 10 -110 z" fill="%s"/>' % theme["plant"])
    return svg


def deco_crystals(theme, rnd, colours=("#e9fbff", "#7fd3f2"), glow=None):
    """A cluster of crystals (of ice, or glowing in the deep)."""
    svg = Svg(170, 190)
    if glow:
        svg.add('<ellipse cx="85" cy="120" rx="85" ry="80" fill="%s" opacity=".5"/>' % svg.rgrad(glow, glow))
    svg.shadow(85, 180, 64, 8)
    top, bottom = colours
    for x, h, lean, w in ((85, 170, 0, 40), (52, 120, -16, 30), (120, 130, 14, 32), (30, 70, -24, 22),
                          (142, 80, 22, 22)):
        fill = svg.vgrad([top, bottom], x2=1, y2=0.4)
        tip = (x + lean, 180 - h)
        svg.add('<path d="M%s 180 L%s %s L%s %s L%s %s L%s 180 Z" fill="%s" opacity=".92"/>' % (
            num(x - w / 2), num(x - w / 2 + lean * 0.7), num(180 - h * 0.78), num(tip[0]), num(tip[1]),
            num(x + w / 2 + lean * 0.7), num(180 - h * 0.78), num(x + w / 2), fill))
        svg.add('<path d="M%s 180 L%s %s L%s %s Z" fill="#ffffff" opacity=".4"/>' % (
            num(x - w / 2 + 4), num(x - w / 2 + lean * 0.7 + 4), num(180 - h * 0.76), num(tip[0]), num(tip[1])))
    return svg


def deco_iceberg(theme, rnd):
    """A snow-capped boulder of ice."""
    svg = Svg(220, 150)
    svg.shadow(110, 140, 96, 9)
    svg.add('<path d="M14 142 L36 70 L80 40 L120 52 L160 30 L200 76 L208 142 Z" fill="%s"/>' %
            svg.vgrad(["#c9f1ff", "#6fb8e4"]))
    svg.add('<path d="M36 70 L80 40 L120 52 L160 30 L200 76 Q160 60 120 72 Q80 58 36 70 Z" fill="#ffffff"/>')
    svg.add('<path d="M60 96 L92 80 L100 120 Z" fill="#ffffff" opacity=".3"/>')
    return svg


def deco_snowman(theme, rnd):
    """A snowman of packed snow the sea has left standing, with a bucket for a hat."""
    svg = Svg(130, 200)
    svg.shadow(65, 190, 50, 8)
    snow = svg.vgrad(["#ffffff", "#bfe3f5"])
    svg.add('<circle cx="65" cy="148" r="44" fill="%s"/><circle cx="65" cy="82" r="32" fill="%s"/>' % (snow, snow))
    svg.add('<path d="M44 56 L48 22 H82 L86 56 Z" fill="#e85a5a"/><rect x="38" y="52" width="54" height="8" rx="4" '
            'fill="#c94040"/>')
    svg.add('<circle cx="55" cy="78" r="4" fill="#24405e"/><circle cx="75" cy="78" r="4" fill="#24405e"/>')
    svg.add('<path d="M65 86 L88 92 L65 94 Z" fill="#ff9a3c"/>')
    svg.add('<path d="M36 108 Q65 124 94 108 L92 118 Q65 132 38 118 Z" fill="#39a0e0"/>')
    return svg


def deco_mushrooms(theme, rnd):
    """Glowing mushroom corals of the deep."""
    svg = Svg(180, 170)
    svg.add('<ellipse cx="90" cy="100" rx="90" ry="70" fill="%s" opacity=".6"/>' % svg.rgrad(theme["glow"],
                                                                                            theme["glow"]))
    svg.shadow(90, 160, 70, 8, 0.5, "#000010")
    for x, h, r, colour in ((60, 110, 34, "#ff6fd8"), (118, 80, 26, theme["glow"]), (88, 50, 18, "#b4ff6f")):
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="#cfe6ff" opacity=".8"/>' % (
            num(x - 6), num(160 - h), 12, num(h)))
        svg.add('<path d="M%s %s A%s %s 0 0 1 %s %s Z" fill="%s"/>' % (
            num(x - r), num(160 - h + 4), num(r), num(r * 0.8), num(x + r), num(160 - h + 4), colour))
        for dx in (-0.5, 0, 0.5):
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity=".7"/>' % (
                num(x + dx * r), num(160 - h - r * 0.35 + abs(dx) * r * 0.3), num(r * 0.12)))
    return svg


def deco_vent(theme, rnd):
    """A chimney of the sea floor breathing warm, glowing water."""
    svg = Svg(150, 200)
    svg.add('<ellipse cx="75" cy="40" rx="60" ry="40" fill="%s" opacity=".8"/>' % svg.rgrad("#ffb35c", "#ff6f3c"))
    svg.shadow(75, 190, 60, 8, 0.5, "#000010")
    svg.add('<path d="M30 192 Q40 120 52 50 H98 Q110 120 120 192 Z" fill="%s"/>' % svg.vgrad(["#5a4b8a", "#241d48"]))
    svg.add('<ellipse cx="75" cy="50" rx="24" ry="8" fill="#ffcf7a"/>')
    svg.add('<path d="M56 80 Q64 120 58 170" stroke="#ffffff" stroke-width="4" opacity=".15" fill="none"/>')
    return svg


def deco_lantern_jelly(theme, rnd):
    """A moon jelly lamp anchored to a stone, glowing softly."""
    svg = Svg(140, 230)
    svg.add('<ellipse cx="70" cy="70" rx="70" ry="70" fill="%s" opacity=".7"/>' % svg.rgrad("#9ff6ff", "#6fe3ee"))
    svg.shadow(70, 222, 40, 6, 0.5, "#000010")
    svg.add('<path d="M28 80 Q30 30 70 30 Q110 30 112 80 Q92 72 70 80 Q48 72 28 80 Z" fill="#bff8ff" opacity=".9"/>')
    for x in (40, 58, 76, 94):
        svg.add('<path d="M%d 80 q-8 40 4 80 q-14 -40 -4 -80" stroke="#9ff6ff" stroke-width="3" fill="none" '
                'opacity=".7"/>' % x)
    svg.add('<path d="M70 80 V200" stroke="#cfe6ff" stroke-width="2" opacity=".5"/>')
    svg.add('<path d="%s" fill="%s"/>' % (blob(70, 222, 34, 20, rnd), "#3d3670"))
    return svg


def deco_lanterns(theme, rnd):
    """Paper lanterns on a line, hanging between two posts."""
    svg = Svg(300, 260)
    svg.shadow(150, 250, 140, 8)
    wood = svg.vgrad(["#c98a4b", "#7a4322"])
    svg.add('<rect x="10" y="60" width="12" height="194" rx="5" fill="%s"/><rect x="278" y="60" width="12" '
            'height="194" rx="5" fill="%s"/>' % (wood, wood))
    svg.add('<path d="M16 66 Q150 130 284 66" fill="none" stroke="#5b3a8a" stroke-width="3"/>')
    for i, colour in enumerate(("#ff5d8f", "#ffd23c", "#55d6ff", "#9b6bff", "#ff8a3c")):
        t = (i + 1) / 6
        x = 16 + 268 * t
        y = 66 + 4 * 64 * t * (1 - t) + 14
        svg.add('<ellipse cx="%s" cy="%s" rx="30" ry="28" fill="%s" opacity=".5"/>' % (
            num(x), num(y + 14), svg.rgrad(colour, colour)))
        svg.add('<ellipse cx="%s" cy="%s" rx="17" ry="21" fill="%s"/>' % (
            num(x), num(y + 14), svg.vgrad([lighter(colour, 0.35), colour])))
        svg.add('<rect x="%s" y="%s" width="14" height="5" rx="2" fill="#5b3a8a"/>' % (num(x - 7), num(y - 8)))
        svg.add('<ellipse cx="%s" cy="%s" rx="5" ry="9" fill="#ffffff" opacity=".45"/>' % (num(x - 6), num(y + 8)))
    return svg


def deco_gift(theme, rnd, colour="#ff5d8f", ribbon="#ffd23c"):
    svg = Svg(120, 130)
    svg.shadow(60, 122, 52, 7)
    svg.add('<rect x="14" y="50" width="92" height="72" rx="8" fill="%s"/>' % svg.vgrad([lighter(colour, 0.2),
                                                                                         darker(colour, 0.15)]))
    svg.add('<rect x="8" y="38" width="104" height="22" rx="7" fill="%s"/>' % lighter(colour, 0.1))
    svg.add('<rect x="52" y="38" width="16" height="84" fill="%s"/>' % ribbon)
    svg.add('<path d="M60 38 Q30 4 34 30 Q38 40 60 38 Q90 4 86 30 Q82 40 60 38 Z" fill="%s"/>' % ribbon)
    svg.add('<rect x="14" y="60" width="92" height="8" fill="#ffffff" opacity=".2"/>')
    return svg


def deco_bunting(theme, rnd):
    """A garland of flags strung between two posts."""
    svg = Svg(260, 170)
    svg.shadow(130, 164, 120, 6)
    svg.add('<path d="M20 60 Q130 110 240 60" fill="none" stroke="#ffffff" stroke-width="3"/>')
    for i, colour in enumerate(("#ff5d8f", "#ffd23c", "#55d6ff", "#7be58d", "#ff8a3c", "#9b6bff", "#ff5d8f")):
        t = (i + 0.5) / 7
        x = 20 + 220 * t
        y = 60 + 4 * 50 * t * (1 - t)
        svg.add('<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (num(x - 12), num(y), num(x + 12), num(y), num(x),
                                                                  num(y + 28), colour))
    svg.add('<rect x="14" y="40" width="8" height="130" fill="#7a4322"/><rect x="238" y="40" width="8" height="130" '
            'fill="#7a4322"/>')
    return svg


def deco_carousel(theme, rnd):
    """A little merry-go-round of shells, with a striped roof."""
    svg = Svg(200, 230)
    svg.shadow(100, 220, 90, 9)
    svg.add('<path d="M20 80 L100 20 L180 80 Z" fill="%s"/>' % svg.vgrad(["#ff8fb4", "#e0487a"]))
    for i in range(4):
        svg.add('<path d="M100 20 L%d 80 L%d 80 Z" fill="#ffffff" opacity=".6"/>' % (32 + i * 40, 52 + i * 40))
    svg.add('<circle cx="100" cy="18" r="8" fill="#ffd23c"/>')
    for x in (40, 80, 120, 160):
        svg.add('<rect x="%d" y="80" width="6" height="110" fill="#ffd23c"/>' % (x - 3))
    for x, y, c in ((40, 130, "#55d6ff"), (80, 150, "#7be58d"), (120, 124, "#ff8a3c"), (160, 146, "#9b6bff")):
        svg.add('<ellipse cx="%d" cy="%d" rx="16" ry="12" fill="%s"/><polygon points="%d,%d %d,%d %d,%d" '
                'fill="%s"/>' % (x, y, c, x + 14, y, x + 26, y - 10, x + 26, y + 10, c))
    svg.add('<ellipse cx="100" cy="196" rx="90" ry="18" fill="%s"/>' % svg.vgrad(["#b98cff", "#6a4ed8"]))
    return svg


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
        plant="#5ac8d0", mid_plant="#3f90c8", rock=("#d8f2ff", "#7fb0da"),
        corals=[("anemone", ("#ffd6ec", "#f09ac0")), ("fan", ("#e6f4ff", "#9ac8f0")), ("round", ("#ffffff", "#b8dcf4")),
                ("anemone", ("#c8f0ff", "#6ac0e8"))],
        light=1.1, bubbles=0.8,
        decorations=[("Crystals", deco_crystals), ("Iceberg", deco_iceberg), ("Snowman", deco_snowman),
                     ("Shell", lambda t, r: deco_shell(t, r, "#d6e8ff"))]),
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


def bottom(x, y, w, h, pivot=(0.5, 0)):
    """A rect standing on the bottom edge: its pivot at (x, y) above the bottom centre."""
    return {"anchors": "bottom", "pivot": list(pivot), "position": [x, y], "size": [w, h]}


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
    far_children.append(Node("Skyline", bottom(0, 230, WIDTH, 640), [image(save("far", far_layer(theme, rnd)))]))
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
    middle_children = [Node("Haze", bottom(0, 280, WIDTH, 700), [image(save("haze", haze_band(theme)))]),
                       Node("Ridge", bottom(0, 150, WIDTH, 380), [image(save("ridge", ridge(theme, rnd)))])]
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
    middle_children.append(bubbles("Bubbles", {"anchors": "bottom", "position": [0, 300]}, 1.2 * theme["bubbles"],
                                   [5, 11], 0.55, 3))

    # Near: the floor, its corals and rocks, and the decorations.
    near_children = [Node("Floor", bottom(0, 0, WIDTH, 340), [image(save("floor", floor(theme, rnd)))])]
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
    for (name, draw, *place), (x, y) in zip(theme["decorations"], DECORATION_PLACES):
        x, y = place[0] if place else (x, y)
        svg = draw(theme, rnd)
        sprite = save("deco_" + name.lower(), svg)
        decorations.append(Node(name, bottom(x, y, svg.w, svg.h), [image(sprite)], style="decoration"))
    # Those further back are drawn first.
    decorations.sort(key=lambda node: -node.rect["position"][1])
    near_children.append(Node("Decorations", {"anchors": "stretch"}, children=decorations))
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
    front_children.append(Node("RockRight", {"anchors": "bottom", "pivot": [0.5, 0], "position": [310, -40],
                                             "size": [300, 150]}, [image(sprite)], scale=[-1, 1]))

    root = Node(theme["title"].replace(" ", ""), {"anchors": "stretch"},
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


def main():
    if sys.argv[1:2] == ["--templates"] and len(sys.argv) <= 3:
        templates = sys.argv[2] if len(sys.argv) == 3 else os.path.join(CONTENT, "templates", "aquarium")
        with tempfile.TemporaryDirectory() as art:
            for key, theme in THEMES.items():
                build(key, theme, art, templates)
    elif len(sys.argv) == 3:
        for key, theme in THEMES.items():
            build(key, theme, os.path.join(sys.argv[2], "art"), None)
    else:
        sys.exit("usage: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER, or generate.py --templates [FOLDER]")


if __name__ == "__main__":
    main()
