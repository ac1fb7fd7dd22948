"""Sun, moon, stars, clouds and light."""
import math
import random

from .. import svg
from ..palette import SUNLIGHT, WHITE, Ramp, alpha

CLOUD = Ramp(WHITE, "#f2f4ff", "#bccdf0")


def sun(x, y, radius, colour=SUNLIGHT):
    return svg.place([svg.rays(radius * 14, colour, 18, 0.3), svg.glow(0, 0, radius * 7, colour, 0.9),
                      svg.circle(0, 0, radius, svg.radial(WHITE, (0.8, WHITE), alpha(colour, 0.5)))], x, y)


def moon(x, y, radius, colour="#dfe6ff"):
    craters = [svg.circle(*crater, alpha("#8c90c8", 0.22)) for crater in ((-0.3, -0.3, 0.2), (0.35, 0.1, 0.26),
                                                                         (-0.2, 0.45, 0.14))]
    return [svg.glow(x, y, radius * 4, colour, 0.6),
            svg.place([svg.circle(0, 0, 1, svg.linear(WHITE, colour)), craters], x, y, radius)]


def stars(x, y, width, height, count=90, seed=0):
    chance = random.Random(seed)
    for index in range(count):
        at = (x + chance.random() * width, y + chance.random() ** 1.5 * height)
        if index % 9:
            yield svg.circle(*at, chance.uniform(0.6, 1.6), alpha(WHITE, chance.uniform(0.4, 1)))
        else:
            yield svg.sparkle(*at, chance.uniform(4, 8))


def _billows(puffs, colours):
    """Each puff is shaded below and lit on its upper left."""
    return [[svg.circle(x, y, radius, colours.dark) for x, y, radius in puffs],
            [svg.circle(x - radius * 0.05, y - radius * 0.14, radius * 0.88, colours.mid) for x, y, radius in puffs],
            [svg.circle(x - radius * 0.14, y - radius * 0.3, radius * 0.68, colours.light) for x, y, radius in puffs]]


def cloud(x, y, width, colours=CLOUD, seed=0):
    """A heap cloud whose flat underside is centred on (x, y)."""
    chance = random.Random(seed)
    puffs = []
    for index in range(9):
        swell = math.sin(math.pi * (index + 0.5) / 9) ** 1.5
        radius = width * (0.045 + 0.115 * swell * chance.uniform(0.6, 1.1))
        puffs.append((width * (index - 4) / 10, -radius * chance.uniform(0.3, 0.5 + swell * 0.7), radius))
    base = svg.rect(-width * 0.5, -width * 0.04, width, width * 0.04, colours.dark, radius=width * 0.02)
    return svg.place(svg.clip(svg.rect(-width, -width, width * 2, width, WHITE), base, _billows(puffs, colours)), x, y)


def cloud_bank(left, right, y, size, colours=CLOUD, seed=0):
    """A rolling row of billows of about radius `size`, filled in below."""
    chance = random.Random(seed)
    puffs, x = [], left
    while x < right + size:
        radius = size * chance.uniform(0.55, 1.25)
        puffs.append((x, y + chance.uniform(-0.3, 0.3) * size, radius))
        x += radius * 1.05
    return [svg.rect(left, y, right - left, size * 2.5, colours.dark), _billows(puffs, colours)]


def mist(left, right, y, height, colour=WHITE, opacity=0.7):
    """A band that is thickest at `y`."""
    fill = svg.linear(alpha(colour, 0), alpha(colour, opacity), alpha(colour, 0))
    return svg.rect(left, y - height / 2, right - left, height, fill)


def light_shafts(x, y, length, angles, colour=SUNLIGHT, opacity=0.35):
    fill = svg.across(alpha(colour, opacity), alpha(colour, 0))
    for index, angle in enumerate(angles):
        half = 1.4 + index * 7 % 3
        yield svg.place(svg.polygon([(0, 0), svg.polar(length, -half), svg.polar(length, half)], fill), x, y, 1, angle)


def birds(x, y, colour, count=5, seed=0):
    chance = random.Random(seed)
    bird = svg.path("M-10-2Q-4-7 0-1Q4-7 10-3Q4-3 0 2Q-4-3-10-2z", colour)
    return [svg.place(bird, x + index * 26, y + chance.uniform(-22, 22), chance.uniform(0.6, 1.2), -10)
            for index in range(count)]


def lightning(x, y, length, colour="#c8b8ff", seed=0):
    chance = random.Random(seed)
    bolt = svg.through((x + (-1) ** step * chance.uniform(4, 26), y + length * step / 8) for step in range(9))
    return [svg.line(bolt, alpha(colour, 0.18), 18), svg.line(bolt, alpha(colour, 0.6), 7), svg.line(bolt, WHITE, 2.8)]


def motes(x, y, width, height, colour, count=30, seed=0):
    """Embers, fireflies or pollen."""
    chance = random.Random(seed)
    for _ in range(count):
        at, radius = (x + chance.random() * width, y + chance.random() * height), chance.uniform(0.9, 2.2)
        yield [svg.glow(*at, radius * 5, colour, 0.6), svg.circle(*at, radius, alpha(SUNLIGHT, 0.9))]
