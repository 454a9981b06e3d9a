"""The program icon."""
from .catalog import picture_size
from .palette import GOLD, GOLD_D, INDIGO, INK, PARCH, SW
from .shapes import rectangle, star, svg_document


def icon_svg():
    """Bold shapes only: a deep blue tile, a pale card and a gold four-rayed star."""
    o = [rectangle(6, 6, 244, 244, INDIGO, INK, 6, rx=44)]
    o.append(rectangle(50, 22, 156, 212, PARCH, GOLD, 10, rx=16))
    o.append(star(128, 128, 50, 22, k=4, fill=GOLD_D, stroke=INK, sw=4, rot=-45))
    o.append(star(128, 128, 80, 28, k=4, fill=GOLD, stroke=INK, sw=4))
    return svg_document(*picture_size("icon"), [], "".join(o)).replace(f'stroke-width="{SW}"', 'stroke-width="4"')


def pictures():
    return {("icon", "Quillora"): icon_svg()}
