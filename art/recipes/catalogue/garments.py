"""Armour, cloaks, boots and headgear, each about the origin and some 70 across."""
from kit import svg
from kit.ornaments import leaf, lozenge, meander, metal, orb, wing
from kit.palette import CRIMSON, INK, LEAF, MARBLE, WOOD, alpha, darken, tinted
from kit.treasures import shine

from .finishes import EDGE

TORSO = "M-9-28Q0-20 9-28L21-24Q17-12 20-6Q14 4 15 14H-15Q-14 4-20-6Q-17-12-21-24z"
CREASE = alpha(INK, 0.35)


def _skirt(finish):
    return [svg.place(svg.path("M-4 0H4V17L0 21L-4 17z", finish.cloth, 1.3), step * 6.4, 12, angle=step * -7)
            for step in (-2, 2, -1, 1, 0)]


def _belt(finish, y, half):
    return [svg.rect(-half, y - 3, half * 2, 6, finish.trim, 1.3, 2), finish.gem(0, y, 4)]


def _pauldron(finish):
    spike = finish.grade > 3 and svg.path("M22-26L33-35L29-21z", finish.trim, 1.3)
    return [spike, finish.grade > 2 and svg.path("M20-16L32-15L33-7L22-9z", finish.trim, 1.3),
            svg.path("M14-27Q32-32 33-13Q20-12 14-27z", finish.plate, EDGE)]


def cuirass(finish):
    muscles = svg.line("M0-18V8M-15-9Q-7-2 0-8Q7-2 15-9M-7 2H7", CREASE, 1.4)
    return [finish.wings(14, -8, 0.4, 6), _skirt(finish), svg.path(TORSO, orb(finish.plate), EDGE), muscles,
            shine("M-13-19L-12-13", 2.4), finish.piping("M-9-26Q0-18 9-26"), _belt(finish, 13, 16),
            finish.grade > 1 and svg.mirrored(_pauldron(finish)), finish.grade > 3 and finish.gem(0, -13, 4.5)]


def jerkin(finish):
    leaves = [svg.place(leaf(18, finish.plate), 15, -25, angle=angle) for angle in (135, 105, 75)[:finish.grade // 2]]
    hem = svg.path("M-15 12L-21 30L-4 33L0 20L4 33L21 30L15 12z", tinted(finish.cloth, INK, 0.2), EDGE)
    return [hem, svg.path(TORSO, finish.cloth, EDGE), svg.line("M-4-20L4-15L-4-10M4-20L-4-15L4-10", INK, 1),
            svg.path("M15-26L20-22L-11 12L-15 7z", WOOD, 1.2), _belt(finish, 13, 16), svg.mirrored(leaves),
            finish.gem(4, -8, 3.4)]


def _gown(finish, sleeve):
    body = svg.path("M-8-29Q0-22 8-29L16-25L12-2L22 32Q0 37-22 32L-12-2L-16-25z", finish.cloth, EDGE)
    return [svg.mirrored(svg.path(sleeve, tinted(finish.cloth, INK, 0.15), EDGE)), body,
            svg.line("M-6 4L-10 26M6 4L10 26", CREASE, 1.2),
            finish.grade > 2 and svg.clip(body, meander(-22, 26, 44, 5, finish.trim.dark))]


def wizard_robe(finish):
    collar = svg.path("M0-16L8-35L21-33L15-22z", finish.plate, 1.4)
    return [_gown(finish, "M15-25Q28-16 34 8L22 14L12-10z"), svg.mirrored(finish.piping("M31 6L23 10")),
            finish.grade > 1 and svg.mirrored(collar), _belt(finish, -1, 13),
            finish.grade > 3 and svg.star(0, 15, 7, 3, finish.trim, 1), finish.gem(0, -17, 3.6)]


def priest_robe(finish):
    stole = svg.path("M7-29L14-27L10 22L3 19z", finish.plate, 1.3)
    return [finish.wings(12, -16, 0.42), _gown(finish, "M15-25Q27-22 29-7L14-5z"), svg.mirrored(stole),
            svg.star(0, -12, 8, 5, finish.trim, 1.1, points=8), finish.gem(0, -12, 3.4)]


def _cloak(finish, hem, collar):
    """`hem` runs from (31, 27) to (-31, 27)."""
    outline = f"M-15-22Q0-28 15-22Q25-4 31 27{hem}Q-25-4-15-22z"
    cloth = svg.path(outline, finish.cloth, EDGE)
    border = finish.grade > 2 and svg.clip(cloth, finish.piping(f"M31 27{hem}", 9))
    lining = svg.path("M0-18Q8 4 13 40H-13Q-8 4 0-18z", darken(finish.cloth.dark, 0.35), 1.2)
    return [finish.wings(12, -14, 0.42), cloth, border, svg.clip(cloth, lining), svg.path(outline, None, EDGE),
            svg.line("M-14-10L-21 20M14-10L21 20", CREASE, 1.3), collar, finish.gem(0, -16, 3 + finish.grade * 0.4)]


def war_cloak(finish):
    fur = [svg.circle(x, y, 7, finish.plate, 1.4) for x, y in ((19, -18), (13, -23), (6, -21))]
    return _cloak(finish, "Q0 38-31 27", svg.mirrored(fur))


def hunter_cloak(finish):
    hood = [svg.path("M-15-17Q-16-31 0-37Q16-31 15-17Q0-9-15-17z", finish.cloth, EDGE),
            svg.path("M-8-19Q-7-28 0-30Q7-28 8-19Q0-15-8-19z", INK)]
    return _cloak(finish, "L22 23L18 33L9 27L0 34L-9 27L-18 33L-22 23L-31 27", hood)


def wizard_cloak(finish):
    collar = svg.path("M0-16Q6-30 24-35Q18-26 17-17z", finish.plate, EDGE)
    return _cloak(finish, "Q22 22 16 33Q8 24 0 34Q-8 24-16 33Q-22 22-31 27", svg.mirrored(collar))


def priest_cloak(finish):
    mantle = svg.path("M-11-27Q0-22 11-27Q22-20 23-8Q12-2 0-13Q-12-2-23-8Q-22-20-11-27z", MARBLE, EDGE)
    return _cloak(finish, "Q24 36 16 30Q8 38 0 31Q-8 38-16 30Q-24 36-31 27", mantle)


def _pair(finish, boot):
    heel_wing = finish.grade > 3 and svg.place(wing(MARBLE if finish.grade == 6 else finish.trim, 1.8), -8, 4, 0.36,
                                               flip=True)
    return [svg.place(svg.hazed(INK, 0.25, boot), 9, -4, 0.95), svg.place([boot, heel_wing], -5, 3)]


def _sole(finish):
    return svg.rect(-14, 24, 41, 5, tinted(finish.trim, INK, 0.3), 1.4, 2)


BOOT = "M-13-24H8Q6-4 8 10Q26 14 26 25H-13Q-15 14-11 6Q-15-8-13-24z"


def greaves(finish):
    return _pair(finish, [svg.path(BOOT, svg.across(*finish.plate), EDGE), _sole(finish),
                          svg.line("M-11 7Q-2 12 8 10M13 12Q8 17 9 24M20 16Q16 19 16 24", INK, 1.1),
                          svg.path("M-15-26L0-31L11-26L9-15L0-10L-13-15z", finish.trim, EDGE),
                          finish.gem(-1, -21, 3.8)])


def hunter_boots(finish):
    cuff = svg.path("M-15-27H10L12-13L5-17L-2-11L-8-17L-16-13z", finish.plate, EDGE)
    return _pair(finish, [svg.path(BOOT, finish.cloth, EDGE), _sole(finish), cuff,
                          finish.piping("M-11-5L6-2M-10 5L7 7", 3), finish.gem(0, 6, 3)])


def slippers(finish):
    shoe = "M-13-12L-3-6L8-14Q6 2 9 11Q22 18 28 6Q33 26 12 28H-12Q-16 16-11 8z"
    return _pair(finish, [svg.path(shoe, finish.cloth, EDGE), finish.piping("M-11-8L-3-3L6-9M-11 24H14", 3),
                          finish.gem(28, 5, 3.2), lozenge(0, 10, 4.5, 6.5, finish.stone)])


def sandals(finish):
    straps = "M-11-18L6-9L-10 0L8 10L-11 22M6-18L-11-9L6 0L-10 10L8 23M16 14L14 23"
    return _pair(finish, [svg.path(BOOT, MARBLE, EDGE), svg.line(straps, finish.cloth.dark, 2.8), _sole(finish),
                          svg.rect(-15, -26, 25, 7, finish.plate, 1.4, 3), finish.gem(-2, -22, 3.4)])


def helmet(finish):
    plume = finish.cloth if finish.grade > 3 else CRIMSON
    crest = [svg.path("M-6-14L-20-28Q0-44 20-28L6-14z", plume, EDGE),
             svg.line("M-3-20L-10-31M0-20V-34M3-20L10-31", CREASE, 1.2)]
    shell = svg.path("M-22 4Q-23-21 0-21T22 4L24 24L7 34L6 13Q16 11 16 3L3 5V17L0 20L-3 17V5L-16 3Q-16 11-6 13L-7 34"
                     "L-24 24z", orb(finish.plate), EDGE)
    return [finish.wings(16, 0, 0.38), finish.grade > 1 and crest, svg.rect(-18, 0, 36, 27, INK), shell,
            finish.grade > 2 and finish.piping("M-20-2Q-8-5 0 0Q8-5 20-2", 3), shine("M-15-8Q-13-14-7-16", 2.4),
            finish.gem(0, -8, 3.8)]


def hunter_cap(finish):
    plumes = [svg.place(leaf(38 - index * 5, colours, 1.4), 6, 8, (0.7, 1), 18 + index * 20)
              for index, colours in enumerate((finish.stone, finish.plate, LEAF)[:(finish.grade + 1) // 2])]
    return [svg.path("M-25 14Q-16-20 4-24Q18-12 26 14z", finish.cloth, EDGE),
            finish.piping("M-20 5Q0-3 21 3", 4), plumes,
            svg.path("M-35 20Q-8 14 28-1Q33 10 28 21Q-4 27-35 20z", tinted(finish.cloth, INK, 0.2), EDGE),
            finish.gem(10, 13, 4.5)]


def crown(finish):
    points = "M-23 22L-29-14L-13 2L0-26L13 2L29-14L23 22z" if finish.grade < 4 else \
        "M-23 22L-31-10L-19 2L-16-20L-7-2L0-29L7-2L16-20L19 2L31-10L23 22z"
    return [finish.grade > 2 and svg.path("M-22 12C-28-24 28-24 22 12z", finish.cloth, EDGE),
            finish.wings(16, 18, 0.36), svg.path(points, metal(finish.plate), EDGE),
            svg.path("M-25 17Q0 22 25 17V25Q0 31-25 25z", finish.trim, EDGE), lozenge(0, 6, 6, 9, finish.stone),
            finish.grade > 1 and svg.mirrored(finish.gem(15, 11, 3)), finish.gem(0, -28, 3.4)]


def circlet(finish):
    halo = finish.grade > 3 and svg.ellipse(0, -23, 19, 6, None, stroke=finish.trim.light, stroke_width=3.5)
    leaves = [svg.place(leaf(17, finish.plate), x, y, angle=angle)
              for x, y, angle in ((25, 6, 10), (19, 12, 22), (11, 15, 30))[3 - (finish.grade + 1) // 2:]]
    return [halo, finish.wings(18, 6, 0.34),
            svg.mirrored(svg.path("M20 12Q30 22 24 33L17 28Q21 22 15 15z", finish.cloth, 1.3)),
            svg.ellipse(0, 6, 26, 11, None, 7.5),
            svg.ellipse(0, 6, 26, 11, None, stroke=finish.plate, stroke_width=4.5),
            svg.mirrored(leaves), svg.path("M0-5Q15 14 0 25Q-15 14 0-5z", finish.trim, EDGE), finish.gem(0, 13, 4.8)]
