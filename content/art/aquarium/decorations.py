"""The decorations that a player places in an aquarium, each drawn standing on its base. Each returns an Svg."""

import math

from drawing import Svg, blob, darker, lighter, mix, num, star

# The chest's hinge, where the lid meets the box, from the top of its 170 by 150 picture.
CHEST_HINGE = 68


def chest_lid(svg):
    """The lid stands open behind the box; we see its inside."""
    svg.add('<path d="M26 68 L38 18 Q85 2 132 18 L144 68 Z" fill="%s"/>' % svg.vgrad(["#8a4f28", "#5e3318"]))
    svg.add('<path d="M38 18 Q85 2 132 18 L130 28 Q85 12 40 28 Z" fill="#ffd52e"/>')


def chest_gold(svg):
    svg.add('<ellipse cx="85" cy="66" rx="60" ry="14" fill="%s"/>' % svg.vgrad(["#fff3a8", "#ffc92b"]))
    for x, y in ((60, 60), (78, 56), (98, 58), (112, 64), (70, 66)):
        svg.add('<circle cx="%d" cy="%d" r="9" fill="#ffd52e"/><circle cx="%d" cy="%d" r="4" fill="#fff6c8"/>' % (
            x, y, x - 2, y - 2))


def chest_box(svg):
    wood = svg.vgrad(["#b06a35", "#7a4322"])
    svg.add('<rect x="22" y="66" width="126" height="72" rx="10" fill="%s"/>' % wood)
    svg.add('<rect x="22" y="66" width="126" height="12" fill="#ffffff" opacity=".18"/>')
    for x in (40, 118):
        svg.add('<rect x="%d" y="66" width="12" height="72" fill="%s"/>' % (x, svg.vgrad(["#ffe873", "#e09a1a"])))
    svg.add('<rect x="74" y="84" width="22" height="26" rx="5" fill="#ffd52e"/>'
            '<circle cx="85" cy="95" r="4" fill="#7a4322"/>')


def deco_chest(theme, rnd):
    """A treasure chest, open, gold spilling from it: the whole picture, for the album and the shop."""
    svg = Svg(170, 150)
    svg.shadow(85, 140, 70, 10)
    chest_lid(svg)
    chest_gold(svg)
    chest_box(svg)
    return svg


def chest_parts():
    """The chest in three pictures of the same size, lid, gold and box, for its rig: the lid turns about the hinge."""
    parts = {}
    for name, draw in (("lid", chest_lid), ("gold", chest_gold), ("box", chest_box)):
        svg = Svg(170, 150)
        if name == "box":
            svg.shadow(85, 140, 70, 10)
        draw(svg)
        parts[name] = svg
    return parts


def chest_rig(group):
    """The chest's rig: the box and its gold on the root at the bottom middle, the lid on a bone at the hinge.
    "Open", played once when the chest is first shown in its aquarium, lifts the lid from shut, with a rattle, and
    the gold swells up under it; it ends in the open pose the picture has."""
    hinge = 150 - CHEST_HINGE

    def part(name, bone_y):
        return {name: {"sprite": "%s/deco_chest_%s" % (group, name), "x": 0, "y": 75 - bone_y, "width": 170,
                       "height": 150}}

    return {
        "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "x": 0, "y": hinge}],
        "slots": [{"name": "lid", "bone": "lid", "attachment": "lid"}, {"name": "gold", "bone": "root", "attachment": "gold"},
                  {"name": "box", "bone": "root", "attachment": "box"}],
        "skins": {"default": {"lid": part("lid", hinge), "gold": part("gold", 0), "box": part("box", 0)}},
        "animations": {"Open": {"duration": 1.3, "bones": {
            "lid": {
                "scale": [{"time": 0, "x": 1, "y": 0.12}, {"time": 0.5, "x": 1, "y": 0.12, "curve": "OutBack"},
                          {"time": 0.8, "x": 1, "y": 1.12, "curve": "InOutSine"}, {"time": 1.05, "x": 1, "y": 0.96},
                          {"time": 1.3, "x": 1, "y": 1}],
                "rotate": [{"time": 0, "angle": 0}, {"time": 0.12, "angle": 3}, {"time": 0.24, "angle": -3},
                           {"time": 0.36, "angle": 2}, {"time": 0.5, "angle": 0}]},
            "root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.45, "x": 1.04, "y": 0.95, "curve": "OutBack"},
                               {"time": 0.7, "x": 1, "y": 1}]}},
            "slots": {"gold": {"color": [{"time": 0, "color": "#ffffff00"}, {"time": 0.55, "color": "#ffffff00"},
                                         {"time": 0.85, "color": "#ffffffff"}]}}}},
    }


def deco_starfish(theme, rnd, colour="#ff7a6a"):
    svg = Svg(110, 80)
    svg.shadow(55, 70, 42, 8)
    svg.add('<path d="%s" fill="%s" transform="translate(0 4) scale(1 0.72)"/>' % (
        star(55, 60, 48, inner=0.42), svg.vgrad([lighter(colour, 0.2), darker(colour, 0.15)])))
    for i in range(12):
        a = rnd.uniform(0, math.tau)
        r = rnd.uniform(6, 30)
        svg.add('<circle cx="%s" cy="%s" r="2.6" fill="#ffffff" opacity=".5"/>' % (
            num(55 + math.cos(a) * r), num(47 + math.sin(a) * r * 0.72)))
    return svg


def deco_urchin(theme, rnd, colour="#8a4fd0"):
    """A sea urchin: a round body bristling with spines, lit from above."""
    svg = Svg(130, 100)
    svg.shadow(65, 92, 50, 7)
    spine = darker(colour, 0.25)
    for i in range(26):
        a = math.pi * (1.02 + 0.96 * i / 25)
        length = rnd.uniform(40, 52)
        svg.add('<line x1="65" y1="80" x2="%s" y2="%s" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % (
            num(65 + math.cos(a) * length * 1.15), num(80 + math.sin(a) * length), spine))
    svg.add('<ellipse cx="65" cy="74" rx="34" ry="22" fill="%s"/>' % svg.vgrad([lighter(colour, 0.25),
                                                                                 darker(colour, 0.2)]))
    svg.add('<ellipse cx="56" cy="64" rx="14" ry="6" fill="#ffffff" opacity=".35"/>')
    return svg


def deco_shell(theme, rnd, colour="#ffb7c9"):
    """A scallop shell standing on its hinge."""
    svg = Svg(120, 110)
    svg.shadow(60, 100, 44, 8)
    fill = svg.vgrad([lighter(colour, 0.4), darker(colour, 0.12)])
    svg.add('<path d="M60 98 L14 42 Q60 -6 106 42 Z" fill="%s"/>' % fill)
    svg.add('<path d="M48 100 h24 l-4 -12 h-16 z" fill="%s"/>' % darker(colour, 0.15))
    for i in range(7):
        a = math.radians(200 + i * 140 / 6 + 10)
        svg.add('<path d="M60 96 L%s %s" stroke="%s" stroke-width="3" stroke-linecap="round" opacity=".6"/>' % (
            num(60 + math.cos(a) * 58), num(96 + math.sin(a) * 70), darker(colour, 0.2)))
    svg.add('<ellipse cx="46" cy="34" rx="16" ry="8" fill="#ffffff" opacity=".35"/>')
    return svg


def deco_anchor(theme, rnd):
    svg = Svg(140, 190)
    svg.shadow(70, 180, 56, 8)
    metal = svg.vgrad(["#8ea3b8", "#4f6378"])
    svg.add('<circle cx="70" cy="26" r="16" fill="none" stroke="%s" stroke-width="9"/>' % metal)
    svg.add('<rect x="62" y="40" width="16" height="128" rx="6" fill="%s"/>' % metal)
    svg.add('<rect x="34" y="60" width="72" height="14" rx="7" fill="%s"/>' % metal)
    svg.add('<path d="M18 124 Q24 176 70 176 Q116 176 122 124 L108 132 Q104 160 70 162 Q36 160 32 132 Z" fill="%s"/>'
            % metal)
    svg.add('<path d="M10 118 L32 118 L24 138 Z M130 118 L108 118 L116 138 Z" fill="%s"/>' % metal)
    svg.add('<rect x="64" y="44" width="5" height="118" fill="#ffffff" opacity=".25"/>')
    # Weed has begun to grow on it.
    svg.add('<path d="M78 160 q12 -22 4 -44 q14 18 6 46 z" fill="%s"/>' % theme["plant"])
    return svg


def deco_barrel(theme, rnd):
    svg = Svg(130, 120)
    svg.shadow(65, 110, 58, 8)
    wood = svg.vgrad(["#c98a4b", "#8a5127"], x2=0, y2=1)
    svg.add('<path d="M20 30 Q10 64 20 100 L110 100 Q120 64 110 30 Z" fill="%s" transform="rotate(-8 65 65)"/>' % wood)
    for y in (40, 88):
        svg.add('<path d="M16 %d Q65 %d 114 %d" fill="none" stroke="#5d6b78" stroke-width="8" '
                'transform="rotate(-8 65 65)"/>' % (y, y + 6, y))
    svg.add('<ellipse cx="62" cy="32" rx="45" ry="10" fill="#a36a38" transform="rotate(-8 65 65)"/>')
    return svg


def deco_cannon(theme, rnd):
    svg = Svg(180, 110)
    svg.shadow(90, 100, 74, 8)
    metal = svg.vgrad(["#7d8b9a", "#3c4856"])
    svg.add('<path d="M26 52 L150 34 Q166 34 166 50 Q166 66 150 66 L26 78 Z" fill="%s"/>' % metal)
    svg.add('<circle cx="160" cy="50" r="12" fill="#2a333d"/>')
    svg.add('<path d="M30 54 L150 38" stroke="#ffffff" stroke-width="4" opacity=".25"/>')
    wood = svg.vgrad(["#b06a35", "#7a4322"])
    svg.add('<rect x="30" y="72" width="96" height="20" rx="6" fill="%s"/>' % wood)
    for x in (46, 110):
        svg.add('<circle cx="%d" cy="92" r="14" fill="#5e3318"/><circle cx="%d" cy="92" r="5" fill="#b06a35"/>' %
                (x, x))
    return svg


def deco_wheel(theme, rnd):
    """A ship's wheel, half sunk in the sand."""
    svg = Svg(150, 150)
    svg.shadow(75, 140, 50, 8)
    wood = svg.vgrad(["#c98a4b", "#7a4322"])
    for i in range(8):
        a = i * math.pi / 4
        svg.add('<line x1="75" y1="75" x2="%s" y2="%s" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (
            num(75 + math.cos(a) * 68), num(75 + math.sin(a) * 68), wood))
    svg.add('<circle cx="75" cy="75" r="46" fill="none" stroke="%s" stroke-width="12"/>' % wood)
    svg.add('<circle cx="75" cy="75" r="14" fill="#ffd52e"/>')
    svg.add('<path d="M0 150 Q75 118 150 150 Z" fill="%s"/>' % mix(theme["floor"][0], theme["floor"][1], 0.6))
    return svg


def deco_amphora(theme, rnd, colour="#d9834f"):
    svg = Svg(100, 170)
    svg.shadow(50, 160, 36, 7)
    fill = svg.vgrad([lighter(colour, 0.15), darker(colour, 0.25)], x2=1, y2=0.3)
    svg.add('<path d="M38 20 H62 L60 40 Q92 60 86 110 Q80 150 50 162 Q20 150 14 110 Q8 60 40 40 Z" fill="%s"/>' % fill)
    svg.add('<path d="M40 46 Q20 40 22 70 M60 46 Q80 40 78 70" fill="none" stroke="%s" stroke-width="7" '
            'stroke-linecap="round"/>' % darker(colour, 0.15))
    svg.add('<path d="M18 96 Q50 106 82 96" fill="none" stroke="#fff3dc" stroke-width="6" opacity=".55"/>')
    svg.add('<path d="M24 116 Q50 126 76 116" fill="none" stroke="#3b2a6e" stroke-width="5" opacity=".35"/>')
    svg.add('<ellipse cx="36" cy="80" rx="8" ry="22" fill="#ffffff" opacity=".25"/>')
    return svg


def deco_column(theme, rnd):
    """A broken column, fluted, with a capital lying beside it."""
    svg = Svg(170, 250)
    svg.shadow(85, 240, 70, 9)
    stone = svg.vgrad(["#efe3c8", "#b7a78b"], x2=1, y2=0)
    svg.add('<rect x="40" y="216" width="90" height="26" rx="5" fill="%s"/>' % stone)
    svg.add('<path d="M50 216 V70 L62 56 L74 72 L90 50 L104 68 L120 60 V216 Z" fill="%s"/>' % stone)
    for x in (62, 78, 94, 108):
        svg.add('<rect x="%d" y="80" width="4" height="132" fill="#8d7f68" opacity=".35"/>' % x)
    svg.add('<path d="M118 120 q14 30 2 70 q22 -30 8 -70 z" fill="%s"/>' % theme["plant"])
    svg.add('<rect x="130" y="222" width="36" height="20" rx="4" fill="%s"/>' % stone)
    return svg


def deco_statue(theme, rnd):
    """A great stone head, half buried, covered in moss."""
    svg = Svg(190, 200)
    svg.shadow(95, 190, 80, 9)
    stone = svg.vgrad(["#c9c2b2", "#7f7a70"], x2=1, y2=0.2)
    svg.add('<path d="M40 190 Q30 110 52 60 Q70 20 104 22 Q150 26 156 80 Q162 140 150 190 Z" fill="%s"/>' % stone)
    svg.add('<path d="M60 86 Q76 78 90 86 M112 84 Q126 78 140 86" fill="none" stroke="#5f5b53" stroke-width="6" '
            'stroke-linecap="round"/>')
    svg.add('<path d="M100 96 Q108 124 96 134 Q108 138 114 132" fill="none" stroke="#5f5b53" stroke-width="5" '
            'stroke-linecap="round"/>')
    svg.add('<path d="M80 156 Q100 164 122 156" fill="none" stroke="#5f5b53" stroke-width="5" stroke-linecap="round"/>')
    svg.add('<path d="M52 60 Q70 20 104 22 Q150 26 156 80 Q120 50 52 60 Z" fill="%s" opacity=".85"/>' % theme["plant"])
    svg.add('<path d="M0 200 Q95 170 190 200 Z" fill="%s"/>' % mix(theme["floor"][0], theme["floor"][1], 0.6))
    return svg


def deco_arch(theme, rnd):
    """A stone arch fish can swim through."""
    svg = Svg(260, 220)
    svg.shadow(130, 210, 120, 9)
    stone = svg.vgrad(["#e3d6bc", "#a59578"])
    svg.add('<path d="M20 212 V100 Q20 24 130 24 Q240 24 240 100 V212 H192 V104 Q192 66 130 66 Q68 66 68 104 '
            'V212 Z" fill="%s"/>' % stone)
    for a in range(0, 181, 30):
        r = math.radians(180 + a)
        svg.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#8d7f68" stroke-width="3" opacity=".45"/>' % (
            num(130 + math.cos(r) * 62), num(104 + math.sin(r) * 40), num(130 + math.cos(r) * 108),
            num(100 + math.sin(r) * 76)))
    svg.add('<path d="M30 80 Q60 30 130 28 Q90 40 60 80 Z" fill="#ffffff" opacity=".25"/>')
    svg.add('<path d="M200 70 q20 40 0 110 q30 -50 10 -110 z" fill="%s"/>' % theme["plant"])
    return svg


def deco_crystals(theme, rnd, colours=("#e9fbff", "#7fd3f2"), glow=None):
    """A cluster of crystals (of ice, or glowing in the deep)."""
    svg = Svg(170, 190)
    if glow:
        svg.add('<ellipse cx="85" cy="120" rx="85" ry="80" fill="%s" opacity=".5"/>' % svg.rgrad(glow, glow))
    svg.shadow(85, 180, 64, 8)
    top, bottom = colours
    for x, h, lean, w in ((85, 170, 0, 40), (52, 120, -16, 30), (120, 130, 14, 32), (30, 70, -24, 22),
                          (142, 80, 22, 22)):
        fill = svg.vgrad([top, bottom], x2=1, y2=0.4)
        tip = (x + lean, 180 - h)
        svg.add('<path d="M%s 180 L%s %s L%s %s L%s %s L%s 180 Z" fill="%s" opacity=".92"/>' % (
            num(x - w / 2), num(x - w / 2 + lean * 0.7), num(180 - h * 0.78), num(tip[0]), num(tip[1]),
            num(x + w / 2 + lean * 0.7), num(180 - h * 0.78), num(x + w / 2), fill))
        svg.add('<path d="M%s 180 L%s %s L%s %s Z" fill="#ffffff" opacity=".4"/>' % (
            num(x - w / 2 + 4), num(x - w / 2 + lean * 0.7 + 4), num(180 - h * 0.76), num(tip[0]), num(tip[1])))
    return svg


def deco_iceberg(theme, rnd):
    """A snow-capped boulder of ice."""
    svg = Svg(220, 150)
    svg.shadow(110, 140, 96, 9)
    svg.add('<path d="M14 142 L36 70 L80 40 L120 52 L160 30 L200 76 L208 142 Z" fill="%s"/>' %
            svg.vgrad(["#c9f1ff", "#6fb8e4"]))
    svg.add('<path d="M36 70 L80 40 L120 52 L160 30 L200 76 Q160 60 120 72 Q80 58 36 70 Z" fill="#ffffff"/>')
    svg.add('<path d="M60 96 L92 80 L100 120 Z" fill="#ffffff" opacity=".3"/>')
    return svg


def deco_snowman(theme, rnd):
    """A snowman of packed snow the sea has left standing, with a bucket for a hat."""
    svg = Svg(130, 200)
    svg.shadow(65, 190, 50, 8)
    snow = svg.vgrad(["#ffffff", "#bfe3f5"])
    svg.add('<circle cx="65" cy="148" r="44" fill="%s"/><circle cx="65" cy="82" r="32" fill="%s"/>' % (snow, snow))
    svg.add('<path d="M44 56 L48 22 H82 L86 56 Z" fill="#e85a5a"/><rect x="38" y="52" width="54" height="8" rx="4" '
            'fill="#c94040"/>')
    svg.add('<circle cx="55" cy="78" r="4" fill="#24405e"/><circle cx="75" cy="78" r="4" fill="#24405e"/>')
    svg.add('<path d="M65 86 L88 92 L65 94 Z" fill="#ff9a3c"/>')
    svg.add('<path d="M36 108 Q65 124 94 108 L92 118 Q65 132 38 118 Z" fill="#39a0e0"/>')
    return svg


def deco_mushrooms(theme, rnd):
    """Glowing mushroom corals of the deep."""
    svg = Svg(180, 170)
    svg.add('<ellipse cx="90" cy="100" rx="90" ry="70" fill="%s" opacity=".6"/>' % svg.rgrad(theme["glow"],
                                                                                            theme["glow"]))
    svg.shadow(90, 160, 70, 8, 0.5, "#000010")
    for x, h, r, colour in ((60, 110, 34, "#ff6fd8"), (118, 80, 26, theme["glow"]), (88, 50, 18, "#b4ff6f")):
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="6" fill="#cfe6ff" opacity=".8"/>' % (
            num(x - 6), num(160 - h), 12, num(h)))
        svg.add('<path d="M%s %s A%s %s 0 0 1 %s %s Z" fill="%s"/>' % (
            num(x - r), num(160 - h + 4), num(r), num(r * 0.8), num(x + r), num(160 - h + 4), colour))
        for dx in (-0.5, 0, 0.5):
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity=".7"/>' % (
                num(x + dx * r), num(160 - h - r * 0.35 + abs(dx) * r * 0.3), num(r * 0.12)))
    return svg


def deco_vent(theme, rnd):
    """A chimney of the sea floor breathing warm, glowing water."""
    svg = Svg(150, 200)
    svg.add('<ellipse cx="75" cy="40" rx="60" ry="40" fill="%s" opacity=".8"/>' % svg.rgrad("#ffb35c", "#ff6f3c"))
    svg.shadow(75, 190, 60, 8, 0.5, "#000010")
    svg.add('<path d="M30 192 Q40 120 52 50 H98 Q110 120 120 192 Z" fill="%s"/>' % svg.vgrad(["#5a4b8a", "#241d48"]))
    svg.add('<ellipse cx="75" cy="50" rx="24" ry="8" fill="#ffcf7a"/>')
    svg.add('<path d="M56 80 Q64 120 58 170" stroke="#ffffff" stroke-width="4" opacity=".15" fill="none"/>')
    return svg


def deco_lantern_jelly(theme, rnd):
    """A moon jelly lamp anchored to a stone, glowing softly."""
    svg = Svg(140, 230)
    svg.add('<ellipse cx="70" cy="70" rx="70" ry="70" fill="%s" opacity=".7"/>' % svg.rgrad("#9ff6ff", "#6fe3ee"))
    svg.shadow(70, 222, 40, 6, 0.5, "#000010")
    svg.add('<path d="M28 80 Q30 30 70 30 Q110 30 112 80 Q92 72 70 80 Q48 72 28 80 Z" fill="#bff8ff" opacity=".9"/>')
    for x in (40, 58, 76, 94):
        svg.add('<path d="M%d 80 q-8 40 4 80 q-14 -40 -4 -80" stroke="#9ff6ff" stroke-width="3" fill="none" '
                'opacity=".7"/>' % x)
    svg.add('<path d="M70 80 V200" stroke="#cfe6ff" stroke-width="2" opacity=".5"/>')
    svg.add('<path d="%s" fill="%s"/>' % (blob(70, 222, 34, 20, rnd), "#3d3670"))
    return svg


def deco_lanterns(theme, rnd):
    """Paper lanterns on a line, hanging between two posts."""
    svg = Svg(300, 260)
    svg.shadow(150, 250, 140, 8)
    wood = svg.vgrad(["#c98a4b", "#7a4322"])
    svg.add('<rect x="10" y="60" width="12" height="194" rx="5" fill="%s"/><rect x="278" y="60" width="12" '
            'height="194" rx="5" fill="%s"/>' % (wood, wood))
    svg.add('<path d="M16 66 Q150 130 284 66" fill="none" stroke="#5b3a8a" stroke-width="3"/>')
    for i, colour in enumerate(("#ff5d8f", "#ffd23c", "#55d6ff", "#9b6bff", "#ff8a3c")):
        t = (i + 1) / 6
        x = 16 + 268 * t
        y = 66 + 4 * 64 * t * (1 - t) + 14
        svg.add('<ellipse cx="%s" cy="%s" rx="30" ry="28" fill="%s" opacity=".5"/>' % (
            num(x), num(y + 14), svg.rgrad(colour, colour)))
        svg.add('<ellipse cx="%s" cy="%s" rx="17" ry="21" fill="%s"/>' % (
            num(x), num(y + 14), svg.vgrad([lighter(colour, 0.35), colour])))
        svg.add('<rect x="%s" y="%s" width="14" height="5" rx="2" fill="#5b3a8a"/>' % (num(x - 7), num(y - 8)))
        svg.add('<ellipse cx="%s" cy="%s" rx="5" ry="9" fill="#ffffff" opacity=".45"/>' % (num(x - 6), num(y + 8)))
    return svg


def deco_gift(theme, rnd, colour="#ff5d8f", ribbon="#ffd23c"):
    svg = Svg(120, 130)
    svg.shadow(60, 122, 52, 7)
    svg.add('<rect x="14" y="50" width="92" height="72" rx="8" fill="%s"/>' % svg.vgrad([lighter(colour, 0.2),
                                                                                         darker(colour, 0.15)]))
    svg.add('<rect x="8" y="38" width="104" height="22" rx="7" fill="%s"/>' % lighter(colour, 0.1))
    svg.add('<rect x="52" y="38" width="16" height="84" fill="%s"/>' % ribbon)
    svg.add('<path d="M60 38 Q30 4 34 30 Q38 40 60 38 Q90 4 86 30 Q82 40 60 38 Z" fill="%s"/>' % ribbon)
    svg.add('<rect x="14" y="60" width="92" height="8" fill="#ffffff" opacity=".2"/>')
    return svg


def deco_bunting(theme, rnd):
    """A garland of flags strung between two posts."""
    svg = Svg(260, 170)
    svg.shadow(130, 164, 120, 6)
    svg.add('<path d="M20 60 Q130 110 240 60" fill="none" stroke="#ffffff" stroke-width="3"/>')
    for i, colour in enumerate(("#ff5d8f", "#ffd23c", "#55d6ff", "#7be58d", "#ff8a3c", "#9b6bff", "#ff5d8f")):
        t = (i + 0.5) / 7
        x = 20 + 220 * t
        y = 60 + 4 * 50 * t * (1 - t)
        svg.add('<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (num(x - 12), num(y), num(x + 12), num(y), num(x),
                                                                  num(y + 28), colour))
    svg.add('<rect x="14" y="40" width="8" height="130" fill="#7a4322"/><rect x="238" y="40" width="8" height="130" '
            'fill="#7a4322"/>')
    return svg


def deco_carousel(theme, rnd):
    """A little merry-go-round of shells, with a striped roof."""
    svg = Svg(200, 230)
    svg.shadow(100, 220, 90, 9)
    svg.add('<path d="M20 80 L100 20 L180 80 Z" fill="%s"/>' % svg.vgrad(["#ff8fb4", "#e0487a"]))
    for i in range(4):
        svg.add('<path d="M100 20 L%d 80 L%d 80 Z" fill="#ffffff" opacity=".6"/>' % (32 + i * 40, 52 + i * 40))
    svg.add('<circle cx="100" cy="18" r="8" fill="#ffd23c"/>')
    for x in (40, 80, 120, 160):
        svg.add('<rect x="%d" y="80" width="6" height="110" fill="#ffd23c"/>' % (x - 3))
    for x, y, c in ((40, 130, "#55d6ff"), (80, 150, "#7be58d"), (120, 124, "#ff8a3c"), (160, 146, "#9b6bff")):
        svg.add('<ellipse cx="%d" cy="%d" rx="16" ry="12" fill="%s"/><polygon points="%d,%d %d,%d %d,%d" '
                'fill="%s"/>' % (x, y, c, x + 14, y, x + 26, y - 10, x + 26, y + 10, c))
    svg.add('<ellipse cx="100" cy="196" rx="90" ry="18" fill="%s"/>' % svg.vgrad(["#b98cff", "#6a4ed8"]))
    return svg
