"""What tells one kind of magic from another: its colours, its shapes and how it comes down."""

from typing import Callable, NamedTuple

from . import motifs, moves
from .shapes import Shape


class Element(NamedTuple):
    pale: str
    main: str
    deep: str
    mote: Shape  # the small things that fly about
    missile: Shape  # points right
    spire: Shape  # stands on the floor
    descend: Callable = moves.fall_missile
    lift: float = -50  # how far a thrown mote floats up or sinks
    tumble: float = 200  # how many degrees a mote may turn


FIRE = Element("#fff2a8", "#ff7a1a", "#b3200f", motifs.FLAME, motifs.FIREBALL, motifs.BLAZE, lift=45, tumble=20)
ICE = Element("#effdff", "#5fd0ff", "#1d62c8", motifs.SNOWFLAKE, motifs.ICICLE, motifs.ICE_SPIKE)
LIGHTNING = Element("#fffde0", "#ffd91f", "#5a3ae0", motifs.ZAP, motifs.THUNDERBOLT, motifs.ARC, moves.fall_bolt,
                    lift=0, tumble=60)
POISON = Element("#eaff9a", "#8fd41a", "#5a1a80", motifs.BUBBLE, motifs.VENOM, motifs.FUMES, lift=40, tumble=0)
HOLY = Element("#fffbe6", "#ffc93c", "#d07a12", motifs.FEATHER, motifs.SUN_LANCE, motifs.RADIANCE, moves.fall_light,
               lift=-20, tumble=90)
SHADOW = Element("#ecc8ff", "#9a3df0", "#26083f", motifs.WISP, motifs.SKULL_COMET, motifs.DARK_BLAZE, lift=45,
                 tumble=20)
WATER = Element("#dcfaff", "#22a2f0", "#0f4aa0", motifs.DROP, motifs.WATER_BOLT, motifs.GEYSER, lift=-80, tumble=30)
WIND = Element("#f0fff4", "#5fe0b0", "#12806e", motifs.LEAF, motifs.GALE, motifs.WHIRLWIND, lift=20, tumble=420)
EARTH = Element("#ffe9b8", "#d8923a", "#5e3618", motifs.ROCK, motifs.BOULDER, motifs.CRAG, lift=-90)
HEAL = Element("#f2ffe0", "#4fe060", "#148a3c", motifs.CROSS, motifs.LIFE_BOLT, motifs.SPROUT, moves.fall_light,
               lift=50, tumble=0)
STEEL = Element("#ffffff", "#ffc860", "#c2481a", motifs.SPLINTER, motifs.SWORD, motifs.BLADE, lift=-70, tumble=360)
LOVE = Element("#fff0f6", "#ff6fae", "#b81a62", motifs.HEART, motifs.LOVE_ARROW, motifs.ROSE, lift=45, tumble=25)
ARCHERY = STEEL._replace(missile=motifs.ARROW)

ELEMENTS = {"fire": FIRE, "ice": ICE, "lightning": LIGHTNING, "poison": POISON, "holy": HOLY, "shadow": SHADOW,
            "water": WATER, "wind": WIND, "earth": EARTH, "heal": HEAL, "steel": STEEL, "love": LOVE}
