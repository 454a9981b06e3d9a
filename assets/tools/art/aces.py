"""The four aces: each suit's emblem held out of a cloud over its element's landscape."""
import math

from .card import AX0, AX1, AY1, card, suit_marks
from .figures import crown, cup, pentacle, sword, tower_block, wand
from .palette import ELEMENTS, GOLD, INK, LEAF, LEAF_D, RED, SKIN, SUIT_ELEMENT, WHITE
from .scenery import cloud, ground, mountains, sky, wave_lines
from .shapes import circle, ellipse, limb, line, linear_gradient, path, placed, radial_gradient


def cloud_hand(x, y, side):
    """A hand reaching out of a cloud at the picture's edge; side=-1 from the left, 1 from the right."""
    cx = x + side * 22
    o = [limb([(cx, y + 4), (x + side * 6, y + 2)], 7, WHITE)]
    o.append(ellipse(x, y, 7, 8, SKIN))
    for k in (-4, -1.3, 1.3, 4):
        o.append(line(x - side * 1, y + k, x - side * 6, y + k, INK, 0.7))
    o.append(ellipse(x + side * 1, y - 8, 2.2, 3.5, SKIN, rot=side * 20))
    o.append(cloud(cx + side * 4, y + 12, 34))
    o.append(circle(cx + side * 8, y + 2, 10, WHITE, "none"))
    return "".join(o)


def palm_hand(x, y, side):
    """An open hand, palm up, with its top edge centred on (x, y), reaching from a cloud on side (1 = right)."""
    cx = x + side * 30
    o = [limb([(cx, y + 9), (x + side * 9, y + 5)], 8, WHITE)]
    o.append(path(f"M{x - 13},{y} C{x - 12},{y + 8} {x + 12},{y + 9} {x + 13},{y} Z", SKIN))
    fx = x - side * 12
    for k, dy in enumerate((-2.5, 0.5, 3.5)):
        o.append(ellipse(fx - side * 0.5 * k, y + dy, 3.2, 1.8, SKIN))
    o.append(ellipse(x + side * 7, y - 2.5, 4, 1.8, SKIN, rot=-side * 35))
    o.append(cloud(cx + side * 4, y + 16, 36))
    o.append(circle(cx + side * 6, y + 8, 9, WHITE, "none"))
    return "".join(o)


def ace_art(suit):
    el = ELEMENTS[SUIT_ELEMENT[suit]]
    c, d, lt = el["c"], el["d"], el["l"]
    defs = [linear_gradient("sk", [(0, d), (0.55, c), (1, lt)]), radial_gradient("glow", [(0, "#fffbe6"), (1, "#fffbe6")])]
    o = [sky("url(#sk)")]
    o.append(circle(71, 96, 52, "#fff4d0", "none", op="0.35"))
    o.append(circle(71, 96, 40, "#fff4d0", "none", op="0.35"))
    for i in range(16):
        a = math.radians(i * 22.5)
        o.append(line(71 + 44 * math.cos(a), 96 + 44 * math.sin(a), 71 + 56 * math.cos(a), 96 + 56 * math.sin(a), "#fff4d0", 1.2))
    if suit == "Wands":
        o.append(mountains([(34, 150, 30), (100, 144, 34)], 178, "#b7a3c8"))
        o.append(tower_block(100, 150, 168, 10, window=False))
        o.append(ground(172, "#8dbb5a"))
        o.append(path("M40,204 C44,190 70,186 74,176 L80,176 C78,190 56,194 54,204 Z", "#5da7cf"))
        o.append(placed(wand(), 71, 100, 1.7, rot=8))
        o.append(cloud_hand(68, 116, 1))
        for x, y in ((36, 60), (46, 82), (104, 54), (110, 90), (30, 108), (100, 124)):
            o.append(ellipse(x, y, 3, 1.5, LEAF, rot=40))
    elif suit == "Pentacles":
        o.append(mountains([(96, 150, 28)], 170, "#b7a3c8"))
        o.append(ground(166, "#7fae4f"))
        o.append(path("M56,204 L56,176 C56,162 86,162 86,176 L86,204 L80,204 L80,178 C80,170 62,170 62,178 L62,204 Z", "#5e9a44"))
        for x, y in ((57, 180), (60, 168), (71, 164), (82, 168), (85, 180), (57, 194), (85, 194)):
            o.append(circle(x, y, 1.8, RED, INK, 0.5))
        o.append(path(f"M{AX0},176 L46,176 L46,{AY1} L{AX0},{AY1} Z M96,176 L{AX1},176 L{AX1},{AY1} L96,{AY1} Z", "#4f8a3a"))
        o.append(path("M66,204 C66,190 76,190 76,204 Z", "#e0c98a"))
        o.append(placed(pentacle(), 71, 92, 2.2))
        o.append(palm_hand(71, 123, 1))
    elif suit == "Swords":
        o.append(mountains([(30, 160, 26), (84, 150, 36), (124, 164, 20)], 190, "#8e86b8"))
        o.append(ground(188, "#7b7894"))
        o.append(placed(sword(), 71, 98, 2.0))
        o.append(crown(71, 44, 26, 12, GOLD, 4))
        o.append(path("M60,46 C48,52 44,64 46,78", "none", LEAF_D, 1.6) + path("M82,46 C94,52 98,64 96,78", "none", LEAF_D, 1.6))
        for t in range(4):
            o.append(ellipse(47 + t * 0.5, 56 + t * 6, 2.4, 1.2, LEAF, rot=60) + ellipse(95 - t * 0.5, 56 + t * 6, 2.4, 1.2, LEAF, rot=-60))
        o.append(cloud_hand(71, 142, -1))
        for x, y in ((32, 60), (108, 64), (28, 96), (114, 100), (40, 120), (104, 128)):
            o.append(path(f"M{x},{y - 4} C{x + 2.5},{y} {x + 2},{y + 3} {x},{y + 3} C{x - 2},{y + 3} {x - 2.5},{y} {x},{y - 4} Z", GOLD, INK, 0.6))
    else:
        o.append(path(f"M{AX0},170 C40,166 100,166 {AX1},170 L{AX1},{AY1} L{AX0},{AY1} Z", "#2f7fae"))
        o.append(wave_lines(182, 12, 130, 10) + wave_lines(194, 12, 130, 10))
        for x in (30, 110):
            o.append(ellipse(x, 176, 10, 3, LEAF_D) + path(f"M{x - 5},176 C{x - 6},168 {x - 2},166 {x},164 C{x + 2},166 {x + 6},168 {x + 5},176 Z", "#f2b6c8"))
        for dx in (-16, -8, 0, 8, 16):
            o.append(path(f"M{71 + dx * 0.4},116 C{71 + dx},130 {71 + dx * 1.8},150 {71 + dx * 2.2},170", "none", "#bfe4f7", 1.8))
        o.append(placed(cup(water=True), 71, 96, 1.6))
        o.append(palm_hand(71, 127, 1))
        # descending dove with a wafer
        o.append(path("M71,52 C64,46 56,44 52,40 C60,40 66,42 71,46 C76,42 82,40 90,40 C86,44 78,46 71,52 Z", WHITE))
        o.append(ellipse(71, 56, 3, 6, WHITE) + circle(71, 64, 3.2, WHITE, INK, 0.8) + line(69, 64, 73, 64, INK, 0.6))
    return defs, o


ACES = ["Wands", "Pentacles", "Swords", "Cups"]


def pictures():
    """Every ace as an SVG document, by its image list and its suit's element."""
    out = {}
    for suit in ACES:
        defs, art = ace_art(suit)
        element = SUIT_ELEMENT[suit]
        out[("imgElement", element)] = card("", ELEMENTS[element]["d"], art, defs, header_marks=suit_marks(suit))
    return out
