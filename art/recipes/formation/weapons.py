"""The exclusive weapon screen: the backdrops behind a hero's weapons by class and the mark of the weapon shown."""

from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, meander, metal
from kit.outputs import Picture
from kit.palette import BLACK, CRIMSON, GOLD, INK, LEAF, MARBLE, PURPLE, WHITE, WOOD, alpha, darken, lighten
from kit.paths import COMMON, UI
from kit.plates import inset, jewelled_corners


BACKDROP = (360, 420)


def backdrop(colours, emblem):
    """A lit shrine in the class colours: its emblem in a sunburst behind the weapon, which stands on a marble dais."""
    width, height = BACKDROP
    middle, floor = width / 2, height - 88
    field = inset(BACKDROP, 9, None, radius=12)
    depth = svg.radial((0, lighten(colours.light, 0.25)), (0.3, colours.mid), (0.75, darken(colours.dark, 0.1)),
                       (1, darken(colours.dark, 0.45)), centre=(0.5, 0.4), radius=0.72)
    dais = [svg.shadow(middle, floor + 30, 150, 30, 0.45),
            svg.ellipse(middle, floor + 14, 132, 30, svg.linear(MARBLE.mid, MARBLE.dark), 2),
            svg.ellipse(middle, floor, 132, 30, svg.radial(WHITE, MARBLE.light, MARBLE.mid, centre=(0.5, 0.3)), 2),
            svg.ellipse(middle, floor, 108, 22, None, stroke=alpha(GOLD.dark, 0.55), stroke_width=2),
            meander(middle - 96, floor + 31, 192, 9, alpha(GOLD.dark, 0.8))]
    scene = [inset(BACKDROP, 9, depth),
             svg.place(svg.rays(330, lighten(colours.light, 0.5), 18, 0.35), middle, 170),
             svg.glow(middle, 170, 190, alpha(WHITE, 0.7), 0.55),
             svg.fade(0.42, glyph(emblem, middle, 158, 230, lighten(colours.light, 0.35), ink=3)),
             svg.rect(9, 9, width - 18, 30, svg.linear(alpha(INK, 0.4), alpha(INK, 0))),
             meander(26, 17, width - 52, 14, alpha(GOLD.light, 0.85)),
             svg.rect(9, height - 70, width - 18, 61, svg.linear(alpha(INK, 0), alpha(INK, 0.35))),
             dais, [svg.sparkle(x, y, r, alpha(WHITE, 0.9)) for x, y, r in ((70, 92, 7), (296, 122, 6), (52, 250, 5),
                                                                             (310, 262, 7), (250, 62, 4))]]
    return [inset(BACKDROP, 0, alpha(BLACK, 0.25), radius=21), inset(BACKDROP, 2, metal(), ink=2, radius=18),
            inset(BACKDROP, 5, None, radius=15, stroke=alpha(lighten(GOLD.light, 0.5), 0.8), stroke_width=1.2),
            svg.clip(field, scene), inset(BACKDROP, 9, None, ink=2, radius=12),
            svg.inner_shade(inset(BACKDROP, 9, alpha(WHITE, 0.01), radius=12), dy=4, softness=4,
                            colour=alpha(INK, 0.5)),
            jewelled_corners(BACKDROP, 0.8, colours)]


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
    well = inset(frame, 6, svg.radial(WOOD.mid, darken(WOOD.dark, 0.35), centre=(0.5, 0.35), radius=0.7), ink=1.2,
                 radius=5)
    yield Picture(f"{UI}/heroWeapon/lockFrame.png", frame, [
        inset(frame, 1, alpha(BLACK, 0.25), radius=9), inset(frame, 2, metal(), ink=2, radius=8),
        svg.inner_shade(well, dy=3, softness=1.5, colour=alpha(BLACK, 0.55)),
        svg.line("M9 33.5H31", alpha(GOLD.light, 0.6), 1.2), svg.ellipse(10, 6, 3, 1.6, alpha(WHITE, 0.9))])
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
