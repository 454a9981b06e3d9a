"""What fills a card's picture window behind its figures: sky, ground, mountains, clouds, water."""
from .card import AX0, AX1, AY0, AY1
from .palette import WATER, WHITE
from .shapes import number, path, rectangle


def sky(fill):
    return rectangle(AX0, AY0, AX1 - AX0, AY1 - AY0, fill, "none")


def ground(y, fill, y2=None, bump=4):
    y2 = y if y2 is None else y2
    return path(f"M{AX0},{number(y)} C{number(AX0 + 40)},{number(y - bump)} {number(AX1 - 40)},{number(y2 + bump)} {AX1},{number(y2)} "
                f"L{AX1},{AY1} L{AX0},{AY1} Z", fill)


def mountains(peaks, base, fill="#b9b3cc", snow=None):
    """peaks: list of (x, top_y, half_width)."""
    o = []
    for x, top, hw in peaks:
        x0, x1 = max(AX0, x - hw), min(AX1, x + hw)
        o.append(path(f"M{number(x0)},{number(base)} L{number(x)},{number(top)} L{number(x1)},{number(base)} Z", fill))
        if snow:
            h = (base - top) * 0.28
            k = h / (base - top)
            o.append(path(f"M{number(x - hw * k)},{number(top + h)} L{number(x)},{number(top)} L{number(x + hw * k)},{number(top + h)} "
                          f"L{number(x + hw * k * 0.4)},{number(top + h * 0.7)} L{number(x)},{number(top + h)} "
                          f"L{number(x - hw * k * 0.4)},{number(top + h * 0.7)} Z", snow))
    return "".join(o)


def cloud(cx, cy, w, fill=WHITE):
    h = w * 0.32
    return path(f"M{number(cx - w / 2)},{number(cy)} C{number(cx - w / 2)},{number(cy - h)} {number(cx - w / 4)},{number(cy - h)} {number(cx - w / 6)},{number(cy - h * 0.8)} "
                f"C{number(cx - w / 10)},{number(cy - h * 1.6)} {number(cx + w / 5)},{number(cy - h * 1.6)} {number(cx + w / 5)},{number(cy - h * 0.7)} "
                f"C{number(cx + w / 2.6)},{number(cy - h * 1.1)} {number(cx + w / 2)},{number(cy - h * 0.5)} {number(cx + w / 2)},{number(cy)} Z", fill)


def wave_crests(y, x0, x1, step, amp):
    """Path data of a row of wave crests from x0 to x1 along y."""
    d = f"M{number(x0)},{number(y)}"
    x = x0
    while x < x1 - 0.01:
        nx = min(x + step, x1)
        d += f" Q{number((x + nx) / 2)},{number(y - amp)} {number(nx)},{number(y)}"
        x = nx
    return d


def waves(y, x0=AX0, x1=AX1, fill=WATER, amp=2.0, step=12):
    d = wave_crests(y, x0, x1, step, amp) + f" L{number(x1)},{AY1} L{number(x0)},{AY1} Z"
    return path(d, fill)


def wave_lines(y, x0, x1, step=10, amp=1.5, stroke="#ffffff", sw=0.8):
    return path(wave_crests(y, x0, x1, step, amp), "none", stroke, sw)
