"""The chat emoticons: a round face put together from eyes, a mouth and props, or an object."""
from pathlib import PurePosixPath

from kit import svg
from kit.config import table
from kit.glyphs import glyph
from kit.ornaments import orb, wing
from kit.outputs import Picture
from kit.palette import (BLUE, BONE, GOLD, GREEN, ICE, INK, MARBLE, ORANGE, PINK, POISON, PURPLE, RED, SKIN, WHITE,
                         WOOD, Ramp, alpha)

SIZE = (48, 48)
COMPLEXION = Ramp("#fff6a8", "#ffd23c", "#ee9a1c")


def stroke(data):
    return svg.line(data, INK, 1.9)


def wide_eyes(look_x=0, look_y=0, pupil=2.2):
    return [[svg.circle(x, -4, 5, WHITE, 1.2), svg.circle(x + look_x, look_y - 4, pupil, INK)] for x in (-7, 7)]


def drop(x, y, scale=1, colours=ICE):
    return svg.place(svg.path("M0-6Q7 4 0 5Q-7 4 0-6z", colours, 1), x, y, scale)


def heart(x, y, scale):
    return svg.place(svg.path("M0 18C-32-4-16-27 0-11C16-27 32-4 0 18z", orb(RED), 1.3 / scale), x, y, scale)


def hand(x, y, angle=0):
    outline = "M-5 5L-8-1L-5-1V-7Q-3-9-2-7Q0-10 2-7Q5-9 5-5V3Q2 8-5 5z"
    return svg.place(svg.path(outline, SKIN, 1.2), x, y, angle=angle)


def prop(name, x, y, size, colours):
    return glyph(name, x, y, size, colours, 1.3)


def face(*features, colours=COMPLEXION):
    return [svg.circle(0, 1, 19, orb(colours), 1.7), svg.ellipse(-7, -12, 5, 2.4, alpha(WHITE, 0.6)), features]


DOTS = svg.mirrored(svg.ellipse(7, -3, 2.3, 3.4, INK))
MERRY = svg.mirrored(stroke("M3-2Q7-9 11-2"))
SHUT = svg.mirrored(stroke("M3-4Q7 0 12-4"))
SQUEEZED = svg.mirrored(stroke("M11-8L4-4L11-1"))
SLY = [[stroke(f"M{x - 5} -5h10"), svg.circle(x + 2, -3, 2, INK)] for x in (-7, 7)]
SPIRALS = [svg.line(f"M{x} -3a1.5 1.5 0 1 1 2-1a3 3 0 1 1-5-2a5 5 0 0 1 8 3", INK, 1.3) for x in (-8, 7)]
SHADES = [svg.mirrored(svg.path("M1-8H17Q16 3 8 2Q2 1 1-8z", INK)), stroke("M-3-7H3"), svg.line("M-12-5l3 3", WHITE, 1)]
ANGRY = svg.mirrored(stroke("M3-7L12-11"))
WORRIED = svg.mirrored(stroke("M4-12L12-9"))
BLUSH = svg.mirrored(svg.ellipse(12, 4, 4.5, 2.8, alpha(RED.mid, 0.5)))
SMILE = stroke("M-7 8Q0 15 7 8")
SMIRK = stroke("M-5 11Q4 13 9 6")
FLAT = stroke("M-5 10H5")
FROWN = stroke("M-6 12Q0 6 6 12")
WAVY = stroke("M-8 11q2-3 4 0t4 0t4 0t4 0")
GAPE = svg.ellipse(0, 11, 4, 5.5, RED.dark, 1.4)
LAUGH = [svg.path("M-10 5H10Q9 16 0 16T-10 5z", RED.dark, 1.4), svg.ellipse(0, 13, 4.5, 2.3, PINK.mid)]
WAIL = svg.path("M-8 15Q-7 4 0 4T8 15z", RED.dark, 1.4)
TEETH = [svg.path("M-11 5H11Q9 14 0 14T-11 5z", WHITE, 1.4), svg.line("M-5 5v8M0 5v9M5 5v8", INK, 0.8)]
TEARS = svg.mirrored(svg.path("M8-1H13L15 19H9z", ICE, 0.8))
HORNS = svg.mirrored(svg.path("M8-15Q15-17 17-23Q21-14 15-9z", RED, 1.3))
SNOUT = [svg.ellipse(0, 7, 8, 6, PINK.mid, 1.3), svg.mirrored(svg.ellipse(3, 7, 1.3, 2.2, INK))]

EMOTICONS = {
    "baibai": face(MERRY, SMILE, hand(16, 11, 20)),
    "baiyan": face(wide_eyes(1, -2.6, 1.8), FLAT),
    "bianfu": prop("bat", 0, 0, 44, PURPLE),
    "bishi": face(SLY, FROWN, prop("thumb-down", 14, 13, 17, SKIN)),
    "bixue": face(heart(-8, -4, 0.32), heart(8, -4, 0.32), SMILE, svg.line("M3 4V14", RED.mid, 3)),
    "bizhui": face(DOTS, ANGRY, svg.line("M-6 6L6 15M6 6L-6 15", INK, 6), svg.line("M-6 6L6 15M6 6L-6 15", WHITE, 3.6)),
    "cahan": face(SHUT, WAVY, drop(-14, -8), hand(13, -11, -50)),
    "cainiao": face(DOTS, BLUSH, svg.path("M-6 5L0 1L6 5L0 11z", ORANGE, 1.2),
                    stroke("M0-18V-22M0-18L-5-21M0-18L5-21")),
    "chijing": face(wide_eyes(pupil=1.3), GAPE),
    "dajie": face(svg.path("M-18-8H18V0H-18z", INK), wide_eyes(1.5), SMIRK, prop("plain-dagger", 14, 13, 17, ICE)),
    "daku": face(TEARS, SQUEEZED, WAIL),
    "dakuku": face(SHADES, SMIRK, svg.sparkle(17, -15, 6)),
    "dangao": prop("cake-slice", 0, 0, 42, PINK),
    "deyi": face(MERRY, TEETH, svg.sparkle(17, -14, 6)),
    "dianhua": prop("rotary-phone", 0, 0, 42, RED),
    "ganbei": prop("beer-stein", 0, 0, 42, GOLD),
    "ganmao": face(SHUT, WORRIED, stroke("M-9 7L-18 2M9 7L18 2"), svg.rect(-10, 4, 20, 12, WHITE, 1.2, 4)),
    "hasixiu": face(SHUT, BLUSH, BLUSH, stroke("M-3 9Q0 12 3 9")),
    "heiyan": face(svg.mirrored(svg.ellipse(7, -2, 7, 7.5, alpha(PURPLE.dark, 0.6))), wide_eyes(pupil=1.2), WAVY),
    "hongxin": heart(0, 2, 1.05),
    "kafei": prop("coffee-cup", 0, 0, 42, WOOD),
    "kaixin": face(MERRY, BLUSH, LAUGH),
    "kulutou": prop("skull-crossed-bones", 0, 0, 42, BONE),
    "liuhan": face(DOTS, WORRIED, FLAT, drop(15, -9, 1.5)),
    "nababa": [[svg.rect(-half, y, half * 2, 13, WOOD, 1.6, 6.5) for half, y in ((19, 8), (14, -2), (8, -11))],
               svg.path("M-4-10Q2-14 1-20Q9-14 5-10z", WOOD, 1.4), svg.place(wide_eyes(), y=6, scale=0.8), SMILE],
    "oututu": face(SQUEEZED, GAPE, svg.path("M-3 10H3L7 22H-7z", POISON.mid, 1), colours=GREEN),
    "qinglv": [svg.place(face(MERRY, SMILE), -10, 7, 0.65),
               svg.place(face(SHUT, BLUSH, SMILE, colours=PINK), 10, 7, 0.65),
               heart(0, -14, 0.42)],
    "shengli": face(MERRY, LAUGH, prop("trophy-cup", 14, 12, 18, GOLD)),
    "tianshi": [svg.mirrored(svg.place(wing(MARBLE, 2.2), 9, 8, 0.24)), svg.place(face(SHUT, BLUSH, SMILE), 0, 4, 0.8),
                svg.ellipse(0, -17, 11, 3.5, None, stroke=GOLD.mid, stroke_width=2.6)],
    "touxiang": face(SQUEEZED, WAVY, stroke("M22 16V-22"), svg.path("M22-22H6L9-17L6-12H22z", WHITE, 1.2)),
    "touxiao": face(MERRY, BLUSH, SMILE, hand(2, 13, -60)),
    "tuchao": face(SLY, FLAT, svg.path("M-1 10H7V15Q3 21-1 15z", PINK, 1.2)),
    "wodao": svg.place(face(svg.mirrored(stroke("M4-7L10-1M10-7L4-1")), GAPE), angle=75),
    "woshou": prop("shaking-hands", 0, 0, 44, SKIN),
    "wugu": face(wide_eyes(pupil=3.8), svg.mirrored(svg.circle(6, -5.5, 1.4, WHITE)), WORRIED,
                 stroke("M-3 11Q0 8 3 11")),
    "xiaku": face(TEARS, wide_eyes(pupil=1.2), WAIL, colours=BLUE._replace(dark=COMPLEXION.mid, mid=BLUE.light)),
    "xianhua": prop("rose", 0, 0, 43, RED),
    "xiaoemo": face(HORNS, DOTS, ANGRY, TEETH, colours=PURPLE),
    "xuanyun": face(SPIRALS, WAVY, svg.star(15, -16, 6, 3, GOLD, 1), svg.star(-16, -14, 5, 2.5, GOLD, 1)),
    "yinxiao": face(SLY, ANGRY, TEETH),
    "yiwen": face(wide_eyes(1.5, -1.5), stroke("M-4 11L4 9"), svg.text("?", 17, -12, 20, RED, 1.3)),
    "zhutou": face(svg.mirrored(svg.path("M7-16L20-20L18-6z", PINK, 1.4)), DOTS, SNOUT, colours=PINK),
}


def outputs():
    for path in table("phiz").values():
        yield Picture.centred(path, SIZE, EMOTICONS[PurePosixPath(path).stem])
