"""The grounds of the hero book and of the hero detail: the tile under each card, the book's page, and the hall that
a hero stands in, lit in the colour of its tier."""
from kit import svg
from kit.ornaments import grain, laurel, meander, metal
from kit.outputs import Picture
from kit.palette import (BLUE, GOLD, GREEN, GREY, INK, MARBLE, NIGHT, ORANGE, PARCHMENT, PURPLE, RED, WOOD, alpha,
                         darken, lighten, mix)
from kit.paths import NEW_COMMON, UI
from kit.plates import inset, parchment, wood_panel
from kit.scenery.buildings import column
from kit.scenery.land import paving
from recipes.effects import moves
from recipes.effects.effect import Effect
from recipes.effects.elements import HOLY

TILE = (184, 228)
PAGE = (410, 242)
HALL = (384, 484)
TIER_LIGHTS = (GREY, GREEN, BLUE, PURPLE, ORANGE, GOLD, RED)


def tile():
    """A framed niche of marble, darker at the foot under the card, where the name and the fragments' bar sit."""
    width, height = TILE
    niche = svg.rect(8, 8, width - 16, height - 16, svg.linear(lighten(PARCHMENT.light, 0.3), PARCHMENT.mid,
                                                               PARCHMENT.dark), radius=12)
    return [inset(TILE, 0, alpha(INK, 0.25), radius=16), inset(TILE, 2, metal(), 2, 14), niche,
            svg.clip(niche, grain(8, 8, width - 16, height - 16, WOOD.light, "0.03", 0.12)),
            svg.glow(width / 2, 88, 70, alpha(GOLD.light, 0.8), 0.7),
            svg.rect(12, height - 52, width - 24, 44, alpha(WOOD.dark, 0.16), radius=8),
            svg.rect(8, 8, width - 16, height - 16, None, 1.4, 12)]


def page():
    """Pale parchment with a meander above and below and a faint laurel in its middle."""
    width, height = PAGE
    return [parchment(0, 0, width, height, 10), meander(14, 8, width - 28, 10, alpha(WOOD.light, 0.5)),
            meander(14, height - 18, width - 28, 10, alpha(WOOD.light, 0.5)),
            svg.fade(0.12, svg.place(laurel(70, colours=GOLD), width / 2, height / 2 + 10),
                     svg.place(laurel(70, colours=GOLD), width / 2, height / 2 + 10, flip=True))]


def hall(light):
    """A colonnade at dusk over a paved floor, with a round dais in the middle and the tier's light behind it."""
    width, height = HALL
    floor = height * 0.62
    sky = svg.rect(0, 0, width, floor, svg.linear(mix(NIGHT.light, light.light, 0.35), mix(NIGHT.mid, light.mid, 0.25),
                                                  darken(NIGHT.dark, 0.1)))
    colonnade = [svg.place(column(230, 34), x, floor + 4) for x in (34, 102, width - 102, width - 34)]
    dais = [svg.ellipse(width / 2, floor + 96, 120, 30, alpha(INK, 0.35)),
            svg.ellipse(width / 2, floor + 88, 116, 28, svg.linear(MARBLE.light, MARBLE.dark), 1.6),
            svg.ellipse(width / 2, floor + 84, 92, 19, None, stroke=alpha(light.mid, 0.8), stroke_width=3)]
    return [sky, svg.glow(width / 2, floor - 60, 200, light.mid, 0.75), svg.place(list(paving(width, height - floor,
                                                                                               MARBLE)), width / 2,
                                                                                 floor),
            colonnade, svg.glow(width / 2, floor + 70, 120, alpha(light.light, 0.9), 0.6), dais,
            svg.rect(0, 0, width, height, svg.linear(alpha(INK, 0), alpha(INK, 0), alpha(INK, 0.35)))]


def outputs():
    yield Picture(f"{NEW_COMMON}/BgImg_2.png", (96, 96), wood_panel((96, 96), rim=7, radius=18))
    yield Picture(f"{UI}/heroBook/yingxiongpukachao.png", TILE, tile())
    yield Picture(f"{UI}/heroBook/bookDi03.png", PAGE, page())
    for number, light in enumerate(TIER_LIGHTS, 1):
        yield Picture(f"{UI}/publicSource/heroBg{number}.png", HALL, hall(light))
    yield Picture.centred(f"{UI}/publicSource/img_7.png", (120, 120),
                          [svg.glow(0, 0, 60, GOLD.light, 0.9), svg.sparkle(0, 0, 30), svg.sparkle(26, -22, 10)])
    yield from effects()


def skill_raised():
    """Over a skill's icon or row, from its lower left corner: a ring of light, a rising glint and sparks."""
    fx = Effect(1)
    moves.shock_ring(fx, HOLY, 0, 180, x=70, y=-60)
    moves.pillar(fx, HOLY, 0.05, 0.6, 90, 160, x=70, y=-40)
    moves.twinkles(fx, HOLY, fx.spread(8, 0, 0.4), 120, -60, 60, x=70, size=36)
    return fx


def summon_flight():
    """From the summon button towards the card, drawn small and enlarged by the game; "nextFX" marks the arrival."""
    fx = Effect(0.5)
    moves.flash(fx, HOLY, 0, 40)
    moves.shoot(fx, HOLY, 0.02, 0.3, (0, 0), (-70, -24), size=0.35)
    fx.event(0.32, "nextFX")
    moves.sparks(fx, HOLY, 0.3, 8, 40, x=-70, y=-24)
    return fx


def evolution():
    """A burst of light over the hero detail when a hero gains a star or a tier."""
    fx = Effect(0.9)
    moves.starburst(fx, HOLY, 0, 160)
    moves.shock_ring(fx, HOLY, 0.05, 260)
    moves.sparks(fx, HOLY, 0.1, 14, 120)
    moves.twinkles(fx, HOLY, fx.spread(10, 0.1, 0.6), 180, 20, 90, size=34)
    return fx


def effects():
    yield skill_raised().file("jinengshengji")
    yield summon_flight().file("shengJi_feiGuang")
    yield evolution().file("jinHua_shaoGuang")
