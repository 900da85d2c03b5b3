#!/usr/bin/env python3
"""Draws the album's reward boxes: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER, as the content build runs it.

Four chests, one for each box along the album's bar, growing richer from a wooden one to a golden one, each closed
(AlbumRewardItemUI_<n>_1) and opened with its glow and coins (AlbumRewardItemUI_<n>_2), as the reward table names
them. The style of the rest: soft gradients, no outlines, light from above, a soft shadow below."""

import os
import sys

# Body, darker body, band, lock, by box.
CHESTS = [
    ("#e0a060", "#a8642e", "#ffd66b", "#ffe9a0"),
    ("#6fc3ff", "#2a78d8", "#ffe27a", "#fff2b0"),
    ("#c59bff", "#7a4ee0", "#ffd66b", "#fff0a8"),
    ("#ffd54a", "#e09a1c", "#ffffff", "#fff7d0"),
]

W, H = 120, 110


def chest(body, dark, band, lock, opened):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" data-name="{name}">' %
             (W, H, W, H),
             '<defs>'
             '<linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
             '<stop offset="1" stop-color="%s"/></linearGradient>'
             '<linearGradient id="l" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
             '<stop offset="1" stop-color="%s"/></linearGradient>'
             '<radialGradient id="g"><stop offset="0" stop-color="#fff6b0"/>'
             '<stop offset="1" stop-color="#fff6b0" stop-opacity="0"/></radialGradient>'
             '<filter id="s" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="3"/></filter>'
             '</defs>' % (body, dark, band, lock),
             '<ellipse cx="60" cy="102" rx="44" ry="6" fill="#06294d" opacity="0.3" filter="url(#s)"/>']
    if opened:
        parts.append('<circle cx="60" cy="46" r="44" fill="url(#g)"/>')
        # The lid thrown back, and coins heaped in the box.
        parts.append('<path d="M18 44 Q24 10 60 8 Q96 10 102 44 L92 40 Q86 20 60 18 Q34 20 28 40 Z" fill="url(#b)"/>')
        parts.append('<path d="M30 40 Q36 24 60 22 Q84 24 90 40 Z" fill="%s" opacity="0.6"/>' % dark)
        for x, y in ((42, 52), (58, 48), (74, 52), (50, 58), (66, 58)):
            parts.append('<ellipse cx="%d" cy="%d" rx="10" ry="6" fill="#f5b82e"/>'
                         '<ellipse cx="%d" cy="%d" rx="8" ry="4.5" fill="#ffe27a"/>' % (x, y, x, y - 1))
    else:
        parts.append('<path d="M14 52 Q16 22 60 20 Q104 22 106 52 Z" fill="url(#b)"/>')
        parts.append('<path d="M22 46 Q26 30 60 28 Q94 30 98 46" fill="none" stroke="#ffffff" stroke-opacity="0.45" '
                     'stroke-width="5" stroke-linecap="round"/>')
    parts.append('<rect x="14" y="52" width="92" height="46" rx="10" fill="url(#b)"/>')
    parts.append('<rect x="14" y="52" width="92" height="10" fill="%s" opacity="0.5"/>' % dark)
    parts.append('<rect x="24" y="50" width="12" height="48" fill="url(#l)"/><rect x="84" y="50" width="12" height="48" '
                 'fill="url(#l)"/>')
    if not opened:
        parts.append('<rect x="50" y="46" width="20" height="24" rx="6" fill="url(#l)"/>'
                     '<circle cx="60" cy="56" r="3.5" fill="%s"/>' % dark)
    parts.append('<rect x="20" y="66" width="80" height="6" rx="3" fill="#ffffff" opacity="0.25"/>')
    parts.append('</svg>\n')
    return "".join(parts)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER")
    out = os.path.join(sys.argv[2], "art", "album_box")
    os.makedirs(out, exist_ok=True)
    for n, colours in enumerate(CHESTS, 1):
        for state, opened in ((1, False), (2, True)):
            name = "AlbumRewardItemUI_%d_%d" % (n, state)
            with open(os.path.join(out, "box%d_%d.svg" % (n, state)), "w") as svg:
                svg.write(chest(*colours, opened).replace("{name}", name))


if __name__ == "__main__":
    main()
