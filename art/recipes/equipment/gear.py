"""Worn gear: the flash over a piece that is put on or strengthened, the hammer that strikes it and the mark of the
piece worn in the list."""

from kit import svg
from kit.glyphs import glyph
from kit.outputs import Data, Picture
from kit.palette import GOLD, LEAF, STEEL, WHITE
from kit.paths import COMMON, UI

from ..effects.effect import LIGHT, Effect
from ..effects.shapes import FLASH, RING, TWINKLE

LENGTH = 0.5


def flash():
    """A ring of light swells over the icon and a star flashes at its heart, with sparks at its corners."""
    fx = Effect(LENGTH)
    fx.sprite(RING, 0, LENGTH, size={0: 60, 1: (150, "out")}, tint=GOLD.light, opacity={0: 1, 1: (0, "in")},
              layer=LIGHT)
    fx.sprite(FLASH, 0, LENGTH * 0.7, size={0: 40, 0.3: (130, "out"), 1: 60}, tint=WHITE, layer=LIGHT)
    for index, (x, y) in enumerate(((-38, 38), (38, 38), (38, -38), (-38, -38))):
        fx.sprite(TWINKLE, index * 0.05, 0.3, x=x, y=y, size=30, tint=GOLD.light, layer=LIGHT)
    return Data("newSource/effect/zhuangbeikuang/zhuangbeikuang.ExportJson", fx.armature.data())


def hammer():
    size = (72, 72)
    return Picture(f"{COMMON}/hammer.png", size, [
        svg.glow(36, 36, 30, GOLD.light, 0.35), glyph("flat-hammer", 36, 36, 62, STEEL.mid, ink=2)])


def worn_marker():
    size = (44, 44)
    return Picture(f"{UI}/commonBtn/newBtn__1/selected_normal.png", size, [
        svg.circle(22, 22, 19, LEAF.mid, stroke=WHITE, stroke_width=3), glyph("check-mark", 22, 22, 26, WHITE)])


def outputs():
    yield flash()
    yield hammer()
    yield worn_marker()
