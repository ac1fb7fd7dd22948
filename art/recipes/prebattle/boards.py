"""The cells, slots and marks of the pre-battle screen, and the shortcuts of a defeat."""

from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, lozenge, metal, wreath
from kit.outputs import Picture
from kit.palette import BLUE, CRIMSON, GOLD, GREEN, INK, IRON, MARBLE, ORANGE, PURPLE, SILVER, alpha, darken
from kit.paths import COMMON, UI
from kit.plates import inset, medallion

CELL = (108, 131)
CENTRE = (CELL[0] / 2, CELL[1] / 2)


def niche(colours, emblem=None):
    """A recess for one card, with a faint emblem."""
    depth = svg.radial(darken(colours.mid, 0.5), darken(colours.dark, 0.6), radius=0.75)
    return [svg.inner_shade(inset(CELL, 1, depth, ink=2, radius=10), dy=4, softness=2, colour=alpha(INK, 0.7)),
            inset(CELL, 6, None, radius=6, stroke=alpha(GOLD.mid, 0.3), stroke_width=1.2),
            svg.fade(0.22, glyph(emblem, *CENTRE, 62, colours.light)) if emblem else []]


def drop_frame():
    """Stretched with a centre of 10 by 10 at (20, 20), so a rim of 20 all round."""
    size = (50, 50)
    return Picture(f"{COMMON}/BgImg36.png", size, [
        inset(size, 6, alpha(GOLD.light, 0.3), radius=10),
        svg.halo(GOLD.mid, 2.5, inset(size, 6, None, radius=10, stroke=GOLD.light, stroke_width=4))])


def versus():
    return [svg.glow(0, 0, 100, ORANGE.mid, 0.75), svg.rays(100, GOLD.light, 14, 0.5),
            svg.drop_shadow(glyph("crossed-swords", 0, -2, 144, metal(SILVER), ink=2.5)),
            svg.place(lettering("VS", 0, 0, 66, GOLD, rim=CRIMSON.mid), 0, -2, angle=-8)]


def shortcut(colours, emblem):
    return [svg.shadow(0, 62, 54, 9), wreath(60), medallion(54, colours, glyph(emblem, 0, 0, 62, MARBLE, ink=2))]


def outputs():
    yield Picture("prebattle/cell.png", CELL, niche(BLUE, "spartan-helmet"))
    yield Picture("prebattle/cell_enemy.png", CELL, niche(CRIMSON, "horned-helm"))
    yield Picture("prebattle/slot.png", CELL, niche(PURPLE, "card-play"))
    yield Picture(f"{UI}/armingDi/skillBg1.png", CELL, niche(IRON))
    yield drop_frame()
    yield Picture.centred("prebattle/tab_mark.png", (20, 20), lozenge(0, 0, 8, 8, GOLD))
    yield Picture.centred("prebattle/versus.png", (200, 200), versus())
    for name, colours, emblem in (("level_up", GREEN, "muscle-up"), ("formation", BLUE, "rally-the-troops"),
                                  ("advance", PURPLE, "upgrade")):
        yield Picture.centred(f"prebattle/{name}.png", (170, 156), shortcut(colours, emblem))
