"""Buttons, medallions, ribbons and panels, for pictures that should match the theme's."""
from . import svg
from .ornaments import gem, grain, metal, orb, volute
from .palette import BLACK, CRIMSON, DARK_WOOD, GOLD, INK, PARCHMENT, RED, WHITE, WOOD, alpha, darken, lighten, tinted


def inset(size, margin, fill, ink=0, radius=0, **attributes):
    """A rectangle `margin` inside a picture of `size`."""
    return svg.rect(margin, margin, size[0] - 2 * margin, size[1] - 2 * margin, fill, ink, radius, **attributes)


def button(size, colours, pressed=False, rim=GOLD):
    """A glossy key with a metal rim. Pressed, it sinks onto its lip and darkens."""
    width, height = size
    top, tall = (5 if pressed else 1.5), height - 9
    face = tinted(colours, INK, 0.22) if pressed else colours
    fill = svg.linear(face.light, (0.45, face.mid), (0.85, darken(face.mid, 0.1)), (1, face.dark))
    gloss = svg.linear(alpha(WHITE, 0.15 if pressed else 0.6), alpha(WHITE, 0.06))
    return [svg.rect(2, 9, width - 4, height - 9, alpha(BLACK, 0.25), radius=15),
            svg.rect(1.5, 6, width - 3, tall, darken(rim.dark, 0.3), 2, 14),
            svg.rect(1.5, top, width - 3, tall, metal(rim), 2, 14),
            svg.rect(5.5, top + 4, width - 11, tall - 8, fill, radius=10, stroke=darken(face.dark, 0.4),
                     stroke_width=1.2),
            svg.rect(8.5, top + 6, width - 17, tall * 0.36, gloss, radius=7),
            svg.line(f"M16 {top + tall - 6.5}H{width - 16}", alpha(face.light, 0.55), 1.2),
            svg.ellipse(15, top + 10, 3.5, 2, alpha(WHITE, 0.3 if pressed else 0.9))]


def medallion(radius, colours, emblem=None, pressed=False):
    """A round, gold-rimmed button about the origin. It needs 4 more than `radius` all round."""
    face = tinted(colours, INK, 0.25) if pressed else colours
    well = radius * 0.8
    disc = [svg.circle(0, 0, radius, metal(), 2), svg.circle(0, 0, well, orb(face), 1.3),
            svg.ellipse(0, -well * 0.48, well * 0.66, well * 0.42, svg.linear(alpha(WHITE, 0.5), alpha(WHITE, 0))),
            emblem]
    return [svg.circle(0, 2, radius, darken(GOLD.dark, 0.3), 2), svg.place(disc, y=1.5 if pressed else -1)]


def ribbon(width, height, colours=CRIMSON):
    """A swallow-tailed banner about the origin, `width` from tip to tip."""
    tip, edge, half = width / 2, width / 2 - height * 0.75, height * 0.4
    drop = height * 0.2
    tail = svg.polygon([(edge - 14, drop - half), (tip, drop - half), (tip - height * 0.3, drop), (tip, drop + half),
                        (edge - 14, drop + half)], tinted(colours, INK, 0.25), 1.8)
    fold = svg.polygon([(edge, half), (edge - 14, half), (edge - 14, half + drop)], darken(colours.dark, 0.5), 1.5)
    trims = [svg.line(f"M{2 - edge} {y}H{edge - 2}", GOLD.mid, 1.5) for y in (4 - half, half - 4)]
    return svg.place([svg.mirrored(tail, fold), svg.rect(-edge, -half, edge * 2, half * 2, colours, 1.8, 2), trims],
                     y=-drop / 2)


def parchment(x, y, width, height, radius=8):
    """Mottled paper, browned towards its edges."""
    outline = svg.rect(x, y, width, height, WHITE, radius=radius)
    scorch = svg.blur(5, svg.rect(x, y, width, height, None, radius=radius, stroke=alpha(WOOD.light, 0.5),
                                  stroke_width=9))
    return [svg.rect(x, y, width, height, PARCHMENT, radius=radius),
            svg.clip(outline, grain(x, y, width, height, WOOD.light, "0.035", 0.13), scorch),
            svg.rect(x, y, width, height, None, 1.8, radius)]


def wood_panel(size, rim=6, radius=16):
    """Dark wood in a gold rim, filling a picture of `size`."""
    board = inset(size, 3 + rim, DARK_WOOD, 1.5, radius - rim)
    return [inset(size, 0, alpha(BLACK, 0.22), radius=radius + 3), inset(size, 3, metal(), 2, radius),
            inset(size, 4.8, None, radius=radius - 2, stroke=alpha(lighten(GOLD.light, 0.5), 0.7), stroke_width=1),
            board, svg.clip(board, grain(0, 0, *size, INK, "0.008 0.35", 0.45))]


def corners(size, body, margin=0):
    """`body`, drawn for the top left corner, in all four."""
    top = svg.mirrored(svg.place(body, margin, margin), about=size[0] / 2)
    return [top, svg.place(top, y=size[1], scale=(1, -1))]


def jewelled_corners(size, scale=1, stone=RED):
    return corners(size, svg.place([volute(), gem(10, 10, 5.5, stone)], scale=scale), 1)
