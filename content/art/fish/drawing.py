"""The drawing vocabulary of the sea creatures: colours, paths that remember their points, and parts that know
their own box. Light comes from above and nothing has an outline; shading is done in one blue-grey ink."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from colours import INK, darker, lighter, mix, num  # noqa: E402,F401
from shapes import band_outline  # noqa: E402

PUPIL = "#1b2542"
SHADOW = "#06294d"


# --- shapes -------------------------------------------------------------------------------------------------------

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


def ribbon(points, widths):
    """A filled band along a line of points, each with its own half-width, its sides smoothed through their
    midpoints: a tentacle that tapers."""
    side = band_outline(points, widths)
    path = Path().move(side[0])
    for a, b in zip(side[1:], side[2:]):
        path.quad(a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))
    path.line(side[-1])
    return path.close()


def eye(part, ex, ey, r, pupil, glint, pupil_size=0.64, glint_size=0.27):
    """A big friendly eye: the white, a pupil set off its centre by `pupil`, and a highlight set off by `glint`."""
    part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex), num(ey), num(r)), ellipse_points(ex, ey, r, r))
    part.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(ex + pupil[0]), num(ey + pupil[1]),
                                                             num(r * pupil_size), PUPIL))
    part.add('<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % (num(ex + glint[0]), num(ey + glint[1]),
                                                               num(r * glint_size)))


def smile(part, start, bend, end):
    """A soft curved mouth in the ink."""
    mouth = Path().move(start).quad(bend, end)
    part.add('<path d="%s" fill="none" stroke="%s" stroke-opacity=".7" stroke-width="3" stroke-linecap="round"/>'
             % (mouth.d(), INK), mouth.points, margin=2)


def blush(part, cx, cy, rx, ry, opacity):
    """A pink cheek; `opacity` as the SVG attribute reads it."""
    part.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ff5d7d" opacity="%s"/>'
             % (num(cx), num(cy), num(rx), num(ry), opacity), ellipse_points(cx, cy, rx, ry))


def shimmer(outline, rarity):
    """A slanting band of light across a body, for rare and epic creatures; `glint` fades it in and out."""
    part = Part("shimmer")
    if rarity == "common":
        return part
    x0 = min(x for x, _ in outline.points)
    x1 = max(x for x, _ in outline.points)
    y0 = min(y for _, y in outline.points)
    y1 = max(y for _, y in outline.points)
    width = (x1 - x0) * 0.24
    part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % outline.d())
    part.defs.append(linear("g", [(0, "#ffffff", 0), (0.5, "#ffffff", 0.75), (1, "#ffffff", 0)], x2=1, y2=0))
    part.add('<g clip-path="url(#c)"><rect x="%s" y="%s" width="%s" height="%s" fill="url(#g)" '
             'transform="skewX(-20)"/></g>' % (num((x0 + x1) / 2 - width / 2), num(y0 - 4), num(width),
                                               num(y1 - y0 + 8)), outline.points)
    return part
