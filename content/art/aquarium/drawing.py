"""The shapes and colours that the aquariums' pictures share: colours by name and mixing, an SVG document with its
gradients, blurs and soft shadows, smooth paths, and the families of shapes (blades, stones, branches, stars)."""

import math

WIDTH = 860  # of a layer's pictures, wider than the layout, for wider screens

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
