"""Trees, bushes, grass and flowers."""
import random

from .. import svg
from ..ornaments import leaf
from ..palette import BONE, LEAF, PINK, WHITE, WOOD, YELLOW, alpha, darken, mix


def foliage(width, height, colours=LEAF, seed=0):
    """A leafy mass about the origin, lit from the upper left. Larger ones have more clumps, not just larger ones."""
    chance = random.Random(seed)
    size = min(width, height)
    detail = max(1, size / 55)

    def clumps(count, spread, radius, lift):
        count = round(count * detail)
        for index in range(count):
            x, y = svg.polar(spread * ((index + 0.5) / count) ** 0.5, index * 137.5 + chance.uniform(-15, 15))
            yield ((x - lift * 0.6) * width / 2, (y - lift) * height / 2,
                   size * radius * chance.uniform(0.8, 1.3) / detail ** 0.45)

    mass = list(clumps(28, 0.86, 0.18, 0))
    layers = [(mass, colours.dark), (clumps(26, 0.78, 0.14, 0.12), mix(colours.dark, colours.mid, 0.55)),
              (clumps(20, 0.62, 0.115, 0.26), colours.mid),
              (clumps(12, 0.5, 0.08, 0.38), mix(colours.mid, colours.light, 0.5)),
              (clumps(7, 0.34, 0.05, 0.5), colours.light)]
    return [[svg.circle(x, y, radius + 1.6, darken(colours.dark, 0.45)) for x, y, radius in mass],
            svg.ellipse(0, 0, width * 0.42, height * 0.42, colours.dark),
            [svg.circle(*clump, fill) for layer, fill in layers for clump in layer]]


def trunk(height, bark=WOOD):
    outline = "M-17 2Q-6-8-7-34Q-8-56-30-76L-24-81Q-8-68-2-56L0-96H7L7-60Q16-72 30-80L34-74" \
              "Q10-56 8-34Q7-8 19 2Q0 6-17 2z"
    return svg.place([svg.path(outline, svg.across(*bark), stroke=darken(bark.dark, 0.4), stroke_width=150 / height),
                      svg.line("M-2-6Q1-24-2-42M4-14V-30", alpha(bark.dark, 0.5), 1)], scale=height / 96)


def tree(height, colours=LEAF, bark=WOOD, seed=0):
    return [svg.shadow(0, 0, height * 0.42), trunk(height * 0.68, bark),
            svg.place(foliage(height * 0.95, height * 0.6, colours, seed), y=-height * 0.7)]


def cypress(height, colours=LEAF):
    crown = "M0-100C6-84 15-56 14-30Q13-7 0-6Q-13-7-14-30C-15-56-6-84 0-100z"
    fill = svg.across(colours.mid, mix(colours.mid, colours.dark, 0.6), colours.dark)
    tufts = "M-4-72q1-6 3-9M-8-52q0-7 4-12M-2-44q0-6 3-10M-9-30q-1-7 3-12M-3-20q-1-6 2-10"
    return svg.place([svg.shadow(2, 0, 20), svg.rect(-2, -9, 4, 9, WOOD.dark),
                      svg.path(crown, fill, stroke=darken(colours.dark, 0.4), stroke_width=130 / height),
                      svg.line(tufts, alpha(colours.light, 0.6), 1.6)], scale=height / 100)


def bush(width, colours=LEAF, blossom=None, seed=0):
    chance = random.Random(seed)
    blooms = blossom and [svg.place(bloom(blossom), chance.uniform(-0.38, 0.38) * width,
                                    -chance.uniform(0.1, 0.46) * width, width / 130) for _ in range(9)]
    return [svg.shadow(0, 0, width * 0.6), svg.place(foliage(width, width * 0.56, colours, seed), y=-width * 0.24),
            blooms]


def tuft(colours=LEAF):
    return svg.path("M-8 0Q-9-7-14-11Q-6-9-4-3Q-4-13-1-19Q2-11 2-3Q5-11 12-14Q8-7 8 0z",
                    svg.linear(colours.light, colours.dark))


def bloom(colours=PINK):
    petal = svg.circle(0, -4.2, 3.6, svg.linear(colours.light, colours.mid))
    return [svg.circle(0, 0.8, 7.4, alpha(colours.dark, 0.6)), svg.around(petal, 5), svg.circle(0, 0, 2.3, YELLOW.mid)]


def flower(colours=PINK):
    return [svg.line("M0 0Q2-7 0-14", LEAF.dark, 1.4), svg.place(leaf(9, LEAF, 0), angle=50),
            svg.place(bloom(colours), y=-16, scale=(0.9, 0.75))]


def fern(height, colours=LEAF):
    return [svg.place(leaf(height * (1 - abs(angle) / 220), colours, 1.2), scale=(0.6, 1), angle=angle)
            for angle in (-72, 72, -48, 48, -24, 24, 0)]


def mushroom(colours):
    spots = [svg.circle(x, y, 2, alpha(WHITE, 0.85)) for x, y in ((-7, -18), (1, -23), (8, -17))]
    return [svg.glow(0, -16, 36, colours.light, 0.5), svg.path("M-4 0L-3-14H3L5 0z", BONE, 1),
            svg.path("M-15-13Q-13-28 0-28T15-13Q0-9-15-13z", colours, 1.2), spots]


def vine(length, colours=LEAF):
    """Hangs from the origin."""
    knots = [((-1) ** step * 4, step * 13) for step in range(int(length / 13) + 1)]
    return [svg.line(svg.smooth(knots), colours.dark, 2),
            [svg.place(leaf(14, colours, 0.8), x, y, angle=180 - x * 13) for x, y in knots]]
