"""The illustrated court cards: a jack, a queen and a king in four suits, each deck drawn as one family. A court's
picture fills the centre of its face (90 x 108 units) and tells its rank by what it wears: a king has a crown, a
queen a tiara, a jack a cap. The suit colours the costume, so the four kings of a deck stand apart at a glance.

    royals      the classic deck: friendly portraits, robes, fur collars and a suit badge on the chest
    fishes      round reef fish with crowns, tiaras and sailor caps, in the water over sand
    octopuses   glowing octopuses for the dark deck, over a halo of light
    crabs       beach crabs with raised claws on the treasure deck's sand
    friends     the aquarium deck, whose courts share one picture per colour: a seahorse jack, a jellyfish queen
                and a whale king; its number cards show that many little fish
"""

import math

from drawing import (INK, circle, darker, ellipse, group, lighter, num, path, rounded, rounded_star, shaded,
                     smile, suit_mark)
from shapes import band_outline

WIDTH, HEIGHT = 90, 108
GOLD = "#ffc83a"
# The costume colour of each suit, and the two colours of the aquarium deck.
TINTS = {"heart": "#e0344f", "diamond": "#f08a24", "club": "#2f9e5a", "spade": "#3563c9",
         "red": "#f2594e", "black": "#2f6fb5"}
SKINS = {"heart": "#ffdcc0", "diamond": "#f1ba8f", "club": "#c98b5e", "spade": "#8e5b3d"}
BEARDS = {"heart": "#f4f1ea", "diamond": "#8a5530", "club": "#3a2e2e", "spade": "#e0b04a"}
QUEEN_HAIR = {"heart": "#f2c055", "diamond": "#5e3422", "club": "#2a2020", "spade": "#c2522f"}
JACK_HAIR = {"heart": "#7a4a2a", "diamond": "#f2c055", "club": "#2a2020", "spade": "#5e3422"}
PUPIL = "#1f2440"


def ribbon(points, widths):
    """A band along a line of points, each with its own half-width: a tentacle or a leg that tapers."""
    side = band_outline(points, widths)
    d = "M%s %s" % (num(side[0][0]), num(side[0][1]))
    for a, b in zip(side[1:], side[2:]):
        d += "Q%s %s %s %s" % (num(a[0]), num(a[1]), num((a[0] + b[0]) / 2), num((a[1] + b[1]) / 2))
    return d + "L%s %sZ" % (num(side[-1][0]), num(side[-1][1]))


# --- what they wear -----------------------------------------------------------------------------------------------

def crown(picture, cx, base, width, height, gems=("#e0344f", "#3563c9", "#2f9e5a")):
    """A gold crown of five points, standing on `base`."""
    w, h = width / 2, height
    d = "M%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sL%s %sZ" % (
        num(cx - w), num(base), num(cx - w), num(base - h * 0.62), num(cx - w * 0.55), num(base - h * 0.36),
        num(cx - w * 0.38), num(base - h), num(cx), num(base - h * 0.45), num(cx + w * 0.38), num(base - h),
        num(cx + w * 0.55), num(base - h * 0.36), num(cx + w), num(base - h * 0.62), num(cx + w), num(base))
    items = [path(d, fill=darker(GOLD, 0.45), transform="translate(0 1.2)"),
             path(d, fill=picture.linear([(0, "#fff0a8"), (0.5, GOLD), (1, "#e09a1e")]))]
    band = base - h * 0.28
    items.append(rounded(cx - w, band - h * 0.06, width, h * 0.34, h * 0.1, fill="#f0ac24"))
    for index, colour in enumerate(gems):
        x = cx + (index - 1) * w * 0.62
        items.append(circle(x, band + h * 0.11, h * 0.1, fill=colour))
        items.append(circle(x - h * 0.03, band + h * 0.07, h * 0.035, fill="#ffffff", opacity=0.8))
    for x, y in ((cx - w, base - h * 0.62), (cx - w * 0.38, base - h), (cx + w * 0.38, base - h),
                 (cx + w, base - h * 0.62)):
        items.append(circle(x, y, h * 0.09, fill="#fff3b8"))
    items.append(path("M%s %sL%s %sL%s %s" % (num(cx - w * 0.8), num(base - h * 0.5), num(cx - w * 0.4),
                                               num(base - h * 0.82), num(cx - w * 0.3), num(base - h * 0.45)),
                      fill="none", stroke="#ffffff", stroke_width=1.1, opacity=0.6, stroke_linecap="round"))
    return group(items)


def tiara(picture, cx, base, width, height, gem="#e0344f"):
    """A lighter, three-pointed band with a pearl on its top."""
    w, h = width / 2, height
    d = "M%s %sC%s %s %s %s %s %sL%s %sL%s %sL%s %sL%s %sC%s %s %s %s %s %sZ" % (
        num(cx - w), num(base), num(cx - w), num(base - h * 0.4), num(cx - w * 0.7), num(base - h * 0.5),
        num(cx - w * 0.55), num(base - h * 0.55), num(cx - w * 0.3), num(base - h * 0.45), num(cx), num(base - h),
        num(cx + w * 0.3), num(base - h * 0.45), num(cx + w * 0.55), num(base - h * 0.55), num(cx + w * 0.7),
        num(base - h * 0.5), num(cx + w), num(base - h * 0.4), num(cx + w), num(base))
    return group([path(d, fill=darker(GOLD, 0.4), transform="translate(0 1)"),
                  path(d, fill=picture.linear([(0, "#fff4c0"), (1, "#eaa626")])),
                  circle(cx, base - h * 1.02, h * 0.2, fill="#ffffff"),
                  circle(cx - h * 0.06, base - h * 1.08, h * 0.07, fill="#ffffff"),
                  circle(cx, base - h * 0.42, h * 0.14, fill=gem),
                  circle(cx - h * 0.04, base - h * 0.47, h * 0.05, fill="#ffffff", opacity=0.8)])


def cap(picture, cx, base, width, colour, tilt=-8):
    """A jack's soft cap with a feather."""
    items = [path("M%s %sC%s %s %s %s %s %s" % (num(cx + width * 0.28), num(base - 1), num(cx + width * 0.45),
                                                  num(base - 14), num(cx + width * 0.62), num(base - 20),
                                                  num(cx + width * 0.9), num(base - 26)),
                  fill="none", stroke="#ffffff", stroke_width=4.2, stroke_linecap="round"),
             path("M%s %sC%s %s %s %s %s %s" % (num(cx + width * 0.3), num(base - 2), num(cx + width * 0.46),
                                                  num(base - 14), num(cx + width * 0.62), num(base - 20),
                                                  num(cx + width * 0.88), num(base - 25)),
                  fill="none", stroke=lighter(colour, 0.55), stroke_width=1.4, stroke_linecap="round"),
             ellipse(cx, base - 5, width * 0.55, 7.5, fill=shaded(picture, colour)),
             rounded(cx - width * 0.5, base - 3.2, width, 5.4, 2.7, fill=darker(colour, 0.25)),
             circle(cx - width * 0.1, base - 11, 2.6, fill=GOLD),
             ellipse(cx - width * 0.22, base - 8.5, width * 0.18, 2.2, fill="#ffffff", opacity=0.35)]
    return group(items, transform="rotate(%s %s %s)" % (tilt, num(cx), num(base)))


def pearls(cx, cy, spread, sag, count=7, size=1.9):
    items = []
    for index in range(count):
        t = index / (count - 1)
        x = cx - spread + 2 * spread * t
        y = cy + sag * (1 - (2 * t - 1) ** 2)
        items.append(circle(x, y + 0.5, size, fill="#c9b8c9"))
        items.append(circle(x, y, size, fill="#fffaf5"))
        items.append(circle(x - size * 0.35, y - size * 0.35, size * 0.35, fill="#ffffff"))
    return group(items)


def regalia(picture, rank, cx, base, width, height, necklace=None):
    """What tells a king from a queen: his crown, or her tiara and, when `necklace` gives (x, y, spread, sag,
    count, size), her pearls. A jack wears his own cap."""
    if rank == "k":
        return [crown(picture, cx, base, width, height)]
    if rank == "q":
        return [tiara(picture, cx, base - 1, width * 0.8, height * 0.65)] + ([pearls(*necklace)] if necklace else [])
    return []


def big_eye(cx, cy, r, look=1.0, lashes=False):
    """A big friendly eye with a highlight, as the sea creatures of the game have."""
    items = [circle(cx, cy, r, fill="#ffffff"), circle(cx + r * 0.22 * look, cy + r * 0.1, r * 0.58, fill=PUPIL),
             circle(cx - r * 0.05 + r * 0.1 * look, cy - r * 0.22, r * 0.22, fill="#ffffff")]
    if lashes:
        for angle in (-110, -80, -50):
            a = math.radians(angle)
            items.append(path("M%s %sL%s %s" % (num(cx + r * 0.92 * math.cos(a)), num(cy + r * 0.92 * math.sin(a)),
                                               num(cx + (r + 3) * math.cos(a)), num(cy + (r + 3) * math.sin(a))),
                              stroke=PUPIL, stroke_width=1.2, stroke_linecap="round"))
    return group(items)


def cheeks(left, right, y, colour="#ff8fa3", rx=3.6, ry=2.2):
    return group([ellipse(left, y, rx, ry, fill=colour, opacity=0.5), ellipse(right, y, rx, ry, fill=colour,
                                                                                opacity=0.5)])


def panel(picture, top, foot, glow=None):
    items = [rounded(1, 1, WIDTH - 2, HEIGHT - 2, 8, fill=picture.linear([(0, top), (1, foot)]))]
    if glow:
        items.append(circle(45, 44, 38, fill=picture.radial([(0, glow, 0.85), (0.6, glow, 0.3), (1, glow, 0)])))
    return items


def frame_clip(picture):
    return picture.clip(rounded(1, 1, WIDTH - 2, HEIGHT - 2, 8))


# --- royals -------------------------------------------------------------------------------------------------------

def royal(picture, rank, suit):
    tint, skin = TINTS[suit], SKINS[suit]
    items = panel(picture, lighter(tint, 0.86), lighter(tint, 0.62), glow="#ffffff")
    rays = []
    for index in range(12):
        a = math.radians(index * 30 + 15)
        rays.append(path("M45 50L%s %sL%s %sZ" % (num(45 + 80 * math.cos(a - 0.12)), num(50 + 80 * math.sin(a - 0.12)),
                                                   num(45 + 80 * math.cos(a + 0.12)), num(50 + 80 * math.sin(a + 0.12))),
                         fill="#ffffff", opacity=0.28))
    items.append(group(rays))
    body = []
    if rank == "q":
        hair = QUEEN_HAIR[suit]
        body.append(path("M23 54C20 34 33 28 45 28C57 28 70 34 67 54C69 68 71 82 63 90L27 90C19 82 21 68 23 54Z",
                         fill=shaded(picture, hair, 0.2, 0.2)))
    robe = "M4 110C6 94 16 85 30 82L60 82C74 85 84 94 86 110Z"
    body.append(path(robe, fill=shaded(picture, tint, 0.22, 0.2)))
    body.append(path("M30 82L45 99L60 82Z", fill=darker(tint, 0.3)))
    body.append(rounded(39, 68, 12, 16, 5, fill=darker(skin, 0.18)))
    if rank in ("k", "q"):
        body.append(path("M14 92C22 82 33 80 45 87C57 80 68 82 76 92C68 90 57 91 45 97C33 91 22 90 14 92Z",
                         fill=picture.linear([(0, "#ffffff"), (1, "#e9e3dc")])))
        for x, y in ((24, 88), (34, 87), (56, 87), (66, 88), (45, 93)):
            body.append(ellipse(x, y, 0.9, 1.6, fill=INK))
    else:
        body.append(path("M27 84C33 91 39 86 45 91C51 86 57 91 63 84C56 81 34 81 27 84Z", fill="#ffffff"))
    body.append(suit_mark(picture, suit, GOLD, 38.5, 92, 13, "gloss"))
    # The head, lit from above.
    body.append(ellipse(28, 58, 3.4, 5, fill=darker(skin, 0.12)))
    body.append(ellipse(62, 58, 3.4, 5, fill=darker(skin, 0.12)))
    body.append(ellipse(45, 55, 17, 19, fill=shaded(picture, skin, 0.25, 0.12)))
    if rank == "k":
        beard = BEARDS[suit]
        body.append(path("M28 54C28 72 35 86 45 90C55 86 62 72 62 54C59 63 54 68 45 68C36 68 31 63 28 54Z",
                         fill=shaded(picture, beard, 0.15, 0.2)))
        body.append(path("M29 50C27 44 29 40 32 38L33 48ZM61 50C63 44 61 40 58 38L57 48Z", fill=beard))
    elif rank == "j":
        hair = JACK_HAIR[suit]
        body.append(path("M28 55C26 42 34 35 45 35C56 35 64 42 62 55C59 48 53 45 45 46C38 45 31 48 28 55Z",
                         fill=shaded(picture, hair, 0.2, 0.15)))
    else:
        hair = QUEEN_HAIR[suit]
        body.append(path("M28 52C29 40 38 35 46 37C53 35 62 40 62 52C57 45 51 43 45 45C39 43 33 46 28 52Z",
                         fill=shaded(picture, hair, 0.2, 0.15)))
        body.append(circle(28.5, 66, 1.9, fill=GOLD))
        body.append(circle(61.5, 66, 1.9, fill=GOLD))
    # The face: eyes with a glint, rosy cheeks and a smile.
    for x in (38.5, 51.5):
        body.append(ellipse(x, 56, 2.5, 3.2, fill=PUPIL))
        body.append(circle(x + 0.8, 54.8, 0.95, fill="#ffffff"))
    if rank == "q":
        for x, side in ((38.5, -1), (51.5, 1)):
            body.append(path("M%s 53.5L%s 51.6" % (num(x + side * 2.2), num(x + side * 3.8)), stroke=PUPIL,
                             stroke_width=1.1, stroke_linecap="round"))
    body.append(ellipse(45, 61.5, 2.2, 1.5, fill=darker(skin, 0.25), opacity=0.6))
    body.append(cheeks(33.5, 56.5, 62.5))
    if rank == "k":
        body.append(path("M36.5 66C40 62.5 44 63.5 45 65.5C46 63.5 50 62.5 53.5 66C50 68.5 47 67.5 45 67"
                         "C43 67.5 40 68.5 36.5 66Z", fill=darker(BEARDS[suit], 0.2)))
        body.append(smile(42, 70, 48, 2.4, darker(skin, 0.55), 1.6))
    else:
        body.append(smile(40.5, 66, 49.5, 3.6, "#d2405a" if rank == "q" else "#9a3f3f", 2.0 if rank == "q" else 1.7))
    if rank == "k":
        body.append(crown(picture, 45, 42, 34, 20))
    elif rank == "q":
        body.append(tiara(picture, 45, 39, 26, 13, gem=tint if suit != "heart" else "#3563c9"))
    else:
        body.append(cap(picture, 43, 40, 36, darker(tint, 0.1)))
    # The figure fills the frame, standing on its foot.
    items.append(group([group(body, transform="translate(45 108) scale(1.17) translate(-45 -108)")],
                       clip_path=frame_clip(picture)))
    return items


# --- fishes -------------------------------------------------------------------------------------------------------

FISH_COLOURS = {"heart": ("#ff6f8e", "#ffd0dc", "#ff9fb6"), "diamond": ("#ff8a2a", "#ffe0b8", "#ffb35c"),
                "club": ("#3fbf6a", "#e6ffd8", "#ffd84a"), "spade": ("#3a7de0", "#d8ecff", "#ffd84a")}


def fish_body(picture, suit, rank, cx=46, cy=64, scale=1.0, colours=None):
    body_colour, belly, fin = colours or FISH_COLOURS[suit]
    t = "translate(%s %s) scale(%s) translate(-46 -64)" % (num(cx), num(cy), num(scale))
    outline = "M14 64C14 46 30 38 48 38C68 38 82 50 82 64C82 78 68 89 48 89C30 89 14 80 14 64Z"
    long_fins = rank == "q"
    items = []
    tail = ("M20 64C12 52 6 44 2 40C0 52 0 76 2 88C6 84 12 76 20 64Z" if long_fins else
            "M20 64L5 49C2 58 2 70 5 79Z")
    items.append(path(tail, fill=shaded(picture, fin, 0.2, 0.2)))
    dorsal = "M30 42C36 22 58 20 70 40Z" if long_fins else "M34 41C40 29 56 28 66 40Z"
    items.append(path(dorsal, fill=shaded(picture, fin, 0.25, 0.1)))
    items.append(path("M40 86C42 96 50 100 56 98C54 92 50 88 46 86Z", fill=fin))
    items.append(path(outline, fill=shaded(picture, body_colour, 0.3, 0.15)))
    clip = picture.clip(path(outline))
    pattern = [ellipse(50, 80, 30, 11, fill=belly, opacity=0.75)]
    if suit == "diamond":
        for x in (34, 56):
            pattern.append(path("M%s 36C%s 50 %s 76 %s 92L%s 92C%s 76 %s 50 %s 36Z" % (
                x - 4, x - 7, x - 7, x - 4, x + 4, x + 1, x + 1, x + 4), fill="#ffffff"))
    elif suit == "club":
        for y in (52, 62):
            pattern.append(rounded(10, y, 70, 4, 2, fill=fin, opacity=0.85))
    elif suit == "spade":
        pattern.append(path("M26 50C36 46 50 46 60 54C50 56 36 58 26 50Z", fill=darker(body_colour, 0.5)))
    else:
        for x, y, r in ((30, 54, 2.6), (38, 48, 2), (26, 66, 2), (36, 60, 1.6)):
            pattern.append(circle(x, y, r, fill="#ffffff", opacity=0.8))
    pattern.append(ellipse(44, 46, 22, 5, fill="#ffffff", opacity=0.35))
    items.append(group(pattern, clip_path=clip))
    items.append(path("M46 66C52 70 56 78 52 82C48 78 44 72 46 66Z", fill=lighter(fin, 0.2)))
    items.append(big_eye(64, 57, 7.5, lashes=long_fins))
    items.append(ellipse(71, 68, 3.2, 2, fill="#ff6f8e", opacity=0.5))
    items.append(smile(73, 68.5, 79.5, 2.4, darker(body_colour, 0.6), 1.6))
    if rank == "k":
        items.append(group([crown(picture, 53, 41, 34, 22)], transform="rotate(-6 53 41)"))
    elif rank == "q":
        items.append(group([tiara(picture, 54, 40, 30, 16)], transform="rotate(-4 54 40)"))
        items.append(circle(40, 44, 4.2, fill="#ffffff"))
        for a in range(0, 360, 72):
            items.append(circle(40 + 3.4 * math.cos(math.radians(a)), 44 + 3.4 * math.sin(math.radians(a)), 2.4,
                                fill=lighter(TINTS[suit], 0.45)))
        items.append(circle(40, 44, 1.8, fill=GOLD))
    else:
        hat = [path("M39 37C39 22 65 22 65 37Z", fill=picture.linear([(0, "#ffffff"), (1, "#dde8f1")])),
               rounded(36, 33.5, 32, 6, 3, fill=darker(TINTS[suit], 0.15)),
               circle(52, 22.5, 3.4, fill=TINTS[suit]),
               ellipse(46, 28, 4, 2, fill="#ffffff", opacity=0.8)]
        items.append(group(hat, transform="rotate(-10 52 37)"))
    return group(items, transform=t)


def reef_fish(picture, rank, suit):
    tint = TINTS[suit]
    items = panel(picture, lighter("#5fd0f0", 0.55), "#4fb8e0")
    decor = [ellipse(45, 112, 60, 16, fill=picture.linear([(0, "#ffe7b0"), (1, "#e9c27c")])),
             path("M10 100C8 90 12 84 10 76C14 84 16 90 14 100Z", fill="#43b96f"),
             path("M78 100C80 88 76 82 80 72C84 82 82 90 84 100Z", fill="#2f9e5a"),
             circle(14, 22, 3, fill="none", stroke="#ffffff", stroke_width=1.2, opacity=0.8),
             circle(20, 12, 2, fill="none", stroke="#ffffff", stroke_width=1, opacity=0.8),
             circle(80, 18, 2.4, fill="none", stroke="#ffffff", stroke_width=1, opacity=0.8)]
    decor.append(suit_mark(picture, suit, lighter(tint, 0.1), 6, 6, 13, "gloss"))
    items.append(group(decor + [fish_body(picture, suit, rank, 47, 66, 0.94)], clip_path=frame_clip(picture)))
    return items


# --- octopuses ----------------------------------------------------------------------------------------------------

OCTO_COLOURS = {"heart": "#ff6f9e", "diamond": "#ff8a4c", "club": "#34d3a0", "spade": "#9b7bff"}


def octopus(picture, rank, suit):
    colour = OCTO_COLOURS[suit]
    items = panel(picture, "#2a4a8e", "#101c44")
    items.append(circle(45, 50, 40, fill=picture.radial([(0, lighter(colour, 0.3), 0.75), (0.55, colour, 0.25), (1, colour, 0)])))
    body = []
    for index in range(6):
        x = 21 + index * 9.6
        side = -1 if index < 3 else 1
        curl = 1 + abs(index - 2.5) * 0.5
        points = [(x, 62), (x + side * 2 * curl, 76), (x + side * 5 * curl, 88), (x + side * 9 * curl, 96),
                  (x + side * 13 * curl, 94), (x + side * 12 * curl, 89)]
        body.append(path(ribbon(points, [5.2, 4.6, 3.8, 2.8, 1.9, 1.2]),
                         fill=shaded(picture, darker(colour, 0.08), 0.15, 0.25)))
        for t, (px, py) in enumerate(points[1:4]):
            body.append(circle(px - side * 1.2, py + 1, 1.3 - t * 0.25, fill=lighter(colour, 0.6), opacity=0.9))
    dome = "M45 22C65 22 74 37 72 54C71 65 62 71 45 71C28 71 19 65 18 54C16 37 25 22 45 22Z"
    body.append(path(dome, fill=shaded(picture, colour, 0.3, 0.18)))
    body.append(ellipse(37, 32, 10, 5.5, fill="#ffffff", opacity=0.35, transform="rotate(-20 37 32)"))
    for x, y, r in ((26, 48, 2.2), (62, 46, 1.8), (66, 56, 1.4)):
        body.append(circle(x, y, r, fill=lighter(colour, 0.45), opacity=0.8))
    body.append(big_eye(36.5, 50, 6.8, look=0.6, lashes=rank == "q"))
    body.append(big_eye(53.5, 50, 6.8, look=0.6, lashes=rank == "q"))
    body.append(cheeks(31, 59, 60, "#ffffff", 3.4, 2))
    body.append(smile(40.5, 61.5, 49.5, 3.4, darker(colour, 0.65), 1.8))
    body.extend(regalia(picture, rank, 45, 27, 30, 18, (45, 68, 20, 4, 9, 1.9)))
    if rank == "j":
        body.append(path("M20 40C24 26 34 21 45 21C56 21 66 26 70 40C60 34 30 34 20 40Z",
                         fill=shaded(picture, "#ffd84a", 0.2, 0.2)))
        for x in (30, 40, 50, 60):
            body.append(circle(x, 31 + abs(x - 45) * 0.12, 1.5, fill="#ffffff", opacity=0.9))
        body.append(path("M68 36C76 34 80 38 80 44C76 42 72 42 70 40Z", fill="#f0b020"))
    items.append(group([group(body, transform="translate(45 62) scale(1.1) translate(-45 -62)"),
                        suit_mark(picture, suit, lighter(colour, 0.35), 72, 6, 13, "glow")],
                       clip_path=frame_clip(picture)))
    return items


# --- crabs --------------------------------------------------------------------------------------------------------

CRAB_COLOURS = {"heart": "#e8453c", "diamond": "#f28a2a", "club": "#6a9e2e", "spade": "#5b5fd0"}


def claw(picture, colour, mirror):
    """A raised claw of the left side; mirrored for the right."""
    items = [path(ribbon([(24, 66), (18, 56), (15, 46)], [3.6, 3.2, 3]), fill=darker(colour, 0.12)),
             path("M6 34C3 24 10 15 19 18C22 19 23 22 22 25L15 27L23 30C24 37 17 43 10 41C8 39 7 37 6 34Z",
                  fill=shaded(picture, colour, 0.3, 0.15)),
             ellipse(11, 25, 3.6, 2.2, fill="#ffffff", opacity=0.45, transform="rotate(-30 11 25)")]
    return group(items, transform="translate(90 0) scale(-1 1)" if mirror else None)


def crab(picture, rank, suit):
    colour = CRAB_COLOURS[suit]
    items = panel(picture, "#9fdcf0", "#fff3d6")
    decor = [circle(74, 16, 22, fill=picture.radial([(0, "#fffbe0", 0.95), (1, "#fffbe0", 0)])),
             path("M-2 40C14 36 30 42 46 38C62 34 78 40 94 36", fill="none", stroke="#ffffff", stroke_width=1.4,
                  opacity=0.7),
             path("M-2 84C20 76 40 82 60 78C74 76 84 80 94 78L94 110L-2 110Z",
                  fill=picture.linear([(0, "#f6dc9c"), (1, "#e3b86a")])),
             path(rounded_star(12, 98, 6, 3), fill="#ff9a70"),
             ellipse(80, 100, 5, 3, fill="#ffffff", opacity=0.7)]
    body = []
    for side in (-1, 1):
        for index in range(3):
            y = 72 + index * 6
            x0 = 45 + side * 22
            body.append(path(ribbon([(x0, y), (x0 + side * 10, y - 2 + index), (x0 + side * 16, y + 8)],
                                    [2.6, 2.2, 1.4]), fill=darker(colour, 0.2)))
    body.append(claw(picture, colour, False))
    body.append(claw(picture, colour, True))
    for x, lean in ((33, -4), (57, 4)):
        body.append(path(ribbon([(x - lean * 0.2, 56), (x + lean * 0.6, 44)], [2, 1.8]), fill=darker(colour, 0.1)))
    shell = "M14 70C14 55 29 49 45 49C61 49 76 55 76 70C76 83 62 90 45 90C28 90 14 83 14 70Z"
    body.append(path(shell, fill=shaded(picture, colour, 0.3, 0.18)))
    body.append(ellipse(36, 58, 13, 4.5, fill="#ffffff", opacity=0.35, transform="rotate(-8 36 58)"))
    for x, y in ((26, 76), (64, 76), (45, 84)):
        body.append(circle(x, y, 1.6, fill=lighter(colour, 0.45)))
    body.append(cheeks(32, 58, 70, "#ffb3a0", 3.6, 2.2))
    body.append(smile(40, 69, 50, 3.6, darker(colour, 0.65), 1.9))
    body.extend(regalia(picture, rank, 45, 53, 26, 20, (45, 79, 20, 4, 9, 1.9)))
    if rank == "j":
        scarf = "#2b2d5c" if suit != "spade" else "#e0344f"
        body.append(path("M16 62C22 51 34 48 45 48C56 48 68 51 74 62C64 57 26 57 16 62Z",
                         fill=shaded(picture, scarf, 0.25, 0.1)))
        for x in (24, 34, 45, 56, 66):
            body.append(circle(x, 55.5 + abs(x - 45) * 0.05, 1.2, fill="#ffffff"))
        body.append(path("M73 59C82 55 86 61 84 68C81 64 78 62 72 62ZM73 60C80 62 82 68 79 73C77 68 75 65 71 63Z",
                         fill=scarf))
    body.append(big_eye(33, 40, 6.4, look=0.5, lashes=rank == "q"))
    body.append(big_eye(57, 40, 6.4, look=0.5, lashes=rank == "q"))
    items.append(group(decor + [group(body, transform="translate(0 -2)"),
                                suit_mark(picture, suit, colour, 6, 94, 11, "emboss")],
                       clip_path=frame_clip(picture)))
    return items


# --- the aquarium friends -----------------------------------------------------------------------------------------

FRIEND_COLOURS = {"red": ("#f2594e", "#ffd6c9", "#ffb347"), "black": ("#2f6fb5", "#d6ecff", "#7fd6f5")}


def water(picture):
    items = panel(picture, "#e6faff", "#b6e8f6")
    for x, y, r in ((12, 20, 2.6), (18, 10, 1.6), (78, 30, 2), (82, 18, 1.4), (70, 96, 1.8)):
        items.append(circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=1.1))
    items.append(path("M-2 100C20 94 40 98 60 95C74 93 84 97 94 95L94 110L-2 110Z", fill="#f3dca4"))
    return items


def seahorse(picture, colours, rank):
    body_colour, belly, fin = colours
    items = []
    items.append(path("M44 30C56 26 66 34 64 46C62 56 54 60 54 70C54 80 60 84 58 92C56 100 46 102 42 96"
                      "C38 90 44 86 48 90C50 84 44 80 44 70C44 60 36 56 36 46C36 38 38 32 44 30Z",
                      fill=shaded(picture, body_colour, 0.3, 0.15)))
    items.append(path("M37 37C30 36 24 36 19 36C17 37.5 17 42.5 19 44C24 44 30 44 37 43Z", fill=shaded(picture, body_colour, 0.2, 0.1)))
    items.append(path("M56 56C66 58 70 64 68 72C62 70 58 66 55 62Z", fill=fin))
    items.append(path("M46 34C52 30 58 36 56 44", fill="none", stroke=belly, stroke_width=2, opacity=0.7))
    for y in (62, 68, 74, 80):
        items.append(path("M45 %sL53 %s" % (y, y - 1), stroke=belly, stroke_width=2.2, stroke_linecap="round",
                          opacity=0.8))
    items.append(big_eye(48, 40, 5.6))
    items.append(ellipse(42, 47, 2.6, 1.6, fill="#ff8fa3", opacity=0.6))
    items.append(path("M40 24C42 18 56 18 58 26Z", fill="#ffffff"))
    items.append(rounded(38, 24, 22, 4, 2, fill=darker(body_colour, 0.2)))
    return items


def jellyfish(picture, colours, rank):
    body_colour, belly, fin = colours
    items = []
    for index, x in enumerate((30, 38, 46, 54, 62)):
        wave = 3 if index % 2 else -3
        items.append(path("M%s 60C%s 72 %s 80 %s 98" % (x, x + wave, x - wave, x + wave), fill="none",
                          stroke=lighter(body_colour, 0.35), stroke_width=2.4, stroke_linecap="round"))
    items.append(path("M36 60C38 74 34 84 38 94M54 60C52 74 56 84 52 94", fill="none", stroke=fin, stroke_width=4,
                      stroke_linecap="round", opacity=0.8))
    bell = "M18 58C18 36 30 26 46 26C62 26 74 36 74 58C70 62 66 58 62 62C58 58 54 62 50 60C46 62 42 58 38 62" \
           "C34 58 30 62 26 60C22 62 20 58 18 58Z"
    items.append(path(bell, fill=shaded(picture, body_colour, 0.35, 0.12), opacity=0.95))
    items.append(ellipse(36, 36, 10, 5, fill="#ffffff", opacity=0.45, transform="rotate(-22 36 36)"))
    items.append(big_eye(38, 47, 5.2, lashes=True))
    items.append(big_eye(54, 47, 5.2, lashes=True))
    items.append(cheeks(33, 59, 55))
    items.append(smile(42, 54, 50, 2.8, darker(body_colour, 0.6), 1.7))
    items.append(tiara(picture, 46, 28, 22, 12))
    return items


def whale(picture, colours, rank):
    body_colour, belly, fin = colours
    items = []
    items.append(path("M16 64C8 56 6 46 8 38C14 44 18 46 24 46C22 52 20 58 16 64Z",
                      fill=shaded(picture, body_colour, 0.2, 0.2)))
    outline = "M14 66C14 50 32 40 52 40C72 40 86 52 86 68C86 84 70 92 50 92C30 92 14 82 14 66Z"
    items.append(path(outline, fill=shaded(picture, body_colour, 0.3, 0.15)))
    clip = picture.clip(path(outline))
    belly_items = [ellipse(56, 86, 32, 12, fill=belly)]
    for y in (84, 88):
        belly_items.append(path("M34 %sQ56 %s 80 %s" % (y, y + 4, y - 3), fill="none", stroke=lighter(body_colour, 0.55),
                                stroke_width=1.2, opacity=0.8))
    belly_items.append(ellipse(48, 48, 24, 5, fill="#ffffff", opacity=0.35))
    items.append(group(belly_items, clip_path=clip))
    items.append(path("M46 76C52 80 56 86 50 90C46 86 44 80 46 76Z", fill=darker(body_colour, 0.15)))
    items.append(big_eye(66, 62, 5.8))
    items.append(cheeks(60, 76, 72))
    items.append(smile(62, 76, 80, 3.4, darker(body_colour, 0.6), 1.9))
    items.append(crown(picture, 58, 42, 24, 16))
    return items


def friend(picture, rank, colour_word):
    colours = FRIEND_COLOURS[colour_word]
    items = water(picture)
    drawing = {"j": seahorse, "q": jellyfish, "k": whale}[rank](picture, colours, rank)
    items.append(group(drawing, clip_path=frame_clip(picture)))
    return items


def little_fish(picture, colours, cx, cy, size, facing=1):
    """One of the fish that count a number card of the aquarium deck."""
    body_colour, belly, fin = colours
    s = size / 24.0
    items = [path("M-10 0L-15 -6C-16 -2 -16 2 -15 6Z", fill=fin),
             path("M-4 -7C-1 -12 6 -12 8 -6Z", fill=fin),
             ellipse(0, 0, 11, 8, fill=shaded(picture, body_colour, 0.3, 0.15)),
             ellipse(1, 3.5, 8, 3.5, fill=belly, opacity=0.75),
             ellipse(-1, -4.5, 6, 1.8, fill="#ffffff", opacity=0.4),
             circle(5, -1.5, 2.6, fill="#ffffff"), circle(5.6, -1.2, 1.5, fill=PUPIL),
             circle(5.1, -2, 0.55, fill="#ffffff"),
             path("M8.4 2.4Q9.6 3.6 10.6 2.2", fill="none", stroke=darker(body_colour, 0.55), stroke_width=0.8,
                  stroke_linecap="round")]
    return group(items, transform="translate(%s %s) scale(%s %s)" % (num(cx), num(cy), num(s * facing), num(s)))


# Where the fish of a number card swim, in tenths of the picture, as the pips of a classic card lie.
FISH_PLACES = {
    1: [(5, 5)], 2: [(5, 2), (5, 8)], 3: [(5, 2), (5, 5), (5, 8)], 4: [(3, 2.5), (7, 2.5), (3, 7.5), (7, 7.5)],
    5: [(3, 2.5), (7, 2.5), (5, 5), (3, 7.5), (7, 7.5)],
    6: [(3, 2), (7, 2), (3, 5), (7, 5), (3, 8), (7, 8)],
    7: [(3, 2), (7, 2), (5, 3.5), (3, 5), (7, 5), (3, 8), (7, 8)],
    8: [(3, 2), (7, 2), (5, 3.5), (3, 5), (7, 5), (5, 6.5), (3, 8), (7, 8)],
    9: [(3, 1.8), (7, 1.8), (3, 4), (7, 4), (5, 5), (3, 6), (7, 6), (3, 8.2), (7, 8.2)],
    10: [(3, 1.8), (7, 1.8), (5, 3), (3, 4), (7, 4), (3, 6), (7, 6), (5, 7), (3, 8.2), (7, 8.2)],
}


def school(picture, number, colour_word):
    colours = FRIEND_COLOURS[colour_word]
    items = []
    places = FISH_PLACES[number]
    size = 52 if number == 1 else 30 if number <= 3 else 25 if number <= 6 else 19
    for index, (x, y) in enumerate(places):
        if number >= 4 and x != 5:
            x = 5 + (x - 5) * 1.12
        items.append(little_fish(picture, colours, 9 * x + 2, 10.8 * y, size,
                                 1 if index % 2 == 0 or number < 4 else -1))
    return items


FAMILIES = {"royals": royal, "fishes": reef_fish, "octopuses": octopus, "crabs": crab}
