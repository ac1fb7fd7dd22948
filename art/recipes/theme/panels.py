"""Windows, panels, rows, plates and other stretchable grounds."""
from kit import svg
from kit.ornaments import gem, lozenge, meander, metal, sprig
from kit.outputs import Picture
from kit.palette import (BLACK, BLUE, CREAM, CRIMSON, DARK_WOOD, GOLD, GREEN, GREY, INK, MARBLE, NIGHT, ORANGE,
                         PARCHMENT, PURPLE, WHITE, WOOD, Ramp, alpha, tinted)
from kit.paths import COMMON, NEW_COMMON, UI
from kit.plates import corners, inset, jewelled_corners, parchment, ribbon, wood_panel

WINDOW = (480, 360)
PANEL = (192, 192)
SMALL = (64, 64)
ROW = (256, 88)
SELECTED = Ramp("#fffbe0", "#ffe9a0", "#f8cc68")
FADED_ENDS = svg.across(alpha(WHITE, 0), (0.25, WHITE), (0.75, WHITE), alpha(WHITE, 0))


def window(page):
    return [wood_panel(WINDOW, rim=7, radius=18), page, jewelled_corners(WINDOW)]


def light_page():
    width, height = WINDOW
    return [svg.rect(19, 43, width - 38, height - 62, GOLD.dark, radius=11), parchment(21, 45, width - 42, height - 66)]


def dark_page():
    width, height = WINDOW
    return svg.rect(20, 44, width - 40, height - 64, NIGHT, radius=9, stroke=GOLD.dark, stroke_width=2)


def title_plate():
    outer = "M-128-25H128Q134-12 150 0Q134 12 128 25H-128Q-134 12-150 0Q-134-12-128-25z"
    inner = svg.path("M-124-19.5H124Q129-9 140 0Q129 9 124 19.5H-124Q-129 9-140 0Q-129-9-124-19.5z", CRIMSON, 1.3)
    sheen = svg.clip(inner, svg.rect(-150, -20, 300, 17, alpha(WHITE, 0.13)), svg.glow(0, 16, 90, ORANGE.mid, 0.35))
    return [svg.mirrored(svg.place(sprig(52, leaves=4), 140, 5)),
            svg.drop_shadow(svg.path(outer, metal(), 2), inner, sheen, softness=1.5),
            svg.mirrored(lozenge(124, 0, 5, 7, GOLD, 1))]


def frieze():
    return svg.mask(svg.rect(0, 0, 640, 20, FADED_ENDS), meander(0, 3, 640, 14, alpha(GOLD.mid, 0.6)))


def heading():
    band = [svg.rect(0, 2, 320, 32, svg.linear(WOOD.mid, WOOD.dark)), svg.line("M0 2H320M0 34H320", GOLD.mid, 2)]
    return svg.mask(svg.rect(0, 0, 320, 36, FADED_ENDS), band)


def recess(size, fill, edge, radius=10):
    """A hollow: shaded along its top, lit along its lower lip."""
    hollow = svg.rect(1, 1, size[0] - 2, size[1] - 3.5, fill, radius=radius)
    return [svg.rect(1, 3, size[0] - 2, size[1] - 3.5, alpha(WHITE, 0.35), radius=radius),
            svg.inner_shade(hollow, dy=3, softness=2, colour=alpha(INK, 0.3)),
            svg.rect(1, 1, size[0] - 2, size[1] - 3.5, None, radius=radius, stroke=edge, stroke_width=1.3)]


def glass(size, opacity=0.82, radius=10):
    return [inset(size, 1, alpha(INK, opacity), radius=radius),
            inset(size, 2.5, None, radius=radius - 1.5, stroke=alpha(GOLD.mid, 0.75), stroke_width=1.3)]


def tip():
    # Opaque: a tip floats over other text, which must not show through it.
    return [inset(PANEL, 2, svg.linear(NIGHT.mid, NIGHT.dark), 3, 12),
            inset(PANEL, 3.5, None, radius=11, stroke=metal(), stroke_width=3), jewelled_corners(PANEL, 0.6, BLUE)]


def row(colours, edge):
    width, height = ROW
    key = svg.line("M10 19V10H19V15.5H14.5", alpha(edge, 0.55), 1.3)
    return [svg.rect(2, 5, width - 4, height - 5, alpha(INK, 0.22), radius=12),
            svg.rect(2, 2, width - 4, height - 6, colours, radius=11, stroke=edge, stroke_width=2),
            svg.rect(4.5, 4.5, width - 9, height - 11, None, radius=9, stroke=alpha(WHITE, 0.55), stroke_width=1.3),
            corners((width, height - 2), key)]


def selection():
    size = (104, 104)
    bracket = svg.path("M5 28V13Q5 5 13 5H28L23 11H15Q11 11 11 15V23z", GOLD, 1.3)
    ring = inset(size, 8, None, radius=10, stroke=GOLD.light, stroke_width=3)
    return [svg.halo(ORANGE.mid, 3, ring), corners(size, bracket)]


def bubble():
    shape = "M22 3H138Q157 3 157 22V54Q157 73 138 73H46L20 92L26 73H22Q3 73 3 54V22Q3 3 22 3z"
    return svg.path(shape, svg.linear(WHITE, MARBLE.light, PARCHMENT.mid), 2.5)


def top_bar():
    return [svg.rect(0, 54, 64, 10, svg.linear(alpha(BLACK, 0.4), alpha(BLACK, 0))), svg.rect(0, 0, 64, 54, DARK_WOOD),
            svg.rect(-4, 51, 72, 5, metal(), 1.2)]


def divider():
    rule = svg.rect(0, 7, 400, 2, svg.across(alpha(GOLD.dark, 0), GOLD.dark, GOLD.dark, alpha(GOLD.dark, 0)))
    return [rule, lozenge(200, 8, 9, 6, GOLD, 1), svg.mirrored(gem(183, 8, 2.5, GOLD, 0.8), about=200)]


def panels():
    yield Picture(f"{NEW_COMMON}/BgImg_1.png", WINDOW, window(light_page()))
    yield Picture("theme/window_dark.png", WINDOW, window(dark_page()))
    yield Picture("theme/panel_parchment.png", PANEL, parchment(2, 2, 188, 188))
    yield Picture("theme/panel_inset.png", SMALL, recess(SMALL, "#dfc492", alpha(WOOD.mid, 0.7)))
    yield Picture("theme/panel_tip.png", PANEL, tip())
    yield Picture(f"{COMMON}/newBgImg4.png", SMALL, glass(SMALL))
    for name in ("BgImg_4", "BgImg_6"):
        yield Picture(f"{NEW_COMMON}/{name}.png", (128, 128), wood_panel((128, 128), rim=4, radius=13))
    yield Picture(f"{COMMON}/BgImg3.png", SMALL, inset(SMALL, 0, alpha("#120a18", 0.66)))
    yield Picture(f"{COMMON}/alpha0.png", (8, 8), None)
    yield Picture("theme/top_bar.png", SMALL, top_bar())
    yield Picture("theme/bubble.png", (160, 96), bubble())


def rows():
    yield Picture("theme/row.png", ROW, row(Ramp("#fffdf4", "#fcf1d6", "#f2dfb4"), WOOD.light))
    yield Picture("theme/row_selected.png", ROW, row(SELECTED, ORANGE.dark))
    yield Picture(f"{COMMON}/BgImg42.png", ROW, row(tinted(PARCHMENT, GREY.mid, 0.45), GREY.dark))
    yield Picture(f"{NEW_COMMON}/BgImg_23.png", (96, 42), glass((96, 42), 0.9))
    yield Picture(f"{NEW_COMMON}/BgImg_18.png", SMALL, recess(SMALL, DARK_WOOD.mid, GOLD.dark))
    yield Picture("theme/slot.png", (92, 92), recess((92, 92), svg.radial("#c9a672", "#a9835a"), WOOD.dark, 12))
    yield Picture("theme/selection.png", (104, 104), selection())


def plates():
    yield Picture.centred("theme/title_plate.png", (424, 64), title_plate())
    yield Picture("theme/frieze.png", (640, 20), frieze())
    yield Picture("theme/heading.png", (320, 36), heading())
    yield Picture("theme/divider.png", (400, 16), divider())
    yield Picture(f"{UI}/publicSource/Img_2.png", (64, 2), svg.rect(0, 0, 64, 2, alpha(GOLD.dark, 0.6)))
    yield Picture(f"{COMMON}/BgImg28.png", (40, 40), inset((40, 40), 1, alpha(INK, 0.78), radius=9))
    yield Picture(f"{COMMON}/BgImg61.png", (160, 36), glass((160, 36), radius=17))
    strip = svg.across(alpha(INK, 0.75), alpha(INK, 0.6), alpha(INK, 0))
    yield Picture(f"{COMMON}/BgImg45.png", (112, 24), svg.rect(0, 0, 112, 24, strip, radius=6))
    yield Picture(f"{NEW_COMMON}/BgImg_20.png", (64, 28), svg.rect(0, 0, 64, 28, strip, radius=6))
    for name, colours in {"red": CRIMSON, "blue": BLUE, "green": GREEN, "purple": PURPLE}.items():
        yield Picture.centred(f"theme/ribbon_{name}.png", (320, 60), ribbon(314, 54, colours))
    yield Picture("theme/tag.png", (64, 28), [inset((64, 28), 1.5, CRIMSON, 1.5, 12),
                                              inset((64, 28), 3.5, None, radius=10, stroke=CREAM, stroke_width=1)])


def outputs():
    yield from panels()
    yield from rows()
    yield from plates()
