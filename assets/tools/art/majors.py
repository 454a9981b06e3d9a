"""The major arcana: the sixteen trumps of the card sets and the four the planets rule."""
import math

from .card import AX0, AX1, AY1, card, planet_marks
from .figures import (
    canine, crescent_shape, crown, cup, halo, hand, head, horse, lemniscate, lion_head,
    pentacle, robe, rose, sun_disc, sunflower, sword, tower_block, wand, wings)
from .lettering import SERIF, glyph
from .palette import (
    BLACK, BROWN, BROWN_D, GOLD, GOLD_D, GREY, GREY_D, INDIGO, INK, LEAF, LEAF_D, NIGHT, PURPLE, RED,
    SKIN, STONE, SW, WHITE)
from .scenery import cloud, ground, mountains, sky, wave_lines
from .shapes import (
    circle, ellipse, group, limb, line, linear_gradient, number, path, placed, polygon,
    polyline, radial_gradient, rectangle, star, star_points, tapered)


def art_emperor():
    defs = [linear_gradient("sk", [(0, "#e9763a"), (1, "#f7c873")])]
    o = [sky("url(#sk)"), mountains([(30, 120, 30), (112, 110, 34)], 175, "#c8693d")]
    o.append(ground(170, "#b7573a"))
    # stone throne with ram heads
    o.append(rectangle(34, 70, 74, 118, STONE, rx=3))
    o.append(rectangle(40, 78, 62, 60, "#b8b0a0"))
    for x in (34, 108):
        o.append(rectangle(x - 8, 118, 16, 70, STONE, rx=2))
    for x, s in ((34, -1), (108, 1), (71, 0)):
        y = 126 if s else 78
        hx = x if s else x
        o.append(circle(hx, y - 8, 6, "#ede7da"))
        for t in (-1, 1):
            o.append(path(f"M{number(hx + t * 3)},{number(y - 12)} C{number(hx + t * 11)},{number(y - 17)} {number(hx + t * 12)},{number(y - 4)} {number(hx + t * 6)},{number(y - 5)}",
                          "none", INK, 2.6))
            o.append(path(f"M{number(hx + t * 3)},{number(y - 12)} C{number(hx + t * 11)},{number(y - 17)} {number(hx + t * 12)},{number(y - 4)} {number(hx + t * 6)},{number(y - 5)}",
                          "none", "#e0c58e", 1.4))
        o.append(circle(hx - 2, y - 8, 0.7, INK, "none") + circle(hx + 2, y - 8, 0.7, INK, "none"))
    # emperor
    o.append(robe(71, 100, 188, 30, 58, RED))
    o.append(path("M62,150 L80,150 L82,188 L60,188 Z", "#9aa0ad"))  # armoured legs
    o.append(rectangle(58, 184, 10, 5, GREY_D, rx=1) + rectangle(74, 184, 10, 5, GREY_D, rx=1))
    o.append(robe(71, 100, 150, 22, 34, "#9aa0ad"))  # breastplate
    o.append(path("M56,100 L86,100 L84,108 L58,108 Z", GOLD))
    o.append(head(71, 90, 6.5, WHITE, beard=WHITE))
    o.append(crown(71, 84, 15, 8, GOLD, 3))
    # sceptre (ankh) and orb
    o.append(limb([(58, 106), (46, 122), (46, 126)], 4, RED))
    o.append(limb([(46, 136), (46, 102)], 2.5, GOLD))
    o.append(ellipse(46, 98, 3.5, 4.5, "none", INK, 3) + ellipse(46, 98, 3.5, 4.5, "none", GOLD, 1.6))
    o.append(limb([(42, 104), (50, 104)], 2, GOLD))
    o.append(hand(46, 124))
    o.append(limb([(84, 106), (96, 122), (98, 126)], 4, RED))
    o.append(circle(98, 122, 5, GOLD) + line(93, 122, 103, 122, INK, 0.7) + limb([(98, 117), (98, 113)], 1.2, GOLD))
    o.append(hand(98, 127))
    return defs, o


def art_hierophant():
    defs = [linear_gradient("sk", [(0, "#d8d2c4"), (1, "#efe8d8")])]
    o = [sky("url(#sk)")]
    o.append(rectangle(AX0, 178, AX1 - AX0, AY1 - 178, "#8f8a99", "none"))
    for x in (14, 108):
        o.append(rectangle(x, 40, 20, 140, "#9e98aa") + rectangle(x - 2, 36, 24, 8, "#8a8396") + rectangle(x - 2, 172, 24, 8, "#8a8396"))
        o.append(line(x + 6, 46, x + 6, 170, "#7c7590", 0.7) + line(x + 14, 46, x + 14, 170, "#7c7590", 0.7))
    o.append(rectangle(42, 96, 58, 86, "#8a8396", rx=3))
    o.append(robe(71, 98, 180, 28, 56, RED))
    o.append(path("M66,100 L76,100 L78,180 L64,180 Z", WHITE))
    o.append(line(67, 130, 75, 130, GOLD, 1.5) + line(71, 120, 71, 172, GOLD_D, 1.0))
    o.append(head(71, 88, 6.5, None, beard=None))
    # triple crown (papal tiara)
    o.append(path("M63,84 C62,70 66,60 71,56 C76,60 80,70 79,84 Z", GOLD))
    for y in (80, 73, 66):
        o.append(path(f"M{number(63 + (84 - y) * 0.1)},{y} Q71,{y + 2} {number(79 - (84 - y) * 0.1)},{y}", "none", INK, 0.8))
    o.append(circle(71, 55, 1.8, GOLD))
    # blessing hand and triple cross staff
    o.append(limb([(60, 104), (50, 112), (50, 98)], 4, RED) + hand(50, 96))
    o.append(line(48, 93, 48, 96, INK, 1) + line(50.5, 92, 50.5, 95, INK, 1))
    o.append(limb([(82, 104), (92, 124)], 4, RED) + limb([(93, 176), (93, 66)], 2, GOLD))
    for y, w in ((72, 6), (78, 8), (84, 10)):
        o.append(limb([(93 - w / 2, y), (93 + w / 2, y)], 1.6, GOLD))
    o.append(hand(93, 125))
    # crossed keys
    for s in (-1, 1):
        o.append(group([limb([(71 - 11 * s, 176), (71 + 7 * s, 190)], 1.6, GOLD),
                    circle(71 - 12 * s, 175, 2.6, "none", INK, 2.4), circle(71 - 12 * s, 175, 2.6, "none", GOLD, 1.2),
                    limb([(71 + 7 * s, 190), (71 + 4 * s, 194)], 1.6, GOLD)]))
    # two kneeling acolytes seen from behind
    for x, c, flower in ((40, "#d26b4e", RED), (102, WHITE, WHITE)):
        o.append(path(f"M{x - 13},{AY1 - 1} C{x - 13},185 {x - 9},176 {x},176 C{x + 9},176 {x + 13},185 {x + 13},{AY1 - 1} Z", c))
        o.append(circle(x, 172, 6, "#c79b72") + circle(x, 172, 2.5, SKIN))
        for dx in (-6, 0, 6):
            o.append(circle(x + dx, 190, 2, flower, INK, 0.6))
    return defs, o


def art_lovers():
    defs = [linear_gradient("sk", [(0, "#7fb6e4"), (1, "#e8f3fb")]), radial_gradient("sun", [(0, "#fff6c8"), (1, GOLD)])]
    o = [sky("url(#sk)")]
    o.append(sun_disc(71, 44, 10, 16, face=False, fill="url(#sun)"))
    o.append(mountains([(71, 112, 22)], 180, "#9f98bf"))
    o.append(ground(176, "#7fae4f"))
    # angel in the clouds
    o.append(wings(71, 74, 40, 22, "#d8505a", "#9e2c38"))
    o.append(robe(71, 70, 100, 16, 30, PURPLE))
    o.append(head(71, 62, 6, "#d9963a"))
    o.append(limb([(64, 73), (46, 78), (38, 76)], 3.5, PURPLE) + limb([(78, 73), (96, 78), (104, 76)], 3.5, PURPLE))
    o.append(hand(37, 76) + hand(105, 76))
    o.append(cloud(71, 106, 70) + cloud(40, 104, 30) + cloud(102, 104, 30))
    # tree of flames behind the man, fruit tree with serpent behind the woman
    o.append(limb([(22, 176), (22, 126)], 3.5, BROWN))
    for dx, dy in [(-8, 128), (8, 128), (-10, 140), (10, 140), (-6, 118), (6, 118), (-11, 152), (11, 152)]:
        o.append(limb([(22, dy + 10), (22 + dx, dy + 5)], 1.2, BROWN))
    for i, (dx, dy) in enumerate([(-8, 128), (8, 128), (-10, 140), (10, 140), (-6, 118), (6, 118), (0, 112), (-11, 152), (11, 152)]):
        o.append(path(f"M{22 + dx},{dy + 5} C{22 + dx - 3},{dy} {22 + dx},{dy - 3} {22 + dx},{dy - 6} C{22 + dx + 1},{dy - 2} {22 + dx + 3},{dy} {22 + dx},{dy + 5} Z", "#f07a2a"))
    o.append(limb([(120, 176), (120, 128)], 4, BROWN))
    o.append(ellipse(120, 124, 14, 16, LEAF))
    for x, y in ((114, 118), (124, 120), (118, 130), (127, 130)):
        o.append(circle(x, y, 2, RED, INK, 0.6))
    o.append(path("M118,172 C112,166 126,160 120,152 C114,146 126,142 122,136", "none", INK, 3) +
             path("M118,172 C112,166 126,160 120,152 C114,146 126,142 122,136", "none", "#7bbd4a", 1.6))
    # the man and the woman
    o.append(robe(44, 140, 190, 14, 18, "#f0d8b6") + head(44, 130, 5.5, "#6b4423"))
    o.append(limb([(49, 144), (56, 152), (58, 146)], 3, "#f0d8b6") + hand(58, 145))
    o.append(robe(98, 140, 190, 14, 22, "#f3dfc4") + head(98, 130, 5.5, "#e3b04d", long_hair=True))
    o.append(limb([(93, 144), (86, 150), (84, 142)], 3, "#f3dfc4") + hand(84, 141))
    return defs, o


def sphinx_front(col, dark, face):
    """A lying sphinx seen from the front, origin at the middle of its base, ~30 x 32."""
    o = [ellipse(0, -7, 15, 7, col)]
    o.append(path("M-10,-3 L-9,-17 L9,-17 L10,-3 Z", col))
    o.append(rectangle(-12, -6, 9, 6, col, rx=2.5) + rectangle(3, -6, 9, 6, col, rx=2.5))
    o.append(path("M-10,-14 L-7,-31 C-3,-34 3,-34 7,-31 L10,-14 L6,-16 L4,-22 L-4,-22 L-6,-16 Z", dark))
    for x in (-8, 8):
        o.append(line(x * 0.95, -20, x * 0.75, -28, col, 0.8))
    o.append(ellipse(0, -23, 4.4, 5.6, face))
    o.append(circle(-1.6, -23.5, 0.6, INK, "none") + circle(1.6, -23.5, 0.6, INK, "none"))
    o.append(path("M-6,-31 Q0,-34 6,-31 L5,-28 Q0,-30 -5,-28 Z", GOLD, INK, 0.6))
    return "".join(o)


def sphinx(col, dark):
    """A lying sphinx facing front-right, origin at its chest, ~36 wide."""
    return "".join([
        path("M-20,6 C-22,-2 -16,-6 -8,-6 L6,-6 L8,6 Z", col),
        path("M-20,2 C-26,0 -26,-6 -24,-10", "none", dark, 1.6),
        limb([(2, 4), (12, 6)], 3.2, col), limb([(-4, 4), (6, 7)], 3.2, col),
        path("M-2,-6 L-2,-18 C-2,-24 10,-24 10,-18 L10,-4 Z", dark),
        circle(4, -15, 4.6, col),
        path("M-1,-17 L9,-17 L11,-6 L-3,-6 Z", "none", dark, 0.8),
    ])


def art_chariot():
    defs = [linear_gradient("sk", [(0, "#f3c95b"), (1, "#fbe9b4")])]
    o = [sky("url(#sk)")]
    # walled city behind
    for x in range(10, 132, 14):
        o.append(rectangle(x, 132 - (x * 7 % 12), 12, 40, "#d9cfb5", "#a0937a", 0.7))
    o.append(ground(172, "#9cc06a"))
    # canopy with stars
    o.append(limb([(36, 66), (36, 150)], 2.5, GREY) + limb([(106, 66), (106, 150)], 2.5, GREY))
    o.append(path("M30,60 Q71,46 112,60 L112,70 Q71,58 30,70 Z", "#2f4a8f"))
    for i, x in enumerate((42, 56, 71, 86, 100)):
        o.append(star(x, 60 - (5 if 50 < x < 92 else 1), 2.4, fill="#ffe9a0", sw=0.4))
    # charioteer
    o.append(robe(71, 100, 140, 26, 34, "#b2b8c6"))
    o.append(path("M61,112 L81,112 L80,130 L62,130 Z", "#cfd4de") + path("M66,116 L76,116 L71,126 Z", GOLD))
    for s in (-1, 1):
        o.append(crescent_shape(71 + s * 15, 104, 4.5, "#f6f3e8", rot=(0 if s < 0 else 180)))
    o.append(head(71, 88, 6.5, "#7a5230"))
    o.append(crown(71, 83, 14, 5, GOLD, 3, None) + star(71, 75, 3.2, fill=GOLD, sw=0.6))
    o.append(limb([(82, 104), (94, 110)], 4, "#b2b8c6") + limb([(96, 128), (96, 88)], 2.2, GOLD) + hand(95, 110))
    o.append(limb([(60, 104), (52, 116)], 4, "#b2b8c6") + hand(52, 117))
    # the stone car
    o.append(rectangle(28, 126, 86, 42, "#c9c2b4", rx=2))
    o.append(circle(71, 140, 5, "#e55a3c") + wings(71, 140, 22, 6, "#4a69b6"))
    o.append(line(28, 157, 114, 157, INK, 0.8))
    for x in (34, 108):
        o.append(circle(x, 170, 9, "#8f887a") + circle(x, 170, 2.5, GOLD))
        for a in range(0, 180, 45):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            o.append(line(x - ca * 8, 170 - sa * 8, x + ca * 8, 170 + sa * 8, INK, 0.7))
    # two sphinxes, black and white
    o.append(placed(sphinx_front(BLACK, "#4a4458", "#6a6478"), 50, 202, 1.0))
    o.append(placed(sphinx_front("#f4efe2", "#d6ccb4", "#f4efe2"), 92, 202, 1.0))
    return defs, o


def art_moon():
    defs = [linear_gradient("sk", [(0, NIGHT), (1, "#5a69a6")])]
    o = [sky("url(#sk)")]
    o.append(mountains([(71, 128, 40), (30, 138, 30), (112, 138, 30)], 160, "#3f4678"))
    o.append(ground(158, "#4f8a52"))
    # big moon: full disc with a crescent face in profile
    o.append(sun_disc(71, 60, 17, 16, face=False, fill="#f6e6a2", ray="#f3d46a"))
    o.append(crescent_shape(71, 60, 14, "#fff6d2", rot=0, k=0.62))
    o.append(path("M64,55 q2,-1.5 4,0 M63,65 q3,2 6,0", "none", INK, 0.8))
    for x, y in ((40, 86), (52, 98), (92, 96), (104, 84), (71, 100), (30, 104)):
        o.append(path(f"M{x},{y - 4} C{x + 2.5},{y} {x + 2},{y + 3} {x},{y + 3} C{x - 2},{y + 3} {x - 2.5},{y} {x},{y - 4} Z", "#f3d46a", INK, 0.6))
    # two towers
    o.append(tower_block(20, 104, 170, 18) + tower_block(122, 104, 170, 18))
    # the path winding to the hills
    # the path: a broad band at the water's edge narrowing as it winds to the hills
    cpts, ws = [], []
    for i in range(29):
        t = i / 28
        y = 188 - 64 * t ** 0.8
        cpts.append((71 + 9 * (1 - t) * math.sin(t * 9.5), y))
        ws.append(32 * (1 - t) ** 1.6 + 1.2)
    band, cl = tapered(cpts, ws, "#efdca0", 1)
    o.append(band)
    for i in range(2, 18, 3):
        x, y = cl[i]
        o.append(ellipse(x + (ws[i] * 0.22 if i % 2 else -ws[i] * 0.22), y, 1.4 * (1 - i / 28), 0.7 * (1 - i / 28), "#c9b276", "none"))
    # dog and wolf howling on either side of the path
    o.append(placed(canine("#e9d7a8", "#b89a62"), 38, 174, 0.85))
    o.append(placed(canine("#8d8ba0", "#5d5a72"), 104, 174, 0.85, flip=True))
    # pool with crayfish
    o.append(path(f"M{AX0},182 C40,178 100,178 {AX1},182 L{AX1},{AY1} L{AX0},{AY1} Z", "#3f7fb4"))
    o.append(wave_lines(192, 16, 56, 8) + wave_lines(196, 86, 126, 8))
    cr = "#d4553a"
    cray = [ellipse(71, 190, 5, 8, cr), ellipse(71, 199, 3.5, 3, cr)]
    for s in (-1, 1):
        cray.append(limb([(71 + s * 4, 184), (71 + s * 9, 178), (71 + s * 8, 172)], 1.5, cr))
        cray.append(ellipse(71 + s * 8, 170, 2.5, 4, cr, rot=s * 15))
        for y in (188, 192):
            cray.append(line(71 + s * 4, y, 71 + s * 9, y + 2, INK, 0.7))
    o.append(group(cray, "translate(14.2 39.5) scale(0.8)", sw=SW / 0.8))
    return defs, o


def art_strength():
    defs = [linear_gradient("sk", [(0, "#f4c94e"), (1, "#fbe8a6")])]
    o = [sky("url(#sk)"), mountains([(104, 112, 30)], 160, "#7d86c0")]
    o.append(ground(150, "#86b45a"))
    o.append(lemniscate(71, 50, 8, GOLD))
    # the lion, calm, facing left towards the woman
    lc, lm = "#e7a33c", "#b8651f"
    o.append(limb([(116, 170), (128, 160), (128, 146), (124, 142)], 2, lm))
    o.append(limb([(112, 172), (110, 192)], 5, lm) + limb([(92, 174), (94, 192)], 5, lm))
    o.append(ellipse(100, 168, 26, 13, lc))
    o.append(limb([(120, 172), (120, 194)], 5.5, lc) + limb([(84, 174), (82, 194)], 5.5, lc))
    for x in (120, 82, 110, 94):
        o.append(ellipse(x + 1, 195, 4, 2.2, lc))
    o.append(placed(lion_head(lc, lm), 70, 158, 1.0))
    o.append(path("M64,166 Q70,172 76,166", "none", "#a0301f", 2.2))
    # the woman in white with a garland of flowers
    o.append(robe(48, 96, 196, 20, 40, WHITE))
    o.append(path("M44,100 C40,130 60,150 52,190", "none", "#e2865a", 1.6) + path("M52,100 C58,130 40,150 46,190", "none", "#e2865a", 1.6))
    for y in (112, 134, 156, 178):
        o.append(circle(47 + (y % 3 - 1) * 3, y, 2.2, "#e95f5f", INK, 0.5))
    o.append(head(48, 84, 6.5, "#d9a54a", long_hair=True))
    for dx in (-5, -2.5, 0, 2.5, 5):
        o.append(circle(48 + dx, 78.5 - abs(dx) * 0.25, 1.6, "#e95f5f", INK, 0.5))
    o.append(ellipse(48, 78, 7, 2.2, "none", LEAF_D, 0.9))
    o.append(limb([(56, 100), (64, 130), (70, 150)], 3.5, WHITE) + hand(70, 151))
    o.append(limb([(41, 102), (52, 136), (64, 164)], 3.5, WHITE) + hand(65, 165))
    return defs, o


def art_sun():
    defs = [linear_gradient("sk", [(0, "#7fc0ea"), (1, "#e4f3fb")]), radial_gradient("sun", [(0, "#fff3b8"), (1, "#f5c232")])]
    o = [sky("url(#sk)")]
    o.append(sun_disc(71, 62, 20, 16, face=True, fill="url(#sun)", ray="#f3b02b"))
    # wall with sunflowers
    o.append(rectangle(AX0, 132, AX1 - AX0, 26, "#c9c2b4", "none"))
    for y in (140, 149):
        o.append(line(AX0, y, AX1, y, "#8f887a", 0.7))
    for x in range(18, 132, 16):
        o.append(line(x, 132, x, 140, "#8f887a", 0.7) + (line(x + 8, 140, x + 8, 149, "#8f887a", 0.7) if x + 8 < 132 else ""))
    o.append(line(AX0, 132, AX1, 132, INK, SW) + line(AX0, 158, AX1, 158, INK, SW))
    for x, y in ((20, 122), (36, 114), (104, 116), (120, 124)):
        o.append(limb([(x, 132), (x, y + 4)], 1.4, LEAF) + ellipse(x + 3, y + 10, 3, 1.5, LEAF, rot=-30))
        o.append(sunflower(x, y, 6))
    o.append(ground(156, "#8dbb5a", bump=2))
    # child on the white horse with a red banner
    o.append(placed(horse(WHITE, bridle=None), 64, 170, 0.95))
    o.append(limb([(54, 148), (52, 104)], 1.6, BROWN))
    o.append(path("M52,104 C64,100 72,110 88,104 L88,122 C74,128 64,118 53,124 Z", RED))
    o.append(robe(62, 146, 160, 10, 12, SKIN))
    o.append(head(62, 139, 5, "#e9b94e"))
    o.append(path("M57,136 Q62,130 67,136", "none", "#e95f5f", 1.4))
    o.append(ellipse(62, 133, 2, 3, "#f2a64a", sw=0.6))
    o.append(limb([(58, 148), (54, 142)], 2.2, SKIN) + limb([(66, 148), (72, 142)], 2.2, SKIN))
    o.append(limb([(64, 160), (70, 166), (68, 174)], 2.4, SKIN))
    return defs, o


def art_hermit():
    defs = [linear_gradient("sk", [(0, "#323a6e"), (1, "#8d93b8")])]
    o = [sky("url(#sk)")]
    for x, y in ((22, 40), (40, 52), (112, 44), (124, 60), (96, 36)):
        o.append(star(x, y, 1.6, fill="#e6e2f4", sw=0.3))
    o.append(path(f"M{AX0},170 L60,120 L90,150 L{AX1},116 L{AX1},{AY1} L{AX0},{AY1} Z", "#e8ecf4"))
    o.append(path(f"M{AX0},188 L50,160 L80,182 L{AX1},164 L{AX1},{AY1} L{AX0},{AY1} Z", "#cdd4e4"))
    # hooded grey figure
    o.append(path("M60,68 C48,76 44,110 38,188 L96,188 C92,120 88,80 78,68 C74,60 64,60 60,68 Z", "#8f8ca0"))
    o.append(path("M66,90 L60,188 M76,90 L84,188", "none", "#6f6b80", 0.8))
    o.append(path("M61,70 C60,60 80,58 80,72 L78,84 L62,84 Z", "#8f8ca0"))
    o.append(circle(69, 76, 5.5, SKIN))
    o.append(path("M64,78 C63,92 75,96 75,78 C72,82 67,82 64,78 Z", WHITE))
    o.append(path("M61,70 C62,64 76,63 79,70 L79,77 C74,70 66,70 62,78 Z", "#8f8ca0"))
    # staff
    o.append(limb([(48, 100), (44, 192)], 2.6, "#c9a25a") + hand(47, 112))
    # lantern with six-pointed star
    o.append(limb([(78, 92), (92, 98), (98, 92)], 4, "#8f8ca0") + hand(98, 92))
    o.append(line(98, 93, 98, 98, INK, 0.8))
    o.append(path("M92,100 L104,100 L102,120 L94,120 Z", "#fbe7a1") + rectangle(91, 97, 14, 3, GOLD_D) + rectangle(92, 120, 12, 3, GOLD_D))
    o.append(star(98, 110, 5, 3, k=6, fill="#f8c33a", sw=0.5))
    return defs, o


def art_justice():
    defs = [linear_gradient("sk", [(0, "#f1c24a"), (1, "#f7de93")])]
    o = [sky("url(#sk)")]
    o.append(rectangle(30, 48, 82, 130, PURPLE, "none"))
    o.append(path("M30,48 Q71,60 112,48 L112,56 Q71,70 30,56 Z", "#5e3b80"))
    for x in (14, 108):
        o.append(rectangle(x, 44, 20, 138, "#a7a1b4") + rectangle(x - 2, 40, 24, 8, "#918aa3") + rectangle(x - 2, 174, 24, 8, "#918aa3"))
    o.append(rectangle(AX0, 182, AX1 - AX0, AY1 - 182, "#8f8a99", "none"))
    o.append(line(AX0, 182, AX1, 182, INK, SW))
    o.append(robe(71, 100, 186, 28, 52, RED))
    o.append(path("M60,99 L82,99 L71,112 Z", LEAF))
    o.append(rectangle(64, 118, 14, 10, GOLD, rx=1) + circle(71, 123, 2, "#6fb6e0", INK, 0.6))
    o.append(head(71, 88, 6.5, "#7a5230", long_hair=True))
    o.append(crown(71, 82, 15, 6, GOLD, 3, None) + rectangle(68, 75, 6, 5, GOLD) + circle(71, 77.5, 1.3, "#6fb6e0", INK, 0.4))
    # sword raised
    o.append(limb([(60, 104), (50, 118), (48, 110)], 4, RED) + hand(48, 108))
    o.append(placed(sword(60), 48, 80, 1.0))
    # scales
    o.append(limb([(82, 104), (92, 122)], 4, RED) + hand(93, 124))
    o.append(limb([(93, 118), (93, 128)], 1.2, GOLD) + limb([(80, 119), (106, 119)], 1.5, GOLD))
    for x in (80, 106):
        o.append(line(x, 119, x - 5, 134, GOLD_D, 0.7) + line(x, 119, x + 5, 134, GOLD_D, 0.7))
        o.append(path(f"M{x - 6},134 L{x + 6},134 Q{x},140 {x - 6},134 Z", GOLD))
    return defs, o


def art_empress():
    defs = [linear_gradient("sk", [(0, "#f3bb3e"), (1, "#fae3a0")])]
    o = [sky("url(#sk)")]
    # forest and waterfall
    for x, y, r in ((22, 70, 13), (36, 58, 13), (104, 58, 13), (120, 70, 13), (28, 88, 13), (114, 88, 13)):
        o.append(circle(x, y, r, "#4e8a3a"))
    o.append(path("M108,90 L122,90 L126,160 L104,160 Z", "#a7d6ef") + line(113, 92, 112, 158, WHITE, 1.2) + line(119, 92, 119, 158, WHITE, 1.2))
    o.append(ground(150, "#7fae4f"))
    # cushions and seat
    o.append(rectangle(40, 96, 62, 70, "#c84a3a", rx=10))
    o.append(robe(71, 100, 172, 26, 62, WHITE))
    for x, y in ((62, 120), (78, 120), (56, 144), (71, 140), (86, 146), (64, 162), (80, 164)):
        o.append(path(f"M{x},{y - 3} Q{x + 3},{y} {x},{y + 3} Q{x - 3},{y} {x},{y - 3} Z", "#e86a5c", INK, 0.5))
    o.append(head(71, 88, 6.5, "#e0a948", long_hair=True))
    o.append(path("M64,82 Q71,78 78,82", "none", LEAF_D, 1.6))
    # crown of twelve stars
    for i in range(12):
        a = math.radians(200 + i * 140 / 11)
        o.append(star(71 + 12 * math.cos(a), 86 + 12 * math.sin(a), 2.1, fill="#fff1b0", sw=0.35))
    # sceptre
    o.append(limb([(82, 104), (92, 112)], 4, WHITE) + limb([(94, 126), (94, 82)], 2, GOLD) + circle(94, 80, 3, GOLD) + hand(93, 112))
    # heart shield with Venus sign
    o.append(path("M30,142 C22,132 32,124 38,132 C44,124 54,132 46,142 L38,152 Z", "#e3b8c6"))
    o.append(glyph("\u2640", 38, 138, 11, INK))
    # wheat
    for x in range(14, 132, 8):
        o.append(line(x, AY1 - 1, x + 1, 174, "#c99a3a", 1.2))
        o.append(ellipse(x + 1, 172, 1.8, 4, "#ecc25a", sw=0.6))
    return defs, o


def skull(cx, cy, r=6):
    return (path(f"M{number(cx - r)},{number(cy)} A{number(r)},{number(r)} 0 1 1 {number(cx + r)},{number(cy)} L{number(cx + r * 0.6)},{number(cy + r * 1.1)} "
                 f"L{number(cx - r * 0.6)},{number(cy + r * 1.1)} Z", WHITE) +
            circle(cx - r * 0.38, cy, r * 0.26, INK, "none") + circle(cx + r * 0.38, cy, r * 0.26, INK, "none") +
            path(f"M{number(cx)},{number(cy + r * 0.3)} l{number(-r * 0.12)},{number(r * 0.3)} l{number(r * 0.24)},0 Z", INK) +
            path(f"M{number(cx - r * 0.4)},{number(cy + r * 0.85)} L{number(cx + r * 0.4)},{number(cy + r * 0.85)}", "none", INK, 0.6))


def art_death():
    defs = [linear_gradient("sk", [(0, "#8b8fa8"), (1, "#e8d7b4")])]
    o = [sky("url(#sk)")]
    # sunrise between two towers
    o.append(sun_disc(119, 132, 8, 10, face=False, fill="#f6cf57", ray="#f0b84a"))
    o.append(tower_block(108, 110, 138, 8, window=False) + tower_block(131, 110, 138, 6, window=False))
    o.append(path(f"M{AX0},138 L{AX1},138 L{AX1},150 L{AX0},150 Z", "#7c9bc2"))
    o.append(wave_lines(144, 90, 132, 7, 1, "#dbe9f6"))
    o.append(ground(150, "#6c7f54", bump=3))
    # white horse with the armoured skeleton rider
    o.append(placed(horse(WHITE, bridle=RED, saddle="#35303f"), 56, 164, 1.05))
    o.append(path("M44,150 L66,150 L62,120 L48,120 Z", "#35303f"))
    o.append(skull(56, 110, 7))
    o.append(path("M47,106 Q56,94 65,106 L63,100 Q56,90 49,100 Z", "#35303f"))
    o.append(limb([(56, 152), (64, 160), (62, 172)], 3, "#35303f"))
    o.append(limb([(52, 128), (40, 134)], 3, "#35303f") + limb([(40, 134), (40, 132)], 1.6, WHITE))
    # black banner with the white rose
    o.append(limb([(38, 178), (38, 58)], 2, BROWN))
    o.append(path("M38,60 L18,60 C14,76 22,80 18,96 L38,96 Z", BLACK))
    o.append(rose(28, 78, 8, WHITE, GOLD))
    # a fallen crown on the ground
    o.append(crown(100, 194, 14, 6, GOLD, 3))
    return defs, o


def art_temperance():
    defs = [linear_gradient("sk", [(0, "#9ccbe9"), (1, "#eef6fb")])]
    o = [sky("url(#sk)")]
    o.append(path("M96,180 C104,160 104,140 112,110 L118,110 C112,140 110,160 110,180 Z", "#d8c98f"))
    o.append(mountains([(116, 104, 18)], 118, "#9fa8c8"))
    o.append(crown(116, 100, 10, 5, GOLD, 3, None))
    o.append(ground(150, "#8dbb5a"))
    o.append(path(f"M{AX0},168 C30,164 60,166 74,172 L74,{AY1} L{AX0},{AY1} Z", "#5da7cf"))
    o.append(wave_lines(182, 12, 70, 8) + wave_lines(194, 12, 70, 8))
    # irises
    for x in (96, 108):
        o.append(limb([(x, 190), (x, 172)], 1.2, LEAF) + path(f"M{x - 4},{170} Q{x},{160} {x + 4},{170} Q{x},{174} {x - 4},{170} Z", "#f3d24a", INK, 0.6))
    # angel with red wings
    o.append(wings(71, 88, 46, 32, "#d8505a", "#9e2c38"))
    o.append(robe(71, 92, 176, 24, 44, WHITE))
    o.append(rectangle(65, 104, 12, 12, WHITE, INK, 0.8) + polygon([(71, 106), (76, 114), (66, 114)], GOLD, INK, 0.7))
    o.append(halo(71, 78, 10) + head(71, 80, 6.5, "#e3b04d"))
    o.append(circle(71, 71.5, 1.8, GOLD, INK, 0.5))
    o.append(limb([(66, 178), (64, 190)], 3, SKIN) + limb([(78, 176), (84, 184)], 3, SKIN))
    # pouring between two cups
    o.append(limb([(60, 98), (50, 118)], 4, WHITE) + limb([(82, 98), (92, 132)], 4, WHITE))
    o.append(placed(cup(), 50, 118, 0.45, rot=-25) + placed(cup(), 92, 138, 0.45, rot=15))
    o.append(path("M55,114 C66,118 80,124 90,130", "none", "#3f8fc4", 2.2))
    return defs, o


def art_devil():
    defs = [linear_gradient("sk", [(0, "#1d1a26"), (1, "#3b3448")])]
    o = [sky("url(#sk)")]
    # inverted pentagram
    p = star_points(71, 44, 10, 10, 5, rot=90)
    sp = [p[i] for i in (0, 4, 8, 2, 6)]
    o.append(path("M" + " L".join(f"{number(x)},{number(y)}" for x, y in sp) + " Z", "none", "#f1e6c8", 1.2))
    # bat wings, horns
    o.append(wings(71, 84, 56, 28, "#5b4d6e", "#2f2740"))
    o.append(robe(71, 84, 140, 26, 36, "#8e5c3e"))
    o.append(path("M60,66 C54,60 52,52 56,48 C56,56 60,60 64,62 Z M82,66 C88,60 90,52 86,48 C86,56 82,60 78,62 Z", "#e8dcc2"))
    o.append(head(71, 72, 8, "#4a3a2a", beard="#4a3a2a"))
    o.append(path("M64,70 L68,72 M78,70 L74,72", "none", INK, 1))
    o.append(limb([(82, 90), (94, 82), (96, 70)], 4, "#8e5c3e") + hand(96, 68))
    o.append(limb([(60, 92), (48, 108), (44, 124)], 4, "#8e5c3e") + hand(44, 124))
    o.append(limb([(44, 122), (36, 146)], 2.2, BROWN))
    o.append(path("M34,146 C28,152 34,160 36,162 C40,156 42,152 36,146 Z", "#f07a2a", INK, 0.8))
    # half cube pedestal with ring
    o.append(rectangle(46, 140, 50, 26, "#4a4458", rx=1))
    o.append(circle(71, 152, 4, "none", GREY, 1.6))
    # two chained figures
    for x, hc, flip in ((38, "#7a4a2a", False), (104, "#d9a54a", True)):
        o.append(robe(x, 166, AY1 - 2, 14, 20, SKIN))
        o.append(head(x, 156, 5.5, hc, long_hair=flip))
        o.append(path(f"M{x - 3},{151} l-2,-5 l3,2 Z M{x + 3},{151} l2,-5 l-3,2 Z", "#e8dcc2", INK, 0.6))
        o.append(polyline([(x, 170), (x + (10 if not flip else -10), 162), (71, 156)], "#b8b3c2", 1.3))
    o.append(rectangle(AX0, AY1 - 4, AX1 - AX0, 4, "#2a2633", "none"))
    return defs, o


def art_star():
    defs = [linear_gradient("sk", [(0, "#2c3f86"), (1, "#8fb6e0")])]
    o = [sky("url(#sk)")]
    o.append(star(71, 52, 18, 7, k=8, fill="#ffe27a", rot=-90))
    for i in range(7):
        x = 20 + i * 17
        y = 78 - (10 if i in (0, 6) else 0) + (4 if i == 3 else 0)
        if i == 3:
            continue
        o.append(star(x, y if i not in (2, 4) else y - 16, 5, 2, k=8, fill=WHITE, sw=0.6))
    o.append(star(71, 84, 5, 2, k=8, fill=WHITE, sw=0.6))
    o.append(mountains([(104, 118, 26)], 148, "#7a86b8"))
    o.append(ground(140, "#7fae4f"))
    # tree with a bird
    o.append(limb([(118, 150), (118, 116)], 2.6, BROWN) + circle(118, 112, 10, LEAF_D))
    o.append(path("M114,106 L120,102 L124,106 L119,107 Z", RED) + line(124, 104, 128, 100, INK, 0.9))
    # pool
    o.append(path(f"M{AX0},166 C40,160 80,160 90,168 C96,176 94,{AY1 - 2} 86,{AY1} L{AX0},{AY1} Z", "#4d95c8"))
    o.append(wave_lines(180, 14, 70, 8) + wave_lines(192, 14, 70, 8))
    # kneeling figure pouring from two jugs
    o.append(limb([(60, 148), (52, 162), (66, 168)], 5, "#f2d3ae"))     # knee on the land
    o.append(limb([(66, 148), (80, 150), (82, 170)], 5, "#f2d3ae"))     # foot in the pool
    o.append(robe(62, 118, 152, 12, 16, "#f2d3ae"))
    o.append(head(62, 108, 6, "#e3b04d", long_hair=True))
    o.append(limb([(58, 122), (44, 140), (40, 150)], 2.6, "#f2d3ae") + limb([(66, 122), (82, 136), (92, 142)], 2.6, "#f2d3ae"))
    for x, y, rot in ((38, 154, 150), (94, 146, 40)):
        o.append(placed(path("M-5,-6 L5,-6 C8,0 6,6 0,7 C-6,6 -8,0 -5,-6 Z", "#e07a3a") + rectangle(-3, -9, 6, 3, "#e07a3a"), x, y, 1.0, rot))
    o.append(path("M34,158 C30,168 32,176 30,184", "none", "#bfe4f7", 2.2))
    o.append(path("M100,148 C106,154 108,160 110,166", "none", "#bfe4f7", 2.2))
    return defs, o


def pomegranate(x, y, r=3.2):
    return circle(x, y, r, "#d8455a", INK, 0.5) + path(f"M{number(x - 1)},{number(y - r)} l1,-1.6 l1,1.6", "none", INK, 0.5)


def art_high_priestess():
    defs = [linear_gradient("sk", [(0, "#3b5aa0"), (1, "#8fb0d8")])]
    o = [sky("url(#sk)")]
    # veil of palms and pomegranates
    o.append(rectangle(30, 50, 82, 136, "#e9d08a", "none"))
    for y in range(60, 180, 14):
        for x in range(38, 110, 14):
            xx = x + (7 if (y // 14) % 2 else 0)
            if xx < 108:
                o.append(pomegranate(xx, y))
    o.append(path("M30,50 L112,50", "none", INK, SW) + rectangle(AX0, 186, AX1 - AX0, AY1 - 186, "#5b6fa3", "none"))
    # the pillars B and J
    for x, c, t, tc in ((12, BLACK, "B", WHITE), (112, "#f4efe2", "J", INK)):
        o.append(rectangle(x, 50, 18, 136, c) + path(f"M{x - 2},50 C{x},40 {x + 18},40 {x + 20},50 Z", c))
        o.append(SERIF.centred(t, x + 9, 74, 12, tc))
    # priestess in blue
    o.append(robe(71, 100, 190, 30, 60, "#3d63b8"))
    o.append(path("M66,100 L76,100 L78,190 L64,190 Z", "#bcd6f0"))
    o.append(line(71, 104, 71, 120, WHITE, 1.6) + line(64, 111, 78, 111, WHITE, 1.6))
    o.append(head(71, 88, 6.5, "#4a3a2a", long_hair=True))
    # crown of the moon: disc between two crescents
    o.append(circle(71, 74, 4.2, "#f6f3e8"))
    o.append(crescent_shape(62, 76, 4.2, "#f6f3e8", rot=180) + crescent_shape(80, 76, 4.2, "#f6f3e8"))
    # scroll
    o.append(rectangle(56, 128, 30, 14, "#f5ead0", rx=3) + limb([(56, 127), (56, 143)], 2.5, "#f5ead0") + limb([(86, 127), (86, 143)], 2.5, "#f5ead0"))
    o.append(SERIF.centred("TORA", 71, 138.5, 7, INK, track=0.6))
    o.append(limb([(58, 106), (54, 126)], 4, "#3d63b8") + hand(55, 130))
    # crescent at her feet
    o.append(crescent_shape(71, 192, 8, "#f6f3e8", rot=-90, k=0.72))
    return defs, o


def art_hanged_man():
    defs = [linear_gradient("sk", [(0, "#9ac1de"), (1, "#e2eef6")])]
    o = [sky("url(#sk)")]
    o.append(ground(182, "#8dbb5a", bump=2))
    # T-shaped living tree
    o.append(limb([(71, 190), (71, 46)], 7, BROWN))
    o.append(limb([(24, 46), (118, 46)], 7, BROWN))
    for x, y, r in ((24, 40, 0), (118, 40, 0), (40, 40, 0), (102, 40, 0), (71, 190, 1), (60, 190, 1)):
        o.append(ellipse(x, y, 4.5, 2.2, LEAF, rot=-20))
    o.append(ellipse(78, 120, 2.2, 4.5, LEAF, rot=20) + ellipse(64, 150, 2.2, 4.5, LEAF, rot=-20))
    # rope from the beam to the right foot
    man = []
    man.append(line(88, 49, 88, 66, "#d9b36a", 1.8))
    # the man upside down
    man.append(limb([(88, 68), (86, 110)], 5, RED))                      # hanging leg
    man.append(limb([(86, 96), (100, 96), (98, 110)], 5, RED))           # crossed leg, forming a 4
    man.append(rectangle(84, 66, 8, 5, "#8a5a33", rx=1))
    man.append(path("M76,108 L98,108 L96,148 L78,148 Z", "#3d63b8"))    # tunic
    man.append(line(76, 116, 98, 116, GOLD_D, 2))
    man.append(limb([(78, 140), (72, 130), (80, 152)], 3.2, "#3d63b8"))  # arms behind the back
    man.append(limb([(96, 140), (102, 130), (94, 152)], 3.2, "#3d63b8"))
    man.append(halo(87, 160, 12, "#fbe38a"))
    man.append(circle(87, 160, 15, "none", "#f5c542", 1))
    man.append(circle(87, 158, 6.5, SKIN))
    man.append(path("M80.5,158 A6.5,6.5 0 0 0 93.5,158 C92,166 82,166 80.5,158 Z", "#e3b04d"))
    man.append(circle(84.6, 156.5, 0.6, INK, "none") + circle(89.4, 156.5, 0.6, INK, "none"))
    o.append(group(man, "translate(-17 0)"))
    return defs, o


# ---------------------------------------------------------------- the four planet trumps
def art_world():
    defs = [linear_gradient("sk", [(0, "#5f8fd0"), (1, "#b7d2ee")])]
    o = [sky("url(#sk)")]
    # laurel wreath
    o.append(ellipse(71, 114, 36, 64, "none", INK, 10.5) + ellipse(71, 114, 36, 64, "none", "#5e9a44", 8))
    for i in range(28):
        a = math.radians(i * 360 / 28)
        x, y = 71 + 36 * math.cos(a), 114 + 64 * math.sin(a)
        o.append(ellipse(x, y, 3.5, 1.6, LEAF_D, "none", rot=math.degrees(a) + 60))
    for y in (50, 178):
        o.append(lemniscate(71, y, 5, RED, 1.8))
    # dancer with violet sash and two wands
    o.append(path("M71,108 C64,116 62,140 66,160 L76,160 C80,140 78,116 71,108 Z", "#f2d3ae"))
    o.append(path("M62,98 C70,110 58,130 70,150 C80,166 62,170 60,176 L66,176 C74,168 86,160 76,144 C68,130 80,108 72,96 Z", PURPLE))
    o.append(robe(71, 96, 110, 10, 12, "#f2d3ae"))
    o.append(head(71, 88, 5.5, "#7a5230", long_hair=True))
    o.append(limb([(66, 170), (64, 182)], 2.4, "#f2d3ae") + limb([(74, 168), (66, 174), (70, 176)], 2.4, "#f2d3ae"))
    for x, a in ((56, -1), (86, 1)):
        o.append(limb([(71 + a * 5, 100), (x, 110)], 2.2, "#f2d3ae"))
        o.append(limb([(x, 100), (x, 122)], 1.6, GOLD))
        o.append(hand(x, 110, 1.6))
    # the four living creatures in clouds
    for x, y in ((22, 44), (120, 44), (22, 182), (120, 182)):
        o.append(cloud(x, y + 10, 26))
    o.append(head(22, 42, 6, "#e3b04d") + wings(22, 48, 10, 4, WHITE))
    o.append(circle(120, 42, 6, "#8a6a4a") + path("M124,42 L132,44 L124,46 Z", GOLD) + circle(122, 40, 0.8, INK, "none"))
    o.append(ellipse(22, 178, 8, 6, "#c9a67a") + path("M14,174 C10,168 12,166 16,170 M30,174 C34,168 32,166 28,170", "none", "#f2ead8", 1.8))
    o.append(circle(20, 178, 0.8, INK, "none") + circle(24, 178, 0.8, INK, "none"))
    o.append(placed(lion_head(), 120, 178, 0.45))
    return defs, o


def faller(robe_c, leg_c, crowned, x, y, rot):
    """A person tumbling down, drawn upright around the waist and turned by rot."""
    o = [path("M-10,-30 L-12,-34 M10,-30 L12,-34", "none", WHITE, 0.8, op="0.6")]
    o.append(limb([(-3, 6), (-8, 18), (-6, 24)], 3, leg_c) + limb([(3, 6), (9, 15), (14, 16)], 3, leg_c))
    o.append(path("M-6,-14 C-3,-16 3,-16 6,-14 L9,8 C4,11 -4,11 -9,8 Z", robe_c))
    o.append(path("M-9,8 C-4,11 4,11 9,8 L11,12 C4,15 -4,15 -11,12 Z", robe_c))
    o.append(limb([(-5, -12), (-13, -20), (-17, -30)], 2.6, robe_c) + hand(-17, -31, 2))
    o.append(limb([(5, -12), (14, -14), (20, -22)], 2.6, robe_c) + hand(20, -23, 2))
    o.append(head(0, -21, 5.5, "#5e3b21"))
    o.append(path("M-1.6,-17.6 Q0,-16.4 1.6,-17.6 Q0,-18.8 -1.6,-17.6 Z", INK, "none"))
    if crowned:
        o.append(crown(0, -25.5, 10, 5, GOLD, 3, None))
    return placed("".join(o), x, y, 1.05, rot)


def art_tower():
    defs = [linear_gradient("sk", [(0, "#15142a"), (1, "#3a3560")])]
    o = [sky("url(#sk)")]
    o.append(cloud(30, 60, 40, "#5e5a7a") + cloud(108, 70, 40, "#5e5a7a"))
    # rocky peak
    o.append(path(f"M{AX0},{AY1} L30,172 L50,160 L92,160 L112,172 L{AX1},{AY1} Z", "#6f6b80"))
    # the tower
    o.append(rectangle(52, 78, 38, 84, "#c9c2b4"))
    for y in range(88, 160, 10):
        o.append(line(52, y, 90, y, "#9e9788", 0.6))
    for (x, y) in ((60, 96), (76, 96), (68, 124), (68, 146)):
        o.append(rectangle(x - 3, y, 7, 10, "#f79a2c", rx=3))
    # crown knocked off
    o.append(group(crown(71, 0, 30, 10, GOLD, 4), "translate(12 70) rotate(-24)"))
    # lightning bolt
    o.append(path("M114,30 L96,58 L104,58 L86,82 L92,82 L72,104 L96,74 L88,74 L106,50 L98,50 L122,30 Z", "#fbe27a"))
    # flames from the top and windows
    for x, y, h in ((56, 80, 14), (66, 78, 12), (82, 80, 16), (90, 96, 12), (52, 110, 12)):
        o.append(path(f"M{x - 5},{y} C{x - 6},{y - h / 2} {x - 1},{y - h / 2} {x},{y - h} C{x + 1},{y - h / 2} {x + 6},{y - h / 2} {x + 5},{y} Z", "#f0622a"))
    # falling yods
    for x, y in ((24, 90), (36, 110), (112, 100), (120, 124), (28, 136), (104, 140), (40, 74), (118, 84)):
        o.append(path(f"M{x},{y - 4} C{x + 2.5},{y} {x + 2},{y + 3} {x},{y + 3} C{x - 2},{y + 3} {x - 2.5},{y} {x},{y - 4} Z", "#f6c84a", INK, 0.6))
    # two people falling head first, arms flung out
    o.append(faller("#5d86d8", RED, True, 30, 152, 160))
    o.append(faller(RED, "#5d86d8", False, 112, 148, -158))
    return defs, o


def wing_pair(cx, cy, fill):
    o = []
    for sd in (-1, 1):
        o.append(path(f"M{cx},{cy} C{cx + sd * 6},{cy - 12} {cx + sd * 14},{cy - 14} {cx + sd * 17},{cy - 12} "
                      f"C{cx + sd * 14},{cy - 8} {cx + sd * 15},{cy - 5} {cx + sd * 11},{cy - 3} C{cx + sd * 10},{cy} {cx + sd * 6},{cy + 2} {cx},{cy} Z", fill))
        o.append(path(f"M{cx + sd * 6},{cy - 7} L{cx + sd * 13},{cy - 10} M{cx + sd * 6},{cy - 3} L{cx + sd * 12},{cy - 5}", "none", INK, 0.6))
    return "".join(o)


def bull_head(cx, cy):
    o = [path(f"M{cx - 6},{cy - 5} C{cx - 12},{cy - 7} {cx - 13},{cy - 12} {cx - 11},{cy - 15}", "none", INK, 3.4),
         path(f"M{cx - 6},{cy - 5} C{cx - 12},{cy - 7} {cx - 13},{cy - 12} {cx - 11},{cy - 15}", "none", "#f3ead2", 1.8),
         path(f"M{cx + 6},{cy - 5} C{cx + 12},{cy - 7} {cx + 13},{cy - 12} {cx + 11},{cy - 15}", "none", INK, 3.4),
         path(f"M{cx + 6},{cy - 5} C{cx + 12},{cy - 7} {cx + 13},{cy - 12} {cx + 11},{cy - 15}", "none", "#f3ead2", 1.8)]
    o.append(ellipse(cx - 9, cy - 2, 4, 2, "#9a6a40", rot=20) + ellipse(cx + 9, cy - 2, 4, 2, "#9a6a40", rot=-20))
    o.append(path(f"M{cx - 7},{cy - 6} C{cx - 7},{cy - 9} {cx + 7},{cy - 9} {cx + 7},{cy - 6} L{cx + 5},{cy + 6} L{cx - 5},{cy + 6} Z", "#9a6a40"))
    o.append(ellipse(cx, cy + 6, 6, 4, "#d9b28a"))
    o.append(circle(cx - 2.2, cy + 6, 0.8, INK, "none") + circle(cx + 2.2, cy + 6, 0.8, INK, "none"))
    o.append(circle(cx - 3, cy - 2, 1, INK, "none") + circle(cx + 3, cy - 2, 1, INK, "none"))
    return "".join(o)


def art_wheel():
    defs = [linear_gradient("sk", [(0, "#5f9ad6"), (1, "#cfe2f3")])]
    o = [sky("url(#sk)")]
    for x, y in ((24, 44), (118, 44), (24, 186), (118, 186)):
        o.append(cloud(x, y + 8, 30))
    # the four winged creatures in the corners: angel, eagle, bull and lion
    o.append(wings(24, 50, 15, 8, WHITE, "#c9c2b4") + halo(24, 41, 8.5) + robe(24, 48, 60, 9, 16, "#e8ecf6") + head(24, 41, 5.8, "#e3b04d"))
    o.append(wing_pair(116, 48, "#8a6a4a") + ellipse(116, 52, 5, 7, "#8a6a4a") + circle(116, 42, 5, "#f2ead8"))
    o.append(path("M119,40 L126,42 L123,46 L119,44 Z", GOLD) + circle(115, 41, 0.9, INK, "none"))
    o.append(path("M112,60 L114,56 L116,60 L118,56 L120,60", "none", INK, 0.8))
    o.append(wing_pair(24, 190, "#d7c8a8") + bull_head(24, 184))
    o.append(wing_pair(116, 190, "#d7c8a8") + placed(lion_head(), 116, 184, 0.58))
    # the wheel
    cx, cy = 71, 114
    o.append(circle(cx, cy, 38, "#e9903a") + circle(cx, cy, 28, "#f3c15a") + circle(cx, cy, 12, "#e9903a") + circle(cx, cy, 4, GOLD))
    for i in range(8):
        a = math.radians(i * 45)
        o.append(line(cx + 4 * math.cos(a), cy + 4 * math.sin(a), cx + 28 * math.cos(a), cy + 28 * math.sin(a), INK, 1.2))
    for i, ch in enumerate("TARO"):
        a = math.radians(-45 + i * 90)
        x, y = cx + 33 * math.cos(a), cy + 33 * math.sin(a)
        o.append(SERIF.centred(ch, x, y + 3.6, 10, INK))
    for i, ch in enumerate("\u263F\u2609\u2643\u2644"):
        a = math.radians(-90 + i * 90)
        o.append(glyph(ch, cx + 20 * math.cos(a), cy + 20 * math.sin(a), 9, INK))
    # sphinx with sword on top, serpent on the left, jackal-headed figure rising on the right
    o.append(placed(sphinx("#5fa6d6", "#2f6fa0"), 68, 72, 0.9, flip=True))
    o.append(limb([(70, 56), (70, 38)], 1.6, "#dfe4ee") + limb([(66, 54), (74, 54)], 1.6, GOLD))
    o.append(path("M34,94 C26,108 38,118 30,130 C24,140 34,148 32,158", "none", INK, 4.2) +
             path("M34,94 C26,108 38,118 30,130 C24,140 34,148 32,158", "none", "#f0b83a", 2.2))
    o.append(ellipse(34, 92, 2.6, 2, "#f0b83a"))
    jc = "#d4553a"
    o.append(group([limb([(-2, 16), (8, 22), (6, 30)], 3, jc), robe(0, 0, 30, 9, 13, jc),
                limb([(-3, 4), (-10, -6)], 2.6, jc), limb([(3, 4), (10, 0)], 2.6, jc),
                path("M-5,-2 C-6,-9 -1,-12 3,-10 L12,-8 L11,-5 L4,-3 L2,1 Z", jc),
                polygon([(-4, -8), (-5, -17), (0, -10)], jc), polygon([(-1, -10), (1, -18), (3, -10)], jc),
                circle(2, -7, 0.7, INK, "none")], "translate(118 128) rotate(-12)"))
    return defs, o


def art_magician():
    defs = [linear_gradient("sk", [(0, "#f1c24a"), (1, "#f9e3a0")])]
    o = [sky("url(#sk)")]
    # roses above
    for x in (18, 32, 110, 124):
        o.append(rose(x, 36, 5, "#d8455a", GOLD))
    o.append(limb([(12, 44), (130, 44)], 1.4, LEAF))
    o.append(lemniscate(71, 56, 8, GOLD))
    # magician
    o.append(robe(71, 92, 170, 26, 44, WHITE))
    o.append(path("M52,92 C50,120 52,150 56,170 L48,172 C44,140 44,110 52,92 Z M90,92 C92,120 90,150 86,170 L94,172 C98,140 98,110 90,92 Z", RED))
    o.append(path("M62,118 L80,118", "none", "#3d63b8", 3))
    o.append(head(71, 80, 6.5, "#3a2a1a"))
    o.append(ellipse(71, 74.5, 7, 1.8, "none", "#eeeeee", 1.2))
    o.append(limb([(80, 96), (92, 86), (94, 72)], 4, WHITE) + limb([(94, 76), (94, 56)], 2.6, WHITE) + hand(94, 74))
    o.append(circle(94, 55, 1.8, WHITE) + circle(94, 77, 1.8, WHITE))
    o.append(limb([(62, 96), (52, 112), (46, 126)], 4, WHITE) + hand(46, 127) + limb([(46, 129), (44, 134)], 1.2, SKIN))
    # the table with the four tools
    o.append(rectangle(14, 146, 114, 8, BROWN, rx=1) + rectangle(20, 154, 6, 28, BROWN_D) + rectangle(116, 154, 6, 28, BROWN_D))
    o.append(placed(cup(), 22, 136, 0.45) + placed(pentacle(), 38, 139, 0.45) + placed(sword(), 72, 142, 0.5, rot=-90) +
             placed(wand(False), 114, 142, 0.4, rot=90))
    # lilies and roses below
    for x in range(14, 132, 12):
        o.append(limb([(x, AY1 - 1), (x, 188)], 1.2, LEAF))
        o.append(rose(x, 186, 5, "#d8455a" if (x // 12) % 2 else WHITE, GOLD))
    return defs, o


MAJORS = [  # image list key, numeral, art
    ("Emperor", "IV", art_emperor), ("Hierophant", "V", art_hierophant), ("Lovers", "VI", art_lovers),
    ("Chariot", "VII", art_chariot), ("Moon", "XVIII", art_moon), ("Strength", "VIII", art_strength),
    ("Sun", "XIX", art_sun), ("Hermit", "IX", art_hermit), ("Justice", "XI", art_justice),
    ("Empress", "III", art_empress), ("Death", "XIII", art_death), ("Temperance", "XIV", art_temperance),
    ("Devil", "XV", art_devil), ("Star", "XVII", art_star), ("High Priestess", "II", art_high_priestess),
    ("Hanged Man", "XII", art_hanged_man),
]
PLANETS = [  # image list key (the planet), numeral, art, planet symbol
    ("Saturn", "XXI", art_world, "\u2644"), ("Mars", "XVI", art_tower, "\u2642"),
    ("Jupiter", "X", art_wheel, "\u2643"), ("Mercury", "I", art_magician, "\u263F"),
]


def pictures():
    """Every trump as an SVG document, by its image list and key."""
    out = {}
    for key, numeral, art in MAJORS:
        defs, o = art()
        out[("imgMajor", key)] = card(numeral, INDIGO, o, defs)
    for key, numeral, art, symbol in PLANETS:
        defs, o = art()
        out[("imgPlanet", key)] = card(numeral, INDIGO, o, defs, header_marks=planet_marks(symbol), diamonds=False)
    return out
