"""The twelve court cards: kings on thrones, queens in three-quarter view, knights riding."""
import math

from .card import AX0, AX1, AY1, CW, card, suit_marks
from .figures import (
    crown, cup, fish, hand, head, head34, hoof, lion_head, pentacle, rose, sunflower, sword,
    wand)
from .palette import (
    BLACK, BROWN, BROWN_D, ELEMENTS, GOLD, GOLD_D, INK, LEAF, LEAF_D, PURPLE, RED, SKIN, STONE,
    SUIT_ELEMENT, WHITE)
from .scenery import cloud, ground, sky, wave_lines, waves
from .shapes import (
    circle, ellipse, group, limb, line, linear_gradient, number, outlined, path, placed,
    polygon, polyline, rectangle)


SUIT_SCENE = {
    "Wands": ("#f4b94a", "#fbe3a2", "#e2b56a"),
    "Pentacles": ("#f1cf5a", "#fbedb7", "#7fae4f"),
    "Swords": ("#7fa9dc", "#dfeaf6", "#a9b98a"),
    "Cups": ("#8cc3e6", "#e6f3fa", "#d9c98f"),
}


def scene(suit):
    top, bot, land = SUIT_SCENE[suit]
    defs = [linear_gradient("sk", [(0, top), (1, bot)])]
    o = [sky("url(#sk)")]
    if suit == "Wands":
        o.append(polygon([(22, 150), (36, 124), (50, 150)], "#e8c27a") + polygon([(100, 150), (112, 130), (124, 150)], "#e8c27a"))
        o.append(ground(148, land))
    elif suit == "Pentacles":
        o.append(circle(22, 128, 12, LEAF_D) + circle(120, 124, 14, LEAF_D) + limb([(22, 150), (22, 138)], 2, BROWN) + limb([(120, 150), (120, 136)], 2, BROWN))
        o.append(ground(146, land))
        for x in range(14, 132, 12):
            o.append(line(x, 160, x + 6, 190, "#5f8f3a", 0.8))
    elif suit == "Swords":
        o.append(cloud(30, 60, 36) + cloud(110, 74, 34) + cloud(60, 128, 40))
        for x, y in ((24, 90), (34, 96), (116, 100)):
            o.append(path(f"M{x - 4},{y} Q{x - 2},{y - 3} {x},{y} Q{x + 2},{y - 3} {x + 4},{y}", "none", INK, 0.9))
        o.append(limb([(120, 150), (118, 120)], 2, BROWN) + ellipse(116, 116, 10, 7, LEAF, rot=-20))
        o.append(ground(150, land))
    else:
        o.append(waves(140, fill="#4f9ccc", amp=2.5))
        o.append(wave_lines(152, AX0, AX1, 9, 1.5) + wave_lines(166, AX0, AX1, 11, 1.5))
        o.append(path(f"M{AX0},176 C40,170 100,170 {AX1},176 L{AX1},{AY1} L{AX0},{AY1} Z", land))
    return defs, o


def held(content, anchor, hand_xy, s=1.0, rot=0):
    """Place an emblem drawn around the origin so that its point `anchor` lands on hand_xy."""
    a = math.radians(rot)
    ax, ay = anchor[0] * s, anchor[1] * s
    rx, ry = ax * math.cos(a) - ay * math.sin(a), ax * math.sin(a) + ay * math.cos(a)
    return placed(content, hand_xy[0] - rx, hand_xy[1] - ry, s, rot)


def ermine_dots(p):
    return "".join(path(f"M{number(x)},{number(y - 1.2)} L{number(x + 0.8)},{number(y + 1)} L{number(x - 0.8)},{number(y + 1)} Z", INK, "none") for x, y in p)


THRONE_CREST = {
    "Wands": lambda x, y: placed(lion_head(), x, y, 0.42),
    "Pentacles": lambda x, y: "".join(circle(x + dx, y - 3 + dy, 2.1, PURPLE, INK, 0.5) for dx, dy in ((-4.5, 0), (0, 0), (4.5, 0), (-2.2, 4), (2.2, 4), (0, 8))),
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
    o.append(circle(71, 46, 9.5, GOLD) + circle(71, 46, 7.5, lt, INK, 0.7))
    o.append(THRONE_CREST[suit](71, 46))
    o.append(circle(34, 62, 3.5, GOLD) + circle(108, 62, 3.5, GOLD))
    o.append(rectangle(20, 186, 102, 8, "#b8b0a0", rx=1) + rectangle(AX0, 194, AX1 - AX0, 10, "#a69d8c"))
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
    o.append(ellipse(62, 185, 6, 3, BLACK) + ellipse(80, 185, 6, 3, BLACK))
    o.append(rectangle(56, 122, 30, 4.5, GOLD, rx=1) + rectangle(68.5, 121, 5, 6.5, GOLD_D, rx=1))
    # collar of fur and a chain
    o.append(path("M54,100 Q71,110 88,100 L88,96 Q71,104 54,96 Z", WHITE))
    o.append(ermine_dots([(60, 101), (71, 104), (82, 101)]))
    o.append(path("M62,104 Q71,116 80,104", "none", GOLD_D, 1.2) + circle(71, 113, 2, GOLD, INK, 0.5))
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
        o.append(limb([(50, 160), (50, 104)], 2.2, GOLD) + circle(50, 102, 3.4, GOLD) +
                 limb([(50, 99.5), (50, 95)], 1.2, GOLD) + limb([(48, 97), (52, 97)], 1.2, GOLD))
    o.append(hand(50, 131, 2.3))
    # right hand (viewer's right)
    if suit == "Cups":
        o.append(limb([(85, 102), (95, 116), (91, 126)], 5, sleeve))
        o.append(held(cup(), (0, 12), (91, 127), 0.55))
        o.append(hand(91, 127, 2.3))
    elif suit == "Pentacles":
        o.append(limb([(85, 102), (94, 120), (88, 136)], 5, sleeve))
        o.append(placed(pentacle(), 84, 146, 0.82))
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
    o.append(circle(90, 42, 3, GOLD))
    if suit == "Cups":
        for k in range(5):
            a = math.radians(-160 + k * 35)
            o.append(line(90, 88, 90 + 9 * math.cos(a), 88 + 9 * math.sin(a), "#5da7cf", 1))
        o.append(path("M80,90 A10,10 0 0 1 100,90 Z", "none", "#5da7cf", 1))
    elif suit == "Wands":
        o.append(placed(lion_head(), 90, 84, 0.4))
    elif suit == "Swords":
        o.append(butterfly(90, 84, 7, lt))
    else:
        o.append(circle(90, 84, 6, "#f2e6c8") + path("M86,80 C82,74 84,70 86,72 M94,80 C98,74 96,70 94,72", "none", INK, 1.2))
        o.append(circle(88, 84, 0.7, INK, "none") + circle(92, 84, 0.7, INK, "none"))
    o.append(path("M48,150 L104,150 L112,146 L112,156 L104,160 L48,160 Z", tc))
    o.append(path("M48,150 L104,150 L112,146 L58,146 Z", "#e9dcc0"))
    o.append(rectangle(50, 160, 6, 32, tc) + rectangle(100, 160, 6, 30, tc) + rectangle(48, 190, 10, 3, GOLD_D, rx=1))
    # cloak from the shoulders down the back and along the floor
    o.append(path("M74,104 C88,112 94,140 98,160 C102,176 112,186 124,196 L84,196 C80,180 76,150 70,110 Z", lt))
    # gown: lap over the knee, then the skirt to the floor with a spreading hem
    o.append(path("M64,126 L80,126 C86,138 88,150 90,170 C92,182 96,190 100,196 Q66,200 30,196 C36,186 40,170 42,156 "
                  "C42,146 46,140 52,140 L62,138 Z", c))
    o.append(path("M46,156 C50,168 50,182 48,196 M60,148 C62,164 64,182 66,198 M76,150 C78,168 82,184 86,197", "none", d, 0.8))
    o.append(path("M30,196 Q66,200 100,196 L100,193 Q66,197 31,193 Z", GOLD))
    o.append(ellipse(34, 197, 4.5, 2, BLACK))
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
        o.append(path("M45.5,111 Q52,103 58.5,111 Z", GOLD) + circle(52, 105, 1.4, GOLD, INK, 0.5))
        o.append(hand(55, 121, 2.1) + hand(49, 121, 2.1))
    elif suit == "Pentacles":
        o.append(placed(pentacle(), 56, 134, 0.72))
        o.append(limb([(74, 108), (70, 126), (64, 140)], 4, c) + limb([(66, 108), (54, 118), (48, 128)], 4, c))
        o.append(hand(64, 141, 2.1) + hand(47, 129, 2.1))
        o.append(path("M112,196 C116,186 124,184 128,176 M118,196 C120,190 126,188 130,184", "none", LEAF_D, 1.4))
        o.append(placed(rose(0, 0, 3.5), 124, 176, 1) + placed(rose(0, 0, 3), 126, 190, 1) + placed(rose(0, 0, 2.6), 36, 172, 1))
        o.append(path("M110,178 C104,176 104,168 110,166 L116,166 C120,170 118,176 110,178 Z", WHITE))
        o.append(ellipse(118, 166, 3.5, 2.5, WHITE) + path("M117,164 L118,160 L120,164", "none", INK, 0.8) + circle(119, 166, 0.5, INK, "none"))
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
        o.append(ellipse(45, 97, 2.2, 3, SKIN, rot=-20) + line(44, 95, 43, 92, INK, 0.9))
    return o


# ---------------------------------------------------------------- knights
def horse_head(col, dark, bridle, h):
    """Head drawn along +x from the poll at the origin, turned down by h degrees on the card."""
    o = [outlined("M-2,2 C-3,-2 -2,-4.5 0,-5 C5,-6 12,-4.5 17.5,-2.5 C20.5,-1 20.5,4 17,5 C13,6 9,6.5 6,7.5 C2,8.5 -2,6 -2,2", col)]
    o.append(path("M1,5 C3,2 6,2 7,6", "none", INK, 0.6))
    # ears stand up on the card whatever the head's angle
    for k, off in ((0, 0), (1, 3)):
        a = math.radians(h + 12 - k * 8)
        ex, ey = -math.sin(a) * 7.5, -math.cos(a) * 7.5
        bx, by = -1 + off * 0.8, -4.2 + off * 0.3
        o.append(polygon([(bx - 1.8, by + 0.5), (bx + ex, by + ey), (bx + 2.2, by + 0.3)], col if k == 0 else dark))
    o.append(circle(7, -1, 1.1, INK, "none") + circle(7.4, -1.4, 0.35, WHITE, "none"))
    o.append(path("M16.5,1 q1,-0.8 1.8,0", "none", INK, 0.7) + path("M15,4.8 L19,3.4", "none", INK, 0.6))
    if bridle:
        o.append(polyline([(2, -4.8), (3, 6)], bridle, 0.9) + polyline([(2, -1.5), (16.5, -1.2), (16.5, 4.6)], bridle, 0.9))
        o.append(circle(16.5, 4.4, 1, GOLD, INK, 0.4))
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


def horse2(pose, col, dark, mane, cloth, heavy=False):
    P = HORSE_POSES[pose]
    w = P["w"]
    o = []
    hoofc = "#4a3a2a" if col != BLACK else "#7a6a5a"
    for leg in (P["ff"], P["rf"]):
        o.append(limb(leg, w - 0.6, dark) + hoof(leg[1], leg[2], hoofc))
    # tail
    (tx, ty), (bx, by) = P["tail"]
    o.append(path(f"M-21,-8 C{number(bx - 2)},{number(by - 3)} {number(tx - 2)},{number(ty - 3)} {number(tx)},{number(ty)} "
                  f"C{number(tx + 3)},{number(ty + 1)} {number(bx + 4)},{number(by + 4)} -20,-3 Z", mane))
    # body
    o.append(ellipse(-14, 5, 9, 8.5, col))
    o.append(path("M-23,-3 C-23,-12 -12,-11 -2,-10 C8,-9 12,-13 19,-9 C26,-5 26,6 20,9 C10,12 -10,12 -18,10 C-25,7 -25,1 -23,-3 Z", col))
    o.append(path("M-22,4 C-20,9 -14,12 -8,11", "none", INK, 0.6, op="0.5"))
    # neck and head
    a, h = math.radians(P["neck"]), math.radians(P["head"])
    ux, uy = math.cos(a), -math.sin(a)
    px, py = 15 + P["nl"] * ux, -5 + P["nl"] * uy
    nx, ny = -uy, ux  # towards the throat
    bt, bb = (9, -9), (23, 4)
    o.append(outlined(f"M{number(bb[0])},{number(bb[1])} Q{number(px + nx * 6 - ux * 9)},{number(py + ny * 6 - uy * 9)} {number(px + nx * 4.5)},{number(py + ny * 4.5)} "
                      f"L{number(px - nx * 4)},{number(py - ny * 4)} Q{number(px - nx * 6 - ux * 6)},{number(py - ny * 6 - uy * 6)} {number(bt[0])},{number(bt[1])}", col))
    o.append(placed(horse_head(col, dark, RED, math.degrees(h)), px, py, 1, math.degrees(h)))
    # mane along the crest, blown back by the speed
    m = []
    for i in range(6):
        t = i / 5
        cx_, cy_ = px - nx * 4 + (bt[0] - (px - nx * 4)) * t, py - ny * 4 + (bt[1] - (py - ny * 4)) * t
        m.append((cx_ + nx * 0.5, cy_ + ny * 0.5))
        if i < 5:
            m.append((cx_ - nx * 3 - P["flow"] * 0.5 - 2, cy_ - ny * 3 + 1.5 - P["flow"] * 0.1))
    o.append(polygon(m, mane, INK, 0.8))
    for leg in (P["fn"], P["rn"]):
        o.append(limb(leg, w, col) + hoof(leg[1], leg[2], hoofc))
        if heavy:
            x, y = leg[2]
            o.append(path(f"M{number(x - 3.5)},{number(y - 1.5)} L{number(x - 2)},{number(y - 5)} L{number(x)},{number(y - 1.8)} L{number(x + 2)},{number(y - 5)} L{number(x + 3.5)},{number(y - 1.5)} Z", WHITE))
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
    r.append(polygon([(hx - 5, hy + 1), (hx + 5, hy + 2), (sx + 6 * math.cos(la), sy + 6 * math.sin(la)),
                   (sx - 6 * math.cos(la), sy - 6 * math.sin(la))], ARM))
    ca, sa = math.cos(la), math.sin(la)
    r.append(path(f"M{number(hx - 6)},{number(hy + 2)} L{number(hx + 6)},{number(hy + 3)} "
                  f"C{number(hx + 5 + sa * 6)},{number(hy - 4)} {number(sx + 6 * ca - sa * 4)},{number(sy + 6 * sa + ca * 4)} {number(sx + 5 * ca)},{number(sy + 5 * sa)} "
                  f"L{number(sx - 5 * ca)},{number(sy - 5 * sa)} C{number(sx - 5 * ca - sa * 4)},{number(sy - 5 * sa + ca * 4)} {number(hx - 5)},{number(hy - 4)} {number(hx - 6)},{number(hy + 2)} Z", c))
    bx_, by_ = hx + 5 * sa, hy - 5 * ca
    r.append(line(bx_ - 5 * ca, by_ - 5 * sa, bx_ + 5 * ca, by_ + 5 * sa, GOLD, 1.4))
    hcx, hcy = sx + 7 * math.sin(la), sy - 7 * math.cos(la)
    # plume streaming back
    pl = {"charge": 10, "walk": 4, "gallop": 14, "stand": 3}[pose]
    r.append(path(f"M{number(hcx - 1)},{number(hcy - 6)} C{number(hcx - 6)},{number(hcy - 13)} {number(hcx - 10 - pl)},{number(hcy - 10 + pl * 0.4)} {number(hcx - 12 - pl)},{number(hcy - 3 + pl * 0.3)} "
                  f"C{number(hcx - 9)},{number(hcy - 7)} {number(hcx - 5)},{number(hcy - 6)} {number(hcx - 2)},{number(hcy - 3)} Z", c))
    r.append(head34(hcx, hcy, 5.4, None, 1))
    r.append(path(f"M{number(hcx - 5.8)},{number(hcy + 2)} L{number(hcx - 5.8)},{number(hcy - 1.5)} A5.9,5.9 0 0 1 {number(hcx + 5.8)},{number(hcy - 1.5)} "
                  f"L{number(hcx + 3)},{number(hcy - 1.5)} L{number(hcx - 1.8)},{number(hcy - 0.8)} L{number(hcx - 2.4)},{number(hcy + 3)} Z", ARM))
    if suit == "Cups":
        r.append(path(f"M{number(hcx - 4)},{number(hcy - 3)} C{number(hcx - 10)},{number(hcy - 8)} {number(hcx - 12)},{number(hcy - 4)} {number(hcx - 13)},{number(hcy - 2)} "
                      f"C{number(hcx - 9)},{number(hcy - 2)} {number(hcx - 7)},{number(hcy)} {number(hcx - 4)},{number(hcy)} Z", WHITE))
    # reins from the bit to the far hand
    bx, by = bit
    r.append(polyline([(bx - 2, by - 1), (sx + 8, sy + 8)], BROWN_D, 0.9))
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
            o.append(circle(cx_, cy_, rr, "#f3dcae", "#c9a772", 0.8))
    o.append(placed(knight, x, y, s, rot))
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
            o.append(group(q, f"translate({CW} 0) scale(-1 1)"))
        else:
            o += q
        if suit == "Wands":
            o.append(placed(black_cat(), 30, 197, 0.85))
        if suit == "Swords":
            o.append(butterfly(26, 70, 5, lt) + butterfly(40, 54, 4, lt))
    else:
        o += knight_art(suit, c, d, lt)
    return defs, o


# ---------------------------------------------------------------- small creatures beside the court
def butterfly(x, y, r, col):
    return (ellipse(x - r * 0.55, y - r * 0.3, r * 0.55, r * 0.45, col, rot=-30) + ellipse(x + r * 0.55, y - r * 0.3, r * 0.55, r * 0.45, col, rot=30) +
            ellipse(x - r * 0.4, y + r * 0.35, r * 0.35, r * 0.3, col) + ellipse(x + r * 0.4, y + r * 0.35, r * 0.35, r * 0.3, col) +
            line(x, y - r * 0.6, x, y + r * 0.6, INK, 1.2))


def black_cat():
    return "".join([path("M-6,0 C-14,-2 -14,-10 -10,-12", "none", BLACK, 2.2),
                    path("M-8,0 C-10,-10 -2,-16 4,-14 L6,0 Z", BLACK),
                    circle(4, -17, 5, BLACK), polygon([(0, -20), (1, -25), (4, -21)], BLACK), polygon([(5, -21), (8, -25), (8, -19)], BLACK),
                    circle(2.5, -17, 0.9, "#f6e05a", "none"), circle(6, -17, 0.9, "#f6e05a", "none")])


def salamander(x, y):
    d = f"M{x - 14},{y} C{x - 8},{y - 6} {x - 2},{y + 4} {x + 6},{y - 2} C{x + 10},{y - 5} {x + 14},{y - 3} {x + 15},{y}"
    return path(d, "none", INK, 4.2) + path(d, "none", "#e9703a", 2.4) + circle(x + 15, y, 2.2, "#e9703a")


COURTS = [
    ("King", "Wands"), ("King", "Pentacles"), ("Knight", "Swords"), ("Queen", "Cups"),
    ("Queen", "Wands"), ("Knight", "Pentacles"), ("Queen", "Swords"), ("King", "Cups"),
    ("Knight", "Wands"), ("Queen", "Pentacles"), ("King", "Swords"), ("Knight", "Cups"),
]


def pictures():
    """Every court card as an SVG document, by its image list and key."""
    out = {}
    for rank, suit in COURTS:
        defs, art = court_art(rank, suit)
        band = ELEMENTS[SUIT_ELEMENT[suit]]["d"]
        out[("imgMinor", f"{rank} of {suit}")] = card("", band, art, defs, header_marks=suit_marks(suit))
    return out
