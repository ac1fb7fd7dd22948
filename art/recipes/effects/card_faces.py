"""Loops that lie over a skill card's still picture, which is 272 by 352 with a ribbon across its foot."""

from . import motifs, moves, shapes
from .effect import LIGHT, SWELL, Effect, faint, pop
from .elements import EARTH, FIRE, HEAL, HOLY, LIGHTNING, LOVE, POISON, SHADOW

PASS = 2.4
WIDTH = 210
TOP, MIDDLE, BOTTOM = 140, 25, -95


def face(element, *ornaments):
    fx = Effect(PASS, loop=True)
    glow = fx.fixture(shapes.GLOW, size=250, y=MIDDLE, tint=element.main, opacity=0.25, layer=LIGHT)
    fx.movement.wave(glow, cycles=2, opacity=0.15)
    for ornament in ornaments:
        ornament(fx, element)
    moves.twinkles(fx, element, fx.spread(6, 0, PASS), WIDTH, MIDDLE + 30, 50, size=48)
    return fx


def rising(fx, element):
    moves.drift(fx, element.mote, fx.spread(9, 0, PASS), 1.5, WIDTH, BOTTOM, 200, size=42, tumble=element.tumble / 3)


def sinking(fx, element):
    moves.drift(fx, element.mote, fx.spread(9, 0, PASS), 1.5, WIDTH, TOP, -200, size=38, tumble=element.tumble)


def flames(fx, element):
    for start, x in zip(fx.spread(14, 0, PASS), fx.spread(14, -96, 96)):
        fx.sprite(element.spire, start, 0.8, size=pop(74, 0.5), x=x, y=BOTTOM - 20, opacity=faint(SWELL, 0.9))


def fumes(fx, element):
    for start in (0, PASS / 3, PASS * 2 / 3):
        moves.smoke(fx, element.main, start, 3, 85, y=BOTTOM, size=80, life=1.5, rise=40)


def bolts(fx, element):
    for start, x in ((0.1, -70), (0.5, 60), (1.3, 85), (1.7, -40)):
        moves.lightning(fx, element, start, 0.28, (x * 0.6, TOP + 25), (x, BOTTOM), 80)


def meteors(fx, element):
    for start, x in zip(fx.spread(5, 0, PASS), fx.spread(5, -80, 20)):
        moves.shoot(fx, element, start, 0.5, (x, TOP - 50), (x + 80, BOTTOM), 0.55, "linear")


def sunburst(fx, element):
    fx.spin(fx.fixture(shapes.RAYS, size=264, y=MIDDLE, tint=element.pale, opacity=0.45, layer=LIGHT), 360 / 7)


def circle(fx, element):
    fx.spin(fx.fixture(shapes.SIGIL, size=250, y=MIDDLE, tint=element.main, opacity=0.5, layer=LIGHT), 180)


def ripples(fx, element):
    for start in (0, PASS / 2):
        moves.shock_ring(fx, element, start, 256, y=MIDDLE, life=1.4)


def outputs():
    faces = {
        "bianxingshenshu": face(LOVE._replace(mote=motifs.STAR), circle, rising),
        "quntizhiliao": face(HEAL, sunburst, rising),
        "zhaohuan": face(EARTH, circle, rising),
        "leishenzhinu": face(LIGHTNING, bolts),
        "siwangzhangqi": face(POISON, fumes, rising),
        "xioujibanban": face(EARTH, sinking),
        "wangzhefusheng": face(SHADOW, sunburst, rising),
        "tianshenshouwei": face(HOLY, ripples, sinking),
        "luhuomanyan": face(FIRE, flames),
        "xinghuozuiluo": face(FIRE, meteors),
        "huoyanfumo": face(FIRE, circle, rising),
        "zhiliaotuteng": face(HEAL._replace(mote=motifs.LEAF), ripples, rising),
    }
    yield from (fx.file(name, "cardEffect") for name, fx in faces.items())
