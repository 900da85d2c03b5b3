"""The seven fishing backgrounds, one for each aquarium: above the water (sky, horizon, the sea's surface) and below
it (the water darkening with depth, light from above, plants at the sides, the floor far down).

Both pictures are 750 wide. The upper one is a screen high (1334) with the horizon 558 from the screen's top, and
400 more of sky above that for taller screens; its last row is the colour of the lower one's first, so that the camera can slide from one into the other as the hook goes
down. The lower one is 2001 high, the hook's whole way down."""

import math
import random

from shapes import Svg, blade, blob, darker, lighter, mix, num, path

W = 750
UP_H = 1334
# Sky above the design's screen and sand below the floor, for taller screens.
SKY_EXTRA = 400
FLOOR_EXTRA = 220
DOWN_H = 2001
HORIZON = 558

# Each aquarium's sky and sea. `sky` runs from the top of the picture to the horizon, `sea` from the surface to the
# floor; `sun` is the light's colour and place; `land` what stands on the horizon; `floor` the sand's colours.
THEMES = {
    41101: dict(name="lagoon", sky=["#4fb8ff", "#8fd6ff", "#d8f3ff"], sun=("#fff4c0", 590, 170, 150),
                sea=["#46d2f0", "#21a4dc", "#1478bd", "#0e5ea6", "#0b3f86"], glint="#ffffff", land="island",
                land_colour="#3aa86a", plant="#43b96f", floor=("#ffe6a8", "#d9a866"),
                corals=[("#ff9a80", "#f2536a"), ("#cba6ff", "#8658e0"), ("#ffc35c", "#f08a2a")], light=0.9),
    41102: dict(name="wreck", sky=["#5fb0d8", "#a6d8e0", "#f2e8c8"], sun=("#fff0b0", 170, 230, 130),
                sea=["#5ec8c0", "#2f9aa4", "#1d6d84", "#144c6c", "#0f3a5a"], glint="#fff6dc", land="mast",
                land_colour="#4a6a70", plant="#6f9e3a", floor=("#e7dcb8", "#93805d"),
                corals=[("#ffb35c", "#e0682a"), ("#ffd36b", "#e09a2a"), ("#a8d36b", "#5e9a3a")], light=0.7),
    41103: dict(name="kelp", sky=["#8fd8e8", "#c4ecea", "#eefae8"], sun=("#ffffff", 380, 140, 170),
                sea=["#7ad6b4", "#3fae98", "#1f7f78", "#155e60", "#0e4a50"], glint="#f4fff4", land="stacks",
                land_colour="#5e8a7a", plant="#9cb83a", floor=("#d9cfa0", "#6f6644"),
                corals=[("#ffb04a", "#e0702a"), ("#d6e36b", "#8aa83a"), ("#ff7a8a", "#c0405a")], light=1.0,
                tall_kelp=True),
    41104: dict(name="ruins", sky=["#ffb86a", "#ffd89a", "#fff0d0"], sun=("#fff2b8", 520, 300, 140),
                sea=["#6ad0d8", "#3aa0c8", "#2a6fa8", "#283f88", "#263f80"], glint="#fff0c0", land="temple",
                land_colour="#c89a7a", plant="#3fb08a", floor=("#f2e2c0", "#9c8460"),
                corals=[("#cba6ff", "#8658e0"), ("#ff9ac0", "#d0508a"), ("#9fe0c0", "#4aa88a")], light=0.9),
    41105: dict(name="ice", sky=["#7ac8f0", "#bfe6fa", "#f0fbff"], sun=("#ffffff", 200, 180, 120),
                sea=["#7ad0f0", "#3fa6e0", "#2a70c4", "#22589e", "#1c4592"], glint="#ffffff", land="icebergs",
                land_colour="#e8f8ff", plant="#5ac8d0", floor=("#ffffff", "#9ccbe8"),
                corals=[("#ffd6ec", "#f09ac0"), ("#d8c8ff", "#8f7ae8"), ("#b8f0ec", "#4fb8c4")], light=1.1,
                aurora=True),
    41106: dict(name="deep", sky=["#0c1a48", "#2a3a80", "#5a5aa8"], sun=("#f4f6ff", 560, 180, 70),
                sea=["#2a5a9a", "#1f4f8a", "#17356a", "#0f2048", "#080f2a"], glint="#c8e0ff", land="cliffs",
                land_colour="#1a2a5a", plant="#2a4f8a", floor=("#3a3f78", "#161838"),
                corals=[("#ff8ae8", "#b040c0"), ("#6ff0ff", "#2a8ac0"), ("#b4ff6f", "#4aa03a")], light=0.35,
                night=True, glow="#6ff0ff"),
    41107: dict(name="festival", sky=["#ff9ab8", "#ffc0a8", "#ffe8c0"], sun=("#fff0c8", 375, 470, 160),
                sea=["#ffb0c0", "#e07ab8", "#9a74e4", "#6a5ac8", "#4a4cb8"], glint="#fff0f8", land="pier",
                land_colour="#7a5ab8", plant="#3fc89a", floor=("#ffe4c4", "#c888a0"),
                corals=[("#ffd36b", "#ff8a3c"), ("#7ae8ff", "#3a9ae0"), ("#ff8ac0", "#e0407a")], light=0.8,
                lanterns=True),
}


def _stops(colours):
    return list(colours)


def sea_at(theme, t):
    """The water's colour t of the way (0 to 1) from the surface to the floor, over the two pictures."""
    colours = theme["sea"]
    t = min(1.0, max(0.0, t))
    scaled = t * (len(colours) - 1)
    i = min(len(colours) - 2, int(scaled))
    return mix(colours[i], colours[i + 1], scaled - i)


# The water below the horizon on the upper picture, as a share of the whole way down.
WATER_TOTAL = (UP_H - HORIZON) + DOWN_H
UP_SHARE = (UP_H - HORIZON) / WATER_TOTAL


# ------------------------------------------------------------------------------------------------------------ above


def horizon_land(svg, theme, rnd):
    kind, colour = theme["land"], theme["land_colour"]
    far = mix(colour, theme["sky"][-1], 0.45)
    y = HORIZON
    if kind == "island":
        svg.add('<path d="M70 %s Q150 %s 250 %s Z" fill="%s"/>' % (y, y - 46, y, far))
        # A palm on the island, leaning over the water.
        svg.add('<path d="M160 %s Q164 %s 176 %s" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>'
                % (y - 30, y - 70, y - 104, darker(far, 0.15)))
        for turn in (-150, -110, -60, -20, 20):
            a = math.radians(turn)
            ex, ey = 176 + math.cos(a) * 46, y - 104 + math.sin(a) * 26 + 14
            svg.add('<path d="M176 %s Q%s %s %s %s" stroke="%s" stroke-width="9" fill="none" stroke-linecap="round"/>'
                    % (y - 104, num((176 + ex) / 2), num(y - 118), num(ex), num(ey), far))
        svg.add('<path d="M480 %s Q540 %s 610 %s Z" fill="%s" opacity=".7"/>' % (y, y - 22, y, far))
    elif kind == "mast":
        svg.add('<path d="M520 %s L528 %s L534 %s L542 %s Z" fill="%s"/>' % (y, y - 150, y - 150, y, far))
        svg.add('<path d="M500 %s L570 %s" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
            y - 118, y - 126, far))
        svg.add('<path d="M534 %s L600 %s" stroke="%s" stroke-width="2" opacity=".7"/>' % (y - 146, y, far))
        svg.add('<path d="M534 %s Q560 %s 580 %s" fill="%s" opacity=".5"/>' % (y - 110, y - 90, y - 40, far))
        svg.add('<path d="M40 %s Q120 %s 220 %s Z" fill="%s" opacity=".6"/>' % (y, y - 30, y, far))
    elif kind == "stacks":
        for x, w, h in ((90, 60, 120), (150, 40, 80), (560, 70, 150), (630, 40, 70)):
            svg.add('<path d="%s" fill="%s"/>' % (path([(x - w / 2, y), (x - w * 0.4, y - h * 0.7),
                                                          (x - w * 0.15, y - h), (x + w * 0.3, y - h * 0.92),
                                                          (x + w * 0.5, y)]), far))
            svg.add('<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="8" fill="none" opacity=".8"/>' % (
                num(x - w * 0.2), num(y - h + 6), num(x), num(y - h - 6), num(x + w * 0.3), num(y - h + 10),
                mix(theme["plant"], far, 0.4)))
    elif kind == "temple":
        base = y - 8
        svg.add('<path d="M430 %s Q540 %s 680 %s Z" fill="%s"/>' % (y, y - 40, y, far))
        for i in range(5):
            x = 486 + i * 26
            svg.add('<rect x="%s" y="%s" width="14" height="62" rx="3" fill="%s"/>' % (x, base - 88, far))
        svg.add('<path d="M474 %s L622 %s L600 %s L496 %s Z" fill="%s"/>' % (base - 88, base - 88, base - 108,
                                                                             base - 108, far))
        svg.add('<path d="M496 %s L548 %s L600 %s Z" fill="%s"/>' % (base - 108, base - 134, base - 108, far))
    elif kind == "icebergs":
        for x, w, h in ((120, 160, 90), (560, 220, 130), (420, 80, 40)):
            pts = [(x - w / 2, y), (x - w * 0.3, y - h * 0.6), (x - w * 0.1, y - h), (x + w * 0.15, y - h * 0.75),
                   (x + w * 0.32, y - h * 0.85), (x + w / 2, y)]
            svg.add('<path d="M%s Z" fill="%s"/>' % (" L".join("%s %s" % (num(a), num(b)) for a, b in pts),
                                                    svg.vgrad(["#ffffff", "#cdeefc"])))
            svg.add('<path d="M%s %s L%s %s L%s %s Z" fill="#9fd4f0" opacity=".6"/>' % (
                num(x - w * 0.1), num(y - h), num(x + w * 0.15), num(y - h * 0.75), num(x), num(y)))
    elif kind == "cliffs":
        svg.add('<path d="%s" fill="%s"/>' % (path([(-20, y), (-20, y - 120), (60, y - 150), (140, y - 110),
                                                    (210, y - 60), (260, y)]), colour))
        svg.add('<path d="M620 %s L640 %s L660 %s L680 %s L700 %s Z" fill="%s"/>' % (
            y, y - 70, y - 120, y - 70, y, colour))
        # The lighthouse's beam over the night sea.
        svg.add('<rect x="652" y="%s" width="16" height="40" rx="4" fill="#f4e8d0"/>' % (y - 160))
        svg.add('<circle cx="660" cy="%s" r="9" fill="#fff4a0"/>' % (y - 164))
        svg.add('<path d="M660 %s L380 %s L380 %s Z" fill="%s" opacity=".35"/>' % (
            y - 164, y - 220, y - 130, svg.vgrad([("#fff4a0", 0), ("#fff4a0", 0.9)], x2=1, y2=0)))
    elif kind == "pier":
        svg.add('<rect x="0" y="%s" width="300" height="14" rx="4" fill="%s"/>' % (y - 40, colour))
        for x in range(20, 300, 46):
            svg.add('<rect x="%s" y="%s" width="10" height="44" fill="%s"/>' % (x, y - 40, darker(colour, 0.2)))
        # Lanterns strung along the pier.
        svg.add('<path d="M0 %s Q150 %s 300 %s" stroke="%s" stroke-width="2" fill="none"/>' % (
            y - 96, y - 60, y - 96, darker(colour, 0.3)))
        for i in range(7):
            t = i / 6
            lx = t * 300
            ly = y - 96 + 36 * (1 - (2 * t - 1) ** 2)
            hue = ("#ffd36b", "#ff7a9a", "#7ae8ff")[i % 3]
            svg.add('<circle cx="%s" cy="%s" r="16" fill="%s" opacity=".35" filter="%s"/>' % (
                num(lx), num(ly + 10), hue, svg.blur(6)))
            svg.add('<ellipse cx="%s" cy="%s" rx="8" ry="11" fill="%s"/>' % (num(lx), num(ly + 10), hue))


def sky(svg, theme, rnd):
    svg.add('<rect width="%s" height="%s" fill="%s"/>' % (W, HORIZON + 4, svg.vgrad(theme["sky"])))
    colour, sx, sy, r = theme["sun"]
    if theme.get("night"):
        for _ in range(70):
            x, y = rnd.uniform(0, W), rnd.uniform(0, HORIZON - 60)
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>' % (
                num(x), num(y), num(rnd.uniform(0.8, 2.4)), num(rnd.uniform(0.4, 0.95))))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (sx, sy, r * 2.4, svg.rgrad("#c8d8ff", "#c8d8ff")))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (sx, sy, r * 0.6, colour))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (sx + 18, sy - 8, r * 0.52, theme["sky"][0]))
    else:
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (sx, sy, r, svg.rgrad(colour, colour)))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".9"/>' % (sx, sy, r * 0.32, colour))
    if theme.get("aurora"):
        for i, hue in enumerate(("#8fffd0", "#a0c8ff", "#d0a0ff")):
            top = 90 + i * 40
            svg.add('<path d="M-20 %s Q200 %s 380 %s T780 %s L780 %s Q380 %s -20 %s Z" fill="%s" opacity=".35" '
                    'filter="%s"/>' % (top + 80, top - 20, top + 60, top + 10, top + 70, top + 140, top + 130,
                                       svg.vgrad([(hue, 0), (hue, 0.9), (hue, 0)]), svg.blur(8)))
    cloud = "#ffffff" if not theme.get("night") else "#6a78b8"
    for cx, cy, s in ((140, 190, 1.0), (470, 320, 0.7), (650, 110, 0.55), (300, 420, 0.45)):
        cx += rnd.uniform(-30, 30)
        group = []
        for dx, dy, rx, ry in ((0, 0, 90, 30), (50, -22, 60, 36), (-44, -10, 44, 26), (92, 2, 40, 20)):
            group.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (num(cx + dx * s), num(cy + dy * s),
                                                                         num(rx * s), num(ry * s)))
        svg.add('<g fill="%s" opacity=".85" filter="%s">%s</g>' % (cloud, svg.blur(2.5), "".join(group)))
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity=".5"/>' % (
            num(cx + 30 * s), num(cy - 28 * s), num(40 * s), num(10 * s)))
    if theme.get("lanterns"):
        for _ in range(9):
            x, y = rnd.uniform(30, W - 30), rnd.uniform(40, HORIZON - 120)
            hue = rnd.choice(("#ffd36b", "#ff9a6b", "#ffe8a0"))
            svg.add('<circle cx="%s" cy="%s" r="22" fill="%s" opacity=".3" filter="%s"/>' % (
                num(x), num(y), hue, svg.blur(7)))
            svg.add('<path d="M%s %s q12 -2 10 18 q-10 6 -20 0 q-2 -20 10 -18 Z" fill="%s"/>' % (
                num(x), num(y - 10), hue))


def surface(svg, theme, rnd):
    """The sea from the horizon to the bottom of the picture, with swells, glints and light going down."""
    stops = [sea_at(theme, UP_SHARE * i / 4) for i in range(5)]
    top = lighter(theme["sea"][0], 0.15)
    waves = []
    for i, x in enumerate(range(0, W + 62, 62)):
        waves.append("Q%s %s %s %s" % (x + 31, HORIZON - 8 if i % 2 == 0 else HORIZON + 8, x + 62, HORIZON))
    outline = "M0 %s %s" % (HORIZON, " ".join(waves))
    svg.add('<path d="%s L%s %s L0 %s Z" fill="%s"/>' % (outline, W + 62, UP_H, UP_H, svg.vgrad([top] + stops)))
    # Long soft swells on the water near the horizon, brighter towards the light.
    for i in range(7):
        y = HORIZON + 18 + i * i * 7
        svg.add('<path d="M-10 %s Q%s %s %s %s T%s %s" stroke="%s" stroke-width="%s" fill="none" opacity="%s" '
                'stroke-linecap="round"/>' % (y, 180, y - 6 - i, 375, y, W + 10, y, theme["glint"], num(2 + i * 0.6),
                                              num(0.35 - i * 0.035)))
    colour, sx, _, _ = theme["sun"]
    svg.add('<ellipse cx="%s" cy="%s" rx="120" ry="26" fill="%s" opacity=".55" filter="%s"/>' % (
        sx, HORIZON + 28, colour, svg.blur(10)))
    for _ in range(26):
        gx = sx + rnd.gauss(0, 80)
        gy = HORIZON + 10 + abs(rnd.gauss(0, 60))
        svg.add('<rect x="%s" y="%s" width="%s" height="3" rx="1.5" fill="%s" opacity="%s"/>' % (
            num(gx), num(gy), num(rnd.uniform(10, 34)), theme["glint"], num(rnd.uniform(0.3, 0.7))))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" opacity=".8"/>' % (outline, theme["glint"]))
    # The shafts fade out well above the picture's foot, where the one below takes over.
    shafts(svg, theme, rnd, HORIZON + 30, UP_H - 120, 0.7)


def shafts(svg, theme, rnd, top, bottom, strength, fade_in=False):
    """Shafts of light from the surface; `fade_in` starts them clear, for the picture that continues another."""
    light = theme["light"] * strength
    if light <= 0.05:
        return
    stops = [("#ffffff", 0.55 * light), ("#ffffff", 0.18 * light), ("#ffffff", 0)]
    if fade_in:
        stops = [("#ffffff", 0), ("#ffffff", 0.3 * light), ("#ffffff", 0.12 * light), ("#ffffff", 0)]
    fill = svg.vgrad(stops)
    blur = svg.blur(14)
    for x, w in ((90, 60), (300, 90), (520, 50), (640, 70)):
        x += rnd.uniform(-20, 20)
        svg.add('<path d="M%s %s L%s %s L%s %s L%s %s Z" fill="%s" filter="%s"/>' % (
            num(x), top, num(x + w), top, num(x + w * 2.6 + 60), bottom, num(x + 30), bottom, fill, blur))


def up_picture(ident, theme):
    rnd = random.Random(ident)
    svg = Svg(W, UP_H + SKY_EXTRA, 0.5)
    # The sky goes on upwards in its top colour, for screens taller than the design's.
    svg.add('<rect width="%s" height="%s" fill="%s"/>' % (W, SKY_EXTRA + 20, theme["sky"][0]))
    svg.add('<g transform="translate(0 %s)">' % SKY_EXTRA)
    sky(svg, theme, rnd)
    horizon_land(svg, theme, rnd)
    surface(svg, theme, rnd)
    svg.add("</g>")
    return svg


# ------------------------------------------------------------------------------------------------------------ below


def side_plants(svg, theme, rnd):
    """Kelp rising at both sides from the floor, the nearer ones bright, the farther hazy."""
    floor_y = DOWN_H - 120
    haze = sea_at(theme, 0.8)
    tall = 1500 if theme.get("tall_kelp") else 900
    for side in (-1, 1):
        for depth, (count, colour_mix) in enumerate(((4, 0.55), (3, 0.0))):
            colour = mix(theme["plant"], haze, colour_mix)
            fill = svg.vgrad([lighter(colour, 0.3), darker(colour, 0.2)])
            for i in range(count):
                x = (40 + i * 44 + depth * 16) if side < 0 else (W - 40 - i * 44 - depth * 16)
                height = tall * rnd.uniform(0.55, 1.0) * (0.8 if depth == 0 else 1.0)
                spine = []
                svg.add('<path d="%s" fill="%s"/>' % (
                    blade(x, floor_y + 40, height, rnd.uniform(30, 42), side * -rnd.uniform(0.1, 0.5), rnd,
                          waves=2.5, spine=spine), fill))
                if theme.get("glow") and depth == 1:
                    for cx, cy, half in spine[2:-1:2]:
                        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".85"/>' % (
                            num(cx), num(cy), num(max(2.5, half * 0.35)), theme["glow"]))
                        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity=".35" filter="%s"/>' % (
                            num(cx), num(cy), num(half * 1.6), theme["glow"], svg.blur(5)))


def coral(svg, x, y, colours, rnd, size):
    light, dark = colours
    fill = svg.vgrad([light, dark])
    for i in range(5):
        a = math.radians(60 + i * 15 + rnd.uniform(-6, 6))
        length = rnd.uniform(70, 120) * size
        ex, ey = x + math.cos(a) * length * (1 if i % 2 else -1) * 0.8, y - math.sin(a) * length
        svg.add('<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="%s" fill="none" stroke-linecap="round"/>' %
                (num(x), num(y), num((x + ex) / 2), num(y - length * 0.6), num(ex), num(ey), fill, num(16 * size)))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (num(ex), num(ey), num(10 * size), light))


def landmark(svg, theme, rnd):
    """What lies on each aquarium's floor, far off in the haze: a wreck, a temple's columns, ice, a giant clam."""
    haze = sea_at(theme, 0.9)
    kind = theme["land"]
    base = DOWN_H - 140
    far = mix(theme["land_colour"], haze, 0.6)
    if kind == "mast":
        # The sunken ship, keel up on its side, its mast broken off.
        svg.add('<path d="M300 %s Q330 %s 470 %s Q600 %s 640 %s Z" fill="%s"/>' % (
            base + 20, base - 120, base - 130, base - 110, base + 20, svg.vgrad([lighter(far, 0.1), far])))
        for x in range(340, 620, 48):
            svg.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="3" opacity=".5"/>' % (
                x, base - 100, x + 10, base + 10, darker(far, 0.2)))
        svg.add('<circle cx="420" cy="%s" r="12" fill="%s"/>' % (base - 70, darker(far, 0.3)))
        svg.add('<circle cx="500" cy="%s" r="12" fill="%s"/>' % (base - 74, darker(far, 0.3)))
        svg.add('<path d="M560 %s L640 %s" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % (
            base - 120, base - 330, far))
    elif kind == "temple":
        for i, (x, h) in enumerate(((250, 300), (330, 210), (410, 330), (490, 120))):
            svg.add('<rect x="%s" y="%s" width="46" height="%s" rx="6" fill="%s"/>' % (
                x, base - h, h + 20, svg.vgrad([lighter(far, 0.12), far])))
            for k in range(3):
                svg.add('<rect x="%s" y="%s" width="5" height="%s" fill="%s" opacity=".35"/>' % (
                    x + 9 + k * 12, base - h + 10, h, darker(far, 0.2)))
        svg.add('<path d="M236 %s L470 %s L470 %s L236 %s Z" fill="%s"/>' % (
            base - 318, base - 348, base - 330, base - 300, far))
    elif kind == "icebergs":
        for x, w, h in ((220, 120, 260), (330, 80, 170), (520, 140, 320)):
            svg.add('<path d="M%s %s L%s %s L%s %s Z" fill="%s" opacity=".85"/>' % (
                x - w / 2, base + 20, x, base - h, x + w / 2, base + 20,
                svg.vgrad([lighter(far, 0.45), mix(far, "#ffffff", 0.2)])))
            svg.add('<path d="M%s %s L%s %s L%s %s Z" fill="#ffffff" opacity=".3"/>' % (
                x - w * 0.1, base - h * 0.7, x, base - h, x + w * 0.05, base + 20))
    elif kind == "island":
        # A giant clam with its pearl.
        shell = svg.vgrad([lighter(far, 0.35), far])
        svg.add('<path d="M300 %s Q375 %s 450 %s Z" fill="%s"/>' % (base, base - 150, base, shell))
        for k in range(5):
            x = 318 + k * 28
            svg.add('<path d="M375 %s L%s %s" stroke="%s" stroke-width="3" opacity=".4"/>' % (
                base, x, base - 95 + abs(k - 2) * 12, darker(far, 0.15)))
        svg.add('<circle cx="375" cy="%s" r="18" fill="%s"/>' % (base - 14, svg.vgrad(["#ffffff", "#e0e8f8"])))
    elif kind == "cliffs":
        for x, r in ((260, 40), (470, 54)):
            # Glowing mushrooms of the deep.
            svg.add('<rect x="%s" y="%s" width="12" height="90" rx="6" fill="%s"/>' % (x - 6, base - 70, far))
            svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" opacity=".4" filter="%s"/>' % (
                x, base - 80, r * 1.6, r, theme["glow"], svg.blur(10)))
            svg.add('<path d="M%s %s Q%s %s %s %s Z" fill="%s"/>' % (
                x - r, base - 70, x, base - 70 - r * 1.4, x + r, base - 70, svg.vgrad([theme["glow"], far])))
    elif kind == "pier":
        # A sunken carousel horse's pole and a gift box.
        svg.add('<rect x="360" y="%s" width="14" height="300" fill="%s"/>' % (base - 280, far))
        svg.add('<path d="M310 %s Q367 %s 424 %s Z" fill="%s"/>' % (base - 280, base - 350, base - 280,
                                                                    svg.vgrad(["#ffd36b", far])))
        svg.add('<rect x="460" y="%s" width="90" height="80" rx="10" fill="%s"/>' % (base - 60, svg.vgrad(
            ["#ff8ac0", far])))
        svg.add('<rect x="498" y="%s" width="14" height="80" fill="#fff0c0" opacity=".7"/>' % (base - 60))


def sea_floor(svg, theme, rnd):
    top, bottom = theme["floor"]
    haze = sea_at(theme, 0.92)
    # Solid sand under the floor's shapes down to the picture's foot, which tall screens see at the deepest cast.
    svg.add('<rect x="-10" y="%s" width="%s" height="%s" fill="%s"/>' % (
        DOWN_H - 100, W + 20, FLOOR_EXTRA + 110, mix(bottom, haze, 0.2)))
    ridge = [(-20, DOWN_H - 150)] + [(x, DOWN_H - 150 - rnd.uniform(-20, 40)) for x in range(60, W, 110)] + [
        (W + 20, DOWN_H - 150)]
    svg.add('<path d="%s" fill="%s"/>' % (path(ridge + [(W + 20, DOWN_H - 30), (-20, DOWN_H - 30)]),
                                           mix(top, haze, 0.55)))
    sand = [(-20, DOWN_H - 90)] + [(x, DOWN_H - 90 - rnd.uniform(-10, 20)) for x in range(80, W, 140)] + [
        (W + 20, DOWN_H - 90)]
    svg.add('<path d="%s" fill="%s"/>' % (path(sand + [(W + 20, DOWN_H + 10), (-20, DOWN_H + 10)]),
                                           svg.vgrad([mix(top, haze, 0.25), mix(bottom, haze, 0.2)])))
    deep_sand = mix(bottom, haze, 0.2)
    svg.add('<rect x="-10" y="%s" width="%s" height="%s" fill="%s"/>' % (
        DOWN_H - 60, W + 20, FLOOR_EXTRA + 70, svg.vgrad([(deep_sand, 0), deep_sand, darker(deep_sand, 0.1)])))
    for (light, dark), x in zip(theme["corals"], (140, 400, 620)):
        coral(svg, x + rnd.uniform(-30, 30), DOWN_H - 80, (mix(light, haze, 0.2), mix(dark, haze, 0.2)), rnd, 1.0)
    for x in (250, 520):
        svg.add('<path d="%s" fill="%s"/>' % (blob(x, DOWN_H - 60, 70, 44, rnd),
                                               svg.vgrad([mix(lighter(top, 0.1), haze, 0.5), mix(bottom, haze, 0.4)])))


def bubbles(svg, theme, rnd):
    for _ in range(36):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(60, DOWN_H - 200)
        r = rnd.uniform(3, 11)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" fill-opacity=".08" stroke="#e8fbff" '
                'stroke-width="2" stroke-opacity=".45"/>' % (num(x), num(y), num(r)))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity=".6"/>' % (
            num(x - r * 0.35), num(y - r * 0.35), num(r * 0.25)))
    if theme.get("glow"):
        for _ in range(50):
            x, y = rnd.uniform(0, W), rnd.uniform(400, DOWN_H - 150)
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
                num(x), num(y), num(rnd.uniform(1, 2.6)), theme["glow"], num(rnd.uniform(0.3, 0.8))))
    if theme.get("lanterns"):
        for _ in range(30):
            x, y = rnd.uniform(0, W), rnd.uniform(100, DOWN_H - 300)
            hue = rnd.choice(("#ffd36b", "#ff8ac0", "#7ae8ff", "#b4f06f"))
            svg.add('<rect x="%s" y="%s" width="8" height="5" rx="1.5" fill="%s" opacity=".75" '
                    'transform="rotate(%s %s %s)"/>' % (num(x), num(y), hue, num(rnd.uniform(0, 180)), num(x), num(y)))


def down_picture(ident, theme):
    rnd = random.Random(ident * 7 + 1)
    # A little less sharp than the sky, so that its whole height fits one atlas page.
    svg = Svg(W, DOWN_H + FLOOR_EXTRA, 0.455)
    stops = [sea_at(theme, UP_SHARE + (1 - UP_SHARE) * i / 6) for i in range(7)]
    # The picture's size in pixels is not a whole multiple of its units, so the water reaches past its edges: the
    # first row would otherwise be partly clear and show as a dark seam under the upper picture.
    svg.add('<rect x="-10" y="-10" width="%s" height="12" fill="%s"/>' % (W + 20, stops[0]))
    svg.add('<rect x="-10" width="%s" height="%s" fill="%s"/>' % (W + 20, DOWN_H, svg.vgrad(stops)))
    # The shafts start clear at the top edge: the upper picture's have faded out above its foot, so the two meet
    # in the same colour, with no step where the camera crosses from one into the other.
    shafts(svg, theme, rnd, 0, DOWN_H * 0.6, 0.6, fade_in=True)
    # Haze bands that give the water its depth.
    for y, opacity in ((700, 0.16), (1300, 0.2)):
        svg.add('<rect x="-20" y="%s" width="%s" height="260" fill="%s" opacity="%s" filter="%s"/>' % (
            y, W + 40, lighter(sea_at(theme, y / DOWN_H), 0.25), opacity, svg.blur(40)))
    landmark(svg, theme, rnd)
    side_plants(svg, theme, rnd)
    sea_floor(svg, theme, rnd)
    bubbles(svg, theme, rnd)
    return svg


def write_all(write):
    """Writes art/fishing_<id>/up.svg and down.svg for every aquarium; `write(path, svg, name)` saves one."""
    for ident, theme in THEMES.items():
        folder = "fishing_%d" % ident
        write(folder, "up", up_picture(ident, theme), "fishing_bg_up_%d" % ident)
        write(folder, "down", down_picture(ident, theme), "fishing_bg_down_%d" % ident)
