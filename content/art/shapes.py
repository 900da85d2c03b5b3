"""The geometry that the drawings of the cards and of the sea creatures share."""

import math


def band_outline(points, widths):
    """The outline of a band along a line of points, each with its own half-width: down one side and back up the
    other, for a tentacle or a leg that tapers."""
    left, right = [], []
    for index, (x, y) in enumerate(points):
        ax, ay = points[max(0, index - 1)]
        bx, by = points[min(len(points) - 1, index + 1)]
        dx, dy = bx - ax, by - ay
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * widths[index], dx / length * widths[index]
        left.append((x + nx, y + ny))
        right.append((x - nx, y - ny))
    return left + list(reversed(right))
