"""The few letters the art itself carries, converted to outlines from the DejaVu fonts so
that a picture looks the same on every machine: the trumps' numerals, the letters on the
Wheel and on the Priestess's scroll, and the signs' and planets' symbols."""
import os

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from .shapes import number, path


FONT_DIR = "/usr/share/fonts/truetype/dejavu"


class Font:
    """One of the DejaVu fonts, whose letters become path data."""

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
        pen = SVGPathPen(self.gs, ntos=number)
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
    gname = SYMB.cmap[ord(ch)]
    bp = BoundsPen(SYMB.gs)
    SYMB.gs[gname].draw(bp)
    x0, y0, x1, y1 = bp.bounds
    k = size / SYMB.upm
    ox = cx - (x0 + x1) / 2 * k
    oy = cy + (y0 + y1) / 2 * k
    pen = SVGPathPen(SYMB.gs, ntos=number)
    SYMB.gs[gname].draw(TransformPen(pen, (k, 0, 0, -k, ox, oy)))
    return path(pen.getCommands(), fill, stroke, sw)
