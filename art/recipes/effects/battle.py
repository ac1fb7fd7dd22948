"""The effects of the battle itself: entrances, deaths, rage, cards and the boss's arrival."""

from . import motifs, moves, props, shapes
from .effect import DECAY, FEET, LIGHT, SHADE, SWELL, Effect, faint, go, polar, pop
from .elements import FIRE, HOLY, ICE, LOVE, SHADOW, STEEL

DUST = "#f4e6cc"


def entrance_dust():
    fx = Effect(0.6)
    moves.ground_ring(fx, HOLY, 0, 240)
    moves.smoke(fx, DUST, 0, 9, 88, size=52)
    moves.sparks(fx, HOLY, 0, 6, 100, y=FEET, arc=(10, 170))
    return fx


def grave():
    fx = Effect(1.2)
    stele = fx.fixture(props.STELE, y=FEET - 4)
    fx.movement.animate(stele, y={0.2: 150, 0.45: (0, "in")}, opacity={0.2: 0, 0.3: 1},
                        scale_y={0.44: 1.1, 0.5: 0.82, 0.7: (1, "backOut")})
    moves.smoke(fx, DUST, 0.45, 6, 58, size=40)
    fx.sprite(motifs.WISP, 0.1, 1, size=pop(34), y=go(0, 120, "out"), opacity=faint(SWELL, 0.8))
    return fx


def full_rage():
    """Rays rather than flames, which mean burning."""
    fx = Effect(1.2, loop=True)
    floor = fx.ground()
    fx.movement.wave(fx.fixture(shapes.GLOW, size=190, tint=FIRE.main, opacity=0.55, layer=SHADE, parent=floor),
                     cycles=2, opacity=0.15)
    for start in (0, 0.6):
        fx.sprite(shapes.RING, start, 0.9, size=go(80, 160, "out"), tint=FIRE.main, opacity=SWELL, parent=floor)
    for start, x in zip(fx.spread(12, 0, 1.2), fx.spread(12, -60, 60)):
        for tint, share in ((FIRE.main, 1), (HOLY.pale, 0.6)):
            fx.sprite(shapes.NEEDLE, start, 0.6, size=pop(64 * share), height=10 * share, x=x,
                      y=go(FEET + 16, abs(x) - 24, "out"), rotation=90, tint=tint, opacity=SWELL)
    moves.twinkles(fx, HOLY, fx.spread(4, 0, 1.2), 100, -20, 70, size=20)
    return fx


def transformation():
    fx = Effect(0.7)
    for y in (-40, 0, 36):
        moves.smoke(fx, LOVE.pale, 0, 4, 50, y=y, size=74, life=0.65)
    moves.flash(fx, LOVE, 0, 170)
    moves.debris(fx, LOVE._replace(mote=motifs.STAR, tumble=200), 0.05, 7, 105)
    return fx


def parry():
    """Played at half speed."""
    fx = Effect(0.3)
    fx.sprite(props.HOPLON, 0, 0.3, size=pop(120), opacity={0: 1, 0.7: 1, 1: 0})
    moves.shock_ring(fx, ICE, 0, 230, life=0.25)
    moves.flash(fx, STEEL, 0, 170, 30, 20)
    moves.sparks(fx, STEEL, 0, 8, 120, 30, 10, arc=(-70, 70))
    return fx


def playable_card():
    """Lies behind a card of the hand, which is 120 by 156."""
    fx = Effect(1.4, loop=True)
    fx.movement.wave(fx.fixture(shapes.CARD_EDGE, tint="#38e070", opacity=0.85), opacity=0.15, scale=0.012)
    fx.sprite(shapes.CARD_EDGE, 0, 1.4, size=go(160, 184, "out"), tint="#b8ffb0", opacity=faint(SWELL, 0.5),
              layer=LIGHT)
    moves.twinkles(fx, HOLY, fx.spread(5, 0, 1.4), 124, 76, 36, size=20)
    return fx


def dissolving_card():
    """Several copies play on top of each other, so the haze is kept thin."""
    fx = Effect(0.55)
    fx.sprite(shapes.CARD_EDGE, 0, 0.4, size=go(120, 140, "out"), tint=HOLY.main, opacity=SWELL)
    fx.sprite(shapes.GLOW, 0, 0.45, size=190, height=230, tint=HOLY.main, opacity=faint(SWELL, 0.6), layer=LIGHT)
    moves.flash(fx, HOLY, 0.12, 150)
    for y in (-42, 0, 42):
        moves.drift(fx, shapes.TWINKLE, fx.spread(6, 0.1, 0.2), 0.35, 92, y, 46, size=20, tumble=90, tint=HOLY.main)
    fx.event(0.18, "cardOut")
    return fx


def boss_arrival():
    """Played at double size."""
    fx = Effect(2.2)
    floor = -92
    fx.sprite(shapes.GLOW, 0, 2.2, size=420, tint=SHADOW.deep, opacity=faint(SWELL, 0.9), layer=SHADE)
    moves.sigil(fx, SHADOW, 0, 2.1, 230, y=floor)
    fx.sprite(shapes.SWIRL, 0.1, 1.1, size={0: 60, 0.6: (230, "out"), 1: (50, "in")}, rotation=go(0, 700, "in"),
              tint=SHADOW.main, opacity=SWELL)
    moves.gather(fx, motifs.WISP, 0.2, 0.9, 12, 150)
    for start, x in ((0.35, -80), (0.6, 75), (0.85, -30)):
        moves.lightning(fx, SHADOW, start, 0.22, (x * 1.4, 170), (x, floor), 50)
    moves.pillar(fx, FIRE, 1, 0.9, 190, 280, y=floor)
    moves.flash(fx, FIRE, 1.08, 330)
    moves.shock_ring(fx, FIRE, 1.1, 380, life=0.6)
    for x in (-70, 70):
        moves.erupt(fx, FIRE, 1.1, 110, x, floor, life=0.9)
    moves.debris(fx, FIRE, 1.1, 12, 150, size=20)
    fx.event(1.15, "showBoss")
    return fx


def power_ring():
    fx = Effect(0.7)
    moves.halo(fx, HOLY, 0, 0.7, 220, opacity=DECAY)
    fx.sprite(shapes.RAYS, 0, 0.7, size=go(120, 340, "burst"), rotation=go(0, 40), tint=HOLY.main)
    for start in (0, 0.15):
        moves.shock_ring(fx, HOLY, start, 300)
    return fx


def button_ring():
    """Draws the eye to a round button, over its upper arc: the caption below stays readable."""
    fx = Effect(1.6, loop=True)
    fx.movement.wave(fx.fixture(shapes.HALO, size=92, tint=HOLY.main, opacity=0.75), cycles=2, opacity=0.25)
    fx.sprite(shapes.HALO, 0, 1.1, size=go(88, 128, "out"), tint=HOLY.pale, opacity=DECAY, layer=LIGHT)
    orbit = fx.armature.bone()
    fx.movement.wave(orbit, rotation=25)
    for degrees in (40, 140):
        x, y = polar(degrees, 44)
        fx.fixture(shapes.TWINKLE, size=30, x=x, y=y, parent=orbit, layer=LIGHT)
    return fx


def outputs():
    yield entrance_dust().file("chuchangyan")
    yield grave().file("grave")
    yield full_rage().file("rageLV3")
    yield transformation().file("shenlika-bianhuirenxing")
    yield parry().file("hurt-gedang")
    yield playable_card().file("CardGlow")
    yield dissolving_card().file("cardDisappear")
    yield from (boss_arrival().file("bossArise", folder) for folder in ("effect", "role"))
    yield power_ring().file("suppereffect-ring")
    yield button_ring().file("UI_tanchutishi")
