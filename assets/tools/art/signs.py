"""The twelve sun-sign emblems: each sign's creature or symbol on a disc in its element's
colours, its symbol above, and a banner below that the program letters with its name."""
import math

from .catalog import picture_size
from .figures import fish, hand, head, head34, hoof, lion_head, robe
from .lettering import glyph
from .palette import BLACK, BROWN, ELEMENTS, GOLD, GOLD_D, INK, PARCH, RED, SKIN, WHITE
from .shapes import (
    circle, ellipse, group, limb, line, number, outlined, path, placed, polygon, polyline,
    rectangle, star, svg_document, tapered)


def spiral(cx, cy, r0, r1, a0, turns, side):
    p = []
    steps = 30
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(a0 + side * 360 * turns * t)
        r = r0 + (r1 - r0) * t
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p



def centaur_archer(c, d, lt):
    """A centaur drawing a bow towards the upper right; horse frame as in horse2."""
    col, dark, mane = "#b9773f", "#8e5428", "#5e3b21"
    o = []
    for leg in ([(12, 4), (14, 17), (16, 30)], [(-11, 5), (-8, 17), (-3, 30)]):
        o.append(limb(leg, 4.2, dark) + hoof(leg[1], leg[2], "#4a3a2a"))
    o.append(path("M-21,-8 C-34,-14 -44,-6 -48,8 C-44,6 -40,10 -36,14 C-36,4 -30,-2 -20,-3 Z", mane))
    o.append(ellipse(-14, 5, 9, 8.5, col))
    o.append(path("M-23,-3 C-23,-12 -12,-11 -2,-10 C8,-9 12,-13 19,-9 C26,-5 26,6 20,9 C10,12 -10,12 -18,10 C-25,7 -25,1 -23,-3 Z", col))
    for leg in ([(17, 4), (25, 11), (21, 19)], [(-16, 4), (-22, 16), (-25, 29)]):
        o.append(limb(leg, 4.8, col) + hoof(leg[1], leg[2], "#4a3a2a"))
    # the man's body rising from the horse's shoulders
    o.append(outlined("M9,-6 C10,-14 11,-22 10,-27 C14,-30 22,-30 26,-27 C25,-20 24,-12 25,-4", SKIN))
    o.append(path("M10,-27 C16,-22 22,-16 24.5,-8 L21,-6 C19,-14 15,-20 10,-23 Z", c))
    o.append(limb([(14, -26), (6, -23), (12, -28)], 3.6, SKIN))  # drawing arm
    # bow, string and arrow
    o.append(path("M33,-51 Q52,-38 43,-15", "none", INK, 4.2) + path("M33,-51 Q52,-38 43,-15", "none", BROWN, 2.4))
    o.append(polyline([(33, -51), (12, -28), (43, -15)], INK, 0.7))
    o.append(limb([(12, -28), (52, -40)], 1.4, "#c9a25a"))
    o.append(polygon([(57, -41.5), (50, -43.5), (51, -37.5)], "#dfe4ee"))
    o.append(path("M12,-28 L7,-31 L9,-27.5 Z M12,-28 L7,-26 L10,-25.5 Z", RED))
    o.append(limb([(24, -26), (34, -31), (45, -33)], 3.6, SKIN) + hand(45, -33, 2))
    o.append(hand(12, -28, 2))
    o.append(head34(19, -34, 5.5, "#5e3b21", 1))
    return "".join(o)


def sea_goat(c, d, lt):
    """Capricorn: a goat's front half ending in a curling fish tail; faces left."""
    goat, goat_d = "#e3d3b0", "#b59d70"
    o = []
    # water under the tail
    for x0 in (-40, 4):
        o.append(path(f"M{x0},40 q6,-4 12,0 q6,-4 12,0 q6,-4 12,0", "none", "#5da7cf", 1.6))
    # far foreleg
    o.append(limb([(-14, 12), (-22, 24), (-24, 34)], 4.2, goat_d) + hoof((-22, 24), (-24, 34), BLACK))
    # fish tail
    tail, cl = tapered([(-6, 6), (10, 16), (26, 18), (40, 10), (45, -6), (38, -20), (28, -25)], [24, 20, 16, 12, 9, 6, 3.5], c)
    o.append(tail)
    for i in range(3, len(cl) - 6, 3):
        x, y = cl[i]
        o.append(path(f"M{number(x - 3)},{number(y - 3)} Q{number(x + 1)},{number(y)} {number(x - 3)},{number(y + 3)}", "none", d, 1.1))
    x, y = cl[-1]
    o.append(path(f"M{number(x + 1)},{number(y)} C{number(x - 6)},{number(y - 10)} {number(x - 14)},{number(y - 10)} {number(x - 16)},{number(y - 12)} "
                  f"C{number(x - 12)},{number(y - 4)} {number(x - 12)},{number(y + 2)} {number(x - 18)},{number(y + 8)} C{number(x - 10)},{number(y + 8)} {number(x - 4)},{number(y + 5)} {number(x + 1)},{number(y)} Z", lt))
    o.append(path(f"M{number(x - 2)},{number(y - 1)} L{number(x - 12)},{number(y - 8)} M{number(x - 2)},{number(y + 1)} L{number(x - 12)},{number(y + 5)}", "none", d, 0.8))
    o.append(path("M14,6 C18,-2 24,-4 28,-2 C26,2 24,6 22,12 Z", lt))  # dorsal fin
    # goat's chest, neck and head
    o.append(ellipse(-14, 6, 14, 12, goat))
    o.append(path("M-4,-4 C-2,2 -2,12 -6,17 C-3,12 -2,0 -4,-4 Z", lt))
    o.append(path("M-2,-6 C0,0 0,12 -4,18", "none", lt, 4) + path("M-2,-6 C0,0 0,12 -4,18", "none", d, 1))
    o.append(outlined("M-8,-2 C-12,-10 -16,-18 -20,-26 L-30,-24 C-30,-14 -28,-6 -24,4", goat))
    o.append(limb([(-20, 10), (-32, 16), (-38, 10)], 4.6, goat) + hoof((-32, 16), (-38, 10), BLACK))
    # horns swept back over the head
    for k, hc in ((1, "#d8cdb0"), (0, "#f3ead2")):
        hd = f"M{-26 + k * 4},-29 C{-27 + k * 4},-42 {-14 + k * 4},-50 {-3 + k * 4},-40 C{0 + k * 4},-37 {-1 + k * 4},-33 {-3 + k * 4},-31"
        o.append(path(hd, "none", INK, 6.4 - k) + path(hd, "none", hc, 4.2 - k))
    for x_, y_ in ((-25, -38), (-20, -44), (-13, -46), (-7, -44)):
        o.append(line(x_ - 1.2, y_ - 1.6, x_ + 1.2, y_ + 1.6, GOLD_D, 0.8))
    o.append(path("M-20,-30 C-28,-34 -36,-30 -40,-22 L-45,-14 C-46,-11 -43,-9 -40,-10 L-33,-12 C-28,-12 -22,-16 -20,-22 C-19,-26 -19,-28 -20,-30 Z", goat))
    o.append(ellipse(-15, -25, 6, 2.3, goat_d, rot=12))
    o.append(path("M-38,-10.5 L-41,-1 L-36,-6 L-34,-11 Z", goat_d))
    o.append(circle(-31, -23, 1.4, INK, "none") + circle(-43.5, -14, 0.7, INK, "none"))
    o.append(path("M-43,-10.6 Q-40,-11 -37,-12", "none", INK, 0.8))
    return "".join(o)



def aries(c, d, lt):
    o = []
    for s in (-1, 1):
        p = spiral(s * 20, -8, 20, 5, -90 if s > 0 else -90, 1.05, s)
        o.append(polyline(p, INK, 11) + polyline(p, d, 8.5))
        o.append(polyline(p, lt, 2.5))
    o.append(path("M-12,-22 C-14,4 -8,30 0,36 C8,30 14,4 12,-22 C6,-28 -6,-28 -12,-22 Z", WHITE))
    o.append(ellipse(-15, -10, 7, 3, WHITE, rot=20) + ellipse(15, -10, 7, 3, WHITE, rot=-20))
    o.append(circle(-6, -4, 1.6, INK, "none") + circle(6, -4, 1.6, INK, "none"))
    o.append(path("M-5,28 Q0,32 5,28 M-3,24 L0,26 L3,24", "none", INK, 1.2))
    for y in (-24, -18):
        o.append(path(f"M-8,{y} Q0,{y - 6} 8,{y}", "none", "#d8d2c4", 1.4))
    return "".join(o)


def taurus(c, d, lt):
    o = []
    for s in (-1, 1):
        hp = [(s * 14, -20), (s * 30, -26), (s * 38, -40), (s * 34, -52)]
        o.append(polyline(hp, INK, 9) + polyline(hp, "#f3ead2", 6.6))
        o.append(ellipse(s * 28, -12, 10, 5, c, rot=s * 20))
    o.append(path("M-20,-24 C-24,0 -16,20 -14,28 L14,28 C16,20 24,0 20,-24 C10,-30 -10,-30 -20,-24 Z", c))
    o.append(ellipse(0, 28, 16, 10, lt))
    o.append(circle(-6, 27, 2, INK, "none") + circle(6, 27, 2, INK, "none"))
    o.append(circle(-9, -6, 2, INK, "none") + circle(9, -6, 2, INK, "none"))
    o.append(path("M-8,-26 Q0,-18 8,-26", "none", d, 2))
    return "".join(o)


def gemini(c, d, lt):
    o = []
    for s, col in ((-1, lt), (1, c)):
        x = s * 18
        o.append(robe(x, -6, 40, 18, 28, col))
        o.append(head(x, -18, 8, "#e3b04d" if s < 0 else "#7a5230"))
        o.append(star(x, -40, 5, fill=GOLD))
    o.append(limb([(-10, 4), (0, 10), (10, 4)], 4, SKIN))
    o.append(limb([(-26, 2), (-32, 20)], 4, lt) + limb([(26, 2), (32, 20)], 4, c))
    return "".join(o)


def cancer(c, d, lt):
    o = []
    for s in (-1, 1):
        for k in range(3):
            o.append(limb([(s * 18, 6 + k * 6), (s * 34, 10 + k * 8), (s * 40, 20 + k * 8)], 3, c))
        o.append(limb([(s * 20, -6), (s * 32, -20), (s * 30, -30)], 4, c))
        o.append(path(f"M{s * 30},-30 C{s * 22},-38 {s * 24},-50 {s * 34},-50 C{s * 44},-50 {s * 46},-40 {s * 40},-34 L{s * 34},-40 Z", c))
    o.append(ellipse(0, 4, 26, 18, c))
    o.append(path("M-16,-2 Q0,-10 16,-2", "none", d, 1.5) + path("M-12,8 Q0,2 12,8", "none", d, 1.5))
    o.append(limb([(-6, -12), (-8, -22)], 1.5, c) + limb([(6, -12), (8, -22)], 1.5, c))
    o.append(circle(-8, -23, 2.4, INK, "none") + circle(8, -23, 2.4, INK, "none"))
    return "".join(o)


def leo(c, d, lt):
    return placed(lion_head(lt, c), 0, 0, 2.6)


def virgo(c, d, lt):
    o = [robe(-6, -8, 44, 22, 40, lt)]
    o.append(path("M-17,-8 L5,-8 L-6,4 Z", c))
    o.append(head(-6, -22, 9, "#a8703a", long_hair=True))
    for i in range(7):
        a = -60 + i * 20
        ra = math.radians(a - 90)
        o.append(line(20, 30, 20 + 34 * math.cos(ra), 30 + 34 * math.sin(ra), d, 1.4))
        o.append(ellipse(20 + 36 * math.cos(ra), 30 + 36 * math.sin(ra), 2.6, 5.5, GOLD, rot=a))
    o.append(limb([(0, 0), (12, 12), (18, 8)], 4, lt) + hand(18, 8, 2.2))
    o.append(path("M12,12 L28,12", "none", c, 3))
    return "".join(o)


def libra(c, d, lt):
    o = [limb([(0, 40), (0, -30)], 4, GOLD)]
    o.append(rectangle(-20, 38, 40, 6, GOLD_D, rx=2))
    o.append(limb([(-40, -24), (40, -24)], 4, GOLD))
    o.append(circle(0, -32, 4, GOLD))
    for x in (-40, 40):
        o.append(line(x, -24, x - 12, 10, d, 1.2) + line(x, -24, x + 12, 10, d, 1.2))
        o.append(path(f"M{x - 15},10 L{x + 15},10 Q{x},24 {x - 15},10 Z", lt))
    return "".join(o)


def scorpio(c, d, lt):
    o = []
    p = [(-30, 10), (-42, -6), (-40, -26), (-26, -38), (-12, -34)]
    o.append(polyline(p, INK, 12) + polyline(p, c, 9.5))
    for x, y in p[1:-1]:
        o.append(circle(x, y, 1.3, d, "none"))
    o.append(path("M-12,-38 C-4,-40 0,-34 -4,-28 L-10,-32 Z", d))
    for s in (-1, 1):
        for k in range(4):
            o.append(limb([(-4 + k * 10, 12 + s * 6), (-2 + k * 10, 12 + s * 14), (2 + k * 10, 12 + s * 20)], 2.2, d))
    o.append(ellipse(8, 12, 26, 11, c))
    for x in (-4, 6, 16):
        o.append(line(x, 3, x, 21, d, 1.2))
    for s in (-1, 1):
        o.append(limb([(30, 12 + s * 6), (42, 12 + s * 14)], 3, c))
        o.append(path(f"M42,{12 + s * 14} C50,{12 + s * 10} 56,{12 + s * 16} 52,{12 + s * 22} L46,{12 + s * 16} Z", c))
    return "".join(o)


def sagittarius(c, d, lt):
    o = [placed(centaur_archer(c, d, lt), -6, 9, 1.15)]
    o.append(star(-44, -34, 5, fill=lt) + star(-32, -44, 3, fill=GOLD))
    return "".join(o)


def aquarius(c, d, lt):
    o = [robe(-16, -14, 40, 18, 30, lt)]
    o.append(head(-16, -27, 8, "#7a5230"))
    o.append(placed(path("M-9,-12 L9,-12 C14,-2 12,10 0,12 C-12,10 -14,-2 -9,-12 Z", c) + ellipse(0, -12, 9, 2.5, d), 16, -12, 1.0, rot=60))
    o.append(limb([(-10, -8), (8, -10)], 4, lt) + hand(8, -10, 2.2))
    for k in range(3):
        y = 14 + k * 10
        o.append(path(f"M18,{y - 10} C28,{y - 4} 36,{y + 4} 46,{y}", "none", INK, 4.6) + path(f"M18,{y - 10} C28,{y - 4} 36,{y + 4} 46,{y}", "none", "#7fc4e8", 2.6))
    return "".join(o)


def pisces(c, d, lt):
    o = [path("M-52,-22 C-60,10 -10,40 0,0 C10,-40 60,-10 52,24", "none", GOLD_D, 1.6)]
    o.append(fish(-26, -22, 28, c))
    o.append(fish(26, 24, 28, lt, flip=True))
    return "".join(o)


# Each sign by its image list key: its symbol, its element, and its creature or symbol,
# drawn around the origin inside about 110 x 90 in the element's colours.
SIGNS = {
    "Aries": ("\u2648", "Fire", aries), "Taurus": ("\u2649", "Earth", taurus),
    "Gemini": ("\u264A", "Air", gemini), "Cancer": ("\u264B", "Water", cancer),
    "Leo": ("\u264C", "Fire", leo), "Virgo": ("\u264D", "Earth", virgo),
    "Libra": ("\u264E", "Air", libra), "Scorpio": ("\u264F", "Water", scorpio),
    "Sagittarius": ("\u2650", "Fire", sagittarius), "Capricorn": ("\u2651", "Earth", sea_goat),
    "Aquarius": ("\u2652", "Air", aquarius), "Pisces": ("\u2653", "Water", pisces),
}


def sign_svg(symbol, element, motif):
    """The emblem of a sign; its banner is left for the program to letter with the sign's name."""
    el = ELEMENTS[element]
    c, d, lt = el["c"], el["d"], el["l"]
    o = [circle(100, 100, 96, c, INK, 2.2), circle(100, 100, 88, PARCH, GOLD_D, 1.6)]
    for i in range(24):
        a = math.radians(i * 15)
        o.append(circle(100 + 92 * math.cos(a), 100 + 92 * math.sin(a), 1.2, lt, "none"))
    o.append(group(motif(c, d, lt), "translate(100 102)", sw=1.8))
    o.append(circle(100, 34, 17, c, INK, 1.8))
    o.append(glyph(symbol, 100, 34, 22, WHITE))
    o.append(path("M46,152 L154,152 L150,163 L154,174 L46,174 L50,163 Z", d, INK, 1.6))
    return svg_document(*picture_size("imgSunSign"), [], "".join(o))


def pictures():
    """Every sign's emblem as an SVG document, by its image list and key."""
    return {("imgSunSign", name): sign_svg(*sign) for name, sign in SIGNS.items()}
