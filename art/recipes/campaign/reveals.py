"""How an event card comes to light, the boss's arrival and the light behind a cleared chapter."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, metal, wreath
from kit.palette import BLUE, CRIMSON, FIRE, GOLD, INK, alpha

from ..effects import moves, shapes
from ..effects.effect import LIGHT, SHADE, STEADY, SWELL, Effect, faint, go
from ..effects.elements import FIRE as FLAMES
from ..effects.elements import HOLY, SHADOW
from ..effects.shapes import Shape

CARD_TURNS = 0.55


def card_back(name, colours, emblem):
    body = [svg.rect(-50, -66, 100, 132, metal(), 1.5, 8), svg.rect(-45, -61, 90, 122, colours, 1, 5),
            wreath(34), glyph(emblem, 0, 0, 44, GOLD, ink=1)]
    return Shape(name, 104, 136, body)


TREASURE_BACK = card_back("card-back-treasure", BLUE, "sun")
MONSTER_BACK = card_back("card-back-monster", CRIMSON, "daemon-skull")
BOSS_BAND = Shape("boss-band", 1200, 170, [
    svg.rect(-600, -76, 1200, 152, svg.linear(alpha(INK, 0.9), alpha(CRIMSON.dark, 0.92), alpha(INK, 0.9))),
    [svg.rect(-600, y, 1200, 5, metal()) for y in (-80, 75)]])
BOSS_WARNING = Shape("boss-warning", 640, 130, [
    lettering("BOSS来袭", 0, 0, 84, FIRE), svg.mirrored(glyph("daemon-skull", 262, 0, 92, GOLD, ink=2))])


def reveal(back, element):
    """The card flies up face down and turns; the game shows its face at "showCard"."""
    fx = Effect(0.85)
    turned = CARD_TURNS / fx.length
    fx.sprite(back, 0, CARD_TURNS, opacity=STEADY, y={0: -70, 0.55: (0, "backOut")},
              rotation={0: -24, 0.55: (0, "backOut")}, height={0: 20, 0.55: (136, "backOut")},
              size={0: 16, 0.55: (104, "backOut"), turned + 0.1: 104, 1: (2, "in")})
    moves.halo(fx, element, 0.1, 0.7, 230)
    moves.gather(fx, shapes.STREAK, 0.1, 0.42, 12, 150, size=44, tint=element.pale, layer=LIGHT)
    moves.flash(fx, element, CARD_TURNS - 0.04, 260)
    fx.event(CARD_TURNS - 0.02, "nextFX")
    fx.event(CARD_TURNS, "showCard")
    return fx


def afterglow(element):
    fx = Effect(0.7)
    moves.shock_ring(fx, element, 0, 300)
    moves.debris(fx, element, 0, 10, 130)
    moves.twinkles(fx, element, fx.spread(6, 0, 0.2), 170, 0, 60)
    return fx


def boss_arrival():
    """Shown enlarged by 2.5."""
    fx = Effect(1.55)
    hold = {0: 0, 0.1: 1, 0.85: 1, 1: 0}
    fx.sprite(BOSS_BAND, 0, 1.55, size=480, height={0: 4, 0.14: (68, "backOut"), 0.85: 68, 1: 4}, opacity=hold)
    fx.sprite(shapes.BAND, 0.2, 1.1, size=440, height=64, tint=FLAMES.main, opacity=faint(SWELL, 0.4), layer=LIGHT)
    fx.sprite(BOSS_WARNING, 0.1, 1.45, size={0: 700, 0.14: (256, "in"), 0.85: 270, 1: 330}, opacity=hold)
    moves.sparks(fx, FLAMES, 0.3, 14, 170)
    return fx


def victory_light():
    """Shown enlarged by 4."""
    fx = Effect(14, loop=True)
    fx.fixture(shapes.GLOW, size=150, tint=HOLY.main, opacity=0.6, layer=SHADE)
    for size, turn in ((170, 360), (130, -360)):
        fx.spin(fx.fixture(shapes.RAYS, size=size, tint=HOLY.main, opacity=0.45, layer=LIGHT), turn)
    return fx


def outputs():
    yield from shapes.pictures_of(globals())
    yield reveal(TREASURE_BACK, HOLY).file("shiJianKa_1")
    yield reveal(MONSTER_BACK, SHADOW).file("shiJianKa_2")
    yield afterglow(HOLY).file("shiJianKa_1b")
    yield afterglow(SHADOW).file("shiJianKa_2b")
    yield boss_arrival().file("bosslaixi")
    yield victory_light().file("ef_jiesuan_guang")
