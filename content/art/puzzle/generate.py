"""Draws the puzzle pictures, their 36 pieces each, and the window's chests and board.

Usage: generate.py FOLDER OUT. Writes OUT/art/puzzle_<id>/*.svg: the whole picture "puzzle_<id>" and the pieces
"puzzle_<id>_<k>", k = 1..36 row by row from the top left, each the picture seen through its sixth-by-sixth window,
and OUT/art/puzzle/*.svg: the chests (closed, glowing, open), the empty board and the help pictures. Light from
above, soft gradients, as the rest of the game. Standard library only.
"""

import math
import os
import random
import sys

# The drawing pieces the generators share sit one folder up; the content folder keeps no compiled copies.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from markup import linear, radial, svg, write  # noqa: E402

SIZE = 480
GRID = 6
PIECE = SIZE // GRID


def bubbles(seed, count, top=0, bottom=SIZE):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x, y, r = rng.uniform(20, SIZE - 20), rng.uniform(top, bottom), rng.uniform(3, 10)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="#ffffff" fill-opacity=".18" '
                   f'stroke="#ffffff" stroke-opacity=".55" stroke-width="1.5"/>'
                   f'<circle cx="{x - r * .35:.1f}" cy="{y - r * .35:.1f}" r="{r * .3:.1f}" fill="#fff" '
                   f'fill-opacity=".8"/>')
    return "".join(out)


def rays(opacity=0.22):
    return "".join(f'<path d="M{x} 0L{x + w} 0L{x + w - 70} {SIZE}L{x - 110} {SIZE}Z" fill="url(#ray)" '
                   f'opacity="{opacity}"/>' for x, w in ((70, 50), (210, 34), (340, 60)))


def fish(x, y, scale, body, fin, stripe=None, flip=False):
    """A round friendly fish facing left (or right), lit from above."""
    s = -scale if flip else scale
    stripes = ""
    if stripe:
        stripes = (f'<path d="M-8 -30C-2 -10 -2 10 -8 30" stroke="{stripe}" stroke-width="9" fill="none"/>'
                   f'<path d="M18 -24C23 -8 23 8 18 24" stroke="{stripe}" stroke-width="8" fill="none"/>')
    return (f'<g transform="translate({x} {y}) scale({s} {scale})">'
            f'<path d="M36 0L66 -24Q60 0 66 24Z" fill="{fin}"/>'
            f'<path d="M-4 -32Q12 -52 26 -30Z" fill="{fin}"/>'
            f'<ellipse cx="0" cy="0" rx="44" ry="34" fill="{body}"/>'
            f'<ellipse cx="0" cy="-12" rx="34" ry="18" fill="#fff" fill-opacity=".28"/>'
            f'{stripes}'
            f'<ellipse cx="-24" cy="-6" rx="10" ry="11" fill="#fff"/>'
            f'<circle cx="-26" cy="-5" r="6" fill="#14233d"/><circle cx="-28" cy="-8" r="2.2" fill="#fff"/>'
            f'<path d="M-40 10Q-34 15 -28 11" stroke="#14233d" stroke-width="2.5" fill="none" '
            f'stroke-linecap="round"/>'
            f'<path d="M4 6Q14 20 4 24" fill="{fin}" fill-opacity=".85"/></g>')


def coral(x, base, height, color, light, seed):
    rng = random.Random(seed)
    out = [f'<path d="M{x - 10} {base}Q{x - 6} {base - height * .5} {x} {base - height}Q{x + 6} '
           f'{base - height * .5} {x + 10} {base}Z" fill="{color}"/>']
    for i in range(3):
        side = -1 if i % 2 else 1
        h = height * rng.uniform(.45, .75)
        bx = x + side * rng.uniform(18, 34)
        out.append(f'<path d="M{x} {base - height * .3}Q{bx} {base - h * .6} {bx} {base - h}" stroke="{color}" '
                   f'stroke-width="11" fill="none" stroke-linecap="round"/>'
                   f'<circle cx="{bx}" cy="{base - h}" r="7" fill="{light}"/>')
    out.append(f'<circle cx="{x}" cy="{base - height}" r="8" fill="{light}"/>')
    return "".join(out)


def kelp(x, base, height, color, phase):
    points = []
    for i in range(9):
        t = i / 8
        points.append((x + math.sin(t * 5 + phase) * 14, base - t * height))
    d = "M" + " ".join(f"{px:.1f} {py:.1f}" for px, py in points)
    leaves = "".join(f'<ellipse cx="{px + 10:.1f}" cy="{py:.1f}" rx="14" ry="6" fill="{color}" '
                     f'transform="rotate(-30 {px + 10:.1f} {py:.1f})"/>' for px, py in points[2:8:2])
    return f'<path d="{d}" stroke="{color}" stroke-width="9" fill="none" stroke-linecap="round"/>{leaves}'


def reef():
    """A sunny reef: two striped fish over corals and a starfish."""
    defs = (linear("water", [(0, "#7fe0ff"), (0.55, "#2aa6e8"), (1, "#1467c0")])
            + linear("sand", [(0, "#ffe6a8"), (1, "#e8b768")]) + linear("ray", [(0, "#ffffff"), (1, "#ffffff00")]))
    body = (f'<rect width="{SIZE}" height="{SIZE}" fill="url(#water)"/>' + rays()
            + '<path d="M0 390Q120 360 240 384T480 376V480H0Z" fill="url(#sand)"/>'
            + '<path d="M0 405Q140 385 260 402T480 398" stroke="#fff4d2" stroke-width="4" fill="none" opacity=".7"/>'
            + coral(70, 410, 130, "#ff6f8e", "#ffc2d0", 1) + coral(400, 405, 150, "#ff9f43", "#ffe0a8", 2)
            + coral(300, 420, 80, "#b46cff", "#e2c6ff", 3) + kelp(180, 420, 170, "#2fbf71", 0.5)
            + '<g transform="translate(236 440) rotate(12)"><path d="M0 -26L8 -8L27 -8L12 4L18 23L0 12L-18 23L-12 4'
              'L-27 -8L-8 -8Z" fill="#ff8a5c" stroke="#e4603a" stroke-width="3" stroke-linejoin="round"/>'
              '<circle cx="0" cy="0" r="4" fill="#ffd0b8"/></g>'
            + fish(170, 190, 1.5, "#ff8c2a", "#ff6a00", "#ffffff")
            + fish(350, 290, 0.95, "#ffd23c", "#ffab1e", "#3a7bd5", flip=True)
            + bubbles(7, 10, 40, 340))
    return body, defs


def wreck():
    """A sunken ship at dusk with its open treasure chest and a curious turtle."""
    defs = (linear("water", [(0, "#4fd2e8"), (0.5, "#2277c9"), (1, "#123f8a")])
            + linear("sand", [(0, "#f1d295"), (1, "#c99956")]) + linear("ray", [(0, "#ffffff"), (1, "#ffffff00")])
            + linear("wood", [(0, "#b77a48"), (1, "#6e4326")]) + linear("gold", [(0, "#fff2a0"), (1, "#f0a91e")])
            + linear("shell", [(0, "#7bd88f"), (1, "#2f9e5a")]))
    planks = "".join(f'<path d="M{40 + i * 26} 250L{52 + i * 26} 372" stroke="#5a341b" stroke-width="3" '
                     f'opacity=".5"/>' for i in range(9))
    body = (f'<rect width="{SIZE}" height="{SIZE}" fill="url(#water)"/>' + rays(0.18)
            + '<path d="M20 260L300 240L280 380L60 392Z" fill="url(#wood)"/>' + planks
            + '<path d="M200 246L206 70L214 70L220 244Z" fill="#7c4a2a"/>'
            + '<path d="M214 86Q290 120 214 180Z" fill="#f4ead2" opacity=".85"/>'
            + '<circle cx="110" cy="310" r="18" fill="#2a5ea8" stroke="#4a2b16" stroke-width="6"/>'
            + '<circle cx="190" cy="305" r="18" fill="#2a5ea8" stroke="#4a2b16" stroke-width="6"/>'
            + '<path d="M0 400Q140 370 260 398T480 380V480H0Z" fill="url(#sand)"/>'
            + '<g transform="translate(360 404)"><rect x="-50" y="-40" width="100" height="52" rx="8" fill="url(#wood)"/>'
              '<path d="M-50 -40Q0 -90 50 -40Z" fill="#8c5530"/>'
              '<ellipse cx="0" cy="-40" rx="44" ry="14" fill="url(#gold)"/>'
              '<circle cx="-18" cy="-46" r="9" fill="url(#gold)" stroke="#d98a12" stroke-width="2"/>'
              '<circle cx="12" cy="-50" r="9" fill="url(#gold)" stroke="#d98a12" stroke-width="2"/>'
              '<rect x="-50" y="-18" width="100" height="8" fill="#e0b040"/>'
              '<rect x="-8" y="-24" width="16" height="18" rx="3" fill="#ffe070"/></g>'
            + '<g transform="translate(330 170) rotate(-10)"><ellipse cx="-46" cy="0" rx="20" ry="15" fill="#8fdc7a"/>'
              '<path d="M-10 -28L-40 -52L-22 -20Z" fill="#8fdc7a"/><path d="M10 28L-20 54L-8 22Z" fill="#8fdc7a"/>'
              '<path d="M20 -26L44 -48L34 -16Z" fill="#8fdc7a"/>'
              '<ellipse cx="0" cy="0" rx="46" ry="34" fill="url(#shell)"/>'
              '<path d="M-20 -20L0 -30L20 -20L20 0L0 10L-20 0Z" fill="#a6ecb0" opacity=".55"/>'
              '<circle cx="-52" cy="-4" r="5" fill="#14233d"/><circle cx="-53" cy="-6" r="1.8" fill="#fff"/></g>'
            + kelp(440, 400, 150, "#2fbf71", 1.3) + kelp(30, 410, 120, "#27a862", 2.1)
            + bubbles(11, 9, 30, 300))
    return body, defs


def jellies():
    """A moonlit deep with glowing jellyfish and a sleepy whale far off."""
    defs = (linear("water", [(0, "#3a7ad8"), (0.6, "#1b3f95"), (1, "#0f2462")])
            + radial("moon", [(0, "#fffbe0"), (0.5, "#fff3b0"), (1, "#fff3b000")])
            + radial("jelly", [(0, "#ffe4ff"), (0.6, "#f39cff"), (1, "#b95ee8")], cy=0.3)
            + radial("jelly2", [(0, "#e0fbff"), (0.6, "#7ee8ff"), (1, "#3aa8e8")], cy=0.3)
            + linear("rock", [(0, "#5671b8"), (1, "#2a3a78")]) + linear("ray", [(0, "#ffffff"), (1, "#ffffff00")]))

    def jelly(x, y, s, fill):
        tails = "".join(f'<path d="M{dx} 18Q{dx + 8} 50 {dx - 4} 80Q{dx + 6} 100 {dx} 118" stroke="#ffd8ff" '
                        f'stroke-width="4" fill="none" opacity=".75" stroke-linecap="round"/>' for dx in (-22, -8, 8, 22))
        return (f'<g transform="translate({x} {y}) scale({s})">' + tails
                + f'<circle cx="0" cy="0" r="70" fill="{fill}" opacity=".18"/>'
                  f'<path d="M-40 20Q-44 -44 0 -46Q44 -44 40 20Q30 12 20 20Q10 12 0 20Q-10 12 -20 20Q-30 12 -40 20Z" '
                  f'fill="{fill}"/><ellipse cx="-10" cy="-24" rx="16" ry="9" fill="#fff" opacity=".6"/>'
                  '<circle cx="-12" cy="0" r="4" fill="#3a1650"/><circle cx="12" cy="0" r="4" fill="#3a1650"/>'
                  '<path d="M-6 8Q0 13 6 8" stroke="#3a1650" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
                  '<circle cx="-22" cy="8" r="5" fill="#ff7fb0" opacity=".6"/>'
                  '<circle cx="22" cy="8" r="5" fill="#ff7fb0" opacity=".6"/></g>')

    stars = "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#fff" opacity=".6"/>'
                    for x, y in ((40, 40), (120, 90), (260, 30), (420, 120), (300, 150), (80, 200)))
    body = (f'<rect width="{SIZE}" height="{SIZE}" fill="url(#water)"/>' + stars
            + '<circle cx="380" cy="70" r="70" fill="url(#moon)"/><circle cx="380" cy="70" r="30" fill="#fffbe6"/>'
            + rays(0.12)
            + '<g opacity=".55"><path d="M60 250Q150 200 250 240Q290 230 320 200Q310 240 330 270Q300 262 260 262'
              'Q160 300 60 250Z" fill="#2c5bb0"/><circle cx="100" cy="245" r="4" fill="#0f2462"/></g>'
            + '<path d="M0 420Q80 370 170 410Q260 360 340 400Q420 380 480 410V480H0Z" fill="url(#rock)"/>'
            + coral(400, 440, 80, "#ff7fb0", "#ffd0e4", 5) + kelp(110, 440, 110, "#39c3a0", 0.4)
            + jelly(160, 300, 1.0, "url(#jelly)") + jelly(330, 220, 0.75, "url(#jelly2)")
            + jelly(420, 330, 0.5, "url(#jelly)") + bubbles(23, 8, 60, 380))
    return body, defs


PICTURES = {25001: reef, 25002: wreck, 25003: jellies}


def chest(state):
    """A treasure chest: closed, glowing (ready) or open with its coins out."""
    defs = (linear("wood", [(0, "#d08a4e"), (1, "#8a4f26")]) + linear("band", [(0, "#ffe27a"), (1, "#e09a1c")])
            + radial("glow", [(0, "#fff6b0"), (1, "#fff6b000")]))
    glow = '<circle cx="60" cy="56" r="58" fill="url(#glow)"/>' if state != "closed" else ""
    if state == "open":
        lid = ('<path d="M18 46L24 14Q60 2 96 14L102 46Z" fill="url(#wood)" stroke="#6a3a18" stroke-width="3"/>'
               '<ellipse cx="60" cy="52" rx="40" ry="9" fill="#ffe27a"/>'
               '<circle cx="48" cy="48" r="8" fill="url(#band)"/><circle cx="70" cy="46" r="8" fill="url(#band)"/>')
    else:
        lid = ('<path d="M16 56Q16 24 60 22Q104 24 104 56Z" fill="url(#wood)" stroke="#6a3a18" stroke-width="3"/>'
               '<path d="M26 34Q60 26 94 34" stroke="#fff" stroke-opacity=".35" stroke-width="4" fill="none"/>')
    body = (glow + '<ellipse cx="60" cy="104" rx="44" ry="8" fill="#0d4f9a" opacity=".25"/>'
            + '<rect x="16" y="54" width="88" height="48" rx="8" fill="url(#wood)" stroke="#6a3a18" stroke-width="3"/>'
            + lid + '<rect x="16" y="54" width="88" height="9" fill="url(#band)"/>'
            + '<rect x="50" y="52" width="20" height="24" rx="4" fill="url(#band)" stroke="#b8760e" stroke-width="2"/>'
            + '<circle cx="60" cy="63" r="3.5" fill="#6a3a18"/>')
    return svg(120, 112, body, defs)


def board():
    """The sunken tray the pieces lie in, with faint slot lines."""
    lines = "".join(f'<path d="M{i * PIECE + 12} 12V{SIZE + 12}M12 {i * PIECE + 12}H{SIZE + 12}" stroke="#9ab8dc" '
                    f'stroke-width="2" opacity=".6"/>' for i in range(1, GRID))
    defs = linear("tray", [(0, "#cfe4fb"), (1, "#e9f3ff")])
    body = (f'<rect x="2" y="4" width="{SIZE + 20}" height="{SIZE + 20}" rx="22" fill="#0d4f9a" opacity=".25"/>'
            f'<rect x="0" y="0" width="{SIZE + 24}" height="{SIZE + 24}" rx="22" fill="#2a7fd6"/>'
            f'<rect x="8" y="8" width="{SIZE + 8}" height="{SIZE + 8}" rx="16" fill="url(#tray)"/>' + lines)
    return svg(SIZE + 24, SIZE + 24, body, defs)


def help_picture():
    """Win a deal, a piece flies into the picture."""
    defs = (linear("card", [(0, "#ffffff"), (1, "#e6eefa")]) + linear("water", [(0, "#7fe0ff"), (1, "#2a86d8")]) +
            linear("piece", [(0, "#c89bff"), (1, "#7b45d6")]))
    body = ('<rect x="10" y="30" width="90" height="128" rx="12" fill="url(#card)" stroke="#9ab8dc" stroke-width="3"/>'
            '<text x="55" y="108" font-family="Quicksand" font-weight="700" font-size="46" fill="#d8323c" '
            'text-anchor="middle">A</text>'
            '<path d="M112 94Q160 40 206 84" stroke="#ffb52e" stroke-width="8" fill="none" stroke-linecap="round"/>'
            '<path d="M196 66L214 88L188 94Z" fill="#ffb52e"/>'
            '<rect x="220" y="20" width="150" height="150" rx="14" fill="url(#water)" stroke="#2a7fd6" stroke-width="5"/>'
            f'<g transform="translate(252 52) scale(1.35)"><path d="{PIECE_SHAPE}" fill="#3a1a80" opacity=".3" '
            'transform="translate(0 3)"/>'
            f'<path d="{PIECE_SHAPE}" fill="url(#piece)" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>'
            '<ellipse cx="30" cy="24" rx="13" ry="4.5" fill="#fff" opacity=".45"/></g>')
    return svg(380, 180, body, defs)


# The jigsaw piece of the puzzle's item icon, in a 64-unit box.
PIECE_SHAPE = "M12 18H24A7 7 0 1 1 38 18H50V30A7 7 0 1 1 50 44V56H38A7 7 0 1 0 24 56H12V44A7 7 0 1 0 12 30Z"


def white_icon(shape):
    """A button icon: the shape in white over a soft blue copy two units lower, as the shared icons."""
    shadow = shape.replace("#fff", "#0d4f9a")
    return svg(48, 48, f'<g transform="translate(0 2)" opacity=".35">{shadow}</g>\n{shape}')


ICON_HELP = ('<path d="M16 17A8 8 0 1 1 28 24C25 26 24 27 24 31" fill="none" stroke="#fff" stroke-width="7" '
             'stroke-linecap="round"/><circle cx="24" cy="40" r="4.5" fill="#fff"/>')
ICON_CLOCK = ('<circle cx="24" cy="25" r="17" fill="none" stroke="#fff" stroke-width="5"/>'
              '<path d="M24 15V25L31 30" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" '
              'stroke-linejoin="round"/>')


def main():
    out = sys.argv[2]
    for picture_id, draw in PICTURES.items():
        body, defs = draw()
        # A soft rounded inner light over the whole picture.
        body += f'<rect width="{SIZE}" height="{SIZE}" fill="url(#shine)"/>'
        defs += linear("shine", [(0, "#ffffff33"), (0.3, "#ffffff00"), (1, "#00000018")])
        folder = os.path.join(out, "art", f"puzzle_{picture_id}")
        write(os.path.join(folder, "whole.svg"), svg(SIZE, SIZE, body, defs, name=f"puzzle_{picture_id}"))
        for k in range(1, GRID * GRID + 1):
            row, col = divmod(k - 1, GRID)
            view = f"{col * PIECE} {row * PIECE} {PIECE} {PIECE}"
            write(os.path.join(folder, f"piece_{k:02d}.svg"),
                  svg(PIECE, PIECE, body, defs, view=view, name=f"puzzle_{picture_id}_{k}"))
    ui = os.path.join(out, "art", "puzzle")
    for state in ("closed", "ready", "open"):
        write(os.path.join(ui, f"chest_{state}.svg"), chest(state))
    write(os.path.join(ui, "board.svg"), board())
    write(os.path.join(ui, "help_win.svg"), help_picture())
    write(os.path.join(ui, "icon_help.svg"), white_icon(ICON_HELP))
    write(os.path.join(ui, "icon_clock.svg"), white_icon(ICON_CLOCK))


if __name__ == "__main__":
    main()
