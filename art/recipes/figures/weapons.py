"""Weapons point up from the grip at the origin; shields are centred on it."""
from dataclasses import dataclass
from enum import Enum

from .brush import (INK, NOTHING, WHITE, Drawing, around, cord, flat, form, gem, glow, line, lit, oval, shaded, sparkle,
                    stack, trinket)
from .hair import snake
from .headgear import grapes, wheat_ear
from .materials import (BONE, BRONZE, CRIMSON, GOLD, IRON, LEAF, LEATHER, LINEN, STEEL, WOOD, flame, heart, leaf,
                        skull)


class Style(Enum):
    """How a figure fights, which picks its movements."""
    SLASH = "slash"
    THRUST = "thrust"
    SHOOT = "shoot"
    CAST = "cast"
    MAUL = "maul"


@dataclass(frozen=True)
class Weapon:
    drawing: Drawing
    style: Style
    aura: str = "#fff0a0"  # colour of its trail and of its gathered power
    reach: float = 66  # from the grip to where the power gathers


def _shaft(colour, top, bottom=46):
    return cord(f"M0 {bottom}L0 {top}", colour, 3.6) + gem(0, bottom, 3.4, GOLD)


def _collar(y, colour=GOLD):
    return trinket(f"M-6 {y - 3}L6 {y - 3}L4 {y + 4}L-4 {y + 4}Z", colour)


def _blade(path, metal, *details):
    return form(path, metal, flat("M0 0L0 -130L40 -130L40 0Z", WHITE, 0.45), *details, depth=1.5)


def _hilt(colour, jewel, size=1.0):
    guard = trinket("M-14 -15Q-8 -9 0 -13Q8 -9 14 -15Q14 -5 0 -5Q-14 -5 -14 -15Z", colour) + gem(0, -9, 3.2, jewel)
    return cord("M0 10L0 -8", LEATHER, 4) + gem(0, 12, 3.8, colour) + guard.at(size=size)


def sword(metal=STEEL, hilt=GOLD, jewel=CRIMSON, aura="#cfe8ff"):
    blade = _blade("M-5 -10Q-4 -30 -8 -50Q-6 -66 0 -78Q6 -66 8 -50Q4 -30 5 -10Z", metal)
    return Weapon(blade + _hilt(hilt, jewel), Style.SLASH, aura)


def greatsword(metal, rune):
    path = "M-8 -12L-9 -30L-15 -36L-10 -42L-11 -56L-16 -62L-11 -68L0 -100L12 -74L10 -12Z"
    blade = _blade(path, metal, line("M0 -18L0 -76", rune, 3.4), line("M0 -18L0 -76", lit(rune, 0.7), 1))
    return Weapon(glow(0, -54, 34, rune, 0.4) + blade + _hilt(IRON, rune, 1.3), Style.SLASH, rune, 80)


def spear(metal=STEEL, tassel=CRIMSON, aura="#fff0a0"):
    head = _blade("M0 -112Q11 -90 8 -82L0 -74L-8 -82Q-11 -90 0 -112Z", metal)
    streamer = trinket("M0 -72Q16 -70 18 -52Q12 -58 9 -56Q8 -64 0 -66Z", tassel)
    return Weapon(_shaft(WOOD, -76) + streamer + head + _collar(-73), Style.THRUST, aura, 96)


def trident():
    fork = ("M-3 -66Q-20 -66 -19 -88L-24 -87L-17 -106L-11 -89L-14 -88Q-13 -75 -3 -75L-3 -96L-7 -95L0 -116L7 -95L3 -96"
            "L3 -75Q13 -75 14 -88L11 -89L17 -106L24 -87L19 -88Q20 -66 3 -66Z")
    drawing = glow(0, -90, 34, "#6fe8ff", 0.5) + _shaft(GOLD, -68) + trinket(fork, GOLD) + gem(0, -69, 5, "#28d0f0")
    return Weapon(drawing, Style.CAST, "#6fe8ff", 92)


def club(colour=WOOD):
    knots = line("M-4 -30Q0 -40 -5 -52M6 -44Q9 -54 6 -64", shaded(colour, 0.45), 1.3)
    wood = form("M-4 12L-5 -14Q-14 -44 -14 -62Q0 -84 15 -62Q14 -44 5 -14L4 12Z", colour, knots,
                line("M-14 -36L14 -36", IRON, 5), depth=4)
    studs = stack(trinket("M-4 0L0 -9L4 0Z", STEEL).at(*place) for place in around(0, -56, 14, 16, -110, 110, 5))
    return Weapon(studs + wood, Style.SLASH, "#ffc86a")


def hammer():
    head = form("M-22 -76L-12 -73L12 -73L22 -76L24 -46L12 -49L-12 -49L-24 -46Z", IRON,
                line("M-12 -74L-12 -48M12 -74L12 -48", GOLD, 3.4), depth=4)
    drawing = glow(0, -60, 38, "#ff8a2a", 0.5) + _shaft(WOOD, -52, 18) + head + flame().at(0, -52, 0, 0.45)
    return Weapon(drawing, Style.SLASH, "#ff9a3a", 60)


def axe(metal=STEEL, aura="#ff6a4a"):
    bit = form("M2 -66Q14 -68 20 -82C36 -68 36 -48 20 -34Q14 -48 2 -50Z", metal,
               line("M20 -82C36 -68 36 -48 20 -34", WHITE, 7, 0.75), depth=2)
    spike = trinket("M-4 -70L0 -88L4 -70Z", metal)
    drawing = spike + bit + bit.at(0, -9, size=0.85, stretch=-1) + _shaft(LEATHER, -70, 22) + gem(0, -58, 5.5, CRIMSON)
    return Weapon(drawing, Style.SLASH, aura)


def scythe(aura):
    blade = form("M-4 -98Q34 -112 56 -68Q30 -90 -2 -82Z", STEEL, line("M56 -68Q30 -90 -2 -82", aura, 6), depth=2)
    drawing = glow(18, -88, 38, aura, 0.45) + _shaft("#4a3a62", -92) + blade + skull().at(0, -91, 0, 1.1)
    return Weapon(drawing, Style.CAST, aura, 90)


def bow(colour, jewel, aura="#d8f0ff"):
    limb = form("M-2 0Q4 -20 -8 -36Q-17 -46 -10 -56Q-11 -47 -2 -41Q16 -24 5 0Z", colour, depth=1.8, edge=1.7)
    limb += gem(4, -22, 3, jewel)
    return Weapon(limb + limb.at(turn=180, stretch=-1), Style.SHOOT, aura, 0)


def bowstring(pull=0):
    """The string of `bow`, with an arrow on it when it is pulled."""
    path = f"M-12 -46L{-12 - pull} 0L-12 46"
    string = line(path, INK, 2, 0.5) + line(path, WHITE, 1)
    arrow = cord("M0 0L58 0", LINEN, 1.2) + trinket("M54 -5L68 0L54 5Z", STEEL)
    fletching = trinket("M-3 -5L8 -5L13 0L8 5L-3 5L1 0Z", CRIMSON)
    return string + ((arrow + fletching).at(-12 - pull) if pull else NOTHING)


def _staff(shaft, head, aura):
    drawing = glow(0, -78, 32, aura, 0.6) + _shaft(shaft, -62) + head.at(0, -78) + _collar(-60)
    return Weapon(drawing + sparkle(17, -94, 5, aura), Style.CAST, aura, 78)


def mirror_wand():
    pearls = stack(gem(x, y, 2.6, WHITE) for x, y, _ in around(0, 0, 18, 18, -120, 120, 7))
    return _staff(GOLD, pearls + form(oval(0, 0, 16), GOLD, depth=2) + heart("#ff4a86").at(0, 1), "#ff9ac4")


def sheaf_staff():
    ears = stack(wheat_ear().at(0, 15, turn, 1.15) for turn in (-40, 40, -20, 20, 0))
    return _staff(WOOD, ears + leaf(LEAF).at(0, 18, 80) + leaf(LEAF).at(0, 18, -80), "#c8f06a")


def lotus_sceptre():
    petals = stack(leaf(GOLD).at(0, 17, turn, 1.35) for turn in (-55, 55, -26, 26))
    return _staff(GOLD, petals + gem(0, -4, 10, "#28c8c0"), "#7af0e0")


def hearth_staff():
    bowl = form("M-16 4L16 4Q14 17 0 17Q-14 17 -16 4Z", BRONZE, line("M-16 5L16 5", GOLD, 5), depth=2)
    return _staff(WOOD, flame().at(0, 8, 0, 1.05) + bowl, "#ffa040")


def pomegranate_staff():
    fruit = trinket("M-5 -8L-7 -17L-2 -14L0 -19L2 -14L7 -17L5 -8Z", CRIMSON) + gem(0, 0, 11, "#e0244e")
    return _staff("#4a3a62", cord("M0 17C-24 12 -22 -16 -10 -22M0 17Q18 14 18 -4", "#8a78b8", 3) + fruit, "#e070ff")


def _held(drawing, aura, reach=28):
    return Weapon(glow(4, -reach, 34, aura, 0.55) + drawing + sparkle(22, -reach - 22, 5, aura), Style.CAST, aura,
                  reach)


def goblet():
    cup = form("M-17 -40L17 -40Q17 -16 3 -13L3 6L11 11L-11 11L-3 6L-3 -13Q-17 -16 -17 -40Z", GOLD, depth=2.5)
    wine = trinket("M-16 -40Q-10 -50 -2 -44Q8 -58 16 -40Q0 -35 -16 -40Z", "#b0287a") + gem(10, -58, 2.6, "#b0287a")
    return _held((cup + wine + grapes().at(1, -29, 0, 0.42)).at(5), "#d878f0", 36)


def ewer():
    jug = form("M-7 -44L13 -47Q5 -38 7 -33C24 -24 16 -6 7 -2L9 2L-9 2L-7 -2C-18 -8 -22 -24 -6 -33Z", LINEN,
               line("M-20 -20L20 -20", "#38a8e0", 8), line("M-20 -26L20 -26M-20 -14L20 -14", GOLD, 1.6))
    water = trinket("M10 -47Q30 -56 32 -30Q26 -44 10 -43Z", "#8fe4ff") + gem(32, -22, 2.8, "#8fe4ff")
    return _held((cord("M-6 -40Q-26 -42 -15 -24", GOLD, 2.5) + water + jug).at(8, -3), "#8fe4ff")


def casket():
    box = form("M-16 -24L18 -24L16 -3L-14 -3Z", "#5a2a8a", line("M-16 -24L18 -24L16 -3L-14 -3Z", GOLD, 6), depth=2)
    lid = form("M0 0Q0 -13 17 -13Q34 -13 34 0Z", "#7a3cb4", line("M0 0L34 0M17 0L17 -13", GOLD, 4), depth=2)
    spirits = flame("#b060ff", "#f4dcff").at(8, -22, 16, 0.85)
    return _held((lid.at(-17, -25, -42) + spirits + box + gem(1, -15, 3.6, "#58f0c0")).at(10, -1), "#c880ff")


def thunderbolt():
    path = "M16 -92L-14 -44L-1 -42L-12 -8L-3 -8L-10 34L14 -20L4 -20L22 -56L8 -57Z"
    bolt = form(path, "#ffd82a", line("M12 -80L-4 -48L10 -49L-3 -14", WHITE, 3, 0.9), depth=1.8, edge=1.7)
    arcs = line("M22 -76L31 -70L26 -63L35 -56M-12 -66L-20 -60L-15 -55", "#bfefff", 1.6)
    return Weapon(glow(4, -48, 46, "#fff07a") + bolt + arcs, Style.CAST, "#fff07a", 56)


def lyre():
    strings = line("M-6 -42L-4 -8M0 -42L0 -8M6 -42L4 -8", WHITE, 1)
    frame = cord("M-16 -50Q-8 -44 -14 -30C-22 0 22 0 14 -30Q8 -44 16 -50M-12 -42L12 -42", GOLD, 4)
    return _held((strings + frame + gem(0, -7, 4.5, "#ff8fb4")).at(8), "#8fe4ff")


def panpipes():
    pipes = stack(cord(f"M{5.5 * i - 8} -34L{5.5 * i - 8} {4 - 5 * i}", "#d8b860", 3.4) for i in range(5))
    return _held((pipes + cord("M-10 -26L16 -26", CRIMSON, 2.5)).at(4), "#a8f070", 22)


def serpent_staff():
    return _staff(BRONZE, gem(-2, 2, 9, "#88e838") + snake(GOLD).at(-6, 20, 0, 1.05), "#a8f048")


def soul_lantern():
    cage = (line("M-10 -12L-12 10M10 -12L12 10", INK, 2.4)
            + trinket("M-13 -11L0 -21L13 -11ZM-14 10L14 10L9 16L-9 16Z", IRON))
    return _staff(BONE, flame("#38d8c0", "#e0fff4").at(0, 10, 0, 0.62) + cage, "#58f0d0")


def shield(face, emblem, rim=GOLD):
    studs = stack(flat(oval(x, y, 1.2), shaded(rim, 0.5)) for x, y, _ in around(0, 0, 20, 20, 0, 330, 12))
    boss = form(oval(0, 0, 17), face, line("M2 -13Q11 -11 13 -3", WHITE, 2, 0.5), depth=4, edge=1.4)
    return (form(oval(0, 0, 23), rim, studs) + boss + emblem.at(size=0.9)).at(stretch=0.92)
