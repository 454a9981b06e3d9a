"""The few letters the art itself carries, converted to outlines from the DejaVu fonts so
that a picture looks the same on every machine: the trumps' numerals, the letters on the
Wheel and on the Priestess's scroll, and the signs' and planets' symbols."""
import os

from .shapes import number, path
from .truetype import TrueTypeFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"


def _outline(contours):
    """A glyph's contours as a pen goes round them: ("move", point), then ("line", point)
    and ("curve", off-curve points..., on-curve point), then ("close",). Each contour
    starts at its first on-curve point; one without any is a string of curves whose
    on-curve points all lie between two off-curve ones (marked by None at its end)."""
    for contour in contours:
        points = [(x, y) for x, y, _ in contour]
        on_curve = [on for _, _, on in contour]
        if not any(on_curve):
            yield ("curve", *points, None)
            yield ("close",)
            continue
        first = on_curve.index(True) + 1
        points = points[first:] + points[:first]
        on_curve = on_curve[first:] + on_curve[:first]
        yield ("move", points[-1])
        while points:
            next_on_curve = on_curve.index(True) + 1
            if next_on_curve > 1:
                yield ("curve", *points[:next_on_curve])
            elif len(points) > 1:  # the closing line is left to the close
                yield ("line", points[0])
            points = points[next_on_curve:]
            on_curve = on_curve[next_on_curve:]
        yield ("close",)


def _midpoint(p, q):
    return (0.5 * (p[0] + q[0]), 0.5 * (p[1] + q[1]))


def _trace(contours, pen, transform=None):
    """Hands a glyph's outline to the pen as moves, lines, single quadratic curves and
    closes, through the transform (xx, xy, yx, yy, dx, dy) if one is given."""
    def place(point):
        if transform is None or point is None:
            return point
        xx, xy, yx, yy, dx, dy = transform
        x, y = point
        return (xx * x + yx * y + dx, xy * x + yy * y + dy)

    for kind, *points in _outline(contours):
        points = [place(point) for point in points]
        if kind == "move":
            pen.move(points[0])
        elif kind == "line":
            pen.line(points[0])
        elif kind == "close":
            pen.close()
        else:
            if points[-1] is None:
                points[-1] = _midpoint(points[-2], points[0])
                pen.move(points[-1])
            # Between two off-curve points lies an on-curve one, halfway.
            for i in range(len(points) - 2):
                pen.quadratic(points[i], _midpoint(points[i], points[i + 1]))
            pen.quadratic(points[-2], points[-1])


class _PathData:
    """SVG path data of outlines, written as briefly as the letters always were."""

    def __init__(self):
        self._commands = []
        self._last = None
        self._x = self._y = None

    def text(self):
        return "".join(self._commands)

    def move(self, point):
        if self._last == "M":  # a move straight after a move draws nothing
            self._commands.pop()
        self._commands.append("M" + self._pair(point))
        self._last = "M"
        self._x, self._y = point

    def line(self, point):
        x, y = point
        if x == self._x and y == self._y:
            return
        if x == self._x:
            command, text = "V", number(y)
        elif y == self._y:
            command, text = "H", number(x)
        elif self._last == "M":
            command, text = "", " " + self._pair(point)
        else:
            command, text = "L", self._pair(point)
        if command:
            self._last = command
        self._commands.append(command + text)
        self._x, self._y = point

    def quadratic(self, control, end):
        self._commands.append(f"Q{self._pair(control)} {self._pair(end)}")
        self._last = "Q"
        self._x, self._y = end

    def close(self):
        self._commands.append("Z")
        self._last = "Z"
        self._x = self._y = None

    @staticmethod
    def _pair(point):
        return f"{number(point[0])} {number(point[1])}"


class _Bounds:
    """The box round an outline, its curves' extremes included."""

    def __init__(self):
        self.box = None
        self._current = None

    def _take(self, point):
        x, y = point
        if self.box is None:
            self.box = (x, y, x, y)
        else:
            x0, y0, x1, y1 = self.box
            self.box = (min(x0, x), min(y0, y), max(x1, x), max(y1, y))

    def move(self, point):
        self._take(point)
        self._current = point

    def line(self, point):
        self._take(point)
        self._current = point

    def quadratic(self, control, end):
        self._take(end)
        x0, y0, x1, y1 = self.box
        if not (x0 <= control[0] <= x1 and y0 <= control[1] <= y1):
            for point in self._extremes(self._current, control, end):
                self._take(point)
        self._current = end

    def close(self):
        self._current = None

    @staticmethod
    def _extremes(start, control, end):
        """Where the curve turns in x or in y, and its ends."""
        bx, by = (control[0] - start[0]) * 2.0, (control[1] - start[1]) * 2.0
        ax, ay = end[0] - start[0] - bx, end[1] - start[1] - by
        turns = [-b / (a * 2.0) for a, b in ((ax, bx), (ay, by)) if a * 2.0 != 0]
        return [(ax * t * t + bx * t + start[0], ay * t * t + by * t + start[1])
                for t in turns if 0 <= t < 1] + [start, end]


class Font:
    """One of the DejaVu fonts, whose letters become path data."""

    def __init__(self, name):
        self._font = TrueTypeFont(os.path.join(FONT_DIR, name))
        self.upm = self._font.units_per_em

    def advance(self, ch):
        return self._font.advance(self._font.glyph(ch))

    def contours(self, ch):
        return self._font.contours(self._font.glyph(ch))

    def width(self, s, size, track=0.0):
        return sum(self.advance(c) for c in s) * size / self.upm + track * max(0, len(s) - 1)

    def outline(self, s, x, y, size, track=0.0):
        """Path data of s with its baseline starting at (x, y)."""
        data = _PathData()
        k = size / self.upm
        cx = x
        for c in s:
            _trace(self.contours(c), data, (k, 0, 0, -k, cx, y))
            cx += self.advance(c) * k + track
        return data.text()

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
    contours = SYMB.contours(ch)
    bounds = _Bounds()
    _trace(contours, bounds)
    x0, y0, x1, y1 = bounds.box
    k = size / SYMB.upm
    ox = cx - (x0 + x1) / 2 * k
    oy = cy + (y0 + y1) / 2 * k
    data = _PathData()
    _trace(contours, data, (k, 0, 0, -k, ox, oy))
    return path(data.text(), fill, stroke, sw)
