"""The drawing primitives: numbers as the SVG files write them, shapes, groups, gradients
and the document around a picture."""
import math

from .palette import GOLD, INK, SW


def number(v):
    """A number as the pictures write it: one decimal at most, no trailing zeros, no "-0"."""
    s = f"{v:.1f}"
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def point_list(p):
    """The points attribute of a polygon or polyline through the points p."""
    return " ".join(f"{number(x)},{number(y)}" for x, y in p)


def _attributes(fill=None, stroke=None, sw=None, op=None, extra=""):
    """The painting attributes a shape sets; the rest it takes from its group."""
    s = ""
    if fill is not None:
        s += f' fill="{fill}"'
    if stroke is not None:
        s += f' stroke="{stroke}"'
    if sw is not None:
        s += f' stroke-width="{number(sw) if sw >= 0.1 else round(sw, 3)}"'
    if op is not None:
        s += f' opacity="{op}"'
    return s + extra


def path(d, fill=None, stroke=None, sw=None, op=None):
    return f'<path d="{d}"{_attributes(fill, stroke, sw, op)}/>'


def circle(cx, cy, r, fill=None, stroke=None, sw=None, op=None):
    return f'<circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r)}"{_attributes(fill, stroke, sw, op)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=None, rot=0, op=None):
    t = f' transform="rotate({number(rot)} {number(cx)} {number(cy)})"' if rot else ""
    return f'<ellipse cx="{number(cx)}" cy="{number(cy)}" rx="{number(rx)}" ry="{number(ry)}"{_attributes(fill, stroke, sw, op)}{t}/>'


def rectangle(x, y, w, h, fill=None, stroke=None, sw=None, rx=0, op=None):
    r = f' rx="{number(rx)}"' if rx else ""
    return f'<rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}"{r}{_attributes(fill, stroke, sw, op)}/>'


def polygon(p, fill=None, stroke=None, sw=None, op=None):
    return f'<polygon points="{point_list(p)}"{_attributes(fill, stroke, sw, op)}/>'


def line(x1, y1, x2, y2, stroke=INK, sw=SW, op=None):
    return f'<line x1="{number(x1)}" y1="{number(y1)}" x2="{number(x2)}" y2="{number(y2)}"{_attributes(None, stroke, sw, op)}/>'


def polyline(p, stroke=INK, sw=SW, op=None):
    return f'<polyline points="{point_list(p)}" fill="none"{_attributes(None, stroke, sw, op)}/>'


def limb(p, w, color, outline=INK):
    """A thick stroke with an ink outline: arms, legs, staffs, branches."""
    return polyline(p, outline, w + 2 * SW) + polyline(p, color, w)


def group(content, tf=None, **kw):
    """The content, one string or a list of them, in a group with the transform tf."""
    t = f' transform="{tf}"' if tf else ""
    body = "".join(content) if isinstance(content, (list, tuple)) else content
    return f"<g{t}{_attributes(**kw)}>{body}</g>"


def placed(content, x, y, s=1.0, rot=0, flip=False):
    """Place content drawn around the origin at (x, y), scaled by s, keeping line width."""
    tf = f"translate({number(x)} {number(y)})"
    if rot:
        tf += f" rotate({number(rot)})"
    if s != 1 or flip:
        sx = -s if flip else s
        tf += f" scale({round(sx, 3)} {round(s, 3)})"
    return group(content, tf, sw=SW / s if s != 1 else None)


def star_points(cx, cy, R, r, k, rot=-90):
    """The corners of a star of k rays of radius R around (cx, cy), r between the rays."""
    p = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180 / k)
        rr = R if i % 2 == 0 else r
        p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return p


def star(cx, cy, R, r=None, k=5, fill=GOLD, stroke=INK, sw=None, rot=-90):
    return polygon(star_points(cx, cy, R, r if r is not None else R * 0.42, k, rot), fill, stroke, sw)


def linear_gradient(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>')


def radial_gradient(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>'


def svg_document(w, h, defs, body):
    """A whole picture of w x h: its gradients, then its body in ink lines of the deck's width."""
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">{d}'
            f'<g stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round" stroke-linecap="round">'
            f"{body}</g></svg>\n")


def outlined(d, fill):
    """A filled shape whose outline leaves out the closing edge (where it joins another shape)."""
    return path(d + " Z", fill, "none") + path(d, "none", INK)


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
    return polygon(left + right[::-1], fill), sm
