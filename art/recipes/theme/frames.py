"""Icon frames in every quality colour, and the parts of the large and the small card."""
from kit import svg
from kit.glyphs import glyph
from kit.icons import CARD
from kit.ornaments import gem, lozenge, meander, metal, rating_star, volute, wing, wreath
from kit.outputs import Picture
from kit.palette import BLUE, BONE, CRIMSON, GOLD, GREEN, INK, PURPLE, QUALITY, RED, SHADOW, WHITE, alpha, tinted
from kit.paths import ICONS, LARGE_CARD, SMALL_CARD
from kit.plates import corners, inset, medallion, ribbon

ICON_FRAME = (92, 92)
SMALL = (130, 172)
FEET = (65, 150)
MOST_STARS = 7
BOSSES = (PURPLE, CRIMSON, SHADOW)
# A hero's award icon is framed by the number of fragments that summon the hero.
FRAGMENT_FRAMES = {30: 3, 40: 4, 50: 5}
CLASSES = {"zhanshi": ("crossed-swords", RED), "shengshe": ("high-shot", GREEN), "fashi": ("crystal-wand", BLUE),
           "mushi": ("caduceus", PURPLE)}


def band(size, margin, width, radius, colours):
    """An inked metal rim centred `margin` inside the picture."""
    return [inset(size, margin, None, width + 2.6, radius),
            inset(size, margin, None, radius=radius, stroke=metal(colours), stroke_width=width),
            inset(size, margin - width / 4, None, radius=radius + width / 4, stroke=alpha(WHITE, 0.45),
                  stroke_width=width / 5)]


def icon_frame(quality):
    """Finer qualities gain corner pieces, then stones."""
    colours = QUALITY[quality]
    bracket = svg.path("M1 21V11Q1 1 11 1H21L17 7.5H12Q7.5 7.5 7.5 12V17z", GOLD, 1.2)
    return [inset(ICON_FRAME, 8, None, radius=7, stroke=alpha(colours.light, 0.35), stroke_width=3),
            band(ICON_FRAME, 4.2, 4.8, 10, colours),
            quality >= 4 and corners(ICON_FRAME, bracket),
            quality >= 5 and corners(ICON_FRAME, gem(6.5, 6.5, 3.6, colours if quality != 6 else RED, 1)),
            quality >= 6 and [lozenge(46, y, 7, 4.2, colours, 1) for y in (5, 87)]]


def card_base(size, colours, radius):
    width, height = size
    field = inset(size, 4, svg.radial(*colours, centre=(0.5, 0.4), radius=0.75), radius=radius)
    return [field, svg.clip(field, svg.place(svg.rays(height * 0.7, WHITE, 14, 0.35), width / 2, height * 0.42))]


def large_frame(colours, trim=GOLD):
    return [band(CARD, 15, 9, 12, colours), band(CARD, 7, 7, 18, trim),
            corners(CARD, svg.place([volute(trim), gem(10, 10, 5.5, colours)], scale=1.2), 1),
            svg.place([svg.mirrored(svg.place(wing(trim, 2), 6, 3, 0.55, 14)), lozenge(0, 0, 11, 13, colours, 1.8)],
                      150, 15)]


def horns(scale):
    horn = svg.path("M10 14Q44 26 58-10Q40 6 12-2z", BONE, 2)
    return svg.place([svg.mirrored(horn), glyph("daemon-skull", 0, 10, 44, BONE, 2)], scale=scale)


def ground_ring(colours):
    """The small card's frame: what a figure stands on in battle, where the card's base is hidden."""
    studs = [lozenge(*svg.polar(48, angle), 4.5, 9, colours, 0) for angle in range(0, 360, 45)]
    disc = [svg.circle(0, 0, 56, svg.radial(alpha(INK, 0.4), (0.6, alpha(INK, 0.25)), alpha(colours.mid, 0.45))),
            svg.circle(0, 0, 56, None, stroke=alpha(INK, 0.55), stroke_width=8),
            svg.circle(0, 0, 56, None, stroke=colours.mid, stroke_width=5), studs]
    return svg.place(disc, *FEET, (1, 0.3))


def small_base(colours):
    return [card_base(SMALL, colours, 10), meander(12, 13, 106, 8, alpha(WHITE, 0.4)), band(SMALL, 4.5, 5, 10, GOLD)]


def level_plate(colours):
    return [wreath(31, end=205, leaves=5), medallion(29, tinted(colours, INK, 0.3))]


def star_row(count):
    step = min(34, 170 / count)
    return [rating_star((index - (count - 1) / 2) * step, 1, 17, ink=2) for index in range(count)]


def quality_parts(number, colours):
    yield Picture(f"{LARGE_CARD}/cardDi{number}.png", CARD, card_base(CARD, colours, 20))
    yield Picture(f"{LARGE_CARD}/generalKuang{number}.png", CARD, large_frame(colours))
    yield Picture.centred(f"{LARGE_CARD}/newSoilderType_riband{number}.png", (300, 64), ribbon(296, 58, colours))
    yield Picture.centred(f"{LARGE_CARD}/gradeDi{number}.png", (88, 88), level_plate(colours))
    yield Picture(f"{SMALL_CARD}/cardDi{number}.png", SMALL, small_base(colours))
    yield Picture(f"{SMALL_CARD}/generalKuang{number}.png", SMALL, ground_ring(colours))
    yield Picture.centred(f"{SMALL_CARD}/newSoilderType_riband{number}.png", (100, 22),
                          svg.place(ribbon(240, 48, colours), scale=0.4))
    yield Picture.centred(f"{SMALL_CARD}/gradeDi{number}.png", (44, 44), svg.place(level_plate(colours), scale=0.5))


def boss_parts(number, colours):
    dark = tinted(colours, INK, 0.35)
    yield Picture(f"{LARGE_CARD}/cardDiBoss{number}.png", CARD, card_base(CARD, dark, 20))
    yield Picture(f"{LARGE_CARD}/generalKuangBoss{number}.png", CARD,
                  [large_frame(colours, tinted(BONE, INK, 0.45)), svg.place(horns(1), 150, 16)])
    yield Picture(f"{SMALL_CARD}/cardDiBoss{number}.png", SMALL, small_base(dark))
    spike = svg.path("M6 150Q0 134 8 118Q9 134 20 144Q14 152 6 150z", BONE, 1.5)
    yield Picture(f"{SMALL_CARD}/generalKuangBoss{number}.png", SMALL,
                  [ground_ring(colours), svg.mirrored(spike, about=FEET[0])])


def outputs():
    for number, quality in {**{quality: quality for quality in range(len(QUALITY))}, **FRAGMENT_FRAMES}.items():
        yield Picture(f"{ICONS}/newArming/quality/{number}.png", ICON_FRAME, icon_frame(quality))
    for number, colours in enumerate(QUALITY[1:], 1):
        yield from quality_parts(number, colours)
    for number, colours in enumerate(BOSSES, 1):
        yield from boss_parts(number, colours)
    for count in range(1, MOST_STARS + 1):
        name = f"newSoilderType_star{count}.png"
        yield Picture.centred(f"{LARGE_CARD}/{name}", (190, 42), star_row(count))
        yield Picture.centred(f"{SMALL_CARD}/{name}", (76, 17), svg.place(star_row(count), scale=0.4))
    yield Picture(f"{LARGE_CARD}/skillCardKuang.png", CARD, large_frame(tinted(BLUE, INK, 0.35)))
    yield Picture(f"{SMALL_CARD}/skillCardKuang.png", SMALL, band(SMALL, 4.5, 5, 10, GOLD))
    for name, (emblem, colours) in CLASSES.items():
        yield Picture.centred(f"{LARGE_CARD}/{name}.png", (68, 68),
                              medallion(30, colours, glyph(emblem, 0, 0, 36, WHITE, 1.6)))
