#!/usr/bin/env python3
"""Draws the playing cards: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER, as the content build runs it.

For each deck of decks.csv it writes OUTPUT_FOLDER/art/card_deck<N>/, one atlas to a deck so that only the deck in
use is held, with the sprites that the deck's row of CardDeckConfig names (N is the deck's id mod 100):
    ui_card_deckN_bg                       the face
    ui_card_deckN_red_num_1 .. _k          the ranks of hearts and diamonds, bold; ..._red_num_thin_1 .. the thin
    ui_card_deckN_black_num_1 .. _k        ranks of the settings; the same for clubs and spades
    ui_card_deckN_suit_small_<suit>        the suit of the top strip
    ui_card_deckN_suit_<suit>              the centre of a number card (decks 1 to 4)
    ui_card_deckN_suit_<j|q|k>_<suit>      the illustrated courts (decks 1 to 4)
    ui_card_deck5_suit_<red|black>_<rank>  the aquarium deck's centres, one picture per colour and rank
    ui_card_deckN_bonus_puzzle             the icon of a card that carries a puzzle piece
    ui_card_deckN_bonus_24001, _24002      the icons of a card that carries a collection token: shell, starfish
    ui_card_deckN_bonus_candy              and of one that carries a sweet
    ui_card_deckN_cover                    two fanned cards, for the deck windows
It also writes art/card_backs/card_back_<id>.svg, the ten backs of backs.csv, and art/card_common/: the bingo
icon, the score digits "score_0" .. "score_9", "score_+", "score_-", "score_x", and the glow of a card.
Every sprite carries its table name (data-name), so tables and code ask for it by that word.

Run by hand as `generate.py --templates [FOLDER]`, it writes content/templates/cards/ (or into FOLDER) instead:
one spread of every deck's 52 faces, one of the backs, and fanned columns of every deck as the table shows them,
to look at with velmora-snapshot. A test fails while they differ from what this file writes.

drawing.py holds the colours, shapes and suit marks, faces.py the pieces of a face, courts.py the illustrated
courts and backs.py the backs. The style: soft gradients, no outlines, light from above, Quicksand Bold.
"""

import csv
import os
import re
import sys

# The content folder holds sources only: no compiled copies of the modules beside this one.
sys.dont_write_bytecode = True

from backs import back  # noqa: E402
from courts import FAMILIES, friend, school  # noqa: E402
from drawing import SUITS, Picture, num, rounded, text  # noqa: E402
from faces import (CARD, CENTRE_BOX, NUM_BOX, RANKS, SUIT_BOX, big_suit, bonus_bingo, bonus_candy,  # noqa: E402
                   bonus_puzzle, bonus_shell, bonus_starfish, colour_of, face, prefix, rank, small_suit)

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(os.path.dirname(HERE))
COURTS = ["j", "q", "k"]


def read(table):
    with open(os.path.join(HERE, table), newline="") as file:
        return list(csv.DictReader(file))


# --- a deck -------------------------------------------------------------------------------------------------------

def centre_names(deck):
    """The 52 centre-picture names of the deck in card-id order, without the prefix: the deck's ResSuits."""
    if deck["family"] == "friends":
        return [("red_" if suit in ("heart", "diamond") else "black_") + RANKS[index]
                for suit in SUITS for index in range(13)]
    return [suit if index < 10 else "%s_%s" % (COURTS[index - 10], suit) for suit in SUITS for index in range(13)]


def centre(deck, name):
    picture = Picture("%ssuit_%s" % (prefix(deck), name), CENTRE_BOX[2], CENTRE_BOX[3])
    if deck["family"] == "friends":
        colour_word, word = name.split("_")
        if word in COURTS:
            picture.add(*friend(picture, word, colour_word))
        else:
            picture.add(*school(picture, RANKS.index(word) + 1, colour_word))
        return picture
    if "_" not in name:
        return big_suit(deck, name)
    court, suit = name.split("_")
    picture.add(*FAMILIES[deck["family"]](picture, court, suit))
    return picture


def embedded(picture, key, x, y):
    """A picture placed inside another, its ids kept apart by a prefix."""
    body = "".join(picture.defs) + "".join(picture.items)
    body = re.sub(r'id="([a-z]\d+)"', r'id="%s\1"' % key, body)
    body = re.sub(r"url\(#([a-z]\d+)\)", r"url(#%s\1)" % key, body)
    return '<g transform="translate(%s %s)">%s</g>' % (num(x), num(y), body)


def card_picture(deck, card_id, key):
    """A whole face as one drawing, for the cover."""
    suit, index = SUITS[(card_id - 1) // 13], (card_id - 1) % 13
    colour_word = "red" if suit in ("heart", "diamond") else "black"
    parts = [embedded(face(deck), key + "f", 0, 0),
             embedded(rank(deck, colour_of(deck, suit), index, True, colour_word), key + "n", NUM_BOX[0], NUM_BOX[1]),
             embedded(small_suit(deck, suit), key + "s", SUIT_BOX[0], SUIT_BOX[1]),
             embedded(centre(deck, centre_names(deck)[card_id - 1]), key + "c", CENTRE_BOX[0], CENTRE_BOX[1])]
    return "".join(parts)


def cover(deck):
    picture = Picture("%scover" % prefix(deck), 160, 200)
    shadow = picture.blur(4)
    # The ace of spades behind, the deck's king of hearts in front, both a little smaller than on the table.
    for turn, x, y, card_id in ((-13, 58, 104, 40), (10, 100, 100, 13)):
        place = "translate(%s %s) rotate(%s) scale(0.84) translate(-51 -80)" % (num(x), num(y), turn)
        picture.add('<g transform="%s">%s%s</g>' % (
            place, rounded(2, 6, 102, 160, 10, fill="#06294d", opacity=0.3, filter=shadow),
            card_picture(deck, card_id, "k%d" % card_id)))
    return picture


def deck_pictures(deck):
    pictures = [face(deck), bonus_puzzle(deck), bonus_shell(deck), bonus_starfish(deck), bonus_candy(deck),
                cover(deck)]
    for colour_word, suit in (("red", "heart"), ("black", "spade")):
        for index in range(13):
            for bold in (True, False):
                pictures.append(rank(deck, colour_of(deck, suit), index, bold, colour_word))
    for suit in SUITS:
        pictures.append(small_suit(deck, suit))
    for name in sorted(set(centre_names(deck))):
        pictures.append(centre(deck, name))
    return pictures


# --- what every deck shares ---------------------------------------------------------------------------------------

SCORE_GLYPHS = [(str(digit), str(digit)) for digit in range(10)] + [("+", "+"), ("-", "\u2212"), ("x", "\u00d7")]


def score_digit(name, glyph):
    """A digit of the in-level score pop-up: gold, outlined in deep orange, with a hard shadow below."""
    width, height = (22 if glyph == "1" else 30), 42
    picture = Picture("score_%s" % name, width, height)
    fill = picture.linear([(0, "#fffbd0"), (0.5, "#ffd84a"), (1, "#f5a623")], y1=8, y2=36, user=True)
    for dy, colour in ((2.6, "#a8410f"), (0, "#c2571a")):
        picture.add(text(picture, glyph, width / 2, 33 + dy, 34, colour, stroke=colour, stroke_width=6,
                         stroke_linejoin="round"))
    picture.add(text(picture, glyph, width / 2, 33, 34, fill))
    return picture


def card_glow():
    picture = Picture("ui_card_glow", 122, 180)
    blur = picture.blur(3.5)
    picture.add(rounded(6, 6, 110, 168, 13, fill="none", stroke="#ffe45c", stroke_width=7, filter=blur))
    picture.add(rounded(9, 9, 104, 162, 11, fill="none", stroke="#fff8c8", stroke_width=2.2))
    return picture


def common_pictures():
    pictures = [bonus_bingo(), card_glow()]
    pictures.extend(score_digit(name, glyph) for name, glyph in SCORE_GLYPHS)
    return pictures


def write(path_, text_):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as file:
        file.write(text_)


def draw(output):
    for deck in read("decks.csv"):
        for picture in deck_pictures(deck):
            write(os.path.join(output, "art", "card_deck%s" % deck["deck"], picture.name + ".svg"), picture.svg())
    for row in read("backs.csv"):
        picture = back(row)
        write(os.path.join(output, "art", "card_backs", picture.name + ".svg"), picture.svg())
    for picture in common_pictures():
        write(os.path.join(output, "art", "card_common", picture.name + ".svg"), picture.svg())


# --- the spreads to look at ---------------------------------------------------------------------------------------

def box_position(box):
    x, y, width, height = box
    return "[%s, %s]" % (num(x + width / 2 - CARD[0] / 2), num(CARD[1] / 2 - (y + height / 2)))


def sprite_node(path_, sprite):
    return "          %s:\n            components:\n              - SpriteImage: {sprite: %s}\n" % (path_, sprite)


def face_card(deck, card_id, position):
    suit, index = SUITS[(card_id - 1) // 13], (card_id - 1) % 13
    colour_word = "red" if suit in ("heart", "diamond") else "black"
    name = prefix(deck)
    return ("      - include: GameCardItem\n        name: Card%d\n        rect: {position: [%s, %s]}\n"
            "        nodes:\n" % (card_id, num(position[0]), num(position[1])) +
            sprite_node("Display/Face/Bg", name + "bg") +
            sprite_node("Display/Face/Num", "%s%s_num_%s" % (name, colour_word, RANKS[index])) +
            sprite_node("Display/Face/SmallSuit", "%ssuit_small_%s" % (name, suit)) +
            sprite_node("Display/Face/CenterSuit", "%ssuit_%s" % (name, centre_names(deck)[card_id - 1])))


def back_card(back_name, position, key):
    return ("      - include: GameCardItem\n        name: Back%s\n        rect: {position: [%s, %s]}\n"
            "        nodes:\n          Display/Face:\n            active: false\n"
            "          Display/Back:\n            active: true\n" % (key, num(position[0]), num(position[1])) +
            sprite_node("Display/Back/Image", back_name))


def spread(title, cards):
    return ("# %s, put together by art/cards/generate.py --templates: change that and run it again.\n"
            "name: %s\nrect: {anchors: stretch}\nchildren:\n  - include: aquarium/lagoon\n"
            "  - name: Cards\n    rect: {anchors: center}\n    children:\n%s" % (title, title.replace(" ", ""),
                                                                            "".join(cards)))


def templates():
    decks, backs = read("decks.csv"), read("backs.csv")
    made = {}
    for deck in decks:
        cards = [face_card(deck, card_id, (-318 + 106 * ((card_id - 1) % 7), 574 - 164 * ((card_id - 1) // 7)))
                 for card_id in range(1, 53)]
        made["Deck%s.yaml" % deck["deck"]] = spread("Deck%s" % deck["deck"], cards)
    cards = [back_card("card_back_%s" % row["id"], (-212 + 106 * (index % 5), 300 - 190 * (index // 5)), row["id"])
             for index, row in enumerate(backs)]
    made["Backs.yaml"] = spread("Backs", cards)
    # Fanned columns as the table deals them: each deck from the king down, and two backs under the first.
    cards = []
    for column, deck in enumerate(decks):
        x = -318 + 106 * column
        for row in range(2):
            cards.append(back_card("card_back_%s" % backs[column]["id"], (x, 560 - 16 * row), "%d_%d" % (column, row)))
        for row, card_id in enumerate((13, 51, 24, 36, 9, 47, 20, 32, 5, 43, 16)):
            cards.append(face_card(deck, card_id, (x, 528 - 44 * row)).replace(
                "name: Card%d" % card_id, "name: Card%d_%d" % (column, card_id)))
    made["Fans.yaml"] = spread("Fans", cards)
    # Everything else a deck and the table show: the covers, the bonus icons, the score digits and a card's glow.
    sprites = [("ui_card_deck%s_cover" % deck["deck"], -280 + 140 * index, 460, 160, 200)
               for index, deck in enumerate(decks)]
    sprites += [("ui_card_deck%s_bonus_puzzle" % deck["deck"], -250 + 80 * index, 250, 36, 36)
                for index, deck in enumerate(decks)]
    sprites.append(("ui_card_deck1_bonus_bingo", 150, 250, 36, 36))
    sprites += [("score_%s" % name, -300 + 40 * index, 120, 22 if name == "1" else 30, 42)
                for index, (name, glyph) in enumerate(SCORE_GLYPHS)]
    sprites.append(("ui_card_glow", 0, -80, 122, 180))
    # The thin ranks of the settings, beside the bold ones of the table.
    for row, weight in enumerate(("", "thin_")):
        sprites += [("ui_card_deck%s_%s_num_%s%s" % (1 + index % 5, "red" if index % 2 else "black", weight,
                                                    RANKS[index]), -312 + 52 * index, -260 - 50 * row, 48, 46)
                    for index in range(13)]
    nodes = ["      - name: Sprite%d\n        rect: {position: [%s, %s], size: [%s, %s]}\n        components:\n"
             "          - SpriteImage: {sprite: %s}\n" % (index, num(x), num(y), num(w), num(h), name)
             for index, (name, x, y, w, h) in enumerate(sprites)]
    made["Extras.yaml"] = spread("Extras", nodes)
    return made


def main():
    if sys.argv[1:2] == ["--templates"] and len(sys.argv) <= 3:
        folder = sys.argv[2] if len(sys.argv) == 3 else os.path.join(CONTENT, "templates", "cards")
        for name, body in templates().items():
            write(os.path.join(folder, name), body)
        return
    if len(sys.argv) != 3:
        sys.exit("usage: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER, or generate.py --templates [FOLDER]")
    draw(sys.argv[2])


if __name__ == "__main__":
    main()
