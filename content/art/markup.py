"""The SVG markup that the generators share: the document around a drawing, its gradients, and the writing of it."""

import os


def svg(width, height, body, defs="", name=None, border=None, view=None, extra=""):
    """A whole drawing of width by height. `name` is the asset name the pack gives it, `border` a nine-slice's
    edges, `view` another view box, and `extra` more attributes of the root, written as they stand."""
    view = view or f"0 0 {width} {height}"
    named = f' data-name="{name}"' if name else ""
    sliced = f' data-border="{border}"' if border else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="{view}"{named}'
            f'{sliced}{extra}>\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def linear(name, stops, x2=0, y2=1):
    """A gradient from the top (or toward x2, y2) through `stops` of (offset, colour)."""
    parts = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">{parts}</linearGradient>'


def radial(name, stops, cx=0.5, cy=0.4, r=0.6):
    parts = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">{parts}</radialGradient>'


def write(path, text):
    """Writes a drawing to `path`, making its folders."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
