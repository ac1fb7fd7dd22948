"""Weapons, rings and the exclusive weapons, each about the origin and some 70 across."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import gem, leaf, lozenge, meander, metal, orb
from kit.palette import BLUE, GOLD, INK, LEAF, PURPLE, STEEL, WHITE, WOOD, alpha
from kit.treasures import shine

from .finishes import EDGE

BLADES = ("M-5 14V-32L0-42L5-32V14z", "M-4 14Q-3-4-7-22Q-6-34 0-45Q6-34 7-22Q3-4 4 14z",
          "M-7 14L-5 4L-9-2L-6-8L-9-30L0-46L9-30L6-8L9-2L5 4L7 14z")
GUARDS = ("M-13 13H13V19H-13z", "M0 11Q10 15 19 7Q18 21 0 21Q-18 21-19 7Q-10 15 0 11z")


def rod(data, colours, width):
    return [svg.line(data, INK, width + 2 * EDGE), svg.line(data, colours.mid, width),
            svg.line(data, alpha(colours.light, 0.8), width / 3)]


def sword(finish):
    outline = BLADES[(finish.grade - 1) // 2]
    faces = svg.across(finish.plate.light, (0.5, finish.plate.light), (0.5, finish.plate.mid), finish.plate.dark)
    parts = [svg.path(outline, faces, EDGE), finish.grade > 3 and svg.line("M0 8V-24", finish.stone.mid, 2.2),
             svg.rect(-3, 18, 6, 17, finish.cloth, EDGE), svg.line("M-3 25l6-2M-3 30l6-2", INK, 0.8),
             finish.wings(3, 17, 0.36), svg.path(GUARDS[finish.grade > 2], finish.trim, EDGE), finish.gem(0, 16, 4),
             finish.gem(0, 38, 4)]
    return svg.place(parts, angle=45)


def arrow(finish):
    fletching = svg.path("M-22 0L-28-6H-36L-31 0L-36 6H-28z", finish.cloth, 1.2)
    return [rod("M-30 0H28", WOOD, 1.6), fletching, svg.path("M25-6L42 0L25 6L28 0z", finish.plate, 1.4)]


def bow(finish):
    limb = "M15 0Q17-22-6-33Q-10-36-6-42Q-16-37-10-29Q8-18 8 0z" if finish.grade > 2 else \
        "M14 0Q14-24-9-38L-11-34Q8-20 8 0z"
    half = [finish.grade > 4 and [svg.place(leaf(17, finish.trim), x, y, angle=turn)
                                  for x, y, turn in ((3, -25, 10), (9, -17, 28), (12, -9, 45))],
            svg.line("M-10-33L-20 0", WHITE, 1.2), svg.path(limb, finish.plate if finish.grade > 1 else WOOD, EDGE),
            finish.grade > 3 and finish.gem(4, -22, 3.2)]
    grip = svg.rect(6, -8, 11, 16, finish.trim, EDGE, 3)
    return svg.place([half, svg.place(half, scale=(1, -1)), grip, arrow(finish)], angle=-45)


def staff(finish):
    claw = svg.path("M2-10Q20-14 17-30Q16-37 10-42Q13-32 10-25Q7-19 0-18z", finish.plate, EDGE)
    stone = lozenge(0, -31, 8, 14, finish.stone, 1.4) if finish.grade % 2 == 0 else gem(0, -28, 9, finish.stone, 1.4)
    head = [finish.grade > 1 and svg.glow(0, -28, 26, finish.stone.light), finish.wings(4, -12, 0.42),
            svg.mirrored(claw) if finish.grade > 2 else claw, stone]
    return svg.place([rod("M0-14V42", WOOD if finish.grade < 4 else finish.cloth, 4), head,
                      svg.rect(-6, -15, 12, 7, finish.trim, 1.4, 2), svg.rect(-4, 36, 8, 8, finish.trim, 1.4, 3)],
                     -1, 1, angle=40)


def lyre(finish):
    body = finish.plate if finish.grade > 1 else WOOD
    arm = svg.path("M6 27C34 22 30-4 20-16Q16-26 27-27Q24-36 15-31Q7-25 13-12C19 0 20 12 6 15z", body, EDGE)
    reach = 1 + finish.grade // 3
    strings = [svg.line(f"M{step * 9 / reach:.1f} -19L{step * 6 / reach:.1f} 18", WHITE, 1.1)
               for step in range(-reach, reach + 1)]
    return [finish.wings(16, 8, 0.36), strings, rod("M-20-19H20", finish.trim, 2.6), svg.mirrored(arm),
            svg.rect(-12, 27, 24, 6, finish.trim, EDGE, 2), svg.ellipse(0, 20, 15, 9, finish.trim, EDGE),
            finish.gem(0, 20, 4.5), finish.grade > 2 and svg.mirrored(finish.gem(22, 5, 3))]


def _ring(finish, setting):
    hoop = svg.path("M0-15A23 23 0 1 0 .1-15zM0-6A15 15 0 1 1-.1-6z", metal(finish.plate), EDGE, fill_rule="evenodd")
    shoulders = finish.grade > 2 and svg.mirrored(finish.gem(17, -3, 3.6))
    return svg.place([finish.wings(8, -14, 0.42), hoop, shoulders, svg.place(setting, y=-16)], y=2, angle=15)


def signet_ring(finish):
    return _ring(finish, [svg.rect(-14, -12, 28, 23, finish.trim, EDGE, 5),
                          svg.rect(-9, -8, 18, 15, finish.stone, 1.2, 3),
                          shine("M-5-4H2", 2)])


def leaf_ring(finish):
    return _ring(finish, [svg.mirrored(svg.place(leaf(21, finish.trim), angle=62)),
                          svg.place(leaf(27, finish.stone), y=8)])


def crystal_ring(finish):
    return _ring(finish, [svg.path("M-15-5L-9 9H9L15-5L0 2z", finish.trim, EDGE), lozenge(0, -4, 11, 15, finish.stone)])


def sun_ring(finish):
    return _ring(finish, [svg.star(0, 0, 17, 11, finish.trim, 1.4, points=8), gem(0, 0, 8.5, finish.stone)])


def sky_shield(finish):
    keys = svg.around(meander(-3.6, -26.5, 7.2, 4.6, GOLD.light), 20)
    return [finish.wings(14, 2, 0.42), svg.circle(0, 0, 32, metal(), EDGE), svg.circle(0, 0, 28, BLUE.dark, 1), keys,
            svg.circle(0, 0, 20, orb(BLUE), 1.2), glyph("eagle-emblem", 0, 0, 29, GOLD, 0.8)]


def chalice(finish):
    grapes = [gem(x, y, 3.3, PURPLE, 0.8) for x, y in ((-6, -12), (0, -13), (6, -12), (-3, -7), (3, -7), (0, -2))]
    return [svg.mirrored(rod("M20-20C38-24 34 2 12 2", GOLD, 2.6)),
            svg.path("M-4 8Q-3 24-17 29V33H17V29Q3 24 4 8z", metal(), EDGE),
            svg.path("M-23-25Q-24 10 0 12Q24 10 23-25z", orb(GOLD), EDGE), svg.ellipse(0, -25, 23, 6, GOLD.light, EDGE),
            svg.ellipse(0, -24.5, 19, 3.8, PURPLE.dark), svg.mirrored(svg.place(leaf(12, LEAF, 0.8), 6, -12, angle=85)),
            grapes, finish.gem(0, 17, 4.5)]


def trident(finish):
    tine = svg.path("M0-6Q19-6 19-26L23-25L17-41L10-25L14-26Q14-12 0-12z", STEEL, EDGE)
    return svg.place([rod("M0-10V44", GOLD, 3.6), svg.mirrored(tine),
                      svg.path("M-2.5-8V-32H-6L0-48L6-32H2.5V-8z", STEEL, EDGE),
                      svg.path("M-9-9Q0-17 9-9L4 3H-4z", GOLD, 1.4), gem(0, -7, 4, BLUE), finish.gem(0, 44, 3)],
                     -2, 2, angle=40)


def sun_bow(finish):
    return [svg.star(0, 0, 30, 19, alpha(GOLD.light, 0.7), points=12), bow(finish._replace(plate=GOLD, trim=STEEL))]
