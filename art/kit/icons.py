"""Square icons and card faces: a subject on a coloured glow."""
import random

from . import svg
from .glyphs import glyph
from .ornaments import meander
from .outputs import Picture
from .palette import INK, WHITE, alpha, darken, lighten, mix

ICON = (88, 88)
FACE = (272, 352)
CARD = (300, 390)  # a large card, whose frame holds a face


def emblem(name, size, colours):
    """A glyph about the origin, inked and embossed so that it sits well beside drawn objects."""
    fill = svg.linear(WHITE, (0.35, lighten(colours.light, 0.45)), (1, mix(colours.light, colours.mid, 0.55)))
    face = svg.inner_shade(glyph(name, 0, 0, size, fill), dx=-size / 90, dy=-size / 55, softness=size / 250,
                           colour=alpha(colours.mid, 0.75))
    edge = darken(colours.dark, 0.7)
    return [glyph(name, 0, 0, size, edge, 1 + size / 60, edge), face]


def _light(colours):
    return svg.radial(mix(colours.light, colours.mid, 0.3), (0.5, mix(colours.mid, colours.dark, 0.35)),
                      darken(colours.dark, 0.4), radius=0.72)


def icon(path, subject, colours):
    """`subject` is drawn about the origin and some 70 across."""
    tile = svg.rect(-44, -44, *ICON, _light(colours), radius=10)
    body = svg.clip(tile, svg.rays(66, WHITE, 10, 0.3), svg.drop_shadow(subject, dy=2, softness=1.4))
    return Picture.centred(path, ICON, [tile, body])


def _motes(seed, colours):
    chance = random.Random(seed)
    for _ in range(18):
        x, y, radius = chance.uniform(-125, 125), chance.uniform(-140, 150), chance.uniform(3, 9)
        yield [svg.glow(x, y, radius * 1.6, colours.light, 0.5), svg.sparkle(x, y, radius, opacity=radius / 10)]


def _magic_circle(colour):
    keys = svg.around(meander(-10.5, -122, 21, 13, colour), 32)
    return [keys, [svg.circle(0, 0, radius, None, stroke=colour, stroke_width=1.8) for radius in (103, 128)]]


def card_face(path, subject, colours, setting=None):
    """`subject` is drawn about the origin and some 200 across; `setting` goes behind it."""
    ground = svg.rect(-136, -156, *FACE, _light(colours), radius=10)
    body = [svg.rays(250, WHITE, 16, 0.3), _magic_circle(alpha(colours.light, 0.4)), setting,
            svg.glow(0, 0, 125, colours.light, 0.7), _motes(path, colours),
            svg.rect(-136, 100, 272, 96, svg.linear(alpha(INK, 0), alpha(INK, 0.6))),
            svg.drop_shadow(subject, dy=5, softness=4)]
    return Picture(path, FACE, [ground, svg.clip(ground, body)], (136, 156))
