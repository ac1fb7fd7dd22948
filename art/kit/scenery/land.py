"""Mountains, hills, rocks, water and floors."""
import random

from .. import svg
from ..ornaments import meander
from ..palette import GOLD, INK, LEAF, SEA, STONE, WHITE, alpha, darken, lighten, mix


def _slope(start, end, roughness, chance, steps=6):
    """A jagged way from one point to another."""
    def between(share):
        return [start[axis] + (end[axis] - start[axis]) * share + chance.uniform(-1, 1) * roughness for axis in (0, 1)]

    return [start, *(between(step / steps) for step in range(1, steps)), end]


def mountain(width, height, colours, snow=False, seed=0):
    """Lit from the left, and paler towards its foot."""
    chance = random.Random(seed)
    peak, rough = (chance.uniform(-0.08, 0.08) * width, -height), height * 0.045
    left, right = (_slope(peak, (side * width / 2, 0), rough, chance) for side in (-1, 1))
    spine = _slope(peak, (width * 0.1, 0), rough * 1.6, chance)
    body = svg.polygon([*left, *reversed(right)], svg.linear(colours.mid, colours.light))
    snow_line = [(width * (step / 16 - 0.5), -height * (0.62 + step % 2 * chance.uniform(0.05, 0.14)))
                 for step in range(17)]
    cap = snow and svg.clip(body, svg.polygon([*snow_line, (width, -height * 2), (-width, -height * 2)], WHITE))
    gullies = [svg.polygon([(x, y), (x + rough, y + height * 0.3), (x + rough * 3, y + height * 0.2)],
                           alpha(colours.dark, 0.2)) for x, y in left[1:4]]
    shade = svg.polygon([*spine, *reversed(right)], svg.linear(alpha(colours.dark, 0.7), alpha(colours.dark, 0.15)))
    return [body, cap, gullies, shade]


def mountain_range(left, right, height, colours, snow=False, seed=0):
    chance = random.Random(seed)
    peaks = [(chance.uniform(0.55, 1) * height, x + chance.uniform(-0.3, 0.3) * height)
             for x in range(left, right + height, height)]
    return [svg.place(mountain(tall * 2.7, tall, colours, snow and tall > height * 0.75, seed + index), x)
            for index, (tall, x) in enumerate(sorted(peaks, reverse=True))]


def hills(left, right, height, colours=LEAF, span=220, seed=0):
    chance = random.Random(seed)
    crests = [(x, -height * (chance.uniform(0.7, 1) if index % 2 else chance.uniform(0.2, 0.5)))
              for index, x in enumerate(range(left, right + span, span))]
    outline = svg.smooth(crests)
    return [svg.path(f"{outline}V4H{left}z", svg.linear(colours.mid, colours.dark)),
            svg.line(outline, alpha(colours.light, 0.8), 2.5)]


def rock(width, height, colours=STONE, seed=0):
    chance = random.Random(seed)
    outline = [((x + chance.uniform(-0.05, 0.05)) * width, y * height * chance.uniform(0.88, 1.05)) for x, y in
               ((-0.5, 0), (-0.42, -0.55), (-0.18, -1), (0.2, -0.92), (0.43, -0.5), (0.5, 0), (0.08, 0.1))]
    knot = (width * 0.06, -height * 0.55)
    return [svg.shadow(width * 0.08, 0, width * 0.7, width * 0.16), svg.polygon(outline, colours.mid),
            svg.polygon([*outline[1:4], knot], colours.light), svg.polygon([*outline[3:], knot], colours.dark),
            svg.polygon(outline, None, stroke=darken(colours.dark, 0.5), stroke_width=1.6)]


def floating_island(width, turf=LEAF, stone=STONE, seed=0):
    """Its flat top is centred on the origin."""
    root = svg.place(mountain(width, width * 0.55, stone._replace(light=stone.dark), seed=seed), scale=(1, -1))
    return [root, svg.ellipse(0, 3, width * 0.52, width * 0.075, turf.dark),
            svg.ellipse(0, 0, width * 0.51, width * 0.06, svg.linear(turf.light, turf.mid))]


def sea(left, right, top, bottom, colours=SEA, seed=0):
    chance = random.Random(seed)
    yield svg.rect(left, top, right - left, bottom - top, svg.linear(colours.dark, (0.55, colours.mid), colours.light))
    for _ in range(int((right - left) * (bottom - top) / 900)):
        nearness = chance.random()
        size = 5 + nearness * 16
        crest = f"M{chance.uniform(left, right):.1f} {top + 2 + nearness * (bottom - top - 4):.1f}" \
                f"q{size:.1f} {-size / 4:.1f} {size * 2:.1f} 0"
        yield svg.line(crest, alpha(WHITE, chance.uniform(0.2, 0.7)), 0.8 + nearness * 1.4)


def paving(half_width, depth, colours, rows=9, seed=0):
    """Flagstones in perspective, from the horizon at y = 0 down to `depth`."""
    chance = random.Random(seed)
    edges = [depth * (0.35 * row / rows + 0.65 * (row / rows) ** 2) for row in range(rows + 1)]
    yield svg.rect(-half_width, 0, half_width * 2, depth, mix(colours.mid, colours.dark, 0.75))
    for row, (far, near) in enumerate(zip(edges, edges[1:])):
        narrow, wide = (64 + y * 0.26 for y in (far, near))
        reach = int(half_width / narrow) + 1
        for column in range(-reach - 1, reach + 1):
            start = column + row % 2 / 2
            corners = [(start * narrow + 1, far + 0.8), ((start + 1) * narrow - 1, far + 0.8),
                       ((start + 1) * wide - 1, near - 0.8), (start * wide + 1, near - 0.8)]
            tone = mix(mix(colours.light, colours.mid, near / depth), colours.dark, chance.uniform(0, 0.2))
            yield [svg.polygon(corners, tone), svg.line(svg.through(corners[:2]), lighten(tone, 0.4), 1.2)]
            if chance.random() < 0.14:
                crack = _slope(corners[0], ((start + 0.55) * wide, (far + near) / 2), (near - far) * 0.12, chance, 4)
                yield svg.line(svg.through(crack), alpha(colours.dark, 0.6), 1)


def mosaic(radius, colour=GOLD.dark, squash=0.34):
    """A round inlay with a meander border and a sun, lying on the floor about the origin."""
    rings = [svg.circle(0, 0, ring, None, stroke=colour, stroke_width=2.2) for ring in (200, 172, 76)]
    inlay = [svg.circle(0, 0, 186, None, stroke=alpha(colour, 0.25), stroke_width=28), rings,
             svg.around(meander(-14.5, -194, 29, 17, colour), 40),
             svg.star(0, 0, 70, 26, alpha(colour, 0.6), points=16)]
    return svg.place(inlay, scale=(radius / 200, radius / 200 * squash))


def road(depth, colours, far_width=50, near_width=520):
    """A winding track from the origin down to the viewer."""
    shares = [step / 6 for step in range(7)]
    bends = (0, 22, -26, -34, 10, 40, 10)
    sides = [[(bend * (0.5 + share) + side * (far_width + (near_width - far_width) * share ** 1.5) / 2, depth * share)
              for share, bend in zip(shares, bends)] for side in (-1, 1)]
    outline = svg.smooth(sides[0]) + "L" + svg.smooth(reversed(sides[1]))[1:] + "z"
    return svg.path(outline, svg.linear(colours.light, colours.mid), stroke=alpha(colours.dark, 0.5), stroke_width=4)


def scatter(draw, count, half_width, depth, seed=0, keep=lambda x, y: True):
    """Strews `draw(chance)` over the ground, larger and in front as it nears. `keep` can spare an area."""
    chance = random.Random(seed)
    spots = sorted((depth * chance.random() ** 1.4, chance.uniform(-half_width, half_width)) for _ in range(count))
    return [svg.place(draw(chance), x, y, 0.4 + y / 330, flip=chance.random() < 0.5) for y, x in spots if keep(x, y)]


def vignette(x, y, width, height, colour=INK, opacity=0.4):
    return svg.rect(x, y, width, height, svg.radial((0.6, alpha(colour, 0)), (1, alpha(colour, opacity)), radius=0.75))
