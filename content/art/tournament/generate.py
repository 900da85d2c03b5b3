"""Draws the star tournament: its golden cup with a star, a place's laurel, and the help pictures.

Usage: generate.py FOLDER OUT. Writes OUT/art/tournament/*.svg. Light from above, soft gradients, as the rest of the
game. Standard library only.
"""

import os
import sys

# The drawing pieces the generators share sit one folder up; the content folder keeps no compiled copies.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from markup import linear, svg, write  # noqa: E402

BLUR = '<filter id="blur" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="4"/></filter>'


def star(cx, cy, r, fill, inner=0.45):
    import math
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * inner
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="{fill}" stroke-width="3" stroke-linejoin="round"/>'


def cup(size=240):
    """The tournament cup: gold, lit from the upper left, with a star on its bowl."""
    defs = (linear("gold", [(0, "#fff09a"), (0.45, "#ffc933"), (1, "#e08a12")], x2=1, y2=1) +
            linear("base", [(0, "#5aa9f0"), (1, "#2b62c4")]) + BLUR)
    c = size / 2
    body = (f'<ellipse cx="{c}" cy="{size - 16}" rx="76" ry="12" fill="#0b3a66" opacity=".3" filter="url(#blur)"/>'
            f'<path d="M{c - 58} 50C{c - 110} 46 {c - 104} 120 {c - 46} 124" stroke="url(#gold)" stroke-width="14" '
            'fill="none" stroke-linecap="round"/>'
            f'<path d="M{c + 58} 50C{c + 110} 46 {c + 104} 120 {c + 46} 124" stroke="url(#gold)" stroke-width="14" '
            'fill="none" stroke-linecap="round"/>'
            f'<path d="M{c - 70} 30H{c + 70}V70C{c + 70} 130 {c + 36} 156 {c} 158C{c - 36} 156 {c - 70} 130 '
            f'{c - 70} 70Z" fill="url(#gold)"/>'
            f'<rect x="{c - 12}" y="156" width="24" height="30" fill="#e8a21c"/>'
            f'<rect x="{c - 56}" y="184" width="112" height="36" rx="12" fill="url(#base)"/>'
            f'<rect x="{c - 48}" y="190" width="96" height="8" rx="4" fill="#fff" fill-opacity=".35"/>'
            f'<ellipse cx="{c}" cy="30" rx="70" ry="12" fill="#fff3b0"/>'
            + star(c, 92, 34, "#ffffff") +
            f'<path d="M{c - 52} 50Q{c - 52} 110 {c - 24} 136" stroke="#fff" stroke-opacity=".55" stroke-width="8" '
            'fill="none" stroke-linecap="round"/>')
    return svg(size, size, body, defs)


def help_picture(width=420, height=260):
    """The how-to page: a won deal's stars rising up a ladder of places."""
    defs = linear("sea", [(0, "#8fe3ff"), (1, "#2d8fd8")]) + BLUR
    body = f'<rect width="{width}" height="{height}" rx="32" fill="url(#sea)"/>'
    for i, (h, colour) in enumerate(((110, "#b9c4d4"), (160, "#ffc933"), (80, "#d9803f"))):
        x = 100 + i * 110
        body += (f'<rect x="{x - 44}" y="{height - 20 - h}" width="88" height="{h}" rx="12" fill="{colour}"/>'
                 f'<rect x="{x - 36}" y="{height - 12 - h}" width="72" height="10" rx="5" fill="#fff" '
                 'fill-opacity=".4"/>'
                 f'<text x="{x}" y="{height - 36}" font-family="Quicksand" font-weight="bold" font-size="40" '
                 f'text-anchor="middle" fill="#fff">{(2, 1, 3)[i]}</text>')
    body += star(210, 50, 30, "#ffe45c") + star(300, 80, 18, "#ffe45c") + star(120, 90, 16, "#ffe45c")
    return svg(width, height, body, defs)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    out = os.path.join(sys.argv[2], "art", "tournament")
    write(os.path.join(out, "cup.svg"), cup())
    write(os.path.join(out, "help.svg"), help_picture())


if __name__ == "__main__":
    main()
