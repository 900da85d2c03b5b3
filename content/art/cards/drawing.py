"""The drawing vocabulary of the cards: colours, a picture that collects its gradients, the four suit marks and
the text of ranks and scores. Light comes from above: every shape is lighter at the top, darker at the foot, and
carries a soft gloss; nothing has an outline."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from colours import INK, darker, lighter, mix, num  # noqa: E402,F401

FONT = "Quicksand"


# --- pictures -----------------------------------------------------------------------------------------------------

class Picture:
    """One sprite: a size in layout units, the name tables know it by, its gradients and its shapes. Every
    gradient gets an id of its own within the picture."""

    def __init__(self, name, width, height):
        self.name = name
        self.width = width
        self.height = height
        self.defs = []
        self.items = []
        self.count = 0

    def ident(self, prefix="g"):
        self.count += 1
        return "%s%d" % (prefix, self.count)

    def add(self, *elements):
        self.items.extend(elements)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """A gradient down the shape (or along the given line); stops are (offset, colour) or (offset, colour,
        opacity). With `user`, the line is in picture units rather than fractions of the shape's box."""
        ident = self.ident()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            ident, num(x1), num(y1), num(x2), num(y2), units, stops_of(stops)))
        return "url(#%s)" % ident

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        ident = self.ident()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = ' fx="%s" fy="%s"' % (num(cx if fx is None else fx), num(cy if fy is None else fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' % (
            ident, num(cx), num(cy), num(r), focus, units, stops_of(stops)))
        return "url(#%s)" % ident

    def blur(self, deviation):
        ident = self.ident("b")
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                         '<feGaussianBlur stdDeviation="%s"/></filter>' % (ident, num(deviation)))
        return "url(#%s)" % ident

    def clip(self, element):
        ident = self.ident("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (ident, element))
        return "url(#%s)" % ident

    def svg(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s" '
                'data-name="%s">%s%s</svg>\n' % (num(self.width), num(self.height), num(self.width),
                                                 num(self.height), self.name, defs, "".join(self.items)))


def stops_of(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (num(offset), colour, num(opacity)))
    return "".join(out)


def shaded(picture, colour, top=0.28, foot=0.14):
    """The fill of a body lit from above."""
    return picture.linear([(0, lighter(colour, top)), (0.55, colour), (1, darker(colour, foot))])


def rounded(x, y, width, height, radius, **attributes):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
        num(x), num(y), num(width), num(height), num(radius), attrs(attributes))


def ellipse(cx, cy, rx, ry, **attributes):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (num(cx), num(cy), num(rx), num(ry), attrs(attributes))


def circle(cx, cy, r, **attributes):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (num(cx), num(cy), num(r), attrs(attributes))


def path(d, **attributes):
    return '<path d="%s"%s/>' % (d, attrs(attributes))


def group(items, transform=None, **attributes):
    if transform:
        attributes["transform"] = transform
    return "<g%s>%s</g>" % (attrs(attributes), "".join(items))


def attrs(attributes):
    return "".join(' %s="%s"' % (key.rstrip("_").replace("_", "-"), num(value) if isinstance(value, float) else value)
                   for key, value in attributes.items() if value is not None)


def smile(x0, y, x1, depth, colour, width=1.8):
    return path("M%s %sQ%s %s %s %s" % (num(x0), num(y), num((x0 + x1) / 2), num(y + depth), num(x1), num(y)),
                fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")


def star_corners(cx, cy, outer, inner, points=5, turn=-90):
    """The tips and notches of a star, alternately, from the tip at `turn` degrees."""
    corners = []
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.radians(turn + index * 180 / points)
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return corners


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    return "M" + "L".join("%s %s" % (num(x), num(y)) for x, y in star_corners(cx, cy, outer, inner, points, turn)) + "Z"


def rounded_star(cx, cy, outer, inner, points=5, turn=-90):
    """A star whose tips and notches are rounded, as a starfish or a friendly badge."""
    out = star_corners(cx, cy, outer, inner, points, turn)
    d = "M%s %s" % (num((out[-1][0] + out[0][0]) / 2), num((out[-1][1] + out[0][1]) / 2))
    for index, (x, y) in enumerate(out):
        nx, ny = out[(index + 1) % len(out)]
        d += "Q%s %s %s %s" % (num(x), num(y), num((x + nx) / 2), num((y + ny) / 2))
    return d + "Z"


# --- suits --------------------------------------------------------------------------------------------------------
# Each mark is drawn in a box of 100 x 100 units and placed by a transform.

SUITS = ["heart", "diamond", "club", "spade"]
RED_SUITS = ("heart", "diamond")

SUIT_PATHS = {
    "heart": ["M50 92C22 72 4 54 4 31C4 15 16 5 30 5C40 5 47 11 50 20C53 11 60 5 70 5C84 5 96 15 96 31"
              "C96 54 78 72 50 92Z"],
    "diamond": ["M50 2C60 20 74 36 90 50C74 64 60 80 50 98C40 80 26 64 10 50C26 36 40 20 50 2Z"],
    "club": ["M50 6A21 21 0 1 1 49.9 6Z", "M28 38A21 21 0 1 1 27.9 38Z", "M72 38A21 21 0 1 1 71.9 38Z",
             "M50 44A12 12 0 1 1 49.9 44Z", "M45 60C45 78 40 88 30 96L70 96C60 88 55 78 55 60Z"],
    "spade": ["M50 3C60 20 94 36 94 59C94 75 82 84 69 84C61 84 55 80 52 74C53 85 58 91 66 96L34 96"
              "C42 91 47 85 48 74C45 80 39 84 31 84C18 84 6 75 6 59C6 36 40 20 50 3Z"],
}
# The part of each mark that catches the light, in the same box.
SUIT_GLOSS = {
    "heart": (28, 24, 15, 10, -35),
    "diamond": (38, 34, 9, 14, 35),
    "club": (42, 17, 9, 6, -25),
    "spade": (36, 40, 11, 7, -40),
}


def suit_mark(picture, suit, colour, x, y, size, style="gloss"):
    """A suit mark in a square of `size` at (x, y): gloss (lit and shining), emboss (with a darker lip below, as
    if cut into gold), glow (a soft halo behind it, for dark faces) or flat."""
    scale = size / 100.0
    place = "translate(%s %s) scale(%s)" % (num(x), num(y), num(scale))
    shapes = SUIT_PATHS[suit]
    fill = picture.linear([(0, lighter(colour, 0.3)), (0.5, colour), (1, darker(colour, 0.18))],
                          x1=0, y1=0, x2=0, y2=100, user=True)
    items = []
    if style == "glow":
        halo = picture.blur(6)
        items.append(group([path(d, fill=colour, opacity=0.55) for d in shapes], filter=halo))
    if style == "emboss":
        items.append(group([path(d, fill=darker(colour, 0.45)) for d in shapes], transform="translate(0 4)"))
    items.append(group([path(d, fill=fill) for d in shapes]))
    if style != "flat":
        gx, gy, rx, ry, turn = SUIT_GLOSS[suit]
        clip = picture.clip("".join(path(d) for d in shapes))
        items.append(group([ellipse(gx, gy, rx, ry, fill="#ffffff", opacity=0.42,
                                    transform="rotate(%s %s %s)" % (turn, gx, gy))], clip_path=clip))
    return group(items, transform=place)


# --- text ---------------------------------------------------------------------------------------------------------

def text(picture, words, x, y, size, colour, weight="bold", family=FONT, spacing=0, anchor="middle", **attributes):
    return ('<text x="%s" y="%s" font-family="%s" font-weight="%s" font-size="%s" letter-spacing="%s" '
            'text-anchor="%s" fill="%s"%s>%s</text>' % (num(x), num(y), family, weight, num(size), num(spacing),
                                                         anchor, colour, attrs(attributes), words))
