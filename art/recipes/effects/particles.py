"""The particle files of the battle and of the campaign's stages."""

from kit.outputs import Data
from kit.particles import Particles, particle_path

from . import motifs, shapes
from .elements import FIRE, HEAL, HOLY, ICE, LOVE, POISON, SHADOW

ANY_WAY = (0, 360)
COME_AND_GO = (0, 1, 1, 1, 0)
ENERGY_TIERS = (ICE, HEAL, HOLY, FIRE, SHADOW)
WALK = 1.6  # How long the stage shakes while the player advances.


def poisoned():
    rising = {"blend": "solid", "x": (-42, 42), "opacity": COME_AND_GO, "life": (1, 1.5)}
    return (Particles()
            .emitter(shapes.GLOW.path, rate=5, y=(-55, -10), speed=14, size=(60, 85), tint=["#7a2ab0", POISON.main],
                     **{**rising, "opacity": (0, 0.45, 0)})
            .emitter(motifs.BUBBLE.path, rate=9, y=(-55, 0), speed=(35, 60), size=(11, 22), sway=5,
                     scale=(0.4, 1, 1.2), **rising)
            .emitter(motifs.SKULL.path, rate=0.7, y=35, speed=34, size=24, sway=6, tint=[POISON.pale], **rising))


def energy(hue):
    """A lit pip of the energy bar, shown at 0.6 of its size."""
    steady = {"warm": True, "y": 5, "opacity": (0, 1, 0)}
    return (Particles()
            .emitter(shapes.GLOW.path, blend="solid", rate=4, size=66, tint=[hue.main], **steady)
            .emitter(shapes.FLASH.path, blend="add", rate=3, size=(38, 46), tint=[hue.pale], **steady)
            .emitter(shapes.TWINKLE.path, blend="add", rate=1.5, x=(-12, 12), speed=26, size=15, **steady))


def card_trail():
    trail = {"free": True, "direction": ANY_WAY, "scale": (1, 0.3), "opacity": (1, 0.8, 0)}
    return (Particles()
            .emitter(shapes.GLOW.path, blend="solid", rate=36, life=0.35, radius=(0, 16), size=(40, 60),
                     tint=[HOLY.main, FIRE.main], **{**trail, "opacity": (0.35, 0)})
            .emitter(shapes.TWINKLE.path, blend="add", rate=50, life=(0.4, 0.8), radius=(10, 56), speed=(10, 50),
                     gravity=(0, -120), size=(14, 32), spin=(-120, 120), tint=[HOLY.pale, HOLY.main], **trail))


def rushing(picture, size, tint="#ffffff", blend="normal"):
    """Things that stream past from the middle of the screen as the player walks on."""
    return Particles().emitter(picture.path, blend=blend, rate=56, duration=WALK - 0.4, life=(0.6, 0.9),
                               direction=ANY_WAY, radius=(50, 170), speed=(200, 440), size=(size * 0.7, size),
                               spin=(-160, 160), scale=(0.3, 1, 2), opacity=COME_AND_GO, tint=[tint])


def speed_lines(tint):
    return Particles().emitter(shapes.STREAK.path, rate=46, duration=WALK - 0.3, life=0.5, direction=ANY_WAY,
                               radius=(130, 260), speed=(600, 900), size=(60, 110), align=True, scale=(0.5, 1.6),
                               opacity=(0, 0.65, 0), tint=[tint])


def petals(tint, size, rate):
    return Particles().emitter(motifs.PETAL.path, warm=True, rate=rate, life=(7, 10), x=(-380, 520), y=230,
                               direction=(195, 215), speed=(48, 70), sway=(6, 18), size=(size * 0.7, size),
                               rotation=ANY_WAY, spin=(-90, 90), opacity=(1, 1, 1, 1, 0), tint=[tint])


def motes(tint, reach, size, rate, speed):
    """Fireflies and pollen that hang in the air within `reach` (x, y)."""
    return Particles().emitter(shapes.TWINKLE.path, blend="add", warm=True, rate=rate, life=(2.5, 4.5),
                               x=(-reach[0], reach[0]), y=(-reach[1], reach[1]), direction=(-40, 40),
                               speed=(speed / 2, speed), sway=speed / 2, size=(size / 2, size),
                               opacity=(0, 1, 0.4, 1, 0), tint=[tint])


def outputs():
    files = {
        "jineng/ef_particle_zhongdu": poisoned(),
        "cardeffect": card_trail(),
        **{f"ef_E{tier}": energy(hue) for tier, hue in enumerate(ENERGY_TIERS, 1)},
        "tuiTu_1_1": rushing(motifs.FLAME, 24),
        "tuiTu_1_2": speed_lines(FIRE.pale),
        "tuiTu_2_1": rushing(motifs.PETAL, 24, "#ffa8c8"),
        "tuiTu_2_2": speed_lines(LOVE.pale),
        "tuiTu_3_1": rushing(shapes.PUFF, 46, "#e8dcc8"),
        "tuiTu_4_1": rushing(motifs.LEAF, 28),
        "tuiTu_5_1": rushing(shapes.TWINKLE, 30, HOLY.pale, "add"),
        "tuiTu_5_2": speed_lines(ICE.pale),
        "points/huaban": petals("#ff9ec0", 22, 2.5),
        "points/huaban2": petals("#fff0f4", 15, 4),
        "points/ef_aishenhuahai_purple": motes("#d9a0ff", (110, 30), 12, 5, 16),
        "points/ef_aishenhuahai_red": motes("#ff9a9a", (200, 50), 20, 5, 14),
        "points/ef_poxiaoshuhai_1": motes("#d8ff7a", (50, 30), 12, 3, 18),
        "points/ef_poxiaoshuhai_2": motes(HOLY.pale, (36, 20), 1.4, 7, 1.2),
        "points/ef_poxiaoshuhai_3": motes("#9affd8", (300, 30), 13, 6, 16),
        # Along a full bar, kept over its own tile.
        "jinDuTiaoMan_1": motes("#fff2a0", (55, 6), 9, 14, 10),
        "jinDuTiaoMan_4": motes("#ffd966", (45, 5), 8, 10, 9),
    }
    yield from (Data(particle_path(name), particles.data()) for name, particles in files.items())
