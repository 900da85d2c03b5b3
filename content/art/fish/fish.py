"""The fish: one Plan for each body plan (outline, tail, fins, eye), and Fish, which draws a row of the table on it
and animates it: the tail beats and the body sways as it swims, it darts when tapped, and blinks at rest."""

import math
import random
from dataclasses import dataclass, field

from drawing import INK, SHADOW, Part, Path, blush, darker, eye, lighter, linear, mix, num, ribbon, shimmer, smile
from motion import beat_keys, blink, bob_keys, glint, rotate_keys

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
    scaled: bool = True  # scales and fin rays; smooth-skinned ones have neither, and an epic one only shimmers
    beat: float = 0.9  # seconds for one beat of the tail when swimming
    swing: float = 14  # degrees the tail swings each way


PLANS = {
    "clownfish": Plan(length=80, height=48),
    "tang": Plan(length=80, height=56, tail="fork", dorsal="sail", dorsal_size=1.05, beat=0.8),
    "angelfish": Plan(length=70, height=64, tail="fork", dorsal="tall", anal="tall", dorsal_size=1.25, anal_size=1.25,
                      beat=1.1, swing=10),
    "betta": Plan(length=80, height=40, waist=13, nose=0.5, tail="veil", tail_size=1.0, dorsal="sail",
                  anal="veil", dorsal_size=1.3, anal_size=0.7, pectoral_size=0.9, beat=1.4, swing=9),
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
        for x, y in rays if p.scaled else []:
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
        """Faint pale rays from the root of a fin towards the corners of its edge, and between them. Smooth-skinned
        swimmers have smooth fins."""
        if not self.plan.scaled:
            return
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
        blush(part, cheek[0], cheek[1], 9, 5, ".35")
        mouth_x, mouth_y = p.length + 2 - 3 * (1 - p.nose) + p.beak, 12 + 2 * p.nose
        smile(part, (mouth_x - 3, mouth_y), (mouth_x - 9, mouth_y + 7), (mouth_x - 17, mouth_y + 3))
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
        eye(part, ex, ey, r, (r * 0.2, r * 0.07), (r * 0.4, -r * 0.2), pupil_size=0.63, glint_size=0.24)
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
            "eye": blink(idle_length, 2.2),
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
