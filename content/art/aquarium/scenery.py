"""The pieces of an aquarium's layers: the water, the light, the far skyline, the floor, plants, corals and rocks.
Each returns an Svg; `theme` gives the colours and `rnd` makes each copy a little different."""

import math

from drawing import WIDTH, Svg, blade, blob, branches, darker, kelp_leaves, lighter, mix, num, path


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
    """A branching coral with round tips, as the lagoon's pink and purple ones."""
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
