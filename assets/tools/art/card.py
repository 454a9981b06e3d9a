"""The frame every card shares, and the marks in its header strip."""
from .catalog import lettering_line, picture_size
from .figures import emblem
from .lettering import TITLE, glyph
from .palette import GOLD, GOLD_D, INDIGO, INK, PARCH, PARCH2
from .shapes import circle, group, polygon, rectangle, svg_document


# The cards' size, which every card set has; the frame and the picture window are laid
# out for 142 x 250.
CW, CH = picture_size("imgMajor")
AX0, AX1, AY0, AY1 = 8, 134, 25, 204   # picture window
# The header strip's line, where the program letters a court card's or an ace's suit and
# a trump carries its numeral.
HEADER = lettering_line("imgMajor", "header")


def card(numeral, band, art, defs=(), header_marks=None, diamonds=True):
    """The frame shared by every card: dark border, header strip, picture window, title band.

    The header strip carries the trump's numeral, if any; the title band and the header of
    a court card or an ace are left for the program to letter in the reader's language
    (assets/Lettering.cpp sets its words where these strips are)."""
    o = [rectangle(0.5, 0.5, CW - 1, CH - 1, INK, INK, 1, rx=8),
         rectangle(3.5, 3.5, CW - 7, CH - 7, "none", GOLD, 0.8, rx=5.5),
         rectangle(AX0, 8, AX1 - AX0, 14, PARCH2, GOLD_D, 0.8, rx=2)]
    if numeral:
        o.append(TITLE.centred(numeral, HEADER.centre, HEADER.baseline, HEADER.size, HEADER.colour,
                               max_w=HEADER.width, track=HEADER.track))
    if diamonds:
        for x in (AX0 + 8, AX1 - 8):
            o.append(polygon([(x - 4, 15), (x, 11.5), (x + 4, 15), (x, 18.5)], GOLD, INK, 0.6))
    if header_marks:
        o.append(header_marks)
    o.append(rectangle(AX0, AY0, AX1 - AX0, AY1 - AY0, PARCH, "none"))
    o.append(group(art))
    o.append(rectangle(AX0, AY0, AX1 - AX0, AY1 - AY0, "none", GOLD_D, 1.2))
    o.append(rectangle(AX0, 207, AX1 - AX0, 35, band, INK, 1, rx=2))
    o.append(rectangle(AX0 + 2.5, 209.5, AX1 - AX0 - 5, 30, "none", GOLD, 0.7, rx=1.5))
    return svg_document(CW, CH, defs, "".join(o))


def suit_marks(suit):
    return emblem(suit, AX0 + 8, 15, 0.17) + emblem(suit, AX1 - 8, 15, 0.17)


def planet_marks(ch):
    """The planet's symbol in both corners of the header, bold enough to read at 1x."""
    o = []
    for x in (AX0 + 7.5, AX1 - 7.5):
        o.append(circle(x, 15, 6, INDIGO, GOLD_D, 0.7))
        o.append(glyph(ch, x, 15, 9, GOLD, GOLD, 0.4))
    return "".join(o)
