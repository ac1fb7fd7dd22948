"""The recipe boards of the obtain viewer, one for each number of materials, which lead from the materials' sockets
up to the thing they make; and the frame over the last crumb of the viewer's trail."""
from kit import svg
from kit.ornaments import meander, metal
from kit.outputs import Picture
from kit.palette import GOLD, INK, PARCHMENT, WOOD, WHITE, alpha, darken, lighten
from kit.paths import UI

BOARD = (440, 270)
TARGET_Y = 64
MATERIAL_Y = 174
COUNT_Y = 232
TARGET_RADIUS, MATERIAL_RADIUS = 44, 37
SPACING = {1: 0, 2: 210, 3: 135, 4: 90}


def socket(x, y, radius, rim=GOLD):
    """A sunken round seat with a metal rim, on which an icon rests."""
    return [svg.circle(x, y + 3, radius + 3, alpha(INK, 0.25)),
            svg.circle(x, y, radius + 2, metal(rim), 1.6),
            svg.circle(x, y, radius - 3, svg.radial(lighten(PARCHMENT.dark, 0.1), darken(PARCHMENT.dark, 0.18)),
                       stroke=alpha(INK, 0.35), stroke_width=1.2)]


def board(count):
    """Parchment inside a thin gold rim, with a bright path from every material socket up to the target's."""
    width, height = BOARD
    centre = width / 2
    spacing = SPACING[count]
    xs = [centre + spacing * (index - (count - 1) / 2) for index in range(count)]
    top = TARGET_Y + TARGET_RADIUS + 2
    junction = MATERIAL_Y - MATERIAL_RADIUS - 8
    paths = []
    for x in xs:
        route = f"M{x} {MATERIAL_Y}V{junction}H{centre}V{top + 6}"
        paths.append(svg.line(route, WOOD.dark, 10, stroke_linejoin="round", stroke_linecap="round"))
        paths.append(svg.line(route, GOLD.light, 5, stroke_linejoin="round", stroke_linecap="round"))
    arrow = svg.path(f"M{centre - 10} {top + 10}L{centre} {top - 2}L{centre + 10} {top + 10}Z", GOLD.light, 1.6)
    plates = [svg.rect(x - 38, COUNT_Y - 14, 76, 28, alpha(WOOD.dark, 0.75), 1.2, 14) for x in xs]
    return [svg.rect(4, 6, width - 8, height - 8, alpha(INK, 0.2), radius=18),
            svg.rect(2, 2, width - 4, height - 6, svg.linear(lighten(PARCHMENT.light, 0.2), PARCHMENT.mid,
                                                           PARCHMENT.dark), radius=18),
            svg.rect(2, 2, width - 4, height - 6, None, radius=18, stroke=metal(), stroke_width=3),
            meander(20, height - 18, width - 40, 8, alpha(WOOD.light, 0.4)),
            svg.glow(centre, TARGET_Y, 70, alpha(GOLD.light, 0.9), 0.7),
            paths, arrow, socket(centre, TARGET_Y, TARGET_RADIUS),
            [socket(x, MATERIAL_Y, MATERIAL_RADIUS) for x in xs], plates]


def marker():
    """A polished gold frame laid over the last crumb of the trail, which it rings, with two sparks on its corners."""
    half = 49
    frame = svg.rect(-half, -half, 2 * half, 2 * half, None, radius=14, stroke=metal(), stroke_width=5)
    inner = svg.rect(-half + 5, -half + 5, 2 * half - 10, 2 * half - 10, None, radius=10,
                     stroke=alpha(GOLD.light, 0.85), stroke_width=1.5)
    return [svg.halo(alpha(GOLD.light, 0.9), 3, frame), inner,
            svg.sparkle(half - 5, -half + 5, 9, WHITE), svg.sparkle(-half + 5, half - 5, 6, WHITE)]


def outputs():
    yield Picture.centred(f"{UI}/synthesis/synImg0.png", (108, 108), marker())
    for count in SPACING:
        yield Picture(f"{UI}/synthesis/synImg{count}.png", BOARD, board(count))
