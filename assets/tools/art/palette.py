"""The deck's colours and its one line width."""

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
