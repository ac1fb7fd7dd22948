"""The marks, medals and grounds of list rows, a fighter's upright bars, and the band of a card's tips."""
from kit import svg
from kit.icons import CARD, emblem
from kit.ornaments import gem, lettering, meander, metal, orb, rating_star, wreath
from kit.outputs import Picture
from kit.palette import (BLUE, BRONZE, CREAM, CRIMSON, GOLD, GREEN, GREY, INK, LEAF, NIGHT, ORANGE, PARCHMENT, RED,
                         SILVER, WHITE, WOOD, alpha, darken, tinted)
from kit.paths import FIGHT, NEW_COMMON, UI
from kit.plates import inset, jewelled_corners
from kit.treasures import chest
from recipes.theme.panels import ROW, SELECTED, row

PLACES = (GOLD, SILVER, BRONZE)
BAR = (8, 72)
TRACK = (13, 77)
BAND = (1156, 430)


def stamp(words, colour):
    """A slanted seal, 120 by 72 at most."""
    seal = [svg.rect(-52, -22, 104, 44, alpha(PARCHMENT.light, 0.85), radius=8, stroke=colour, stroke_width=3.5),
            svg.rect(-47, -17, 94, 34, None, radius=4, stroke=colour, stroke_width=1.2),
            svg.text(words, 0, 0, 26, colour)]
    return svg.place(seal, angle=-12)


def medal(place, colours):
    tail = svg.path("M3 10L19 6L27 42L16 36L9 45z", CRIMSON, 1.8)
    return [svg.mirrored(tail), svg.place(wreath(33, LEAF, leaves=6), y=-4), svg.circle(0, -4, 28, metal(colours), 2),
            svg.circle(0, -4, 21.5, orb(colours), stroke=colours.dark, stroke_width=1.5),
            lettering(str(place), 0, -5, 32, colours), svg.sparkle(-19, -24, 8)]


def verdict(word, colours, leaves):
    return [wreath(27, leaves, leaves=6), lettering(word, 0, -2, 38, colours)]


RAGE_FRAME = (26, 92)


def rage_frame():
    """A rim about the rage track, which stands 3 right of and 4 below its middle, crowned by a flame."""
    track_x, track_y = RAGE_FRAME[0] / 2 + 3, RAGE_FRAME[1] / 2 + 4
    rim = svg.rect(track_x - 8.5, track_y - 40.5, 17, 81, None, radius=7, stroke=INK, stroke_width=4.5)
    band = svg.rect(track_x - 8.5, track_y - 40.5, 17, 81, None, radius=7, stroke=metal(), stroke_width=2.5)
    flame = svg.path("M0 -9C5 -4 7 0 5 4C4 7 -4 7 -5 4C-7 0 -3 -3 0 -9z", svg.across(GOLD.light, ORANGE.mid, RED.mid), 1.3)
    crown = svg.place([svg.circle(0, 1, 7.5, orb(ORANGE), 1.6), svg.place(flame, scale=0.7)], track_x - 3, 8.5)
    return [rim, band, crown]


def upright_bars():
    track = [inset(TRACK, 0.8, metal(), 1.2, 5.5), inset(TRACK, 2.3, INK, radius=4)]
    for track_name, bar_name, colours in (("fightUI_HP_pro_BG", "fightUI_HP_pro", GREEN),
                                          ("fightUI_MP_BG", "fightUI_MP_pro", ORANGE),
                                          ("fight_MP_pro_BG", "fight_MP_pro", ORANGE)):
        fill = svg.across(colours.light, colours.mid, darken(colours.mid, 0.25))
        yield Picture(f"{FIGHT}/{track_name}.png", TRACK, track)
        yield Picture(f"{FIGHT}/{bar_name}.png", BAR, inset(BAR, 0, fill, radius=3.5))
    yield Picture(f"{FIGHT}/fight_MP_BG.png", RAGE_FRAME, rage_frame())
    fallen = svg.place([svg.rect(-40, -14, 80, 28, CRIMSON, 1.6, 5), svg.text("已阵亡", 0, 0, 20, CREAM, 1.5)], angle=-12)
    yield Picture.centred(f"{FIGHT}/yijingzhengwang.png", (92, 52), fallen)


def arena():
    for place, colours in enumerate(PLACES, 1):
        yield Picture(f"{UI}/PVP/rank_{place}.png", ROW, row(tinted(colours, WHITE, 0.5), colours.dark))
        yield Picture.centred(f"{UI}/PVP/{place}st.png", (96, 96), medal(place, colours))
    yield Picture.centred(f"{UI}/PVP/Victory.png", (84, 76), verdict("胜", GOLD, LEAF))
    yield Picture.centred(f"{UI}/PVP/Failure.png", (84, 76), verdict("负", GREY, GREY))
    yield Picture.centred("widgets/nobody.png", (88, 88),
                          [svg.rect(-44, -44, 88, 88, NIGHT, radius=10), emblem("spartan-helmet", 60, GREY)])


def claims():
    yield Picture.centred("widgets/claimed.png", (120, 72), stamp("已领取", GREEN.dark))
    yield Picture.centred("widgets/sold_out.png", (120, 72), stamp("已售罄", CRIMSON.mid))
    yield Picture.centred("widgets/achieved.png", (104, 100),
                          [svg.rays(50, ORANGE.mid), wreath(33, LEAF), rating_star(0, -2, 27), svg.sparkle(24, -24, 9)])
    yield Picture.centred(f"{UI}/gift/chengjiou.png", (88, 88), [svg.glow(0, 0, 44, GOLD.light), chest()])
    yield Picture(f"{NEW_COMMON}/achi_001.png", ROW, row(SELECTED, ORANGE.dark))
    yield Picture(f"{NEW_COMMON}/achi_002.png", ROW, row(PARCHMENT, WOOD.light))


def tips_band():
    width, height = BAND
    edge = [svg.rect(-4, 2, width + 8, 6, metal(), 1.5), meander(0, 14, width, 14, alpha(GOLD.mid, 0.45))]
    return [svg.rect(0, 4, width, height - 8, NIGHT), svg.glow(330, height / 2, 210, BLUE.mid, 0.5), edge,
            svg.place(edge, y=height, scale=(1, -1))]


def card_back():
    crest = [svg.rays(130, GOLD.mid, opacity=0.35), wreath(70), rating_star(0, -4, 42), gem(0, 74, 9, RED)]
    return [inset(CARD, 3, metal(), 2.5, 18), inset(CARD, 14, CRIMSON, 2, 10),
            svg.place(crest, CARD[0] / 2, CARD[1] / 2), jewelled_corners(CARD, 1.1, BLUE)]


def outputs():
    yield from upright_bars()
    yield from arena()
    yield from claims()
    yield Picture("widgets/tips_band.png", BAND, tips_band())
    yield Picture("widgets/card_back.png", CARD, card_back())
