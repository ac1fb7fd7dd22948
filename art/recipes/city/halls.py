"""The buildings where heroes go to fight: the gate, the arena, the trial hall, the tower and the isle of events."""
import math

from kit import svg, treasures
from kit.ornaments import gem, meander, metal, orb, wing, wreath
from kit.palette import (BLUE, BONE, CRIMSON, FIRE, GOLD, ICE, INK, LEAF, MARBLE, PINK, PURPLE, RED, SAND, SILVER,
                         TEAL, WHITE, Ramp, alpha, darken, tinted)
from kit.scenery import buildings, land, plants
from recipes.catalogue import arms, garments
from recipes.catalogue.finishes import FINISHES

from .masonry import Building, arch, coursed, crag, drum, edge, fire_bowl, round_lit

FROST = Ramp("#ffffff", "#d6e8fa", "#8fa8d8")
BASALT = Ramp("#8d7fa8", "#5a4c78", "#33284c")
SANDSTONE = Ramp("#fff2d4", "#f0cf98", "#c08e58")
STEEL_GEAR, GOLDEN_GEAR = FINISHES[2], FINISHES[4]

# Where the animations join the pictures, as (x, height above the foot).
PORTAL = (0, 112)
GATE_FIRES = ((-98, 212), (98, 212))
ARENA_POLES = ((-122, 168), (-70, 184), (70, 184), (122, 168))
HOURGLASS = (0, 168)


def _pylon():
    shaft = svg.rect(-25, -150, 50, 150, round_lit(MARBLE), **edge(MARBLE))
    return [coursed(shaft, MARBLE, 25, 150), buildings.slab(0, 60, 14), buildings.entablature(-140, 52, accent=CRIMSON),
            svg.place(buildings.banner(84), y=-130), fire_bowl(0, -170, GOLD)]


def _portal():
    beyond = svg.radial(WHITE, (0.25, "#a8f4ff"), (0.7, BLUE.mid), "#3a2a9c")
    return [svg.circle(0, 0, 80, metal(), 1.6), svg.circle(0, 0, 69, None, stroke=BLUE.dark, stroke_width=15),
            svg.around(meander(-8, -74, 16, 10, GOLD.light), 26), svg.circle(0, 0, 58, beyond, 1.6),
            svg.around(gem(0, -69, 7.5, RED), 4, start=45)]


def _gate():
    wall = svg.path("M-78 0V-150Q-60-204 0-208Q60-204 78-150V0z", MARBLE, **edge(MARBLE))
    crest = [svg.mirrored(svg.place(wing(GOLD, 1.1), 12, 4, 1.25)), svg.circle(0, 0, 23, metal(), 1.6),
             svg.circle(0, 0, 17, orb(CRIMSON), 1.2), svg.place(arms.sword(STEEL_GEAR), y=-8, scale=0.8, angle=-45)]
    carpet = svg.polygon([(-26, -30), (26, -30), (38, 10), (-38, 10)], CRIMSON, stroke=GOLD.mid, stroke_width=2.5)
    return [coursed(wall, MARBLE, 80, 210), svg.place(buildings.steps(226, 5, 7.5), y=10),
            carpet, svg.line("M-28-20H28M-30-12.5H30M-33-5H33M-35 2.5H35", alpha(INK, 0.3), 1.2),
            svg.place(_portal(), y=-PORTAL[1]), svg.mirrored(svg.place(_pylon(), 98, -27)), svg.place(crest, y=-212)]


def _tier(y, radius, height, opening):
    """One storey of the arena's front, whose arches narrow towards the sides."""
    depth = radius * 0.17
    wall = f"M{-radius} {y - height}V{y}A{radius} {depth} 0 0 0 {radius} {y}V{y - height}" \
           f"A{radius} {depth} 0 0 1 {-radius} {y - height}z"
    yield svg.path(wall, round_lit(SANDSTONE), **edge(SANDSTONE))
    for degrees in range(-68, 69, 17):
        facing = math.cos(math.radians(degrees))
        yield arch(radius * math.sin(math.radians(degrees)), y + depth * facing - 5, 25 * facing, height - 16, opening,
                   stroke=SANDSTONE.light, stroke_width=2)
    cornice = f"M{-radius} {y - height}A{radius} {depth} 0 0 0 {radius} {y - height}"
    yield [svg.line(cornice, darken(SANDSTONE.dark, 0.5), 9), svg.line(cornice, MARBLE.light, 6.4)]


def _arena():
    seats = [svg.ellipse(0, -118 + row * 5, 122 - row * 11, 32 - row * 3, colour, **edge(SANDSTONE, 0.8))
             for row, colour in enumerate((MARBLE.light, CRIMSON.mid, SANDSTONE.mid, CRIMSON.mid, SAND.light))]
    poles = [[svg.line(f"M{x} {-top}v56", INK, 3), gem(x, -top, 3, GOLD)] for x, top in ARENA_POLES]
    shade = svg.linear("#3a1c30", "#8a4030")
    trophy = [svg.mirrored(svg.place(arms.sword(STEEL_GEAR), y=-6, scale=1.35)), svg.circle(0, 0, 22, metal(), 1.6),
              svg.circle(0, 0, 16, orb(CRIMSON), 1.2), wreath(9, leaves=4, ink=0.5)]
    return [drum(-6, 138, 8, squash=0.19), poles, seats, _tier(-66, 122, 50, shade), _tier(-14, 129, 52, shade),
            arch(0, 16, 62, 76, MARBLE, **edge(MARBLE)),
            arch(0, 16, 42, 64, svg.linear(CRIMSON.dark, FIRE.mid, FIRE.light), stroke=GOLD.mid, stroke_width=3),
            svg.line("M-12-42v30M0-47v35M12-42v30M-20-32H20M-20-20H20", INK, 2),
            svg.mirrored(svg.place(buildings.banner(52, emblem="crossed-swords"), 72, -96)),
            svg.place(trophy, y=-102)]


def _icicles(y, half_width):
    return [svg.path(f"M{x - 5} {y}l5 {9 + x * 7 % 13}l5 {-9 - x * 7 % 13}z", ICE, **edge(ICE, 0.7))
            for x in range(-half_width, half_width + 1, 13)]


def _trial_hall():
    snow = svg.line("M-112-203L0-245L112-203", WHITE, 9)
    great_helm = [wreath(46, SILVER, leaves=6), svg.place(garments.helmet(GOLDEN_GEAR), scale=1.45)]
    sword = svg.place(arms.sword(FINISHES[5]), 136, -84, 2.1, 135)
    return [svg.place(great_helm, y=-270), buildings.temple(4, FROST, BLUE, SILVER, "crossed-swords", ICE.mid), snow,
            _icicles(-168, 98), svg.mirrored(sword, svg.place(treasures.crystal(), 134, -20, 1.05))]


def _storey(y, half, height):
    """With its battlements."""
    wall = svg.polygon([(-half, 0), (6 - half, -height), (half - 6, -height), (half, 0)], round_lit(BASALT),
                       **edge(BASALT))
    merlons = [svg.place(buildings.slab(-height - 8, 14, 13, BASALT), (half - 5) * at) for at in (-1, -0.5, 0, 0.5, 1)]
    return svg.place([coursed(wall, BASALT._replace(dark=INK), half, height, 14), merlons,
                      buildings.slab(-height + 3, half * 2 + 6, 13, BASALT)], y=y)


def _skull():
    horn = svg.path("M12-12Q36-12 34-36Q26-22 10-22z", BONE, 1.4)
    head = svg.path("M-18-6Q-20-26 0-26T18-6Q18 3 11 5V15H-11V5Q-18 3-18-6z", BONE, 1.5)
    eye = [svg.path("M3-5L14-11Q16 0 8 0z", INK), svg.circle(9, -4, 2.2, FIRE.mid)]
    return [svg.mirrored(horn), head, svg.mirrored(eye), svg.path("M0 0L3 6H-3z", INK),
            svg.line("M-5 10v5M0 10v5M5 10v5", INK, 1.2)]


def _tower():
    lit = svg.linear(FIRE.dark, FIRE.mid, FIRE.light)
    windows = [arch(x, y, 15, 32, lit, ink=1.5) for x, y in ((-26, -146), (26, -146), (0, -154), (0, -226))]
    horn = svg.path("M24-272Q66-278 56-332Q50-300 22-296z", BONE, 1.5)
    bars = svg.line("M-14-52V-2M0-58V-2M14-52V-2M-22-38H22M-22-20H22", INK, 2.5)
    return [svg.mirrored(horn), svg.place(treasures.crystal(PURPLE), y=-312), _storey(-204, 42, 74),
            _storey(-118, 58, 84), _storey(-8, 76, 108), windows, arch(0, -6, 68, 76, BASALT, **edge(BASALT)),
            arch(0, -6, 48, 62, lit, ink=1.6), bars, svg.place(_skull(), y=-90),
            svg.place(buildings.steps(70, 3, 6, BASALT), y=10),
            svg.mirrored(svg.place(land.rock(46, 62, BASALT, 2), 74, 4),
                         svg.place(land.rock(34, 26, BASALT, 5), 62, 12))]


def hourglass():
    outline = "M-30-52C-32-18-5-12-5 0S-32 18-30 52H30C32 18 5 12 5 0S32-18 30-52z"
    glass = svg.path(outline, ICE)
    sand = [svg.rect(-32, -30, 64, 30, GOLD), svg.path("M-32 52V42Q-8 34 0 22Q8 34 32 42V52z", GOLD),
            svg.line("M0 0V26", GOLD.light, 2.5), treasures.shine("M-22-44Q-22-28-13-19M-21 38Q-20 28-13 21")]
    post = svg.rect(36, -52, 7, 104, round_lit(GOLD), 1.3, 3)
    caps = [[svg.rect(-48, y - 6, 96, 12, metal(), 1.5, 4), gem(0, y, 6, TEAL)] for y in (-56, 56)]
    return [svg.mirrored(svg.place(wing(MARBLE, 1.2), 40, 0, 1.05), post), glass, svg.clip(glass, sand),
            svg.path(outline, None, 1.5), caps]


def _isle():
    greenery = [svg.place(plants.cypress(58), -70, -92), svg.place(plants.bush(44, LEAF, PINK, 3), 64, -84),
                svg.place(treasures.coin_pile(), -48, -96, 0.5), svg.place(treasures.potion(RED), 42, -96, 0.46)]
    return [drum(0, 70, 9, top=svg.radial(WHITE, TEAL.light, TEAL.mid)),
            svg.place(crag(170, 66, tinted(BASALT, PINK.light, 0.35), seed=4), y=-88),
            [svg.place(plants.vine(length), x, -82, 0.7) for x, length in ((-62, 44), (30, 30), (58, 56))],
            drum(-92, 44, 12), svg.place(hourglass(), y=-HOURGLASS[1]), greenery]


GATE = Building("gate", (300, 290), _gate)
ARENA = Building("arena", (290, 224), _arena)
TRIAL_HALL = Building("trialHall", (364, 366), _trial_hall)
TOWER = Building("tower", (220, 380), _tower)
ISLE = Building("isle", (220, 264), _isle)
