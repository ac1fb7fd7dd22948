"""The colours that puppets share, and small ornaments."""
from .brush import INK, WHITE, around, flat, form, gem, glow, line, lit, oval, scalloped, shaded, stack, star, trinket

GOLD = "#f5b92e"
BRONZE = "#cf8442"
STEEL = "#c3d2e6"
IRON = "#565a72"
WOOD = "#96602f"
LEATHER = "#80492c"
LINEN = "#f8f2e6"
BONE = "#eee3c8"
CRIMSON = "#d8323a"
LEAF = "#58b846"
EMBER = "#ff7a1f"

FAIR = "#ffdcc0"
TAN = "#f2b888"
BRONZED = "#d9925e"


def leaf(colour):
    return trinket("M0 0Q-8 -9 0 -19Q8 -9 0 0Z", colour, line("M0 0L0 -14", shaded(colour), 0.9))


def flower(colour, heart=GOLD):
    petals = scalloped(around(0, 0, 6, 6, 0, 288, 5), 1.1)
    return trinket(petals, colour, flat(oval(0, 0, 5), shaded(colour, 0.2))) + gem(0, 0, 2.6, heart)


def flame(colour=EMBER, core="#ffe66a"):
    path = "M0 0C-16 0 -16 -16 -9 -25Q-8 -19 -4 -18Q-7 -30 4 -40Q3 -29 10 -22C18 -12 14 0 0 0Z"
    return glow(0, -16, 30, colour, 0.55) + form(path, colour, flat(path, core).at(0, 0, size=0.6), depth=1, edge=1.5)


def horn(colour=BONE):
    """Rooted at the origin, curving out to the right and up."""
    rings = line("M7 -9Q12 -4 11 4M14 -14Q20 -11 22 -3M18 -22Q23 -22 28 -17", shaded(colour), 1.2)
    return form("M-2 -7Q22 -9 19 -40C36 -20 28 6 0 7Z", colour, rings, depth=2.5)


def skull(colour=BONE):
    path = "M-9 0C-11 -13 11 -13 9 0Q9 4 5 5L5 9L-5 9L-5 5Q-9 4 -9 0Z"
    sockets = flat(oval(-3.6, -1, 2.6) + oval(3.8, -1, 2.6), INK)
    return trinket(path, colour, sockets, line("M-2 6L-2 9M2 6L2 9", INK, 0.9))


def crescent(colour):
    return trinket("M3 -15C-20 -13 -19 16 2 15Q12 14 16 4C2 13 -10 -4 3 -15Z", colour)


def heart(colour):
    path = "M0 11C-20 -2 -8 -16 0 -6C8 -16 20 -2 0 11Z"
    return trinket(path, colour, flat(oval(6, -5, 2.5, 1.8), WHITE, 0.85))


def sun(colour=GOLD):
    return trinket(star(0, 0, 15, 8, 10), colour) + gem(0, 0, 6.5, EMBER)


def owl(colour=GOLD):
    body = trinket("M-10 -12L-4 -8L4 -8L10 -12C13 4 8 12 0 13C-8 12 -13 4 -10 -12Z", colour)
    eyes = stack(trinket(oval(x, -2, 4.4), WHITE) + flat(oval(x, -2, 2), INK) for x in (-4.6, 4.6))
    return body + eyes + flat("M-2 2L2 2L0 7Z", INK)


def wave(colour=LINEN):
    return trinket("M-13 9Q-10 -12 4 -12Q13 -11 12 -3Q6 -8 2 -3Q1 5 13 9Q0 14 -13 9Z", colour)


def chevron(colour=GOLD):
    return trinket("M0 -13L12 10L5 10L0 -1L-5 10L-12 10Z", colour)


def meander(left, right, y, colour):
    """A band of the Greek key, 5 units high."""
    keys = (f"M{x} {y + 5}L{x} {y}L{x + 5} {y}L{x + 5} {y + 3}L{x + 2.5} {y + 3}" for x in range(left, right, 7))
    return line("".join(keys), colour, 1.1)


def scales(left, top, right, bottom, colour, size=8):
    """Rows of overlapping scales or feathers, to be clipped by a form."""
    rows = enumerate(range(top, bottom, size * 3 // 4))
    places = [(x + row % 2 * size / 2, y) for row, y in rows for x in range(left, right, size)]
    arcs = "".join(f"M{x} {y}Q{x + size / 2} {y + size} {x + size} {y}" for x, y in places)
    return line(arcs, lit(colour), size / 9, 0.4).at(0, -size / 7) + line(arcs, shaded(colour, 0.4), size / 9, 0.7)
