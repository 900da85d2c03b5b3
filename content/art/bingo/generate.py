"""Draws the bingo: its card, cells and daubs, the balls in their five colours, the clam boxes, the entrance icon,
the ball item and the three help pictures.

Usage: generate.py FOLDER OUT. Writes OUT/art/bingo/*.svg. Light from above, soft gradients and no outlines, as the
rest of the game. Standard library only.
"""

import os
import sys

# The drawing pieces the generators share sit one folder up; the content folder keeps no compiled copies.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from markup import linear, radial, svg, write  # noqa: E402

# The five columns' colours, B to O, which the balls share: (light, deep).
COLOURS = {
    "red": ("#ff8f8f", "#e03350"),
    "blue": ("#8fd0ff", "#2f74e6"),
    "green": ("#a6f08a", "#2fae4a"),
    "purple": ("#d9a8ff", "#8a46d8"),
    "yellow": ("#ffe88a", "#f2a81c"),
}
LETTERS = "BINGO"

BLUR = '<filter id="blur" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>'
GLOSS = ('<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" '
         'stop-opacity=".85"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')


def sphere(cx, cy, r, light, deep, ident, disc=True):
    """A glossy ball lit from above, with the white disc its number sits on."""
    defs = radial(f"b{ident}", [(0, light), (0.75, deep), (1, deep)], cy=0.3, r=0.75)
    body = (f'<ellipse cx="{cx}" cy="{cy + r * 0.9}" rx="{r * 0.8}" ry="{r * 0.22}" fill="#0b3a66" opacity=".25" '
            'filter="url(#blur)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#b{ident})"/>')
    if disc:
        body += (f'<circle cx="{cx}" cy="{cy + r * 0.04}" r="{r * 0.56}" fill="#fff"/>'
                 f'<circle cx="{cx}" cy="{cy + r * 0.04}" r="{r * 0.56}" fill="none" stroke="{deep}" '
                 f'stroke-opacity=".25" stroke-width="{r * 0.06}"/>')
    body += (f'<ellipse cx="{cx}" cy="{cy - r * 0.55}" rx="{r * 0.55}" ry="{r * 0.26}" fill="url(#gloss)"/>'
             f'<circle cx="{cx - r * 0.5}" cy="{cy - r * 0.35}" r="{r * 0.09}" fill="#fff" fill-opacity=".9"/>')
    return defs, body


def ball(colour, size=80):
    light, deep = COLOURS[colour]
    defs, body = sphere(size / 2, size / 2 - 3, size / 2 - 6, light, deep, colour)
    return svg(size, size, body, defs + GLOSS + BLUR)


def item_ball(size=96):
    """The ball as an item: a red ball with its B, for tips and reward lists."""
    light, deep = COLOURS["red"]
    defs, body = sphere(size / 2, size / 2 - 3, size / 2 - 8, light, deep, "item")
    body += (f'<text x="{size / 2}" y="{size / 2 + 9}" font-family="Quicksand" font-weight="bold" '
             f'font-size="{size * 0.3}" text-anchor="middle" fill="{deep}">B</text>')
    return svg(size, size, body, defs + GLOSS + BLUR, name="ui_item_icon_bingo_ball")


def card(width=500, height=570):
    """The card: a cream board in a blue rim, the five column letters along the top on their colours."""
    defs = (linear("rim", [(0, "#6fc4ff"), (1, "#2b6fd6")]) + linear("face", [(0, "#fffaf0"), (1, "#f4e6c8")]) +
            BLUR + GLOSS)
    body = (f'<rect x="8" y="14" width="{width - 16}" height="{height - 18}" rx="40" fill="#0b3a66" opacity=".3" '
            'filter="url(#blur)"/>'
            f'<rect x="4" y="4" width="{width - 8}" height="{height - 12}" rx="40" fill="url(#rim)"/>'
            f'<rect x="14" y="10" width="{width - 28}" height="26" rx="13" fill="#fff" fill-opacity=".3"/>'
            f'<rect x="18" y="92" width="{width - 36}" height="{height - 118}" rx="28" fill="url(#face)"/>')
    step = (width - 60) / 5
    for i, letter in enumerate(LETTERS):
        light, deep = list(COLOURS.values())[i]
        cx = 30 + step * (i + 0.5)
        body += (f'<circle cx="{cx}" cy="52" r="31" fill="{deep}"/>'
                 f'<ellipse cx="{cx}" cy="38" rx="20" ry="9" fill="#fff" fill-opacity=".45"/>'
                 f'<text x="{cx}" y="66" font-family="Quicksand" font-weight="bold" font-size="40" '
                 f'text-anchor="middle" fill="#fff">{letter}</text>')
    return svg(width, height, body, defs)


def cell(size=84):
    defs = linear("cell", [(0, "#ffffff"), (1, "#e9f2fb")])
    body = (f'<rect x="3" y="6" width="{size - 6}" height="{size - 8}" rx="18" fill="#9cb6d4" opacity=".55"/>'
            f'<rect x="3" y="3" width="{size - 6}" height="{size - 8}" rx="18" fill="url(#cell)"/>')
    return svg(size, size, body, defs)


def daub(size=84):
    """The red daub of a marked number: a round splash of ink with a wet gloss."""
    defs = radial("ink", [(0, "#ff8aa0"), (0.7, "#ea3d5e"), (1, "#c8264a")], cy=0.35) + GLOSS
    c = size / 2
    body = (f'<circle cx="{c}" cy="{c}" r="{c - 8}" fill="url(#ink)" fill-opacity=".88"/>'
            f'<circle cx="{c + 22}" cy="{c - 24}" r="5" fill="#ea3d5e" fill-opacity=".8"/>'
            f'<circle cx="{c - 26}" cy="{c + 22}" r="4" fill="#ea3d5e" fill-opacity=".8"/>'
            f'<ellipse cx="{c - 6}" cy="{c - 18}" rx="18" ry="8" fill="url(#gloss)"/>')
    return svg(size, size, body, defs)


def glow(size=120):
    defs = radial("glow", [(0, "#fff6b0"), (0.55, "#ffd44a"), (1, "#ffd44a00")], cy=0.5, r=0.5)
    return svg(size, size, f'<rect width="{size}" height="{size}" rx="30" fill="url(#glow)"/>', defs)


def clam(opened, size=120):
    """A reward box: a pink clam shell, closed with a glint, or open on its pearl."""
    defs = (linear("shell", [(0, "#ffc6dc"), (1, "#f0709f")]) + linear("inner", [(0, "#fff4f8"), (1, "#ffd0e2")]) +
            radial("pearl", [(0, "#ffffff"), (0.7, "#e6eaff"), (1, "#b8c2ee")], cy=0.3) + BLUR + GLOSS)
    c = size / 2
    ridges = "".join(f'<path d="M{c} {c + 34}L{c + dx} {c - 14}" stroke="#ffffff" stroke-opacity=".45" '
                     f'stroke-width="4" stroke-linecap="round"/>' for dx in (-34, -17, 0, 17, 34))
    base = (f'<ellipse cx="{c}" cy="{c + 44}" rx="44" ry="8" fill="#0b3a66" opacity=".25" filter="url(#blur)"/>'
            f'<path d="M{c - 48} {c + 14}Q{c} {c + 58} {c + 48} {c + 14}Z" fill="url(#shell)"/>')
    if opened:
        body = (base + f'<path d="M{c - 44} {c + 14}Q{c} {c + 40} {c + 44} {c + 14}Z" fill="url(#inner)"/>'
                f'<circle cx="{c}" cy="{c + 12}" r="15" fill="url(#pearl)"/>'
                f'<circle cx="{c - 5}" cy="{c + 6}" r="4" fill="#fff"/>'
                f'<path d="M{c - 48} {c + 6}Q{c - 40} {c - 46} {c} {c - 50}Q{c + 40} {c - 46} {c + 48} {c + 6}Q{c} '
                f'{c - 10} {c - 48} {c + 6}Z" fill="url(#shell)" transform="rotate(-14 {c - 48} {c + 6})"/>')
    else:
        body = (base + f'<path d="M{c - 48} {c + 14}Q{c - 44} {c - 40} {c} {c - 42}Q{c + 44} {c - 40} {c + 48} '
                f'{c + 14}Q{c} {c + 30} {c - 48} {c + 14}Z" fill="url(#shell)"/>' + ridges +
                f'<ellipse cx="{c}" cy="{c - 24}" rx="26" ry="9" fill="url(#gloss)"/>')
    return svg(size, size, body, defs)


def entrance_icon(size=120):
    """The home entrance: a small card with a ball rolling in front of it."""
    defs = linear("rim", [(0, "#6fc4ff"), (1, "#2b6fd6")]) + linear("face", [(0, "#fffaf0"), (1, "#f2e2c0")])
    body = (f'<g transform="rotate(-8 60 60)"><rect x="14" y="14" width="74" height="84" rx="14" fill="url(#rim)"/>'
            f'<rect x="20" y="32" width="62" height="60" rx="9" fill="url(#face)"/>')
    for row in range(3):
        for col in range(3):
            marked = (row, col) in ((0, 0), (1, 1), (2, 2))
            fill = "#ea3d5e" if marked else "#d5e3f2"
            body += f'<circle cx="{31 + col * 20}" cy="{43 + row * 19}" r="7" fill="{fill}"/>'
    body += '<rect x="20" y="18" width="62" height="9" rx="4.5" fill="#fff" fill-opacity=".4"/></g>'
    light, deep = COLOURS["yellow"]
    ball_defs, ball_body = sphere(84, 80, 26, light, deep, "icon")
    body += ball_body + ('<text x="84" y="89" font-family="Quicksand" font-weight="bold" font-size="22" '
                         f'text-anchor="middle" fill="{deep}">7</text>')
    return svg(size, size, body, defs + ball_defs + GLOSS + BLUR, name="MiniGameBingo")


def help_picture(kind, width=420, height=300):
    """The three help pages: win deals, draw balls, complete a line."""
    defs = (linear("sea", [(0, "#8fe3ff"), (1, "#2d8fd8")]) + linear("face", [(0, "#fffaf0"), (1, "#f2e2c0")]) +
            GLOSS + BLUR)
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" fill-opacity=".25"/>'
                    for x, y, r in ((40, 250, 9), (70, 210, 5), (370, 60, 8), (390, 110, 4), (350, 240, 6)))
    extra = ""
    if kind == "Windeal":
        for i, (x, rot) in enumerate(((130, -14), (200, 0), (270, 14))):
            body += (f'<g transform="rotate({rot} {x} 170)"><rect x="{x - 46}" y="100" width="92" height="128" '
                     f'rx="14" fill="#0b3a66" opacity=".2" filter="url(#blur)"/>'
                     f'<rect x="{x - 46}" y="96" width="92" height="128" rx="14" fill="#fff"/>'
                     f'<text x="{x - 30}" y="132" font-family="Quicksand" font-weight="bold" font-size="30" '
                     f'fill="{"#e03350" if i != 1 else "#243a5e"}">{"AKQ"[i]}</text></g>')
        body += ('<path d="M210 28l12 26 28 3-21 19 6 28-25-14-25 14 6-28-21-19 28-3z" fill="#ffd44a"/>'
                 '<path d="M210 36l8 18" stroke="#fff" stroke-opacity=".7" stroke-width="5" '
                 'stroke-linecap="round"/>')
        light, deep = COLOURS["red"]
        d, b = sphere(330, 224, 34, light, deep, "h1")
        extra, body = d, body + b + (f'<text x="330" y="236" font-family="Quicksand" font-weight="bold" '
                                     f'font-size="30" text-anchor="middle" fill="{deep}">+1</text>')
    elif kind == "BingoBall":
        for i, (colour, x, y) in enumerate((("red", 110, 190), ("blue", 210, 140), ("green", 310, 190))):
            light, deep = COLOURS[colour]
            d, b = sphere(x, y, 44, light, deep, f"h2{i}")
            extra += d
            body += b + (f'<text x="{x}" y="{y + 14}" font-family="Quicksand" font-weight="bold" font-size="36" '
                         f'text-anchor="middle" fill="{deep}">{(12, 27, 41)[i]}</text>')
        body += ('<path d="M200 270q10 -20 20 0" stroke="#fff" stroke-width="6" fill="none" '
                 'stroke-linecap="round"/>')
    else:
        body += (f'<rect x="100" y="36" width="220" height="230" rx="24" fill="#0b3a66" opacity=".2" '
                 'filter="url(#blur)"/><rect x="100" y="30" width="220" height="230" rx="24" fill="#2f74e6"/>'
                 '<rect x="112" y="60" width="196" height="188" rx="14" fill="url(#face)"/>')
        for row in range(5):
            for col in range(5):
                on = row == 2 or (row, col) in ((0, 1), (4, 3), (1, 4))
                x, y = 130 + col * 40, 78 + row * 36
                body += f'<circle cx="{x}" cy="{y}" r="13" fill="{"#ea3d5e" if on else "#d5e3f2"}"/>'
        body += ('<rect x="114" y="136" width="192" height="28" rx="14" fill="none" stroke="#ffd44a" '
                 'stroke-width="6"/>')
    # The help window frames its pictures in circles: the scene sits scaled into a round pool of its water.
    side = 300
    scale = 0.66
    round_body = (f'<circle cx="{side / 2}" cy="{side / 2}" r="{side / 2}" fill="url(#sea)"/>'
                  f'<g transform="translate({(side - width * scale) / 2:.1f} {(side - height * scale) / 2:.1f}) '
                  f'scale({scale})">{body}</g>')
    return svg(side, side, round_body, defs + extra, name=kind)


def tray(width=460, height=96):
    """The drawn balls' shelf: a sea-blue groove lit from above, its top in shade, stretched by nine slices."""
    defs = linear("tray", [(0, "#8ccbed"), (1, "#c4e9fb")])
    body = (f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="44" fill="url(#tray)"/>'
            f'<rect x="8" y="6" width="{width - 16}" height="14" rx="7" fill="#3d88bf" fill-opacity=".28"/>'
            f'<rect x="12" y="{height - 18}" width="{width - 24}" height="8" rx="4" fill="#fff" fill-opacity=".55"/>')
    return svg(width, height, body, defs, border=46)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    out = os.path.join(sys.argv[2], "art", "bingo")
    for colour in COLOURS:
        write(os.path.join(out, f"ball_{colour}.svg"), ball(colour))
    write(os.path.join(out, "item_ball.svg"), item_ball())
    write(os.path.join(out, "card.svg"), card())
    write(os.path.join(out, "cell.svg"), cell())
    write(os.path.join(out, "daub.svg"), daub())
    write(os.path.join(out, "glow.svg"), glow())
    write(os.path.join(out, "box_closed.svg"), clam(False))
    write(os.path.join(out, "box_open.svg"), clam(True))
    write(os.path.join(out, "icon.svg"), entrance_icon())
    write(os.path.join(out, "tray.svg"), tray())
    for kind in ("Windeal", "BingoBall", "ui_course_8"):
        write(os.path.join(out, f"help_{kind}.svg"), help_picture(kind))


if __name__ == "__main__":
    main()
