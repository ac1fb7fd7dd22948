"""The mostly white pictures that all effects share and tint."""

import random
from typing import Any, NamedTuple

from kit import svg
from kit.outputs import Picture
from kit.palette import GOLD, WHITE, alpha

CLEAR = alpha(WHITE, 0)
FOOT = (0.5, 0.04)


class Shape(NamedTuple):
    """A picture drawn about its pivot."""

    name: str
    width: float
    height: float
    body: Any
    pivot: tuple = (0.5, 0.5)

    @property
    def path(self):
        return f"newSource/effect/shared/{self.name}.png"

    def picture(self):
        origin = (self.width * self.pivot[0], self.height * (1 - self.pivot[1]))
        return Picture(self.path, (self.width, self.height), self.body, origin)


def pictures_of(names):
    """The pictures of the shapes among a module's global names."""
    return (value.picture() for value in names.values() if isinstance(value, Shape))


def _burst():
    dice = random.Random(3)
    corners = [svg.polar(dice.uniform(26, 33) if i % 2 else dice.uniform(46, 62), i * 15 + dice.uniform(-3, 3))
               for i in range(24)]
    return svg.polygon(corners, WHITE)


def _sigil():
    meander = svg.line("M-9-90v-14h17v9h-9v-4M-9-90h22", WHITE, 2.6)
    petal = svg.line("M0-40Q22-60 0-82Q-22-60 0-40", WHITE, 3)
    rings = [svg.circle(0, 0, radius, None, stroke=WHITE, stroke_width=width)
             for radius, width in ((112, 5), (83, 3.5), (40, 3))]
    return svg.halo(WHITE, 2, rings, svg.around(meander, 24), svg.around(petal, 10), svg.sparkle(0, 0, 30))


def _puff():
    lobes = ((-17, 6, 19), (16, 8, 20), (0, -12, 22), (0, 14, 20), (-21, -10, 13), (22, -9, 14))
    return svg.inner_shade([svg.circle(*lobe, WHITE) for lobe in lobes], dx=-3, dy=-7, softness=1.5,
                           colour=alpha("#5a5478", 0.35))


def _soft_strip(width, height, profile, ends, top):
    return svg.mask(svg.rect(-width / 2, top, width, height, ends), svg.rect(-width / 2, top, width, height, profile))


def _zigzag(dice, start, end, steps, swing):
    inner = [(start[0] + (end[0] - start[0]) * (i + dice.uniform(-0.35, 0.35)) / steps,
              start[1] + (end[1] - start[1]) * i / steps + dice.uniform(0.15, 1) * swing * (-1) ** i)
             for i in range(1, steps)]
    return [start, *inner, end]


def _bolt(seed):
    dice = random.Random(seed)
    trunk = _zigzag(dice, (-152, 0), (152, 0), 9 + seed, 17)
    forks = [_zigzag(dice, (x, y), (x + 52, 30 if y > 0 else -30), 4, 6) for x, y in dice.sample(trunk[1:-3], 3)]
    strokes = [(svg.through(trunk), 1), *((svg.through(fork), 0.45) for fork in forks)]

    def traced(colour, width):
        return [svg.line(data, colour, width * share, stroke_linejoin="miter") for data, share in strokes]

    body = [svg.blur(3, traced("#6a48ff", 13)), traced("#ffd91f", 7), traced(WHITE, 3.4)]
    return Shape(f"bolt{seed}", 320, 80, body)


def _wing():
    def plume(angle, length):
        blade = f"M0 0Q{length * 0.5}-15 {length}-6Q{length * 0.75} 13 0 5z"
        return svg.place(svg.path(blade, svg.across(GOLD.light, WHITE), stroke=GOLD.mid, stroke_width=1.5), angle=angle)

    return [[plume(angle, length * share) for angle, length in ((26, 62), (10, 80), (-6, 98), (-22, 114), (-38, 124))]
            for share in (1, 0.58)]


def _frame(width, height):
    def edge(thickness):
        return svg.rect(-width / 2, -height / 2, width, height, None, radius=10, stroke=WHITE, stroke_width=thickness)

    return [svg.blur(5, edge(18)), edge(6)]


_BEAM_PROFILE = (CLEAR, (0.3, alpha(WHITE, 0.85)), WHITE, (0.7, alpha(WHITE, 0.85)), CLEAR)
_SWIRL_ARM = svg.path("M8 0C20-22 52-14 60 22C60-26 18-44 8 0z", svg.across(alpha(WHITE, 0.3), WHITE))

GLOW = Shape("glow", 64, 64, svg.glow(0, 0, 31, WHITE))
FLASH = Shape("flash", 128, 128, [svg.glow(0, 0, 30, WHITE), svg.star(0, 0, 63, 7, WHITE, points=4),
                                  svg.place(svg.star(0, 0, 34, 6, WHITE, points=4), angle=45)])
TWINKLE = Shape("twinkle", 32, 32, [svg.glow(0, 0, 12, WHITE, 0.8), svg.sparkle(0, 0, 15)])
BURST = Shape("burst", 128, 128, _burst())
RING = Shape("ring", 160, 160, svg.circle(0, 0, 79, svg.radial((0.6, CLEAR), (0.86, alpha(WHITE, 0.4)), (0.9, WHITE),
                                                               (0.96, WHITE), (1, CLEAR))))
# The ring with its lowest third left out, so that the caption under a round button stays clear of it.
HALO = Shape("halo", 160, 160, svg.clip(svg.polygon([(0, 0), (220, 80), (220, -90), (-220, -90), (-220, 80)], WHITE),
                                        RING.body))
RAYS = Shape("rays", 200, 200, svg.rays(99, WHITE, 14, 1))
SIGIL = Shape("sigil", 240, 240, _sigil())
SWIRL = Shape("swirl", 132, 132, svg.around(_SWIRL_ARM, 6))
PUFF = Shape("puff", 80, 80, _puff())
STREAK = Shape("streak", 64, 12, svg.path("M-31 0L22-5L31 0L22 5z", WHITE))
NEEDLE = Shape("needle", 200, 24, svg.path("M-99 0Q0-20 99 0Q0 20-99 0z", WHITE))
CRESCENT = Shape("crescent", 180, 180, svg.path("M-30-82C90-96 124 50 22 84C76 34 62-58-30-82z",
                                                svg.linear(CLEAR, (0.35, WHITE), WHITE)))
TAIL = Shape("tail", 128, 40, svg.blur(1.5, svg.path("M-112 0L-4-15C14-14 14 14-4 15z", svg.across(CLEAR, WHITE))),
             (0.89, 0.5))
PILLAR = Shape("pillar", 48, 128, _soft_strip(46, 126, svg.across(*_BEAM_PROFILE),
                                              svg.linear(CLEAR, (0.6, WHITE), (0.9, WHITE), CLEAR), -122), FOOT)
BAND = Shape("band", 128, 32, _soft_strip(126, 30, svg.linear(*_BEAM_PROFILE),
                                          svg.across(CLEAR, (0.08, WHITE), (0.92, WHITE), CLEAR), -15))
CARD_EDGE = Shape("card-edge", 164, 200, _frame(120, 156))
DOME = Shape("dome", 150, 150, [
    svg.circle(0, 0, 73, svg.radial((0.55, alpha(WHITE, 0.04)), (0.88, alpha(WHITE, 0.4)), (0.97, WHITE), (1, CLEAR))),
    svg.line("M-52-30A60 60 0 0 1-18-57", WHITE, 5, opacity=0.8)])
CHEVRON = Shape("chevron", 32, 36, svg.path("M0-16L14 1H6V16H-6V1H-14z", (WHITE, WHITE, "#c8c8c8"), ink=1.8))
WING = Shape("wing", 132, 132, _wing(), (0.08, 0.3))
BOLTS = [_bolt(seed) for seed in range(3)]


def outputs():
    yield from pictures_of(globals())
    yield from (bolt.picture() for bolt in BOLTS)
