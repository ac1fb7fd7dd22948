"""The painted pictures of the elements: small motes, missiles that point right and spires that stand on the floor."""

from kit import palette, svg
from kit.glyphs import glyph
from kit.palette import BONE, GOLD, ICE, PINK, SILVER, STEEL, WHITE, WOOD, YELLOW, Ramp, alpha

from .shapes import FOOT, Shape, pictures_of

_FIRE = Ramp("#fff6b0", "#ffa820", "#e8401a")
_DARK = Ramp("#e0b0ff", "#8a34e0", "#32104e")
_WATER = Ramp("#dcfaff", "#3cb4f5", "#1458b8")
_VENOM = Ramp("#eaff9a", "#8fd41a", "#4a7a1a")
_ROCK = Ramp("#e8c08a", "#a8733c", "#5e3a22")
_LIFE = Ramp("#f2ffe0", "#6ae878", "#1c9a48")
_AIR = Ramp("#ffffff", "#a8f5d8", "#2aa88c")

_NOSE = (0.72, 0.5)
_FLAME = ("M0 0C-34 0-46-34-30-66C-28-54-24-50-19-47C-26-84-2-98-6-134C18-112 20-92 17-74C24-78 28-86 29-96"
          "C52-56 44 0 0 0z")
_COMET = "M26 0C26-20 6-28-14-24L-52-28-36-16-88-8-54 2-78 18-34 15-44 28-12 24C8 28 26 20 26 0z"
_HEART = "M0 12C-20-2-12-18 0-7C12-18 20-2 0 12z"
_LEAF = "M-13 0Q-2-13 14-2Q2 12-13 0z"


def _edge(colour, width=1.5):
    return {"stroke": colour, "stroke_width": width}


def _layered(outline, colours):
    """A flame-like shape in three nested tones."""
    return [svg.place(svg.path(outline, colour), scale=scale)
            for colour, scale in ((colours.dark, 1), (colours.mid, 0.78), (colours.light, 0.48))]


def _crystal(length, half, colours, edge):
    """Stands on the origin; lit from the left."""
    shoulder = -length * 0.55
    whole = [(-half * 0.7, 0), (-half, shoulder), (0, -length), (half, shoulder * 0.9), (half * 0.7, 0)]
    return [svg.polygon(whole, (colours.mid, colours.dark), **_edge(edge, 2)),
            svg.polygon([*whole[:3], (half * 0.2, shoulder), (0, 0)], (colours.light, colours.mid), opacity=0.9)]


def _stone(scale):
    return svg.place([svg.path("M-12-4L-5-12 8-10 13 1 6 12-8 10z", _ROCK, ink=1.4),
                      svg.path("M-11-4L-5-11 7-9 2-1z", _ROCK.light, opacity=0.8)], scale=scale)


def _bubble(x, y, radius, colours):
    return [svg.circle(x, y, radius, svg.radial(*colours, centre=(0.38, 0.32), radius=0.75), **_edge("#4a1a66")),
            svg.ellipse(x - radius * 0.35, y - radius * 0.4, radius * 0.26, radius * 0.18, WHITE)]


def _skull(x, y, size):
    return svg.place([svg.path("M-11 5C-19-17 19-17 11 5L7 7V13H-7V7z", BONE, ink=1.2),
                      svg.mirrored(svg.path("M2-1L9-4Q10 4 3 3z", palette.INK)),
                      svg.line("M-2.5 9v4M2.5 9v4", width=1)], x, y, size / 28)


def _blade(length, colours):
    """Points right, with its guard at the origin."""
    return [svg.rect(-22, -3, 22, 6, WOOD, ink=1.5), svg.circle(-23, 0, 4.5, GOLD, ink=1.5),
            svg.path(f"M0-7H{length - 18}L{length} 0 {length - 18} 7H0z", colours, ink=1.6),
            svg.line(f"M2 0H{length - 10}", colours.dark, 1.2), svg.rect(-4, -16, 7, 32, GOLD, ink=1.5, radius=3)]


def _arrow(head, fletching):
    return [svg.rect(-66, -1.8, 78, 3.6, WOOD.light, ink=1.2),
            svg.path("M-50 0L-60-9H-74L-66 0-74 9H-60z", fletching, ink=1.3), head]


def _cross(x, y, scale):
    return svg.place(svg.path("M-4-12h8v8h8v8h-8v8h-8v-8h-8v-8h8z", _LIFE, **_edge(WHITE, 2)), x, y, scale)


def _leaf(x, y, scale, angle):
    return svg.place([svg.path(_LEAF, palette.LEAF, **_edge(palette.LEAF.dark, 1.2)),
                      svg.line("M-12 0L8-1", palette.LEAF.dark, 0.8)], x, y, scale, angle)


def _heart(x, y, scale, angle=0):
    return svg.place([svg.path(_HEART, PINK, **_edge("#9a1450", 1.3)), svg.ellipse(-6, -5, 2.6, 1.8, WHITE)],
                     x, y, scale, angle)


def _snowflake():
    arm = "M0 0V-13M0-7L-4-11M0-7L4-11"
    return [svg.around(svg.line(arm, colour, width), 6) for colour, width in ((ICE.dark, 4.2), (WHITE, 2))]


def _zap(scale, angle=0, y=0):
    return svg.place(svg.path("M5-14L-8 2H-1L-5 14 8-3H1z", YELLOW, **_edge("#5a3ae0", 1.5 / scale ** 0.5)), 0, y,
                     scale, angle)


def _whirlwind():
    def coil(level):
        reach, y, sway = 9 + level * 5.6, -8 - level * 18, (0, 4, 6, 3, -2, -4, -1)[level]
        return [svg.ellipse(sway, y, reach, 5 + level, alpha(_AIR.mid, 0.55)),
                svg.path(f"M{sway - reach} {y - 2}q{reach} {26 + level * 2} {2 * reach} -4q{-reach} 12 {-2 * reach} 4z",
                         _AIR, **_edge(_AIR.dark, 1))]

    return [coil(level) for level in range(7)]


def _geyser():
    spout = ("M-30 0C-12-30-14-66-24-84C-46-80-48-108-26-108C-26-134 4-138 10-118C34-128 50-98 26-86"
             "C12-66 12-30 30 0z")
    return [svg.path(spout, _WATER, **_edge(_WATER.dark)), svg.line("M-6-14Q0-50-8-88M8-30Q5-60 12-90", WHITE, 3),
            [svg.circle(*drop, _WATER, **_edge(_WATER.dark, 1)) for drop in ((-38, -66, 5), (39, -68, 4))]]


def _fumes():
    clouds = ((0, -20, 19), (-14, -46, 21), (15, -58, 23), (-20, -90, 23), (20, -94, 24), (0, -108, 24))
    return [svg.inner_shade([svg.circle(*cloud, _VENOM.mid) for cloud in clouds], dx=-4, dy=-9, colour="#6a2a96"),
            _skull(0, -92, 44), _bubble(-32, -24, 7, _VENOM), _bubble(34, -26, 5, _VENOM)]


def _radiance():
    fan = [svg.place(svg.path(f"M0 0L-8{-length * 0.6}L0{-length}L8{-length * 0.6}z", (WHITE, GOLD.light, GOLD.mid),
                              **_edge(GOLD.mid, 1)), angle=angle)
           for angle, length in ((-26, 90), (26, 90), (-13, 112), (13, 112), (0, 132))]
    return [fan, svg.sparkle(0, -70, 26)]


def _vine(*ornaments):
    return [svg.line("M0 0C-22-36 22-62 0-104", colour, width)
            for colour, width in ((palette.LEAF.dark, 7), (palette.LEAF.light, 3.5))] + [
        _leaf(-22, -32, 1.4, 25), _leaf(22, -58, 1.4, -30), _leaf(-14, -78, 1.1, 35), ornaments]


def _mote(name, body):
    return Shape(name, 32, 32, body)


def _missile(name, body):
    return Shape(name, 128, 64, body, _NOSE)


def _spire(name, body):
    return Shape(name, 100, 144, body, FOOT)


FLAME = _mote("flame", svg.place(_layered(_FLAME, _FIRE), 0, 14, (0.27, 0.21)))
SNOWFLAKE = _mote("snowflake", _snowflake())
ZAP = _mote("zap", _zap(1))
BUBBLE = _mote("bubble", _bubble(0, 0, 11, _VENOM))
FEATHER = _mote("feather", glyph("feather", 0, 0, 27, (WHITE, GOLD.light), ink=1.2, outline=GOLD.dark))
WISP = _mote("wisp", svg.place(_layered(_FLAME, _DARK), 0, 14, (0.25, 0.21)))
DROP = _mote("drop", [svg.path("M0-14C4-6 9-2 9 4A9 9 0 0 1-9 4C-9-2-4-6 0-14z", _WATER, **_edge(_WATER.dark, 1.2)),
                      svg.ellipse(-3.5, 3, 1.8, 3, WHITE)])
LEAF = _mote("leaf", _leaf(0, 0, 1, -20))
ROCK = _mote("rock", _stone(0.95))
CROSS = _mote("cross", _cross(0, 0, 1.05))
SPLINTER = _mote("splinter", svg.star(0, 0, 12, 4.5, YELLOW, points=4, **_edge("#c2481a", 1.2)))
HEART = _mote("heart", _heart(0, 0, 1.05))
PETAL = _mote("petal", svg.path("M-12 6C-12-10 2-14 10-10L8-5 13-3C10 8-2 12-12 6z", (WHITE, WHITE, "#d8c8d0")))
STAR = _mote("star", svg.star(0, 1, 14, 7, YELLOW, ink=1.5))
SKULL = _mote("skull", _skull(0, 0, 28))

FIREBALL = _missile("fireball", _layered(_COMET, _FIRE))
ICICLE = _missile("icicle", [svg.place(_crystal(length, half, ICE, "#1d62c8"), x, y, angle=90)
                             for x, y, length, half in ((-84, -15, 56, 7), (-78, 16, 50, 6), (-70, 0, 102, 13))])
THUNDERBOLT = _missile("thunderbolt", svg.place(_zap(3.7, 70), -22))
VENOM = _missile("venom", [_layered(_COMET, Ramp(_VENOM.light, _VENOM.mid, "#5a1a80")), _bubble(-34, -12, 7, _VENOM),
                           _skull(2, 0, 28)])
SUN_LANCE = _missile("sun-lance", [svg.path("M-88 0L-4-5-10-16 33 0-10 16-4 5z", GOLD, **_edge(GOLD.dark)),
                                   svg.sparkle(4, 0, 24)])
SKULL_COMET = _missile("skull-comet", [_layered(_COMET, _DARK), _skull(3, 0, 36)])
WATER_BOLT = _missile("water-bolt", [
    svg.path("M26 0C26-30-22-26-40-10Q-60 0-84-8Q-66 14-38 12C-18 28 26 28 26 0z", _WATER, **_edge(_WATER.dark)),
    svg.line("M-16-10Q4-20 16-6", WHITE, 4)])
GALE = _missile("gale", [svg.place(svg.path("M-14-29C40-20 40 20-14 29C16 12 16-12-14-29z", _AIR, **_edge(_AIR.dark)),
                                   x, 0, scale) for x, scale in ((-58, 0.55), (-30, 0.78), (2, 1))])
BOULDER = _missile("boulder", [svg.place(_stone(0.6), -62, 9), svg.place(_stone(0.85), -42, -10), _stone(2.3)])
LIFE_BOLT = _missile("life-bolt", [_layered(_COMET, _LIFE), _cross(2, 0, 1.2)])
SWORD = _missile("sword", svg.place(_blade(92, STEEL), -60))
ARROW = _missile("arrow", _arrow(svg.path("M6-8L31 0 6 8 11 0z", SILVER, ink=1.4), palette.RED))
LOVE_ARROW = _missile("love-arrow", _arrow(_heart(14, 0, 1.4, -90), WHITE))

BLAZE = _spire("blaze", _layered(_FLAME, _FIRE))
DARK_BLAZE = _spire("dark-blaze", [_layered(_FLAME, _DARK), _skull(0, -38, 34)])
ICE_SPIKE = _spire("ice-spike", [svg.place(_crystal(length, half, ICE, "#1d62c8"), x, angle=angle)
                                 for x, length, half, angle in ((-12, 70, 11, -22), (12, 84, 12, 18), (0, 134, 19, 0))])
ARC = _spire("arc", _zap(4.2, -8, -62))
FUMES = _spire("fumes", _fumes())
RADIANCE = _spire("radiance", _radiance())
GEYSER = _spire("geyser", _geyser())
WHIRLWIND = _spire("whirlwind", _whirlwind())
CRAG = _spire("crag", [_crystal(126, 30, _ROCK, palette.INK), svg.line("M8-84L16-62 8-48 15-26", _ROCK.dark, 2),
                       svg.place(_stone(1.2), -26, -11), svg.place(_stone(0.9), 26, -8)])
SPROUT = _spire("sprout", _vine(_cross(0, -114, 1.5)))
ROSE = _spire("rose", _vine(_heart(0, -112, 2)))
BLADE = _spire("blade", svg.place(_blade(104, STEEL), 0, -104, angle=90))


def outputs():
    yield from pictures_of(globals())
