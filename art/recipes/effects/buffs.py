"""What a fighter wears while a buff lasts. Several can show at once, so each leaves the face free."""

from . import motifs, moves, props, shapes
from .effect import FEET, LIGHT, SHADE, SWELL, Effect, faint, go, pop
from .elements import EARTH, FIRE, HEAL, HOLY, ICE, SHADOW, WATER

PASS = 1.6
UP, DOWN = 1, -1


def changed_attribute(mark, hue, direction, x):
    """Arrows that rise or sink around the attribute's mark, on one side of the fighter."""
    fx = Effect(PASS, loop=True)
    fx.sprite(shapes.RING, 0, PASS, size=go(105 - 35 * direction, 105 + 35 * direction), tint=hue.main, opacity=SWELL,
              parent=fx.ground())
    for index in range(4):
        fx.sprite(shapes.CHEVRON, index * PASS / 4, 1, size=20, x=x + (index % 2 - 0.5) * 18, tint=hue.main,
                  y=go(-15 - 32 * direction, -15 + 32 * direction), rotation=90 - 90 * direction, opacity=SWELL)
    fx.movement.wave(fx.fixture(mark, size=28, x=x, y=36 if direction == UP else -50), y=3)
    return fx


def shield(hue, mote):
    fx = Effect(3, loop=True)
    fx.movement.wave(fx.fixture(shapes.DOME, size=156, y=4, tint=hue.main, opacity=0.8), cycles=2, scale=0.025)
    fx.movement.wave(fx.fixture(shapes.DOME, size=150, y=4, tint=hue.pale, opacity=0.25, layer=LIGHT), opacity=0.15)
    _circle(fx, mote, 3, 72, -26, 20)
    return fx


def _circle(fx, picture, count, radius, y, size):
    """Pictures that circle level with the floor, smaller and fainter at the back."""
    for index in range(count):
        bone, phase = fx.fixture(picture, size=size, y=y, opacity=0.7), index / count
        fx.movement.wave(bone, phase=phase, x=radius)
        fx.movement.wave(bone, phase=phase + 0.25, y=-radius * 0.26, scale=0.22, opacity=0.3)


def invincible():
    fx = shield(HOLY, props.HOPLON)
    moves.twinkles(fx, HOLY, fx.spread(6, 0, 3), 130, 20, 30)
    return fx


def seal():
    fx = Effect(PASS, loop=True)
    fx.spin(fx.fixture(shapes.SIGIL, size=130, tint=SHADOW.main, parent=fx.ground(), layer=SHADE), 180)
    for angle in (-20, 20):
        fx.movement.wave(fx.fixture(props.CHAIN, size=112, y=-28, rotation=angle), rotation=angle / 10)
    fx.movement.wave(fx.fixture(props.PADLOCK, size=34, y=-28), rotation=10)
    return fx


def burning():
    fx = Effect(1, loop=True)
    fx.movement.wave(fx.fixture(shapes.GLOW, size=140, y=-25, tint=FIRE.main, opacity=0.35, layer=LIGHT), cycles=3,
                     opacity=0.1)
    for start, x in zip(fx.spread(7, 0, 1), fx.spread(7, -44, 44)):
        fx.sprite(motifs.BLAZE, start, 0.7, size=pop(40, 0.4), x=x, y=go(FEET - 4, FEET + 22, "in"),
                  opacity=faint(SWELL, 0.92))
    moves.drift(fx, motifs.FLAME, fx.spread(4, 0, 1), 0.7, 90, -20, 70, size=16)
    return fx


def stunned():
    fx = Effect(1.1, loop=True)
    fx.spin(fx.fixture(shapes.SWIRL, size=96, tint=HOLY.main, parent=fx.ground(y=4)), -360)
    _circle(fx, motifs.STAR, 3, 40, 6, 24)
    return fx


def frozen():
    fx = Effect(2.4, loop=True)
    fx.fixture(props.ICE_BLOCK, y=FEET - 6)
    for x, size, angle in ((-50, 36, -18), (48, 42, 14)):
        fx.fixture(motifs.ICE_SPIKE, size=size, x=x, y=FEET - 8, rotation=angle)
    moves.twinkles(fx, ICE, fx.spread(4, 0, 2.4), 96, 40, 4)
    moves.drift(fx, motifs.SNOWFLAKE, fx.spread(3, 0, 2.4), 1.6, 130, 60, -90, size=16, tumble=120)
    return fx


def second_life():
    fx = Effect(2, loop=True)
    fx.movement.wave(fx.fixture(shapes.RING, size=64, height=26, y=80, tint=HOLY.main), y=3)
    for side in (-1, 1):
        wing = fx.fixture(shapes.WING, size=48, opacity=0.9, parent=fx.armature.bone(x=side * 36, y=6, scale_x=side))
        fx.movement.wave(wing, cycles=2, rotation=12)
    moves.drift(fx, motifs.FEATHER, (0, 1), 1.6, 110, 30, -80, size=18, tumble=80)
    return fx


def outputs():
    buffs = {
        "buff_jiagong": changed_attribute(props.SWORD_MARK, FIRE, UP, -50),
        "buff_jianggong": changed_attribute(props.SWORD_MARK, SHADOW, DOWN, -50),
        "buff_jiafang": changed_attribute(props.HOPLON, WATER, UP, 50),
        "buff_pofang": changed_attribute(props.BROKEN_SHIELD, EARTH, DOWN, 50),
        "buff_shengmingdun": shield(HEAL, motifs.LEAF),
        "buff_mofadun": shield(WATER, shapes.TWINKLE),
        "jineng-dunjiacast": invincible(),
        "buff_fengyin": seal(),
        "ef_ranshao": burning(),
        "buff-xuanyun": stunned(),
        "buff_bingdong": frozen(),
        "buff_fuhuo": second_life(),
    }
    yield from (fx.file(name, "buff") for name, fx in buffs.items())
