"""What hangs from the shoulders: capes, wings, quivers. The origin is between the shoulder blades."""
from .brush import cord, flat, form, line, lit, shaded, stack, trinket
from .materials import GOLD, LEATHER, LINEN


def cape(colour, trim=GOLD):
    hem = "Q-48 66 -36 64Q-24 72 -10 66Q6 70 22 60"
    folds = flat("M-14 8Q-32 36 -36 64L-26 68Q-26 36 -14 8ZM-4 10L-10 66L24 62L14 0Z", shaded(colour, 0.5), 0.6)
    return form(f"M-14 -4C-34 6 -38 36 -58 54{hem}L16 -4Z", colour, folds, line(f"M-58 54{hem}", trim, 7), depth=4)


def ragged_cape(colour):
    path = "M-14 -4C-36 4 -42 34 -64 50L-48 50L-50 66L-35 56L-29 71L-18 58L-8 69L2 57L22 62L16 -4Z"
    return form(path, colour, line("M-16 10Q-30 30 -35 56M-8 14L-18 58", shaded(colour, 0.55), 2.5), depth=4)


def stole(colour):
    """A long scarf that floats round the figure."""
    path = ("M24 30C70 30 52 -24 0 -14C-56 -22 -62 18 -40 30Q-28 44 -56 58Q-18 52 -30 26C-48 6 -34 -8 0 -4"
            "C40 -12 54 22 24 24Z")
    return form(path, colour, depth=2, edge=1.5).faded(0.92)


def feathered_wing(colour):
    """Spreads up and to the left."""
    feather = form("M0 0Q-22 -11 -52 -2Q-28 13 0 6Z", colour, line("M-6 2L-40 0", shaded(colour, 0.2), 1), depth=2.5)
    places = ((-6, 0, -42, 0.62), (-12, -8, -24, 0.78), (-18, -17, -6, 0.92), (-24, -27, 14, 1), (-28, -35, 36, 1.05))
    coverts = "M4 4C2 -16 -10 -38 -34 -44Q-44 -40 -36 -32Q-46 -24 -32 -20Q-38 -10 -24 -9Q-26 2 -13 1Q-8 10 4 4Z"
    return stack(feather.at(*place) for place in places) + form(coverts, lit(colour, 0.3), depth=2.5)


def bat_wing(membrane, bone):
    path = "M0 0L-30 -52L-84 -44Q-68 -32 -74 -12Q-56 -16 -50 6Q-36 -4 -24 16Q-14 4 0 10Z"
    fingers = line("M-30 -52Q-56 -38 -74 -12M-30 -52Q-44 -26 -50 6M-30 -52Q-30 -20 -24 16", bone, 2)
    claw = trinket("M-34 -52Q-32 -62 -22 -66Q-26 -58 -26 -51Z", LINEN)
    return form(path, membrane, fingers, depth=5) + claw + cord("M0 0Q-8 -30 -30 -52Q-56 -56 -84 -44", bone, 3.5)


def quiver(fletching):
    arrow = cord("M0 0L0 -20", LINEN, 1.2) + trinket("M0 -14L-5 -19L-5 -30L0 -26L5 -30L5 -19Z", fletching)
    case = form("M-9 -4L9 -4L7 44Q0 49 -7 44Z", LEATHER, line("M-9 0L9 0M-9 36L9 36", GOLD, 4))
    return (stack(arrow.at(x, -2, x * 3) for x in (-5, 5, 0)) + case).at(-32, 8, -48)
