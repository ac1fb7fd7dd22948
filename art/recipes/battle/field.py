"""What appears on the battlefield: the signs over a fighter, its shadow when tossed, and the boss's magic circle."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering
from kit.outputs import Picture
from kit.palette import BLUE, FIRE, HEALING, ICE, ORANGE, PURPLE, RED, SHADOW, SILVER, YELLOW
from kit.paths import FIGHT

SIGN = (150, 48)


def critical(burst_colours, text_colours):
    burst = svg.place(svg.star(0, 0, 30, 19, burst_colours, 2, points=12), scale=(1.9, 0.9))
    return svg.place([burst, lettering("暴击", 0, -1, 27, text_colours)], angle=-6)


def with_emblem(emblem, words, colours):
    return [glyph(emblem, -34, 0, 34, colours, ink=2), lettering(words, 16, 0, 28, colours)]


def rage(words, colours, angle):
    arrow = svg.polygon([(0, -14), (12, 0), (5, 0), (5, 13), (-5, 13), (-5, 0), (-12, 0)], colours, 2)
    return [lettering(words, -14, 0, 23, colours), svg.place(arrow, 50, 0, angle=angle)]


def magic_circle():
    light = SHADOW.light
    rings = [svg.circle(0, 0, radius, None, stroke=light, stroke_width=width)
             for radius, width in ((104, 2), (98, 0.8), (80, 1.2), (40, 1))]
    triangle = svg.line(svg.through([svg.polar(80, angle) for angle in (-90, 30, 150, -90)]), light, 1.2)
    rune = svg.line("M-4 -85 v-8 h8 v8 h-5 v-4", light, 1)
    lines = [rings, svg.around(triangle, 2), svg.around(rune, 30), svg.around(svg.sparkle(0, -104, 7, light), 6)]
    # Drawn at twice its size behind the boss, it has to keep within the field's right edge.
    return svg.place([svg.glow(0, 0, 112, SHADOW.mid, 0.7), svg.halo(PURPLE.mid, 2.5, lines)], scale=0.68)


def outputs():
    signs = {
        "MISS": svg.place(lettering("MISS", 0, 0, 34, ICE), angle=-6),
        "fightUI_Parry": with_emblem("round-shield", "格挡", SILVER),
        "hurtBack": with_emblem("return-arrow", "反击", ORANGE),
        "nuqizhengjia": rage("怒气增加", FIRE, 0),
        "nvqixiajiang": rage("怒气下降", BLUE, 180),
    }
    for name, sign in signs.items():
        yield Picture.centred(f"{FIGHT}/{name}.png", SIGN, sign)
    yield Picture.centred(f"{FIGHT}/crit1.png", (128, 68), critical(HEALING, YELLOW))
    yield Picture.centred(f"{FIGHT}/crit2.png", (128, 68), critical(RED, YELLOW))
    yield Picture.centred(f"{FIGHT}/fightUI_generalBG.png", (130, 172), svg.shadow(0, 64, 58, 17, 1))
    yield Picture.centred(f"{FIGHT}/magicCycle.png", (160, 160), magic_circle())
