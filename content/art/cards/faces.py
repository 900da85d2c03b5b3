"""The pieces of a card face that every deck has: the face itself, the ranks (bold and thin), the small suit of
the top strip, the big suit of the number cards, the bonus icon and the deck's cover. Courts are in courts.py.

A face is 102 x 160 units. Its top strip is what a player reads in a fanned column: the rank, big, in the
top-left corner, and the suit beside it in the top-right; the centre picture lies below, clear of both."""

import math

from drawing import (RED_SUITS, Picture, circle, darker, ellipse, group, lighter, mix, num, path, rounded,
                     shaded, suit_mark, text)

CARD = (102, 160)
# Where each piece lies on the face, as (x, y, width, height) from its top-left corner, y down.
NUM_BOX = (3, 2, 48, 46)
SUIT_BOX = (64, 8, 32, 32)
CENTRE_BOX = (6, 47, 90, 108)
BONUS_BOX = (62, 120, 36, 36)
RANKS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"]
LABELS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]


def colour_of(deck, suit):
    return deck["red"] if suit in RED_SUITS else deck["black"]


def prefix(deck):
    return "ui_card_deck%s_" % deck["deck"]


# --- the face -----------------------------------------------------------------------------------------------------

def face(deck):
    width, height = CARD
    picture = Picture(prefix(deck) + "bg", width, height)
    top, foot, rim = deck["face_top"], deck["face_foot"], deck["rim"]
    # The rim is deeper at the foot, a lip that lifts the card off the table without a shadow of its own (one more
    # sprite from another atlas would cost a draw call a card).
    picture.add(rounded(0, 0, width, height, 10, fill=picture.linear([(0, lighter(rim, 0.3)), (0.8, rim),
                                                                     (1, darker(rim, 0.3))])))
    picture.add(rounded(1.2, 1.2, width - 2.4, height - 3.4, 9,
                        fill=picture.linear([(0, top), (0.6, mix(top, foot, 0.45)), (1, foot)])))
    # The light from above: a brighter top edge, and a shade that gathers at the foot.
    picture.add(rounded(1.2, 1.2, width - 2.4, 26, 9, fill=picture.linear([(0, "#ffffff", 0.55), (1, "#ffffff", 0)])))
    picture.add(rounded(1.2, height - 22, width - 2.4, 20.8, 9,
                        fill=picture.linear([(0, darker(foot, 0.2), 0), (1, darker(foot, 0.2), 0.22)])))
    pattern = deck["pattern"]
    if pattern == "coral":
        for x, flip in ((6, 1), (96, -1)):
            branch = ("M0 0C2 -10 0 -18 4 -26M2 -12C8 -14 10 -20 12 -26M1 -6C-4 -10 -6 -16 -5 -22")
            picture.add(path(branch, fill="none", stroke=lighter(deck["red"], 0.55), stroke_width=3.2,
                             stroke_linecap="round", opacity=0.55,
                             transform="translate(%s %s) scale(%s 1)" % (num(x), num(height - 6), flip)))
    elif pattern == "stars":
        for index in range(22):
            x = 8 + (index * 37) % 86
            y = 50 + (index * 53) % 104
            picture.add(circle(x, y, 0.6 + (index % 3) * 0.35, fill="#ffffff", opacity=0.25 + (index % 4) * 0.1))
        picture.add(rounded(4.5, 4.5, width - 9, height - 9, 7, fill="none", stroke=lighter(rim, 0.2),
                            stroke_width=1.1, opacity=0.7))
    elif pattern == "gilded":
        picture.add(rounded(4, 4, width - 8, height - 8, 7, fill="none", stroke=rim, stroke_width=1.6))
        picture.add(rounded(6.5, 6.5, width - 13, height - 13, 5, fill="none", stroke=lighter(rim, 0.35),
                            stroke_width=0.8))
        for x, y in ((7, height - 7), (width - 7, height - 7)):
            picture.add(circle(x, y, 2.2, fill=rim))
    elif pattern == "bubbles":
        for x, y, r in ((14, 146, 5), (24, 136, 3), (20, 124, 2), (86, 150, 4), (80, 140, 2.4), (90, 130, 1.8)):
            picture.add(circle(x, y, r, fill="none", stroke=rim, stroke_width=1.2, opacity=0.8))
            picture.add(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.9))
    else:
        picture.add(rounded(4.5, 4.5, width - 9, height - 9, 7, fill="none", stroke=rim, stroke_width=0.9,
                            opacity=0.8))
    return picture


# --- ranks and suits ----------------------------------------------------------------------------------------------

def rank(deck, suit_colour, index, bold, colour_word):
    """The rank of the top strip. Bold is the table's default; thin the lighter weight of the settings."""
    x, y, width, height = NUM_BOX
    name = "%s%s_num_%s%s" % (prefix(deck), colour_word, "" if bold else "thin_", RANKS[index])
    picture = Picture(name, width, height)
    label = LABELS[index]
    size = 44 if len(label) == 1 else 39
    spacing = 0 if len(label) == 1 else -3.6
    weight = "bold" if bold else "500"
    family = "Quicksand" if bold else "Quicksand Medium"
    cx, base = width / 2 - (1 if len(label) > 1 else 0), 37.5
    style = deck["number"]
    fill = picture.linear([(0, lighter(suit_colour, 0.18)), (1, darker(suit_colour, 0.12))], y1=8, y2=36, user=True)
    # Bold ranks are set a little heavier than the font, so they read from across the table.
    heavy = dict(stroke=fill, stroke_width=1.5, stroke_linejoin="round") if bold else {}
    if style == "glow":
        halo = picture.blur(2.2)
        picture.add(text(picture, label, cx, base, size, suit_colour, weight, family, spacing, filter=halo,
                         opacity=0.8))
        fill = suit_colour
        heavy = dict(stroke=fill, stroke_width=1.5, stroke_linejoin="round") if bold else {}
    elif style == "gilded":
        picture.add(text(picture, label, cx, base + 1.6, size, "#d6a544", weight, family, spacing,
                         **dict(heavy, stroke="#d6a544") if bold else {}))
    picture.add(text(picture, label, cx, base, size, fill, weight, family, spacing, **heavy))
    return picture


def small_suit(deck, suit):
    x, y, width, height = SUIT_BOX
    picture = Picture("%ssuit_small_%s" % (prefix(deck), suit), width, height)
    picture.add(suit_mark(picture, suit, colour_of(deck, suit), 1, 1, width - 2, deck["mark"]))
    return picture


def big_suit(deck, suit):
    """The centre of a number card: one big suit mark, lit from above, over its own soft shadow."""
    x, y, width, height = CENTRE_BOX
    picture = Picture("%ssuit_%s" % (prefix(deck), suit), width, height)
    size = 74
    shadow = picture.blur(3.5)
    picture.add(ellipse(width / 2, 92, 26, 5, fill=darker(colour_of(deck, suit), 0.3), opacity=0.16, filter=shadow))
    picture.add(suit_mark(picture, suit, colour_of(deck, suit), (width - size) / 2, 14, size, deck["mark"]))
    return picture


# --- bonus icons and the cover ------------------------------------------------------------------------------------

def jigsaw(picture, colour, x, y, size):
    """A puzzle piece with a knob on top and on the right, lit from above."""
    s = size / 36.0
    d = ("M6 10H13C12 6 14 3 18 3C22 3 24 6 23 10H30V17C34 16 37 18 37 22C37 26 34 28 30 27V34H6Z")
    return group([path(d, fill=darker(colour, 0.35), transform="translate(0 2)"),
                  path(d, fill=shaded(picture, colour)),
                  ellipse(13, 15, 5, 3, fill="#ffffff", opacity=0.45)],
                 transform="translate(%s %s) scale(%s)" % (num(x), num(y), num(s)))


def bonus_badge(picture, colour):
    """The round cream badge every bonus icon sits on, so it reads over any centre picture."""
    x, y, width, height = BONUS_BOX
    return [circle(width / 2, height / 2 + 1.2, 16.5, fill=darker(colour, 0.4), opacity=0.35),
            circle(width / 2, height / 2, 16.5, fill=picture.linear([(0, "#ffffff"), (1, "#ffeccc")])),
            circle(width / 2, height / 2, 16.5, fill="none", stroke=colour, stroke_width=2.2)]


def bonus_puzzle(deck):
    x, y, width, height = BONUS_BOX
    picture = Picture("%sbonus_puzzle" % prefix(deck), width, height)
    picture.add(*bonus_badge(picture, deck["accent"]))
    picture.add(jigsaw(picture, "#8f5ce8", 5, 4, 26))
    return picture


def bonus_shell(deck):
    """The first collection token a card may carry: a scallop shell, ribbed and pink."""
    x, y, width, height = BONUS_BOX
    picture = Picture("%sbonus_24001" % prefix(deck), width, height)
    picture.add(*bonus_badge(picture, deck["accent"]))
    fan = "M18 28 L7.5 15 C9 8 13.5 5.5 18 5.5 C22.5 5.5 27 8 28.5 15 Z"
    picture.add(path(fan, fill="#c2456a", opacity=0.35, transform="translate(0 1.5)"))
    picture.add(path(fan, fill=shaded(picture, "#ff8fb0")))
    for end in (10, 14, 18, 22, 26):
        picture.add(path("M18 27 L%s 8.5" % num(end), stroke="#d4577e", stroke_width=1.1, fill="none", opacity=0.7))
    picture.add(rounded(14, 26, 8, 4, 2, fill="#e86a92"))
    picture.add(ellipse(14, 10, 3.5, 2, fill="#ffffff", opacity=0.55))
    return picture


def bonus_starfish(deck):
    """The second collection token: a plump orange starfish with dots down its arms."""
    x, y, width, height = BONUS_BOX
    picture = Picture("%sbonus_24002" % prefix(deck), width, height)
    picture.add(*bonus_badge(picture, deck["accent"]))
    points = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        r = 12.5 if i % 2 == 0 else 5.6
        points.append("%s %s" % (num(18 + r * math.cos(angle)), num(19 + r * math.sin(angle))))
    star = "M" + " L".join(points) + "Z"
    picture.add(path(star, fill="#b8501f", opacity=0.35, transform="translate(0 1.4)"))
    picture.add(path(star, fill=shaded(picture, "#ff9a3c"), stroke="#e0702a", stroke_width=1.6,
                     stroke_linejoin="round"))
    for i in range(5):
        angle = -math.pi / 2 + i * 2 * math.pi / 5
        picture.add(circle(18 + 6.5 * math.cos(angle), 19 + 6.5 * math.sin(angle), 1.1, fill="#fff1c4"))
    picture.add(circle(18, 19, 1.6, fill="#fff1c4"))
    return picture


def bonus_candy(deck):
    """A wrapped sweet, striped, its wrapper twisted at both ends."""
    x, y, width, height = BONUS_BOX
    picture = Picture("%sbonus_candy" % prefix(deck), width, height)
    picture.add(*bonus_badge(picture, deck["accent"]))
    for mirror in (1, -1):
        wing = "M%s 18 L%s 12 L%s 24 Z" % (num(18 + 6 * mirror), num(18 + 13 * mirror), num(18 + 13 * mirror))
        picture.add(path(wing, fill=shaded(picture, "#ffd34a"), stroke="#e0a020", stroke_width=1,
                         stroke_linejoin="round"))
    picture.add(circle(18, 19.2, 8.5, fill="#b32a55", opacity=0.35))
    picture.add(circle(18, 18, 8.5, fill=shaded(picture, "#ff5c8a")))
    for dx in (-4, 0, 4):
        picture.add(path("M%s 10.5 Q%s 18 %s 25.5" % (num(18 + dx - 2), num(18 + dx + 3), num(18 + dx - 2)),
                         stroke="#ffffff", stroke_width=1.6, fill="none", opacity=0.85))
    picture.add(ellipse(15, 13.5, 3, 1.8, fill="#ffffff", opacity=0.6))
    return picture


def bonus_bingo():
    x, y, width, height = BONUS_BOX
    picture = Picture("ui_card_deck1_bonus_bingo", width, height)
    picture.add(*bonus_badge(picture, "#2f8fe0"))
    picture.add(circle(18, 18.8, 12, fill="#b3241f", opacity=0.35))
    picture.add(circle(18, 18, 12, fill=picture.radial([(0, "#ff8a7a"), (0.6, "#f0433a"), (1, "#c4281f")],
                                                       cx=0.4, cy=0.3, r=0.75)))
    picture.add(circle(18, 18, 6.4, fill="#ffffff"))
    picture.add(text(picture, "B", 18, 21.6, 9.5, "#e03a33"))
    picture.add(ellipse(13.5, 11.5, 4, 2.4, fill="#ffffff", opacity=0.55, transform="rotate(-30 13.5 11.5)"))
    return picture
