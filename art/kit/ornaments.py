"""The motifs of the interface: meander, laurel, gems, wings and lettering. Most are drawn about the origin."""
from . import svg
from .document import element
from .palette import GOLD, INK, RED, WHITE, alpha, darken, lighten


def metal(colours=GOLD):
    """A polished band: the ramp with a reflection in it."""
    return svg.linear((0, colours.light), (0.42, colours.mid), (0.58, darken(colours.mid, 0.14)), (0.74, colours.mid),
                      (1, colours.dark))


def orb(colours):
    """A fill lit from the upper left."""
    return svg.radial(*colours, centre=(0.38, 0.3), radius=0.78)


def grain(x, y, width, height, colour, frequency="0.02", strength=0.5, seed=1):
    """Mottles a rectangle with `colour`. Two unlike frequencies ("0.01 0.3") give streaks."""
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=3, seed=seed)
    thin = element("feComponentTransfer", element("feFuncA", type="linear", slope=strength * 2.4, intercept=-strength))
    inside = element("feComposite", in_="SourceGraphic", operator="in")
    return svg.filtered([noise, thin, inside], svg.rect(x, y, width, height, colour))


def meander(x, y, width, height, colour=GOLD.mid, **attributes):
    """The Greek key border, as many whole keys as fit the box."""
    count = max(1, round(width / (height * 1.25)))
    step = width / count
    key = ((0, 1), (0, 0), (0.75, 0), (0.75, 0.68), (0.48, 0.68), (0.48, 0.34), (0.25, 0.34), (0.25, 1), (1, 1))
    points = [(x + (index + across) * step, y + down * height) for index in range(count) for across, down in key]
    return svg.line(svg.through(points), colour, height * 0.13, stroke_linejoin="miter", **attributes)


def leaf(length, colours=GOLD, ink=1.2):
    """Points up from the origin."""
    blade = svg.path("M0 0C-8-6-6-15 0-22C6-15 8-6 0 0z", colours, ink * 22 / length)
    return svg.place([blade, svg.line("M0-2V-14", alpha(colours.dark, 0.7), 0.9)], scale=length / 22)


def laurel(radius, start=100, end=235, colours=GOLD, leaves=7, ink=1.2):
    """One branch along a circle about the origin, growing clockwise from angle `start`."""
    angles = [start + (end - start) * index / leaves for index in range(leaves + 1)]
    length = radius * (end - start) / leaves / 34
    drawing = [svg.line(svg.smooth(svg.polar(radius, angle) for angle in angles), colours.dark, length / 9)]
    for index, angle in reversed(list(enumerate(angles))):
        spreads = (0,) if index == leaves else (-36, 30)
        blade = leaf(length * (1.1 - 0.3 * index / leaves), colours, ink)
        drawing += [svg.place(blade, *svg.polar(radius, angle), angle=angle + 180 + spread) for spread in spreads]
    return drawing


def wreath(radius, colours=GOLD, end=235, leaves=7, ink=1.2):
    return svg.mirrored(laurel(radius, 96, end, colours, leaves, ink))


def sprig(length, colours=GOLD, leaves=5, ink=1.2):
    """A nearly straight branch that grows to the right from the origin."""
    radius = length * 2
    return svg.place(laurel(radius, 90, 119, colours, leaves, ink), 0, -radius, flip=True)


def gem(x, y, radius, colours=RED, ink=1.2):
    """A round stone."""
    return [svg.circle(x, y, radius, orb(colours), ink),
            svg.ellipse(x - radius * 0.3, y - radius * 0.4, radius * 0.3, radius * 0.2, alpha(WHITE, 0.85))]


def lozenge(x, y, width, height, colours=RED, ink=1.2):
    """A cut stone of four facets; `width` and `height` are from its middle."""
    top, right, bottom, left = (x, y - height), (x + width, y), (x, y + height), (x - width, y)
    return [svg.polygon([top, right, bottom, left], colours.mid), svg.polygon([top, (x, y), left], colours.light),
            svg.polygon([bottom, (x, y), right], colours.dark), svg.polygon([top, right, bottom, left], None, ink)]


def rating_star(x, y, radius, colours=GOLD, ink=1.5):
    """A five-pointed star with lit and shaded facets."""
    inner = radius * 0.52
    facet = svg.polygon([(0, 0), (0, -radius), svg.polar(inner, -54)], alpha(colours.dark, 0.4))
    fill = svg.linear(lighten(colours.light, 0.4), lighten(colours.mid, 0.15), colours.mid)
    return svg.place([svg.star(0, 0, radius, inner, INK, ink * 2), svg.star(0, 0, radius, inner, fill),
                      svg.around(facet, 5)], x, y)


def wing(colours=GOLD, ink=1.5):
    """Spreads 60 to the right of the origin and 36 up: flight feathers, coverts over them, then the arm."""
    def feather(share, length):
        blade = svg.path(f"M0-3Q{length * 0.6:.1f}-6 {length:.1f}-3Q{length * 0.8:.1f} 5 0 3z", colours, ink * 0.8)
        return svg.place(blade, 3 + share * 26, -share * 19, angle=58 - share * 84)

    shares = [index / 7 for index in range(8)]
    arm = svg.path("M-2 6C-3-12 14-22 40-27C34-16 18-14 10 2Q4 9-2 6z", colours, ink)
    return [[feather(share, 19 + share * 17) for share in shares], [feather(share, 12 + share * 8) for share in shares],
            arm]


def volute(colours=GOLD):
    """A scrolled bracket for a top left corner, about 40 across."""
    arm = svg.path("M2 2H38Q46 2 44 8Q40 5 35 8Q30 16 21 13L13 13z", colours, 1.5)
    curl = svg.line("M22 8Q28 11 31 6", colours.dark, 1.2)
    half = [arm, curl]
    return [half, svg.place(half, angle=-90, flip=True), svg.circle(10, 10, 10, metal(colours), 1.5)]


def lettering(words, x, y, size, colours=GOLD, font=svg.SANS, rim=None, **attributes):
    """Display text: a gradient face over an ink outline with depth. `rim` adds a second, outer outline."""
    ink = max(1.6, size * 0.075)
    fill = svg.linear((0.2, lighten(colours.light, 0.5)), (0.48, colours.light), (0.6, colours.mid),
                      (0.95, darken(colours.mid, 0.12)))
    return [rim and svg.text(words, x, y + ink / 3, size, rim, ink * 1.8, font=font, outline=rim, **attributes),
            svg.text(words, x, y + ink * 0.7, size, INK, ink, font=font, **attributes),
            svg.text(words, x, y, size, fill, ink, font=font, **attributes)]
