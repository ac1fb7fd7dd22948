"""Faces in three-quarter view, looking right, centred on the origin."""
from dataclasses import dataclass
from enum import Enum

from .brush import INK, NOTHING, WHITE, Drawing, flat, form, glow, inside, line, lit, mix, oval, shaded, wash
from .materials import FAIR


class Mood(Enum):
    CALM = "calm"
    BLINK = "blink"
    FIERCE = "fierce"
    PAIN = "pain"


@dataclass(frozen=True)
class EyeShape:
    lid: float  # height of the upper lid above the pupil
    slant: float  # positive lowers the inner corner
    lashes: bool = False
    brow: float = 1.8


ROUND = EyeShape(9, 0, lashes=True)
GENTLE = EyeShape(7, -1.3, lashes=True)
KEEN = EyeShape(7, 1.6, lashes=True)
SULTRY = EyeShape(4, 0.8, lashes=True)
BOYISH = EyeShape(8, 0.6, brow=2.6)
BOLD = EyeShape(5.5, 1.5, brow=3.6)
STERN = EyeShape(4, 2.2, brow=5)
DROWSY = EyeShape(2.5, -1, brow=2.4)

SOFT_JAW = "M-36 -6C-36 -46 38 -46 38 -6C38 4 40 13 36 21C31 31 18 35 8 35C-16 35 -36 24 -36 -6Z"
SQUARE_JAW = "M-36 -6C-36 -46 38 -46 38 -6L38 16Q36 28 22 35Q8 39 -8 35C-26 29 -36 18 -36 -6Z"
_TONGUE = flat(oval(10, 31, 5, 4), "#ff7d88")
_TEETH = flat("M0 20L20 20L20 25L0 25.5Z", WHITE)


def _open_mouth(path, *details):
    return inside(path, flat(path, "#8a2038"), *details) + line(path, INK, 1.4)


SMILE = line("M5 24Q10 28 15 23.5")
SMIRK = line("M4 26Q11 27.5 16 22.5")
FIRM = line("M4 26.5Q10 24.5 15 26")
LAUGH = _open_mouth("M4 23Q10 24.5 16 22.5Q15 31 10 31Q5 31 4 23Z", _TONGUE)
GRIN = _open_mouth("M1 22.5Q10 24 19 21.5Q17 30 10 30Q3 30 1 22.5Z", _TEETH.at(0, 1.5))
LIPS = flat("M5 25Q8 22 10 23.6Q12 22 15 24.4Q10 30.5 5 25Z", "#d8405e") + line("M4.5 25Q10 26.6 15.5 24.4", INK, 1)
FANGED = SMIRK + flat("M11 26L15 24L14 30Z", WHITE) + line("M11 26L14 30L15 24", INK, 0.9)
_SHOUT = _open_mouth("M3 23Q10 20.5 17 22.5Q17 33 10 33Q3 33 3 23Z", _TONGUE.at(0, 2), _TEETH.at(0, -1))
_GASP = _open_mouth("M2 29Q3 21 10 22Q17 21 18 29Q10 27 2 29Z", _TEETH)


def _iris(colour, shape):
    disc = wash(oval(0, 0.5, 5.9, 8.6), shaded(colour, 0.6), colour) + flat(oval(0, 6, 4, 3), lit(colour, 0.5))
    glints = flat(oval(2.2, 3.4 - shape.lid * 0.8, 2.3) + oval(-2.4, 4.6, 1.1), WHITE)
    return disc + flat(oval(0, 0.4, 2.7, 4.2), INK, 0.9) + glints


def eye(colour, shape, mood, side):
    """One eye; `side` is 1 for the eye on the right of the picture and -1 for the other."""
    if mood is Mood.BLINK:
        return line("M-7 3Q0 8 8 2", INK, 2.6).at(stretch=side)
    if mood is Mood.PAIN:
        return line("M7 -4L-6 2L7 6", INK, 2.8).at(stretch=side)
    slant = shape.slant + (1.6 if mood is Mood.FIERCE else 0)
    inner, outer = 4 - shape.lid + slant, 4 - shape.lid - slant
    lid = f"M-7.5 {inner}Q0 {-shape.lid - 4} 8.5 {outer}"
    white = f"{lid}Q9.5 9 1 9Q-7.5 9 -7.5 {inner}Z"
    ball = inside(white, flat(white, WHITE), _iris(colour, shape).at(side + 0.3, stretch=side), line(lid, INK, 6, 0.2))
    lashes = flat(f"M5 {outer - 4}L13 {outer - 3.5}L8.5 {outer + 3}Z", INK) if shape.lashes else NOTHING
    return (ball + line(lid, INK, 2.7) + lashes + line("M-2 9.3Q3 9.8 6.5 7.6", INK, 0.9, 0.6)).at(stretch=side)


def burning_eye(x, y, radius, colour, mood):
    """A point of light in a dark socket."""
    if mood is Mood.PAIN:
        return line("M-1 -1L1 1M1 -1L-1 1", lit(colour), 0.55).at(x, y, size=radius)
    height = {Mood.BLINK: 0.3, Mood.FIERCE: 1.35}.get(mood, 1.1) * radius
    core = flat(oval(x, y, radius, height), colour) + flat(oval(x, y, radius * 0.55, height * 0.55), WHITE)
    return glow(x, y, radius * 3, colour) + core


def flesh(path, skin, *details, depth=3):
    return form(path, skin, *details, depth=depth, shade=mix(skin, "#a8405a", 0.28))


@dataclass(frozen=True)
class Face:
    iris: str
    eyes: EyeShape = ROUND
    lips: Drawing = SMILE
    skin: str = FAIR
    jaw: str = SOFT_JAW
    blush: float = 0.4
    marks: Drawing = NOTHING

    def base(self, fringe_path):
        """Skin, ear and the shadow that the fringe casts."""
        cheeks = glow(-14, 20, 10, "#ff6a7a", self.blush) + glow(31, 19, 8, "#ff6a7a", self.blush)
        cast = flat(fringe_path, "#a8405a", 0.26).at(-1, 4.5) if fringe_path else NOTHING
        nose = line("M12 16L13.5 18.5L11.5 19.5", mix(self.skin, "#7a2a30", 0.55), 1.3)
        return flesh(self.jaw, self.skin, cheeks, cast, nose, self.marks)

    def ear(self):
        return flesh(oval(-34, 12, 6, 8), self.skin, line("M-32 9Q-37 9 -34 15", "#b86a5a", 1.2), depth=1.5)

    def gaze(self, mood):
        near, far = eye(self.iris, self.eyes, mood, -1), eye(self.iris, self.eyes, mood, 1)
        return near.at(-6, 8) + far.at(25, 8, stretch=0.85)

    def brows(self, colour, mood):
        tilt = {Mood.FIERCE: 20, Mood.PAIN: -16}.get(mood, self.eyes.slant * 7)
        brow = (line("M-7 1Q0 -2.5 7 0", INK, self.eyes.brow + 0.9)
                + line("M-7 1Q0 -2.5 7 0", colour, self.eyes.brow - 1))
        y = 1.5 - self.eyes.lid
        return brow.at(-6, y, tilt) + brow.at(25, y, -tilt, stretch=-0.85)

    def mouth(self, mood):
        return {Mood.FIERCE: _SHOUT, Mood.PAIN: _GASP}.get(mood, self.lips)


SCAR = line("M-17 12L-10 26M-17 20L-11 17", "#b0503f", 1.5)
FRECKLES = flat("".join(oval(x, y, 0.8) for x, y in ((-16, 20), (-11, 22), (-7, 20), (27, 21), (31, 20))), "#b8663c")
WAR_PAINT = flat("M-22 19L-4 20L-20 23ZM-20 25L-7 25L-17 28ZM36 19L24 20L35 23Z", "#c8202e")
BEAUTY_SPOT = flat(oval(-11, 21, 1.1), INK)
