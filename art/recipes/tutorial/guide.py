"""The tutorial's pointing finger, and the speech bubble and the cloud of its speaker."""

from kit import svg
from kit.outputs import Data, Picture
from kit.palette import INK, WHITE, alpha
from kit.paths import UI

from ..effects import shapes
from ..effects.effect import BODY, LIGHT, SHADE, Effect, go

FINGERTIP = (0.35, 0.95)
RIPPLE = "#ffd95a"
PRESS = 0.4


def pointer():
    """The finger draws back and presses; ripples spread from its tip."""
    fx = Effect(1.0, loop=True)
    for start in (PRESS, PRESS + 0.22):
        fx.sprite(shapes.RING, start, 0.6, size=go(24, 150, "out"), tint=RIPPLE, opacity=go(1, 0, "in"), layer=SHADE)
    fx.sprite(shapes.GLOW, PRESS, 0.4, size=90, tint=RIPPLE, opacity=go(0.7, 0), layer=LIGHT)
    hand = fx.armature.bone(rotation=-28).part(f"{UI}/newGuide/finger.png", FINGERTIP, BODY.order + 2)
    fx.movement.animate(hand, x=_pressing(12, 0), y=_pressing(-22, 0), scale=_pressing(1.05, 0.92))
    return Data("newSource/effect/guideFingerMov/guidePointer.ExportJson", fx.armature.data())


def _pressing(raised, pressed):
    return {0: raised, PRESS: (pressed, "in"), PRESS + 0.12: pressed, 1: (raised, "inOut")}


def bubble():
    """Its tail points to the left, within the lower left slice."""
    outline = "M40 4H98Q116 4 116 22V66Q116 84 98 84H40Q27 84 23 74L4 72L22 54V22Q22 4 40 4z"
    paper = svg.path(outline, ("#fffdf4", "#fff4d8", "#f6e0b0"), 2.4, stroke_linejoin="round")
    trim = svg.rect(27, 9, 84, 70, None, radius=14, stroke="#dfae52", stroke_width=1.4)
    return [svg.place(svg.path(outline, alpha(INK, 0.35)), 1, 4), paper, trim]


def battle_bubble():
    """A general's words in battle: drawn half transparent over the field, its tail down at four fifths of its width,
    where the bubble stands on the general."""
    outline = "M14 4H106Q116 4 116 14V62Q116 72 106 72H102L96 86L84 72H14Q4 72 4 62V14Q4 4 14 4z"
    paper = svg.path(outline, ("#ffffff", "#fbf6ea", "#efe4cc"), 2.4, stroke_linejoin="round")
    return [svg.place(svg.path(outline, alpha(INK, 0.3)), 1, 3), paper]


def cloud():
    lobes = ((-58, 6, 17), (58, 6, 17), (-33, 0, 24), (33, 1, 23), (0, 2, 27))
    rim = [svg.circle(x, y, radius + 2, "#6f6aa8") for x, y, radius in lobes]
    body = svg.inner_shade([svg.circle(*lobe, WHITE) for lobe in lobes], dx=0, dy=-9, softness=3,
                           colour=alpha("#8f9be0", 0.6))
    return [rim, body]


def outputs():
    yield pointer()
    yield Picture("tutorial/bubble.png", (120, 90), bubble())
    yield Picture(f"{UI}/newGuide/guideBg.png", (120, 90), battle_bubble())
    yield Picture.centred("tutorial/cloud.png", (164, 68), cloud())
