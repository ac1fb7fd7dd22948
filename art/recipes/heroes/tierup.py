"""The tier-up screen: the rings that turn round the hero, the rim of the Up button and its step marks, the markers on
a missing material and the screen's close button; and the flash on the hero detail's slot that a piece is put into."""
from kit import svg
from kit.ornaments import gem, meander, metal
from kit.outputs import Picture
from kit.palette import (BLUE, GOLD, GREEN, INK, MARBLE, NIGHT, ORANGE, PURPLE, RED, SUNLIGHT, WHITE,
                         alpha, darken, lighten, mix)
from kit.paths import NEW_BUTTONS, UI
from kit.plates import medallion
from kit.scenery.buildings import column, steps
from recipes.effects import moves
from recipes.effects.effect import Effect
from recipes.effects.elements import HOLY

RINGS = f"{UI}/heroUpStairs"


def ring(radius, width, colour, ticks, tick_length):
    """A thin band of light with notches spaced round it, so that its turning shows."""
    band = svg.circle(0, 0, radius, None, stroke=alpha(colour, 0.75), stroke_width=width)
    notch = svg.rect(-1.5, -radius - tick_length / 2, 3, tick_length, alpha(lighten(colour, 0.4), 0.9), radius=1.5)
    return [svg.glow(0, 0, radius + 12, alpha(colour, 0.18)), band, svg.around(notch, ticks)]


def runes(radius):
    """Small lozenges and dots in a circle, unevenly spaced."""
    marks = []
    for index in range(18):
        angle = index * 20 + (6 if index % 3 == 0 else 0)
        x, y = svg.polar(radius, angle)
        marks.append(svg.place(svg.path("M0-7L4 0L0 7L-4 0z", alpha(GOLD.light, 0.85)), x, y, angle=angle)
                     if index % 2 else svg.circle(x, y, 2.6, alpha(WHITE, 0.7)))
    return [svg.circle(0, 0, radius, None, stroke=alpha(GOLD.mid, 0.35), stroke_width=1.5), marks]


# As wide as the card's bay at the widest screen; narrower screens cut its sides, so what matters stays within 170.
SANCTUM = (464, 432)


def sanctum(width, height):
    """The shrine the hero is raised in: a starry vault between two columns, light falling on a round dais."""
    half, low = width / 2, height / 2
    vault = svg.rect(-half, -low, width, height, svg.linear(darken(NIGHT.dark, 0.2), NIGHT.mid,
                                                           mix(NIGHT.light, PURPLE.dark, 0.5)))
    stars = [svg.sparkle(x, y, size, alpha(WHITE, 0.8)) for x, y, size in
             ((-120, -170, 5), (-60, -190, 3.5), (40, -176, 4.5), (110, -150, 3), (150, -186, 5), (-150, -120, 3),
              (-95, -128, 2.5), (80, -118, 2.5), (-30, -150, 2.5), (190, -110, 3), (-200, -160, 3.5))]
    beam = svg.polygon([(-50, -low), (50, -low), (140, 140), (-140, 140)],
                       svg.linear(alpha(SUNLIGHT, 0.3), alpha(GOLD.light, 0.08)))
    seams = [svg.line(f"M{x * 0.35:.0f} 120L{x:.0f} {low - 26}", alpha(INK, 0.25), 1.2) for x in range(-560, 561, 80)]
    floor = [svg.rect(-half, 120, width, low - 146, svg.linear(MARBLE.mid, darken(MARBLE.dark, 0.25))), seams,
             svg.line(f"M{-half} 120H{half}", alpha(INK, 0.5), 2)]
    dais = [svg.shadow(0, 172, 150, 22, 0.45), svg.place(steps(230, 3, 10), 0, 176),
            svg.ellipse(0, 146, 118, 16, svg.linear(MARBLE.light, MARBLE.mid), stroke=darken(MARBLE.dark, 0.4),
                        stroke_width=1.3),
            svg.ellipse(0, 146, 96, 11, None, stroke=alpha(GOLD.mid, 0.8), stroke_width=2)]
    pillars = svg.mirrored(svg.place([svg.shadow(0, 0, 26, 6, 0.4), column(300, 34)], 150, 150))
    border = [svg.rect(-half, low - 26, width, 26, darken(NIGHT.dark, 0.1)),
              meander(-half + 4, low - 21, width - 8, 16, alpha(GOLD.mid, 0.85))]
    return [vault, stars, svg.glow(0, -10, 190, alpha(GOLD.light, 0.35)), beam, floor, pillars, dais, border]


def sparks(radius):
    return [svg.sparkle(*svg.polar(radius, angle), size, alpha(WHITE, 0.9))
            for angle, size in ((20, 11), (140, 8), (250, 13), (310, 7))]


def outputs():
    yield Picture.centred(f"{RINGS}/sanctum.png", SANCTUM, sanctum(*SANCTUM))
    yield Picture.centred(f"{RINGS}/ring_outer.png", (340, 340), ring(160, 3, GOLD.mid, 24, 12))
    yield Picture.centred(f"{RINGS}/ring_runes.png", (300, 300), runes(136))
    yield Picture.centred(f"{RINGS}/ring_inner.png", (250, 250), ring(112, 2, BLUE.light, 8, 18))
    yield Picture.centred(f"{RINGS}/ring_spark.png", (220, 220), sparks(96))
    rim = [svg.rect(-73, -53, 146, 106, None, stroke=INK, stroke_width=5, radius=16),
           svg.rect(-73, -53, 146, 106, None, stroke=metal(), stroke_width=3, radius=16)]
    yield Picture.centred(f"{RINGS}/button_rim.png", (152, 112), rim)
    yield Picture.centred(f"{UI}/publicSource/img_19.png", (24, 24), gem(0, 0, 9, ORANGE))
    # On a missing material: one is held to wear, or it can be made from what is held.
    yield Picture.centred(f"{UI}/publicSource/img_15.png", (56, 30), marker("可穿戴", GREEN))
    yield Picture.centred(f"{UI}/publicSource/img_16.png", (56, 30), marker("可合成", ORANGE))
    yield equip_flash().file("zhuangbeikuang")
    cross = svg.line("M-8-8L8 8M8-8L-8 8", WHITE, 5.5)
    yield Picture.centred(f"{NEW_BUTTONS}/btn_type_2.png", (60, 60), medallion(26, RED, [svg.line(
        "M-8-8L8 8M8-8L-8 8", INK, 9), cross]))


def equip_flash():
    """Over an equipment slot of 72 units: a flash, a ring that leaves the frame and a few sparks."""
    fx = Effect(0.5)
    moves.flash(fx, HOLY, 0, 90)
    moves.shock_ring(fx, HOLY, 0.02, 120)
    moves.sparks(fx, HOLY, 0.05, 8, 50)
    return fx


def marker(words, colours):
    return [svg.rect(-27, -14, 54, 28, colours, 1.5, radius=8), svg.text(words, 0, 0, 15, WHITE, ink=1.5)]
