"""The exclusive weapon screen: the backdrops behind a hero's weapons by class and the mark of the weapon shown."""

from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering
from kit.outputs import Picture
from kit.palette import CRIMSON, GOLD, LEAF, PARCHMENT, PURPLE, WOOD, alpha, darken
from kit.paths import COMMON, UI
from kit.plates import inset


BACKDROP = (360, 420)


def backdrop(colours, emblem):
    """A deep niche with the class's emblem behind the weapon and a lit floor under it."""
    width, height = BACKDROP
    depth = svg.radial(darken(colours.mid, 0.35), darken(colours.dark, 0.65), radius=0.8)
    return [inset(BACKDROP, 2, depth, ink=2, radius=18),
            inset(BACKDROP, 10, None, radius=12, stroke=alpha(GOLD.mid, 0.45), stroke_width=2),
            svg.fade(0.16, glyph(emblem, width / 2, height / 2 + 30, 250, colours.light)),
            svg.glow(width / 2, height - 70, 150, alpha(GOLD.light, 0.5), 0.55)]


def current_mark():
    size = (40, 40)
    return Picture(f"{UI}/publicSource/img_14.png", size, [
        svg.circle(20, 20, 17, CRIMSON.mid, stroke=GOLD.light, stroke_width=3),
        glyph("crossed-swords", 20, 20, 22, GOLD.light)])


def grid_frame():
    size = (120, 120)
    return Picture(f"{COMMON}/newUIres__1/BgImg_3.png", size, [
        inset(size, 2, svg.radial(WOOD.mid, darken(WOOD.dark, 0.3)), ink=2, radius=14),
        inset(size, 9, None, radius=9, stroke=alpha(GOLD.mid, 0.5), stroke_width=2)])


def lock_marks():
    frame = (40, 40)
    yield Picture(f"{UI}/heroWeapon/lockFrame.png", frame, [
        inset(frame, 2, svg.radial(PARCHMENT.light, PARCHMENT.dark), ink=2, radius=8),
        inset(frame, 6, None, radius=5, stroke=alpha(WOOD.dark, 0.5), stroke_width=1.5)])
    yield Picture.centred(f"{UI}/heroWeapon/lock.png", (36, 36), glyph("padlock", 0, 0, 32, GOLD.light, ink=2))
    yield Picture.centred(f"{UI}/heroWeapon/wenhao.png", (96, 96), [
        svg.glow(0, 0, 46, alpha(GOLD.light, 0.6), 0.6), lettering("?", 0, 4, 72, GOLD, rim=CRIMSON.mid)])


def outputs():
    for name, colours, emblem in (("warrior", CRIMSON, "spartan-helmet"), ("archer", LEAF, "eagle-emblem"),
                                  ("mage", PURPLE, "triquetra")):
        yield Picture(f"{UI}/heroWeapon/bg_{name}.png", BACKDROP, backdrop(colours, emblem))
    yield current_mark()
    yield grid_frame()
    yield from lock_marks()
    # The ring that chooses a weapon in the grid is the bag's selection light (inventory/bag.py).
