"""Helmets, crowns and wreaths, in the face's coordinates."""
from .backs import feathered_wing
from .brush import (INK, WHITE, around, cord, flat, form, gem, glow, line, lit, oval, scalloped, shaded,
                    stack, star, trinket)
from .materials import (BONE, BRONZE, CRIMSON, EMBER, GOLD, IRON, LEAF, LEATHER, LINEN, STEEL, crescent, flame, flower,
                        horn, leaf, meander, skull)

_BAND = "M-41 -14Q0 -38 41 -19"


def crest(colour):
    path = "M30 -42L42 -68C14 -92 -42 -84 -60 -42Q-68 -20 -60 6Q-54 -12 -42 -18Z"
    bristles = "".join(f"M0 -30L{x:.0f} {y:.0f}" for x, y, _ in around(0, -30, 72, 62, -100, 40, 15))
    holder = cord("M-40 -28C-30 -58 6 -62 27 -48", GOLD, 4)
    return form(path, colour, line(bristles, shaded(colour, 0.45), 1.2, 0.7), depth=4) + holder


def plume(colour):
    path = "M6 -50C14 -88 -34 -96 -54 -62Q-66 -40 -78 -34Q-64 -30 -56 -38Q-56 -22 -66 -10C-36 -20 -42 -66 -6 -50Z"
    strands = line("M0 -56C-4 -84 -44 -78 -56 -44M-6 -56C-24 -72 -44 -56 -50 -30", lit(colour), 1.5, 0.7)
    return form(path, colour, strands, depth=4) + trinket("M-8 -48L-6 -60L7 -60L9 -48Z", GOLD)


def _bowl(path, metal, *details):
    return form(path, metal, line("M8 -45Q26 -43 33 -30", WHITE, 3.5, 0.7), *details, depth=5)


def open_helm(metal, trim=GOLD, jewel=CRIMSON):
    bowl = _bowl("M-44 16C-54 -26 -32 -53 2 -53C32 -53 46 -34 43 -14L-24 -8L-30 14Z", metal)
    cheek = form("M-36 -10L-22 -10Q-25 10 -17 26Q-34 24 -37 8Z", metal, depth=2)
    visor = form("M-34 -8L-36 -20Q-8 -24 12 -40Q28 -26 45 -24L44 -12Q26 -18 12 -12Q-8 -18 -34 -8Z", trim,
                 line("M-32 -14Q-8 -21 6 -20M19 -20Q30 -21 42 -18", shaded(trim), 1.2), depth=2)
    return bowl + cheek + visor + gem(12, -24, 5, jewel) + gem(-34, -11, 5.5, trim)


def closed_helm(metal, trim=GOLD):
    path = ("M-44 26C-54 -24 -34 -53 2 -53C36 -53 48 -28 43 4L41 30L30 38L31 20Q39 14 37 -4L15 1L14 17L10 20L6 17L5 1"
            "L-19 -6Q-24 16 -6 21L-4 42Q-24 36 -30 22Z")
    return _bowl(path, metal, line(path, trim, 5.5), line("M10 -50L10 -2", trim, 3), meander(-40, 44, -22, trim))


def horned(colour=BONE, size=1.0):
    return horn(colour).at(28, -32, -8, size * 0.9) + horn(colour).at(-28, -32, 8, size, -1)


def lion_hood():
    mane = scalloped(around(-2, -12, 56, 54, -150, 112, 15) + [(38, -12), (-26, -10), (-27, 14)], 0.32)
    tufts = "".join(f"M-2 -12L{x:.0f} {y:.0f}" for x, y, _ in around(-2, -12, 56, 54, -150, 112, 15))
    ears = stack(form(oval(x, -52, 10), "#e9ae4a", flat(oval(x, -51, 5), "#8a4524")) for x in (-24, 30))
    fangs = stack(trinket(f"M{x - 4} -16L{x} -3L{x + 4} -16Z", WHITE) for x in (-19, 35))
    brow = form("M-34 -6C-42 -62 46 -64 42 -10Q28 -20 11 -16Q-12 -20 -34 -6Z", "#e9ae4a", depth=4)
    muzzle = trinket("M11 -32C-10 -36 -10 -12 4 -14Q9 -15 11 -19Q13 -15 18 -14C32 -12 32 -36 11 -32Z", "#fbe6b4")
    eyes = line("M-17 -38Q-10 -32 -2 -36M22 -37Q28 -33 33 -38", INK, 2.4) + flat("M4 -33L18 -33L11 -24Z", INK)
    return form(mane, "#b4601f", line(tufts, "#7a3618", 1.3), depth=5) + ears + fangs + brow + muzzle + eyes


def wreath(colour):
    near = stack(leaf(colour).at(x, y, angle + turn, 0.85) for x, y, angle in around(8, -4, 45, 27, -92, -22, 5)
                 for turn in (50, 115))
    far = stack(leaf(colour).at(x, y, angle - turn, 0.75) for x, y, angle in around(8, -4, 35, 27, 75, 36, 3)
                for turn in (50, 115))
    return near + far


def circlet(jewel, metal=GOLD):
    return cord(_BAND, metal, 3.5) + trinket("M11 -39L19 -27L11 -16L3 -27Z", metal) + gem(11, -27, 3.8, jewel)


def moon_diadem():
    moon = glow(10, -46, 30, "#cfe0ff") + crescent("#fff0a0").at(10, -47, -38, 1.35)
    return cord(_BAND, STEEL, 3) + moon + gem(10, -27, 4, "#6a8cff")


def shell_tiara():
    ribs = "".join(f"M0 0L{x:.0f} {y:.0f}" for x, y, _ in around(0, 0, 24, 27, -70, 70, 6))
    shell = form(scalloped(around(0, 0, 22, 25, -70, 70, 6) + [(0, 3)], 0.35), "#fff0ee", line(ribs, "#e89aa8", 1.2))
    pearls = stack(gem(x, y, 3.6, "#fff6f4") for x, y, _ in around(2, -12, 42, 26, -80, 66, 12))
    return shell.at(8, -39, 6) + pearls + flower("#ff4a6e").at(-37, -12, 0, 1.35)


def wheat_ear():
    grains = stack(leaf("#ffd458").at(0, -y, turn, 0.5) for y in (22, 15, 8) for turn in (-36, 36))
    return line("M0 2L0 -26", INK, 2) + leaf("#ffd458").at(0, -25, 0, 0.55) + grains


def harvest_wreath():
    ears = stack(wheat_ear().at(x, y, angle * 0.9) for x, y, angle in around(2, -10, 38, 26, -80, 70, 7))
    blooms = zip(around(2, -8, 40, 25, -80, 62, 5), (CRIMSON, WHITE, EMBER, WHITE, CRIMSON))
    return ears + wreath(LEAF) + stack(flower(colour).at(x, y, x, 0.9) for (x, y, _), colour in blooms)


def grapes():
    berries = ((0, 17), (-4, 10), (4, 10), (-8, 2), (8, 2), (0, 3), (-4, -4), (4, -4))
    return stack(gem(x, y, 4.8, "#8f3ad0") for x, y in berries)


def vine_wreath():
    vine = trinket(scalloped(around(0, 0, 13, 13, 0, 288, 5), -0.22), LEAF,
                   line("M0 8L0 -9M-8 -3L0 3L8 -3", "#2c7030", 1))
    leaves = stack(vine.at(x, y, angle * 2) for x, y, angle in around(2, -10, 41, 27, -80, 70, 6))
    return grapes().at(43, -8, -8, 0.85) + grapes().at(-41, 0, 8, 1.15) + leaves


def goggles():
    lens = form(oval(0, 0, 12), BRONZE, depth=2) + gem(0, 0, 8, "#6fe0f0")
    return cord(_BAND, LEATHER, 7) + lens.at(26, -29, stretch=0.88) + lens.at(0, -29)


def peacock_feather():
    vane = form("M0 0C-16 -18 -12 -36 0 -42C12 -36 16 -18 0 0Z", "#22b094", depth=2, edge=1.5)
    return vane + flat(oval(0, -26, 6.5, 8), GOLD) + gem(0, -25, 4, "#2448c8")


def queens_crown():
    feathers = stack(peacock_feather().at(4, -42, turn, 0.95) for turn in (-52, 52, -26, 26, 0))
    band = form("M-26 -30L-31 -50L-13 -43L5 -58L22 -43L38 -49L33 -29Q4 -38 -26 -30Z", GOLD, depth=2)
    return feathers + band + gem(5, -43, 5, CRIMSON) + gem(-17, -37, 2.6, WHITE) + gem(26, -37, 2.6, WHITE)


def winged_cap():
    wing = feathered_wing(WHITE)
    cap = _bowl("M-38 -20C-36 -62 38 -62 40 -24Z", STEEL)
    brim = form("M-50 -12Q-6 -42 56 -24Q52 -15 40 -18Q0 -27 -44 -7Z", GOLD, depth=2)
    return wing.at(30, -34, -10, 0.45, -1) + cap + brim + wing.at(-28, -28, 8, 0.58) + gem(-28, -29, 5, GOLD)


def veil(colour):
    path = "M-36 44Q-58 36 -52 0C-52 -36 -28 -57 4 -56C36 -55 52 -26 45 16Q42 -26 10 -33C-28 -30 -36 4 -28 32Z"
    hem = line("M45 16Q42 -26 10 -33C-28 -30 -36 4 -28 32", GOLD, 8)
    folds = line("M-14 -48Q-42 -30 -44 14", shaded(colour), 1.4)
    return form(path, colour, hem, folds, depth=5) + flame().at(10, -37, 0, 0.8) + gem(10, -35, 4.5, CRIMSON)


def night_garland():
    thorns = stack(trinket("M-4 0L0 -22L4 0Z", "#cfc4ea").at(x, y, angle * 0.6, 1.2 - abs(angle) / 150)
                   for x, y, angle in around(4, -16, 34, 26, -56, 56, 5))
    blooms = zip(around(2, -10, 41, 27, -84, 62, 6), (1.5, 1, 0.8, 1.1, 0.8, 1))
    return thorns + stack(flower("#e02c68", "#ffd0e0").at(x, y, x * 9, size) for (x, y, _), size in blooms)


def sailors_cap(colour):
    cap = form("M-42 -14Q-36 -52 -6 -72Q34 -58 42 -20Z", colour, line("M-6 -70Q-16 -46 -14 -24", shaded(colour)),
               depth=5)
    band = form("M-44 -8L-43 -21Q0 -38 43 -26L43 -14Q0 -26 -44 -8Z", LINEN, meander(-38, 42, -25, colour).at(turn=-3))
    return cap + band


def sun_halo():
    rays = form(star(0, -12, 76, 50, 14), GOLD, glow(0, -12, 72, "#fff8c8", 1), depth=2)
    return glow(0, -12, 88, "#ffd45a") + rays


def ribbon(colour):
    loop = form("M0 0Q10 -20 24 -14Q29 0 23 11Q10 12 0 0Z", colour, line("M4 0L15 -5M4 1L14 4", shaded(colour)),
                depth=2)
    return loop + loop.at(stretch=-1) + gem(0, 0, 5, GOLD)


def blossoms():
    return flower(WHITE).at(29, -35, 0, 1) + ribbon("#ff8fb4").at(-30, -34, -38, 0.72) + flower(WHITE).at(-30, -34)


def dread_crown():
    path = "M-34 -20L-46 -66L-24 -44L-18 -76L-4 -48L8 -88L18 -48L31 -74L34 -44L50 -62L39 -22Q4 -34 -34 -20Z"
    crown = form(path, IRON, line("M-35 -24Q4 -38 40 -26", "#58e8e0", 2))
    return glow(6, -52, 48, "#40e0e0", 0.45) + crown + skull().at(8, -39, 0, 1.05)


def sea_crown():
    path = ("M-28 -28Q-42 -44 -38 -62Q-30 -48 -20 -46Q-22 -58 -14 -68Q-12 -52 -3 -49L6 -80L15 -49Q24 -52 26 -67"
            "Q33 -57 30 -46Q40 -48 45 -60Q48 -42 36 -28Q4 -38 -28 -28Z")
    starfish = trinket(star(0, 0, 12, 5, 5), "#ff7a5a").at(-36, -18, 20)
    jewels = gem(6, -44, 6, "#28d0f0") + gem(-17, -38, 3, WHITE) + gem(27, -38, 3, WHITE)
    return form(path, GOLD, depth=2.5) + jewels + starfish


def head_wings():
    return feathered_wing(WHITE).at(-36, -8, 14, 0.42) + gem(-36, -9, 4.5, "#38a8f0")


def headband(colour):
    ends = form("M-40 -14Q-56 -22 -68 -8Q-54 -10 -42 -10Q-56 -2 -58 14Q-44 4 -38 -10Z", colour, depth=2)
    return ends + cord(_BAND, colour, 6)


def fin(colour):
    path = "M0 -6L-24 -26Q-20 -14 -32 -8Q-22 -2 -27 10Q-14 6 0 8Z"
    return form(path, colour, line("M0 0L-22 -23M0 0L-30 -8M0 2L-25 9", shaded(colour), 1.2), depth=2)


def desert_cloth(colour):
    path = "M-30 44L-56 34C-54 -30 -34 -53 2 -53C36 -53 50 -26 50 30L38 38Q42 4 36 -14L-24 -12Q-28 14 -22 30Z"
    stripes = line("".join(f"M-60 {y}Q0 {y - 22} 56 {y}" for y in range(-36, 50, 12)), GOLD, 5)
    return form(path, colour, stripes, depth=4) + circlet(CRIMSON).at(0, 8)


def ram_horn():
    coil = "M10 -6C2 -26 -30 -20 -28 6C-26 26 -2 26 0 12Q0 2 -10 4Q-6 12 -13 12C-22 6 -12 -10 4 4Z"
    ridges = line("M0 -16L-3 -1M-12 -19L-9 -2M-25 -10L-14 1M-29 8L-17 7M-18 22L-13 12", "#8a6440", 1.2)
    return form(coil, "#dcc08c", ridges, depth=2.5)
