"""The creatures that are not built as a fish: each draws its own parts, names its bones and keys its own
"swim", "dart" and "idle", with the same face, light and shading as the fish."""

import math

from drawing import (INK, SHADOW, Part, Path, blush, darker, ellipse_points,
                     eye, lighter, linear, num, ribbon, shimmer, smile)
from motion import beat_keys, blink, bob_keys, glint, rotate_keys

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
            blush(part, x * 1.25, -6, 8, 5, ".35")
        smile(part, (-7, -4), (0, 3), (7, -4))
        return part

    def eye_part(self):
        part = Part("eye")
        for ex in (-18, 18):
            eye(part, ex, -18, 11, (1, 1), (4, -3), pupil_size=0.66, glint_size=0.26)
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
        made["idle"]["bones"]["eye"] = blink(3.2, 2.4)
        if "shimmer" in slots:
            for animation in made.values():
                length = animation["duration"]
                animation["slots"] = {"shimmer": {"color": [
                    {"time": 0, "color": "#ffffff50", "curve": "InOutSine"},
                    {"time": round(length * 0.4, 4), "color": "#ffffffd0", "curve": "InOutSine"},
                    {"time": length, "color": "#ffffff50"}]}}
        return made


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
        for ex in (-20, 20):
            eye(part, ex, -20, 13, (1.5, 1), (5, -3.5), glint_size=0.26)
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
        blush(part, 10, -52, 6, 4, ".4")
        return part

    def eye_part(self):
        part = Part("eye")
        eye(part, 8, -67, 12, (2, 1), (5, -3))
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
        made["idle"]["bones"]["eye"] = blink(3.0, 2.2)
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
        smile(part, (92, 2), (86, 9), (78, 6))
        blush(part, 74, 8, 6, 3.5, ".4")
        return part

    def eye_part(self):
        part = Part("eye")
        eye(part, 80, -9, 9, (2, 1), (4, -3))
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
        made["idle"]["bones"]["eye"] = blink(3.6, 2.6)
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
        smile(part, (-10, -6), (0, 4), (10, -6))
        for x in (-26, 26):
            blush(part, x, -8, 8, 4.5, ".4")
        return part

    def eye_part(self):
        part = Part("eye")
        for ex in (-20, 20):
            eye(part, ex, -58, 11, (1, 1), (4, -3))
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
        made["idle"]["bones"]["eye"] = blink(3.0, 2.2)
        if "shimmer" in slots:
            glint(made["swim"])
            glint(made["idle"])
        return made


class Ray:
    """A spotted ray, seen from a little above as it glides to the right: a round body, a wing reaching up behind it
    and one down in front, a whip of a tail. Its wings rise and fall together, slowly, and it glides between beats."""

    def __init__(self, fish):
        self.__dict__.update(fish.__dict__)

    def disc(self):
        path = Path().move((58, 0)).curve((56, -22), (20, -30), (-10, -28))
        path.curve((-36, -26), (-52, -12), (-54, 0)).curve((-52, 12), (-36, 26), (-10, 28))
        return path.curve((20, 30), (56, 22), (58, 0)).close()

    def wing(self, name, reach, tip_x):
        part = Part(name)
        s = self.fins
        path = Path().move((30, 0)).curve((10, reach * 0.5 * s), (tip_x + 10, reach * 0.9 * s), (tip_x, reach * s))
        path.curve((tip_x - 8, reach * 0.6 * s), (-30, reach * 0.3), (-40, 0)).close()
        part.defs.append(linear("w", [(0, self.body, 1), (1, darker(self.body, 0.15), 1)], x2=0,
                                y2=1 if reach > 0 else 0, y1=0 if reach > 0 else 1))
        part.add('<path d="%s" fill="url(#w)"/>' % path.d(), path.points)
        for index in range(self.pattern_count if self.pattern == "spots" else 0):
            t = (index + 1) / (self.pattern_count + 1)
            part.add('<circle cx="%s" cy="%s" r="3.5" fill="%s" opacity=".85"/>'
                     % (num(20 - 50 * t + (tip_x + 10) * t * t), num(reach * s * (0.2 + 0.6 * t)), self.pattern_color))
        return part

    def tail_part(self):
        part = Part("tail")
        tail = ribbon([(-46, 0), (-90, 4), (-130, 12), (-160, 26)], [7, 4, 2.5, 1.5])
        part.add('<path d="%s" fill="%s"/>' % (tail.d(), darker(self.body, 0.1)), tail.points)
        return part

    def body_part(self):
        part = Part("body")
        outline = self.disc()
        part.defs.append(linear("b", [(0, lighter(self.body, 0.1), 1), (0.6, self.body, 1), (1, self.belly, 1)]))
        part.add('<path d="%s" fill="url(#b)"/>' % outline.d(), outline.points)
        return part

    def pattern_part(self):
        part = Part("pattern")
        outline = self.disc()
        part.defs.append('<clipPath id="c"><path d="%s"/></clipPath>' % outline.d())
        part.cover(outline.points)
        shapes = []
        if self.pattern == "spots":
            for x, y in ((-30, -12), (-14, -18), (2, -10), (-22, 4), (-40, 0), (14, -20)):
                shapes.append('<circle cx="%s" cy="%s" r="3.6" fill="%s" opacity=".85"/>' % (x, y, self.pattern_color))
        shapes.append('<path d="M-60 8Q0 30 60 8V40H-60Z" fill="%s" opacity=".14"/>' % INK)
        shapes.append('<ellipse cx="8" cy="-20" rx="34" ry="5" fill="#fff" opacity=".35"/>')
        part.add('<g clip-path="url(#c)">%s</g>' % "".join(shapes))
        return part

    def face_part(self):
        part = Part("face")
        smile(part, (56, 8), (50, 15), (42, 12))
        blush(part, 36, 10, 6, 3.5, ".4")
        return part

    def eye_part(self):
        part = Part("eye")
        for ex, ey, r in ((30, -8, 10), (44, -12, 8)):
            eye(part, ex, ey, r, (2, 1), (4, -2.5))
        return part

    def parts(self):
        made = [self.wing("wingfar", -60, -26), self.tail_part(), self.body_part(), self.pattern_part(),
                shimmer(self.disc(), self.rarity), self.wing("wingnear", 76, -34), self.face_part(), self.eye_part()]
        return [part for part in made if not part.empty()]

    def bones(self):
        return [("body", "root", (0, 0)), ("tail", "body", (-46, 0)), ("wingfar", "body", (0, -10)),
                ("wingnear", "body", (0, 10)), ("eye", "body", (36, -10))]

    def bone_of(self, part):
        return part if part in ("tail", "wingfar", "wingnear", "eye") else "body"

    def animations(self, slots):
        def flap(length, depth, cycles):
            """A wing's reach shrinks as it swings edge on, and comes back."""
            steps = 4 * cycles
            return [{"time": round(length * i / steps, 4), "x": 1,
                     "y": round(1 - depth * (0.5 - 0.5 * math.cos(2 * math.pi * i / 4)), 3), "curve": "InOutSine"}
                    for i in range(steps + 1)]

        made = {}
        for name, length, depth, cycles in (("swim", 2.2, 0.45, 1), ("idle", 3.4, 0.2, 1), ("dart", 0.6, 0.5, 2)):
            made[name] = {"duration": length, "bones": {
                "body": {"translate": bob_keys(length, 5, cycles=cycles)},
                "wingfar": {"scale": flap(length, depth, cycles)},
                "wingnear": {"scale": flap(length, depth, cycles)},
                "tail": {"rotate": rotate_keys(length, 6, cycles=cycles, phase=0.2)},
            }}
        made["dart"]["bones"]["body"]["translate"] = [
            {"time": 0, "x": 0, "y": 0, "curve": "OutCubic"}, {"time": 0.2, "x": 14, "y": 4, "curve": "InOutSine"},
            {"time": 0.6, "x": 0, "y": 0}]
        made["idle"]["bones"]["eye"] = blink(3.4, 2.4)
        if "shimmer" in slots:
            glint(made["swim"])
            glint(made["idle"])
        return made


# Plans drawn by a class of their own rather than as a fish.
CREATURES = {"jellyfish": Jelly, "octopus": Octopus, "seahorse": Seahorse,
             "turtle": Turtle, "crab": Crab, "ray": Ray}
