"""Currencies and other small objects, each drawn about the origin to fill some 70 units."""
from . import svg
from .ornaments import gem, leaf, metal, orb, rating_star, wreath
from .palette import (BLUE, CRIMSON, GOLD, ICE, INK, LEAF, PARCHMENT, RED, WHITE, WOOD, YELLOW, alpha, darken, lighten,
                      tinted)

INK_WIDTH = 2
BOLT = "M7-30L-17 5H-3L-8 30L18-8H3z"


def shine(data, width=3):
    return svg.line(data, alpha(WHITE, 0.75), width)


def diamond(colours=BLUE):
    outline = "M-18-24H18L33-7L0 30L-33-7z"
    facets = {"M-18-24L-13-7H-33z": colours.light, "M-18-24H0L-13-7z": lighten(colours.light, 0.7),
              "M0-24L13-7H-13z": lighten(colours.light, 0.3), "M0-24H18L13-7z": colours.light,
              "M-13-7H13L0 30z": lighten(colours.mid, 0.35), "M13-7H33L0 30z": colours.dark}
    return [svg.path(outline, colours.mid), [svg.path(data, fill) for data, fill in facets.items()],
            svg.path(outline, None, INK_WIDTH), svg.sparkle(-17, -19, 10)]


def coin(colours=GOLD):
    return [svg.circle(2, 2, 28, colours.dark, INK_WIDTH), svg.circle(0, 0, 28, orb(colours), INK_WIDTH),
            svg.circle(0, 0, 21.5, svg.linear(colours.mid, colours.light), stroke=colours.dark, stroke_width=1.6),
            svg.star(0, 1, 15, 7, colours, stroke=colours.dark, stroke_width=1.6), shine("M-22-11Q-18-20-9-23", 2.5)]


def coin_pile():
    flat = [svg.path("M-19 0V6A19 7 0 0 0 19 6V0z", svg.across(GOLD.mid, GOLD.light, GOLD.dark), 1.6),
            svg.ellipse(0, 0, 19, 7, svg.linear(GOLD.light, GOLD.mid), 1.6)]
    stack = [svg.place(flat, 12 + level % 2 * 2, 16 - level * 7) for level in range(6)]
    return [stack, svg.place(coin(), -11, 9, 0.72), svg.sparkle(24, -22, 8)]


def medal(colours=CRIMSON):
    tail = svg.path("M2 4L17 0L24 32L14 27L8 35z", colours, INK_WIDTH)
    return [svg.mirrored(tail), svg.star(0, -7, 27, 22, metal(), INK_WIDTH, points=12),
            svg.circle(0, -7, 17, orb(colours), 1.5), rating_star(0, -6, 12, ink=1)]


def thunderbolt():
    return [svg.place([svg.path(BOLT, YELLOW, INK_WIDTH), shine("M2-18L-10 1", 2)], scale=1.12, angle=8)]


def laurel_star(colours=BLUE):
    return [wreath(24, LEAF, leaves=5), rating_star(0, -2, 19, colours)]


def crystal(colours=ICE):
    outline = "M0-34L12-20L9 22L0 28L-9 22L-12-20z"
    spike = [svg.path(outline, colours), svg.path("M0-34L12-20L9 22L0 28L2-17z", alpha(colours.dark, 0.55)),
             svg.path("M0-34L2-17L-12-20z", alpha(WHITE, 0.7)), svg.path(outline, None, INK_WIDTH)]
    return [svg.place(spike, -16, 11, 0.68, -30), svg.place(spike, 17, 10, 0.74, 28), spike, svg.sparkle(-9, -20, 8)]


def rune_stone(colours, emblem):
    """A polished hexagonal stone with `emblem` on its face."""
    corners = [svg.polar(32, angle) for angle in range(30, 390, 60)]
    face = [svg.polar(23, angle) for angle in range(30, 390, 60)]
    return [svg.polygon(corners, colours, INK_WIDTH), svg.polygon([*corners[3:5], *face[4:2:-1]], alpha(WHITE, 0.6)),
            svg.polygon(face, svg.linear(colours.dark, colours.mid), stroke=colours.light, stroke_width=1.2), emblem,
            svg.sparkle(-20, -18, 8)]


FLASKS = {
    "vial": "M-7-24V-16Q-13-13-13-6V22Q-13 31 0 31Q13 31 13 22V-6Q13-13 7-16V-24z",
    "cone": "M-7-24V-10L-24 21Q-28 31-16 31H16Q28 31 24 21L7-10V-24z",
    "round": "M-7-24V-15A24 24 0 1 0 7-15V-24z",
    "heart": "M-7-24V-13C-32-24-38 12 0 32C38 12 32-24 7-13V-24z",
}


def potion(colours, flask="round", emblem=None):
    glass = svg.path(FLASKS[flask], alpha(ICE.light, 0.6))
    liquid = [svg.path("M-34-1Q-15-7 0-2T34-3V34H-34z", colours), svg.circle(6, 12, 3, alpha(WHITE, 0.5)),
              svg.circle(-3, 21, 2, alpha(WHITE, 0.5)), shine("M-9 2Q-12 9-9 17")]
    return [svg.rect(-6, -35, 12, 12, WOOD, 1.8, 3), glass, svg.clip(glass, liquid),
            svg.path(FLASKS[flask], None, INK_WIDTH), svg.rect(-10, -27, 20, 6, metal(), 1.6, 3), emblem]


def apple(colours):
    body = "M0-15C-14-26-31-16-29 4C-27 22-14 34 0 28C14 34 27 22 29 4C31-16 14-26 0-15z"
    return [svg.line("M0-14Q-1-25-6-30", INK, 4), svg.path(body, orb(colours), INK_WIDTH),
            svg.place(leaf(24, LEAF, 1.6), 0, -20, angle=62), shine("M-21-2Q-20-11-12-13", 4), svg.sparkle(19, -8, 7)]


def ticket(colours, emblem):
    outline = "M-33-20H33V-6A6 6 0 0 0 33 6V20H-33V6A6 6 0 0 0-33-6z"
    card = [svg.path(outline, colours, INK_WIDTH),
            svg.rect(-23, -15, 46, 30, None, radius=3, stroke=GOLD.light, stroke_width=1.5)]
    return [svg.place(svg.path(outline, tinted(colours, INK, 0.3), INK_WIDTH), 0, 4, angle=4),
            svg.place([card, emblem], y=-2, angle=-16)]


def scroll(emblem=None, seal=RED):
    roll = [svg.rect(-31, -3, 62, 6, metal(), 1.6, 3), svg.rect(-25, -6, 50, 12, PARCHMENT, 1.8, 4)]
    return [svg.rect(-22, -24, 44, 48, PARCHMENT, 1.8), emblem, svg.place(roll, y=-26), svg.place(roll, y=26),
            gem(19, 21, 6, seal)]


def chest(colours=WOOD, trim=GOLD, opened=False):
    straps = svg.mirrored(svg.rect(17, 0, 8, 27, metal(trim), 1.4))
    box = [svg.rect(-31, 0, 62, 27, colours, INK_WIDTH, 3), svg.line("M-29 14H29", alpha(INK, 0.3), 1), straps,
           svg.rect(-33, 23, 66, 6, metal(trim), 1.6, 2), svg.rect(-33, -3, 66, 7, metal(trim), 1.6, 2)]
    clasp = [svg.path("M-8-6H8V8L0 14L-8 8z", metal(trim), 1.6), gem(0, 2, 3.6, RED, 1)]
    return [_raised_lid(colours, trim) if opened else _closed_lid(colours, trim), box, clasp]


def _closed_lid(colours, trim):
    return [svg.path("M-31 0Q-33-26-16-26H16Q33-26 31 0z", colours, INK_WIDTH), shine("M-10-20H8", 2.5),
            svg.mirrored(svg.path("M17 0Q18-18 11-26H19Q27-20 25 0z", metal(trim), 1.4))]


def _raised_lid(colours, trim):
    hoard = [svg.place(coin(), x, y, 0.26) for x, y in ((-10, -9), (8, -10), (-21, -4), (20, -4), (-6, -3))]
    return [svg.path("M-28 0L-33-28Q0-38 33-28L28 0z", metal(trim), INK_WIDTH),
            svg.path("M-24 0L-28-25Q0-32 28-25L24 0z", darken(colours.dark, 0.3), 1.2),
            svg.glow(0, -8, 34, GOLD.light), hoard, svg.place(diamond(), 8, -7, 0.3), svg.sparkle(-16, -20, 7)]
