"""The buildings where things are got: the altar, the store, the auction house, the mailbox and the treasure box."""
from kit import svg, treasures
from kit.glyphs import glyph
from kit.ornaments import gem, metal, orb, rating_star, wing
from kit.palette import (BLUE, BRONZE, CRIMSON, DARK_WOOD, GOLD, GREEN, INK, MARBLE, ORANGE, PARCHMENT, PURPLE, RED,
                         SAND, TEAL, WHITE, WOOD, alpha, tinted)
from kit.scenery import buildings

from .masonry import Building, arch, coursed, dome, drum, edge, fire_bowl

# Where the animations join the pictures, as (x, height above the foot).
ALTAR_TOP = (0, 44)
STORE_SIGN = (-104, 128)
STORE_CHIMNEY = (52, 196)
AUCTION_FIRES = {"L": (-104, 152), "R": (104, 152)}


def card(colours, emblem):
    """A playing card about the origin, 44 by 62."""
    return [svg.rect(-22, -31, 44, 62, metal(), 1.5, 5), svg.rect(-17.5, -26.5, 35, 53, orb(colours), 1, 3),
            glyph(emblem, 0, 0, 29, (WHITE, colours.light), 1)]


def card_fan():
    return [svg.place(card(BLUE, "trident"), -33, 8, 0.92, -22), svg.place(card(RED, "lyre"), 33, 8, 0.92, 22),
            svg.place(card(PURPLE, "focused-lightning"), scale=1.1)]


def letter():
    return [svg.rect(-26, -17, 52, 34, PARCHMENT, 1.5, 3), svg.line("M-24 15L-6-1M24 15L6-1", PARCHMENT.dark, 1.4),
            svg.path("M-25-16L0 5L25-16z", WHITE, 1.2), gem(0, 4, 5.5, RED)]


def gavel():
    head = [svg.rect(-22, -34, 44, 24, WOOD, 1.6, 4), svg.mirrored(svg.rect(13, -36, 8, 28, metal(), 1.4, 2))]
    return svg.place([svg.rect(-4, -12, 8, 48, svg.across(*WOOD), 1.6, 4), head], angle=-35)


def _altar():
    crescent = svg.path("M-88-140A88 66 0 0 1 88-140H70A70 50 0 0 0-70-140z", metal(), 1.5)
    dusk = svg.linear("#2a1a66", PURPLE.dark, PURPLE.mid, PURPLE.light)
    night = svg.path("M-72-30V-140A72 52 0 0 1 72-140V-30z", dusk)
    stars = [svg.sparkle(x, y, size) for x, y, size in ((-46, -160, 5), (40, -168, 4), (54, -70, 5), (-52, -66, 4),
                                                        (-8, -178, 3), (58, -146, 3))]
    beam = svg.polygon([(-26, -44), (-58, -150), (58, -150), (26, -44)], svg.linear(alpha(WHITE, 0), alpha(WHITE, 0.8)))
    return [drum(0, 108, 10), drum(-11, 96, 10, tinted(PURPLE, WHITE, 0.2)), night, stars,
            svg.mirrored(svg.place(buildings.column(122, 19), 79, -20)), crescent, gem(0, -198, 10, PURPLE),
            svg.mirrored(gem(48, -187, 5, TEAL)), drum(-20, 62, 10),
            drum(-30, 40, 14, GOLD, svg.radial(WHITE, PURPLE.light, PURPLE.mid)), beam, svg.place(card_fan(), y=-118)]


def _awning():
    for index in range(8):
        top, hem = -76 + index * 19, -96 + index * 24
        yield svg.path(f"M{top}-112h19L{hem + 24}-82v6a12 10 0 0 1-24 0v-6z", MARBLE if index % 2 else RED, 1.3)


def _store():
    wall = svg.rect(-82, -136, 164, 136, svg.linear(SAND.mid, SAND.light), **edge(SAND))
    roof = svg.polygon([(-98, -132), (-68, -178), (68, -178), (98, -132)], svg.linear(TEAL.mid, TEAL.dark), 1.4)
    tiles = "".join(f"M{x + row % 2 * 8} {-168 + row * 11}a8 7 0 0 0 16 0" for row in range(4)
                    for x in range(-104, 104, 16))
    wares = [svg.place(ware, x, -47, 0.46) for x, ware in (
        (-46, treasures.potion(RED)), (-16, treasures.potion(BLUE, "cone")), (15, treasures.apple(GOLD)),
        (45, treasures.potion(GREEN, "vial")))]
    gable = [arch(0, -132, 56, 58, MARBLE, **edge(MARBLE)), svg.place(treasures.diamond(), y=-158, scale=0.56)]
    return [svg.place(buildings.slab(-160, 22, 34, BRONZE), STORE_CHIMNEY[0]), coursed(wall, SAND, 82, 136), roof,
            svg.clip(roof, svg.line(tiles, alpha(TEAL.light, 0.7), 1.3)), gable,
            svg.line(f"M-82 {-STORE_SIGN[1]}h-34", INK, 3.5), svg.rect(-66, -96, 132, 66, DARK_WOOD, 1.4),
            svg.glow(0, -52, 60, ORANGE.light, 0.7), wares, svg.rect(-70, -30, 140, 30, WOOD, 1.4),
            svg.line("M-42-28V-2M-14-28V-2M14-28V-2M42-28V-2", alpha(INK, 0.35), 1.2),
            svg.rect(-76, -35, 152, 8, WOOD, 1.4, 2), _awning(), buildings.slab(8, 186, 9),
            svg.place(buildings.amphora(), 96, 10, 0.9), svg.place(treasures.chest(), -88, -6, 0.62)]


def _auction_house():
    annex = [coursed(svg.rect(-30, -112, 60, 112, MARBLE, **edge(MARBLE)), MARBLE, 30, 112),
             arch(6, -30, 22, 54, svg.linear(ORANGE.mid, ORANGE.light), stroke=GOLD.dark, stroke_width=2),
             buildings.entablature(-106, 56, accent=CRIMSON), fire_bowl(0, -136, GOLD)]
    portico = buildings.temple(4, MARBLE, CRIMSON, GOLD, "scales")
    sign = [svg.circle(0, 0, 29, metal(), 1.6), svg.circle(0, 0, 23, orb(PARCHMENT), 1.2),
            svg.place(gavel(), 2, 2, 0.62)]
    return [svg.mirrored(svg.place(annex, 104, -2)), dome(-168, 70, GOLD), rating_star(0, -246, 12),
            buildings.slab(-130, 148, 40), svg.place(portico, y=6, scale=0.8), svg.place(sign, y=-168),
            svg.mirrored(svg.place(treasures.coin_pile(), 102, -10, 0.72))]


def _mailbox():
    box = [svg.mirrored(svg.place(wing(MARBLE, 1.6), 22, -22, 0.72)), svg.place(letter(), 6, -56, 0.8, 14),
           arch(0, 0, 58, 54, orb(BLUE), ink=1.6), arch(0, -5, 47, 44, None, stroke=GOLD.mid, stroke_width=2),
           svg.place(letter(), y=-22, scale=0.6), svg.rect(-33, -3, 66, 7, metal(), 1.4, 3)]
    return [drum(2, 30, 7), svg.place(buildings.column(46, 20), y=-4), svg.place(box, y=-52)]


def _small_mailbox():
    """The mailbox at the size that it stands in the city, so that it rests there at its own scale."""
    return svg.place(_mailbox(), scale=0.7)


def _treasure_box():
    return svg.place(treasures.chest(CRIMSON, opened=True), y=-30, scale=1.15)


ALTAR = Building("altar", (230, 240), _altar)
STORE = Building("store", (250, 226), _store)
AUCTION_HOUSE = Building("auctionHouse", (290, 290), _auction_house)
MAILBOX = Building("mailbox", (98, 102), _small_mailbox, 10)
TREASURE_BOX = Building("treasureBox", (96, 90), _treasure_box, 8)
