#!/usr/bin/python3
"""Draws every picture of Quillora: the tarot cards, the sign emblems and the icon.

Run from anywhere:  /usr/bin/python3 assets/tools/make_art.py
The SVG files under assets/ are this script's output and are committed as they are,
so building the program never needs Python or fontTools.

All lettering is converted to outlines with fontTools (Debian's python3-fonttools)
from the DejaVu fonts, so a picture looks the same on every machine. The output only
uses what Qt's SVG renderer understands: paths, basic shapes, polylines, groups,
transforms and linear/radial gradients.
"""
import math
import os
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# ---------------------------------------------------------------- palette
INK = "#2b2440"        # every outline
PARCH = "#f6ecd3"      # card paper
PARCH2 = "#eadbb4"     # header strip
GOLD = "#e0ad3a"
GOLD_D = "#a8761c"
SKIN = "#f2cda4"
WHITE = "#f8f4ea"
GREY = "#a9a6b4"
GREY_D = "#6f6b80"
STONE = "#c9c2b4"
PURPLE = "#7b4f9e"
INDIGO = "#3b2f6b"     # title band of the trumps
NIGHT = "#23285a"
SKY = "#a9cdea"
SKY_HI = "#e3f0f8"
YELLOW_SKY = "#f6d77e"
RED = "#c63f2f"
LEAF = "#6a9a3e"
LEAF_D = "#3f6a26"
BROWN = "#8a5a33"
BROWN_D = "#5e3b21"
WATER = "#5da7cf"
BLACK = "#2a2633"

# One colour per element, shared by the suit's court cards, its ace and its signs.
ELEMENTS = {
    "Fire": {"c": "#d2502c", "d": "#8e2d18", "l": "#f4b28c", "suit": "Wands"},
    "Earth": {"c": "#5b8f37", "d": "#355e1f", "l": "#c3dca0", "suit": "Pentacles"},
    "Air": {"c": "#6c84cc", "d": "#3a4d92", "l": "#c9d3f0", "suit": "Swords"},
    "Water": {"c": "#2a93a0", "d": "#17606a", "l": "#a9dde1", "suit": "Cups"},
}
SUIT_ELEMENT = {v["suit"]: k for k, v in ELEMENTS.items()}

SW = 1.1  # line width of the whole deck

# Card geometry (viewBox 0 0 142 250)
CW, CH = 142, 250
AX0, AX1, AY0, AY1 = 8, 134, 25, 204   # picture window
MX = (AX0 + AX1) / 2


# ---------------------------------------------------------------- numbers and shapes
def n(v):
    s = f"{v:.1f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(p):
    return " ".join(f"{n(x)},{n(y)}" for x, y in p)


def _a(fill=None, stroke=None, sw=None, op=None, extra=""):
    s = ""
    if fill is not None:
        s += f' fill="{fill}"'
    if stroke is not None:
        s += f' stroke="{stroke}"'
    if sw is not None:
        s += f' stroke-width="{n(sw) if sw >= 0.1 else round(sw, 3)}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + extra


def path(d, fill=None, stroke=None, sw=None, op=None):
    return f'<path d="{d}"{_a(fill, stroke, sw, op)}/>'


def circ(cx, cy, r, fill=None, stroke=None, sw=None, op=None):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{_a(fill, stroke, sw, op)}/>'


def ell(cx, cy, rx, ry, fill=None, stroke=None, sw=None, rot=0, op=None):
    t = f' transform="rotate({n(rot)} {n(cx)} {n(cy)})"' if rot else ""
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{_a(fill, stroke, sw, op)}{t}/>'


def rect(x, y, w, h, fill=None, stroke=None, sw=None, rx=0, op=None):
    r = f' rx="{n(rx)}"' if rx else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r}{_a(fill, stroke, sw, op)}/>'


def poly(p, fill=None, stroke=None, sw=None, op=None):
    return f'<polygon points="{pts(p)}"{_a(fill, stroke, sw, op)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=SW, op=None):
    return f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"{_a(None, stroke, sw, op)}/>'


def pline(p, stroke=INK, sw=SW, op=None):
    return f'<polyline points="{pts(p)}" fill="none"{_a(None, stroke, sw, op)}/>'


def limb(p, w, color, outline=INK):
    """A thick stroke with an ink outline: arms, legs, staffs, branches."""
    return pline(p, outline, w + 2 * SW) + pline(p, color, w)


def g(content, tf=None, **kw):
    t = f' transform="{tf}"' if tf else ""
    body = "".join(content) if isinstance(content, (list, tuple)) else content
    return f"<g{t}{_a(**kw)}>{body}</g>"


def at(content, x, y, s=1.0, rot=0, flip=False):
    """Place content drawn around the origin at (x, y), scaled by s, keeping line width."""
    tf = f"translate({n(x)} {n(y)})"
    if rot:
        tf += f" rotate({n(rot)})"
    if s != 1 or flip:
        sx = -s if flip else s
        tf += f" scale({round(sx, 3)} {round(s, 3)})"
    return g(content, tf, sw=SW / s if s != 1 else None)


def star_pts(cx, cy, R, r, k, rot=-90):
    p = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180 / k)
        rr = R if i % 2 == 0 else r
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return p


def star(cx, cy, R, r=None, k=5, fill=GOLD, stroke=INK, sw=None, rot=-90):
    return poly(star_pts(cx, cy, R, r if r is not None else R * 0.42, k, rot), fill, stroke, sw)


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')


def rad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


# ---------------------------------------------------------------- lettering
class Font:
    def __init__(self, name):
        self.f = TTFont(os.path.join(FONT_DIR, name))
        self.gs = self.f.getGlyphSet()
        self.cmap = self.f.getBestCmap()
        self.upm = self.f["head"].unitsPerEm
        self.hmtx = self.f["hmtx"]

    def advance(self, ch):
        return self.hmtx[self.cmap[ord(ch)]][0]

    def width(self, s, size, track=0.0):
        return sum(self.advance(c) for c in s) * size / self.upm + track * max(0, len(s) - 1)

    def outline(self, s, x, y, size, track=0.0):
        """Path data of s with its baseline starting at (x, y)."""
        pen = SVGPathPen(self.gs, ntos=n)
        k = size / self.upm
        cx = x
        for c in s:
            gname = self.cmap[ord(c)]
            self.gs[gname].draw(TransformPen(pen, (k, 0, 0, -k, cx, y)))
            cx += self.advance(c) * k + track
        return pen.getCommands()

    def centred(self, s, cx, y, size, fill, max_w=None, track=0.0, stroke=None, sw=None):
        if max_w:
            w = self.width(s, size, track)
            if w > max_w:
                size *= max_w / w
                track *= max_w / w
        w = self.width(s, size, track)
        return path(self.outline(s, cx - w / 2, y, size, track), fill, stroke or "none", sw)


TITLE = Font("DejaVuSerifCondensed-Bold.ttf")
SERIF = Font("DejaVuSerif-Bold.ttf")
SYMB = Font("DejaVuSans.ttf")


def glyph(ch, cx, cy, size, fill, stroke="none", sw=None):
    """A symbol from DejaVu Sans centred (by its bounding box) on (cx, cy)."""
    from fontTools.pens.boundsPen import BoundsPen
    gname = SYMB.cmap[ord(ch)]
    bp = BoundsPen(SYMB.gs)
    SYMB.gs[gname].draw(bp)
    x0, y0, x1, y1 = bp.bounds
    k = size / SYMB.upm
    ox = cx - (x0 + x1) / 2 * k
    oy = cy + (y0 + y1) / 2 * k
    pen = SVGPathPen(SYMB.gs, ntos=n)
    SYMB.gs[gname].draw(TransformPen(pen, (k, 0, 0, -k, ox, oy)))
    return path(pen.getCommands(), fill, stroke, sw)


# ---------------------------------------------------------------- the card frame
def svg_doc(w, h, defs, body):
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}'
            f'<g stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round" stroke-linecap="round">'
            f"{body}</g></svg>\n")


def card(numeral, band, art, defs=(), header_marks=None, diamonds=True):
    """The frame shared by every card: dark border, header strip, picture window, title band.

    The header strip carries the trump's numeral, if any; the title band and the header of
    a court card or an ace are left for the program to letter in the reader's language
    (assets/Lettering.cpp sets its words where these strips are)."""
    if os.environ.get("QUILLORA_ART_ONLY"):  # for the overflow check in check_bounds()
        return svg_doc(CW, CH, defs, g(art))
    o = [rect(0.5, 0.5, CW - 1, CH - 1, INK, INK, 1, rx=8),
         rect(3.5, 3.5, CW - 7, CH - 7, "none", GOLD, 0.8, rx=5.5),
         rect(AX0, 8, AX1 - AX0, 14, PARCH2, GOLD_D, 0.8, rx=2)]
    if numeral:
        o.append(TITLE.centred(numeral, MX, 18.8, 10.5, INK, max_w=90, track=1.2))
    if diamonds:
        for x in (AX0 + 8, AX1 - 8):
            o.append(poly([(x - 4, 15), (x, 11.5), (x + 4, 15), (x, 18.5)], GOLD, INK, 0.6))
    if header_marks:
        o.append(header_marks)
    o.append(rect(AX0, AY0, AX1 - AX0, AY1 - AY0, PARCH, "none"))
    o.append(g(art))
    o.append(rect(AX0, AY0, AX1 - AX0, AY1 - AY0, "none", GOLD_D, 1.2))
    o.append(rect(AX0, 207, AX1 - AX0, 35, band, INK, 1, rx=2))
    o.append(rect(AX0 + 2.5, 209.5, AX1 - AX0 - 5, 30, "none", GOLD, 0.7, rx=1.5))
    return svg_doc(CW, CH, defs, "".join(o))


def sky(fill):
    return rect(AX0, AY0, AX1 - AX0, AY1 - AY0, fill, "none")


def ground(y, fill, y2=None, bump=4):
    y2 = y if y2 is None else y2
    return path(f"M{AX0},{n(y)} C{n(AX0 + 40)},{n(y - bump)} {n(AX1 - 40)},{n(y2 + bump)} {AX1},{n(y2)} "
                f"L{AX1},{AY1} L{AX0},{AY1} Z", fill)


def mountains(peaks, base, fill="#b9b3cc", snow=None):
    """peaks: list of (x, top_y, half_width)."""
    o = []
    for x, top, hw in peaks:
        x0, x1 = max(AX0, x - hw), min(AX1, x + hw)
        o.append(path(f"M{n(x0)},{n(base)} L{n(x)},{n(top)} L{n(x1)},{n(base)} Z", fill))
        if snow:
            h = (base - top) * 0.28
            k = h / (base - top)
            o.append(path(f"M{n(x - hw * k)},{n(top + h)} L{n(x)},{n(top)} L{n(x + hw * k)},{n(top + h)} "
                          f"L{n(x + hw * k * 0.4)},{n(top + h * 0.7)} L{n(x)},{n(top + h)} "
                          f"L{n(x - hw * k * 0.4)},{n(top + h * 0.7)} Z", snow))
    return "".join(o)


def cloud(cx, cy, w, fill=WHITE):
    h = w * 0.32
    return path(f"M{n(cx - w / 2)},{n(cy)} C{n(cx - w / 2)},{n(cy - h)} {n(cx - w / 4)},{n(cy - h)} {n(cx - w / 6)},{n(cy - h * 0.8)} "
                f"C{n(cx - w / 10)},{n(cy - h * 1.6)} {n(cx + w / 5)},{n(cy - h * 1.6)} {n(cx + w / 5)},{n(cy - h * 0.7)} "
                f"C{n(cx + w / 2.6)},{n(cy - h * 1.1)} {n(cx + w / 2)},{n(cy - h * 0.5)} {n(cx + w / 2)},{n(cy)} Z", fill)


def wave_crests(y, x0, x1, step, amp):
    """Path data of a row of wave crests from x0 to x1 along y."""
    d = f"M{n(x0)},{n(y)}"
    x = x0
    while x < x1 - 0.01:
        nx = min(x + step, x1)
        d += f" Q{n((x + nx) / 2)},{n(y - amp)} {n(nx)},{n(y)}"
        x = nx
    return d


def waves(y, x0=AX0, x1=AX1, fill=WATER, amp=2.0, step=12):
    d = wave_crests(y, x0, x1, step, amp) + f" L{n(x1)},{AY1} L{n(x0)},{AY1} Z"
    return path(d, fill)


def wave_lines(y, x0, x1, step=10, amp=1.5, stroke="#ffffff", sw=0.8):
    return path(wave_crests(y, x0, x1, step, amp), "none", stroke, sw)


# ---------------------------------------------------------------- people
def head(cx, cy, r=5.5, hair=None, long_hair=False, beard=None, face=True):
    o = []
    if hair and long_hair:
        R = r + 1.4
        for s in (-1, 1):
            xo, xi = cx + s * R, cx + s * r * 0.45
            o.append(path(f"M{n(xo)},{n(cy - 1)} C{n(xo + s * 0.8)},{n(cy + r)} {n(xo + s * 0.6)},{n(cy + r * 1.9)} {n(xo - s * 0.6)},{n(cy + r * 2.1)} "
                          f"L{n(xi)},{n(cy + r * 1.5)} L{n(xi)},{n(cy)} Z", hair))
        o.append(circ(cx, cy - 0.6, R, hair))
    o.append(circ(cx, cy, r, SKIN))
    if hair:
        o.append(path(f"M{n(cx - r)},{n(cy - 0.5)} A{n(r)},{n(r)} 0 0 1 {n(cx + r)},{n(cy - 0.5)} "
                      f"C{n(cx + r * 0.5)},{n(cy - r * 0.55)} {n(cx - r * 0.5)},{n(cy - r * 0.55)} {n(cx - r)},{n(cy - 0.5)} Z", hair))
    if beard:
        o.append(path(f"M{n(cx - r * 0.9)},{n(cy + 0.5)} C{n(cx - r * 0.8)},{n(cy + r * 2.4)} {n(cx + r * 0.8)},{n(cy + r * 2.4)} "
                      f"{n(cx + r * 0.9)},{n(cy + 0.5)} C{n(cx + r * 0.4)},{n(cy + r * 0.9)} {n(cx - r * 0.4)},{n(cy + r * 0.9)} {n(cx - r * 0.9)},{n(cy + 0.5)} Z", beard))
    if face:
        o.append(circ(cx - r * 0.36, cy + r * 0.05, r * 0.09, INK, "none"))
        o.append(circ(cx + r * 0.36, cy + r * 0.05, r * 0.09, INK, "none"))
        o.append(path(f"M{n(cx - r * 0.22)},{n(cy + r * 0.42)} Q{n(cx)},{n(cy + r * 0.58)} {n(cx + r * 0.22)},{n(cy + r * 0.42)}",
                      "none", INK, max(0.5, r * 0.1)))
    return "".join(o)


def robe(cx, ytop, ybot, wt, wb, fill, sw=None):
    return path(f"M{n(cx - wt / 2)},{n(ytop)} C{n(cx - wt / 2 - 1)},{n(ytop - 3)} {n(cx + wt / 2 + 1)},{n(ytop - 3)} {n(cx + wt / 2)},{n(ytop)} "
                f"L{n(cx + wb / 2)},{n(ybot)} Q{n(cx)},{n(ybot + 3)} {n(cx - wb / 2)},{n(ybot)} Z", fill, sw=sw)


def crown(cx, yb, w, h, fill=GOLD, k=3, jewel=RED):
    x0 = cx - w / 2
    d = f"M{n(x0)},{n(yb)} L{n(x0)},{n(yb - h)}"
    for i in range(k):
        xa = x0 + w * (i + 0.5) / k
        xb = x0 + w * (i + 1) / k
        d += f" L{n(xa)},{n(yb - h * 0.45)} L{n(xb)},{n(yb - h)}"
    d += f" L{n(x0 + w)},{n(yb)} Z"
    o = path(d, fill)
    o += line(x0, yb - h * 0.25, x0 + w, yb - h * 0.25, INK, 0.6)
    if jewel:
        o += circ(cx, yb - h * 0.12 - 0.6, min(1.3, h * 0.14), jewel, INK, 0.5)
    return o


def hand(x, y, r=1.8):
    return circ(x, y, r, SKIN)


def halo(cx, cy, r, fill="#fbe7a1"):
    return circ(cx, cy, r, fill, GOLD_D, 0.8)


def wings(cx, cy, span, h, fill, feather=None):
    o = []
    for s in (-1, 1):
        x1 = cx + s * span
        o.append(path(f"M{n(cx + s * 3)},{n(cy + 4)} C{n(cx + s * span * 0.5)},{n(cy - h)} {n(x1)},{n(cy - h * 1.1)} {n(x1)},{n(cy - h * 0.7)} "
                      f"C{n(x1 - s * 3)},{n(cy)} {n(cx + s * span * 0.6)},{n(cy + h * 0.7)} {n(cx + s * 4)},{n(cy + h)} Z", fill))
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
                o.append(ell(0, y, 3, 4.5, LEAF))
            else:
                o.append(ell(s * 5.5, y, 4.5, 2.2, LEAF, rot=-s * 35))
    return "".join(o)


def pentacle(r=14, col=GOLD):
    o = [circ(0, 0, r, col), circ(0, 0, r * 0.78, "none", INK, 0.7)]
    p = star_pts(0, 0, r * 0.72, r * 0.72, 5)
    sp = [p[i] for i in (0, 4, 8, 2, 6)]  # pentagram order
    d = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in sp) + " Z"
    o.append(path(d, "none", INK, 1.0))
    return "".join(o)


def sword(len_=60, col="#dfe4ee", hilt=GOLD):
    h = len_ / 2
    o = [path(f"M-2.6,{n(-h + 17)} L-2.6,{n(h - 5)} L0,{n(h)} L2.6,{n(h - 5)} L2.6,{n(-h + 17)} Z", col)]
    o.append(line(0, -h + 18, 0, h - 6, "#9aa3b8", 0.7))
    o.append(rect(-10, -h + 13, 20, 4, hilt, rx=1.5))
    o.append(rect(-1.8, -h + 4, 3.6, 9, BROWN, rx=1))
    o.append(circ(0, -h + 2.5, 2.6, hilt))
    return "".join(o)


def cup(s=1.0, col=GOLD, water=False):
    o = [path("M-12,-14 L12,-14 C12,-2 7,4 2,5 L2,14 C6,15 9,17 10,20 L-10,20 C-9,17 -6,15 -2,14 L-2,5 C-7,4 -12,-2 -12,-14 Z", col)]
    o.append(ell(0, -14, 12, 2.6, "#fbe1a0" if not water else WATER))
    o.append(path("M-11,-8 L11,-8", "none", INK, 0.6))
    o.append(circ(0, 9, 1.4, RED, INK, 0.5))
    return "".join(o)


def emblem(suit, x, y, s=1.0, rot=0):
    if suit == "Wands":
        return at(wand(), x, y, s, rot)
    if suit == "Pentacles":
        return at(pentacle(), x, y, s, rot)
    if suit == "Swords":
        return at(sword(), x, y, s, rot)
    return at(cup(), x, y, s, rot)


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
    o.append(ell(0, 0, 22, 10.5, col))
    o.append(path("M11,-6 C15,-14 19,-22 23,-28 L32,-22 C28,-15 25,-6 20,5 Z", col))
    o.append(path("M23,-28 C27,-33 33,-32 36,-27 L42,-18 C43,-14 40,-12 37,-14 L30,-19 Z", col))
    o.append(poly([(25, -29), (26, -35), (29, -30)], col))
    o.append(path("M23,-28 C18,-22 14,-14 11,-6 C13,-8 15,-9 15,-9 C18,-15 20,-20 26,-26 Z", dark))
    o.append(circ(32, -25, 0.9, INK, "none"))
    if bridle:
        o.append(pline([(37, -18), (31, -25), (27, -21), (33, -16)], bridle, 1.2))
    if saddle:
        o.append(path("M-8,-9 C-4,-12 6,-12 9,-9 L8,0 L-7,0 Z", saddle))
    return "".join(o)


def lion_head(col="#e49a36", mane="#b8651f", face=True):
    """Frontal lion head around the origin, radius ~16."""
    o = [poly(star_pts(0, 0, 17, 12.5, 14), mane)]
    o.append(circ(0, 1, 10.5, col))
    o.append(circ(-7.5, -8, 2.8, col) + circ(7.5, -8, 2.8, col))
    o.append(circ(-7.5, -8, 1.2, mane, "none") + circ(7.5, -8, 1.2, mane, "none"))
    o.append(ell(0, 6, 5, 3.8, "#f6d39a"))
    o.append(path("M-2,3 L2,3 L0,5.5 Z", INK))
    o.append(path("M0,5.5 L0,7.5 M-3,8 Q0,9.5 3,8", "none", INK, 0.8))
    o.append(circ(-4, -1, 1.1, INK, "none") + circ(4, -1, 1.1, INK, "none"))
    return "".join(o)


def canine(col, dark, howl=True):
    """A seated dog / wolf facing right, origin at its haunch, ~34 tall."""
    o = [path("M-12,0 C-18,-2 -20,-10 -17,-14 C-15,-8 -13,-5 -10,-4 Z", dark)]  # tail
    o.append(limb([(8, -8), (10, 2)], 3, dark))
    o.append(path("M-12,0 C-14,-10 -4,-14 4,-16 C8,-17 11,-20 12,-24 L17,-22 C16,-14 12,-8 12,0 Z", col))
    if howl:
        o.append(path("M12,-24 C12,-30 15,-33 18,-34 L25,-42 L26,-39 L21,-31 C22,-27 20,-23 17,-22 Z", col))
        o.append(poly([(14, -31), (13, -37), (17, -33)], dark))
        o.append(circ(18.5, -31, 0.8, INK, "none"))
    else:
        o.append(path("M12,-24 C13,-30 18,-31 21,-30 L29,-27 L28,-24 L20,-21 Z", col))
        o.append(poly([(14, -29), (14, -35), (17, -30)], dark))
    o.append(limb([(11, -8), (13, 1)], 3, col))
    o.append(ell(-6, -3, 7, 4, col))
    return "".join(o)


# ================================================================ Major Arcana
def art_emperor():
    defs = [lin("sk", [(0, "#e9763a"), (1, "#f7c873")])]
    o = [sky("url(#sk)"), mountains([(30, 120, 30), (112, 110, 34)], 175, "#c8693d")]
    o.append(ground(170, "#b7573a"))
    # stone throne with ram heads
    o.append(rect(34, 70, 74, 118, STONE, rx=3))
    o.append(rect(40, 78, 62, 60, "#b8b0a0"))
    for x in (34, 108):
        o.append(rect(x - 8, 118, 16, 70, STONE, rx=2))
    for x, s in ((34, -1), (108, 1), (71, 0)):
        y = 126 if s else 78
        hx = x if s else x
        o.append(circ(hx, y - 8, 6, "#ede7da"))
        for t in (-1, 1):
            o.append(path(f"M{n(hx + t * 3)},{n(y - 12)} C{n(hx + t * 11)},{n(y - 17)} {n(hx + t * 12)},{n(y - 4)} {n(hx + t * 6)},{n(y - 5)}",
                          "none", INK, 2.6))
            o.append(path(f"M{n(hx + t * 3)},{n(y - 12)} C{n(hx + t * 11)},{n(y - 17)} {n(hx + t * 12)},{n(y - 4)} {n(hx + t * 6)},{n(y - 5)}",
                          "none", "#e0c58e", 1.4))
        o.append(circ(hx - 2, y - 8, 0.7, INK, "none") + circ(hx + 2, y - 8, 0.7, INK, "none"))
    # emperor
    o.append(robe(71, 100, 188, 30, 58, RED))
    o.append(path("M62,150 L80,150 L82,188 L60,188 Z", "#9aa0ad"))  # armoured legs
    o.append(rect(58, 184, 10, 5, GREY_D, rx=1) + rect(74, 184, 10, 5, GREY_D, rx=1))
    o.append(robe(71, 100, 150, 22, 34, "#9aa0ad"))  # breastplate
    o.append(path("M56,100 L86,100 L84,108 L58,108 Z", GOLD))
    o.append(head(71, 90, 6.5, WHITE, beard=WHITE))
    o.append(crown(71, 84, 15, 8, GOLD, 3))
    # sceptre (ankh) and orb
    o.append(limb([(58, 106), (46, 122), (46, 126)], 4, RED))
    o.append(limb([(46, 136), (46, 102)], 2.5, GOLD))
    o.append(ell(46, 98, 3.5, 4.5, "none", INK, 3) + ell(46, 98, 3.5, 4.5, "none", GOLD, 1.6))
    o.append(limb([(42, 104), (50, 104)], 2, GOLD))
    o.append(hand(46, 124))
    o.append(limb([(84, 106), (96, 122), (98, 126)], 4, RED))
    o.append(circ(98, 122, 5, GOLD) + line(93, 122, 103, 122, INK, 0.7) + limb([(98, 117), (98, 113)], 1.2, GOLD))
    o.append(hand(98, 127))
    return defs, o


def art_hierophant():
    defs = [lin("sk", [(0, "#d8d2c4"), (1, "#efe8d8")])]
    o = [sky("url(#sk)")]
    o.append(rect(AX0, 178, AX1 - AX0, AY1 - 178, "#8f8a99", "none"))
    for x in (14, 108):
        o.append(rect(x, 40, 20, 140, "#9e98aa") + rect(x - 2, 36, 24, 8, "#8a8396") + rect(x - 2, 172, 24, 8, "#8a8396"))
        o.append(line(x + 6, 46, x + 6, 170, "#7c7590", 0.7) + line(x + 14, 46, x + 14, 170, "#7c7590", 0.7))
    o.append(rect(42, 96, 58, 86, "#8a8396", rx=3))
    o.append(robe(71, 98, 180, 28, 56, RED))
    o.append(path("M66,100 L76,100 L78,180 L64,180 Z", WHITE))
    o.append(line(67, 130, 75, 130, GOLD, 1.5) + line(71, 120, 71, 172, GOLD_D, 1.0))
    o.append(head(71, 88, 6.5, None, beard=None))
    # triple crown (papal tiara)
    o.append(path("M63,84 C62,70 66,60 71,56 C76,60 80,70 79,84 Z", GOLD))
    for y in (80, 73, 66):
        o.append(path(f"M{n(63 + (84 - y) * 0.1)},{y} Q71,{y + 2} {n(79 - (84 - y) * 0.1)},{y}", "none", INK, 0.8))
    o.append(circ(71, 55, 1.8, GOLD))
    # blessing hand and triple cross staff
    o.append(limb([(60, 104), (50, 112), (50, 98)], 4, RED) + hand(50, 96))
    o.append(line(48, 93, 48, 96, INK, 1) + line(50.5, 92, 50.5, 95, INK, 1))
    o.append(limb([(82, 104), (92, 124)], 4, RED) + limb([(93, 176), (93, 66)], 2, GOLD))
    for y, w in ((72, 6), (78, 8), (84, 10)):
        o.append(limb([(93 - w / 2, y), (93 + w / 2, y)], 1.6, GOLD))
    o.append(hand(93, 125))
    # crossed keys
    for s in (-1, 1):
        o.append(g([limb([(71 - 11 * s, 176), (71 + 7 * s, 190)], 1.6, GOLD),
                    circ(71 - 12 * s, 175, 2.6, "none", INK, 2.4), circ(71 - 12 * s, 175, 2.6, "none", GOLD, 1.2),
                    limb([(71 + 7 * s, 190), (71 + 4 * s, 194)], 1.6, GOLD)]))
    # two kneeling acolytes seen from behind
    for x, c, flower in ((40, "#d26b4e", RED), (102, WHITE, WHITE)):
        o.append(path(f"M{x - 13},{AY1 - 1} C{x - 13},185 {x - 9},176 {x},176 C{x + 9},176 {x + 13},185 {x + 13},{AY1 - 1} Z", c))
        o.append(circ(x, 172, 6, "#c79b72") + circ(x, 172, 2.5, SKIN))
        for dx in (-6, 0, 6):
            o.append(circ(x + dx, 190, 2, flower, INK, 0.6))
    return defs, o


def art_lovers():
    defs = [lin("sk", [(0, "#7fb6e4"), (1, "#e8f3fb")]), rad("sun", [(0, "#fff6c8"), (1, GOLD)])]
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
    o.append(ell(120, 124, 14, 16, LEAF))
    for x, y in ((114, 118), (124, 120), (118, 130), (127, 130)):
        o.append(circ(x, y, 2, RED, INK, 0.6))
    o.append(path("M118,172 C112,166 126,160 120,152 C114,146 126,142 122,136", "none", INK, 3) +
             path("M118,172 C112,166 126,160 120,152 C114,146 126,142 122,136", "none", "#7bbd4a", 1.6))
    # the man and the woman
    o.append(robe(44, 140, 190, 14, 18, "#f0d8b6") + head(44, 130, 5.5, "#6b4423"))
    o.append(limb([(49, 144), (56, 152), (58, 146)], 3, "#f0d8b6") + hand(58, 145))
    o.append(robe(98, 140, 190, 14, 22, "#f3dfc4") + head(98, 130, 5.5, "#e3b04d", long_hair=True))
    o.append(limb([(93, 144), (86, 150), (84, 142)], 3, "#f3dfc4") + hand(84, 141))
    return defs, o


def sun_disc(cx, cy, r, k=12, face=True, fill=GOLD, ray=None):
    ray = ray or GOLD
    o = []
    p = []
    for i in range(2 * k):
        a = math.radians(-90 + i * 180 / k)
        rr = r * (1.75 if i % 4 == 0 else 1.45) if i % 2 == 0 else r * 1.08
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    o.append(poly(p, ray))
    o.append(circ(cx, cy, r, fill))
    if face:
        o.append(path(f"M{n(cx - r * 0.5)},{n(cy - r * 0.12)} q{n(r * 0.17)},{n(-r * 0.18)} {n(r * 0.34)},0 "
                      f"M{n(cx + r * 0.16)},{n(cy - r * 0.12)} q{n(r * 0.17)},{n(-r * 0.18)} {n(r * 0.34)},0 "
                      f"M{n(cx - r * 0.3)},{n(cy + r * 0.38)} Q{n(cx)},{n(cy + r * 0.58)} {n(cx + r * 0.3)},{n(cy + r * 0.38)}",
                      "none", INK, 0.9))
        o.append(path(f"M{n(cx)},{n(cy - r * 0.05)} L{n(cx - r * 0.08)},{n(cy + r * 0.2)} L{n(cx + r * 0.06)},{n(cy + r * 0.2)}", "none", INK, 0.7))
    return "".join(o)


def sphinx_front(col, dark, face):
    """A lying sphinx seen from the front, origin at the middle of its base, ~30 x 32."""
    o = [ell(0, -7, 15, 7, col)]
    o.append(path("M-10,-3 L-9,-17 L9,-17 L10,-3 Z", col))
    o.append(rect(-12, -6, 9, 6, col, rx=2.5) + rect(3, -6, 9, 6, col, rx=2.5))
    o.append(path("M-10,-14 L-7,-31 C-3,-34 3,-34 7,-31 L10,-14 L6,-16 L4,-22 L-4,-22 L-6,-16 Z", dark))
    for x in (-8, 8):
        o.append(line(x * 0.95, -20, x * 0.75, -28, col, 0.8))
    o.append(ell(0, -23, 4.4, 5.6, face))
    o.append(circ(-1.6, -23.5, 0.6, INK, "none") + circ(1.6, -23.5, 0.6, INK, "none"))
    o.append(path("M-6,-31 Q0,-34 6,-31 L5,-28 Q0,-30 -5,-28 Z", GOLD, INK, 0.6))
    return "".join(o)


def sphinx(col, dark):
    """A lying sphinx facing front-right, origin at its chest, ~36 wide."""
    return "".join([
        path("M-20,6 C-22,-2 -16,-6 -8,-6 L6,-6 L8,6 Z", col),
        path("M-20,2 C-26,0 -26,-6 -24,-10", "none", dark, 1.6),
        limb([(2, 4), (12, 6)], 3.2, col), limb([(-4, 4), (6, 7)], 3.2, col),
        path("M-2,-6 L-2,-18 C-2,-24 10,-24 10,-18 L10,-4 Z", dark),
        circ(4, -15, 4.6, col),
        path("M-1,-17 L9,-17 L11,-6 L-3,-6 Z", "none", dark, 0.8),
    ])


def art_chariot():
    defs = [lin("sk", [(0, "#f3c95b"), (1, "#fbe9b4")])]
    o = [sky("url(#sk)")]
    # walled city behind
    for x in range(10, 132, 14):
        o.append(rect(x, 132 - (x * 7 % 12), 12, 40, "#d9cfb5", "#a0937a", 0.7))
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
    o.append(rect(28, 126, 86, 42, "#c9c2b4", rx=2))
    o.append(circ(71, 140, 5, "#e55a3c") + wings(71, 140, 22, 6, "#4a69b6"))
    o.append(line(28, 157, 114, 157, INK, 0.8))
    for x in (34, 108):
        o.append(circ(x, 170, 9, "#8f887a") + circ(x, 170, 2.5, GOLD))
        for a in range(0, 180, 45):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            o.append(line(x - ca * 8, 170 - sa * 8, x + ca * 8, 170 + sa * 8, INK, 0.7))
    # two sphinxes, black and white
    o.append(at(sphinx_front(BLACK, "#4a4458", "#6a6478"), 50, 202, 1.0))
    o.append(at(sphinx_front("#f4efe2", "#d6ccb4", "#f4efe2"), 92, 202, 1.0))
    return defs, o


def crescent_shape(cx, cy, r, fill, rot=0, k=0.75):
    d = (f"M{n(cx)},{n(cy - r)} A{n(r)},{n(r)} 0 1 0 {n(cx)},{n(cy + r)} "
         f"A{n(r * 1.2)},{n(r * 1.2)} 0 0 1 {n(cx)},{n(cy - r)} Z")
    inner = r / k
    d = (f"M{n(cx)},{n(cy - r)} A{n(r)},{n(r)} 0 1 0 {n(cx)},{n(cy + r)} "
         f"A{n(inner)},{n(inner)} 0 0 1 {n(cx)},{n(cy - r)} Z")
    p = path(d, fill)
    return g(p, f"rotate({rot} {n(cx)} {n(cy)})") if rot else p


def tower_block(x, top, bot, w, col=STONE, window=True):
    o = [rect(x - w / 2, top, w, bot - top, col)]
    for i in range(3):
        o.append(rect(x - w / 2 + i * w / 3 + 0.5, top - 4, w / 3 - 2, 4, col))
    if window:
        o.append(rect(x - 2, top + 10, 4, 7, "#f5d27a", rx=2))
    return "".join(o)


def art_moon():
    defs = [lin("sk", [(0, NIGHT), (1, "#5a69a6")])]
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
        o.append(ell(x + (ws[i] * 0.22 if i % 2 else -ws[i] * 0.22), y, 1.4 * (1 - i / 28), 0.7 * (1 - i / 28), "#c9b276", "none"))
    # dog and wolf howling on either side of the path
    o.append(at(canine("#e9d7a8", "#b89a62"), 38, 174, 0.85))
    o.append(at(canine("#8d8ba0", "#5d5a72"), 104, 174, 0.85, flip=True))
    # pool with crayfish
    o.append(path(f"M{AX0},182 C40,178 100,178 {AX1},182 L{AX1},{AY1} L{AX0},{AY1} Z", "#3f7fb4"))
    o.append(wave_lines(192, 16, 56, 8) + wave_lines(196, 86, 126, 8))
    cr = "#d4553a"
    cray = [ell(71, 190, 5, 8, cr), ell(71, 199, 3.5, 3, cr)]
    for s in (-1, 1):
        cray.append(limb([(71 + s * 4, 184), (71 + s * 9, 178), (71 + s * 8, 172)], 1.5, cr))
        cray.append(ell(71 + s * 8, 170, 2.5, 4, cr, rot=s * 15))
        for y in (188, 192):
            cray.append(line(71 + s * 4, y, 71 + s * 9, y + 2, INK, 0.7))
    o.append(g(cray, "translate(14.2 39.5) scale(0.8)", sw=SW / 0.8))
    return defs, o


def art_strength():
    defs = [lin("sk", [(0, "#f4c94e"), (1, "#fbe8a6")])]
    o = [sky("url(#sk)"), mountains([(104, 112, 30)], 160, "#7d86c0")]
    o.append(ground(150, "#86b45a"))
    o.append(lemniscate(71, 50, 8, GOLD))
    # the lion, calm, facing left towards the woman
    lc, lm = "#e7a33c", "#b8651f"
    o.append(limb([(116, 170), (128, 160), (128, 146), (124, 142)], 2, lm))
    o.append(limb([(112, 172), (110, 192)], 5, lm) + limb([(92, 174), (94, 192)], 5, lm))
    o.append(ell(100, 168, 26, 13, lc))
    o.append(limb([(120, 172), (120, 194)], 5.5, lc) + limb([(84, 174), (82, 194)], 5.5, lc))
    for x in (120, 82, 110, 94):
        o.append(ell(x + 1, 195, 4, 2.2, lc))
    o.append(at(lion_head(lc, lm), 70, 158, 1.0))
    o.append(path("M64,166 Q70,172 76,166", "none", "#a0301f", 2.2))
    # the woman in white with a garland of flowers
    o.append(robe(48, 96, 196, 20, 40, WHITE))
    o.append(path("M44,100 C40,130 60,150 52,190", "none", "#e2865a", 1.6) + path("M52,100 C58,130 40,150 46,190", "none", "#e2865a", 1.6))
    for y in (112, 134, 156, 178):
        o.append(circ(47 + (y % 3 - 1) * 3, y, 2.2, "#e95f5f", INK, 0.5))
    o.append(head(48, 84, 6.5, "#d9a54a", long_hair=True))
    for dx in (-5, -2.5, 0, 2.5, 5):
        o.append(circ(48 + dx, 78.5 - abs(dx) * 0.25, 1.6, "#e95f5f", INK, 0.5))
    o.append(ell(48, 78, 7, 2.2, "none", LEAF_D, 0.9))
    o.append(limb([(56, 100), (64, 130), (70, 150)], 3.5, WHITE) + hand(70, 151))
    o.append(limb([(41, 102), (52, 136), (64, 164)], 3.5, WHITE) + hand(65, 165))
    return defs, o


def lemniscate(cx, cy, w, col=GOLD, sw=1.8):
    d = (f"M{n(cx)},{n(cy)} C{n(cx + w * 0.5)},{n(cy - w * 0.7)} {n(cx + w * 1.3)},{n(cy - w * 0.7)} {n(cx + w * 1.3)},{n(cy)} "
         f"C{n(cx + w * 1.3)},{n(cy + w * 0.7)} {n(cx + w * 0.5)},{n(cy + w * 0.7)} {n(cx)},{n(cy)} "
         f"C{n(cx - w * 0.5)},{n(cy - w * 0.7)} {n(cx - w * 1.3)},{n(cy - w * 0.7)} {n(cx - w * 1.3)},{n(cy)} "
         f"C{n(cx - w * 1.3)},{n(cy + w * 0.7)} {n(cx - w * 0.5)},{n(cy + w * 0.7)} {n(cx)},{n(cy)} Z")
    return path(d, "none", INK, sw + 2 * SW) + path(d, "none", col, sw)


def sunflower(x, y, r=5):
    return poly(star_pts(x, y, r, r * 0.55, 10), "#f6c531", INK, 0.6) + circ(x, y, r * 0.45, "#7a4a22", INK, 0.6)


def art_sun():
    defs = [lin("sk", [(0, "#7fc0ea"), (1, "#e4f3fb")]), rad("sun", [(0, "#fff3b8"), (1, "#f5c232")])]
    o = [sky("url(#sk)")]
    o.append(sun_disc(71, 62, 20, 16, face=True, fill="url(#sun)", ray="#f3b02b"))
    # wall with sunflowers
    o.append(rect(AX0, 132, AX1 - AX0, 26, "#c9c2b4", "none"))
    for y in (140, 149):
        o.append(line(AX0, y, AX1, y, "#8f887a", 0.7))
    for x in range(18, 132, 16):
        o.append(line(x, 132, x, 140, "#8f887a", 0.7) + (line(x + 8, 140, x + 8, 149, "#8f887a", 0.7) if x + 8 < 132 else ""))
    o.append(line(AX0, 132, AX1, 132, INK, SW) + line(AX0, 158, AX1, 158, INK, SW))
    for x, y in ((20, 122), (36, 114), (104, 116), (120, 124)):
        o.append(limb([(x, 132), (x, y + 4)], 1.4, LEAF) + ell(x + 3, y + 10, 3, 1.5, LEAF, rot=-30))
        o.append(sunflower(x, y, 6))
    o.append(ground(156, "#8dbb5a", bump=2))
    # child on the white horse with a red banner
    o.append(at(horse(WHITE, bridle=None), 64, 170, 0.95))
    o.append(limb([(54, 148), (52, 104)], 1.6, BROWN))
    o.append(path("M52,104 C64,100 72,110 88,104 L88,122 C74,128 64,118 53,124 Z", RED))
    o.append(robe(62, 146, 160, 10, 12, SKIN))
    o.append(head(62, 139, 5, "#e9b94e"))
    o.append(path("M57,136 Q62,130 67,136", "none", "#e95f5f", 1.4))
    o.append(ell(62, 133, 2, 3, "#f2a64a", sw=0.6))
    o.append(limb([(58, 148), (54, 142)], 2.2, SKIN) + limb([(66, 148), (72, 142)], 2.2, SKIN))
    o.append(limb([(64, 160), (70, 166), (68, 174)], 2.4, SKIN))
    return defs, o


def art_hermit():
    defs = [lin("sk", [(0, "#323a6e"), (1, "#8d93b8")])]
    o = [sky("url(#sk)")]
    for x, y in ((22, 40), (40, 52), (112, 44), (124, 60), (96, 36)):
        o.append(star(x, y, 1.6, fill="#e6e2f4", sw=0.3))
    o.append(path(f"M{AX0},170 L60,120 L90,150 L{AX1},116 L{AX1},{AY1} L{AX0},{AY1} Z", "#e8ecf4"))
    o.append(path(f"M{AX0},188 L50,160 L80,182 L{AX1},164 L{AX1},{AY1} L{AX0},{AY1} Z", "#cdd4e4"))
    # hooded grey figure
    o.append(path("M60,68 C48,76 44,110 38,188 L96,188 C92,120 88,80 78,68 C74,60 64,60 60,68 Z", "#8f8ca0"))
    o.append(path("M66,90 L60,188 M76,90 L84,188", "none", "#6f6b80", 0.8))
    o.append(path("M61,70 C60,60 80,58 80,72 L78,84 L62,84 Z", "#8f8ca0"))
    o.append(circ(69, 76, 5.5, SKIN))
    o.append(path("M64,78 C63,92 75,96 75,78 C72,82 67,82 64,78 Z", WHITE))
    o.append(path("M61,70 C62,64 76,63 79,70 L79,77 C74,70 66,70 62,78 Z", "#8f8ca0"))
    # staff
    o.append(limb([(48, 100), (44, 192)], 2.6, "#c9a25a") + hand(47, 112))
    # lantern with six-pointed star
    o.append(limb([(78, 92), (92, 98), (98, 92)], 4, "#8f8ca0") + hand(98, 92))
    o.append(line(98, 93, 98, 98, INK, 0.8))
    o.append(path("M92,100 L104,100 L102,120 L94,120 Z", "#fbe7a1") + rect(91, 97, 14, 3, GOLD_D) + rect(92, 120, 12, 3, GOLD_D))
    o.append(star(98, 110, 5, 3, k=6, fill="#f8c33a", sw=0.5))
    return defs, o


def art_justice():
    defs = [lin("sk", [(0, "#f1c24a"), (1, "#f7de93")])]
    o = [sky("url(#sk)")]
    o.append(rect(30, 48, 82, 130, PURPLE, "none"))
    o.append(path("M30,48 Q71,60 112,48 L112,56 Q71,70 30,56 Z", "#5e3b80"))
    for x in (14, 108):
        o.append(rect(x, 44, 20, 138, "#a7a1b4") + rect(x - 2, 40, 24, 8, "#918aa3") + rect(x - 2, 174, 24, 8, "#918aa3"))
    o.append(rect(AX0, 182, AX1 - AX0, AY1 - 182, "#8f8a99", "none"))
    o.append(line(AX0, 182, AX1, 182, INK, SW))
    o.append(robe(71, 100, 186, 28, 52, RED))
    o.append(path("M60,99 L82,99 L71,112 Z", LEAF))
    o.append(rect(64, 118, 14, 10, GOLD, rx=1) + circ(71, 123, 2, "#6fb6e0", INK, 0.6))
    o.append(head(71, 88, 6.5, "#7a5230", long_hair=True))
    o.append(crown(71, 82, 15, 6, GOLD, 3, None) + rect(68, 75, 6, 5, GOLD) + circ(71, 77.5, 1.3, "#6fb6e0", INK, 0.4))
    # sword raised
    o.append(limb([(60, 104), (50, 118), (48, 110)], 4, RED) + hand(48, 108))
    o.append(at(sword(60), 48, 80, 1.0))
    # scales
    o.append(limb([(82, 104), (92, 122)], 4, RED) + hand(93, 124))
    o.append(limb([(93, 118), (93, 128)], 1.2, GOLD) + limb([(80, 119), (106, 119)], 1.5, GOLD))
    for x in (80, 106):
        o.append(line(x, 119, x - 5, 134, GOLD_D, 0.7) + line(x, 119, x + 5, 134, GOLD_D, 0.7))
        o.append(path(f"M{x - 6},134 L{x + 6},134 Q{x},140 {x - 6},134 Z", GOLD))
    return defs, o


def art_empress():
    defs = [lin("sk", [(0, "#f3bb3e"), (1, "#fae3a0")])]
    o = [sky("url(#sk)")]
    # forest and waterfall
    for x, y, r in ((22, 70, 13), (36, 58, 13), (104, 58, 13), (120, 70, 13), (28, 88, 13), (114, 88, 13)):
        o.append(circ(x, y, r, "#4e8a3a"))
    o.append(path("M108,90 L122,90 L126,160 L104,160 Z", "#a7d6ef") + line(113, 92, 112, 158, WHITE, 1.2) + line(119, 92, 119, 158, WHITE, 1.2))
    o.append(ground(150, "#7fae4f"))
    # cushions and seat
    o.append(rect(40, 96, 62, 70, "#c84a3a", rx=10))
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
    o.append(limb([(82, 104), (92, 112)], 4, WHITE) + limb([(94, 126), (94, 82)], 2, GOLD) + circ(94, 80, 3, GOLD) + hand(93, 112))
    # heart shield with Venus sign
    o.append(path("M30,142 C22,132 32,124 38,132 C44,124 54,132 46,142 L38,152 Z", "#e3b8c6"))
    o.append(glyph("\u2640", 38, 138, 11, INK))
    # wheat
    for x in range(14, 132, 8):
        o.append(line(x, AY1 - 1, x + 1, 174, "#c99a3a", 1.2))
        o.append(ell(x + 1, 172, 1.8, 4, "#ecc25a", sw=0.6))
    return defs, o


def skull(cx, cy, r=6):
    return (path(f"M{n(cx - r)},{n(cy)} A{n(r)},{n(r)} 0 1 1 {n(cx + r)},{n(cy)} L{n(cx + r * 0.6)},{n(cy + r * 1.1)} "
                 f"L{n(cx - r * 0.6)},{n(cy + r * 1.1)} Z", WHITE) +
            circ(cx - r * 0.38, cy, r * 0.26, INK, "none") + circ(cx + r * 0.38, cy, r * 0.26, INK, "none") +
            path(f"M{n(cx)},{n(cy + r * 0.3)} l{n(-r * 0.12)},{n(r * 0.3)} l{n(r * 0.24)},0 Z", INK) +
            path(f"M{n(cx - r * 0.4)},{n(cy + r * 0.85)} L{n(cx + r * 0.4)},{n(cy + r * 0.85)}", "none", INK, 0.6))


def rose(x, y, r, petal=WHITE, centre=GOLD):
    o = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        o.append(circ(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.5, petal, INK, 0.6))
    o.append(circ(x, y, r * 0.35, centre, INK, 0.6))
    return "".join(o)


def art_death():
    defs = [lin("sk", [(0, "#8b8fa8"), (1, "#e8d7b4")])]
    o = [sky("url(#sk)")]
    # sunrise between two towers
    o.append(sun_disc(119, 132, 8, 10, face=False, fill="#f6cf57", ray="#f0b84a"))
    o.append(tower_block(108, 110, 138, 8, window=False) + tower_block(131, 110, 138, 6, window=False))
    o.append(path(f"M{AX0},138 L{AX1},138 L{AX1},150 L{AX0},150 Z", "#7c9bc2"))
    o.append(wave_lines(144, 90, 132, 7, 1, "#dbe9f6"))
    o.append(ground(150, "#6c7f54", bump=3))
    # white horse with the armoured skeleton rider
    o.append(at(horse(WHITE, bridle=RED, saddle="#35303f"), 56, 164, 1.05))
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
    defs = [lin("sk", [(0, "#9ccbe9"), (1, "#eef6fb")])]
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
    o.append(rect(65, 104, 12, 12, WHITE, INK, 0.8) + poly([(71, 106), (76, 114), (66, 114)], GOLD, INK, 0.7))
    o.append(halo(71, 78, 10) + head(71, 80, 6.5, "#e3b04d"))
    o.append(circ(71, 71.5, 1.8, GOLD, INK, 0.5))
    o.append(limb([(66, 178), (64, 190)], 3, SKIN) + limb([(78, 176), (84, 184)], 3, SKIN))
    # pouring between two cups
    o.append(limb([(60, 98), (50, 118)], 4, WHITE) + limb([(82, 98), (92, 132)], 4, WHITE))
    o.append(at(cup(), 50, 118, 0.45, rot=-25) + at(cup(), 92, 138, 0.45, rot=15))
    o.append(path("M55,114 C66,118 80,124 90,130", "none", "#3f8fc4", 2.2))
    return defs, o


def art_devil():
    defs = [lin("sk", [(0, "#1d1a26"), (1, "#3b3448")])]
    o = [sky("url(#sk)")]
    # inverted pentagram
    p = star_pts(71, 44, 10, 10, 5, rot=90)
    sp = [p[i] for i in (0, 4, 8, 2, 6)]
    o.append(path("M" + " L".join(f"{n(x)},{n(y)}" for x, y in sp) + " Z", "none", "#f1e6c8", 1.2))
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
    o.append(rect(46, 140, 50, 26, "#4a4458", rx=1))
    o.append(circ(71, 152, 4, "none", GREY, 1.6))
    # two chained figures
    for x, hc, flip in ((38, "#7a4a2a", False), (104, "#d9a54a", True)):
        o.append(robe(x, 166, AY1 - 2, 14, 20, SKIN))
        o.append(head(x, 156, 5.5, hc, long_hair=flip))
        o.append(path(f"M{x - 3},{151} l-2,-5 l3,2 Z M{x + 3},{151} l2,-5 l-3,2 Z", "#e8dcc2", INK, 0.6))
        o.append(pline([(x, 170), (x + (10 if not flip else -10), 162), (71, 156)], "#b8b3c2", 1.3))
    o.append(rect(AX0, AY1 - 4, AX1 - AX0, 4, "#2a2633", "none"))
    return defs, o


def art_star():
    defs = [lin("sk", [(0, "#2c3f86"), (1, "#8fb6e0")])]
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
    o.append(limb([(118, 150), (118, 116)], 2.6, BROWN) + circ(118, 112, 10, LEAF_D))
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
        o.append(at(path("M-5,-6 L5,-6 C8,0 6,6 0,7 C-6,6 -8,0 -5,-6 Z", "#e07a3a") + rect(-3, -9, 6, 3, "#e07a3a"), x, y, 1.0, rot))
    o.append(path("M34,158 C30,168 32,176 30,184", "none", "#bfe4f7", 2.2))
    o.append(path("M100,148 C106,154 108,160 110,166", "none", "#bfe4f7", 2.2))
    return defs, o


def pomegranate(x, y, r=3.2):
    return circ(x, y, r, "#d8455a", INK, 0.5) + path(f"M{n(x - 1)},{n(y - r)} l1,-1.6 l1,1.6", "none", INK, 0.5)


def art_high_priestess():
    defs = [lin("sk", [(0, "#3b5aa0"), (1, "#8fb0d8")])]
    o = [sky("url(#sk)")]
    # veil of palms and pomegranates
    o.append(rect(30, 50, 82, 136, "#e9d08a", "none"))
    for y in range(60, 180, 14):
        for x in range(38, 110, 14):
            xx = x + (7 if (y // 14) % 2 else 0)
            if xx < 108:
                o.append(pomegranate(xx, y))
    o.append(path("M30,50 L112,50", "none", INK, SW) + rect(AX0, 186, AX1 - AX0, AY1 - 186, "#5b6fa3", "none"))
    # the pillars B and J
    for x, c, t, tc in ((12, BLACK, "B", WHITE), (112, "#f4efe2", "J", INK)):
        o.append(rect(x, 50, 18, 136, c) + path(f"M{x - 2},50 C{x},40 {x + 18},40 {x + 20},50 Z", c))
        o.append(SERIF.centred(t, x + 9, 74, 12, tc))
    # priestess in blue
    o.append(robe(71, 100, 190, 30, 60, "#3d63b8"))
    o.append(path("M66,100 L76,100 L78,190 L64,190 Z", "#bcd6f0"))
    o.append(line(71, 104, 71, 120, WHITE, 1.6) + line(64, 111, 78, 111, WHITE, 1.6))
    o.append(head(71, 88, 6.5, "#4a3a2a", long_hair=True))
    # crown of the moon: disc between two crescents
    o.append(circ(71, 74, 4.2, "#f6f3e8"))
    o.append(crescent_shape(62, 76, 4.2, "#f6f3e8", rot=180) + crescent_shape(80, 76, 4.2, "#f6f3e8"))
    # scroll
    o.append(rect(56, 128, 30, 14, "#f5ead0", rx=3) + limb([(56, 127), (56, 143)], 2.5, "#f5ead0") + limb([(86, 127), (86, 143)], 2.5, "#f5ead0"))
    o.append(SERIF.centred("TORA", 71, 138.5, 7, INK, track=0.6))
    o.append(limb([(58, 106), (54, 126)], 4, "#3d63b8") + hand(55, 130))
    # crescent at her feet
    o.append(crescent_shape(71, 192, 8, "#f6f3e8", rot=-90, k=0.72))
    return defs, o


def art_hanged_man():
    defs = [lin("sk", [(0, "#9ac1de"), (1, "#e2eef6")])]
    o = [sky("url(#sk)")]
    o.append(ground(182, "#8dbb5a", bump=2))
    # T-shaped living tree
    o.append(limb([(71, 190), (71, 46)], 7, BROWN))
    o.append(limb([(24, 46), (118, 46)], 7, BROWN))
    for x, y, r in ((24, 40, 0), (118, 40, 0), (40, 40, 0), (102, 40, 0), (71, 190, 1), (60, 190, 1)):
        o.append(ell(x, y, 4.5, 2.2, LEAF, rot=-20))
    o.append(ell(78, 120, 2.2, 4.5, LEAF, rot=20) + ell(64, 150, 2.2, 4.5, LEAF, rot=-20))
    # rope from the beam to the right foot
    man = []
    man.append(line(88, 49, 88, 66, "#d9b36a", 1.8))
    # the man upside down
    man.append(limb([(88, 68), (86, 110)], 5, RED))                      # hanging leg
    man.append(limb([(86, 96), (100, 96), (98, 110)], 5, RED))           # crossed leg, forming a 4
    man.append(rect(84, 66, 8, 5, "#8a5a33", rx=1))
    man.append(path("M76,108 L98,108 L96,148 L78,148 Z", "#3d63b8"))    # tunic
    man.append(line(76, 116, 98, 116, GOLD_D, 2))
    man.append(limb([(78, 140), (72, 130), (80, 152)], 3.2, "#3d63b8"))  # arms behind the back
    man.append(limb([(96, 140), (102, 130), (94, 152)], 3.2, "#3d63b8"))
    man.append(halo(87, 160, 12, "#fbe38a"))
    man.append(circ(87, 160, 15, "none", "#f5c542", 1))
    man.append(circ(87, 158, 6.5, SKIN))
    man.append(path("M80.5,158 A6.5,6.5 0 0 0 93.5,158 C92,166 82,166 80.5,158 Z", "#e3b04d"))
    man.append(circ(84.6, 156.5, 0.6, INK, "none") + circ(89.4, 156.5, 0.6, INK, "none"))
    o.append(g(man, "translate(-17 0)"))
    return defs, o


# ================================================================ the four planet trumps
def art_world():
    defs = [lin("sk", [(0, "#5f8fd0"), (1, "#b7d2ee")])]
    o = [sky("url(#sk)")]
    # laurel wreath
    o.append(ell(71, 114, 36, 64, "none", INK, 10.5) + ell(71, 114, 36, 64, "none", "#5e9a44", 8))
    for i in range(28):
        a = math.radians(i * 360 / 28)
        x, y = 71 + 36 * math.cos(a), 114 + 64 * math.sin(a)
        o.append(ell(x, y, 3.5, 1.6, LEAF_D, "none", rot=math.degrees(a) + 60))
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
    o.append(circ(120, 42, 6, "#8a6a4a") + path("M124,42 L132,44 L124,46 Z", GOLD) + circ(122, 40, 0.8, INK, "none"))
    o.append(ell(22, 178, 8, 6, "#c9a67a") + path("M14,174 C10,168 12,166 16,170 M30,174 C34,168 32,166 28,170", "none", "#f2ead8", 1.8))
    o.append(circ(20, 178, 0.8, INK, "none") + circ(24, 178, 0.8, INK, "none"))
    o.append(at(lion_head(), 120, 178, 0.45))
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
    return at("".join(o), x, y, 1.05, rot)


def art_tower():
    defs = [lin("sk", [(0, "#15142a"), (1, "#3a3560")])]
    o = [sky("url(#sk)")]
    o.append(cloud(30, 60, 40, "#5e5a7a") + cloud(108, 70, 40, "#5e5a7a"))
    # rocky peak
    o.append(path(f"M{AX0},{AY1} L30,172 L50,160 L92,160 L112,172 L{AX1},{AY1} Z", "#6f6b80"))
    # the tower
    o.append(rect(52, 78, 38, 84, "#c9c2b4"))
    for y in range(88, 160, 10):
        o.append(line(52, y, 90, y, "#9e9788", 0.6))
    for (x, y) in ((60, 96), (76, 96), (68, 124), (68, 146)):
        o.append(rect(x - 3, y, 7, 10, "#f79a2c", rx=3))
    # crown knocked off
    o.append(g(crown(71, 0, 30, 10, GOLD, 4), "translate(12 70) rotate(-24)"))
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
    o.append(ell(cx - 9, cy - 2, 4, 2, "#9a6a40", rot=20) + ell(cx + 9, cy - 2, 4, 2, "#9a6a40", rot=-20))
    o.append(path(f"M{cx - 7},{cy - 6} C{cx - 7},{cy - 9} {cx + 7},{cy - 9} {cx + 7},{cy - 6} L{cx + 5},{cy + 6} L{cx - 5},{cy + 6} Z", "#9a6a40"))
    o.append(ell(cx, cy + 6, 6, 4, "#d9b28a"))
    o.append(circ(cx - 2.2, cy + 6, 0.8, INK, "none") + circ(cx + 2.2, cy + 6, 0.8, INK, "none"))
    o.append(circ(cx - 3, cy - 2, 1, INK, "none") + circ(cx + 3, cy - 2, 1, INK, "none"))
    return "".join(o)


def art_wheel():
    defs = [lin("sk", [(0, "#5f9ad6"), (1, "#cfe2f3")])]
    o = [sky("url(#sk)")]
    for x, y in ((24, 44), (118, 44), (24, 186), (118, 186)):
        o.append(cloud(x, y + 8, 30))
    # the four winged creatures in the corners: angel, eagle, bull and lion
    o.append(wings(24, 50, 15, 8, WHITE, "#c9c2b4") + halo(24, 41, 8.5) + robe(24, 48, 60, 9, 16, "#e8ecf6") + head(24, 41, 5.8, "#e3b04d"))
    o.append(wing_pair(116, 48, "#8a6a4a") + ell(116, 52, 5, 7, "#8a6a4a") + circ(116, 42, 5, "#f2ead8"))
    o.append(path("M119,40 L126,42 L123,46 L119,44 Z", GOLD) + circ(115, 41, 0.9, INK, "none"))
    o.append(path("M112,60 L114,56 L116,60 L118,56 L120,60", "none", INK, 0.8))
    o.append(wing_pair(24, 190, "#d7c8a8") + bull_head(24, 184))
    o.append(wing_pair(116, 190, "#d7c8a8") + at(lion_head(), 116, 184, 0.58))
    # the wheel
    cx, cy = 71, 114
    o.append(circ(cx, cy, 38, "#e9903a") + circ(cx, cy, 28, "#f3c15a") + circ(cx, cy, 12, "#e9903a") + circ(cx, cy, 4, GOLD))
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
    o.append(at(sphinx("#5fa6d6", "#2f6fa0"), 68, 72, 0.9, flip=True))
    o.append(limb([(70, 56), (70, 38)], 1.6, "#dfe4ee") + limb([(66, 54), (74, 54)], 1.6, GOLD))
    o.append(path("M34,94 C26,108 38,118 30,130 C24,140 34,148 32,158", "none", INK, 4.2) +
             path("M34,94 C26,108 38,118 30,130 C24,140 34,148 32,158", "none", "#f0b83a", 2.2))
    o.append(ell(34, 92, 2.6, 2, "#f0b83a"))
    jc = "#d4553a"
    o.append(g([limb([(-2, 16), (8, 22), (6, 30)], 3, jc), robe(0, 0, 30, 9, 13, jc),
                limb([(-3, 4), (-10, -6)], 2.6, jc), limb([(3, 4), (10, 0)], 2.6, jc),
                path("M-5,-2 C-6,-9 -1,-12 3,-10 L12,-8 L11,-5 L4,-3 L2,1 Z", jc),
                poly([(-4, -8), (-5, -17), (0, -10)], jc), poly([(-1, -10), (1, -18), (3, -10)], jc),
                circ(2, -7, 0.7, INK, "none")], "translate(118 128) rotate(-12)"))
    return defs, o


def art_magician():
    defs = [lin("sk", [(0, "#f1c24a"), (1, "#f9e3a0")])]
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
    o.append(ell(71, 74.5, 7, 1.8, "none", "#eeeeee", 1.2))
    o.append(limb([(80, 96), (92, 86), (94, 72)], 4, WHITE) + limb([(94, 76), (94, 56)], 2.6, WHITE) + hand(94, 74))
    o.append(circ(94, 55, 1.8, WHITE) + circ(94, 77, 1.8, WHITE))
    o.append(limb([(62, 96), (52, 112), (46, 126)], 4, WHITE) + hand(46, 127) + limb([(46, 129), (44, 134)], 1.2, SKIN))
    # the table with the four tools
    o.append(rect(14, 146, 114, 8, BROWN, rx=1) + rect(20, 154, 6, 28, BROWN_D) + rect(116, 154, 6, 28, BROWN_D))
    o.append(at(cup(), 22, 136, 0.45) + at(pentacle(), 38, 139, 0.45) + at(sword(), 72, 142, 0.5, rot=-90) +
             at(wand(False), 114, 142, 0.4, rot=90))
    # lilies and roses below
    for x in range(14, 132, 12):
        o.append(limb([(x, AY1 - 1), (x, 188)], 1.2, LEAF))
        o.append(rose(x, 186, 5, "#d8455a" if (x // 12) % 2 else WHITE, GOLD))
    return defs, o


# ================================================================ court cards
SUIT_SCENE = {
    "Wands": ("#f4b94a", "#fbe3a2", "#e2b56a"),
    "Pentacles": ("#f1cf5a", "#fbedb7", "#7fae4f"),
    "Swords": ("#7fa9dc", "#dfeaf6", "#a9b98a"),
    "Cups": ("#8cc3e6", "#e6f3fa", "#d9c98f"),
}


def scene(suit):
    top, bot, land = SUIT_SCENE[suit]
    defs = [lin("sk", [(0, top), (1, bot)])]
    o = [sky("url(#sk)")]
    if suit == "Wands":
        o.append(poly([(22, 150), (36, 124), (50, 150)], "#e8c27a") + poly([(100, 150), (112, 130), (124, 150)], "#e8c27a"))
        o.append(ground(148, land))
    elif suit == "Pentacles":
        o.append(circ(22, 128, 12, LEAF_D) + circ(120, 124, 14, LEAF_D) + limb([(22, 150), (22, 138)], 2, BROWN) + limb([(120, 150), (120, 136)], 2, BROWN))
        o.append(ground(146, land))
        for x in range(14, 132, 12):
            o.append(line(x, 160, x + 6, 190, "#5f8f3a", 0.8))
    elif suit == "Swords":
        o.append(cloud(30, 60, 36) + cloud(110, 74, 34) + cloud(60, 128, 40))
        for x, y in ((24, 90), (34, 96), (116, 100)):
            o.append(path(f"M{x - 4},{y} Q{x - 2},{y - 3} {x},{y} Q{x + 2},{y - 3} {x + 4},{y}", "none", INK, 0.9))
        o.append(limb([(120, 150), (118, 120)], 2, BROWN) + ell(116, 116, 10, 7, LEAF, rot=-20))
        o.append(ground(150, land))
    else:
        o.append(waves(140, fill="#4f9ccc", amp=2.5))
        o.append(wave_lines(152, AX0, AX1, 9, 1.5) + wave_lines(166, AX0, AX1, 11, 1.5))
        o.append(path(f"M{AX0},176 C40,170 100,170 {AX1},176 L{AX1},{AY1} L{AX0},{AY1} Z", land))
    return defs, o


def head34(cx, cy, r, hair, s=1, long_hair=False, eyes_down=False):
    """A head in three-quarter view looking towards side s (1 = viewer's right)."""
    o = []
    if hair and long_hair:
        bx = cx - s * r * 0.45
        o.append(path(f"M{n(bx - r)},{n(cy - r * 0.4)} C{n(bx - r * 1.3)},{n(cy + r * 1.2)} {n(bx - r * 0.8)},{n(cy + r * 2.4)} {n(bx - s * r * 0.2)},{n(cy + r * 2.7)} "
                      f"C{n(bx + r * 0.9)},{n(cy + r * 2.4)} {n(bx + r * 1.3)},{n(cy + r * 1.2)} {n(bx + r)},{n(cy - r * 0.4)} Z", hair))
    sw_ = 1 if s > 0 else 0
    o.append(path(f"M{n(cx)},{n(cy - r)} A{n(r)},{n(r)} 0 0 {sw_} {n(cx + s * r * 0.97)},{n(cy - r * 0.22)} "
                  f"L{n(cx + s * r * 1.2)},{n(cy + r * 0.2)} L{n(cx + s * r * 0.94)},{n(cy + r * 0.36)} "
                  f"A{n(r)},{n(r)} 0 1 {sw_} {n(cx)},{n(cy - r)} Z", SKIN))
    if hair:
        o.append(path(f"M{n(cx + s * r * 0.75)},{n(cy - r * 0.68)} A{n(r * 1.04)},{n(r * 1.04)} 0 0 {1 - sw_} {n(cx - s * r * 0.98)},{n(cy + r * 0.45)} "
                      f"C{n(cx - s * r * 0.5)},{n(cy + r * 0.35)} {n(cx - s * r * 0.35)},{n(cy - r * 0.25)} {n(cx + s * r * 0.1)},{n(cy - r * 0.5)} Z", hair))
    ey = cy + (r * 0.12 if eyes_down else 0)
    if eyes_down:
        for ex in (cx + s * r * 0.62, cx + s * r * 0.12):
            o.append(path(f"M{n(ex - r * 0.15)},{n(ey)} Q{n(ex)},{n(ey + r * 0.12)} {n(ex + r * 0.15)},{n(ey)}", "none", INK, r * 0.12))
    else:
        o.append(circ(cx + s * r * 0.62, ey, r * 0.09, INK, "none") + circ(cx + s * r * 0.12, ey, r * 0.1, INK, "none"))
    o.append(path(f"M{n(cx + s * r * 0.3)},{n(cy + r * 0.55)} Q{n(cx + s * r * 0.5)},{n(cy + r * 0.66)} {n(cx + s * r * 0.68)},{n(cy + r * 0.52)}",
                  "none", INK, r * 0.11))
    return "".join(o)


def held(content, anchor, hand_xy, s=1.0, rot=0):
    """Place an emblem drawn around the origin so that its point `anchor` lands on hand_xy."""
    a = math.radians(rot)
    ax, ay = anchor[0] * s, anchor[1] * s
    rx, ry = ax * math.cos(a) - ay * math.sin(a), ax * math.sin(a) + ay * math.cos(a)
    return at(content, hand_xy[0] - rx, hand_xy[1] - ry, s, rot)


def ermine(d):
    """An ermine band: white fur with small black tails, d = path data of the band."""
    return path(d, WHITE)


def ermine_dots(p):
    return "".join(path(f"M{n(x)},{n(y - 1.2)} L{n(x + 0.8)},{n(y + 1)} L{n(x - 0.8)},{n(y + 1)} Z", INK, "none") for x, y in p)


THRONE_CREST = {
    "Wands": lambda x, y: at(lion_head(), x, y, 0.42),
    "Pentacles": lambda x, y: "".join(circ(x + dx, y - 3 + dy, 2.1, PURPLE, INK, 0.5) for dx, dy in ((-4.5, 0), (0, 0), (4.5, 0), (-2.2, 4), (2.2, 4), (0, 8))),
    "Swords": lambda x, y: butterfly(x, y, 7, "#c9d3f0"),
    "Cups": lambda x, y: fish(x - 2, y, 7, "#a9dde1"),
}
BEARD = {"Wands": "#a0522a", "Pentacles": "#4a3a2a", "Swords": "#8d8a9a", "Cups": "#7a5230"}


def king_art(suit, c, d, lt):
    o = []
    # a broad frontal throne on a two-step dais
    o.append(path("M34,182 L34,66 Q34,46 52,46 L60,46 Q71,34 82,46 L90,46 Q108,46 108,66 L108,182 Z", STONE))
    o.append(path("M42,150 L42,68 Q42,56 54,56 L88,56 Q100,56 100,68 L100,150 Z", lt))
    for x in (42, 50, 92, 100):
        o.append(line(x, 60 if x in (42, 100) else 57, x, 150, INK, 0.5, op="0.35"))
    o.append(circ(71, 46, 9.5, GOLD) + circ(71, 46, 7.5, lt, INK, 0.7))
    o.append(THRONE_CREST[suit](71, 46))
    o.append(circ(34, 62, 3.5, GOLD) + circ(108, 62, 3.5, GOLD))
    o.append(rect(20, 186, 102, 8, "#b8b0a0", rx=1) + rect(AX0, 194, AX1 - AX0, 10, "#a69d8c"))
    # the mantle falls behind the arms to the dais
    o.append(path("M55,100 C42,112 36,150 32,188 L110,188 C106,150 100,112 87,100 Z", c))
    o.append(path("M55,100 C46,112 42,150 40,188 L48,188 C50,150 54,118 60,104 Z", WHITE))
    o.append(path("M87,100 C96,112 100,150 102,188 L94,188 C92,150 88,118 82,104 Z", WHITE))
    o.append(ermine_dots([(46, 130), (44, 150), (43, 170), (51, 118), (96, 130), (98, 150), (99, 170), (91, 118)]))
    # tunic, knees and feet
    o.append(path("M59,100 L83,100 L86,136 L56,136 Z", lt))
    o.append(path("M52,134 C52,128 90,128 90,134 L92,182 Q71,186 50,182 Z", d))
    o.append(line(71, 136, 71, 182, GOLD, 1.6))
    o.append(path("M52,140 Q61,144 70,140 M72,140 Q81,144 90,140", "none", INK, 0.6))
    o.append(ell(62, 185, 6, 3, BLACK) + ell(80, 185, 6, 3, BLACK))
    o.append(rect(56, 122, 30, 4.5, GOLD, rx=1) + rect(68.5, 121, 5, 6.5, GOLD_D, rx=1))
    # collar of fur and a chain
    o.append(path("M54,100 Q71,110 88,100 L88,96 Q71,104 54,96 Z", WHITE))
    o.append(ermine_dots([(60, 101), (71, 104), (82, 101)]))
    o.append(path("M62,104 Q71,116 80,104", "none", GOLD_D, 1.2) + circ(71, 113, 2, GOLD, INK, 0.5))
    beard = BEARD[suit]
    o.append(head(71, 84, 7.5, beard, beard=beard))
    o.append(crown(71, 79, 19, 10, GOLD, 4))
    # left hand (viewer's left) holds the staff or sword upright
    sleeve = d
    o.append(limb([(57, 102), (48, 118), (50, 130)], 5, sleeve))
    if suit == "Wands":
        o.append(held(wand(), (0, 10), (50, 131), 1.0, -4))
    elif suit == "Swords":
        o.append(held(sword(), (0, -21), (50, 131), 0.95, 180))
    else:
        o.append(limb([(50, 160), (50, 104)], 2.2, GOLD) + circ(50, 102, 3.4, GOLD) +
                 limb([(50, 99.5), (50, 95)], 1.2, GOLD) + limb([(48, 97), (52, 97)], 1.2, GOLD))
    o.append(hand(50, 131, 2.3))
    # right hand (viewer's right)
    if suit == "Cups":
        o.append(limb([(85, 102), (95, 116), (91, 126)], 5, sleeve))
        o.append(held(cup(), (0, 12), (91, 127), 0.55))
        o.append(hand(91, 127, 2.3))
    elif suit == "Pentacles":
        o.append(limb([(85, 102), (94, 120), (88, 136)], 5, sleeve))
        o.append(at(pentacle(), 84, 146, 0.82))
        o.append(hand(88, 135, 2.3))
    else:
        o.append(limb([(85, 102), (94, 120), (86, 138)], 5, sleeve))
        o.append(hand(86, 139, 2.3))
    if suit == "Wands":
        o.append(salamander(104, 199))
    return o


QUEEN_THRONE = {"Wands": "#e2c17a", "Pentacles": "#a7c78a", "Swords": STONE, "Cups": "#d9ecef"}


def queen_art(suit, c, d, lt):
    """Drawn looking towards the viewer's left; mirrored for Wands and Swords."""
    o = []
    tc = QUEEN_THRONE[suit]
    # throne seen from the side: tall arched back with depth, a cushioned seat, two legs
    o.append(path("M106,84 L114,90 L114,176 L106,178 Z", "#8f8878"))
    o.append(path("M74,178 L74,86 C74,66 90,52 90,44 C90,52 106,66 106,86 L106,178 Z", tc))
    o.append(path("M80,150 L80,88 C80,74 90,64 90,58 C90,64 100,74 100,88 L100,150 Z", "none", INK, 0.7))
    o.append(circ(90, 42, 3, GOLD))
    if suit == "Cups":
        for k in range(5):
            a = math.radians(-160 + k * 35)
            o.append(line(90, 88, 90 + 9 * math.cos(a), 88 + 9 * math.sin(a), "#5da7cf", 1))
        o.append(path("M80,90 A10,10 0 0 1 100,90 Z", "none", "#5da7cf", 1))
    elif suit == "Wands":
        o.append(at(lion_head(), 90, 84, 0.4))
    elif suit == "Swords":
        o.append(butterfly(90, 84, 7, lt))
    else:
        o.append(circ(90, 84, 6, "#f2e6c8") + path("M86,80 C82,74 84,70 86,72 M94,80 C98,74 96,70 94,72", "none", INK, 1.2))
        o.append(circ(88, 84, 0.7, INK, "none") + circ(92, 84, 0.7, INK, "none"))
    o.append(path("M48,150 L104,150 L112,146 L112,156 L104,160 L48,160 Z", tc))
    o.append(path("M48,150 L104,150 L112,146 L58,146 Z", "#e9dcc0"))
    o.append(rect(50, 160, 6, 32, tc) + rect(100, 160, 6, 30, tc) + rect(48, 190, 10, 3, GOLD_D, rx=1))
    # cloak from the shoulders down the back and along the floor
    o.append(path("M74,104 C88,112 94,140 98,160 C102,176 112,186 124,196 L84,196 C80,180 76,150 70,110 Z", lt))
    # gown: lap over the knee, then the skirt to the floor with a spreading hem
    o.append(path("M64,126 L80,126 C86,138 88,150 90,170 C92,182 96,190 100,196 Q66,200 30,196 C36,186 40,170 42,156 "
                  "C42,146 46,140 52,140 L62,138 Z", c))
    o.append(path("M46,156 C50,168 50,182 48,196 M60,148 C62,164 64,182 66,198 M76,150 C78,168 82,184 86,197", "none", d, 0.8))
    o.append(path("M30,196 Q66,200 100,196 L100,193 Q66,197 31,193 Z", GOLD))
    o.append(ell(34, 197, 4.5, 2, BLACK))
    # bodice and sleeves
    o.append(path("M64,104 C68,102 76,102 80,104 L80,128 L64,128 Z", c))
    o.append(path("M66,104 L78,104 L72,116 Z", lt))
    o.append(path("M63,126 L81,126 L81,129 L63,129 Z", GOLD))
    hair = {"Wands": "#e3b04d", "Pentacles": "#5a3a22", "Swords": "#3f3a4a", "Cups": "#c98b3a"}[suit]
    eyes_down = suit in ("Cups", "Pentacles")
    o.append(head34(70, 92, 7, hair, -1, long_hair=True, eyes_down=eyes_down))
    o.append(crown(70, 86, 13, 8, GOLD, 3))
    if suit == "Cups":
        # both hands raise the covered cup and she looks into it
        o.append(limb([(74, 108), (68, 124), (54, 122)], 4, c) + limb([(66, 108), (58, 120), (50, 120)], 4, c))
        o.append(held(cup(), (0, 14), (52, 121), 0.56))
        o.append(path("M45.5,111 Q52,103 58.5,111 Z", GOLD) + circ(52, 105, 1.4, GOLD, INK, 0.5))
        o.append(hand(55, 121, 2.1) + hand(49, 121, 2.1))
    elif suit == "Pentacles":
        o.append(at(pentacle(), 56, 134, 0.72))
        o.append(limb([(74, 108), (70, 126), (64, 140)], 4, c) + limb([(66, 108), (54, 118), (48, 128)], 4, c))
        o.append(hand(64, 141, 2.1) + hand(47, 129, 2.1))
        o.append(path("M112,196 C116,186 124,184 128,176 M118,196 C120,190 126,188 130,184", "none", LEAF_D, 1.4))
        o.append(at(rose(0, 0, 3.5), 124, 176, 1) + at(rose(0, 0, 3), 126, 190, 1) + at(rose(0, 0, 2.6), 36, 172, 1))
        o.append(path("M110,178 C104,176 104,168 110,166 L116,166 C120,170 118,176 110,178 Z", WHITE))
        o.append(ell(118, 166, 3.5, 2.5, WHITE) + path("M117,164 L118,160 L120,164", "none", INK, 0.8) + circ(119, 166, 0.5, INK, "none"))
    elif suit == "Wands":
        # the wand planted on the floor like a staff, a sunflower held to the breast
        o.append(limb([(66, 108), (56, 120), (46, 122)], 4, c))
        o.append(held(wand(), (0, 0), (45, 122), 1.05, -6))
        o.append(hand(45, 122, 2.2))
        o.append(limb([(74, 108), (72, 122), (66, 118)], 4, c))
        o.append(limb([(66, 118), (60, 106)], 1.2, LEAF_D) + sunflower(59, 104, 4.5) + hand(66, 118, 2.1))
    else:
        # sword held upright, the other hand raised open
        o.append(limb([(74, 108), (70, 124), (58, 126)], 4, c))
        o.append(held(sword(), (0, -21), (57, 126), 1.0, 180))
        o.append(hand(57, 126, 2.2))
        o.append(limb([(66, 107), (54, 108), (46, 100)], 4, c))
        o.append(ell(45, 97, 2.2, 3, SKIN, rot=-20) + line(44, 95, 43, 92, INK, 0.9))
    return o


# ---------------------------------------------------------------- knights
def outlined(d, fill):
    """A filled shape whose outline leaves out the closing edge (where it joins another shape)."""
    return path(d + " Z", fill, "none") + path(d, "none", INK)


def horse_head(col, dark, bridle, h):
    """Head drawn along +x from the poll at the origin, turned down by h degrees on the card."""
    o = [outlined("M-2,2 C-3,-2 -2,-4.5 0,-5 C5,-6 12,-4.5 17.5,-2.5 C20.5,-1 20.5,4 17,5 C13,6 9,6.5 6,7.5 C2,8.5 -2,6 -2,2", col)]
    o.append(path("M1,5 C3,2 6,2 7,6", "none", INK, 0.6))
    # ears stand up on the card whatever the head's angle
    for k, off in ((0, 0), (1, 3)):
        a = math.radians(h + 12 - k * 8)
        ex, ey = -math.sin(a) * 7.5, -math.cos(a) * 7.5
        bx, by = -1 + off * 0.8, -4.2 + off * 0.3
        o.append(poly([(bx - 1.8, by + 0.5), (bx + ex, by + ey), (bx + 2.2, by + 0.3)], col if k == 0 else dark))
    o.append(circ(7, -1, 1.1, INK, "none") + circ(7.4, -1.4, 0.35, WHITE, "none"))
    o.append(path("M16.5,1 q1,-0.8 1.8,0", "none", INK, 0.7) + path("M15,4.8 L19,3.4", "none", INK, 0.6))
    if bridle:
        o.append(pline([(2, -4.8), (3, 6)], bridle, 0.9) + pline([(2, -1.5), (16.5, -1.2), (16.5, 4.6)], bridle, 0.9))
        o.append(circ(16.5, 4.4, 1, GOLD, INK, 0.4))
    return "".join(o)


HORSE_POSES = {
    # neck angle above horizontal, head angle below horizontal, legs (hip, knee, hoof), tail tip and bend
    "stand": dict(neck=60, nl=20, head=70, tail=((-26, 24), (-30, 8)), w=6.2, flow=1,
                  fn=[(16, 4), (17, 17), (17, 30)], ff=[(11, 4), (11, 17), (10, 30)],
                  rn=[(-16, 4), (-20, 16), (-18, 30)], rf=[(-11, 5), (-14, 17), (-12, 30)]),
    "walk": dict(neck=56, nl=21, head=62, tail=((-30, 22), (-31, 6)), w=4.8, flow=3,
                 fn=[(16, 4), (22, 14), (17, 22)], ff=[(11, 4), (12, 17), (13, 30)],
                 rn=[(-16, 4), (-22, 16), (-24, 29)], rf=[(-11, 5), (-9, 17), (-5, 30)]),
    "gallop": dict(neck=32, nl=20, head=24, tail=((-46, -4), (-36, -10)), w=4.6, flow=8,
                   fn=[(16, 4), (28, 9), (39, 9)], ff=[(12, 5), (22, 13), (31, 18)],
                   rn=[(-16, 4), (-29, 11), (-41, 12)], rf=[(-12, 5), (-24, 13), (-35, 19)]),
    "charge": dict(neck=58, nl=20, head=38, tail=((-42, 14), (-36, -4)), w=4.8, flow=7,
                   fn=[(16, 4), (27, 5), (25, 15)], ff=[(12, 4), (21, 10), (16, 15)],
                   rn=[(-16, 4), (-15, 17), (-8, 30)], rf=[(-12, 5), (-9, 17), (-1, 28)]),
}


def hoof(p, q, col):
    """Hoof at q on a leg coming from p."""
    a = math.degrees(math.atan2(q[1] - p[1], q[0] - p[0])) - 90
    return at(path("M-2.8,-1 L2.8,-1 L3.4,2.5 L-3.4,2.5 Z", col), q[0], q[1], 1, a)


def horse2(pose, col, dark, mane, cloth, heavy=False):
    P = HORSE_POSES[pose]
    w = P["w"]
    o = []
    hoofc = "#4a3a2a" if col != BLACK else "#7a6a5a"
    for leg in (P["ff"], P["rf"]):
        o.append(limb(leg, w - 0.6, dark) + hoof(leg[1], leg[2], hoofc))
    # tail
    (tx, ty), (bx, by) = P["tail"]
    o.append(path(f"M-21,-8 C{n(bx - 2)},{n(by - 3)} {n(tx - 2)},{n(ty - 3)} {n(tx)},{n(ty)} "
                  f"C{n(tx + 3)},{n(ty + 1)} {n(bx + 4)},{n(by + 4)} -20,-3 Z", mane))
    # body
    o.append(ell(-14, 5, 9, 8.5, col))
    o.append(path("M-23,-3 C-23,-12 -12,-11 -2,-10 C8,-9 12,-13 19,-9 C26,-5 26,6 20,9 C10,12 -10,12 -18,10 C-25,7 -25,1 -23,-3 Z", col))
    o.append(path("M-22,4 C-20,9 -14,12 -8,11", "none", INK, 0.6, op="0.5"))
    # neck and head
    a, h = math.radians(P["neck"]), math.radians(P["head"])
    ux, uy = math.cos(a), -math.sin(a)
    px, py = 15 + P["nl"] * ux, -5 + P["nl"] * uy
    nx, ny = -uy, ux  # towards the throat
    bt, bb = (9, -9), (23, 4)
    o.append(outlined(f"M{n(bb[0])},{n(bb[1])} Q{n(px + nx * 6 - ux * 9)},{n(py + ny * 6 - uy * 9)} {n(px + nx * 4.5)},{n(py + ny * 4.5)} "
                      f"L{n(px - nx * 4)},{n(py - ny * 4)} Q{n(px - nx * 6 - ux * 6)},{n(py - ny * 6 - uy * 6)} {n(bt[0])},{n(bt[1])}", col))
    o.append(at(horse_head(col, dark, RED, math.degrees(h)), px, py, 1, math.degrees(h)))
    # mane along the crest, blown back by the speed
    m = []
    for i in range(6):
        t = i / 5
        cx_, cy_ = px - nx * 4 + (bt[0] - (px - nx * 4)) * t, py - ny * 4 + (bt[1] - (py - ny * 4)) * t
        m.append((cx_ + nx * 0.5, cy_ + ny * 0.5))
        if i < 5:
            m.append((cx_ - nx * 3 - P["flow"] * 0.5 - 2, cy_ - ny * 3 + 1.5 - P["flow"] * 0.1))
    o.append(poly(m, mane, INK, 0.8))
    for leg in (P["fn"], P["rn"]):
        o.append(limb(leg, w, col) + hoof(leg[1], leg[2], hoofc))
        if heavy:
            x, y = leg[2]
            o.append(path(f"M{n(x - 3.5)},{n(y - 1.5)} L{n(x - 2)},{n(y - 5)} L{n(x)},{n(y - 1.8)} L{n(x + 2)},{n(y - 5)} L{n(x + 3.5)},{n(y - 1.5)} Z", WHITE))
    # saddle cloth
    o.append(path("M-10,-11 C-4,-12 6,-12 10,-10 L9,4 C2,6 -4,6 -10,4 Z", cloth))
    o.append(path("M-10,4 C-4,6 2,6 9,4", "none", GOLD, 1.4))
    return "".join(o), (px + 16 * math.cos(h), py + 16 * math.sin(h))


def knight_art(suit, c, d, lt):
    o = []
    col, dark, mane = {
        "Wands": ("#c9703a", "#8e4a22", "#5e3b21"), "Cups": (WHITE, "#cfc9bb", "#d8d2c4"),
        "Swords": ("#e9e6df", "#bdb8ad", "#9e99a8"), "Pentacles": ("#4a3e48", "#31293a", "#1e1a24"),
    }[suit]
    pose = {"Wands": "charge", "Cups": "walk", "Swords": "gallop", "Pentacles": "stand"}[suit]
    lean = {"charge": 14, "walk": 0, "gallop": 28, "stand": -2}[pose]
    body, bit = horse2(pose, col, dark, mane, c, heavy=(pose == "stand"))
    # the rider, in the horse's frame: saddle at (0, -11)
    ARM = "#b2b8c6"
    r = []
    la = math.radians(lean)
    hx, hy = -1, -12
    sx, sy = hx + 16 * math.sin(la), hy - 16 * math.cos(la)
    r.append(limb([(hx, hy), (9, -4), (7, 8)], 4.2, ARM) + path("M4,7 L11,7 L11,10 L3,10 Z", BLACK))
    r.append(poly([(hx - 5, hy + 1), (hx + 5, hy + 2), (sx + 6 * math.cos(la), sy + 6 * math.sin(la)),
                   (sx - 6 * math.cos(la), sy - 6 * math.sin(la))], ARM))
    ca, sa = math.cos(la), math.sin(la)
    r.append(path(f"M{n(hx - 6)},{n(hy + 2)} L{n(hx + 6)},{n(hy + 3)} "
                  f"C{n(hx + 5 + sa * 6)},{n(hy - 4)} {n(sx + 6 * ca - sa * 4)},{n(sy + 6 * sa + ca * 4)} {n(sx + 5 * ca)},{n(sy + 5 * sa)} "
                  f"L{n(sx - 5 * ca)},{n(sy - 5 * sa)} C{n(sx - 5 * ca - sa * 4)},{n(sy - 5 * sa + ca * 4)} {n(hx - 5)},{n(hy - 4)} {n(hx - 6)},{n(hy + 2)} Z", c))
    bx_, by_ = hx + 5 * sa, hy - 5 * ca
    r.append(line(bx_ - 5 * ca, by_ - 5 * sa, bx_ + 5 * ca, by_ + 5 * sa, GOLD, 1.4))
    hcx, hcy = sx + 7 * math.sin(la), sy - 7 * math.cos(la)
    # plume streaming back
    pl = {"charge": 10, "walk": 4, "gallop": 14, "stand": 3}[pose]
    r.append(path(f"M{n(hcx - 1)},{n(hcy - 6)} C{n(hcx - 6)},{n(hcy - 13)} {n(hcx - 10 - pl)},{n(hcy - 10 + pl * 0.4)} {n(hcx - 12 - pl)},{n(hcy - 3 + pl * 0.3)} "
                  f"C{n(hcx - 9)},{n(hcy - 7)} {n(hcx - 5)},{n(hcy - 6)} {n(hcx - 2)},{n(hcy - 3)} Z", c))
    r.append(head34(hcx, hcy, 5.4, None, 1))
    r.append(path(f"M{n(hcx - 5.8)},{n(hcy + 2)} L{n(hcx - 5.8)},{n(hcy - 1.5)} A5.9,5.9 0 0 1 {n(hcx + 5.8)},{n(hcy - 1.5)} "
                  f"L{n(hcx + 3)},{n(hcy - 1.5)} L{n(hcx - 1.8)},{n(hcy - 0.8)} L{n(hcx - 2.4)},{n(hcy + 3)} Z", ARM))
    if suit == "Cups":
        r.append(path(f"M{n(hcx - 4)},{n(hcy - 3)} C{n(hcx - 10)},{n(hcy - 8)} {n(hcx - 12)},{n(hcy - 4)} {n(hcx - 13)},{n(hcy - 2)} "
                      f"C{n(hcx - 9)},{n(hcy - 2)} {n(hcx - 7)},{n(hcy)} {n(hcx - 4)},{n(hcy)} Z", WHITE))
    # reins from the bit to the far hand
    bx, by = bit
    r.append(pline([(bx - 2, by - 1), (sx + 8, sy + 8)], BROWN_D, 0.9))
    # the arm with the suit's emblem
    if suit == "Wands":
        hx2, hy2 = sx + 13, sy - 2
        r.append(limb([(sx, sy + 1), (sx + 7, sy + 3), (hx2, hy2)], 3.4, ARM))
        r.append(held(wand(), (0, 26), (hx2, hy2), 0.8, 58))
    elif suit == "Swords":
        hx2, hy2 = sx + 12, sy - 9
        r.append(limb([(sx, sy + 1), (sx + 6, sy - 4), (hx2, hy2)], 3.4, ARM))
        r.append(held(sword(), (0, -21), (hx2, hy2), 0.85, 220))
    elif suit == "Cups":
        hx2, hy2 = sx + 13, sy + 4
        r.append(limb([(sx, sy + 1), (sx + 6, sy + 8), (hx2, hy2)], 3.4, ARM))
        r.append(held(cup(), (0, 12), (hx2, hy2), 0.45))
    else:
        hx2, hy2 = sx + 13, sy + 1
        r.append(limb([(sx, sy + 1), (sx + 6, sy + 9), (hx2, hy2)], 3.4, ARM))
        r.append(held(pentacle(), (-7, 9), (hx2, hy2), 0.62))
    r.append(hand(hx2, hy2, 1.9))
    r.append(hand(sx + 8, sy + 8, 1.7))
    knight = body + "".join(r)
    x, y, s, rot = {"charge": (64, 146, 1.22, -22), "walk": (64, 158, 1.25, 0),
                    "gallop": (70, 142, 1.2, -6), "stand": (66, 156, 1.28, 0)}[pose]
    if pose == "gallop":
        for yy, x0, x1 in ((120, 12, 30), (134, 10, 24), (150, 14, 34), (164, 18, 30)):
            o.append(line(x0, yy, x1, yy, WHITE, 1.4))
    if pose == "charge":
        for cx_, cy_, rr in ((28, 176, 6), (38, 182, 5), (20, 184, 4.5)):
            o.append(circ(cx_, cy_, rr, "#f3dcae", "#c9a772", 0.8))
    o.append(at(knight, x, y, s, rot))
    return o


def court_art(rank, suit):
    el = ELEMENTS[SUIT_ELEMENT[suit]]
    c, d, lt = el["c"], el["d"], el["l"]
    defs, o = scene(suit)
    if rank == "King":
        o += king_art(suit, c, d, lt)
    elif rank == "Queen":
        q = queen_art(suit, c, d, lt)
        if suit in ("Wands", "Swords"):
            o.append(g(q, f"translate({CW} 0) scale(-1 1)"))
        else:
            o += q
        if suit == "Wands":
            o.append(at(black_cat(), 30, 197, 0.85))
        if suit == "Swords":
            o.append(butterfly(26, 70, 5, lt) + butterfly(40, 54, 4, lt))
    else:
        o += knight_art(suit, c, d, lt)
    return defs, o


def lion_mini(x, y):
    return at(lion_head(), x, y, 0.5)


def butterfly(x, y, r, col):
    return (ell(x - r * 0.55, y - r * 0.3, r * 0.55, r * 0.45, col, rot=-30) + ell(x + r * 0.55, y - r * 0.3, r * 0.55, r * 0.45, col, rot=30) +
            ell(x - r * 0.4, y + r * 0.35, r * 0.35, r * 0.3, col) + ell(x + r * 0.4, y + r * 0.35, r * 0.35, r * 0.3, col) +
            line(x, y - r * 0.6, x, y + r * 0.6, INK, 1.2))


def fish(x, y, r, col, flip=False):
    s = -1 if flip else 1
    return (path(f"M{n(x - s * r)},{n(y)} C{n(x - s * r * 0.3)},{n(y - r * 0.7)} {n(x + s * r * 0.5)},{n(y - r * 0.5)} {n(x + s * r * 0.8)},{n(y)} "
                 f"L{n(x + s * r * 1.3)},{n(y - r * 0.45)} L{n(x + s * r * 1.3)},{n(y + r * 0.45)} L{n(x + s * r * 0.8)},{n(y)} "
                 f"C{n(x + s * r * 0.5)},{n(y + r * 0.5)} {n(x - s * r * 0.3)},{n(y + r * 0.7)} {n(x - s * r)},{n(y)} Z", col) +
            circ(x - s * r * 0.55, y - r * 0.1, r * 0.09, INK, "none"))


def black_cat():
    return "".join([path("M-6,0 C-14,-2 -14,-10 -10,-12", "none", BLACK, 2.2),
                    path("M-8,0 C-10,-10 -2,-16 4,-14 L6,0 Z", BLACK),
                    circ(4, -17, 5, BLACK), poly([(0, -20), (1, -25), (4, -21)], BLACK), poly([(5, -21), (8, -25), (8, -19)], BLACK),
                    circ(2.5, -17, 0.9, "#f6e05a", "none"), circ(6, -17, 0.9, "#f6e05a", "none")])


def salamander(x, y):
    d = f"M{x - 14},{y} C{x - 8},{y - 6} {x - 2},{y + 4} {x + 6},{y - 2} C{x + 10},{y - 5} {x + 14},{y - 3} {x + 15},{y}"
    return path(d, "none", INK, 4.2) + path(d, "none", "#e9703a", 2.4) + circ(x + 15, y, 2.2, "#e9703a")


COURTS = [
    ("King", "Wands"), ("King", "Pentacles"), ("Knight", "Swords"), ("Queen", "Cups"),
    ("Queen", "Wands"), ("Knight", "Pentacles"), ("Queen", "Swords"), ("King", "Cups"),
    ("Knight", "Wands"), ("Queen", "Pentacles"), ("King", "Swords"), ("Knight", "Cups"),
]


# ================================================================ aces
def cloud_hand(x, y, side):
    """A hand reaching out of a cloud at the picture's edge; side=-1 from the left, 1 from the right."""
    cx = x + side * 22
    o = [limb([(cx, y + 4), (x + side * 6, y + 2)], 7, WHITE)]
    o.append(ell(x, y, 7, 8, SKIN))
    for k in (-4, -1.3, 1.3, 4):
        o.append(line(x - side * 1, y + k, x - side * 6, y + k, INK, 0.7))
    o.append(ell(x + side * 1, y - 8, 2.2, 3.5, SKIN, rot=side * 20))
    o.append(cloud(cx + side * 4, y + 12, 34))
    o.append(circ(cx + side * 8, y + 2, 10, WHITE, "none"))
    return "".join(o)


def palm_hand(x, y, side):
    """An open hand, palm up, with its top edge centred on (x, y), reaching from a cloud on side (1 = right)."""
    cx = x + side * 30
    o = [limb([(cx, y + 9), (x + side * 9, y + 5)], 8, WHITE)]
    o.append(path(f"M{x - 13},{y} C{x - 12},{y + 8} {x + 12},{y + 9} {x + 13},{y} Z", SKIN))
    fx = x - side * 12
    for k, dy in enumerate((-2.5, 0.5, 3.5)):
        o.append(ell(fx - side * 0.5 * k, y + dy, 3.2, 1.8, SKIN))
    o.append(ell(x + side * 7, y - 2.5, 4, 1.8, SKIN, rot=-side * 35))
    o.append(cloud(cx + side * 4, y + 16, 36))
    o.append(circ(cx + side * 6, y + 8, 9, WHITE, "none"))
    return "".join(o)


def ace_art(suit):
    el = ELEMENTS[SUIT_ELEMENT[suit]]
    c, d, lt = el["c"], el["d"], el["l"]
    defs = [lin("sk", [(0, d), (0.55, c), (1, lt)]), rad("glow", [(0, "#fffbe6"), (1, "#fffbe6")])]
    o = [sky("url(#sk)")]
    o.append(circ(71, 96, 52, "#fff4d0", "none", op="0.35"))
    o.append(circ(71, 96, 40, "#fff4d0", "none", op="0.35"))
    for i in range(16):
        a = math.radians(i * 22.5)
        o.append(line(71 + 44 * math.cos(a), 96 + 44 * math.sin(a), 71 + 56 * math.cos(a), 96 + 56 * math.sin(a), "#fff4d0", 1.2))
    if suit == "Wands":
        o.append(mountains([(34, 150, 30), (100, 144, 34)], 178, "#b7a3c8"))
        o.append(tower_block(100, 150, 168, 10, window=False))
        o.append(ground(172, "#8dbb5a"))
        o.append(path("M40,204 C44,190 70,186 74,176 L80,176 C78,190 56,194 54,204 Z", "#5da7cf"))
        o.append(at(wand(), 71, 100, 1.7, rot=8))
        o.append(cloud_hand(68, 116, 1))
        for x, y in ((36, 60), (46, 82), (104, 54), (110, 90), (30, 108), (100, 124)):
            o.append(ell(x, y, 3, 1.5, LEAF, rot=40))
    elif suit == "Pentacles":
        o.append(mountains([(96, 150, 28)], 170, "#b7a3c8"))
        o.append(ground(166, "#7fae4f"))
        o.append(path("M56,204 L56,176 C56,162 86,162 86,176 L86,204 L80,204 L80,178 C80,170 62,170 62,178 L62,204 Z", "#5e9a44"))
        for x, y in ((57, 180), (60, 168), (71, 164), (82, 168), (85, 180), (57, 194), (85, 194)):
            o.append(circ(x, y, 1.8, RED, INK, 0.5))
        o.append(path(f"M{AX0},176 L46,176 L46,{AY1} L{AX0},{AY1} Z M96,176 L{AX1},176 L{AX1},{AY1} L96,{AY1} Z", "#4f8a3a"))
        o.append(path("M66,204 C66,190 76,190 76,204 Z", "#e0c98a"))
        o.append(at(pentacle(), 71, 92, 2.2))
        o.append(palm_hand(71, 123, 1))
    elif suit == "Swords":
        o.append(mountains([(30, 160, 26), (84, 150, 36), (124, 164, 20)], 190, "#8e86b8"))
        o.append(ground(188, "#7b7894"))
        o.append(at(sword(), 71, 98, 2.0))
        o.append(crown(71, 44, 26, 12, GOLD, 4))
        o.append(path("M60,46 C48,52 44,64 46,78", "none", LEAF_D, 1.6) + path("M82,46 C94,52 98,64 96,78", "none", LEAF_D, 1.6))
        for t in range(4):
            o.append(ell(47 + t * 0.5, 56 + t * 6, 2.4, 1.2, LEAF, rot=60) + ell(95 - t * 0.5, 56 + t * 6, 2.4, 1.2, LEAF, rot=-60))
        o.append(cloud_hand(71, 142, -1))
        for x, y in ((32, 60), (108, 64), (28, 96), (114, 100), (40, 120), (104, 128)):
            o.append(path(f"M{x},{y - 4} C{x + 2.5},{y} {x + 2},{y + 3} {x},{y + 3} C{x - 2},{y + 3} {x - 2.5},{y} {x},{y - 4} Z", GOLD, INK, 0.6))
    else:
        o.append(path(f"M{AX0},170 C40,166 100,166 {AX1},170 L{AX1},{AY1} L{AX0},{AY1} Z", "#2f7fae"))
        o.append(wave_lines(182, 12, 130, 10) + wave_lines(194, 12, 130, 10))
        for x in (30, 110):
            o.append(ell(x, 176, 10, 3, LEAF_D) + path(f"M{x - 5},176 C{x - 6},168 {x - 2},166 {x},164 C{x + 2},166 {x + 6},168 {x + 5},176 Z", "#f2b6c8"))
        for dx in (-16, -8, 0, 8, 16):
            o.append(path(f"M{71 + dx * 0.4},116 C{71 + dx},130 {71 + dx * 1.8},150 {71 + dx * 2.2},170", "none", "#bfe4f7", 1.8))
        o.append(at(cup(water=True), 71, 96, 1.6))
        o.append(palm_hand(71, 127, 1))
        # descending dove with a wafer
        o.append(path("M71,52 C64,46 56,44 52,40 C60,40 66,42 71,46 C76,42 82,40 90,40 C86,44 78,46 71,52 Z", WHITE))
        o.append(ell(71, 56, 3, 6, WHITE) + circ(71, 64, 3.2, WHITE, INK, 0.8) + line(69, 64, 73, 64, INK, 0.6))
    return defs, o


# ================================================================ the sun signs
SIGNS = [
    ("aries", "Aries", "\u2648", "Fire"), ("taurus", "Taurus", "\u2649", "Earth"),
    ("gemini", "Gemini", "\u264A", "Air"), ("cancer", "Cancer", "\u264B", "Water"),
    ("leo", "Leo", "\u264C", "Fire"), ("virgo", "Virgo", "\u264D", "Earth"),
    ("libra", "Libra", "\u264E", "Air"), ("scorpio", "Scorpio", "\u264F", "Water"),
    ("sagittarius", "Sagittarius", "\u2650", "Fire"), ("capricorn", "Capricorn", "\u2651", "Earth"),
    ("aquarius", "Aquarius", "\u2652", "Air"), ("pisces", "Pisces", "\u2653", "Water"),
]


def spiral(cx, cy, r0, r1, a0, turns, side):
    p = []
    steps = 30
    for i in range(steps + 1):
        t = i / steps
        a = math.radians(a0 + side * 360 * turns * t)
        r = r0 + (r1 - r0) * t
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def tapered(pts_, widths, fill, samples=6):
    """A band along the polyline pts_ whose width goes through widths (one per point)."""
    cl, wl = [], []
    for i in range(len(pts_) - 1):
        (x0, y0), (x1, y1) = pts_[i], pts_[i + 1]
        for k in range(samples):
            t = k / samples
            cl.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
            wl.append(widths[i] + (widths[i + 1] - widths[i]) * t)
    cl.append(pts_[-1])
    wl.append(widths[-1])
    # smooth the centre line a little
    sm = [cl[0]] + [((cl[i - 1][0] + 2 * cl[i][0] + cl[i + 1][0]) / 4, (cl[i - 1][1] + 2 * cl[i][1] + cl[i + 1][1]) / 4)
                    for i in range(1, len(cl) - 1)] + [cl[-1]]
    left, right = [], []
    for i, (x, y) in enumerate(sm):
        a, b = sm[max(0, i - 1)], sm[min(len(sm) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L
        h = wl[i] / 2
        left.append((x + nx * h, y + ny * h))
        right.append((x - nx * h, y - ny * h))
    return poly(left + right[::-1], fill), sm


def centaur_archer(c, d, lt):
    """A centaur drawing a bow towards the upper right; horse frame as in horse2."""
    col, dark, mane = "#b9773f", "#8e5428", "#5e3b21"
    o = []
    for leg in ([(12, 4), (14, 17), (16, 30)], [(-11, 5), (-8, 17), (-3, 30)]):
        o.append(limb(leg, 4.2, dark) + hoof(leg[1], leg[2], "#4a3a2a"))
    o.append(path("M-21,-8 C-34,-14 -44,-6 -48,8 C-44,6 -40,10 -36,14 C-36,4 -30,-2 -20,-3 Z", mane))
    o.append(ell(-14, 5, 9, 8.5, col))
    o.append(path("M-23,-3 C-23,-12 -12,-11 -2,-10 C8,-9 12,-13 19,-9 C26,-5 26,6 20,9 C10,12 -10,12 -18,10 C-25,7 -25,1 -23,-3 Z", col))
    for leg in ([(17, 4), (25, 11), (21, 19)], [(-16, 4), (-22, 16), (-25, 29)]):
        o.append(limb(leg, 4.8, col) + hoof(leg[1], leg[2], "#4a3a2a"))
    # the man's body rising from the horse's shoulders
    o.append(outlined("M9,-6 C10,-14 11,-22 10,-27 C14,-30 22,-30 26,-27 C25,-20 24,-12 25,-4", SKIN))
    o.append(path("M10,-27 C16,-22 22,-16 24.5,-8 L21,-6 C19,-14 15,-20 10,-23 Z", c))
    o.append(limb([(14, -26), (6, -23), (12, -28)], 3.6, SKIN))  # drawing arm
    # bow, string and arrow
    o.append(path("M33,-51 Q52,-38 43,-15", "none", INK, 4.2) + path("M33,-51 Q52,-38 43,-15", "none", BROWN, 2.4))
    o.append(pline([(33, -51), (12, -28), (43, -15)], INK, 0.7))
    o.append(limb([(12, -28), (52, -40)], 1.4, "#c9a25a"))
    o.append(poly([(57, -41.5), (50, -43.5), (51, -37.5)], "#dfe4ee"))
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
        o.append(path(f"M{n(x - 3)},{n(y - 3)} Q{n(x + 1)},{n(y)} {n(x - 3)},{n(y + 3)}", "none", d, 1.1))
    x, y = cl[-1]
    o.append(path(f"M{n(x + 1)},{n(y)} C{n(x - 6)},{n(y - 10)} {n(x - 14)},{n(y - 10)} {n(x - 16)},{n(y - 12)} "
                  f"C{n(x - 12)},{n(y - 4)} {n(x - 12)},{n(y + 2)} {n(x - 18)},{n(y + 8)} C{n(x - 10)},{n(y + 8)} {n(x - 4)},{n(y + 5)} {n(x + 1)},{n(y)} Z", lt))
    o.append(path(f"M{n(x - 2)},{n(y - 1)} L{n(x - 12)},{n(y - 8)} M{n(x - 2)},{n(y + 1)} L{n(x - 12)},{n(y + 5)}", "none", d, 0.8))
    o.append(path("M14,6 C18,-2 24,-4 28,-2 C26,2 24,6 22,12 Z", lt))  # dorsal fin
    # goat's chest, neck and head
    o.append(ell(-14, 6, 14, 12, goat))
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
    o.append(ell(-15, -25, 6, 2.3, goat_d, rot=12))
    o.append(path("M-38,-10.5 L-41,-1 L-36,-6 L-34,-11 Z", goat_d))
    o.append(circ(-31, -23, 1.4, INK, "none") + circ(-43.5, -14, 0.7, INK, "none"))
    o.append(path("M-43,-10.6 Q-40,-11 -37,-12", "none", INK, 0.8))
    return "".join(o)


def motif(key, c, d, lt):
    """Each sign's creature or symbol, drawn around the origin inside about 110 x 90."""
    o = []
    if key == "aries":
        for s in (-1, 1):
            p = spiral(s * 20, -8, 20, 5, -90 if s > 0 else -90, 1.05, s)
            o.append(pline(p, INK, 11) + pline(p, d, 8.5))
            o.append(pline(p, lt, 2.5))
        o.append(path("M-12,-22 C-14,4 -8,30 0,36 C8,30 14,4 12,-22 C6,-28 -6,-28 -12,-22 Z", WHITE))
        o.append(ell(-15, -10, 7, 3, WHITE, rot=20) + ell(15, -10, 7, 3, WHITE, rot=-20))
        o.append(circ(-6, -4, 1.6, INK, "none") + circ(6, -4, 1.6, INK, "none"))
        o.append(path("M-5,28 Q0,32 5,28 M-3,24 L0,26 L3,24", "none", INK, 1.2))
        for y in (-24, -18):
            o.append(path(f"M-8,{y} Q0,{y - 6} 8,{y}", "none", "#d8d2c4", 1.4))
    elif key == "taurus":
        for s in (-1, 1):
            hp = [(s * 14, -20), (s * 30, -26), (s * 38, -40), (s * 34, -52)]
            o.append(pline(hp, INK, 9) + pline(hp, "#f3ead2", 6.6))
            o.append(ell(s * 28, -12, 10, 5, c, rot=s * 20))
        o.append(path("M-20,-24 C-24,0 -16,20 -14,28 L14,28 C16,20 24,0 20,-24 C10,-30 -10,-30 -20,-24 Z", c))
        o.append(ell(0, 28, 16, 10, lt))
        o.append(circ(-6, 27, 2, INK, "none") + circ(6, 27, 2, INK, "none"))
        o.append(circ(-9, -6, 2, INK, "none") + circ(9, -6, 2, INK, "none"))
        o.append(path("M-8,-26 Q0,-18 8,-26", "none", d, 2))
    elif key == "gemini":
        for s, col in ((-1, lt), (1, c)):
            x = s * 18
            o.append(robe(x, -6, 40, 18, 28, col))
            o.append(head(x, -18, 8, "#e3b04d" if s < 0 else "#7a5230"))
            o.append(star(x, -40, 5, fill=GOLD))
        o.append(limb([(-10, 4), (0, 10), (10, 4)], 4, SKIN))
        o.append(limb([(-26, 2), (-32, 20)], 4, lt) + limb([(26, 2), (32, 20)], 4, c))
    elif key == "cancer":
        for s in (-1, 1):
            for k in range(3):
                o.append(limb([(s * 18, 6 + k * 6), (s * 34, 10 + k * 8), (s * 40, 20 + k * 8)], 3, c))
            o.append(limb([(s * 20, -6), (s * 32, -20), (s * 30, -30)], 4, c))
            o.append(path(f"M{s * 30},-30 C{s * 22},-38 {s * 24},-50 {s * 34},-50 C{s * 44},-50 {s * 46},-40 {s * 40},-34 L{s * 34},-40 Z", c))
        o.append(ell(0, 4, 26, 18, c))
        o.append(path("M-16,-2 Q0,-10 16,-2", "none", d, 1.5) + path("M-12,8 Q0,2 12,8", "none", d, 1.5))
        o.append(limb([(-6, -12), (-8, -22)], 1.5, c) + limb([(6, -12), (8, -22)], 1.5, c))
        o.append(circ(-8, -23, 2.4, INK, "none") + circ(8, -23, 2.4, INK, "none"))
    elif key == "leo":
        o.append(at(lion_head(lt, c), 0, 0, 2.6))
    elif key == "virgo":
        o.append(robe(-6, -8, 44, 22, 40, lt))
        o.append(path("M-17,-8 L5,-8 L-6,4 Z", c))
        o.append(head(-6, -22, 9, "#a8703a", long_hair=True))
        for i in range(7):
            a = -60 + i * 20
            ra = math.radians(a - 90)
            o.append(line(20, 30, 20 + 34 * math.cos(ra), 30 + 34 * math.sin(ra), d, 1.4))
            o.append(ell(20 + 36 * math.cos(ra), 30 + 36 * math.sin(ra), 2.6, 5.5, GOLD, rot=a))
        o.append(limb([(0, 0), (12, 12), (18, 8)], 4, lt) + hand(18, 8, 2.2))
        o.append(path("M12,12 L28,12", "none", c, 3))
    elif key == "libra":
        o.append(limb([(0, 40), (0, -30)], 4, GOLD))
        o.append(rect(-20, 38, 40, 6, GOLD_D, rx=2))
        o.append(limb([(-40, -24), (40, -24)], 4, GOLD))
        o.append(circ(0, -32, 4, GOLD))
        for x in (-40, 40):
            o.append(line(x, -24, x - 12, 10, d, 1.2) + line(x, -24, x + 12, 10, d, 1.2))
            o.append(path(f"M{x - 15},10 L{x + 15},10 Q{x},24 {x - 15},10 Z", lt))
    elif key == "scorpio":
        p = [(-30, 10), (-42, -6), (-40, -26), (-26, -38), (-12, -34)]
        o.append(pline(p, INK, 12) + pline(p, c, 9.5))
        for x, y in p[1:-1]:
            o.append(circ(x, y, 1.3, d, "none"))
        o.append(path("M-12,-38 C-4,-40 0,-34 -4,-28 L-10,-32 Z", d))
        for s in (-1, 1):
            for k in range(4):
                o.append(limb([(-4 + k * 10, 12 + s * 6), (-2 + k * 10, 12 + s * 14), (2 + k * 10, 12 + s * 20)], 2.2, d))
        o.append(ell(8, 12, 26, 11, c))
        for x in (-4, 6, 16):
            o.append(line(x, 3, x, 21, d, 1.2))
        for s in (-1, 1):
            o.append(limb([(30, 12 + s * 6), (42, 12 + s * 14)], 3, c))
            o.append(path(f"M42,{12 + s * 14} C50,{12 + s * 10} 56,{12 + s * 16} 52,{12 + s * 22} L46,{12 + s * 16} Z", c))
    elif key == "sagittarius":
        o.append(at(centaur_archer(c, d, lt), -6, 9, 1.15))
        o.append(star(-44, -34, 5, fill=lt) + star(-32, -44, 3, fill=GOLD))
    elif key == "capricorn":
        o.append(sea_goat(c, d, lt))
    elif key == "aquarius":
        o.append(robe(-16, -14, 40, 18, 30, lt))
        o.append(head(-16, -27, 8, "#7a5230"))
        o.append(at(path("M-9,-12 L9,-12 C14,-2 12,10 0,12 C-12,10 -14,-2 -9,-12 Z", c) + ell(0, -12, 9, 2.5, d), 16, -12, 1.0, rot=60))
        o.append(limb([(-10, -8), (8, -10)], 4, lt) + hand(8, -10, 2.2))
        for k in range(3):
            y = 14 + k * 10
            o.append(path(f"M18,{y - 10} C28,{y - 4} 36,{y + 4} 46,{y}", "none", INK, 4.6) + path(f"M18,{y - 10} C28,{y - 4} 36,{y + 4} 46,{y}", "none", "#7fc4e8", 2.6))
    elif key == "pisces":
        o.append(path("M-52,-22 C-60,10 -10,40 0,0 C10,-40 60,-10 52,24", "none", GOLD_D, 1.6))
        o.append(fish(-26, -22, 28, c))
        o.append(fish(26, 24, 28, lt, flip=True))
    return "".join(o)


def sign_svg(key, glyph_ch, element):
    """The emblem of a sign; its banner is left for the program to letter with the sign's name."""
    el = ELEMENTS[element]
    c, d, lt = el["c"], el["d"], el["l"]
    o = [circ(100, 100, 96, c, INK, 2.2), circ(100, 100, 88, PARCH, GOLD_D, 1.6)]
    for i in range(24):
        a = math.radians(i * 15)
        o.append(circ(100 + 92 * math.cos(a), 100 + 92 * math.sin(a), 1.2, lt, "none"))
    o.append(g(motif(key, c, d, lt), "translate(100 102)", sw=1.8))
    o.append(circ(100, 34, 17, c, INK, 1.8))
    o.append(glyph(glyph_ch, 100, 34, 22, WHITE))
    o.append(path("M46,152 L154,152 L150,163 L154,174 L46,174 L50,163 Z", d, INK, 1.6))
    return svg_doc(200, 200, [], "".join(o))


# ================================================================ the icon
def icon_svg():
    """Bold shapes only: a deep blue tile, a pale card and a gold four-rayed star."""
    o = [rect(6, 6, 244, 244, INDIGO, INK, 6, rx=44)]
    o.append(rect(50, 22, 156, 212, PARCH, GOLD, 10, rx=16))
    o.append(star(128, 128, 50, 22, k=4, fill=GOLD_D, stroke=INK, sw=4, rot=-45))
    o.append(star(128, 128, 80, 28, k=4, fill=GOLD, stroke=INK, sw=4))
    return svg_doc(256, 256, [], "".join(o)).replace(f'stroke-width="{SW}"', 'stroke-width="4"')


# ================================================================ output
MAJORS = [  # manifest key, number, art
    ("Emperor", "IV", art_emperor), ("Hierophant", "V", art_hierophant), ("Lovers", "VI", art_lovers),
    ("Chariot", "VII", art_chariot), ("Moon", "XVIII", art_moon), ("Strength", "VIII", art_strength),
    ("Sun", "XIX", art_sun), ("Hermit", "IX", art_hermit), ("Justice", "XI", art_justice),
    ("Empress", "III", art_empress), ("Death", "XIII", art_death), ("Temperance", "XIV", art_temperance),
    ("Devil", "XV", art_devil), ("Star", "XVII", art_star), ("High Priestess", "II", art_high_priestess),
    ("Hanged Man", "XII", art_hanged_man),
]
PLANETS = [  # manifest key (the planet), number, art, planet symbol
    ("Saturn", "XXI", art_world, "\u2644"), ("Mars", "XVI", art_tower, "\u2642"),
    ("Jupiter", "X", art_wheel, "\u2643"), ("Mercury", "I", art_magician, "\u263F"),
]
ACES = ["Wands", "Pentacles", "Swords", "Cups"]


def suit_marks(suit):
    return emblem(suit, AX0 + 8, 15, 0.17) + emblem(suit, AX1 - 8, 15, 0.17)


def planet_marks(ch):
    """The planet's symbol in both corners of the header, bold enough to read at 1x."""
    o = []
    for x in (AX0 + 7.5, AX1 - 7.5):
        o.append(circ(x, 15, 6, INDIGO, GOLD_D, 0.7))
        o.append(glyph(ch, x, 15, 9, GOLD, GOLD, 0.4))
    return "".join(o)


def manifest():
    """Each picture's file below assets/, by (image list, key), from assets/pictures.csv."""
    files = {}
    with open(os.path.join(ROOT, "assets", "pictures.csv"), encoding="utf-8") as f:
        rows = [line for line in f.read().splitlines() if line and not line.startswith("#")]
    for row in rows[1:]:
        list_name, _position, key, file = row.split(",")
        files[(list_name, key)] = file
    return files


def build():
    files = manifest()
    out = {}
    for key, num, fn in MAJORS:
        defs, art = fn()
        out[files[("imgMajor", key)]] = card(num, INDIGO, art, defs)
    for key, num, fn, ch in PLANETS:
        defs, art = fn()
        doc = card(num, INDIGO, art, defs, header_marks=planet_marks(ch), diamonds=False)
        out[files[("imgPlanet", key)]] = doc
    for rank, suit in COURTS:
        defs, art = court_art(rank, suit)
        el = ELEMENTS[SUIT_ELEMENT[suit]]
        out[files[("imgMinor", f"{rank} of {suit}")]] = card("", el["d"], art, defs, header_marks=suit_marks(suit))
    for suit in ACES:
        defs, art = ace_art(suit)
        elem = SUIT_ELEMENT[suit]
        out[files[("imgElement", elem)]] = card("", ELEMENTS[elem]["d"], art, defs, header_marks=suit_marks(suit))
    for key, name, ch, elem in SIGNS:
        out[files[("imgSunSign", name)]] = sign_svg(key, ch, elem)
    out[files[("icon", "Quillora")]] = icon_svg()
    missing = set(files.values()) - set(out)
    if missing:
        sys.exit(f"pictures.csv names pictures this generator does not draw: {sorted(missing)}")
    return out


def main():
    out = build()
    for rel, doc in out.items():
        p = os.path.join(ROOT, "assets", rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w", encoding="utf-8") as f:
            f.write(doc)
    big = max(len(d) for d in out.values())
    print(f"wrote {len(out)} pictures, largest {big} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
