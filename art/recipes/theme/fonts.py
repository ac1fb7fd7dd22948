"""The digit fonts: a strip of equal cells and, for a .fnt, the JSON that describes it."""
from kit import svg
from kit.ornaments import lettering
from kit.outputs import Data, Picture
from kit.palette import BLUE, FIRE, GOLD, GREEN, RED, SILVER, WHITE, Ramp
from kit.paths import NEW_COMMON

DIGITS = "0123456789"
CHARACTERS = DIGITS + "+-x/%.:"
# How far the pen moves, as a share of the font's size; digits and signs take the default.
ADVANCES = {".": 0.34, ":": 0.34, "/": 0.45, "-": 0.44, "%": 0.98}
DEFAULT_ADVANCE = 0.62
# Size, colours and outer rim.
FONTS = {
    "Num1": (50, Ramp("#f4ffa0", "#5cdc48", "#1c8e34"), WHITE),
    "Num2": (40, GREEN, None),
    "Num3": (54, FIRE, RED.dark),
    "Num4": (42, Ramp("#ffd0b8", "#ff5040", "#a01420"), None),
    "VipNumber": (30, GOLD, None),
    "blue_number": (34, BLUE, None),
    "gray_number": (40, SILVER, None),
    "roundNum": (60, GOLD, None),
}


def font(name, size, colours, rim):
    height = round(size * 1.16)
    cells, glyphs, x = [], {}, 0
    for character in CHARACTERS:
        advance = round(size * ADVANCES.get(character, DEFAULT_ADVANCE))
        width = advance + round(size * (0.24 if rim else 0.14))
        cells.append(lettering(character, x + width / 2, height / 2 - size * 0.03, size, colours, rim=rim))
        glyphs[character] = [x, 0, width, height, advance + (round(size * 0.08) if rim else 0)]
        x += width + 2
    yield Picture(f"fonts/{name}.png", (x, height), cells)
    yield Data(f"fonts/{name}.fnt", {"image": f"{name}.png", "lineHeight": height, "glyphs": glyphs})


def strip(width, height):
    cells = [svg.place(lettering(digit, 0, 0, height), (index + 0.5) * width, height / 2 - 1, (1.1, 1))
             for index, digit in enumerate(DIGITS)]
    return Picture(f"{NEW_COMMON}/number.png", (width * len(DIGITS), height), cells)


def outputs():
    for name, look in FONTS.items():
        yield from font(name, *look)
    yield strip(24, 29)
