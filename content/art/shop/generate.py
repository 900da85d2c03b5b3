#!/usr/bin/env python3
"""Draws the shop's product pictures: coin piles that grow with the pack, gem heaps, the no-ads badge and the three
bundles (a chest spilling coins and gems): generate.py FOLDER_OF_THIS_SCRIPT OUTPUT_FOLDER.

Writes OUTPUT_FOLDER/art/shop/<name>.svg, each named for the product table's icon column."""

import os
import sys

SIZE = 128

DEFS = """
  <defs>
    <radialGradient id="coin" cx="0.42" cy="0.3" r="0.8">
      <stop offset="0" stop-color="#ffe98a"/><stop offset="0.55" stop-color="#ffc83a"/><stop offset="1" stop-color="#f29a12"/>
    </radialGradient>
    <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffd25a"/><stop offset="1" stop-color="#c9680a"/>
    </linearGradient>
    <linearGradient id="gem" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#b8f4ff"/><stop offset="0.5" stop-color="#4cc3f2"/><stop offset="1" stop-color="#1f6fc4"/>
    </linearGradient>
    <linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#c9823f"/><stop offset="1" stop-color="#7a4218"/>
    </linearGradient>
    <linearGradient id="band" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fff2a8"/><stop offset="1" stop-color="#e0a020"/>
    </linearGradient>
    <linearGradient id="red" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ff8a7a"/><stop offset="1" stop-color="#d2322a"/>
    </linearGradient>
    <linearGradient id="screen" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7fd8ff"/><stop offset="1" stop-color="#2b86d6"/>
    </linearGradient>
    <filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2.4"/></filter>
  </defs>"""


def coin(x, y, r=15):
    """A coin lying a little tilted, lit from above."""
    return (f'<ellipse cx="{x}" cy="{y + r * 0.2:.1f}" rx="{r}" ry="{r * 0.82:.1f}" fill="url(#rim)"/>'
            f'<ellipse cx="{x}" cy="{y:.1f}" rx="{r * 0.82:.1f}" ry="{r * 0.66:.1f}" fill="url(#coin)"/>'
            f'<ellipse cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.15:.1f}" '
            f'fill="#fff" opacity=".55"/>')


def gem(x, y, s=16):
    """A cut blue gem with a bright top facet."""
    return (f'<path d="M{x - s} {y - s * 0.3:.1f}L{x - s * 0.5:.1f} {y - s}H{x + s * 0.5:.1f}L{x + s} {y - s * 0.3:.1f}'
            f'L{x} {y + s}Z" fill="url(#gem)" stroke="#1a5aa8" stroke-width="1.5"/>'
            f'<path d="M{x - s * 0.5:.1f} {y - s}H{x + s * 0.5:.1f}L{x + s * 0.3:.1f} {y - s * 0.3:.1f}'
            f'H{x - s * 0.3:.1f}Z" fill="#fff" opacity=".55"/>')


def shadow(width=46):
    return f'<ellipse cx="64" cy="112" rx="{width}" ry="9" fill="#16345c" opacity=".35" filter="url(#soft)"/>'


def pile(count, draw, scale):
    """Items heaped in rows from the bottom, widest first."""
    parts, rows, left, y = [], [], count, 96
    width = 4
    while left > 0:
        take = min(width, left)
        rows.append(take)
        left -= take
        width = max(1, width - 1)
    for take in rows:
        step = scale * 1.55
        start = 64 - step * (take - 1) / 2
        for i in range(take):
            parts.append(draw(round(start + i * step), y, scale))
        y -= scale * 1.15
    return "".join(parts)


def chest(extra):
    """An open chest with gold bands and its contents spilling over the rim."""
    return (shadow(50) + extra +
            '<rect x="22" y="62" width="84" height="46" rx="8" fill="url(#wood)" stroke="#5a2e0e" stroke-width="3"/>'
            '<rect x="22" y="62" width="84" height="10" rx="4" fill="url(#band)"/>'
            '<rect x="56" y="66" width="16" height="22" rx="4" fill="url(#band)" stroke="#a8700c" stroke-width="2"/>'
            '<rect x="30" y="78" width="68" height="5" rx="2" fill="#fff" opacity=".18"/>')


def no_ads():
    """A small screen with "AD" crossed by a red ring."""
    return (shadow(40) +
            '<rect x="26" y="30" width="76" height="62" rx="12" fill="#1d4f8f"/>'
            '<rect x="32" y="36" width="64" height="50" rx="8" fill="url(#screen)"/>'
            '<text x="64" y="72" font-family="Quicksand" font-weight="700" font-size="28" fill="#fff" '
            'text-anchor="middle">AD</text>'
            '<circle cx="64" cy="61" r="40" fill="none" stroke="url(#red)" stroke-width="10"/>'
            '<path d="M36 33L92 89" stroke="url(#red)" stroke-width="10" stroke-linecap="round"/>'
            '<ellipse cx="50" cy="28" rx="16" ry="5" fill="#fff" opacity=".45" transform="rotate(-20 50 28)"/>')


def svg(name, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}" '
            f'data-name="{name}">\n  <!-- A shop product picture, drawn by generate.py. -->{DEFS}\n  {body}\n</svg>\n')


def main(output):
    folder = os.path.join(output, "art", "shop")
    os.makedirs(folder, exist_ok=True)
    pictures = {"shop_icon_noads": no_ads()}
    for index, count in enumerate((3, 6, 9, 12), start=1):
        pictures[f"shop_icon_coin_{index}"] = shadow() + pile(count, coin, 20 if count < 9 else 17)
    for index, count in enumerate((2, 4, 7), start=1):
        pictures[f"shop_icon_shell_{index}"] = shadow() + pile(count, gem, 19 if count < 7 else 16)
    pictures["shop_icon_starter"] = chest(coin(46, 60, 13) + gem(78, 58, 12))
    pictures["shop_icon_explorer"] = chest(coin(40, 62, 13) + coin(62, 54, 13) + gem(86, 58, 12))
    pictures["shop_icon_aquarist"] = chest(coin(36, 62, 13) + coin(58, 52, 14) + gem(80, 50, 13) +
                                           gem(94, 64, 11) + coin(48, 44, 11))
    for name, body in pictures.items():
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg(name, body))


if __name__ == "__main__":
    main(sys.argv[2])
