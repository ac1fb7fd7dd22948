"""The figures on the campaign's event cards and the monuments on its map."""

from . import moves, props, shapes
from .effect import LIGHT, SHADE, SWELL, Effect, go
from .elements import HOLY, ICE

LID_OPENS = 0.5


def chest():
    fx = Effect(1.3)
    body = fx.armature.bone(y=-62)
    fx.fixture(props.CHEST_BODY, parent=body)
    lid = fx.fixture(props.CHEST_LID, y=66, parent=body)
    fx.movement.animate(body, rotation={0: 0, 0.08: -5, 0.16: 5, 0.24: -6, 0.32: 6, 0.4: 0},
                        scale_y={0.3: 1, LID_OPENS - 0.04: (0.86, "out"), 0.75: (1, "backOut")})
    fx.movement.animate(lid, y={LID_OPENS: 0, 0.75: (52, "backOut")}, rotation={LID_OPENS: 0, 0.75: (-14, "backOut")})
    moves.pillar(fx, HOLY, LID_OPENS, 0.8, 190, 190, y=14)
    fx.event(LID_OPENS, "show")
    return fx


def treasure_burst():
    fx = Effect(0.8)
    fx.sprite(shapes.RAYS, 0, 0.8, size=go(140, 380, "burst"), rotation=go(0, 40), tint=HOLY.main)
    moves.flash(fx, HOLY, 0, 260)
    moves.shock_ring(fx, HOLY, 0, 300)
    for start in (0, 0.15):
        moves.debris(fx, HOLY._replace(mote=props.COIN, lift=-110), start, 8, 150)
    moves.twinkles(fx, HOLY, fx.spread(8, 0, 0.3), 220, 20, 70)
    return fx


def oracle():
    fx = Effect(2.4, loop=True)
    fx.spin(fx.fixture(shapes.SIGIL, size=130, tint=ICE.main, parent=fx.ground(8, -74), layer=SHADE), 180)
    body = fx.fixture(props.ORACLE, x=8, y=-70)
    orb = fx.fixture(props.ORB, y=34, parent=body)
    glow = fx.fixture(shapes.GLOW, size=80, tint=ICE.main, opacity=0.4, parent=orb, layer=LIGHT)
    fx.movement.wave(body, y=4).wave(orb, phase=0.3, y=3, rotation=8).wave(glow, cycles=2, opacity=0.2)
    moves.twinkles(fx, ICE, fx.spread(5, 0, 2.4), 130, -10, 50, size=20)
    return fx


def monument(add_emblem):
    """Movement 0 idles, 1 lights it up for a stage that was reached and 2 dims it for one that was not."""
    fx = Effect(2, loop=True)
    whole = fx.armature.bone()
    glow = fx.fixture(shapes.GLOW, size=190, y=92, tint=HOLY.main, opacity=0.7, parent=whole, layer=SHADE)
    fx.fixture(props.PLINTH, parent=whole)
    emblem = whole.bone(y=92)
    add_emblem(fx, emblem)
    fx.movement.wave(emblem, y=3)
    fx.begin("reached", 0.9)
    fx.movement.animate(emblem, scale={0: 0.6, 0.5: (1, "backOut")})
    fx.sprite(shapes.FLASH, 0.1, 0.7, size=150, y=92, rotation=go(0, 60), opacity=SWELL, layer=LIGHT)
    fx.begin("locked", 0.1)
    fx.movement.pose(0, whole, tint="#8a8898").pose(0, glow, opacity=0)
    return fx


def wings(fx, emblem):
    for side in (-1, 1):
        fx.fixture(shapes.WING, size=82, parent=emblem.bone(x=side * 4, y=-12, scale_x=side))
    fx.fixture(props.COIN, y=-12, parent=emblem)


def aegis(fx, emblem):
    fx.fixture(props.HOPLON, size=76, y=8, parent=emblem)


def outputs():
    yield chest().file("BoxEff")
    yield treasure_burst().file("ef_baoxiang")
    yield oracle().file("zanyong_suiji")
    for name, emblem in (("chibang", wings), ("shendun", aegis)):
        yield monument(emblem).file(name, "newSource/PVEMap")
