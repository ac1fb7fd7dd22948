"""The figures on four legs: the hellhound, the sheep and the dragon."""
from . import backs
from .brush import (INK, WHITE, around, cord, flat, form, gem, glow, line, lit, oval, scalloped, shaded, stack,
                    trinket)
from .faces import DROWSY, Mood, burning_eye, eye
from .materials import BONE, CRIMSON, EMBER, GOLD, STEEL, flame, horn, scales
from .headgear import ram_horn
from .puppet import Layer, Puppet
from .weapons import Style

_JAW_TURNS = {Mood.FIERCE: 28, Mood.PAIN: 16}


def _add_legs(puppet, leg, front, hind, height, gap):
    puppet.join("far-leg", "whole", front + gap, -height, leg, Layer.FAR_LIMB, -6)
    puppet.join("far-hind", "whole", hind + gap, -height, leg, Layer.FAR_LIMB, -4)
    puppet.join("near-leg", "whole", front, -height, leg, Layer.NEAR_LEG)
    puppet.join("near-hind", "whole", hind, -height, leg, Layer.NEAR_LEG, 8)


def _teeth(xs, y, length):
    return stack(trinket(f"M{x - length / 3} {y}L{x} {y + length}L{x + length / 3} {y}Z", WHITE) for x in xs)


def _hound_head(coat, mood):
    ear = form("M-10 0L-12 -34L12 -6Z", coat, flat("M-6 -4L-8 -22L4 -6Z", CRIMSON), depth=2)
    jaw = _teeth((22, 32), 2, -8) + form("M-8 -4L38 1Q36 13 20 14L-6 12Z", coat, line("M0 0L28 1", "#f0506a", 5))
    skull = form("M-26 4L-34 -4L-26 -10C-22 -34 14 -34 22 -14L44 -8Q50 4 42 10L8 12Q-4 26 -18 20L-32 18Z", coat,
                 line("M24 -12L21 -6M30 -10L27 -5", INK, 1.2), depth=4)
    glare = flat("M-4 -18L18 -10Q12 0 2 -2Q-4 -6 -4 -18Z", INK) + burning_eye(7, -7, 3.4, "#ffb020", mood)
    return (ear.at(10, -20, 14) + jaw.at(2, 11, _JAW_TURNS.get(mood, 6)) + _teeth((16, 26, 36), 9, 9) + skull
            + ear.at(-12, -20, -12) + glare + gem(44, -5, 4.6, "#30202c"))


def hellhound():
    coat = "#6a5680"
    puppet = Puppet(Style.MAUL, "#ff8a30", focus=(20, -98, 146))
    puppet.stand(62)
    paw = form("M-11 -8L11 -8Q10 12 6 26Q17 27 16 36L-7 36Q-6 14 -11 -8Z", coat, glow(4, 36, 20, EMBER),
               line("M5 31L5 36M10 31L10 36"))
    _add_legs(puppet, paw, 12, -42, 36, 18)
    mane = stack(flame().at(x, y, turn, size) for x, y, turn, size in ((-34, -16, -50, 0.7), (-16, -20, -40, 0.95)))
    trunk = form("M-54 -6Q-50 -26 -20 -22Q6 -42 34 -26Q50 0 28 18Q0 22 -18 12Q-54 26 -54 -6Z", coat,
                 line("M-38 -18L-32 -8L-38 2M-22 -18L-17 -8L-22 0", EMBER, 2.4), depth=5)
    puppet.join("body", "whole", 0, -46, mane + trunk)
    puppet.join("tail", "body", -50, -10, cord("M0 0Q-20 -4 -18 -26", coat, 7) + flame().at(-18, -22, 0, 0.8),
                Layer.BACK)
    necks = cord("M22 -20L40 -64", shaded(coat), 24) + cord("M2 -14L-22 -60", coat, 24)
    puppet.join("necks", "body", 0, 0, necks, Layer.BACK)
    puppet.join("far-head", "body", 22, -30, _hound_head(shaded(coat), Mood.CALM).at(24, -44, -20, 0.8), Layer.BACK)
    puppet.join("high-head", "body", 0, -26, _hound_head(lit(coat, 0.15), Mood.FIERCE).at(-22, -44, -36, 0.8),
                Layer.TORSO)
    collar = (cord("M-22 4Q-12 24 10 22", CRIMSON, 8)
              + stack(gem(x, y, 3, STEEL) for x, y in ((-19, 9), (-10, 18), (2, 22))))
    puppet.add_head("body", 22, -18, lambda mood: collar + _hound_head(coat, mood).at(6, -10))
    puppet.add_flare("head", 52, 6)
    puppet.add_trail(50, -60)
    return puppet


def sheep():
    wool, skin = "#fffaf0", "#f8d4bc"

    def head(mood):
        eyes = stack(eye("#7a5230", DROWSY, mood, side).at(x, 0, size=0.85) for x, side in ((-3, -1), (19, 1)))
        face = form(oval(6, 4, 27, 25), skin, glow(-10, 14, 9, "#ff6a7a"),
                    line("M6 12L11 16L16 12M11 16L11 20Q6 24 3 20"))
        tuft = form(scalloped(around(4, -22, 23, 11, 0, 315, 8)), wool)
        ear = form("M-16 0Q-34 -2 -40 14Q-24 18 -16 8Z", skin, depth=2)
        return (face + eyes + ear + tuft + ram_horn().at(-14, -16, 0, 0.55)).at(6, -10)

    puppet = Puppet(Style.MAUL, WHITE, focus=(20, -68, 104))
    puppet.stand(54)
    _add_legs(puppet, cord("M0 0L0 20", "#6a5460", 8), 10, -30, 25, 14)
    curl = line("M-5 2Q-4 -5 2 -4Q7 -1 2 3", "#cdbcc0")
    curls = stack(curl.at(x, y, x * 5) for x, y, _ in around(-8, 0, 26, 15, 0, 300, 6))
    puppet.join("body", "whole", 0, -46, form(scalloped(around(-6, 0, 43, 29, 0, 330, 12)), wool, curls, depth=6))
    puppet.join("tail", "body", -48, -8, form(scalloped(around(-6, -2, 8, 8, 0, 288, 5)), wool), Layer.BACK)
    puppet.add_head("body", 22, -12, lambda mood: gem(8, 21, 6.5, GOLD) + head(mood))
    return puppet


_DRAGON_HIDE = "#5c3480"
_DRAGON_BELLY = "#f0b060"


def _dragon_head(mood):
    hide = _DRAGON_HIDE
    frill = form(scalloped([(-10, -30), (-10, 30), (-52, 52), (-44, 24), (-72, 10), (-48, -6), (-66, -30)], -0.12),
                 "#d83c3c")
    crown = form("M0 0Q-30 -8 -44 -36Q-58 -50 -84 -48Q-62 -40 -54 -22Q-40 14 -6 18Z", BONE,
                 line("M-16 -6L-24 12M-30 -16L-40 2M-40 -30L-52 -18", shaded(BONE)), depth=4)
    chin = form("M-14 -8L96 2Q96 18 76 20L60 32L54 22L36 34L30 24Q-4 30 -14 -8Z", hide,
                line("M0 26L92 18", _DRAGON_BELLY, 10), depth=4)
    jaw = _teeth(range(40, 92, 12), 3, -12) + chin
    turn = _JAW_TURNS.get(mood, 7)
    throat = flat(f"M0 8L80 12L74 {14 + turn * 1.3}Z", "#8a1c28") + glow(42, 14 + turn / 2, 16 + turn, "#ffb030", 0.95)
    skull = form("M-30 10C-42 -40 10 -56 40 -30Q56 -20 84 -20Q106 -24 108 0L104 14Q60 20 24 12Q0 36 -30 10Z", hide,
                 scales(-36, -48, 6, 24, hide, 12), line("M52 -22L48 -12M62 -20L58 -10M72 -20L69 -11", INK, 1.5),
                 flat(oval(92, -8, 5, 3), INK), depth=6, edge=2.6)
    glare = flat("M8 -28L44 -14Q34 0 18 -4Q8 -10 8 -28Z", INK) + burning_eye(25, -12, 6, "#ffc020", mood)
    brow = form("M-2 -42L12 -34L14 -46L26 -30L50 -13L6 -26Z", lit(hide, 0.2), depth=2)
    return (frill + crown.at(18, -42, 22, 0.85) + throat + jaw.at(0, 16, turn) + _teeth(range(38, 104, 12), 12, 14)
            + skull
            + crown.at(-4, -34) + glare + brow + horn().at(82, -20, -50, 0.55))


def _spines(places):
    return stack(form("M-11 4Q-10 -16 -18 -30Q6 -22 11 4Z", "#e8503c", depth=3).at(*place) for place in places)


def _dragon_neck():
    path = "M-52 30C-50 -30 -20 -50 -22 -90Q-10 -140 46 -124L44 -84C18 -84 50 -40 36 40Z"
    plates = line("".join(f"M14 {y}Q32 {y + 8} 54 {y}" for y in range(-84, 40, 14)), shaded(_DRAGON_BELLY, 0.4), 1.6)
    spines = _spines(((-44, -10, -50), (-30, -46, -50), (-21, -80, -56), (-10, -112, -30)))
    return spines + form(path, _DRAGON_HIDE, scales(-56, -130, 20, 40, _DRAGON_HIDE, 16),
                         line("M44 -96C14 -84 48 -40 32 40", _DRAGON_BELLY, 32), plates, depth=8, edge=2.6)


def _dragon_trunk():
    path = "M-116 20C-112 -50 -40 -76 30 -64C96 -52 104 30 60 62C10 90 -110 84 -116 20Z"
    plates = line("M62 -12L100 -18M60 8L98 12M52 28L82 44M34 44L54 70M10 52L18 80M-16 56L-16 84M-42 54L-46 82",
                  shaded(_DRAGON_BELLY, 0.4), 1.8)
    spines = _spines(((-106, -10, -52), (-84, -38, -30, 1.15), (-52, -56, -10, 1.25), (-18, -64, 4, 1.1)))
    return spines + form(path, _DRAGON_HIDE, scales(-120, -76, 100, 80, _DRAGON_HIDE, 20),
                         line("M78 -50C100 30 50 84 -70 72", _DRAGON_BELLY, 44), plates, glow(66, 14, 46, EMBER),
                         depth=10, edge=2.6)


def _dragon_leg(colour, thigh):
    claws = stack(form("M0 0Q16 -4 22 12L-2 12Z", BONE, depth=2).at(x, 68) for x in (30, 16, 2))
    path = (f"M{-thigh} -10C{-thigh} -52 {thigh} -52 {thigh} -8Q{thigh} 18 12 40L14 58Q40 58 40 80L-20 80L-18 40"
            f"Q{-thigh} 20 {-thigh} -10Z")
    return form(path, colour, scales(-48, -44, 48, 30, colour, 16), depth=7, edge=2.6) + claws


def dragon():
    puppet = Puppet(Style.MAUL, "#ff9030", focus=(142, -236, 200))
    puppet.stand(150, -10)
    far = shaded(_DRAGON_HIDE)
    puppet.join("far-leg", "whole", 78, -84, _dragon_leg(far, 24), Layer.FAR_LIMB, -8)
    puppet.join("far-hind", "whole", -34, -84, _dragon_leg(far, 34), Layer.FAR_LIMB)
    puppet.join("body", "whole", 0, -108, _dragon_trunk())
    barb = form("M0 8L-20 -6L-4 -48L20 -8Z", "#e8503c", depth=4).at(-42, -112, 14)
    tail = form("M14 -24C-34 -4 -44 -50 -36 -112L-46 -112C-90 -30 -60 56 14 36Z", _DRAGON_HIDE,
                scales(-90, -112, 14, 56, _DRAGON_HIDE, 16), depth=8, edge=2.6)
    # The tail curls up and the wings stand high, so that the boss keeps within the field's right edge.
    puppet.join("tail", "body", -96, 20, barb + tail, Layer.BACK, 18)
    puppet.join("far-wing", "body", 14, -48, backs.bat_wing("#8a2438", far).at(0, 0, 52, 1.75), Layer.FAR_WING)
    puppet.join("near-wing", "body", -14, -40, backs.bat_wing("#d0403c", _DRAGON_HIDE).at(0, 0, 28, 1.9),
                Layer.NEAR_WING)
    puppet.join("neck", "body", 62, -22, _dragon_neck(), Layer.NEAR_LEG)
    puppet.join("near-hind", "whole", -74, -80, _dragon_leg(_DRAGON_HIDE, 42), Layer.NEAR_ARM)
    puppet.join("near-leg", "whole", 26, -80, _dragon_leg(_DRAGON_HIDE, 28), Layer.NEAR_ARM)
    puppet.add_head("neck", 44, -106, _dragon_head, Layer.WEAPON)
    puppet.add_flare("head", 104, 30, 1.8)
    return puppet
