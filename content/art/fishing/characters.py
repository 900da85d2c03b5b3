"""The four anglers of the fishing window, each in a little boat with a rod, and their rigs.

Every character is drawn in one frame: x to the right, y down (as SVG has it), the origin on the water line at the
middle of the boat. Each part gets a view box of its own round its shapes, and the rig puts that box back where it
was drawn, on the bone that moves it. The rig's bones: root (the rocking of the boat), boat, body, head, arm (from
the shoulder), rod (from the hand) and tip (the rod's end, where the line hangs from).

The animations, named as the fishing window plays them: "Corv4_Ruhua" rowing in or out (1.1 s), "Corv4_Idle"
bobbing on the swell, "Corv4_Start" an ordinary cast and "Corv4_Start2" a special one (the hook reaches the water at
1.567 s), "Corv4_Over" reeling in the catch and "Corv4_Touch" the reaction to a tap (1.333 s each).

Skins: "yuanpi" is the everyday look, and "Npc_festival" dresses the boat for the festival aquarium."""

import math

from shapes import Svg, darker, lighter, mix, num, path, star

# Where the bones sit, in the drawing's frame (y down).
SHOULDER = (30, -150)
HAND = (78, -128)
TIP = (236, -318)
HIP = (-6, -64)
NECK = (-6, -176)


class Part:
    def __init__(self, name, bone, box, body):
        self.name, self.bone, self.box, self.body = name, bone, box, body


def grads(svg, pairs):
    return [svg.vgrad([a, b]) for a, b in pairs]


# ------------------------------------------------------------------------------------------------------- the boat


def hull(look, festival=False):
    """The boat, seen a little from above: a rounded hull, its rim lit, a life ring on the side."""
    svg = Svg(1, 1)
    top, bottom = look["hull"]
    body = [
        '<path d="M-178 -40 L178 -40 Q160 40 84 44 L-84 44 Q-160 40 -178 -40 Z" fill="%s"/>' % svg.vgrad([top, bottom]),
        '<path d="M-178 -40 L178 -40 L172 -22 L-172 -22 Z" fill="%s"/>' % svg.vgrad(
            [lighter(top, 0.45), lighter(top, 0.1)]),
        '<path d="M-150 4 L150 4" stroke="%s" stroke-width="4" opacity=".45"/>' % darker(bottom, 0.2),
        '<path d="M-170 -34 Q0 -46 170 -34" stroke="#ffffff" stroke-width="4" opacity=".55" fill="none"/>',
        '<ellipse cx="0" cy="18" rx="120" ry="10" fill="#ffffff" opacity=".12"/>',
    ]
    ring = look.get("ring", "#e2473a")
    body.append('<circle cx="110" cy="4" r="17" fill="none" stroke="%s" stroke-width="9"/>' % ring)
    body.append('<path d="M96 -6 A17 17 0 0 1 104 -12" stroke="#ffffff" stroke-width="9" fill="none"/>')
    body.append('<path d="M124 14 A17 17 0 0 1 116 20" stroke="#ffffff" stroke-width="9" fill="none"/>')
    if festival:
        # Bunting along the rim and a lantern at the stern.
        body.append('<path d="M-176 -40 Q-88 -18 0 -40 Q88 -18 176 -40" stroke="#ffffff" stroke-width="2" '
                    'fill="none"/>')
        for i in range(12):
            t = (i + 0.5) / 12
            x = -176 + t * 352
            local = (t * 2) % 1
            y = -40 + 22 * 4 * local * (1 - local) * 0.9
            hue = ("#ff6f91", "#ffd36b", "#5fd0ff", "#8fe07a")[i % 4]
            body.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (
                num(x - 9), num(y), num(x + 9), num(y), num(x), num(y + 18), hue))
        body.append('<path d="M-150 -40 L-150 -96" stroke="#7a4a24" stroke-width="5" stroke-linecap="round"/>')
        body.append('<circle cx="-150" cy="-86" r="26" fill="#ffd36b" opacity=".35" filter="%s"/>' % svg.blur(6))
        body.append('<ellipse cx="-150" cy="-84" rx="12" ry="15" fill="#ff8a5c"/>')
        body.append('<ellipse cx="-153" cy="-88" rx="4" ry="6" fill="#ffe0a0" opacity=".8"/>')
    return Part("hull_festival" if festival else "hull", "boat", (-186, -110 if festival else -52, 372,
                                                                   160 if festival else 104),
                ("".join(svg.defs), "".join(body)))


def wake(look):
    svg = Svg(1, 1)
    body = '<ellipse cx="0" cy="40" rx="196" ry="18" fill="#0b4a80" opacity=".28" filter="%s"/>' % svg.blur(6)
    # Foam where the hull meets the water, thickest at bow and stern.
    body += '<path d="M-196 38 Q-100 50 0 46 Q100 50 196 38" stroke="#ffffff" stroke-width="4" opacity=".55" ' \
            'fill="none" stroke-linecap="round"/>'
    body += '<ellipse cx="-186" cy="36" rx="18" ry="6" fill="#ffffff" opacity=".6"/>'
    body += '<ellipse cx="186" cy="36" rx="18" ry="6" fill="#ffffff" opacity=".6"/>'
    return Part("wake", "root", (-212, 8, 424, 64), ("".join(svg.defs), body))


def rod(look):
    svg = Svg(1, 1)
    hx, hy = HAND
    tx, ty = TIP
    body = ('<path d="M%s %s Q%s %s %s %s" stroke="#6a3a1a" stroke-width="8" fill="none" stroke-linecap="round"/>'
            % (hx - 16, hy + 16, hx + 70, ty + 40, tx, ty))
    body += ('<path d="M%s %s Q%s %s %s %s" stroke="#d49a5a" stroke-width="3" fill="none" stroke-linecap="round"/>'
             % (hx - 14, hy + 12, hx + 70, ty + 36, tx - 1, ty + 1))
    # The reel by the hand.
    body += '<circle cx="%s" cy="%s" r="11" fill="%s"/>' % (hx + 6, hy - 6, svg.vgrad(["#f0f4ff", "#8aa0bb"]))
    body += '<circle cx="%s" cy="%s" r="4" fill="#5a6a80"/>' % (hx + 6, hy - 6)
    body += '<circle cx="%s" cy="%s" r="4" fill="#ffffff"/>' % (tx, ty)
    return Part("rod", "rod", (hx - 30, ty - 10, tx - hx + 44, hy - ty + 40), ("".join(svg.defs), body))


# -------------------------------------------------------------------------------------------------- the anglers


def torso(look):
    svg = Svg(1, 1)
    top, bottom = look["coat"]
    # Rounded shoulders, a neckline and a body that widens a little towards the boat; the far side in shade.
    outline = ("M-38 -150 Q-50 -148 -51 -132 L-55 -52 Q-55 -40 -43 -40 L35 -40 Q47 -40 47 -52 L43 -132 "
               "Q42 -148 30 -150 Q-4 -140 -38 -150 Z")
    body = '<path d="%s" fill="%s"/>' % (outline, svg.vgrad([top, bottom]))
    body += '<path d="M22 -146 Q40 -146 42 -128 L46 -52 Q46 -42 36 -41 L26 -41 Q34 -90 22 -146 Z" fill="%s" ' \
            'opacity=".22"/>' % darker(bottom, 0.3)
    if look.get("belly"):
        body += '<ellipse cx="-2" cy="-92" rx="30" ry="44" fill="%s"/>' % svg.vgrad(
            [lighter(look["belly"], 0.2), look["belly"]])
    body += '<path d="M-40 -148 Q-8 -162 30 -148" stroke="#ffffff" stroke-width="6" opacity=".35" fill="none" ' \
            'stroke-linecap="round"/>'
    if look["head"] == "girl":
        # A sailor's collar and a row of buttons down the front.
        body += '<path d="M-32 -149 Q-18 -146 -4 -124 Q10 -146 24 -149 L30 -138 Q12 -132 -4 -112 Q-20 -132 -38 -138 Z" ' \
                'fill="#ffffff"/>'
        body += '<path d="M-30 -140 Q-16 -134 -4 -118 Q8 -134 22 -140" stroke="%s" stroke-width="3" fill="none"/>' % \
            look.get("ribbon", "#ff6f91")
        for y in (-98, -78, -58):
            body += '<circle cx="-4" cy="%s" r="4.5" fill="%s"/>' % (y, lighter(top, 0.45))
    if look.get("scarf"):
        body += '<path d="M-40 -156 Q-6 -140 34 -156 L30 -140 Q-6 -126 -36 -140 Z" fill="%s"/>' % look["scarf"]
    return Part("body", "body", (-56, -166, 104, 128), ("".join(svg.defs), body))


def arm(look):
    svg = Svg(1, 1)
    sx, sy = SHOULDER
    hx, hy = HAND
    sleeve = look["coat"][0] if not look.get("flipper") else look["coat"][1]
    body = '<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="24" fill="none" stroke-linecap="round"/>' % (
        sx - 6, sy, sx + 40, sy + 10, hx - 4, hy + 4, sleeve)
    body += '<circle cx="%s" cy="%s" r="13" fill="%s"/>' % (hx, hy, svg.vgrad(look["hand"]))
    return Part("arm", "arm", (sx - 24, sy - 22, hx - sx + 44, hy - sy + 44), ("".join(svg.defs), body))


def eyes(x, y, gap, size=7, colour="#2b2b44"):
    out = ""
    for dx in (-gap / 2, gap / 2):
        out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (num(x + dx), num(y), num(size * 0.9),
                                                                        num(size * 1.1), colour)
        out += '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (num(x + dx + size * 0.3), num(y - size * 0.4),
                                                                    num(size * 0.38))
    return out


def cheeks(x, y, gap):
    return "".join('<ellipse cx="%s" cy="%s" rx="10" ry="6" fill="#ff8c9c" opacity=".55"/>' % (num(x + dx), num(y))
                   for dx in (-gap / 2, gap / 2))


def head_girl(look):
    svg = Svg(1, 1)
    cx, cy = NECK[0] + 4, NECK[1] - 44
    face = svg.vgrad(["#fff1dc", "#f5c79a"])
    hair_top, hair_bottom = look["hair"]
    hair = svg.vgrad([hair_top, hair_bottom])
    body = ""
    if look.get("pigtails"):
        for side in (-1, 1):
            body += '<ellipse cx="%s" cy="%s" rx="16" ry="26" fill="%s" transform="rotate(%s %s %s)"/>' % (
                cx + side * 50, cy + 22, hair, side * -20, cx + side * 50, cy + 22)
            body += '<circle cx="%s" cy="%s" r="6" fill="%s"/>' % (cx + side * 44, cy + 2, look["ribbon"])
    if look.get("bun"):
        body += '<circle cx="%s" cy="%s" r="26" fill="%s"/>' % (cx + 8, cy - 50, hair)
        body += '<path d="%s" fill="%s"/>' % (star(cx + 30, cy - 56, 14, 5, 0.5), look["flower"])
        body += '<circle cx="%s" cy="%s" r="5" fill="#fff3a0"/>' % (cx + 30, cy - 56)
    body += '<circle cx="%s" cy="%s" r="48" fill="%s"/>' % (cx, cy, face)
    # The fringe over the forehead.
    body += '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s"/>' % (
        cx - 50, cy + 4, cx - 46, cy - 54, cx, cy - 50, cx + 46, cy - 54, cx + 50, cy + 4, cx + 22, cy - 26, cx - 2,
        cy - 16, hair)
    body += '<path d="M%s %s Q%s %s %s %s" stroke="#ffffff" stroke-width="5" opacity=".35" fill="none" ' \
            'stroke-linecap="round"/>' % (cx - 26, cy - 40, cx, cy - 50, cx + 24, cy - 42)
    body += eyes(cx, cy + 4, 34)
    body += cheeks(cx, cy + 20, 64)
    body += '<path d="M%s %s Q%s %s %s %s" stroke="#8a4a2a" stroke-width="4" fill="none" stroke-linecap="round"/>' % (
        cx - 9, cy + 22, cx, cy + 31, cx + 9, cy + 22)
    return Part("head", "head", (cx - 70, cy - 84, 140, 140), ("".join(svg.defs), body))


def head_otter(look):
    svg = Svg(1, 1)
    cx, cy = NECK[0] + 4, NECK[1] - 42
    fur = svg.vgrad(look["hair"])
    muzzle = svg.vgrad(["#fff6e8", "#f0d8b8"])
    body = ""
    for side in (-1, 1):
        body += '<circle cx="%s" cy="%s" r="14" fill="%s"/>' % (cx + side * 40, cy - 32, look["hair"][1])
        body += '<circle cx="%s" cy="%s" r="7" fill="#e8b8a0"/>' % (cx + side * 40, cy - 32)
    body += '<ellipse cx="%s" cy="%s" rx="52" ry="46" fill="%s"/>' % (cx, cy, fur)
    body += '<ellipse cx="%s" cy="%s" rx="32" ry="22" fill="%s"/>' % (cx, cy + 18, muzzle)
    body += '<ellipse cx="%s" cy="%s" rx="9" ry="6" fill="#3a2a2a"/>' % (cx, cy + 10)
    body += '<ellipse cx="%s" cy="%s" rx="3" ry="2" fill="#ffffff" opacity=".7"/>' % (cx - 3, cy + 8)
    for side in (-1, 1):
        for dy in (-3, 5):
            body += '<path d="M%s %s L%s %s" stroke="#ffffff" stroke-width="2" opacity=".8" stroke-linecap="round"/>'\
                    % (cx + side * 20, cy + 18 + dy * 0.4, cx + side * 46, cy + 14 + dy)
    body += '<path d="M%s %s Q%s %s %s %s" stroke="#7a4a2a" stroke-width="3" fill="none" stroke-linecap="round"/>' % (
        cx - 7, cy + 24, cx, cy + 30, cx + 7, cy + 24)
    body += eyes(cx, cy - 8, 40, 6.5)
    body += '<path d="M%s %s Q%s %s %s %s" stroke="#ffffff" stroke-width="5" opacity=".3" fill="none" ' \
            'stroke-linecap="round"/>' % (cx - 26, cy - 34, cx, cy - 44, cx + 24, cy - 36)
    return Part("head", "head", (cx - 70, cy - 80, 140, 140), ("".join(svg.defs), body))


def head_penguin(look):
    svg = Svg(1, 1)
    cx, cy = NECK[0] + 4, NECK[1] - 42
    dark = svg.vgrad(look["hair"])
    body = '<ellipse cx="%s" cy="%s" rx="50" ry="47" fill="%s"/>' % (cx, cy, dark)
    # The white mask round the eyes, in two lobes.
    body += '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" fill="#ffffff"/>' % (
        cx - 40, cy + 8, cx - 40, cy - 26, cx - 14, cy - 22, cx, cy - 8, cx + 14, cy - 22, cx + 40, cy - 26, cx + 40,
        cy + 8, cx + 20, cy + 38, cx - 40, cy + 8)
    body += eyes(cx, cy - 2, 36, 6.5)
    body += '<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (cx - 12, cy + 12, cx + 12, cy + 12, cx, cy + 28,
                                                            svg.vgrad(["#ffc24a", "#f08a1a"]))
    body += cheeks(cx, cy + 14, 62)
    return Part("head", "head", (cx - 70, cy - 80, 140, 140), ("".join(svg.defs), body))


def hat(look):
    svg = Svg(1, 1)
    svg.ids = 100  # apart from the head's, as the portraits draw both in one picture
    cx, cy = NECK[0] + 4, NECK[1] - 44
    kind = look["hat"]
    body = ""
    if kind == "sun":
        fill = svg.vgrad(["#ffe866", "#f3a91b"])
        body += '<ellipse cx="%s" cy="%s" rx="80" ry="17" fill="%s"/>' % (cx, cy - 36, fill)
        body += '<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s"/>' % (
            cx - 46, cy - 36, cx - 42, cy - 88, cx, cy - 90, cx + 42, cy - 88, cx + 46, cy - 36, fill)
        body += '<path d="M%s %s Q%s %s %s %s" stroke="#e0601a" stroke-width="9" fill="none"/>' % (
            cx - 45, cy - 44, cx, cy - 32, cx + 45, cy - 44)
        body += '<path d="%s" fill="#ff7a9a"/>' % star(cx + 36, cy - 48, 12, 5, 0.5)
        top = cy - 96
    elif kind == "beanie":
        fill = svg.vgrad(look["hat_colour"])
        body += '<path d="M%s %s Q%s %s %s %s Z" fill="%s"/>' % (cx - 48, cy - 22, cx, cy - 112, cx + 48, cy - 22, fill)
        body += '<rect x="%s" y="%s" width="104" height="20" rx="10" fill="%s"/>' % (
            cx - 52, cy - 34, darker(look["hat_colour"][1], 0.1))
        body += '<circle cx="%s" cy="%s" r="14" fill="#ffffff"/>' % (cx, cy - 84)
        top = cy - 100
    elif kind == "flower":
        body += '<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round"/>' % (
            cx - 44, cy - 26, cx - 10, cy - 58, cx + 40, cy - 30, look["ribbon"])
        for dx, hue in ((-34, "#ffffff"), (-10, "#ffd36b"), (18, "#ffffff")):
            body += '<path d="%s" fill="%s"/>' % (star(cx + dx, cy - 44 - abs(dx) * 0.2, 10, 5, 0.55), hue)
        top = cy - 64
    else:  # captain
        fill = svg.vgrad(["#3a5aa8", "#1e3470"])
        body += '<path d="M%s %s Q%s %s %s %s L%s %s Z" fill="%s"/>' % (
            cx - 52, cy - 34, cx - 40, cy - 92, cx + 56, cy - 74, cx + 50, cy - 34, fill)
        body += '<rect x="%s" y="%s" width="108" height="16" rx="8" fill="#ffffff"/>' % (cx - 54, cy - 42)
        body += '<path d="M%s %s Q%s %s %s %s Z" fill="#14224a"/>' % (cx - 48, cy - 28, cx + 10, cy - 14, cx + 58, cy - 30)
        body += '<path d="%s" fill="#ffd24a"/>' % star(cx + 4, cy - 62, 12, 5, 0.45)
        top = cy - 96
    return Part("hat", "head", (cx - 86, top - 6, 172, cy - 14 - top + 12), ("".join(svg.defs), body))


HEADS = {"girl": head_girl, "otter": head_otter, "penguin": head_penguin}

# The four anglers by their number (the templates FishingPlayerDialog1 to 4).
LOOKS = {
    1: dict(title="Mina", head="girl", hair=("#9a5a32", "#6a3a1e"), pigtails=True, ribbon="#ff6f91", hat="sun",
            coat=("#5fc8ff", "#237fd6"), hand=("#fff1dc", "#f5c79a"), hull=("#f29a4a", "#b9531f"),
            icon_bg=("#8fe0ff", "#3aa0e8")),
    2: dict(title="Otto", head="otter", hair=("#b07a4a", "#7a4a2a"), hat="beanie", hat_colour=("#7ae07a", "#2f9e4a"),
            coat=("#b07a4a", "#7a4a2a"), belly="#f0d8b8", hand=("#b07a4a", "#7a4a2a"), scarf="#ff8a3c",
            hull=("#5fd0c0", "#1f8f8a"), ring="#ffb020", icon_bg=("#b8f0a0", "#4ab06a")),
    3: dict(title="Coralie", head="girl", hair=("#ff9ac0", "#e0508a"), bun=True, flower="#ffffff", ribbon="#ffd36b",
            hat="flower", coat=("#c8a0ff", "#8658e0"), hand=("#fff1dc", "#f5c79a"), hull=("#ffb0d0", "#d0508a"),
            ring="#8658e0", icon_bg=("#ffc8e0", "#e070a8")),
    4: dict(title="Captain Finn", head="penguin", hair=("#3a4a6a", "#1a2236"), hat="captain",
            coat=("#3a4a6a", "#1a2236"), belly="#ffffff", flipper=True, hand=("#3a4a6a", "#1a2236"),
            hull=("#ffffff", "#b8cce0"), ring="#e2473a", icon_bg=("#a8c8ff", "#3a5aa8")),
}


def parts_of(look):
    """The parts in drawing order, the first at the back."""
    return [wake(look), rod(look), torso(look), HEADS[look["head"]](look), hat(look), arm(look), hull(look),
            hull(look, festival=True)]


def part_svg(part, name=None):
    defs, body = part.body
    x, y, w, h = part.box
    named = ' data-name="%s"' % name if name else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg"%s width="%s" height="%s" viewBox="%s %s %s %s"><defs>%s</defs>'
            '%s</svg>\n' % (named, num(w), num(h), num(x), num(y), num(w), num(h), defs, body))


# ------------------------------------------------------------------------------------------------------------ rigs

BONES = [("root", None, (0, 0)), ("boat", "root", (0, 0)), ("body", "boat", HIP), ("head", "body", NECK),
         ("arm", "body", SHOULDER), ("rod", "arm", HAND), ("tip", "rod", TIP)]


def key(time, curve="InOutSine", **values):
    out = {"time": time, "curve": curve}
    out.update(values)
    return out


def rotations(points, curve="InOutSine"):
    return [key(t, curve, angle=a) for t, a in points]


def moves(points, curve="InOutSine"):
    return [key(t, curve, x=x, y=y) for t, x, y in points]


def scales(points, curve="InOutSine"):
    return [key(t, curve, x=x, y=y) for t, x, y in points]


def animations():
    idle = {
        "root": {"rotate": rotations([(0, -1.8), (1.2, 1.8), (2.4, -1.8)]),
                 "translate": moves([(0, 0, 0), (0.6, 0, -4), (1.2, 0, 0), (1.8, 0, -4), (2.4, 0, 0)])},
        "body": {"scale": scales([(0, 1, 1), (1.2, 1.01, 1.035), (2.4, 1, 1)])},
        "head": {"rotate": rotations([(0, 2), (1.2, -3), (2.4, 2)])},
        "rod": {"rotate": rotations([(0, 0), (1.2, 2.5), (2.4, 0)])},
    }
    # Rowing: the arm pulls twice, the body leans into each stroke and the boat surges.
    row = {
        "root": {"rotate": rotations([(0, 0), (0.275, 3), (0.55, -2), (0.825, 3), (1.1, 0)])},
        "body": {"rotate": rotations([(0, 0), (0.275, -7), (0.55, 5), (0.825, -7), (1.1, 0)])},
        "arm": {"rotate": rotations([(0, 0), (0.275, -28), (0.55, 18), (0.825, -28), (1.1, 0)])},
        "head": {"rotate": rotations([(0, 0), (0.275, 4), (0.55, -3), (0.825, 4), (1.1, 0)])},
    }
    # An ordinary cast: wind back over the shoulder, whip forward, settle as the hook lands at 1.567 s.
    cast = {
        "rod": {"rotate": rotations([(0, 0), (0.45, 38), (0.72, -26, ), (1.05, -6), (1.567, 0)])},
        "arm": {"rotate": rotations([(0, 0), (0.45, 24), (0.72, -18), (1.05, -4), (1.567, 0)])},
        "body": {"rotate": rotations([(0, 0), (0.45, 7), (0.72, -6), (1.567, 0)])},
        "head": {"rotate": rotations([(0, 0), (0.45, 6), (0.72, -5), (1.567, 0)])},
        "root": {"rotate": rotations([(0, 0), (0.72, -3), (1.1, 2), (1.567, 0)])},
    }
    # A special cast: a hop of joy, a double wind-up and a mighty throw.
    special = {
        "body": {"translate": moves([(0, 0, 0), (0.18, 0, 26), (0.36, 0, 0), (0.5, 0, 14), (0.64, 0, 0)]),
                 "scale": scales([(0, 1, 1), (0.1, 1.08, 0.92), (0.2, 0.95, 1.06), (0.36, 1.06, 0.94),
                                  (0.5, 1, 1)]),
                 "rotate": rotations([(0.64, 0), (0.92, 10), (1.12, -8), (1.567, 0)])},
        "rod": {"rotate": rotations([(0, 0), (0.3, 20), (0.5, -6), (0.92, 48), (1.12, -32), (1.35, -8),
                                     (1.567, 0)])},
        "arm": {"rotate": rotations([(0, 0), (0.3, 14), (0.5, -4), (0.92, 30), (1.12, -22), (1.567, 0)])},
        "head": {"rotate": rotations([(0, 0), (0.18, -8), (0.36, 8), (0.5, 0), (0.92, 8), (1.12, -6),
                                      (1.567, 0)])},
        "root": {"rotate": rotations([(0, 0), (1.12, -5), (1.35, 3), (1.567, 0)])},
    }
    # Landing the catch: a yank, fast reeling, and a happy bounce.
    reel = {
        "rod": {"rotate": rotations([(0, 0), (0.2, 34), (0.4, 26), (0.5, 32), (0.6, 26), (0.7, 32), (0.9, 20),
                                     (1.333, 0)])},
        "arm": {"rotate": rotations([(0, 0), (0.2, 20), (0.35, 10), (0.45, 20), (0.55, 10), (0.65, 20), (0.9, 8),
                                     (1.333, 0)])},
        "body": {"rotate": rotations([(0, 0), (0.2, 9), (0.9, 6), (1.333, 0)]),
                 "translate": moves([(0, 0, 0), (0.9, 0, 0), (1.05, 0, 22), (1.2, 0, 0), (1.333, 0, 0)])},
        "head": {"rotate": rotations([(0, 0), (0.2, 8), (0.9, 4), (1.05, -6), (1.333, 0)])},
        "root": {"rotate": rotations([(0, 0), (0.2, 4), (0.6, -2), (1.333, 0)])},
    }
    # A tap: a startled squash, a hop and a little head shake.
    touch = {
        "body": {"scale": scales([(0, 1, 1), (0.12, 1.12, 0.86), (0.32, 0.94, 1.1), (0.55, 1.03, 0.97),
                                  (0.8, 1, 1)]),
                 "translate": moves([(0, 0, 0), (0.12, 0, 0), (0.32, 0, 24), (0.55, 0, 0)])},
        "head": {"rotate": rotations([(0.3, 0), (0.5, 10), (0.7, -10), (0.9, 7), (1.1, -4), (1.333, 0)])},
        "arm": {"rotate": rotations([(0, 0), (0.32, -16), (0.7, 6), (1.333, 0)])},
        "root": {"rotate": rotations([(0, 0), (0.32, 3), (0.8, -2), (1.333, 0)])},
    }
    return {
        "Corv4_Idle": {"duration": 2.4, "bones": idle},
        "Corv4_Ruhua": {"duration": 1.1, "bones": row},
        "Corv4_Start": {"duration": 1.567, "bones": cast},
        "Corv4_Start2": {"duration": 1.567, "bones": special},
        "Corv4_Over": {"duration": 1.333, "bones": reel},
        "Corv4_Touch": {"duration": 1.333, "bones": touch},
    }


def rig(number, parts):
    places = {}
    bones = []
    for name, parent, (x, y) in BONES:
        places[name] = (x, y)
        bone = {"name": name}
        if parent:
            px, py = places[parent]
            bone.update({"parent": parent, "x": round(x - px, 2), "y": round(py - y, 2)})
        bones.append(bone)
    slots, default = [], {}
    for part in parts:
        if part.name == "hull_festival":
            continue
        slots.append({"name": part.name, "bone": part.bone, "attachment": part.name})
    for part in parts:
        slot = "hull" if part.name == "hull_festival" else part.name
        bx, by = places[part.bone]
        x, y, w, h = part.box
        entry = {"sprite": "fishing_npc/%d/%s" % (number, part.name), "x": round(x + w / 2 - bx, 2),
                 "y": round(by - (y + h / 2), 2)}
        if part.name == "hull_festival":
            festival = {slot: {"hull": entry}}
            continue
        default.setdefault(slot, {})[part.name] = entry
    return {"bones": bones, "slots": slots,
            "skins": {"default": default, "yuanpi": {}, "Npc_festival": festival},
            "animations": animations()}


# ----------------------------------------------------------------------------------------------------------- icons


def icon(number, look, selected):
    """The picker's round portrait: the head on a coloured disc; the chosen one ringed in gold."""
    head = HEADS[look["head"]](look)
    cap = hat(look)
    cx, cy = NECK[0] + 4, NECK[1] - 44
    svg = Svg(1, 1)
    svg.ids = 200
    top, bottom = look["icon_bg"]
    ring = svg.vgrad(["#fff3a0", "#f5a91b"] if selected else ["#ffffff", "#cfe6f8"])
    body = '<circle cx="%s" cy="%s" r="92" fill="%s"/>' % (cx, cy - 4, ring)
    body += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (cx, cy - 4, 80, svg.vgrad([top, bottom]))
    body += '<ellipse cx="%s" cy="%s" rx="50" ry="16" fill="#ffffff" opacity=".3"/>' % (cx, cy - 58)
    inner = head.body[1] + cap.body[1]
    defs = "".join(svg.defs) + head.body[0] + cap.body[0]
    body += '<g transform="translate(%s %s) scale(0.95) translate(%s %s)">%s</g>' % (cx, cy + 10, -cx, -cy, inner)
    return ('<svg xmlns="http://www.w3.org/2000/svg" data-name="%s" width="184" height="184" viewBox="%s %s 184 184">'
            '<defs>%s</defs>%s</svg>\n' % (
                ("Npc_Icon_%d_d" if selected else "Npc_Icon_%d") % number, cx - 92, cy - 96, defs, body))


def write_all(write_file):
    """`write_file(relative path, text)` saves one file below the output folder."""
    import json

    for number, look in LOOKS.items():
        parts = parts_of(look)
        for part in parts:
            write_file("art/fishing_npc/%d/%s.svg" % (number, part.name), part_svg(part))
        write_file("skeletons/fishing/%d.json" % number, json.dumps(rig(number, parts), indent=1))
        write_file("art/fishing_npc_icon/%d.svg" % number, icon(number, look, False))
        write_file("art/fishing_npc_icon/%d_d.svg" % number, icon(number, look, True))
        if number > 2:
            # The level-up window shows the characters that a level brings with their portrait ringed in gold.
            write_file("art/fishing_npc_icon/%d_level.svg" % number, icon(number, look, True).replace(
                'data-name="Npc_Icon_%d_d"' % number, 'data-name="Npc_LevelUp_%d"' % number))
