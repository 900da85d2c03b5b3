"""The ten card backs of backs.csv. A back is 102 x 160 units: a cream rim, a field of the back's colour lit from
above and covered in its pattern, and a medallion in the middle with its emblem. Patterns: waves, scales,
bubbles, lattice, kelp, stars, rays, checks, dots and rainbow; emblems: star, shell, fish, pearl, starfish, moon,
sun, anchor, jelly and wheel."""

import math

from drawing import (Picture, circle, darker, ellipse, group, lighter, mix, num, path, rounded, rounded_star,
                     star_points)

WIDTH, HEIGHT = 102, 160
INSET = 5


def pattern(picture, kind, base, light):
    items = []
    if kind == "waves":
        for row in range(17):
            y = 8 + row * 9.5
            d = "M-6 %s" % num(y)
            for x in range(-6, 110, 12):
                d += "Q%s %s %s %s" % (num(x + 6), num(y - 5), num(x + 12), num(y))
            items.append(path(d, fill="none", stroke=light, stroke_width=1.6, opacity=0.55))
    elif kind == "scales":
        for row in range(22):
            for column in range(9):
                x = column * 13 + (6.5 if row % 2 else 0)
                y = row * 7.5
                items.append(path("M%s %sA6.5 6.5 0 0 0 %s %s" % (num(x - 6.5), num(y), num(x + 6.5), num(y)),
                                  fill="none", stroke=light, stroke_width=1.3, opacity=0.6))
    elif kind == "bubbles":
        for index in range(46):
            x = (index * 37) % 100 + 1
            y = (index * 61) % 158 + 1
            r = 1.5 + (index * 7) % 5
            items.append(circle(x, y, r, fill="none", stroke=light, stroke_width=1.1, opacity=0.6))
            items.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.6))
    elif kind == "lattice":
        for index in range(-14, 16):
            x = index * 11
            items.append(path("M%s 0L%s 160" % (num(x), num(x + 90)), stroke=light, stroke_width=1.2, opacity=0.5))
            items.append(path("M%s 0L%s 160" % (num(x + 90), num(x)), stroke=light, stroke_width=1.2, opacity=0.5))
        for row in range(16):
            for column in range(10):
                items.append(circle(column * 11 + (5.5 if row % 2 else 0), row * 10 + 5, 1.1, fill=light,
                                    opacity=0.7))
    elif kind == "kelp":
        for column in range(8):
            x = 6 + column * 13
            d = "M%s 165" % num(x)
            for y in range(160, -10, -20):
                d += "Q%s %s %s %s" % (num(x + (5 if (y // 20) % 2 else -5)), num(y - 10), num(x), num(y - 20))
            items.append(path(d, fill="none", stroke=light, stroke_width=2.6, opacity=0.45, stroke_linecap="round"))
    elif kind == "stars":
        for index in range(40):
            x = (index * 0.618034 % 1) * 96 + 3
            y = (index * 0.7548777 % 1) * 152 + 4
            size = 1.2 + (index % 3) * 0.9
            items.append(path(star_points(x, y, size * 1.8, size * 0.75), fill=light, opacity=0.55 + (index % 2) * 0.2))
    elif kind == "rays":
        for index in range(24):
            a = math.radians(index * 15)
            b = math.radians(index * 15 + 7.5)
            items.append(path("M51 80L%s %sL%s %sZ" % (num(51 + 140 * math.cos(a)), num(80 + 140 * math.sin(a)),
                                                      num(51 + 140 * math.cos(b)), num(80 + 140 * math.sin(b))),
                              fill=light, opacity=0.35))
    elif kind == "checks":
        for row in range(17):
            for column in range(11):
                if (row + column) % 2 == 0:
                    items.append(rounded(column * 10, row * 10, 10, 10, 2.5, fill=light, opacity=0.35))
    elif kind == "dots":
        for row in range(17):
            for column in range(11):
                items.append(circle(column * 10 + (5 if row % 2 else 0), row * 10, 2.2, fill=light, opacity=0.5))
    elif kind == "rainbow":
        colours = ["#ff6b6b", "#ffa94d", "#ffd43b", "#69db7c", "#4dabf7", "#9775fa"]
        for index in range(-6, 30):
            items.append(path("M%s 0L%s 160" % (num(index * 9), num(index * 9 - 80)),
                              stroke=colours[index % len(colours)], stroke_width=5.5, opacity=0.55))
    return items


def emblem(picture, kind, colour, cx, cy):
    deep = darker(colour, 0.35)
    fill = picture.linear([(0, lighter(colour, 0.35)), (1, darker(colour, 0.1))])
    if kind == "star":
        return [path(star_points(cx, cy + 1, 14, 6.2), fill=deep), path(star_points(cx, cy, 14, 6.2), fill=fill)]
    if kind == "starfish":
        dots = [circle(cx + 8 * math.cos(math.radians(a)), cy + 8 * math.sin(math.radians(a)), 1, fill="#ffffff")
                for a in range(-90, 270, 72)]
        return [path(rounded_star(cx, cy + 1, 15, 6.5), fill=deep), path(rounded_star(cx, cy, 15, 6.5), fill=fill)] + dots
    if kind == "shell":
        items = [path("M%s %sC%s %s %s %s %s %sL%s %sZ" % (num(cx - 14), num(cy + 6), num(cx - 14), num(cy - 16),
                                                            num(cx + 14), num(cy - 16), num(cx + 14), num(cy + 6),
                                                            num(cx), num(cy + 12)), fill=fill)]
        for t in (-9, -4.5, 0, 4.5, 9):
            items.append(path("M%s %sL%s %s" % (num(cx), num(cy + 10), num(cx + t * 1.3), num(cy - 9 + abs(t) * 0.6)),
                              stroke=deep, stroke_width=1.2, stroke_linecap="round"))
        return items
    if kind == "fish":
        return [path("M%s %sL%s %sL%s %sZ" % (num(cx - 9), num(cy), num(cx - 16), num(cy - 7), num(cx - 16),
                                               num(cy + 7)), fill=deep),
                ellipse(cx + 2, cy, 12, 8.5, fill=fill), circle(cx + 7, cy - 2, 2.4, fill="#ffffff"),
                circle(cx + 7.6, cy - 1.8, 1.3, fill="#1f2440")]
    if kind == "pearl":
        return [path("M%s %sC%s %s %s %s %s %sZ" % (num(cx - 15), num(cy + 4), num(cx - 12), num(cy + 14),
                                                     num(cx + 12), num(cy + 14), num(cx + 15), num(cy + 4)),
                     fill="#ffb3c7"),
                circle(cx, cy - 1, 8, fill=picture.radial([(0, "#ffffff"), (1, "#e2d6e6")], cx=0.35, cy=0.3)),
                circle(cx - 2.5, cy - 4, 2, fill="#ffffff")]
    if kind == "moon":
        moon = "M%s %sA13 13 0 1 0 %s %sA10 10 0 0 1 %s %sZ" % (num(cx + 3), num(cy - 12.6), num(cx + 3),
                                                                 num(cy + 12.6), num(cx + 3), num(cy - 12.6))
        return [path(moon, fill=deep, transform="translate(0 1)"), path(moon, fill=fill)]
    if kind == "sun":
        items = [circle(cx, cy, 8, fill=fill)]
        for index in range(10):
            a = math.radians(index * 36)
            items.append(path("M%s %sL%s %s" % (num(cx + 10.5 * math.cos(a)), num(cy + 10.5 * math.sin(a)),
                                                 num(cx + 15 * math.cos(a)), num(cy + 15 * math.sin(a))),
                              stroke=colour, stroke_width=2.6, stroke_linecap="round"))
        return items
    if kind == "anchor":
        stroke = dict(fill="none", stroke=colour, stroke_width=3, stroke_linecap="round")
        return [circle(cx, cy - 11, 3, **stroke), path("M%s %sL%s %s" % (num(cx), num(cy - 8), num(cx), num(cy + 13)),
                                                       **stroke),
                path("M%s %sL%s %s" % (num(cx - 6), num(cy - 3), num(cx + 6), num(cy - 3)), **stroke),
                path("M%s %sQ%s %s %s %s" % (num(cx - 12), num(cy + 4), num(cx - 10), num(cy + 14), num(cx),
                                              num(cy + 13)), **stroke),
                path("M%s %sQ%s %s %s %s" % (num(cx + 12), num(cy + 4), num(cx + 10), num(cy + 14), num(cx),
                                              num(cy + 13)), **stroke)]
    if kind == "jelly":
        items = [path("M%s %sC%s %s %s %s %s %sZ" % (num(cx - 12), num(cy + 1), num(cx - 12), num(cy - 15),
                                                      num(cx + 12), num(cy - 15), num(cx + 12), num(cy + 1)),
                      fill=fill)]
        for x in (-7, -2.5, 2.5, 7):
            items.append(path("M%s %sQ%s %s %s %s" % (num(cx + x), num(cy + 1), num(cx + x + 3), num(cy + 7),
                                                       num(cx + x), num(cy + 13)), fill="none", stroke=colour,
                              stroke_width=1.8, stroke_linecap="round"))
        return items
    # The ship's wheel.
    items = [circle(cx, cy, 10, fill="none", stroke=colour, stroke_width=3.2), circle(cx, cy, 3.2, fill=colour)]
    for index in range(8):
        a = math.radians(index * 45)
        items.append(path("M%s %sL%s %s" % (num(cx + 3 * math.cos(a)), num(cy + 3 * math.sin(a)),
                                             num(cx + 15 * math.cos(a)), num(cy + 15 * math.sin(a))), stroke=colour,
                          stroke_width=2.4, stroke_linecap="round"))
    return items


def back(row):
    picture = Picture("card_back_%s" % row["id"], WIDTH, HEIGHT)
    base, light = row["base"], row["light"]
    picture.add(rounded(0, 0, WIDTH, HEIGHT, 10, fill="#e7e0cf"))
    picture.add(rounded(1.2, 1.2, WIDTH - 2.4, HEIGHT - 2.4, 9, fill=picture.linear([(0, "#ffffff"), (1, "#f1ece0")])))
    field = rounded(INSET, INSET, WIDTH - 2 * INSET, HEIGHT - 2 * INSET, 6.5)
    clip = picture.clip(field)
    inner = [rounded(INSET, INSET, WIDTH - 2 * INSET, HEIGHT - 2 * INSET, 6.5,
                     fill=picture.linear([(0, lighter(base, 0.22)), (0.55, base), (1, darker(base, 0.22))]))]
    inner.extend(pattern(picture, row["pattern"], base, light))
    inner.append(rounded(INSET, INSET, WIDTH - 2 * INSET, 30, 6.5,
                         fill=picture.linear([(0, "#ffffff", 0.35), (1, "#ffffff", 0)])))
    picture.add(group(inner, clip_path=clip))
    # The medallion, raised from the field.
    cx, cy = WIDTH / 2, HEIGHT / 2
    picture.add(circle(cx, cy + 1.8, 22, fill=darker(base, 0.45), opacity=0.45))
    picture.add(circle(cx, cy, 22, fill=picture.linear([(0, "#ffffff"), (1, mix("#ffffff", light, 0.5))])))
    picture.add(circle(cx, cy, 18.5, fill=picture.linear([(0, lighter(base, 0.15)), (1, darker(base, 0.25))])))
    picture.add(group(emblem(picture, row["emblem"], row["emblem_colour"], cx, cy)))
    picture.add(ellipse(cx - 6, cy - 11, 9, 4, fill="#ffffff", opacity=0.3, transform="rotate(-20 %s %s)" % (
        num(cx - 6), num(cy - 11))))
    return picture
