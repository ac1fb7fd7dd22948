"""Torsos (origin at the hips), arms (at the shoulder, hanging) and legs (at the hip joint)."""
from dataclasses import dataclass
from typing import Callable

from .brush import NOTHING, WHITE, Drawing, cord, flat, form, gem, line, lit, oval, scalloped, shaded, stack, trinket
from .faces import flesh
from .materials import GOLD, LEATHER, LINEN, meander, scales

_CHEST = "M-18 -38Q0 -46 18 -38Q22 -24 16 -8L-16 -8Q-21 -24 -18 -38Z"
_BROAD_CHEST = "M-23 -38Q0 -48 23 -38Q27 -22 18 -6L-18 -6Q-26 -22 -23 -38Z"
_BODICE = "M-16 -34Q-6 -36 3 -29Q10 -36 17 -33Q20 -24 13 -12L-13 -12Q-18 -24 -16 -34Z"
_MUSCLES = "M-13 -25Q-4 -20 3 -26Q10 -20 18 -26M3 -35L3 -10M-4 -16L10 -16"


def belt(colour, jewel, y=-10, half=17):
    band = trinket(f"M{-half} {y - 3}Q2 {y} {half} {y - 3}L{half + 1} {y + 3}Q2 {y + 7} {-half - 1} {y + 3}Z", colour)
    return band + gem(4, y + 2, 4.2, jewel)


def kilt(cloth, trim):
    path = "M-16 -10L16 -10Q23 2 25 13Q2 21 -25 13Q-23 2 -16 -10Z"
    pleats = line("M-9 -6L-14 14M1 -5L0 16M10 -6L14 14", shaded(cloth), 1.2)
    return form(path, cloth, pleats, line("M25 12Q2 20 -25 12", trim, 6))


def _long_skirt(cloth, trim, panel):
    hem = "Q20 36 10 34Q0 38 -10 34Q-22 37 -33 30"
    folds = line("M-8 -8Q-16 12 -20 32M12 -6Q20 12 22 32", shaded(cloth), 1.3)
    front = trinket("M0 -14L8 -14Q15 10 16 38L-7 38Q-6 10 0 -14Z", panel, meander(-4, 16, 21, trim))
    return form(f"M-13 -16L13 -16Q25 6 30 31{hem}Q-24 6 -13 -16Z", cloth, folds, front, line(f"M30 31{hem}", trim, 7),
                depth=5)


def cuirass(outfit, skin):
    strap = trinket("M-3.6 0L3.6 0L4 15L0 18L-4 15Z", outfit.accent, flat(oval(0, 13, 1.5), outfit.trim))
    straps = stack(strap.at(x, -7, -x * 1.1) for x in (-15, 16, -7.5, 8.5, 0.5))
    relief = line(_MUSCLES, shaded(outfit.metal, 0.4), 1.3) + flat(oval(11, -30, 4, 2.4), WHITE, 0.7)
    plate = form(_CHEST, outfit.metal, relief, line("M-14 -41Q2 -30 16 -41", outfit.trim, 4), depth=4)
    return kilt(outfit.cloth, outfit.trim) + straps + plate + belt(outfit.trim, outfit.accent)


def scale_mail(outfit, skin):
    mail = form(_BROAD_CHEST, outfit.metal, scales(-28, -42, 28, -4, outfit.metal), depth=4)
    return kilt(outfit.cloth, outfit.trim) + mail + belt(outfit.trim, outfit.accent, half=19)


def tunic(outfit, skin):
    drape = line("M-14 -32Q0 -20 15 -32M-12 -22Q0 -14 13 -22", shaded(outfit.cloth), 1.2)
    collar = trinket("M-9 -44L3 -31L13 -44Z", skin)
    baldric = line("M-17 -38L16 -12", outfit.accent, 5) + line("M-17 -38L16 -12", outfit.trim, 1.2)
    shirt = form(_CHEST, outfit.cloth, drape, collar, baldric)
    return kilt(outfit.cloth, outfit.trim) + shirt + belt(outfit.trim, outfit.accent)


def gown(outfit, skin):
    shoulders = flesh("M-16 -38Q0 -45 16 -38L15 -22L-15 -22Z", skin, line("M-7 -41Q3 -31 11 -41", outfit.trim, 2))
    bodice = form(_BODICE, outfit.cloth, line("M-16 -34Q-6 -36 3 -29Q10 -36 17 -33", outfit.trim, 5))
    skirt = _long_skirt(outfit.cloth, outfit.trim, outfit.accent)
    return shoulders + skirt + bodice + belt(outfit.trim, outfit.accent, -15, 14)


def frock(outfit, skin):
    hem = [(-20, 0), (20, 0), (29, 14), (18, 19), (6, 21), (-6, 21), (-18, 19), (-29, 14)]
    bell = form("M-13 -14L13 -14Q27 -4 29 11Q0 22 -29 11Q-27 -4 -13 -14Z", outfit.cloth,
                line("M-8 -10L-16 14M2 -10L1 17M10 -10L17 14", shaded(outfit.cloth), 1.2),
                line("M29 9Q0 20 -29 9", outfit.trim, 2.5), depth=4)
    lacing = flat("M-3 -40L10 -40L8 -10L-1 -10Z", LINEN) + line("M-2 -32L9 -27L-1 -22L8 -17", outfit.accent, 1.3)
    bodice = form("M-16 -38Q0 -45 16 -38Q19 -24 13 -10L-13 -10Q-18 -24 -16 -38Z", outfit.cloth, lacing)
    return form(scalloped(hem), LINEN, depth=2) + bell + bodice + belt(outfit.accent, outfit.trim, -12, 14)


def robe(outfit, skin):
    sash = form("M-24 -40L-10 -44Q2 -20 21 -14L22 2Q-14 -4 -24 -40Z", outfit.accent,
                line("M-16 -38Q-6 -12 20 -6", outfit.trim, 1.6), depth=2)
    skirt = _long_skirt(outfit.cloth, outfit.trim, outfit.accent).at(stretch=1.08)
    return skirt + form(_BROAD_CHEST, outfit.cloth, depth=4) + sash + gem(-15, -35, 4.5, outfit.trim)


def bare_chest(outfit, skin):
    chest = flesh(_BROAD_CHEST, skin, line(_MUSCLES, shaded(skin, 0.4), 1.4), line("M-20 -40L20 -10", outfit.accent, 5))
    return kilt(outfit.cloth, outfit.trim) + chest + belt(outfit.metal, outfit.trim, -8, 19)


def apron(outfit, skin):
    pocket = trinket("M-4 1L13 1L12 12L-3 12Z", shaded(LEATHER, 0.15))
    bib = form("M-8 -32L15 -32L20 20Q4 25 -14 20Z", LEATHER, pocket)
    return bare_chest(outfit, skin) + bib + belt(outfit.metal, outfit.trim, -8, 19)


def serpent_tail(colour):
    path = ("M-14 -10L14 -10C26 8 30 36 2 37L-38 37C-66 36 -68 10 -56 -2Q-50 -10 -56 -22C-36 -10 -52 12 -36 17"
            "C-18 20 -12 6 -14 -10Z")
    belly = line("M10 -10C22 10 22 33 0 34L-38 35", "#f4e6a0", 11)
    bands = line("M6 0L20 -2M9 9L24 9M9 18L24 22M4 26L14 35M-6 29L-4 38M-18 29L-18 38M-30 29L-31 38", "#b09a50", 1.1)
    return form(path, colour, scales(-68, -20, 20, 34, colour), belly, bands, depth=5)


def fish_tail(colour):
    fluke = form("M-44 10Q-72 10 -76 -14Q-60 -14 -52 -6Q-54 -24 -40 -34Q-30 -12 -40 8Z", lit(colour, 0.4),
                 line("M-44 6L-68 -9M-43 4L-42 -24", shaded(colour), 1.2))
    path = "M-14 -10L14 -10C28 12 18 36 -8 35C-30 34 -46 22 -48 4L-38 2C-28 18 -12 14 -14 -10Z"
    return fluke + form(path, colour, scales(-50, -8, 28, 36, colour), depth=5)


def tailed(tail):
    """A cut for those who have a tail in place of legs."""
    def cut(outfit, skin):
        waist = flesh("M-16 -38Q0 -45 16 -38Q16 -20 13 -6L-13 -6Q-16 -20 -16 -38Z", skin)
        top = form("M-16 -33Q-6 -37 3 -30Q10 -37 18 -32Q19 -22 14 -19L-15 -19Z", outfit.metal, depth=2)
        return tail(outfit.cloth) + waist + top + belt(outfit.trim, outfit.accent, -8, 14)
    return cut


def pauldron(metal, trim):
    plate = "M-11 6Q-13 -9 0 -9Q13 -9 11 6Q0 2 -11 6Z"
    return (form(plate, metal, depth=2).at(0, 5, size=0.88)
            + form(plate, metal, line("M-11 6Q0 2 11 6", trim, 4), depth=2))


def puff(colour):
    return form(oval(0, 2, 9, 8.5), colour, line("M-3 -4L-4 9M3 -4L4 9", shaded(colour), 1), depth=2)


def wide_sleeve(colour, trim):
    return form("M-7 -3Q0 -9 7 -3L11 21Q0 25 -13 23Z", colour, line("M11 20Q0 24 -13 22", trim, 6))


def fist(skin):
    return flesh(oval(0, 0, 6.6, 6.2), skin, line("M2 -2L6 -2M2 1.5L6 1.5", shaded(skin, 0.45), 1), depth=1.6)


def hoof_leg(fur):
    hoof = form("M-7 26L7 26L10 35L-7 35Z", "#463440", line("M3 29L4 35"), depth=2)
    return hoof + form("M-9 -4L9 -4Q14 8 6 18L9 28L3 26L0 29L-3 26L-8 28L-8 16Q-13 6 -9 -4Z", fur)


def talon_leg(feathers):
    toes = cord("M0 12L0 30M0 30L12 33M0 30L5 35M0 30L-7 34", GOLD, 3.4)
    return toes + form("M-9 -4L9 -4Q12 8 5 19L1 15L-3 20Q-12 10 -9 -4Z", feathers)


@dataclass(frozen=True)
class Outfit:
    cut: Callable
    cloth: str
    accent: str
    trim: str = GOLD
    metal: str = GOLD
    sleeve: Drawing = NOTHING
    legs: Drawing | None = None  # replaces the booted leg; NOTHING for none at all

    def torso(self, skin):
        return self.cut(self, skin)

    def arm(self, skin):
        limb = flesh("M-6 0Q0 -8 6 0Q7 12 5 25L-5 25Q-7 12 -6 0Z", skin, depth=2)
        return limb + trinket("M-6.5 15L6.5 15L6 22L-6 22Z", self.metal) + self.sleeve

    def leg(self, skin):
        if self.legs is not None:
            return self.legs
        boot = form("M-7 15Q1 17 3 12L8 15L6 26Q15 28 14 34L-7 34Q-8 28 -6 25Z", self.metal,
                    line("M-7 25Q0 28 7 25", shaded(self.metal, 0.45), 1.2), line("M-7 34L14 34", LEATHER, 5), depth=2)
        return flesh("M-7 -2L7 -2L6 22L-6 22Z", skin, depth=2) + boot
