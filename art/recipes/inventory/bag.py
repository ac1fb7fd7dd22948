"""The light that marks the chosen cell of the bag."""
from kit import svg
from kit.outputs import Data
from kit.palette import GOLD, WHITE

from ..effects.effect import BODY, LIGHT, Effect
from ..effects.shapes import TWINKLE, Shape

SIDE = 136  # At the scale of 0.71 that the bag gives it, the rim lies just outside a framed icon.
PULSE = 1.2


def _rim():
    def edge(thickness):
        return svg.rect(-SIDE / 2, -SIDE / 2, SIDE, SIDE, None, radius=16, stroke=WHITE, stroke_width=thickness)

    return [svg.blur(6, edge(16)), edge(5)]


RIM = Shape("bag-rim", SIDE + 40, SIDE + 40, _rim())


def selection():
    """A golden rim that breathes, and a twinkle that runs round its corners."""
    fx = Effect(PULSE, loop=True)
    fx.sprite(RIM, 0, PULSE, tint=GOLD.light, opacity={0: 0.75, 0.5: 1, 1: 0.75}, layer=BODY,
              scale_x={0: 1, 0.5: 1.04, 1: 1}, scale_y={0: 1, 0.5: 1.04, 1: 1})
    fx.sprite(RIM, 0, PULSE, tint=WHITE, opacity={0: 0, 0.5: 0.45, 1: 0}, layer=LIGHT)
    half = SIDE / 2
    for index, (x, y) in enumerate(((-half, half), (half, half), (half, -half), (-half, -half))):
        fx.sprite(TWINKLE, index * PULSE / 4, PULSE / 3, x=x, y=y, size=34, tint=GOLD.light, layer=LIGHT)
    return Data("newSource/effect/UI_daojuxuanzhong/ui_daojuxuanzhong.ExportJson", fx.armature.data())


def outputs():
    yield RIM.picture()
    yield selection()
