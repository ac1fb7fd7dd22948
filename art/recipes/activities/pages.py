"""The grounds, rules and marks of the gift-code, life-spring and VIP daily gift pages of the activities screen."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import gem, lettering, lozenge, meander, metal
from kit.outputs import Picture
from kit.palette import BLACK, CRIMSON, GOLD, INK, MARBLE, NIGHT, PURPLE, RED, SEA, WHITE, WOOD, alpha, darken
from kit.paths import NEW_COMMON, UI
from kit.plates import inset, jewelled_corners, parchment
from recipes.theme.panels import FADED_ENDS, glass, recess

HUODONG = f"{UI}/huodong"
BOARD = (160, 120)
STRIP = (540, 56)
RULE = (540, 12)
BACKDROP = (540, 320)


def board():
    """The gift code's board: parchment in a dark lip, with stones at its corners."""
    return [inset(BOARD, 0, alpha(BLACK, 0.25), radius=15), inset(BOARD, 2, darken(WOOD.dark, 0.2), 1.5, 14),
            parchment(6, 6, BOARD[0] - 12, BOARD[1] - 12, radius=10), jewelled_corners(BOARD, 0.55, SEA)]


def strip():
    """The band behind the life spring's hours, fading out at both ends."""
    width, height = STRIP
    band = [svg.rect(0, 0, width, height, svg.linear(alpha("#d8b06a", 0.5), alpha("#c08a45", 0.45))),
            svg.rect(0, 0, width, 1.5, alpha(GOLD.dark, 0.5)), svg.rect(0, height - 1.5, width, 1.5, alpha(GOLD.dark, 0.5))]
    return svg.mask(svg.rect(0, 0, width, height, FADED_ENDS), band)


def rule():
    """A gold rule with a stone in its middle, fading out at both ends."""
    width, height = RULE
    line = svg.rect(0, height / 2 - 1.2, width, 2.4, svg.across(alpha(GOLD.dark, 0), GOLD.mid, GOLD.mid,
                                                               alpha(GOLD.dark, 0)))
    return [line, lozenge(width / 2, height / 2, 11, 5.5, GOLD, 1),
            svg.mirrored(gem(width / 2 - 22, height / 2, 2.5, GOLD, 0.8), about=width / 2)]


def backdrop():
    """Behind the VIP daily gift: violet velvet in a gold rim, lit from its middle, a key along its foot."""
    width, height = BACKDROP
    velvet = inset(BACKDROP, 5, svg.radial(PURPLE.mid, darken(PURPLE.dark, 0.35), radius=0.75), 1.5, 14)
    return [inset(BACKDROP, 0, alpha(BLACK, 0.25), radius=19), inset(BACKDROP, 2, metal(), 2, 17), velvet,
            svg.clip(velvet, svg.place(svg.rays(width * 0.7, GOLD.light, 18, 0.18), width / 2, height * 0.42)),
            meander(60, height - 28, width - 120, 12, alpha(GOLD.mid, 0.5)), jewelled_corners(BACKDROP, 0.8, CRIMSON)]


def explanation():
    """What the page offers, as display text: a gift a day for the VIP levels."""
    return [svg.glow(0, 0, 120, alpha(GOLD.light, 0.25)),
            lettering("VIP专享 · 每日一份", 0, 9, 24, GOLD, anchor="middle"),
            svg.mirrored(svg.place(glyph("present", 0, 0, 30, (CRIMSON.light, CRIMSON.dark), ink=1.2), x=-150))]


def gift_board():
    """Where the gift's icons lie: a dark hollow."""
    return recess((64, 64), alpha(NIGHT.dark, 0.55), alpha(GOLD.mid, 0.8))


def price_board():
    """The prices' parchment, under the gift."""
    size = (200, 96)
    return [inset(size, 0, alpha(BLACK, 0.22), radius=12), parchment(2, 2, size[0] - 4, size[1] - 4, radius=10)]


def heading():
    return lettering("每日特惠", 0, 11, 30, GOLD, anchor="middle", rim=darken(PURPLE.dark, 0.3))


def bar():
    """The VIP levels' paging bar."""
    return glass((160, 64), 0.85, radius=30)


def arrow():
    """Points right; the page mirrors the left one."""
    chevron = svg.path("M-14-24L18 0L-14 24L-5 0z", metal(), 2.2)
    glint = svg.line("M-9-17L11-2", alpha(WHITE, 0.8), 1.5)
    return svg.drop_shadow(chevron, glint, dy=2, softness=1.5)


def outputs():
    yield Picture(f"{NEW_COMMON}/BgImg_9.png", BOARD, board())
    yield Picture(f"{HUODONG}/itemBg.png", STRIP, strip())
    yield Picture(f"{HUODONG}/line.png", RULE, rule())
    yield Picture(f"{HUODONG}/bg_1.png", BACKDROP, backdrop())
    yield Picture.centred(f"{HUODONG}/vip_day_gift.png", (400, 48), explanation())
    yield Picture(f"{NEW_COMMON}/BgImg_11.png", (64, 64), gift_board())
    yield Picture(f"{HUODONG}/itembg_2.png", (200, 96), price_board())
    yield Picture.centred(f"{HUODONG}/text_5.png", (160, 44), heading())
    yield Picture(f"{NEW_COMMON}/BgImg_12.png", (160, 64), bar())
    yield Picture.centred(f"{HUODONG}/arrow.png", (44, 56), arrow())
    # A stroke two wide, which the page stretches fifty times across the list price.
    yield Picture(f"{HUODONG}/red.png", (2, 4), svg.rect(0, 1, 2, 2, RED.mid))
