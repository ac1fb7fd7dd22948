"""Temples, columns and what stands among them."""
from .. import svg
from ..glyphs import glyph
from ..ornaments import meander, metal
from ..palette import BLUE, BRONZE, CRIMSON, FIRE, GOLD, INK, MARBLE, ORANGE, SUNLIGHT, WOOD, alpha, darken, mix


def _edge(stone):
    return {"stroke": darken(stone.dark, 0.5), "stroke_width": 1.3}


def _rounded(stone):
    return svg.across(stone.mid, (0.28, stone.light), (0.62, stone.mid), darken(stone.dark, 0.12))


def slab(y, width, height, stone=MARBLE):
    """A block centred on x = 0 whose underside is at `y`."""
    return svg.rect(-width / 2, y - height, width, height, stone, radius=1, **_edge(stone))


def steps(width, count, rise=8, stone=MARBLE):
    """`width` is that of the top step."""
    return [slab(-step * rise, width + (count - 1 - step) * rise * 2.4, rise, stone) for step in range(count)]


def column(height, width=None, stone=MARBLE, trim=GOLD, broken=False):
    width = width or height / 6
    half, top = width / 2, width * 0.42 - height
    crown = [(-half * 0.9, top), (half * 0.9, top)]
    if broken:
        crown[1:] = [(-half * 0.3, top - half * 0.7), (0, top + half * 0.1), (half * 0.4, top - half * 0.1),
                     (half * 0.9, top + half * 0.7)]
    shaft = svg.polygon([(-half, 0), *crown, (half, 0)], _rounded(stone), **_edge(stone))
    flutes = [svg.line(f"M{half * at:.1f} 0L{half * at * 0.9:.1f} {top + half * 0.7:.1f}", alpha(stone.dark, 0.55),
                       width / 18) for at in (-0.6, -0.2, 0.2, 0.6)]
    return [shaft, flutes, slab(-width * 0.16, width * 1.2, width * 0.16, stone),
            slab(0, width * 1.45, width * 0.18, stone), not broken and _capital(top, width, stone, trim)]


def _capital(y, width, stone, trim):
    scroll = [svg.circle(width * 0.58, y - width * 0.06, width * 0.22, trim, **_edge(trim)),
              svg.circle(width * 0.58, y - width * 0.06, width * 0.08, trim.dark)]
    return [slab(y, width * 1.15, width * 0.28, trim), svg.mirrored(scroll),
            slab(y - width * 0.26, width * 1.5, width * 0.16, stone)]


def doorway(width, height, light=SUNLIGHT, trim=GOLD):
    half = width / 2
    arch = f"M{-half} 0V{half - height}A{half} {half} 0 0 1 {half} {half - height}V0z"
    return [svg.glow(0, -height * 0.4, height, light, 0.7),
            svg.path(arch, svg.linear(light, SUNLIGHT), stroke=trim.mid, stroke_width=width / 10)]


def entablature(y, width, stone=MARBLE, accent=BLUE, trim=GOLD):
    """The beams over a row of columns, 30 high."""
    return [slab(y, width, 8, stone), svg.rect(-width / 2, y - 23, width, 15, accent.dark, **_edge(stone)),
            meander(3 - width / 2, y - 20, width - 6, 9, trim.mid), slab(y - 23, width + 16, 7, stone)]


def pediment(y, width, emblem, stone=MARBLE, accent=BLUE, trim=GOLD):
    half, rise = width / 2, width * 0.2
    finial = svg.path("M0 2C-12-4-9-14-5-12C-5-22 5-22 5-12C9-14 12-4 0 2z", trim, **_edge(trim))
    return svg.place([svg.place(finial, y=-rise), svg.mirrored(svg.place(finial, half - 8, -3, 0.8)),
                      svg.polygon([(-half, 0), (0, -rise), (half, 0)], stone, **_edge(stone)),
                      svg.polygon([(40 - half, -6), (0, 10 - rise), (half - 40, -6)],
                                  svg.linear(accent.dark, accent.mid), **_edge(stone)),
                      glyph(emblem, 0, -rise * 0.42, rise * 0.56, trim, 0.8)], y=y)


def temple(columns=6, stone=MARBLE, accent=BLUE, trim=GOLD, emblem="sun", light=SUNLIGHT):
    """52 wide for each column; with six, about 270 high."""
    width, tall = columns * 52, 140
    wall = svg.linear(darken(stone.dark, 0.6), mix(stone.dark, accent.dark, 0.3))
    hall = [svg.rect(20 - width / 2, -tall, width - 40, tall, wall), doorway(40, 96, light, trim),
            [svg.place(column(tall, 23, stone, trim), (index - (columns - 1) / 2) * 52) for index in range(columns)],
            entablature(-tall, width - 8, stone, accent, trim),
            pediment(-tall - 30, width + 16, emblem, stone, accent, trim)]
    return [svg.shadow(0, 0, width * 0.75, 16), steps(width, 4, 7, stone), svg.place(hall, y=-28)]


def rotunda(stone=MARBLE, roof=BLUE, trim=GOLD, shrine=None):
    """A round, domed temple, about 220 wide and 270 high. `shrine` stands inside it."""
    behind = [svg.place(column(125, 15, stone._replace(light=stone.dark, mid=stone.dark), trim), x) for x in (-62, 62)]
    ribs = [svg.line(f"M0-228Q{x * 0.95} -218 {x} -155", alpha(trim.light, 0.7), 1.6) for x in (-62, -24, 24, 62)]
    dome = svg.path("M-90-155C-88-206-40-228 0-228S88-206 90-155z", svg.radial(*roof, centre=(0.35, 0.25), radius=0.85),
                    **_edge(roof))
    hall = [behind, shrine, [svg.place(column(125, 19, stone, trim), x) for x in (-84, -42, 42, 84)], dome, ribs,
            entablature(-125, 196, stone, roof, trim), svg.path("M-9-227Q-2-234 0-254Q2-234 9-227z", trim, 1)]
    return [svg.shadow(0, 0, 160, 16), steps(204, 3, 7, stone), svg.place(hall, y=-21)]


def arcade(arches, stone=MARBLE):
    """A wall of open arches, each 64 wide and 104 high, centred on x = 0."""
    bay = [svg.path("M-32 0V-96H32V0H19V-56A19 19 0 0 0-19-56V0z", stone, **_edge(stone)),
           svg.path("M19 0V-56A19 19 0 0 0-12-71A19 19 0 0 1 13-54V0z", alpha(darken(stone.dark, 0.3), 0.8)),
           svg.path("M-5-84H5L3-73H-3z", stone.light, **_edge(stone))]
    middles = [(index - (arches - 1) / 2) * 64 for index in range(arches)]
    return [[svg.place(bay, x) for x in middles], [svg.place(column(96, 11, stone), x + 32) for x in middles[:-1]],
            slab(-95, arches * 64 + 10, 9, stone)]


def house(width=70, walls=MARBLE, roof=ORANGE):
    windows = [svg.rect(x - 4, -30, 8, 11, BLUE.dark, radius=3) for x in (-width * 0.3, width * 0.3)]
    tiles = svg.polygon([(-width / 2 - 6, -40), (10 - width / 2, -60), (width / 2 - 10, -60), (width / 2 + 6, -40)],
                        svg.linear(roof.mid, roof.dark), **_edge(roof))
    return [svg.shadow(0, 0, width * 0.75), slab(0, width, 42, walls), windows,
            svg.path("M-7 0V-18A7 7 0 0 1 7-18V0z", WOOD.dark), tiles]


def flame(height, colours=FIRE):
    tongue = "M0 0C-26 0-28-24-17-42Q-15-32-10-30C-14-48-2-58 2-72C10-58 8-50 14-40Q18-44 18-52C32-28 26 0 0 0z"
    return svg.place([svg.glow(0, -28, 95, colours.mid, 0.6), svg.path(tongue, svg.linear(colours.dark, colours.mid)),
                      svg.place(svg.path(tongue, svg.linear(colours.mid, colours.light, SUNLIGHT)), scale=0.62)],
                     scale=height / 72)


def brazier(stone=MARBLE, fire=FIRE):
    """About 130 high with its flame."""
    return [svg.shadow(0, 0, 38), column(58, 24, stone, BRONZE), svg.place(flame(62, fire), y=-70),
            svg.path("M-28-74H28Q24-56 0-56T-28-74z", metal(BRONZE), 1.5), svg.rect(-31, -78, 62, 6, GOLD, 1.5, 3)]


def amphora(clay=ORANGE):
    body = svg.path("M-9-60H9L6-50C26-44 22-18 7-5L11 0H-11L-7-5C-22-18-26-44-6-50z", _rounded(clay), 1.4)
    return [svg.shadow(0, 0, 24), svg.mirrored(svg.line("M7-56Q24-58 17-40", darken(clay.dark, 0.4), 3)), body,
            svg.clip(body, svg.rect(-24, -39, 48, 14, INK), meander(-22, -36, 44, 8, clay.light))]


def banner(height, cloth=CRIMSON, emblem="laurel-crown"):
    """Hangs from the origin."""
    return svg.place([svg.path("M-22 0H22V84L0 100L-22 84z", cloth, 1.4),
                      svg.line("M-17 2V81L0 93L17 81V2", GOLD.mid, 1.5), glyph(emblem, 0, 42, 27, GOLD),
                      svg.rect(-27, -3, 54, 6, metal(), 1.2, 3)], scale=height / 100)


def galley(sail=CRIMSON):
    """About 150 long, bow to the right."""
    cloth = svg.path("M-36-96H36Q48-62 36-32Q0-40-34-32Q-24-64-36-96z", MARBLE, 1.3)
    stripes = svg.clip(cloth, [svg.rect(x, -100, 12, 72, sail) for x in (-24, 0, 24)])
    oars = [svg.line(f"M{x} -10l-10 16", WOOD.dark, 1.8) for x in range(-36, 48, 13)]
    hull = "M-62-52Q-80-46-70-24Q-60 0-36 0H74L62-10Q72-26 66-42Q60-22 44-20H-42Q-68-26-62-52z"
    return [svg.line("M0-18V-108M-40-96H40", WOOD.dark, 3), cloth, stripes, svg.path(hull, WOOD, 1.5),
            svg.line("M-50-15H52", GOLD.mid, 2.5), oars]
