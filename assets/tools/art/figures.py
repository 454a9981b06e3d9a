"""What the cards and emblems share: people, the suits' emblems, animals and small things,
each drawn around the origin or at the place it is given."""
import math

from .palette import BROWN, BROWN_D, GOLD, GOLD_D, INK, LEAF, RED, SKIN, STONE, SW, WATER, WHITE
from .shapes import (
    circle, ellipse, group, limb, line, number, path, placed, polygon, polyline, rectangle,
    star_points)


# ---------------------------------------------------------------- people
def head(cx, cy, r=5.5, hair=None, long_hair=False, beard=None, face=True):
    o = []
    if hair and long_hair:
        R = r + 1.4
        for s in (-1, 1):
            xo, xi = cx + s * R, cx + s * r * 0.45
            o.append(path(f"M{number(xo)},{number(cy - 1)} C{number(xo + s * 0.8)},{number(cy + r)} {number(xo + s * 0.6)},{number(cy + r * 1.9)} {number(xo - s * 0.6)},{number(cy + r * 2.1)} "
                          f"L{number(xi)},{number(cy + r * 1.5)} L{number(xi)},{number(cy)} Z", hair))
        o.append(circle(cx, cy - 0.6, R, hair))
    o.append(circle(cx, cy, r, SKIN))
    if hair:
        o.append(path(f"M{number(cx - r)},{number(cy - 0.5)} A{number(r)},{number(r)} 0 0 1 {number(cx + r)},{number(cy - 0.5)} "
                      f"C{number(cx + r * 0.5)},{number(cy - r * 0.55)} {number(cx - r * 0.5)},{number(cy - r * 0.55)} {number(cx - r)},{number(cy - 0.5)} Z", hair))
    if beard:
        o.append(path(f"M{number(cx - r * 0.9)},{number(cy + 0.5)} C{number(cx - r * 0.8)},{number(cy + r * 2.4)} {number(cx + r * 0.8)},{number(cy + r * 2.4)} "
                      f"{number(cx + r * 0.9)},{number(cy + 0.5)} C{number(cx + r * 0.4)},{number(cy + r * 0.9)} {number(cx - r * 0.4)},{number(cy + r * 0.9)} {number(cx - r * 0.9)},{number(cy + 0.5)} Z", beard))
    if face:
        o.append(circle(cx - r * 0.36, cy + r * 0.05, r * 0.09, INK, "none"))
        o.append(circle(cx + r * 0.36, cy + r * 0.05, r * 0.09, INK, "none"))
        o.append(path(f"M{number(cx - r * 0.22)},{number(cy + r * 0.42)} Q{number(cx)},{number(cy + r * 0.58)} {number(cx + r * 0.22)},{number(cy + r * 0.42)}",
                      "none", INK, max(0.5, r * 0.1)))
    return "".join(o)


def head34(cx, cy, r, hair, s=1, long_hair=False, eyes_down=False):
    """A head in three-quarter view looking towards side s (1 = viewer's right)."""
    o = []
    if hair and long_hair:
        bx = cx - s * r * 0.45
        o.append(path(f"M{number(bx - r)},{number(cy - r * 0.4)} C{number(bx - r * 1.3)},{number(cy + r * 1.2)} {number(bx - r * 0.8)},{number(cy + r * 2.4)} {number(bx - s * r * 0.2)},{number(cy + r * 2.7)} "
                      f"C{number(bx + r * 0.9)},{number(cy + r * 2.4)} {number(bx + r * 1.3)},{number(cy + r * 1.2)} {number(bx + r)},{number(cy - r * 0.4)} Z", hair))
    sw_ = 1 if s > 0 else 0
    o.append(path(f"M{number(cx)},{number(cy - r)} A{number(r)},{number(r)} 0 0 {sw_} {number(cx + s * r * 0.97)},{number(cy - r * 0.22)} "
                  f"L{number(cx + s * r * 1.2)},{number(cy + r * 0.2)} L{number(cx + s * r * 0.94)},{number(cy + r * 0.36)} "
                  f"A{number(r)},{number(r)} 0 1 {sw_} {number(cx)},{number(cy - r)} Z", SKIN))
    if hair:
        o.append(path(f"M{number(cx + s * r * 0.75)},{number(cy - r * 0.68)} A{number(r * 1.04)},{number(r * 1.04)} 0 0 {1 - sw_} {number(cx - s * r * 0.98)},{number(cy + r * 0.45)} "
                      f"C{number(cx - s * r * 0.5)},{number(cy + r * 0.35)} {number(cx - s * r * 0.35)},{number(cy - r * 0.25)} {number(cx + s * r * 0.1)},{number(cy - r * 0.5)} Z", hair))
    ey = cy + (r * 0.12 if eyes_down else 0)
    if eyes_down:
        for ex in (cx + s * r * 0.62, cx + s * r * 0.12):
            o.append(path(f"M{number(ex - r * 0.15)},{number(ey)} Q{number(ex)},{number(ey + r * 0.12)} {number(ex + r * 0.15)},{number(ey)}", "none", INK, r * 0.12))
    else:
        o.append(circle(cx + s * r * 0.62, ey, r * 0.09, INK, "none") + circle(cx + s * r * 0.12, ey, r * 0.1, INK, "none"))
    o.append(path(f"M{number(cx + s * r * 0.3)},{number(cy + r * 0.55)} Q{number(cx + s * r * 0.5)},{number(cy + r * 0.66)} {number(cx + s * r * 0.68)},{number(cy + r * 0.52)}",
                  "none", INK, r * 0.11))
    return "".join(o)


def robe(cx, ytop, ybot, wt, wb, fill, sw=None):
    return path(f"M{number(cx - wt / 2)},{number(ytop)} C{number(cx - wt / 2 - 1)},{number(ytop - 3)} {number(cx + wt / 2 + 1)},{number(ytop - 3)} {number(cx + wt / 2)},{number(ytop)} "
                f"L{number(cx + wb / 2)},{number(ybot)} Q{number(cx)},{number(ybot + 3)} {number(cx - wb / 2)},{number(ybot)} Z", fill, sw=sw)


def crown(cx, yb, w, h, fill=GOLD, k=3, jewel=RED):
    x0 = cx - w / 2
    d = f"M{number(x0)},{number(yb)} L{number(x0)},{number(yb - h)}"
    for i in range(k):
        xa = x0 + w * (i + 0.5) / k
        xb = x0 + w * (i + 1) / k
        d += f" L{number(xa)},{number(yb - h * 0.45)} L{number(xb)},{number(yb - h)}"
    d += f" L{number(x0 + w)},{number(yb)} Z"
    o = path(d, fill)
    o += line(x0, yb - h * 0.25, x0 + w, yb - h * 0.25, INK, 0.6)
    if jewel:
        o += circle(cx, yb - h * 0.12 - 0.6, min(1.3, h * 0.14), jewel, INK, 0.5)
    return o


def hand(x, y, r=1.8):
    return circle(x, y, r, SKIN)


def halo(cx, cy, r, fill="#fbe7a1"):
    return circle(cx, cy, r, fill, GOLD_D, 0.8)


def wings(cx, cy, span, h, fill, feather=None):
    o = []
    for s in (-1, 1):
        x1 = cx + s * span
        o.append(path(f"M{number(cx + s * 3)},{number(cy + 4)} C{number(cx + s * span * 0.5)},{number(cy - h)} {number(x1)},{number(cy - h * 1.1)} {number(x1)},{number(cy - h * 0.7)} "
                      f"C{number(x1 - s * 3)},{number(cy)} {number(cx + s * span * 0.6)},{number(cy + h * 0.7)} {number(cx + s * 4)},{number(cy + h)} Z", fill))
        if feather:
            for t in (0.45, 0.7):
                o.append(line(cx + s * span * t, cy - h * 0.45 * t, cx + s * span * (t - 0.2), cy + h * 0.45, feather, 0.7))
    return "".join(o)


# ---------------------------------------------------------------- suit emblems (drawn around the origin, ~60 tall)
def wand(leaves=True, col=None):
    c = col or BROWN
    o = [limb([(0, 30), (0, -30)], 5, c)]
    o.append(line(-1, 24, 1, 18, BROWN_D, 0.8) + line(1, 6, -1, 0, BROWN_D, 0.8) + line(-1, -14, 1, -20, BROWN_D, 0.8))
    if leaves:
        for y, s in ((-24, 1), (-10, -1), (6, 1), (-33, 0)):
            if s == 0:
                o.append(ellipse(0, y, 3, 4.5, LEAF))
            else:
                o.append(ellipse(s * 5.5, y, 4.5, 2.2, LEAF, rot=-s * 35))
    return "".join(o)


def pentacle(r=14, col=GOLD):
    o = [circle(0, 0, r, col), circle(0, 0, r * 0.78, "none", INK, 0.7)]
    p = star_points(0, 0, r * 0.72, r * 0.72, 5)
    sp = [p[i] for i in (0, 4, 8, 2, 6)]  # pentagram order
    d = "M" + " L".join(f"{number(x)},{number(y)}" for x, y in sp) + " Z"
    o.append(path(d, "none", INK, 1.0))
    return "".join(o)


def sword(len_=60, col="#dfe4ee", hilt=GOLD):
    h = len_ / 2
    o = [path(f"M-2.6,{number(-h + 17)} L-2.6,{number(h - 5)} L0,{number(h)} L2.6,{number(h - 5)} L2.6,{number(-h + 17)} Z", col)]
    o.append(line(0, -h + 18, 0, h - 6, "#9aa3b8", 0.7))
    o.append(rectangle(-10, -h + 13, 20, 4, hilt, rx=1.5))
    o.append(rectangle(-1.8, -h + 4, 3.6, 9, BROWN, rx=1))
    o.append(circle(0, -h + 2.5, 2.6, hilt))
    return "".join(o)


def cup(s=1.0, col=GOLD, water=False):
    o = [path("M-12,-14 L12,-14 C12,-2 7,4 2,5 L2,14 C6,15 9,17 10,20 L-10,20 C-9,17 -6,15 -2,14 L-2,5 C-7,4 -12,-2 -12,-14 Z", col)]
    o.append(ellipse(0, -14, 12, 2.6, "#fbe1a0" if not water else WATER))
    o.append(path("M-11,-8 L11,-8", "none", INK, 0.6))
    o.append(circle(0, 9, 1.4, RED, INK, 0.5))
    return "".join(o)


def emblem(suit, x, y, s=1.0, rot=0):
    if suit == "Wands":
        return placed(wand(), x, y, s, rot)
    if suit == "Pentacles":
        return placed(pentacle(), x, y, s, rot)
    if suit == "Swords":
        return placed(sword(), x, y, s, rot)
    return placed(cup(), x, y, s, rot)


# ---------------------------------------------------------------- animals
def horse(col=WHITE, dark=None, gallop=False, bridle=RED, saddle=None):
    """A horse facing right, body centred on the origin, about 70 x 60."""
    dark = dark or ("#d7d2c6" if col == WHITE else "#5a3a22")
    o = []
    if gallop:
        o.append(limb([(13, 5), (22, 8), (25, 14)], 4, dark))
        o.append(limb([(-14, 5), (-22, 15), (-30, 22)], 4, dark))
        o.append(limb([(15, 3), (26, 2), (30, 9)], 4.5, col))
        o.append(limb([(-16, 4), (-20, 16), (-18, 28)], 4.5, col))
    else:
        o.append(limb([(11, 5), (12, 28)], 4, dark))
        o.append(limb([(-13, 5), (-15, 17), (-13, 28)], 4, dark))
        o.append(limb([(16, 4), (18, 16), (17, 28)], 4.5, col))
        o.append(limb([(-17, 4), (-20, 16), (-18, 28)], 4.5, col))
    o.append(path("M-20,-4 C-31,-3 -33,12 -28,24 C-27,14 -25,6 -20,3 Z", dark))
    o.append(ellipse(0, 0, 22, 10.5, col))
    o.append(path("M11,-6 C15,-14 19,-22 23,-28 L32,-22 C28,-15 25,-6 20,5 Z", col))
    o.append(path("M23,-28 C27,-33 33,-32 36,-27 L42,-18 C43,-14 40,-12 37,-14 L30,-19 Z", col))
    o.append(polygon([(25, -29), (26, -35), (29, -30)], col))
    o.append(path("M23,-28 C18,-22 14,-14 11,-6 C13,-8 15,-9 15,-9 C18,-15 20,-20 26,-26 Z", dark))
    o.append(circle(32, -25, 0.9, INK, "none"))
    if bridle:
        o.append(polyline([(37, -18), (31, -25), (27, -21), (33, -16)], bridle, 1.2))
    if saddle:
        o.append(path("M-8,-9 C-4,-12 6,-12 9,-9 L8,0 L-7,0 Z", saddle))
    return "".join(o)


def hoof(p, q, col):
    """Hoof at q on a leg coming from p."""
    a = math.degrees(math.atan2(q[1] - p[1], q[0] - p[0])) - 90
    return placed(path("M-2.8,-1 L2.8,-1 L3.4,2.5 L-3.4,2.5 Z", col), q[0], q[1], 1, a)


def lion_head(col="#e49a36", mane="#b8651f", face=True):
    """Frontal lion head around the origin, radius ~16."""
    o = [polygon(star_points(0, 0, 17, 12.5, 14), mane)]
    o.append(circle(0, 1, 10.5, col))
    o.append(circle(-7.5, -8, 2.8, col) + circle(7.5, -8, 2.8, col))
    o.append(circle(-7.5, -8, 1.2, mane, "none") + circle(7.5, -8, 1.2, mane, "none"))
    o.append(ellipse(0, 6, 5, 3.8, "#f6d39a"))
    o.append(path("M-2,3 L2,3 L0,5.5 Z", INK))
    o.append(path("M0,5.5 L0,7.5 M-3,8 Q0,9.5 3,8", "none", INK, 0.8))
    o.append(circle(-4, -1, 1.1, INK, "none") + circle(4, -1, 1.1, INK, "none"))
    return "".join(o)


def canine(col, dark, howl=True):
    """A seated dog / wolf facing right, origin at its haunch, ~34 tall."""
    o = [path("M-12,0 C-18,-2 -20,-10 -17,-14 C-15,-8 -13,-5 -10,-4 Z", dark)]  # tail
    o.append(limb([(8, -8), (10, 2)], 3, dark))
    o.append(path("M-12,0 C-14,-10 -4,-14 4,-16 C8,-17 11,-20 12,-24 L17,-22 C16,-14 12,-8 12,0 Z", col))
    if howl:
        o.append(path("M12,-24 C12,-30 15,-33 18,-34 L25,-42 L26,-39 L21,-31 C22,-27 20,-23 17,-22 Z", col))
        o.append(polygon([(14, -31), (13, -37), (17, -33)], dark))
        o.append(circle(18.5, -31, 0.8, INK, "none"))
    else:
        o.append(path("M12,-24 C13,-30 18,-31 21,-30 L29,-27 L28,-24 L20,-21 Z", col))
        o.append(polygon([(14, -29), (14, -35), (17, -30)], dark))
    o.append(limb([(11, -8), (13, 1)], 3, col))
    o.append(ellipse(-6, -3, 7, 4, col))
    return "".join(o)


def fish(x, y, r, col, flip=False):
    s = -1 if flip else 1
    return (path(f"M{number(x - s * r)},{number(y)} C{number(x - s * r * 0.3)},{number(y - r * 0.7)} {number(x + s * r * 0.5)},{number(y - r * 0.5)} {number(x + s * r * 0.8)},{number(y)} "
                 f"L{number(x + s * r * 1.3)},{number(y - r * 0.45)} L{number(x + s * r * 1.3)},{number(y + r * 0.45)} L{number(x + s * r * 0.8)},{number(y)} "
                 f"C{number(x + s * r * 0.5)},{number(y + r * 0.5)} {number(x - s * r * 0.3)},{number(y + r * 0.7)} {number(x - s * r)},{number(y)} Z", col) +
            circle(x - s * r * 0.55, y - r * 0.1, r * 0.09, INK, "none"))


# ---------------------------------------------------------------- things in the pictures
def sun_disc(cx, cy, r, k=12, face=True, fill=GOLD, ray=None):
    ray = ray or GOLD
    o = []
    p = []
    for i in range(2 * k):
        a = math.radians(-90 + i * 180 / k)
        rr = r * (1.75 if i % 4 == 0 else 1.45) if i % 2 == 0 else r * 1.08
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    o.append(polygon(p, ray))
    o.append(circle(cx, cy, r, fill))
    if face:
        o.append(path(f"M{number(cx - r * 0.5)},{number(cy - r * 0.12)} q{number(r * 0.17)},{number(-r * 0.18)} {number(r * 0.34)},0 "
                      f"M{number(cx + r * 0.16)},{number(cy - r * 0.12)} q{number(r * 0.17)},{number(-r * 0.18)} {number(r * 0.34)},0 "
                      f"M{number(cx - r * 0.3)},{number(cy + r * 0.38)} Q{number(cx)},{number(cy + r * 0.58)} {number(cx + r * 0.3)},{number(cy + r * 0.38)}",
                      "none", INK, 0.9))
        o.append(path(f"M{number(cx)},{number(cy - r * 0.05)} L{number(cx - r * 0.08)},{number(cy + r * 0.2)} L{number(cx + r * 0.06)},{number(cy + r * 0.2)}", "none", INK, 0.7))
    return "".join(o)


def crescent_shape(cx, cy, r, fill, rot=0, k=0.75):
    d = (f"M{number(cx)},{number(cy - r)} A{number(r)},{number(r)} 0 1 0 {number(cx)},{number(cy + r)} "
         f"A{number(r * 1.2)},{number(r * 1.2)} 0 0 1 {number(cx)},{number(cy - r)} Z")
    inner = r / k
    d = (f"M{number(cx)},{number(cy - r)} A{number(r)},{number(r)} 0 1 0 {number(cx)},{number(cy + r)} "
         f"A{number(inner)},{number(inner)} 0 0 1 {number(cx)},{number(cy - r)} Z")
    p = path(d, fill)
    return group(p, f"rotate({rot} {number(cx)} {number(cy)})") if rot else p


def tower_block(x, top, bot, w, col=STONE, window=True):
    o = [rectangle(x - w / 2, top, w, bot - top, col)]
    for i in range(3):
        o.append(rectangle(x - w / 2 + i * w / 3 + 0.5, top - 4, w / 3 - 2, 4, col))
    if window:
        o.append(rectangle(x - 2, top + 10, 4, 7, "#f5d27a", rx=2))
    return "".join(o)


def lemniscate(cx, cy, w, col=GOLD, sw=1.8):
    d = (f"M{number(cx)},{number(cy)} C{number(cx + w * 0.5)},{number(cy - w * 0.7)} {number(cx + w * 1.3)},{number(cy - w * 0.7)} {number(cx + w * 1.3)},{number(cy)} "
         f"C{number(cx + w * 1.3)},{number(cy + w * 0.7)} {number(cx + w * 0.5)},{number(cy + w * 0.7)} {number(cx)},{number(cy)} "
         f"C{number(cx - w * 0.5)},{number(cy - w * 0.7)} {number(cx - w * 1.3)},{number(cy - w * 0.7)} {number(cx - w * 1.3)},{number(cy)} "
         f"C{number(cx - w * 1.3)},{number(cy + w * 0.7)} {number(cx - w * 0.5)},{number(cy + w * 0.7)} {number(cx)},{number(cy)} Z")
    return path(d, "none", INK, sw + 2 * SW) + path(d, "none", col, sw)


def sunflower(x, y, r=5):
    return polygon(star_points(x, y, r, r * 0.55, 10), "#f6c531", INK, 0.6) + circle(x, y, r * 0.45, "#7a4a22", INK, 0.6)


def rose(x, y, r, petal=WHITE, centre=GOLD):
    o = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        o.append(circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.5, petal, INK, 0.6))
    o.append(circle(x, y, r * 0.35, centre, INK, 0.6))
    return "".join(o)
