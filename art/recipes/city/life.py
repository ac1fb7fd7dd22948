"""The animations and particles on the buildings."""
from kit import svg, treasures
from kit.outputs import Data
from kit.palette import CRIMSON, GOLD, INK, RED
from kit.particles import Particles, particle_path
from kit.scenery import buildings
from recipes.effects import motifs, moves, props, shapes
from recipes.effects.effect import LIGHT, SHADE, SWELL, Effect, go
from recipes.effects.elements import FIRE, HOLY, ICE, SHADOW, WIND
from recipes.effects.particles import ANY_WAY, COME_AND_GO
from recipes.effects.shapes import Shape

from . import halls, markets

FLAME = Shape("city-flame", 96, 96, buildings.flame(40), (0.5, 0.32))
PENNANT = Shape("city-pennant", 44, 26, [svg.path("M0-10Q12-13 22-7T40-2Q30 4 20 5T0 10z", CRIMSON, 1.3),
                                         svg.line("M3 0Q14-3 26-1", GOLD.mid, 2)], (0.04, 0.5))
SIGN = Shape("city-sign", 44, 52, [svg.line("M-7 0V14M7 0V14", INK, 1.6), svg.place(treasures.coin(), 0, 28, 0.6)],
             (0.5, 0.96))
POTION = Shape("city-potion", 28, 32, svg.place(treasures.potion(RED), scale=0.4))


def _on(building, spot, mount=(0, 0)):
    """Where a spot of the building lies for something that the game mounts at `mount` from its middle."""
    return {"x": spot[0] - mount[0], "y": spot[1] - building.foot - mount[1]}


def _burn(fx, parent, phase, **place):
    flame = fx.fixture(FLAME, parent=parent, **place)
    fx.movement.wave(flame, cycles=6, phase=phase, scale_y=0.14, scale_x=-0.07).wave(flame, cycles=4, rotation=5)


def gate():
    fx = Effect(4, loop=True)
    upright = fx.armature.bone(rotation=10).bone(y=-22)  # Undoes how the game mounts it.
    portal = upright.bone(**_on(halls.GATE, halls.PORTAL))
    fx.spin(fx.fixture(shapes.SWIRL, size=118, tint=ICE.main, opacity=0.7, parent=portal, layer=LIGHT), 240)
    fx.spin(fx.fixture(shapes.SWIRL, size=74, opacity=0.5, parent=portal, layer=LIGHT), 480)
    for start in (0, 2):
        fx.sprite(shapes.RING, start, 2, size=go(126, 20, "in"), opacity=SWELL, tint=ICE.deep, parent=portal,
                  layer=LIGHT)
    for phase, fire in enumerate(halls.GATE_FIRES):
        _burn(fx, upright, phase / 3, **_on(halls.GATE, fire))
    return fx


def arena():
    fx = Effect(2.4, loop=True)
    for index, (x, top) in enumerate(halls.ARENA_POLES):
        pennant = fx.fixture(PENNANT, size=36, **_on(halls.ARENA, (x + 1, top - 13)))
        fx.movement.wave(pennant, cycles=2, phase=index * 0.2, rotation=7).wave(pennant, cycles=3, scale_x=0.12)
    fx.sprite(shapes.FLASH, 0.4, 0.6, size=60, rotation=go(0, 70), opacity=SWELL, layer=LIGHT,
              **_on(halls.ARENA, (30, 138)))
    return fx


def store():
    fx, mount = Effect(3.6, loop=True), (-12, 8)
    fx.movement.wave(fx.fixture(SIGN, **_on(markets.STORE, markets.STORE_SIGN, mount)), cycles=2, rotation=9)
    chimney = fx.armature.bone(**_on(markets.STORE, markets.STORE_CHIMNEY, mount))
    for start in (0, 0.9, 1.8, 2.7):
        fx.sprite(shapes.PUFF, start, 2.6, size=go(14, 44), x=go(0, 26, "in"), y=go(2, 66), rotation=go(0, 60),
                  parent=chimney)
    return fx


def under_isle():
    fx = Effect(4, loop=True)
    glow = fx.fixture(shapes.GLOW, size=270, tint=WIND.pale, opacity=0.6, layer=SHADE,
                      **_on(halls.ISLE, halls.HOURGLASS))
    fx.movement.wave(glow, opacity=0.2)
    for start in (0, 2):
        fx.sprite(shapes.RING, start, 2, size=go(130, 250, "out"), tint=WIND.main, layer=SHADE,
                  parent=fx.ground(0, -halls.ISLE.foot))
    return fx


def over_isle():
    fx = Effect(4, loop=True)
    pool = fx.armature.bone(y=9 - halls.ISLE.foot, scale_y=0.2)
    fx.spin(fx.fixture(shapes.SIGIL, size=130, layer=LIGHT, parent=pool), 180)
    for index, (gift, x) in enumerate(((props.COIN, -78), (POTION, 70), (props.COIN, 84), (POTION, -66))):
        fx.sprite(gift, index, 2.4, x=x, y=go(-halls.ISLE.foot + 10, -30), rotation=go(-15, 15), opacity=SWELL)
    moves.twinkles(fx, HOLY, fx.spread(6, 0, 4), 130, 50, 30)
    return fx


def flare(side):
    """One pass of a fire bowl on the auction house; the game rests it in between."""
    fx = Effect(2.6, loop=True, seed=ord(side))
    bowl = fx.armature.bone(**_on(markets.AUCTION_HOUSE, markets.AUCTION_FIRES[side]))
    fx.sprite(FLAME, 0, 2.6, size=96, height={0: 20, 0.15: 130, 0.3: 96, 0.5: 122, 0.7: 94, 0.85: 108, 1: 20},
              opacity=SWELL, parent=bowl)
    for start in fx.spread(5, 0.2, 1.7):
        fx.sprite(shapes.TWINKLE, start, 0.9, x=go(0, fx.between(-22, 22)), y=go(20, 84), size=18, tint=FIRE.pale,
                  parent=bowl, layer=LIGHT)
    return fx


def _about(place, reach_x, reach_y=0):
    return {"x": (place["x"] - reach_x, place["x"] + reach_x), "y": (place["y"] - reach_y, place["y"] + reach_y)}


def _rising(picture, tint, place, reach, rate, size, blend="add"):
    return Particles().emitter(picture.path, blend=blend, warm=True, rate=rate, life=(1.6, 2.6), speed=(22, 44), sway=6,
                               size=(size / 2, size), opacity=COME_AND_GO, tint=tint, **_about(place, reach, 6))


def _particles():
    lava_pool = {"x": 80, "y": -66}
    yield "iceBubble", _rising(shapes.RING, [ICE.main], {"x": 0, "y": 0}, 46, 3, 18, "normal")
    yield "fireBubble", _rising(motifs.FLAME, ["#ffffff", FIRE.main], lava_pool, 34, 5, 16, "normal")
    yield "hero", _rising(shapes.TWINKLE, [HOLY.pale, SHADOW.pale], _on(markets.ALTAR, markets.ALTAR_TOP, (-40, 20)),
                          58, 5, 20)
    yield "swirl", Particles().emitter(shapes.TWINKLE.path, blend="add", warm=True, rate=9, life=(1, 1.6),
                                       direction=ANY_WAY, radius=(10, 30), speed=(20, 36), size=(10, 22),
                                       opacity=COME_AND_GO, tint=[ICE.pale],
                                       **_on(halls.GATE, halls.PORTAL, (-80, -52)))
    yield "snow", Particles().emitter(motifs.SNOWFLAKE.path, warm=True, rate=9, life=(5, 7), direction=(175, 200),
                                      speed=(50, 80), sway=(6, 16), size=(9, 22), spin=(-60, 60), opacity=COME_AND_GO,
                                      **_about(_on(halls.TRIAL_HALL, (0, 460), (-70, 150)), 330))


def outputs():
    yield from (shape.picture() for shape in (FLAME, PENNANT, SIGN, POTION))
    effects = {"pve": gate(), "arena": arena(), "shop": store(), "activityBottom": under_isle(),
               "activityTop": over_isle(), "templeL": flare("L"), "templeR": flare("R")}
    yield from (effect.file(f"mainCity_{name}") for name, effect in effects.items())
    yield from (Data(particle_path(f"mainCity_{name}"), particles.data()) for name, particles in _particles())
