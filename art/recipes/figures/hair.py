"""Hair in the face's coordinates: a fringe over the skull, a fall behind the body, and beards."""
from dataclasses import dataclass
from typing import Callable

from .brush import NOTHING, around, cord, flat, form, gem, line, lit, oval, scalloped, shaded, stack, trinket
from .materials import CRIMSON, GOLD

_DOME = "M-38 12C-52 -22 -32 -50 2 -50C36 -50 50 -22 41 12"
BANGS = _DOME + ("Q38 -6 33 -16Q31 -9 26 -6Q25 -15 19 -22Q17 -9 8 -1Q9 -13 4 -21Q-2 -9 -13 -5Q-10 -12 -11 -18"
                 "Q-17 -8 -24 -3Q-23 14 -27 28Q-35 22 -38 12Z")
PARTED = _DOME + "Q39 -8 26 -15Q15 -20 11 -32Q4 -17 -11 -12Q-22 -8 -24 2Q-22 18 -28 32Q-38 24 -38 12Z"
SWEPT = _DOME + "Q40 -6 35 -14L30 -26Q24 -8 6 -3Q11 -9 11 -15Q-4 -5 -24 -3Q-24 10 -29 22Q-36 18 -38 12Z"
BLUNT = _DOME + "L40 30L36 28L35 -7L22 -7L21 -16L18 -7L-3 -7L-5 -17L-8 -7L-23 -6L-23 36L-37 34Z"
SPIKY = ("M-37 6L-52 -2L-44 -12L-58 -26L-42 -30L-48 -50L-27 -46L-22 -66L-5 -52L12 -68L18 -50L40 -54L36 -38L53 -28"
         "L42 -20L44 0L33 -15L28 -7L20 -21L9 -4L4 -20L-10 -8L-13 -17L-25 -4L-27 12L-31 3Z")
TOUSLED = ("M-37 6Q-48 6 -52 -2Q-44 -6 -44 -16Q-52 -20 -52 -28Q-42 -28 -36 -38Q-18 -56 4 -50Q8 -60 20 -60Q14 -54 18 -48"
           "Q44 -42 44 -14Q46 -6 50 -3Q40 -2 33 -15Q30 -8 23 -6Q24 -14 19 -21Q14 -7 3 -4Q6 -12 3 -19Q-6 -7 -17 -7"
           "L-15 -14Q-24 -6 -27 12L-31 3Z")
MANE = ("M-37 6Q-54 2 -58 -10Q-48 -10 -46 -18Q-56 -26 -56 -38Q-46 -32 -38 -38Q-38 -50 -30 -58Q-24 -48 -12 -50"
        "Q10 -60 30 -46Q48 -34 40 2Q36 -18 26 -23Q16 -24 11 -17Q2 -26 -12 -22Q-26 -14 -27 14L-31 3Z")
BLAZE = ("M-37 6Q-56 -6 -54 -36Q-48 -28 -42 -30Q-48 -52 -34 -68Q-32 -54 -22 -52Q-20 -74 2 -84Q-3 -66 9 -56"
         "Q14 -68 28 -70Q22 -56 33 -46Q40 -48 44 -56Q52 -26 40 2Q36 -20 10 -22Q-24 -22 -27 14L-31 3Z")
CURLS = scalloped(around(1, -10, 43, 41, -110, 105, 11) + [(32, -13), (19, -15), (5, -13), (-10, -14), (-24, -6),
                                                           (-29, 6)])
_STRANDS = "M8 -46Q-16 -38 -26 -14M10 -44Q-2 -34 -6 -22M14 -44Q24 -36 27 -22M2 -48Q-30 -42 -38 -10"
_SHINE = "M-30 -26Q-4 -46 32 -33L31 -27L26 -31L22 -26L16 -33L10 -27L4 -34L-4 -27L-8 -32L-18 -23L-20 -28Z"


def _lock(path, colour, strands):
    streaks = line(strands, shaded(colour, 0.42), 1.3, 0.8) + line(strands, lit(colour), 1.6, 0.5).at(3, 0)
    return form(path, colour, streaks, depth=4)


def _ringlets(places, colour):
    curl = line("M-4 2Q-4 -4 1 -4Q5 -3 4 1Q2 3 0 1", shaded(colour, 0.4), 1.2, 0.8)
    return stack(curl.at(x, y, angle * 3) for x, y, angle in places)


def cropped(colour):
    return form("M-36 0Q-44 22 -32 30L-26 26L-20 32L0 20Z", shaded(colour, 0.15))


def bob(colour):
    path = "M-40 -14Q-56 20 -46 34L-54 36Q-38 46 -24 38L30 36Q42 42 52 32L45 30Q52 10 40 -14Z"
    return _lock(path, shaded(colour, 0.12), "M-42 4Q-46 24 -36 38")


def flowing(colour):
    path = ("M-40 -18C-54 10 -48 40 -64 66Q-54 68 -48 60Q-48 74 -40 82Q-36 72 -30 70Q-20 80 -6 74L30 62Q38 66 44 64"
            "C36 44 50 20 40 -16Z")
    return _lock(path, shaded(colour, 0.12), "M-42 6Q-42 40 -50 58M-34 24Q-32 50 -39 72M-24 36Q-22 56 -27 68")


def wavy(colour):
    outline = [(-40, -22), (38, -22), (46, 8), (48, 34), (40, 60), (0, 74), (-26, 82), (-50, 76), (-60, 52), (-54, 28),
               (-48, 4)]
    strands = "M-44 6Q-54 22 -46 34Q-58 52 -46 68M-34 30Q-42 46 -34 54Q-40 68 -28 76M40 26Q46 40 36 52"
    return _lock(scalloped(outline, 0.3), shaded(colour, 0.1), strands)


def _tail(colour):
    path = "M4 -4C-16 -26 -40 -8 -34 22C-30 44 -36 56 -46 66Q-34 68 -26 58Q-26 72 -30 80C-4 64 -6 40 -6 24Q-6 8 4 4Z"
    return _lock(path, colour, "M-6 -6Q-28 -4 -24 26Q-22 46 -28 58M-6 2Q-16 10 -15 30Q-14 52 -20 64")


def ponytail(colour):
    return cropped(colour) + _tail(colour).at(-34, -36, 6, 1.15) + gem(-35, -37, 6, GOLD)


def twin_tails(colour):
    return _tail(shaded(colour, 0.12)).at(32, -32, 6, 0.9, -0.8) + cropped(colour) + _tail(colour).at(-34, -30, 4)


def braid(colour):
    plaits = ((-40, 18, 13), (-44, 34, 12), (-46, 48, 11), (-47, 61, 9))
    tuft = form("M-47 66Q-62 80 -50 92Q-48 86 -42 88Q-36 76 -47 66Z", colour)
    knots = stack(_lock(oval(x, y, r, r * 0.85), colour, f"M{x - r} {y - 6}Q{x} {y} {x + 2} {y + r}")
                  for x, y, r in reversed(plaits))
    return bob(colour) + tuft + knots + gem(-47, 70, 4, CRIMSON)


def _bun(colour, radius):
    return _lock(oval(0, 0, 16), colour, "M-12 6Q-10 -12 8 -10M-5 10Q-4 -4 11 -2").at(size=radius / 16)


def chignon(colour):
    return _bun(colour, 20).at(-42, 14) + _bun(colour, 21).at(-32, -38)


def twin_buns(colour):
    return bob(colour) + _bun(colour, 16).at(35, -42) + _bun(colour, 18).at(-35, -42)


def ringlets(colour):
    coil = stack(form(oval(0, 13 * i, 15 - 2.2 * i, 9), colour, line(f"M-9 {13 * i}L7 {13 * i - 3}", lit(colour), 2))
                 for i in reversed(range(5)))
    return bob(colour) + coil.at(47, 2, -6, 0.9) + coil.at(-50, 0, 8, 1.1)


def snake(colour):
    """Rears from the origin and looks right."""
    head = trinket("M-5 -38Q0 -47 12 -41Q19 -37 14 -33Q2 -28 -5 -38Z", colour)
    tongue = line("M15 -35L21 -34L24 -37M21 -34L23 -31", CRIMSON, 1.2)
    return cord("M0 0C12 -12 -14 -22 -1 -36", colour, 7.5) + tongue + head + gem(6, -39, 2.3, "#ffe23a")


def snakes(colour):
    nest = around(0, -6, 36, 32, -140, 100, 9)
    return stack(snake(lit(colour, i % 2 * 0.25)).at(x, y, angle * 0.8, 0.95, 1 if angle > -10 else -1)
                 for i, (x, y, angle) in enumerate(nest))


def _moustache(colour):
    return trinket("M11 19Q0 15 -9 28Q3 29 11 23Q19 28 30 25Q22 15 11 19Z", colour)


def full_beard(colour):
    outline = [(-29, 8), (-14, 23), (10, 22), (30, 21), (38, 12), (40, 30), (33, 46), (22, 59), (7, 66), (-7, 57),
               (-21, 45), (-30, 28)]
    strands = "M-16 30Q-16 42 -6 50M2 38Q0 50 7 60M18 38Q22 46 17 55M30 30Q33 36 28 44"
    return _lock(scalloped(outline, 0.2), colour, strands) + _moustache(colour)


def forked_beard(colour):
    path = ("M-29 8Q-18 26 10 21Q30 24 38 12Q44 34 32 46Q30 58 38 64Q20 66 14 52Q10 68 -8 72Q-2 62 -8 52"
            "Q-16 54 -24 50L-19 44Q-32 32 -29 8Z")
    return _lock(path, colour, "M-18 28Q-14 42 -2 48M6 38Q8 52 2 62M24 36Q20 50 28 60") + _moustache(colour)


def short_beard(colour):
    path = "M-29 8Q-22 26 -2 27Q0 34 10 34Q20 34 21 26Q34 24 38 12Q41 34 26 42L22 41L12 48L4 43L-4 44Q-30 36 -29 8Z"
    return form(path, colour, depth=2) + _moustache(colour).at(3, 4.5, size=0.75)


def goatee(colour):
    return trinket("M2 32Q10 34 18 31Q17 44 8 52Q8 42 2 32Z", colour)


def bare(_colour):
    return NOTHING


@dataclass(frozen=True)
class Hair:
    colour: str
    fringe: str = BANGS
    fall: Callable = cropped
    beard: Callable = bare

    def front(self):
        if not self.fringe:
            return NOTHING
        curly = self.fringe is CURLS
        texture = (_ringlets(around(1, -8, 33, 30, -90, 80, 7), self.colour) if curly
                   else line(_STRANDS, shaded(self.colour, 0.42), 1.2, 0.7))
        shine = flat(_SHINE, lit(self.colour, 0.7), 0.3 if curly else 0.65)
        return form(self.fringe, self.colour, texture, shine)
