"""The colours that the drawings of the cards and of the sea creatures share: mixing by hex, lighter toward white,
darker toward the one blue-grey ink of the whole sea (never black), and numbers as short as SVG needs them."""

INK = "#17405c"


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def hex_of(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca, cb = rgb(a), rgb(b)
    return hex_of(*(x + (y - x) * t for x, y in zip(ca, cb)))


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, INK, t)


def num(value):
    text = "%.2f" % value
    return text.rstrip("0").rstrip(".") if "." in text else text
