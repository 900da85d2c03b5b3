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
  plan           the body plan (see PLANS): the outline, the tail and the fins
  body, belly    the top and bottom colours of the body's gradient; fin the colour of tail and fins
  pattern        bands, stripes, spots, scales, patches, gills or none, in pattern_color, pattern_count of them
  size           the scale of the whole fish; 1 is a clownfish of about 200 units long
  rarity         common, rare (a shimmer, longer fins) or epic (longer still, scales over the pattern, sparkles)

The style: soft gradients and no outlines, light from above (a gloss on the back, a shade under the belly, a soft
shadow below), and big friendly eyes with a highlight.
"""

import csv
import json
import math
import os
import random
import sys
from dataclasses import dataclass, field

INK = "#17405c"  # the shading colour of the whole sea: never black
PUPIL = "#1b2542"
SHADOW = "#06294d"


@dataclass
class Plan:
    """The shape of one kind of fish, before colour and pattern."""

    length: float  # half the body's length
    height: float  # half the body's height
    waist: float = 11  # half the height where the tail joins
    nose: float = 0.6  # how blunt the head is, 0 pointed to 1 round
    tail: str = "round"  # round, fork, veil, fan or crescent
    tail_size: float = 1.0
    dorsal: str = "sail"  # sail, tall, veil, low, shark or none
    dorsal_size: float = 1.0
    anal: str = "sail"
    anal_size: float = 1.0
    pectoral_size: float = 1.0
    eye: float = 15  # the eye's radius
    spines: bool = False
    barbels: bool = False
    beak: float = 0  # the length of a dolphin's beak beyond the head
    scaled: bool = True  # whether an epic one shows scales; smooth-skinned ones only shimmer and sparkle
    beat: float = 0.9  # seconds for one beat of the tail when swimming
    swing: float = 14  # degrees the tail swings each way


PLANS = {
    "clownfish": Plan(length=80, height=48),
    "tang": Plan(length=80, height=56, tail="fork", dorsal="sail", dorsal_size=1.05, beat=0.8),
    "angelfish": Plan(length=70, height=64, tail="fork", dorsal="tall", anal="tall", dorsal_size=1.25, anal_size=1.25,
                      beat=1.1, swing=10),
    "betta": Plan(length=74, height=38, waist=13, nose=0.45, tail="veil", tail_size=1.0, dorsal="veil",
                  anal="veil", dorsal_size=0.7, anal_size=0.75, pectoral_size=0.9, beat=1.4, swing=9),
    "puffer": Plan(length=66, height=62, waist=12, nose=0.9, tail="fan", tail_size=0.8, dorsal="low", anal="low",
                   dorsal_size=0.8, anal_size=0.8, pectoral_size=1.1, eye=17, spines=True, beat=0.7, swing=16),
    "schooling": Plan(length=92, height=32, waist=10, nose=0.4, tail="fork", tail_size=0.95, dorsal="low",
                      anal="low", dorsal_size=1.0, anal_size=0.9, pectoral_size=0.8, eye=13, beat=0.5, swing=16),
    "shark": Plan(length=112, height=38, waist=11, nose=0.15, tail="crescent", tail_size=1.15, dorsal="shark",
                  anal="low", dorsal_size=1.0, anal_size=0.7, pectoral_size=1.5, eye=12, scaled=False, beat=1.3,
                  swing=10),
    "dolphin": Plan(length=108, height=46, waist=9, nose=0.95, tail="fluke", tail_size=1.0, dorsal="shark",
                    anal="none", dorsal_size=0.7, pectoral_size=1.3, eye=13, beak=24, scaled=False, beat=1.2,
                    swing=9),
    "koi": Plan(length=100, height=40, waist=14, nose=0.55, tail="veil", tail_size=1.0, dorsal="low", anal="low",
                dorsal_size=1.4, anal_size=0.9, pectoral_size=1.15, eye=12, barbels=True, beat=1.2, swing=11),
}

FIN_GROWTH = {"common": 1.0, "rare": 1.18, "epic": 1.35}


# --- colours ------------------------------------------------------------------------------------------------------

def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hex_of(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca, cb = rgb(a), rgb(b)
    return hex_of(*(x + (y - x) * t for x, y in zip(ca, cb)))


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, INK, t)


# --- shapes -------------------------------------------------------------------------------------------------------

def num(value):
    text = "%.2f" % value
    return text.rstrip("0").rstrip(".") if "." in text else text


class Path:
    """A path that remembers its points, so that a part can be given a box around its shapes."""

    def __init__(self):
        self.parts = []
        self.points = []
        self.ends = []  # the points that the path goes through, leaving out the control points

    def _add(self, command, *points):
        self.points.extend(points)
        self.ends.append(points[-1])
        self.parts.append(command + " ".join("%s %s" % (num(x), num(y)) for x, y in points))
        return self

    def move(self, p):
        return self._add("M", p)

    def line(self, p):
        return self._add("L", p)

    def quad(self, c, p):
        return self._add("Q", c, p)

    def curve(self, c1, c2, p):
        return self._add("C", c1, c2, p)

    def close(self):
        self.parts.append("Z")
        return self

    def d(self):
        return "".join(self.parts)


class Part:
    """One sprite of a fish: SVG elements in fish coordinates, and the box that holds them."""

    def __init__(self, name):
        self.name = name
        self.defs = []
        self.items = []
        self.box = [math.inf, math.inf, -math.inf, -math.inf]

    def cover(self, points, margin=0.0):
        for x, y in points:
            self.box = [min(self.box[0], x - margin), min(self.box[1], y - margin),
                        max(self.box[2], x + margin), max(self.box[3], y + margin)]

    def add(self, element, points=(), margin=0.0):
        self.items.append(element)
        self.cover(points, margin)

    def empty(self):
        return not self.items

    def bounds(self):
        """The box, widened to whole units with a little room for anti-aliasing."""
        x0, y0, x1, y1 = self.box
        return math.floor(x0 - 2), math.floor(y0 - 2), math.ceil(x1 + 2), math.ceil(y1 + 2)

    def centre(self):
        x0, y0, x1, y1 = self.bounds()
        return (x0 + x1) / 2, (y0 + y1) / 2

    def svg(self):
        x0, y0, x1, y1 = self.bounds()
        width, height = x1 - x0, y1 - y0
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">%s%s</svg>\n'
                % (width, height, x0, y0, width, height, defs, "".join(self.items)))


def linear(ident, stops, x2=0, y2=1, x1=0, y1=0):
    body = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(o), c, num(a)) for o, c, a in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (ident, num(x1), num(y1), num(x2), num(y2), body))


def ellipse_points(cx, cy, rx, ry):
    return [(cx - rx, cy - ry), (cx + rx, cy + ry)]


def shimmer(outline, rarity):
    """A slanting band of light across a body, for rare and epic creatures; `glint` fades it in and out."""
    part = Part("shimmer")
    if rarity == "common":
        return part
    x0 = min(x for x, _ in outline.points)
    x1 = max(x for x, _ in outline.points)
    y0 = min(y for _, y in outline.points)
    y1 = max(y for _, y in outline.points)
    width = (x1 - x0) * 0.3
    part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % outline.d())
    part.defs.append(linear("g", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.75), (1, "#ffffff", 0)], x2=1, y2=0))
    part.add('<g clip-path="url(#c)"><rect x="%s" y="%s" width="%s" height="%s" fill="url(#g)" '
             'transform="skewX(-20)"/></g>' % (num((x0 + x1) / 2 - width / 2), num(y0 - 4), num(width),
                                               num(y1 - y0 + 8)), outline.points)
    return part


def glint(animation):
    """Keys the shimmer to glow up once in the middle of the animation and rest unseen the rest of the time."""
    length = animation["duration"]
    animation.setdefault("slots", {})["shimmer"] = {"color": [
        {"time": 0, "color": "#ffffff00"}, {"time": round(length * 0.3, 4), "color": "#ffffff00",
                                            "curve": "InOutSine"},
        {"time": round(length * 0.5, 4), "color": "#ffffff90", "curve": "InOutSine"},
        {"time": round(length * 0.7, 4), "color": "#ffffff00"}, {"time": length, "color": "#ffffff00"}]}


# --- the fish -----------------------------------------------------------------------------------------------------

@dataclass
class Fish:
    ident: str
    name: str
    plan: Plan
    body: str
    belly: str
    fin: str
    pattern: str
    pattern_color: str
    pattern_count: int
    size: float
    rarity: str
    fins: float = field(init=False)

    def __post_init__(self):
        self.fins = FIN_GROWTH.get(self.rarity, 1.0)
        self.random = random.Random(int(self.ident) if self.ident.isdigit() else self.ident)

    # Places on the body that fins and bones hang from, in fish coordinates.
    def tail_base(self):
        return (-self.plan.length + 4, 0)

    def dorsal_base(self):
        return (12, -self.plan.height * 0.9)

    def anal_base(self):
        return (-8, self.plan.height * 0.86)

    def pectoral_base(self):
        return (self.plan.length * 0.25, self.plan.height * 0.22)

    def eye_centre(self):
        p = self.plan
        return (p.length * 0.62, -p.height * 0.2)

    def outline(self):
        """The body: a blunt head to the right, tapering to the waist where the tail joins."""
        p = self.plan
        L, H, w, n = p.length, p.height, p.waist, p.nose
        head = L + 4
        path = Path().move((head, 6))
        path.curve((head - 4 + 4 * n, -H * (0.3 + 0.4 * n)), (L * 0.47, -H), (4, -H))
        path.curve((-L * 0.47, -H), (-L * 0.735, -H * 0.35), (-L, -w))
        path.line((-L, w))
        path.curve((-L * 0.735, H * 0.35), (-L * 0.47, H), (4, H))
        path.curve((L * 0.525, H), (head - 2 + 2 * n, H * (0.3 + 0.3 * n)), (head, 6))
        return path.close()

    def body_fill(self, part, ident):
        part.defs.append(linear(ident, [(0, self.body, 1), (0.5, self.body, 1), (1, self.belly, 1)]))
        return "url(#%s)" % ident

    def fin_fill(self, part, ident, along=(1, 0), reverse=False):
        """Fins are the fin colour at the body, paler and clearer towards their edge."""
        stops = [(0, self.fin, 1), (0.7, self.fin, 0.92), (1, lighter(self.fin, 0.35), 0.78)]
        if reverse:
            stops = [(1 - o, c, a) for o, c, a in reversed(stops)]
        part.defs.append(linear(ident, stops, x2=max(0, along[0]), y2=max(0, along[1]),
                                x1=max(0, -along[0]), y1=max(0, -along[1])))
        return "url(#%s)" % ident

    # --- parts ---

    def shadow_part(self):
        """A soft dark copy of the body a little below it: the fish stands out from the water, lit from above."""
        part = Part("shadow")
        blur = 4
        part.defs.append('<filter id="s" x="-30%%" y="-30%%" width="160%%" height="170%%">'
                         '<feGaussianBlur stdDeviation="%d"/></filter>' % blur)
        outline = self.outline()
        part.add('<path d="%s" transform="translate(0 5)" fill="%s" opacity=".3" filter="url(#s)"/>'
                 % (outline.d(), SHADOW), [(x, y + 5) for x, y in outline.points], margin=blur * 3)
        return part

    def tail_part(self):
        part = Part("tail")
        p = self.plan
        bx, by = self.tail_base()
        s = p.tail_size * (1 + (self.fins - 1) * 0.5)
        path = Path()

        def at(x, y):
            return (bx + x * s, by + y * s)

        if p.tail == "round":
            path.move(at(10, 0)).curve(at(-14, -14), at(-26, -44), at(-48, -42))
            path.curve(at(-64, -24), at(-64, 24), at(-48, 42)).curve(at(-26, 44), at(-14, 14), at(10, 0))
            rays = [(-38, -26), (-44, -14), (-46, 0), (-44, 14), (-38, 26)]
        elif p.tail == "fork":
            path.move(at(10, 0)).curve(at(-10, -14), at(-34, -50), at(-64, -52))
            path.curve(at(-54, -26), at(-44, -10), at(-34, 0))
            path.curve(at(-44, 10), at(-54, 26), at(-64, 52)).curve(at(-34, 50), at(-10, 14), at(10, 0))
            rays = [(-34, -31), (-38, -26), (-38, 26), (-34, 31)]
        elif p.tail == "crescent":  # a long upper lobe and a short lower one
            path.move(at(10, 0)).curve(at(-10, -14), at(-40, -60), at(-72, -74))
            path.curve(at(-60, -38), at(-48, -14), at(-38, 0))
            path.curve(at(-44, 8), at(-52, 22), at(-58, 40)).curve(at(-32, 34), at(-10, 12), at(10, 0))
            rays = [(-50, -44), (-40, 24)]
        elif p.tail == "fluke":  # two smooth lobes with a notch, as a dolphin's tail seen from the side
            path.move(at(10, 0)).curve(at(-6, -10), at(-26, -40), at(-52, -44))
            path.curve(at(-46, -26), at(-40, -8), at(-30, 0))
            path.curve(at(-40, 8), at(-46, 26), at(-52, 44)).curve(at(-26, 40), at(-6, 10), at(10, 0))
            rays = []
        elif p.tail == "fan":
            path.move(at(10, 0)).curve(at(-8, -10), at(-20, -34), at(-40, -36))
            path.quad(at(-52, -18), at(-44, 0)).quad(at(-52, 18), at(-40, 36))
            path.curve(at(-20, 34), at(-8, 10), at(10, 0))
            rays = [(-34, -22), (-38, 0), (-34, 22)]
        else:  # a veil: long, soft and scalloped, drooping a little
            path.move(at(10, -2)).curve(at(-14, -26), at(-50, -76), at(-96, -60))
            path.quad(at(-82, -46), at(-100, -34)).quad(at(-86, -18), at(-104, -4))
            path.quad(at(-88, 12), at(-104, 28)).quad(at(-86, 40), at(-98, 62))
            path.curve(at(-54, 84), at(-16, 30), at(10, 4))
            rays = [(-76, -46), (-86, -24), (-90, -2), (-88, 22), (-80, 46)]
        path.close()
        fill = self.fin_fill(part, "t", along=(-1, 0))
        part.add('<path d="%s" fill="%s"/>' % (path.d(), fill), path.points)
        for x, y in rays:
            ray = Path().move(at(-4, 0)).quad(at(x * 0.55, y * 0.4), at(x, y))
            part.add('<path d="%s" fill="none" stroke="#fff" stroke-opacity=".3" stroke-width="%s" '
                     'stroke-linecap="round"/>' % (ray.d(), num(2.5 * min(s, 1.3))), ray.points)
        return part

    def dorsal_part(self):
        p = self.plan
        part = Part("dorsal")
        if p.dorsal == "none":
            return part
        H = p.height
        s = p.dorsal_size * self.fins
        front, back = (38, -H * 0.75), (-48, -H * 0.3)
        if p.dorsal == "tall":  # a high sail that leans back, as an angelfish has
            path = Path().move((38, -H * 0.8)).curve((22, -H - 58 * s), (-26, -H - 64 * s), (-58, -H - 9 * s))
            path.curve((-52, -H * 0.6), (-50, -H * 0.5), back)
        elif p.dorsal == "veil":  # long and flowing, trailing over the tail
            path = Path().move((30, -H * 0.8)).curve((14, -H - 46 * s), (-40, -H - 60 * s), (-96, -H - 34 * s))
            path.quad((-80, -H * 0.6 - 10 * s), (-88, -H * 0.3)).quad((-66, -H * 0.5), back)
        elif p.dorsal == "shark":  # a high triangle that leans back
            path = Path().move((34, -H * 0.8)).curve((24, -H - 20 * s), (10, -H - 46 * s), (-16, -H - 54 * s))
            path.curve((-18, -H - 30 * s), (-26, -H * 0.95), (-44, -H * 0.7))
        elif p.dorsal == "low":  # a small rounded fin on a slender back
            path = Path().move((20, -H * 0.85)).curve((12, -H - 26 * s), (-24, -H - 30 * s), (-40, -H - 14 * s))
            path.curve((-40, -H * 0.7), (-36, -H * 0.55), (-34, -H * 0.5))
        else:  # the rounded sail of a reef fish
            path = Path().move(front).curve((22, -H - 30 * s), (-26, -H - 32 * s), (-58, -H + 4 - 4 * s))
            path.curve((-52, -H * 0.6), (-50, -H * 0.5), back)
        path.close()
        fill = self.fin_fill(part, "d", along=(0, -1))
        part.add('<path d="%s" fill="%s"/>' % (path.d(), fill), path.points)
        self.fin_rays(part, path.ends, (path.ends[0][0] * 0.5 + path.ends[-1][0] * 0.5, -H * 0.8))
        return part

    def anal_part(self):
        p = self.plan
        part = Part("anal")
        if p.anal == "none":
            return part
        H = p.height
        s = p.anal_size * self.fins
        if p.anal == "tall":
            path = Path().move((8, H * 0.86)).curve((-2, H + 40 * s), (-30, H + 42 * s), (-52, H + 2 * s))
            path.line((-42, H * 0.3))
        elif p.anal == "veil":
            path = Path().move((16, H * 0.8)).curve((6, H + 50 * s), (-34, H + 66 * s), (-84, H + 52 * s))
            path.quad((-70, H * 0.8 + 14 * s), (-80, H * 0.5)).quad((-60, H * 0.5), (-44, H * 0.35))
        elif p.anal == "low":
            path = Path().move((-6, H * 0.85)).curve((-10, H + 20 * s), (-34, H + 24 * s), (-46, H + 10 * s))
            path.curve((-46, H * 0.7), (-42, H * 0.5), (-38, H * 0.45))
        else:
            path = Path().move((8, H * 0.83)).curve((-2, H + 18 * s), (-30, H + 18 * s), (-52, H - 8 + 8 * s))
            path.line((-42, H * 0.3))
        path.close()
        fill = self.fin_fill(part, "a", along=(0, 1))
        part.add('<path d="%s" fill="%s"/>' % (path.d(), fill), path.points)
        self.fin_rays(part, path.ends, (path.ends[0][0] * 0.5 + path.ends[-1][0] * 0.5, H * 0.8))
        return part

    def fin_rays(self, part, ends, root):
        """Faint pale rays from the root of a fin towards the corners of its edge, and between them."""
        edge = ends[1:-1]
        tips = []
        for a, b in zip(edge, edge[1:]):
            tips += [a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)]
        tips += edge[-1:]
        for x, y in tips:
            tip = (root[0] + (x - root[0]) * 0.72, root[1] + (y - root[1]) * 0.72)
            part.add('<path d="M%s %sL%s %s" stroke="#fff" stroke-opacity=".28" stroke-width="2.2" '
                     'stroke-linecap="round"/>' % (num(root[0]), num(root[1]), num(tip[0]), num(tip[1])))

    def body_part(self):
        part = Part("body")
        p = self.plan
        outline = self.outline()
        if p.spines:  # short soft spines all round, in the belly colour so they read as part of the skin
            for index in range(22):
                angle = 2 * math.pi * index / 22
                cx, cy = math.cos(angle) * p.length * 0.92, math.sin(angle) * p.height * 0.92
                if cx < -p.length * 0.7:
                    continue
                tip = (cx * 1.17, cy * 1.17)
                left = (cx - math.sin(angle) * 5, cy + math.cos(angle) * 5)
                right = (cx + math.sin(angle) * 5, cy - math.cos(angle) * 5)
                spike = Path().move(left).line(tip).line(right).close()
                part.add('<path d="%s" fill="%s"/>' % (spike.d(), lighter(self.fin, 0.45)), spike.points)
        fill = self.body_fill(part, "b")
        if p.beak:
            beak = ribbon([(p.length - 8, 10), (p.length + p.beak * 0.5, 12), (p.length + p.beak, 13)], [13, 9, 7.5])
            part.add('<path d="%s" fill="%s"/>' % (beak.d(), mix(self.body, self.belly, 0.5)), beak.points)
        part.add('<path d="%s" fill="%s"/>' % (outline.d(), fill), outline.points)
        return part

    def pattern_part(self):
        """What lies on the skin, clipped to the body: the pattern, the shade under the belly and the gloss."""
        part = Part("pattern")
        p = self.plan
        L, H = p.length, p.height
        outline = self.outline()
        part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % outline.d())
        part.cover(outline.points)
        shapes = []
        colour, count = self.pattern_color, max(1, self.pattern_count)
        if self.pattern == "bands":
            # Curved bands from the head back, each edged with a soft dark line; the widest in the middle.
            places = [L * 0.45, -L * 0.1, -L * 0.7, L * 0.15, -L * 0.4][:count]
            widths = [17, 20, 11, 12, 12]
            for x, width in zip(places, widths):
                x = round(x)
                d = "M%d %dQ%d 0 %d %d" % (x, -H - 4, x - 20, x, H + 4)
                shapes.append('<path d="%s" fill="none" stroke="%s" stroke-opacity=".5" stroke-width="%s"/>'
                              % (d, INK, num(width + 5)))
                shapes.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (d, colour, num(width)))
        elif self.pattern == "stripes":
            # Lines that run from behind the eye to the tail, fanning a little, as on a tang.
            for index in range(count):
                t = (index + 0.5) / count * 2 - 1
                y0 = t * H * 0.75
                shapes.append('<path d="M%s %sQ%s %s %s %s" fill="none" stroke="%s" stroke-width="5" '
                              'stroke-linecap="round" opacity=".9"/>'
                              % (num(L * 0.32), num(y0), num(-L * 0.3), num(y0 * 1.15 + 6), num(-L - 10),
                                 num(y0 * 0.2), colour))
        elif self.pattern == "spots":
            rows = max(1, count)
            step = H * 1.6 / (rows + 1) if rows > 2 else H * 0.55
            y_start = -H * 0.8 + step * 0.6
            for row in range(rows):
                y = y_start + row * step
                if y > H * 0.4:
                    break
                x = -L * 0.85 + (row % 2) * 10
                while x < L * 0.45:
                    r = self.random.uniform(3.2, 5.8)
                    shapes.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".8"/>'
                                  % (num(x + self.random.uniform(-3, 3)), num(y), num(r), colour))
                    x += self.random.uniform(17, 24)
        elif self.pattern == "patches":
            # Large soft blots, as on a koi: one on the head, the rest along the back.
            centres = [(L * 0.45, -H * 0.45), (-L * 0.05, -H * 0.55), (-L * 0.5, -H * 0.2), (L * 0.1, H * 0.15)]
            for cx, cy in centres[:count]:
                rx, ry = self.random.uniform(L * 0.18, L * 0.26), self.random.uniform(H * 0.35, H * 0.5)
                blob = Path().move((cx - rx, cy))
                blob.curve((cx - rx, cy - ry * 1.1), (cx + rx * 0.4, cy - ry * 1.2), (cx + rx, cy - ry * 0.2))
                blob.curve((cx + rx * 1.1, cy + ry * 0.8), (cx - rx * 0.3, cy + ry * 1.1), (cx - rx, cy))
                shapes.append('<path d="%s" fill="%s" opacity=".95"/>' % (blob.close().d(), colour))
        elif self.pattern == "gills":
            # Soft slits behind the eye, and a pale countershaded belly.
            ex, _ = self.eye_centre()
            for index in range(count):
                x = ex - 26 - index * 9
                shapes.append('<path d="M%s %sq-6 %s 0 %s" fill="none" stroke="%s" stroke-width="3" '
                              'stroke-linecap="round" opacity=".6"/>' % (num(x), num(-H * 0.25), num(H * 0.35),
                                                                         num(H * 0.7), colour))
        if self.pattern == "scales" or (self.rarity == "epic" and p.scaled):
            # Rows of little arcs: the pattern of a showy fish, and what marks out any epic one.
            tone = colour if self.pattern == "scales" else lighter(self.body, 0.6)
            column = 0
            x = -L * 0.75
            while x < L * 0.35:
                y = -H + (8 if column % 2 else 0)
                while y < H:
                    shapes.append('<path d="M%s %sq-11 8 0 16" fill="none" stroke="%s" stroke-width="2.2" '
                                  'stroke-linecap="round" opacity=".55"/>' % (num(x), num(y), tone))
                    y += 16
                x += 15
                column += 1
        # Light from above: a shade under the belly and a gloss along the back.
        shapes.append('<path d="M%s 4Q0 %s %s 18V%sH%sZ" fill="%s" opacity=".16"/>'
                      % (num(-L - 4), num(H * 1.25), num(L + 4), num(H + 10), num(-L - 4), INK))
        shapes.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".32"/>'
                      % (num(L * 0.15), num(-H * 0.66), num(L * 0.55), num(H * 0.2)))
        part.add('<g clip-path="url(#c)">%s</g>' % "".join(shapes))
        return part

    def shimmer_part(self):
        return shimmer(self.outline(), self.rarity)

    def face_part(self):
        """Cheek and smile, under the eye."""
        part = Part("face")
        p = self.plan
        ex, ey = self.eye_centre()
        cheek = (ex - 4, ey + p.eye + 9)
        part.add('<ellipse cx="%s" cy="%s" rx="9" ry="5" fill="#ff5d7d" opacity=".35"/>' % (num(cheek[0]),
                                                                                             num(cheek[1])),
                 ellipse_points(cheek[0], cheek[1], 9, 5))
        mouth_x, mouth_y = p.length + 2 - 3 * (1 - p.nose) + p.beak, 12 + 2 * p.nose
        smile = Path().move((mouth_x - 3, mouth_y)).quad((mouth_x - 9, mouth_y + 7), (mouth_x - 17, mouth_y + 3))
        part.add('<path d="%s" fill="none" stroke="%s" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>'
                 % (smile.d(), INK), smile.points, margin=2)
        if p.barbels:  # whiskers from the lip, for a koi
            for dx, dy in ((-6, 16), (-14, 12)):
                whisker = Path().move((mouth_x - 4, mouth_y + 2)).quad((mouth_x + 2, mouth_y + dy),
                                                                       (mouth_x + dx, mouth_y + dy + 4))
                part.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>'
                         % (whisker.d(), darker(self.fin, 0.2)), whisker.points, margin=2)
        return part

    def eye_part(self):
        part = Part("eye")
        r = self.plan.eye
        ex, ey = self.eye_centre()
        part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex), num(ey), num(r)),
                 ellipse_points(ex, ey, r, r))
        pr = r * 0.63
        part.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(ex + r * 0.2), num(ey + r * 0.07), num(pr),
                                                                 PUPIL))
        part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex + r * 0.4), num(ey - r * 0.2),
                                                                   num(r * 0.24)))
        part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff" opacity=".8"/>' % (num(ex + r * 0.02),
                                                                                num(ey + r * 0.32), num(r * 0.11)))
        return part

    def pectoral_part(self):
        part = Part("pectoral")
        s = self.plan.pectoral_size * (1 + (self.fins - 1) * 0.6)
        bx, by = self.pectoral_base()

        def at(x, y):
            return (bx + x * s, by + y * s)

        path = Path().move(at(0, 0)).curve(at(-14, -4), at(-38, -2), at(-44, 14))
        path.curve(at(-32, 28), at(-8, 18), at(0, 0)).close()
        part.add('<path d="%s" fill="%s" stroke="#fff" stroke-opacity=".4" stroke-width="2"/>'
                 % (path.d(), self.fin_fill(part, "p", along=(-1, 0.4))), path.points, margin=1)
        for y in (4, 10):
            ray = Path().move(at(-4, 2)).line(at(-32, y))
            part.add('<path d="%s" stroke="#fff" stroke-opacity=".35" stroke-width="1.8" stroke-linecap="round"/>'
                     % ray.d(), ray.points)
        return part

    def sparkle_part(self):
        """Little four-pointed stars above the back of an epic fish."""
        part = Part("sparkle")
        if self.rarity != "epic":
            return part
        p = self.plan
        for cx, cy, r in ((p.length * 0.45, -p.height - 22, 12), (-p.length * 0.3, -p.height - 8, 8),
                          (p.length * 1.05, -p.height * 0.6 - 10, 7)):
            star = Path().move((cx, cy - r)).quad((cx, cy), (cx + r, cy)).quad((cx, cy), (cx, cy + r))
            star.quad((cx, cy), (cx - r, cy)).quad((cx, cy), (cx, cy - r)).close()
            part.add('<path d="%s" fill="#fffbe0"/>' % star.d(), star.points, margin=1)
        return part

    def bones(self):
        """Each bone's name, parent and place on the fish."""
        made = [("body", "root", (0, 0)), ("tail", "body", self.tail_base()), ("dorsal", "body", self.dorsal_base()),
                ("anal", "body", self.anal_base()), ("pectoral", "body", self.pectoral_base()),
                ("eye", "body", self.eye_centre())]
        if self.rarity == "epic":
            made.append(("sparkle", "root", (0, -self.plan.height)))
        return made

    def bone_of(self, part):
        """The bone that a part hangs from: its own when it moves alone, otherwise the body's or the root's."""
        if part in ("tail", "dorsal", "anal", "pectoral", "eye", "sparkle"):
            return part
        return "root" if part == "shadow" else "body"

    def animations(self, slots):
        return fish_animations(self, slots)

    def parts(self):
        """In drawing order, the first at the back."""
        made = [self.shadow_part(), self.dorsal_part(), self.anal_part(), self.tail_part(), self.body_part(),
                self.pattern_part(), self.shimmer_part(), self.face_part(), self.eye_part(), self.pectoral_part(),
                self.sparkle_part()]
        return [part for part in made if not part.empty()]


# --- the rig ------------------------------------------------------------------------------------------------------

def rotate_keys(length, amplitude, cycles=1, phase=0.0):
    """A sine swing as eased keys at its peaks and crossings: `cycles` swings over `length`, `phase` of one in."""
    steps = 4 * cycles
    keys = []
    for index in range(steps + 1):
        t = index / steps
        angle = amplitude * math.sin(2 * math.pi * (t * cycles + phase))
        keys.append({"time": round(length * t, 4), "angle": round(angle, 2), "curve": "InOutSine"})
    return keys


def bob_keys(length, height, cycles=1):
    return [{"time": round(length * index / (4 * cycles), 4), "x": 0,
             "y": round(height * math.sin(math.pi * index / 2), 2), "curve": "InOutSine"}
            for index in range(4 * cycles + 1)]


def beat_keys(length, low, cycles=1, phase=0.0):
    """A width that narrows to `low` and back twice a swing, as a fin turning edge on does."""
    steps = 4 * cycles
    keys = []
    for index in range(steps + 1):
        t = index / steps
        value = 1 - (1 - low) * (0.5 - 0.5 * math.cos(4 * math.pi * (t * cycles + phase)))
        keys.append({"time": round(length * t, 4), "x": round(value, 3), "y": 1, "curve": "InOutSine"})
    return keys


def fish_animations(fish, slots):
    p = fish.plan
    beat, swing = p.beat, p.swing
    swim = {
        "duration": beat * 2,
        "bones": {
            "body": {"rotate": rotate_keys(beat * 2, 2.2, phase=0.25), "translate": bob_keys(beat * 2, 2.5)},
            "tail": {"rotate": rotate_keys(beat * 2, swing, cycles=2), "scale": beat_keys(beat * 2, 0.86, cycles=2)},
            "dorsal": {"rotate": rotate_keys(beat * 2, 4, phase=0.1)},
            "anal": {"rotate": rotate_keys(beat * 2, -4, phase=0.1)},
            "pectoral": {"rotate": rotate_keys(beat * 2, 16, cycles=2, phase=0.3),
                         "scale": beat_keys(beat * 2, 0.75, cycles=2)},
        },
    }
    # A tapped fish: it tucks its fins, whips its tail three times and lunges a little.
    dart_length = 0.6
    dart = {
        "duration": dart_length,
        "bones": {
            "body": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "OutCubic"}, {"time": 0.18, "x": 10, "y": 0,
                                                                                       "curve": "InOutSine"},
                                   {"time": dart_length, "x": 0, "y": 0}],
                     "scale": [{"time": 0, "x": 1, "y": 1, "curve": "OutQuad"}, {"time": 0.08, "x": 0.92, "y": 1.06,
                                                                                 "curve": "OutBack"},
                               {"time": 0.25, "x": 1.05, "y": 0.97, "curve": "InOutSine"},
                               {"time": dart_length, "x": 1, "y": 1}],
                     "rotate": [{"time": 0, "angle": 0, "curve": "OutQuad"}, {"time": 0.1, "angle": 5,
                                                                              "curve": "InOutSine"},
                                {"time": 0.3, "angle": -2, "curve": "InOutSine"}, {"time": dart_length, "angle": 0}]},
            "tail": {"rotate": [{"time": round(dart_length * i / 8, 4), "angle": (swing * 1.6 if i % 2 else -swing * 1.6)
                                 if 0 < i < 8 else 0, "curve": "InOutSine"} for i in range(9)]},
            "dorsal": {"rotate": [{"time": 0, "angle": 0, "curve": "OutQuad"}, {"time": 0.12, "angle": -10,
                                                                                 "curve": "InOutSine"},
                                  {"time": dart_length, "angle": 0}]},
            "anal": {"rotate": [{"time": 0, "angle": 0, "curve": "OutQuad"}, {"time": 0.12, "angle": 10,
                                                                               "curve": "InOutSine"},
                                {"time": dart_length, "angle": 0}]},
            "pectoral": {"rotate": [{"time": 0, "angle": 0, "curve": "OutQuad"}, {"time": 0.1, "angle": 24,
                                                                                   "curve": "InOutSine"},
                                    {"time": dart_length, "angle": 0}]},
        },
    }
    # At rest: the slow fanning of a fish holding its place, and a blink now and then.
    idle_length = 3.0
    idle = {
        "duration": idle_length,
        "bones": {
            "body": {"translate": bob_keys(idle_length, 3)},
            "tail": {"rotate": rotate_keys(idle_length, swing * 0.4, cycles=2)},
            "pectoral": {"rotate": rotate_keys(idle_length, 20, cycles=3)},
            "dorsal": {"rotate": rotate_keys(idle_length, 3)},
            "eye": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2.2, "x": 1, "y": 1, "curve": "InQuad"},
                              {"time": 2.28, "x": 1, "y": 0.1, "curve": "OutQuad"}, {"time": 2.38, "x": 1, "y": 1},
                              {"time": idle_length, "x": 1, "y": 1}]},
        },
    }
    if "shimmer" in slots:
        glint(swim)
        glint(idle)
    if "sparkle" in slots:
        for animation, length in ((swim, swim["duration"]), (idle, idle_length)):
            animation.setdefault("slots", {})["sparkle"] = {"color": [
                {"time": 0, "color": "#ffffff30", "curve": "InOutSine"},
                {"time": round(length * 0.5, 4), "color": "#ffffffff", "curve": "InOutSine"},
                {"time": length, "color": "#ffffff30"}]}
            animation["bones"]["sparkle"] = {"scale": [
                {"time": 0, "x": 0.9, "y": 0.9, "curve": "InOutSine"},
                {"time": round(length * 0.5, 4), "x": 1.06, "y": 1.06, "curve": "InOutSine"},
                {"time": length, "x": 0.9, "y": 0.9}]}
    return {"swim": swim, "dart": dart, "idle": idle}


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
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<g transform="translate(%s %s) scale(%s) translate(%s %s)">%s</g></svg>\n'
            % (size, size, size, size, num(size / 2), num(size / 2), num(scale), num(-cx), num(-cy), "".join(groups)))


# --- the jellyfish ------------------------------------------------------------------------------------------------

class Jelly:
    """A jellyfish: a soft bell with a face, frilled arms under it and trailing tentacles, drawn facing the viewer.
    It swims by pulsing its bell, which the tentacles follow a moment later."""

    TENTACLES = (-34, -14, 14, 34)

    def __init__(self, fish):
        self.__dict__.update(fish.__dict__)
        self.radius, self.dome = 62, 58  # half the bell's width, and its height above the rim

    def bell_outline(self):
        R, D = self.radius, self.dome
        path = Path().move((-R, 8)).curve((-R, -D * 0.9), (-R * 0.55, -D), (0, -D))
        path.curve((R * 0.55, -D), (R, -D * 0.9), (R, 8))
        # A scalloped rim, from right to left.
        scallops = 7
        for index in range(scallops):
            x0 = R - 2 * R * index / scallops
            x1 = R - 2 * R * (index + 1) / scallops
            path.quad(((x0 + x1) / 2, 22), (x1, 8))
        return path.close()

    def bell_part(self):
        part = Part("body")
        outline = self.bell_outline()
        part.defs.append(linear("b", [(0, lighter(self.body, 0.15), 0.96), (0.7, self.body, 0.92),
                                      (1, self.belly, 0.9)]))
        part.add('<path d="%s" fill="url(#b)"/>' % outline.d(), outline.points)
        return part

    def pattern_part(self):
        part = Part("pattern")
        R, D = self.radius, self.dome
        outline = self.bell_outline()
        part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % outline.d())
        part.cover(outline.points)
        shapes = ['<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".16"/>' % (num(-D * 0.35),
                                                                                          num(R * 0.7), num(D * 0.5))]
        for index in range(max(0, self.pattern_count) if self.pattern == "spots" else 0):
            angle = math.pi * (0.15 + 0.7 * index / max(1, self.pattern_count - 1))
            x, y = -math.cos(angle) * R * 0.72, -math.sin(angle) * D * 0.72
            shapes.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".7"/>' % (num(x), num(y), num(6),
                                                                                       self.pattern_color))
        # Light from above: a shade along the rim and a gloss on the crown.
        shapes.append('<path d="M%s 0Q0 14 %s 0V30H%sZ" fill="%s" opacity=".14"/>' % (num(-R - 2), num(R + 2),
                                                                                       num(-R - 2), INK))
        shapes.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".45"/>'
                      % (num(-R * 0.3), num(-D * 0.72), num(R * 0.32), num(D * 0.14)))
        part.add('<g clip-path="url(#c)">%s</g>' % "".join(shapes))
        return part

    def arms_part(self):
        """The frilled arms under the bell, in the belly colour."""
        part = Part("arms")
        for x, length in ((-10, 64), (10, 58)):
            path = Path().move((x - 7, 14))
            for step in range(4):
                y = 14 + length * (step + 1) / 4
                path.quad((x - 13 + (step % 2) * 6, y - length / 8), (x - 6 + (step % 2) * 4, y))
            path.quad((x, 16 + length + 4), (x + 6, 14 + length))
            for step in range(3, -1, -1):
                y = 14 + length * step / 4
                path.quad((x + 12 - (step % 2) * 6, y + length / 8), (x + 7 - (step % 2) * 3, y))
            path.close()
            part.add('<path d="%s" fill="%s" opacity=".85"/>' % (path.d(), lighter(self.belly, 0.2)), path.points)
        return part

    def tentacle_part(self, index, x):
        part = Part("tentacle%d" % index)
        length = 96 * self.fins + (index % 2) * 14
        path = Path().move((x, 12))
        for step in range(4):
            y = 12 + length * (step + 1) / 4
            path.quad((x + (8 if step % 2 == 0 else -8), y - length / 8), (x, y))
        part.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" opacity=".8"/>'
                 % (path.d(), self.fin), path.points, margin=3)
        return part

    def face_part(self):
        part = Part("face")
        for x in (-24, 24):
            part.add('<ellipse cx="%s" cy="-6" rx="8" ry="5" fill="#ff5d7d" opacity=".35"/>' % num(x * 1.25),
                     ellipse_points(x * 1.25, -6, 8, 5))
        smile = Path().move((-7, -4)).quad((0, 3), (7, -4))
        part.add('<path d="%s" fill="none" stroke="%s" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>'
                 % (smile.d(), INK), smile.points, margin=2)
        return part

    def eye_part(self):
        part = Part("eye")
        r = 11
        for ex in (-18, 18):
            ey = -18
            part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex), num(ey), num(r)),
                     ellipse_points(ex, ey, r, r))
            part.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(ex + 1), num(ey + 1), num(r * 0.66), PUPIL))
            part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex + 4), num(ey - 3), num(r * 0.26)))
        return part

    def glow_part(self):
        """A soft halo round the bell of a rare or epic jellyfish."""
        part = Part("shimmer")
        if self.rarity == "common":
            return part
        blur = 8
        part.defs.append('<filter id="s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%d"/></filter>' % blur)
        R, D = self.radius, self.dome
        part.add('<ellipse cx="0" cy="%s" rx="%s" ry="%s" fill="%s" filter="url(#s)"/>'
                 % (num(-D * 0.4), num(R + 6), num(D * 0.75), lighter(self.body, 0.5)),
                 ellipse_points(0, -D * 0.4, R + 6, D * 0.75), margin=blur * 3)
        return part

    def parts(self):
        made = [self.glow_part()] + [self.tentacle_part(index, x) for index, x in enumerate(self.TENTACLES)]
        made += [self.arms_part(), self.bell_part(), self.pattern_part(), self.face_part(), self.eye_part()]
        return [part for part in made if not part.empty()]

    def bones(self):
        made = [("body", "root", (0, 0)), ("arms", "body", (0, 14)), ("eye", "body", (0, -18))]
        made += [("tentacle%d" % index, "body", (x, 12)) for index, x in enumerate(self.TENTACLES)]
        return made

    def bone_of(self, part):
        return part if part in ("arms", "eye") or part.startswith("tentacle") else "body"

    def animations(self, slots):
        def pulse(length, squeeze, rise, at=0.3):
            """The bell squeezes and lifts, then opens slowly as it drifts."""
            return {"scale": [{"time": 0, "x": 1, "y": 1, "curve": "OutQuad"},
                              {"time": round(length * at, 4), "x": 1 - squeeze, "y": 1 + squeeze * 0.7,
                               "curve": "InOutSine"},
                              {"time": length, "x": 1, "y": 1}],
                    "translate": [{"time": 0, "x": 0, "y": 0, "curve": "OutQuad"},
                                  {"time": round(length * (at + 0.2), 4), "x": 0, "y": rise, "curve": "InOutSine"},
                                  {"time": length, "x": 0, "y": 0}]}

        def trail(length, swing, index):
            """A tentacle sways after the bell, each a little later than the one before."""
            lag = 0.08 * index
            return {"rotate": rotate_keys(length, swing * (1 if index % 2 else -1), phase=lag),
                    "scale": [{"time": 0, "x": 1, "y": 1, "curve": "InOutSine"},
                              {"time": round(length * (0.35 + lag), 4), "x": 1, "y": 0.88, "curve": "InOutSine"},
                              {"time": length, "x": 1, "y": 1}]}

        made = {}
        for name, length, squeeze, rise, swing in (("swim", 1.8, 0.12, 8, 7), ("idle", 3.2, 0.06, 4, 4),
                                                   ("dart", 0.6, 0.2, 18, 12)):
            bones = {"body": pulse(length, squeeze, rise), "arms": trail(length, swing * 0.6, 0)}
            for index in range(len(self.TENTACLES)):
                bones["tentacle%d" % index] = trail(length, swing, index + 1)
            made[name] = {"duration": length, "bones": bones}
        made["idle"]["bones"]["eye"] = {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2.4, "x": 1, "y": 1,
                                                                                   "curve": "InQuad"},
                                                  {"time": 2.48, "x": 1, "y": 0.1, "curve": "OutQuad"},
                                                  {"time": 2.58, "x": 1, "y": 1}, {"time": 3.2, "x": 1, "y": 1}]}
        if "shimmer" in slots:
            for animation in made.values():
                length = animation["duration"]
                animation["slots"] = {"shimmer": {"color": [
                    {"time": 0, "color": "#ffffff50", "curve": "InOutSine"},
                    {"time": round(length * 0.4, 4), "color": "#ffffffd0", "curve": "InOutSine"},
                    {"time": length, "color": "#ffffff50"}]}}
        return made


def ribbon(points, widths):
    """A filled band along a line of points, each with its own half-width, its sides smoothed through their
    midpoints: a tentacle that tapers."""
    left, right = [], []
    for index, (x, y) in enumerate(points):
        ax, ay = points[max(0, index - 1)]
        bx, by = points[min(len(points) - 1, index + 1)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * widths[index], dx / length * widths[index]
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    side = left + list(reversed(right))
    path = Path().move(side[0])
    for a, b in zip(side[1:], side[2:]):
        path.quad(a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))
    path.line(side[-1])
    return path.close()


class Octopus(Jelly):
    """An octopus: a round head with a face, over six arms that curl at their tips and trail as it swims."""

    TENTACLES = (-40, -24, -8, 8, 24, 40)

    def __init__(self, fish):
        super().__init__(fish)
        self.radius, self.dome = 56, 70

    def bell_outline(self):
        R, D = self.radius, self.dome
        path = Path().move((-R * 0.92, 14)).curve((-R * 1.08, -D * 0.6), (-R * 0.6, -D), (0, -D))
        path.curve((R * 0.6, -D), (R * 1.08, -D * 0.6), (R * 0.92, 14))
        return path.quad((0, 26), (-R * 0.92, 14)).close()

    def arms_part(self):
        return Part("arms")

    def tentacle_part(self, index, x):
        part = Part("tentacle%d" % index)
        outward = -1 if x < 0 else 1
        spread = abs(x) / 40
        length = 84 * self.fins
        points, widths = [], []
        steps = 14
        for step in range(steps + 1):
            t = step / steps
            # Down and outwards, then the tip curls back up towards the body.
            curl = max(0, t - 0.7) / 0.3
            px = x + outward * (26 * spread + 8) * t ** 1.4 - outward * 14 * curl ** 2
            py = 8 + length * t - 16 * curl ** 2
            points.append((px, py))
            widths.append(11 * (1 - t) + 2.5)
        band = ribbon(points, widths)
        part.defs.append(linear("t", [(0, self.body, 1), (1, self.fin, 1)]))
        part.add('<path d="%s" fill="url(#t)"/>' % band.d(), band.points, margin=1)
        for step in range(3, steps - 2, 2):
            px, py = points[step]
            part.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".9"/>'
                     % (num(px - outward * widths[step] * 0.35), num(py), num(widths[step] * 0.38), self.belly))
        return part

    def bell_part(self):
        part = Part("body")
        outline = self.bell_outline()
        part.defs.append(linear("b", [(0, lighter(self.body, 0.1), 1), (0.6, self.body, 1), (1, self.belly, 1)]))
        part.add('<path d="%s" fill="url(#b)"/>' % outline.d(), outline.points)
        return part

    def eye_part(self):
        part = Part("eye")
        r = 13
        for ex in (-20, 20):
            ey = -20
            part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex), num(ey), num(r)),
                     ellipse_points(ex, ey, r, r))
            part.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(ex + 1.5), num(ey + 1), num(r * 0.64),
                                                                     PUPIL))
            part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex + 5), num(ey - 3.5), num(r * 0.26)))
        return part

    def bones(self):
        made = [("body", "root", (0, 0)), ("eye", "body", (0, -20))]
        made += [("tentacle%d" % index, "body", (x, 10)) for index, x in enumerate(self.TENTACLES)]
        return made

    def bone_of(self, part):
        return part if part == "eye" or part.startswith("tentacle") else "body"

    def animations(self, slots):
        made = super().animations(slots)
        for animation in made.values():
            animation["bones"].pop("arms", None)
        return made


class Seahorse:
    """A seahorse, upright: a curled tail, a round belly, a head with a long snout, and a small fin on its back that
    flutters to move it, while it bobs."""

    def __init__(self, fish):
        self.__dict__.update(fish.__dict__)

    TORSO = [(-2, -52), (8, -26), (14, 4), (6, 34), (-8, 54)]
    TORSO_WIDTHS = [17, 25, 30, 22, 12]

    def torso(self):
        return ribbon(self.TORSO, self.TORSO_WIDTHS)

    def body_part(self):
        part = Part("body")
        part.defs.append(linear("b", [(0, self.body, 1), (0.45, self.body, 1), (1, self.belly, 1)], x2=1, y2=0))
        torso = self.torso()
        head = Path().move((-20, -64)).curve((-20, -88), (26, -90), (30, -66)).curve((31, -56), (16, -44), (0, -44))
        head.curve((-12, -44), (-20, -54), (-20, -64)).close()
        snout = ribbon([(22, -66), (36, -63), (50, -59)], [8, 6, 6.5])
        crest = Path().move((-10, -78)).quad((-8, -92), (0, -84)).quad((4, -94), (10, -82)).line((4, -74)).close()
        for shape in (crest, torso, head, snout):
            part.add('<path d="%s" fill="url(#b)"/>' % shape.d(), shape.points)
        return part

    def pattern_part(self):
        """Pale rings across the belly, a shade on the back and a gloss on the head."""
        part = Part("pattern")
        torso = self.torso()
        part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % torso.d())
        part.cover(torso.points)
        shapes = []
        for index in range(max(3, self.pattern_count)):
            t = (index + 0.5) / max(3, self.pattern_count)
            y = -40 + 90 * t
            shapes.append('<path d="M%s %sq12 4 30 -2" fill="none" stroke="%s" stroke-width="2.4" '
                          'stroke-linecap="round" opacity=".55"/>' % (num(-10 + 14 * math.sin(t * 3)), num(y),
                                                                      self.pattern_color))
        shapes.append('<path d="M-40 -60Q-10 0 -30 70H-60V-60Z" fill="%s" opacity=".14"/>' % INK)
        part.add('<g clip-path="url(#c)">%s</g>' % "".join(shapes))
        part.add('<ellipse cx="2" cy="-74" rx="10" ry="4" fill="#fff" opacity=".35"/>', ellipse_points(2, -74, 10, 4))
        return part

    def tail_part(self):
        part = Part("tail")
        points = [(-8, 52), (-12, 70), (-6, 88), (8, 94), (16, 84), (10, 74), (2, 78)]
        tail = ribbon(points, [10, 8.5, 7, 5.5, 4.5, 3.5, 3])
        part.defs.append(linear("t", [(0, self.body, 1), (1, self.belly, 1)], x2=1, y2=0))
        part.add('<path d="%s" fill="url(#t)"/>' % tail.d(), tail.points)
        return part

    def dorsal_part(self):
        part = Part("dorsal")
        s = self.fins
        fin = Path().move((-12, -26)).curve((-40 * s, -34), (-50 * s, -2), (-38 * s, 16)).line((-10, 12)).close()
        part.add('<path d="%s" fill="%s" opacity=".85"/>' % (fin.d(), self.fin), fin.points)
        for y in (-14, -4, 6):
            part.add('<path d="M-14 %sL%s %s" stroke="#fff" stroke-opacity=".4" stroke-width="2" '
                     'stroke-linecap="round"/>' % (num(y * 0.6 - 6), num(-32 * s), num(y)))
        return part

    def face_part(self):
        part = Part("face")
        part.add('<ellipse cx="10" cy="-52" rx="6" ry="4" fill="#ff5d7d" opacity=".4"/>', ellipse_points(10, -52, 6, 4))
        return part

    def eye_part(self):
        part = Part("eye")
        ex, ey, r = 8, -67, 12
        part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (ex, ey, r), ellipse_points(ex, ey, r, r))
        part.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (ex + 2, ey + 1, num(r * 0.64), PUPIL))
        part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (ex + 5, ey - 3, num(r * 0.27)))
        return part

    def parts(self):
        made = [self.dorsal_part(), self.tail_part(), self.body_part(), self.pattern_part(), self.face_part(),
                self.eye_part()]
        return [part for part in made if not part.empty()]

    def bones(self):
        return [("body", "root", (0, 0)), ("tail", "body", (-8, 52)), ("dorsal", "body", (-14, -6)),
                ("eye", "body", (8, -67))]

    def bone_of(self, part):
        return part if part in ("tail", "dorsal", "eye") else "body"

    def animations(self, slots):
        made = {}
        for name, length, bob, lean, flutter in (("swim", 2.0, 6, 3, 4), ("idle", 3.0, 4, 2, 2),
                                                 ("dart", 0.6, 0, 8, 3)):
            made[name] = {"duration": length, "bones": {
                "body": {"translate": bob_keys(length, bob), "rotate": rotate_keys(length, lean, phase=0.25)},
                "tail": {"rotate": rotate_keys(length, 8, phase=0.5)},
                "dorsal": {"scale": beat_keys(length, 0.55, cycles=flutter)},
            }}
        made["dart"]["bones"]["body"]["translate"] = [
            {"time": 0, "x": 0, "y": 0, "curve": "OutCubic"}, {"time": 0.2, "x": 4, "y": 16, "curve": "InOutSine"},
            {"time": 0.6, "x": 0, "y": 0}]
        made["idle"]["bones"]["eye"] = {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2.2, "x": 1, "y": 1,
                                                                                   "curve": "InQuad"},
                                                  {"time": 2.28, "x": 1, "y": 0.1, "curve": "OutQuad"},
                                                  {"time": 2.38, "x": 1, "y": 1}, {"time": 3.0, "x": 1, "y": 1}]}
        return made


class Turtle:
    """A sea turtle: a domed shell with plates, a round head that nods on its neck, and flippers that row."""

    def __init__(self, fish):
        self.__dict__.update(fish.__dict__)

    def shell_outline(self):
        path = Path().move((-66, 12)).curve((-64, -38), (-20, -56), (8, -54))
        path.curve((40, -52), (62, -24), (60, 10))
        return path.quad((0, 26), (-66, 12)).close()

    def shadow_part(self):
        part = Part("shadow")
        part.defs.append('<filter id="s" x="-30%" y="-30%" width="160%" height="170%">'
                         '<feGaussianBlur stdDeviation="4"/></filter>')
        outline = self.shell_outline()
        part.add('<path d="%s" transform="translate(0 6)" fill="%s" opacity=".3" filter="url(#s)"/>'
                 % (outline.d(), SHADOW), [(x, y + 6) for x, y in outline.points], margin=12)
        return part

    def flipper(self, name, points, scale):
        part = Part(name)
        (x0, y0) = points[0]
        path = Path().move(points[0])
        for index in range(1, len(points) - 1, 3):
            path.curve(*[(x0 + (x - x0) * scale, y0 + (y - y0) * scale) for x, y in points[index:index + 3]])
        path.close()
        part.defs.append(linear("f", [(0, self.fin, 1), (1, darker(self.fin, 0.25), 1)]))
        part.add('<path d="%s" fill="url(#f)"/>' % path.d(), path.points)
        return part

    def front_part(self):
        s = self.fins
        part = self.flipper("front", [(30, 4), (18, 30), (-14, 52), (-44, 54), (-30, 38), (-8, 16), (16, -4)], s)
        for cx, cy in ((10, 22), (-6, 34), (-22, 44)):
            part.add('<circle cx="%s" cy="%s" r="3.5" fill="#fff" opacity=".35"/>' % (cx, cy))
        return part

    def back_part(self):
        return self.flipper("back", [(-46, 12), (-52, 26), (-66, 36), (-80, 34), (-72, 24), (-62, 14), (-52, 6)],
                            self.fins)

    def head_part(self):
        part = Part("head")
        neck = ribbon([(36, 6), (52, 2), (66, -2)], [14, 13, 12])
        head = Path().move((52, -6)).curve((52, -26), (92, -28), (94, -6)).curve((95, 8), (80, 16), (68, 16))
        head.curve((58, 16), (52, 8), (52, -6)).close()
        part.defs.append(linear("h", [(0, lighter(self.fin, 0.15), 1), (1, darker(self.fin, 0.15), 1)]))
        for shape in (neck, head):
            part.add('<path d="%s" fill="url(#h)"/>' % shape.d(), shape.points)
        for cx, cy, r in ((64, -14, 3), (72, -20, 2.5), (60, -4, 2.5)):
            part.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".6"/>' % (cx, cy, r, darker(self.fin, 0.3)))
        return part

    def body_part(self):
        part = Part("body")
        outline = self.shell_outline()
        part.defs.append(linear("b", [(0, lighter(self.body, 0.1), 1), (0.75, self.body, 1),
                                      (1, darker(self.body, 0.2), 1)]))
        plastron = Path().move((-60, 10)).quad((0, 34), (56, 8)).quad((0, 22), (-60, 10)).close()
        part.add('<path d="%s" fill="url(#b)"/>' % outline.d(), outline.points)
        part.add('<path d="%s" fill="%s"/>' % (plastron.d(), self.belly), plastron.points)
        return part

    def pattern_part(self):
        """The plates of the shell in a lighter tone, each with a gloss, and a shade at the rim."""
        part = Part("pattern")
        outline = self.shell_outline()
        part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % outline.d())
        part.cover(outline.points)
        shapes = []
        for cx, cy, rx, ry in ((-2, -30, 17, 14), (-36, -18, 15, 14), (32, -18, 14, 13), (-22, -2, 13, 9),
                               (16, -2, 13, 9), (-54, -2, 9, 9), (48, -2, 8, 9)):
            shapes.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity=".9"/>'
                          % (cx, cy, rx, ry, self.pattern_color))
            shapes.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".25"/>'
                          % (num(cx - rx * 0.2), num(cy - ry * 0.4), num(rx * 0.5), num(ry * 0.3)))
        shapes.append('<ellipse cx="-4" cy="-46" rx="40" ry="6" fill="#fff" opacity=".3"/>')
        part.add('<g clip-path="url(#c)">%s</g>' % "".join(shapes))
        return part

    def face_part(self):
        part = Part("face")
        smile = Path().move((92, 2)).quad((86, 9), (78, 6))
        part.add('<path d="%s" fill="none" stroke="%s" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>'
                 % (smile.d(), INK), smile.points, margin=2)
        part.add('<ellipse cx="74" cy="8" rx="6" ry="3.5" fill="#ff5d7d" opacity=".4"/>', ellipse_points(74, 8, 6, 3.5))
        return part

    def eye_part(self):
        part = Part("eye")
        ex, ey, r = 80, -9, 9
        part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (ex, ey, r), ellipse_points(ex, ey, r, r))
        part.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (ex + 2, ey + 1, num(r * 0.64), PUPIL))
        part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (ex + 4, ey - 3, num(r * 0.27)))
        return part

    def parts(self):
        made = [self.shadow_part(), self.back_part(), self.head_part(), self.body_part(), self.pattern_part(),
                shimmer(self.shell_outline(), self.rarity), self.face_part(), self.eye_part(), self.front_part()]
        return [part for part in made if not part.empty()]

    def bones(self):
        return [("body", "root", (0, 0)), ("head", "body", (42, 4)), ("eye", "head", (80, -9)),
                ("front", "body", (24, 4)), ("back", "body", (-50, 10))]

    def bone_of(self, part):
        if part == "face":
            return "head"
        return part if part in ("head", "eye", "front", "back") else ("root" if part == "shadow" else "body")

    def animations(self, slots):
        made = {}
        for name, length, stroke, cycles in (("swim", 2.4, 24, 1), ("idle", 3.6, 8, 1), ("dart", 0.6, 30, 2)):
            made[name] = {"duration": length, "bones": {
                "body": {"translate": bob_keys(length, 4), "rotate": rotate_keys(length, 1.5, phase=0.25)},
                "head": {"rotate": rotate_keys(length, 4, cycles=cycles, phase=0.1)},
                "front": {"rotate": rotate_keys(length, stroke, cycles=cycles)},
                "back": {"rotate": rotate_keys(length, stroke * 0.5, cycles=cycles, phase=0.25)},
            }}
        made["dart"]["bones"]["body"]["translate"] = [
            {"time": 0, "x": 0, "y": 0, "curve": "OutCubic"}, {"time": 0.2, "x": 12, "y": 2, "curve": "InOutSine"},
            {"time": 0.6, "x": 0, "y": 0}]
        made["idle"]["bones"]["eye"] = {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2.6, "x": 1, "y": 1,
                                                                                   "curve": "InQuad"},
                                                  {"time": 2.68, "x": 1, "y": 0.1, "curve": "OutQuad"},
                                                  {"time": 2.78, "x": 1, "y": 1}, {"time": 3.6, "x": 1, "y": 1}]}
        if "shimmer" in slots:
            glint(made["swim"])
            glint(made["idle"])
        return made


class Crab:
    """A crab, seen from the front: a wide shell with eyes on stalks, two claws held up, and three legs a side that
    scuttle. It sways from side to side as it walks, and snaps its claws when tapped."""

    LEGS = ((-1, 0), (-1, 1), (-1, 2), (1, 0), (1, 1), (1, 2))

    def __init__(self, fish):
        self.__dict__.update(fish.__dict__)

    def shell_outline(self):
        path = Path().move((-62, 4)).curve((-64, -34), (-30, -44), (0, -44))
        path.curve((30, -44), (64, -34), (62, 4))
        return path.curve((56, 26), (-56, 26), (-62, 4)).close()

    def shadow_part(self):
        part = Part("shadow")
        part.defs.append('<filter id="s" x="-30%" y="-30%" width="160%" height="170%">'
                         '<feGaussianBlur stdDeviation="5"/></filter>')
        part.add('<ellipse cx="0" cy="58" rx="70" ry="9" fill="%s" opacity=".28" filter="url(#s)"/>' % SHADOW,
                 ellipse_points(0, 58, 70, 9), margin=15)
        return part

    def leg_part(self, side, index):
        part = Part("leg%d" % (index + (3 if side > 0 else 0)))
        x0, y0 = side * (40 - index * 10), 10 + index * 6
        knee = (x0 + side * 28, y0 - 4 + index * 4)
        foot = (x0 + side * 40, y0 + 34)
        leg = ribbon([(x0, y0), knee, foot], [6, 5, 2.5])
        part.add('<path d="%s" fill="%s"/>' % (leg.d(), darker(self.fin, 0.1)), leg.points)
        return part

    def claw_part(self, side):
        part = Part("claw%s" % ("r" if side > 0 else "l"))
        arm = ribbon([(side * 50, -4), (side * 70, -22), (side * 74, -44)], [7, 6, 6])
        # A round pincer, open at the top, its lower jaw a little smaller.
        cx, cy = side * 76, -58
        upper = Path().move((cx - side * 16, cy + 8)).curve((cx - side * 22, cy - 18), (cx + side * 8, cy - 30),
                                                             (cx + side * 16, cy - 10))
        upper.quad((cx + side * 4, cy - 8), (cx + side * 2, cy + 6)).close()
        lower = Path().move((cx + side * 2, cy + 6)).quad((cx + side * 14, cy - 2), (cx + side * 20, cy - 2))
        lower.curve((cx + side * 22, cy + 14), (cx + side * 6, cy + 20), (cx - side * 8, cy + 14)).close()
        part.defs.append(linear("c", [(0, lighter(self.body, 0.1), 1), (1, self.fin, 1)]))
        for shape in (arm, lower, upper):
            part.add('<path d="%s" fill="url(#c)"/>' % shape.d(), shape.points)
        part.add('<ellipse cx="%s" cy="%s" rx="6" ry="3" fill="#fff" opacity=".35"/>' % (num(cx - side * 4),
                                                                                          num(cy - 16)))
        return part

    def body_part(self):
        part = Part("body")
        outline = self.shell_outline()
        part.defs.append(linear("b", [(0, lighter(self.body, 0.1), 1), (0.6, self.body, 1), (1, self.belly, 1)]))
        for side in (-1, 1):  # the stalks, under the shell's edge
            stalk = ribbon([(side * 16, -30), (side * 20, -52)], [4, 4])
            part.add('<path d="%s" fill="%s"/>' % (stalk.d(), self.body), stalk.points)
        part.add('<path d="%s" fill="url(#b)"/>' % outline.d(), outline.points)
        return part

    def pattern_part(self):
        part = Part("pattern")
        outline = self.shell_outline()
        part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % outline.d())
        part.cover(outline.points)
        shapes = []
        for index in range(max(0, self.pattern_count)):
            x = -40 + 80 * (index + 0.5) / max(1, self.pattern_count)
            shapes.append('<circle cx="%s" cy="%s" r="4" fill="%s" opacity=".7"/>'
                          % (num(x), num(-30 + 6 * abs(x) / 40), self.pattern_color))
        shapes.append('<path d="M-70 6Q0 34 70 6V40H-70Z" fill="%s" opacity=".16"/>' % INK)
        shapes.append('<ellipse cx="-8" cy="-34" rx="30" ry="6" fill="#fff" opacity=".35"/>')
        part.add('<g clip-path="url(#c)">%s</g>' % "".join(shapes))
        return part

    def face_part(self):
        part = Part("face")
        smile = Path().move((-10, -6)).quad((0, 4), (10, -6))
        part.add('<path d="%s" fill="none" stroke="%s" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>'
                 % (smile.d(), INK), smile.points, margin=2)
        for x in (-26, 26):
            part.add('<ellipse cx="%s" cy="-8" rx="8" ry="4.5" fill="#ff5d7d" opacity=".4"/>' % x,
                     ellipse_points(x, -8, 8, 4.5))
        return part

    def eye_part(self):
        part = Part("eye")
        r = 11
        for ex in (-20, 20):
            ey = -58
            part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (ex, ey, r), ellipse_points(ex, ey, r, r))
            part.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (ex + 1, ey + 1, num(r * 0.64), PUPIL))
            part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (ex + 4, ey - 3, num(r * 0.27)))
        return part

    def parts(self):
        made = [self.shadow_part()] + [self.leg_part(side, index) for side, index in self.LEGS]
        made += [self.claw_part(-1), self.claw_part(1), self.body_part(), self.pattern_part(),
                 shimmer(self.shell_outline(), self.rarity), self.face_part(), self.eye_part()]
        return [part for part in made if not part.empty()]

    def bones(self):
        made = [("body", "root", (0, 0)), ("eye", "body", (0, -58)), ("clawl", "body", (-50, -4)),
                ("clawr", "body", (50, -4))]
        for side, index in self.LEGS:
            made.append(("leg%d" % (index + (3 if side > 0 else 0)), "body", (side * (40 - index * 10),
                                                                               10 + index * 6)))
        return made

    def bone_of(self, part):
        if part.startswith("leg") or part in ("clawl", "clawr", "eye"):
            return part
        return "root" if part == "shadow" else "body"

    def animations(self, slots):
        made = {}
        for name, length, sway, step in (("swim", 1.2, 6, 12), ("idle", 3.0, 0, 4), ("dart", 0.5, 0, 16)):
            bones = {"body": {"translate": [{"time": round(length * t / 4, 4),
                                             "x": round(sway * math.sin(math.pi * t / 2), 2),
                                             "y": round(2 * abs(math.sin(math.pi * t / 2)), 2),
                                             "curve": "InOutSine"} for t in range(5)]},
                     "clawl": {"rotate": rotate_keys(length, -6, phase=0.25)},
                     "clawr": {"rotate": rotate_keys(length, 6, phase=0.25)}}
            for side, index in self.LEGS:
                # Neighbouring legs step in turn, so the crab scuttles rather than marches.
                bones["leg%d" % (index + (3 if side > 0 else 0))] = {
                    "rotate": rotate_keys(length, step * side, cycles=2, phase=0.25 * index + (0.5 if side > 0 else 0))}
            made[name] = {"duration": length, "bones": bones}
        # Tapped: both claws snap shut twice and the crab hops.
        made["dart"]["bones"]["clawl"] = {"rotate": [{"time": round(0.5 * i / 4, 4), "angle": -18 * (i % 2),
                                                      "curve": "OutQuad"} for i in range(5)]}
        made["dart"]["bones"]["clawr"] = {"rotate": [{"time": round(0.5 * i / 4, 4), "angle": 18 * (i % 2),
                                                      "curve": "OutQuad"} for i in range(5)]}
        made["dart"]["bones"]["body"]["translate"] = [
            {"time": 0, "x": 0, "y": 0, "curve": "OutQuad"}, {"time": 0.15, "x": 0, "y": 14, "curve": "InQuad"},
            {"time": 0.3, "x": 0, "y": 0, "curve": "OutQuad"}, {"time": 0.5, "x": 0, "y": 0}]
        made["idle"]["bones"]["eye"] = {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 2.2, "x": 1, "y": 1,
                                                                                   "curve": "InQuad"},
                                                  {"time": 2.28, "x": 1, "y": 0.1, "curve": "OutQuad"},
                                                  {"time": 2.38, "x": 1, "y": 1}, {"time": 3.0, "x": 1, "y": 1}]}
        if "shimmer" in slots:
            glint(made["swim"])
            glint(made["idle"])
        return made


# Plans drawn by a class of their own rather than as a fish.
CREATURES = {"jellyfish": Jelly, "octopus": Octopus, "seahorse": Seahorse,
             "turtle": Turtle, "crab": Crab}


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
