"""Draws the level screen's icons and the help pages.

Usage: generate.py FOLDER OUT. Writes OUT/art/level/*.svg (icons of the in-level buttons and windows) and
OUT/art/help/*.svg (the six how-to-play pictures). Icons for buttons are white with a soft blue shadow below, as the
shared ones; item icons are coloured, lit from above. Standard library only.
"""

import math
import os
import sys

# The drawing pieces the generators share sit one folder up; the content folder keeps no compiled copies.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from markup import svg  # noqa: E402

SHADOW = "#0d4f9a"


def white_icon(shape, face="#fff", shadow_colour=SHADOW):
    """A button icon: the shape in white over a copy of it two units lower in the shadow colour."""
    shadow = shape.replace("#fff", shadow_colour)
    return svg(48, 48, f'<g transform="translate(0 2)" opacity=".35">{shadow}</g>\n{shape.replace("#fff", face)}')


# Icons of buttons that can be switched off, in the pale grey they wear on the grey face.
GREY_ICONS = ("icon_undo",)
GREY_FACE = "#e4e9ec"
GREY_SHADOW = "#4f5d66"


ICONS = {
    "icon_pause": '<rect x="13" y="9" width="8" height="30" rx="3" fill="#fff"/>'
                  '<rect x="27" y="9" width="8" height="30" rx="3" fill="#fff"/>',
    "icon_hint": '<path d="M24 5A13 13 0 0 1 32 28C30.5 29.5 30 31 30 33H18C18 31 17.5 29.5 16 28A13 13 0 0 1 24 5Z" '
                 'fill="#fff"/><rect x="18" y="35" width="12" height="4" rx="2" fill="#fff"/>'
                 '<rect x="20" y="40" width="8" height="4" rx="2" fill="#fff"/>',
    "icon_undo": '<path d="M18 10L8 20L18 30M9 20H28A10 10 0 0 1 28 40H20" fill="none" stroke-width="7" '
                 'stroke-linecap="round" stroke-linejoin="round" stroke="#fff"/>',
    "icon_home": '<path d="M24 6L43 22H37V41H28V30H20V41H11V22H5Z" fill="#fff" stroke="#fff" stroke-width="2" '
                 'stroke-linejoin="round"/>',
    "icon_replay": '<path d="M36 14A14 14 0 1 0 38 28" fill="none" stroke="#fff" stroke-width="7" '
                   'stroke-linecap="round"/><path d="M30 5L41 13L30 20Z" fill="#fff" stroke="#fff" '
                   'stroke-width="2" stroke-linejoin="round"/>',
    "icon_newdeal": '<rect x="6" y="12" width="22" height="30" rx="4" fill="#fff" opacity=".6" '
                    'transform="rotate(-12 17 27)"/><rect x="18" y="7" width="22" height="30" rx="4" fill="#fff" '
                    'transform="rotate(8 29 22)"/>',
    "icon_play": '<path d="M16 9L39 24L16 39Z" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>',
    "icon_video": '<rect x="4" y="12" width="28" height="24" rx="5" fill="#fff"/>'
                  '<path d="M34 20L45 13V35L34 28Z" fill="#fff" stroke="#fff" stroke-width="2" '
                  'stroke-linejoin="round"/>',
    "icon_shuffle": '<path d="M6 14H14C24 14 24 34 34 34H40M6 34H14C24 34 24 14 34 14H40" fill="none" '
                    'stroke="#fff" stroke-width="6" stroke-linecap="round"/><path d="M36 6L45 14L36 22Z" '
                    'fill="#fff"/><path d="M36 26L45 34L36 42Z" fill="#fff"/>',
    "icon_arrow_left": '<path d="M30 8L14 24L30 40" fill="none" stroke="#fff" stroke-width="8" '
                       'stroke-linecap="round" stroke-linejoin="round"/>',
    "icon_arrow_right": '<path d="M18 8L34 24L18 40" fill="none" stroke="#fff" stroke-width="8" '
                        'stroke-linecap="round" stroke-linejoin="round"/>',
    "icon_flash": '<path d="M27 4L10 27H22L19 44L38 19H26Z" fill="#fff" stroke="#fff" stroke-width="2" '
                  'stroke-linejoin="round"/>',
}


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def fading(name, opacity):
    """A white gradient that fades from `opacity` at the top to clear: glosses and light."""
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" '
            f'stop-opacity="{opacity}"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')


GLOSS = fading("gloss", 0.7)
BLUR = '<filter id="blur" x="-30%" y="-30%" width="160%" height="170%"><feGaussianBlur stdDeviation="2"/></filter>'


def star_points(cx, cy, outer, inner, count=5):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi / count * i - math.pi / 2
        points.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return " ".join(points)


def star(size=64):
    half = size / 2
    defs = gradient("face", "#fff07a", "#f5a623") + GLOSS + BLUR
    points = star_points(half, half + 2, half - 3, half * 0.45)
    body = (f'<polygon points="{star_points(half, half + 5, half - 3, half * 0.45)}" fill="#a05a00" opacity=".3" '
            f'filter="url(#blur)"/>'
            f'<polygon points="{points}" fill="url(#face)" stroke="#e38b10" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<ellipse cx="{half}" cy="{half * 0.7}" rx="{half * 0.35}" ry="{half * 0.18}" fill="url(#gloss)"/>')
    return svg(size, size, body, defs)


def key(size=64):
    defs = gradient("face", "#ffe27a", "#e09a20") + BLUR
    body = ('<g filter="url(#blur)" opacity=".3" transform="translate(0 3)"><circle cx="20" cy="22" r="13" '
            'fill="#7a4a10"/><rect x="28" y="19" width="30" height="9" fill="#7a4a10"/></g>'
            '<circle cx="20" cy="22" r="13" fill="url(#face)" stroke="#c8741a" stroke-width="3"/>'
            '<circle cx="20" cy="22" r="5" fill="#fff4c2"/>'
            '<path d="M31 18H58V27H52V36H45V27H31Z" fill="url(#face)" stroke="#c8741a" stroke-width="3" '
            'stroke-linejoin="round"/>')
    return svg(size, size, body, defs)


def safe_box(size=64):
    """The bet's safe: a teal strongbox with a brass dial and handle, lit from above."""
    defs = gradient("face", "#7fd6d0", "#2a8f9a") + gradient("dial", "#ffe27a", "#e09a20") + GLOSS + BLUR
    body = ('<rect x="7" y="14" width="50" height="44" rx="8" fill="#0d3f50" opacity=".3" filter="url(#blur)"/>'
            '<rect x="7" y="9" width="50" height="44" rx="8" fill="url(#face)" stroke="#1f6f7a" stroke-width="3"/>'
            '<rect x="13" y="15" width="38" height="32" rx="5" fill="none" stroke="#c9f2ee" stroke-width="2" '
            'opacity=".7"/>'
            '<circle cx="30" cy="31" r="9" fill="url(#dial)" stroke="#c8741a" stroke-width="2"/>'
            '<path d="M30 24V31L35 34" fill="none" stroke="#8a5210" stroke-width="2.5" stroke-linecap="round"/>'
            '<rect x="45" y="25" width="5" height="12" rx="2.5" fill="url(#dial)"/>'
            '<rect x="12" y="53" width="9" height="5" rx="2" fill="#1f6f7a"/>'
            '<rect x="43" y="53" width="9" height="5" rx="2" fill="#1f6f7a"/>'
            '<rect x="10" y="11" width="44" height="12" rx="6" fill="url(#gloss)"/>')
    return svg(size, size, body, defs)


def magic_stick(size=160):
    """The magic stick: a blue wand with a golden star tip and sparkles."""
    defs = (gradient("wand", "#7ad8ff", "#2a6fd6") + gradient("tip", "#fff07a", "#f5a623") + GLOSS + BLUR)
    body = ('<g transform="rotate(-35 80 80)">'
            '<rect x="72" y="58" width="18" height="96" rx="9" fill="#0d3f80" opacity=".3" filter="url(#blur)" '
            'transform="translate(0 5)"/>'
            '<rect x="72" y="58" width="18" height="96" rx="9" fill="url(#wand)" stroke="#1f55b0" stroke-width="3"/>'
            '<rect x="72" y="120" width="18" height="10" fill="#fff" opacity=".55"/>'
            '<rect x="76" y="62" width="5" height="86" rx="2.5" fill="#fff" opacity=".45"/>'
            f'<polygon points="{star_points(81, 40, 34, 15)}" fill="url(#tip)" stroke="#e38b10" stroke-width="4" '
            'stroke-linejoin="round"/>'
            '<ellipse cx="81" cy="30" rx="12" ry="6" fill="#fff" opacity=".6"/></g>'
            f'<polygon points="{star_points(132, 30, 11, 4, 4)}" fill="#fff7c8"/>'
            f'<polygon points="{star_points(28, 50, 8, 3, 4)}" fill="#fff7c8"/>'
            f'<polygon points="{star_points(120, 96, 7, 2.5, 4)}" fill="#d8f4ff"/>')
    return svg(size, size, body, defs)


def puzzle_piece(size=64):
    """A jigsaw piece in the puzzle event's purple."""
    defs = gradient("face", "#c89bff", "#7b45d6") + GLOSS + BLUR
    shape = ("M12 18H24A7 7 0 1 1 38 18H50V30A7 7 0 1 1 50 44V56H38A7 7 0 1 0 24 56H12V44A7 7 0 1 0 12 30Z")
    body = (f'<path d="{shape}" fill="#3a1a80" opacity=".3" filter="url(#blur)" transform="translate(0 3)"/>'
            f'<path d="{shape}" fill="url(#face)" stroke="#5b2fb0" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="30" cy="24" rx="14" ry="5" fill="url(#gloss)"/>')
    return svg(size, size, body, defs)


def bingo_ball(size=64):
    """A bingo ball: a glossy red sphere with a white disc and its number."""
    half = size / 2
    defs = gradient("face", "#ff8a8a", "#d6304a") + GLOSS + BLUR
    body = (f'<ellipse cx="{half}" cy="{half + 4}" rx="{half - 5}" ry="{half - 6}" fill="#7a1020" opacity=".3" '
            'filter="url(#blur)"/>'
            f'<circle cx="{half}" cy="{half}" r="{half - 4}" fill="url(#face)"/>'
            f'<circle cx="{half}" cy="{half + 1}" r="{half * 0.45}" fill="#fff"/>'
            f'<text x="{half}" y="{half + 9}" font-family="Quicksand" font-weight="bold" font-size="{size * 0.32}" '
            'text-anchor="middle" fill="#d6304a">B</text>'
            f'<ellipse cx="{half}" cy="{half * 0.5}" rx="{half * 0.5}" ry="{half * 0.22}" fill="url(#gloss)"/>')
    return svg(size, size, body, defs)


def offer_bubble(size=132):
    """The bubble of the in-level video offer: a clear, lit soap bubble with a rim of light and a gleam, and a
    small green video badge at its foot; the reward's own icon sits inside it."""
    half = size / 2
    radius = half - 6
    defs = (f'<radialGradient id="inside" cx=".5" cy=".42" r=".6"><stop offset="0" stop-color="#e9fbff" '
            'stop-opacity=".35"/><stop offset=".78" stop-color="#7fd8f2" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#3aa6d8" stop-opacity=".85"/></radialGradient>'
            + gradient("badge", "#8fe36a", "#3fae3a") + GLOSS + BLUR)
    badge_x, badge_y = half + radius * 0.52, size - 26
    body = (f'<ellipse cx="{half}" cy="{half + 6}" rx="{radius}" ry="{radius - 2}" fill="#0d3f6e" opacity=".25" '
            'filter="url(#blur)"/>'
            f'<circle cx="{half}" cy="{half}" r="{radius}" fill="url(#inside)"/>'
            f'<circle cx="{half}" cy="{half}" r="{radius - 2}" fill="none" stroke="#fff" stroke-opacity=".8" '
            'stroke-width="4"/>'
            f'<ellipse cx="{half - radius * 0.32}" cy="{half - radius * 0.5}" rx="{radius * 0.34}" '
            f'ry="{radius * 0.18}" fill="url(#gloss)" transform="rotate(-28 {half - radius * 0.32} '
            f'{half - radius * 0.5})"/>'
            f'<circle cx="{half + radius * 0.5}" cy="{half - radius * 0.1}" r="4" fill="#fff" opacity=".8"/>'
            f'<rect x="{badge_x - 24}" y="{badge_y - 16}" width="48" height="34" rx="12" fill="url(#badge)" '
            'stroke="#fff" stroke-width="3"/>'
            f'<path d="M{badge_x - 6} {badge_y - 8}L{badge_x + 9} {badge_y + 1}L{badge_x - 6} {badge_y + 10}Z" '
            'fill="#fff"/>')
    return svg(size, size, body, defs)


def rounded(size=48, radius=20):
    """A white rounded square that stretches by nine slices: soft wells and strips, tinted where used."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}" '
            f'data-border="{radius + 2}">\n<rect width="{size}" height="{size}" rx="{radius}" fill="#fff"/>\n</svg>\n')


# The table's bars in each background's light: (top, bottom, rim) of the glass.
HUD_THEMES = {
    "day": ("#1b5f94", "#0b3560", "#8fd8ff"),
    "dusk": ("#5a3278", "#2e1a4e", "#ffb08a"),
}


def hud(top, bottom, rim, width=64, height=64, radius=22, sliced=True):
    """A bar of tinted glass, darker below, with a thin light rim: a square that stretches by nine slices, or a bar
    drawn at its size for a gleam to cross evenly."""
    defs = gradient("glass", top, bottom)
    body = (f'<rect width="{width}" height="{height}" rx="{radius}" fill="url(#glass)" opacity=".72"/>'
            f'<rect x="1.5" y="1.5" width="{width - 3}" height="{height - 3}" rx="{radius - 1.5}" fill="none" '
            f'stroke="{rim}" stroke-opacity=".35" stroke-width="3"/>')
    drawn = svg(width, height, body, defs)
    return drawn.replace("<svg ", f'<svg data-border="{radius + 2}" ', 1) if sliced else drawn


def dot(size=24):
    """A round page dot, white so that a tint colours it."""
    return svg(size, size, f'<circle cx="{size / 2}" cy="{size / 2}" r="{size / 2 - 1}" fill="#fff"/>')


def submarine(facing_right):
    """The yellow submarine that crosses the table, with a porthole, a periscope and a coin sign below."""
    defs = gradient("hull", "#ffe066", "#f0a020") + gradient("glass", "#d8f6ff", "#5cc8f0") + GLOSS + BLUR
    body = ('<ellipse cx="120" cy="72" rx="96" ry="44" fill="#7a4a10" opacity=".25" filter="url(#blur)" '
            'transform="translate(0 6)"/>'
            '<rect x="150" y="14" width="10" height="30" rx="4" fill="#e08a12"/>'
            '<rect x="150" y="10" width="26" height="10" rx="4" fill="#e08a12"/>'
            '<path d="M20 70L4 50V96Z" fill="#f0a020" stroke="#c8741a" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="120" cy="68" rx="96" ry="44" fill="url(#hull)" stroke="#c8741a" stroke-width="3"/>'
            '<rect x="118" y="22" width="60" height="26" rx="10" fill="url(#hull)" stroke="#c8741a" '
            'stroke-width="3"/>'
            '<ellipse cx="120" cy="44" rx="70" ry="14" fill="url(#gloss)"/>'
            '<circle cx="170" cy="68" r="17" fill="url(#glass)" stroke="#c8741a" stroke-width="4"/>'
            '<circle cx="128" cy="68" r="13" fill="url(#glass)" stroke="#c8741a" stroke-width="4"/>'
            '<circle cx="90" cy="68" r="10" fill="url(#glass)" stroke="#c8741a" stroke-width="4"/>'
            '<ellipse cx="166" cy="62" rx="7" ry="4" fill="#fff" opacity=".8"/>')
    if facing_right:
        body = f'<g>{body}</g>'
    else:
        body = f'<g transform="translate(240 0) scale(-1 1)">{body}</g>'
    return svg(240, 130, body, defs)


# Cards for the help pictures: a cream face with its rank and suit in the top strip, as the table shows them.
SUIT_PATHS = {
    "heart": "M0 6C-9 -2 -6 -10 0 -5C6 -10 9 -2 0 6Z",
    "diamond": "M0 -8L6 0L0 8L-6 0Z",
    "club": "M0 -8A3.4 3.4 0 1 1 0 -1A3.4 3.4 0 1 1 -4 5A3.4 3.4 0 1 1 0 -1A3.4 3.4 0 1 1 4 5A3.4 3.4 0 1 1 0 -1Z"
            "M-1.5 2H1.5L3 9H-3Z",
    "spade": "M0 -8C6 -2 9 2 5 5C3 7 1 5 1 4L3 9H-3L-1 4C-1 5 -3 7 -5 5C-9 2 -6 -2 0 -8Z",
}
RED = {"heart", "diamond"}


def card(x, y, rank, suit, face_up=True, width=72, height=104, glow=False):
    if not face_up:
        return (f'<g transform="translate({x} {y})"><rect width="{width}" height="{height}" rx="8" fill="#fff"/>'
                f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="6" fill="url(#back)"/>'
                f'<circle cx="{width / 2}" cy="{height / 2}" r="12" fill="#fff" opacity=".35"/></g>')
    colour = "#e0384f" if suit in RED else "#1d2f4f"
    ring = (f'<rect x="-4" y="-4" width="{width + 8}" height="{height + 8}" rx="11" fill="none" '
            f'stroke="#ffd23c" stroke-width="5"/>') if glow else ""
    return (f'<g transform="translate({x} {y})">{ring}<rect width="{width}" height="{height}" rx="8" '
            f'fill="url(#face)" stroke="#c9d7e3" stroke-width="1.5"/>'
            f'<text x="8" y="27" font-family="Quicksand" font-weight="bold" font-size="24" '
            f'fill="{colour}">{rank}</text>'
            f'<path d="{SUIT_PATHS[suit]}" transform="translate({width - 15} 18) scale(1.1)" fill="{colour}"/>'
            f'<path d="{SUIT_PATHS[suit]}" transform="translate({width / 2} {height * 0.66}) scale(2.6)" '
            f'fill="{colour}"/></g>')


def arrow(x1, y1, x2, y2):
    return (f'<path d="M{x1} {y1}Q{(x1 + x2) / 2} {min(y1, y2) - 50} {x2} {y2}" fill="none" stroke="#fff" '
            f'stroke-width="9" stroke-linecap="round" opacity=".9"/>'
            f'<path d="M{x1} {y1}Q{(x1 + x2) / 2} {min(y1, y2) - 50} {x2} {y2}" fill="none" stroke="#ff8a3d" '
            f'stroke-width="5" stroke-linecap="round" stroke-dasharray="2 12"/>'
            f'<circle cx="{x2}" cy="{y2}" r="9" fill="#ff8a3d" stroke="#fff" stroke-width="3"/>')


def slot(x, y, label="A", width=72, height=104):
    return (f'<g transform="translate({x} {y})"><rect width="{width}" height="{height}" rx="8" fill="#ffffff" '
            f'opacity=".18" stroke="#ffffff" stroke-opacity=".6" stroke-width="2"/>'
            f'<text x="{width / 2}" y="{height / 2 + 12}" font-family="Quicksand" font-weight="bold" font-size="34" '
            f'text-anchor="middle" fill="#fff" opacity=".7">{label}</text></g>')


def help_page(content):
    """A 520 x 340 picture: a lagoon-blue table with light from above, and the page's cards."""
    defs = (gradient("water", "#4fc3e8", "#1f6fb0") + gradient("face", "#ffffff", "#f2f6fa")
            + gradient("back", "#4aa8ff", "#1a5fc4") + fading("light", 0.35))
    body = ('<rect width="520" height="340" rx="26" fill="url(#water)"/>'
            '<path d="M90 0L150 0L110 340L40 340Z" fill="url(#light)"/>'
            '<path d="M300 0L340 0L330 340L270 340Z" fill="url(#light)"/>'
            '<circle cx="470" cy="290" r="8" fill="#fff" opacity=".3"/>'
            '<circle cx="448" cy="250" r="5" fill="#fff" opacity=".3"/>'
            '<circle cx="60" cy="70" r="6" fill="#fff" opacity=".25"/>' + content)
    return svg(520, 340, body, defs)


def column(x, y, cards, step=34):
    parts = []
    for index, each in enumerate(cards):
        parts.append(card(x, y + index * step, *each))
    return "".join(parts)


HELP_PAGES = [
    # 1: build the columns down in alternating colours.
    column(120, 60, [("9", "spade", False), ("8", "heart"), ]) + card(300, 150, "7", "club", glow=True)
    + arrow(336, 150, 156, 140),
    # 2: aces go up to the foundations, then the suit in order: the two of hearts goes onto its ace.
    slot(60, 40) + card(160, 40, "A", "heart") + slot(260, 40) + slot(360, 40)
    + card(160, 190, "2", "heart", glow=True) + arrow(196, 190, 196, 80),
    # 3: only a king fills an empty column.
    slot(120, 110, "K") + card(320, 110, "K", "diamond", glow=True) + arrow(356, 110, 156, 130),
    # 4: tap the stock to turn cards; an empty stock turns the waste back over.
    # The arrow ends on the top edge of the turned card, between its rank and its suit, covering neither.
    card(390, 120, "", "spade", False) + card(250, 120, "Q", "club") + card(290, 120, "4", "diamond", glow=True)
    + arrow(426, 120, 330, 114),
    # 5: a run of cards moves together.
    column(100, 40, [("10", "spade"), ("9", "heart"), ("8", "club")]) + column(330, 60, [("J", "heart")])
    + arrow(136, 40, 366, 90),
    # 6: a tap plays a card where it fits; hint and undo help out.
    card(210, 110, "6", "heart", glow=True) + column(330, 70, [("7", "spade")])
    + f'<g transform="translate(120 210) scale(1.4)"><circle cx="24" cy="24" r="24" fill="#ffd23c"/>'
      f'{ICONS["icon_hint"]}</g>' + arrow(246, 130, 366, 120),
]


def named(text, name):
    """The picture under a name of its own, not its path: the word that code and tables ask for it by."""
    return text.replace("<svg ", f'<svg data-name="{name}" ', 1)


def write(folder, name, text):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text)


def main():
    out = sys.argv[2]
    level = os.path.join(out, "art", "level")
    for name, shape in ICONS.items():
        write(level, name, white_icon(shape))
    for name in GREY_ICONS:
        write(level, f"{name}_gray", white_icon(ICONS[name], GREY_FACE, GREY_SHADOW))
    write(level, "ui_item_icon_star_big", named(star(96), "ui_item_icon_star_big"))
    write(level, "icon_star", star())
    write(level, "icon_key", key())
    write(level, "icon_safe_box", safe_box())
    # The item table names the wand's icon by that word.
    write(level, "magic_stick", named(magic_stick(), "ui_item_icon_magic_stick"))
    write(level, "MiniGamePuzzle", named(puzzle_piece(), "MiniGamePuzzle"))
    write(level, "MiniGameBingoBall", named(bingo_ball(), "MiniGameBingoBall"))
    write(level, "dot", dot())
    write(level, "rounded", rounded())
    for theme, (top, bottom, rim) in HUD_THEMES.items():
        write(level, f"hud_{theme}", hud(top, bottom, rim))
        write(level, f"hud_bar_{theme}", hud(top, bottom, rim, 700, 164, sliced=False))
    write(level, "offer_bubble", offer_bubble())
    write(level, "submarine_left", submarine(False))
    write(level, "submarine_right", submarine(True))
    help_folder = os.path.join(out, "art", "help")
    for index, page in enumerate(HELP_PAGES, start=1):
        write(help_folder, f"ui_help_content_{index}", named(help_page(page), f"ui_help_content_{index}"))


if __name__ == "__main__":
    main()
