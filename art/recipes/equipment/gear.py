"""The hammer that strikes a piece being strengthened."""

from kit import svg
from kit.glyphs import glyph
from kit.outputs import Picture
from kit.palette import GOLD, STEEL
from kit.paths import COMMON


def hammer():
    size = (72, 72)
    return Picture(f"{COMMON}/hammer.png", size, [
        svg.glow(36, 36, 30, GOLD.light, 0.35), glyph("flat-hammer", 36, 36, 62, STEEL.mid, ink=2)])


def outputs():
    yield hammer()
