"""The banners and marks of the activities screen, and the head of the growth fund."""
from kit import svg, treasures
from kit.glyphs import glyph
from kit.ornaments import lettering, sprig, wreath
from kit.outputs import Picture
from kit.ornaments import gem, meander, rating_star
from kit.palette import BLUE, CRIMSON, FIRE, GOLD, ICE, GREEN, MARBLE, PARCHMENT, PURPLE, SEA, WOOD, alpha, darken
from kit.paths import ICONS, UI
from kit.plates import ribbon
from recipes.widgets.rows import stamp


# Under the banner of a page of rows, the room down to the first row: the screen hangs such a banner from its top.
SHOWCASE = 100


def ribbon_body(size, words, colours, emblem):
    width, height = size
    return [svg.glow(0, 0, height * 0.55, alpha(colours.light, 0.6)),
            ribbon(width - 12, height * 0.62, colours),
            lettering(words, 18, height * 0.13, height * 0.3, GOLD, anchor="middle"),
            svg.place([wreath(height * 0.28), glyph(emblem, 0, 0, height * 0.38, MARBLE, ink=1.5)],
                      x=-width / 2 + height * 0.55)]


def banner(name, size, words, colours, emblem):
    return Picture.centred(f"{UI}/huodong/{name}.png", size, ribbon_body(size, words, colours, emblem))


def showcase_banner(name, words, colours, emblem, showcase):
    """The banner over a `showcase` of what the page gives, drawn about its middle in a band SHOWCASE high."""
    width, height = 560, 112
    body = [svg.place(showcase, y=(height + SHOWCASE) / 2), ribbon_body((width, height), words, colours, emblem)]
    return Picture.centred(f"{UI}/huodong/{name}.png", (width, height + SHOWCASE),
                           svg.place(body, y=-SHOWCASE / 2))


def laurels(reach):
    """Two laurel sprigs growing towards the middle from `reach` on either side."""
    branch = sprig(70, GOLD, leaves=6)
    return [svg.place(branch, -reach, 30, angle=-12), svg.place(branch, reach, 30, angle=12, flip=True)]


def treasure_trove():
    """An open chest in its own light, with gold, diamonds and potions heaped about it."""
    heaps = [svg.place(treasures.coin_pile(), x, 14, 1.1, flip=x > 0) for x in (-92, 92)]
    stones = [svg.place(treasures.diamond(BLUE), -150, 18, 0.62, angle=-10),
              svg.place(treasures.diamond(PURPLE), 150, 18, 0.62, angle=10)]
    flasks = [svg.place(treasures.potion(GREEN), -198, 22, 0.5), svg.place(treasures.potion(SEA, "cone"), 198, 22, 0.5)]
    return [svg.rays(48, GOLD.light, 16, 0.45), svg.shadow(0, 40, 230, 9), laurels(240), flasks, stones, heaps,
            svg.place(treasures.chest(opened=True), 0, 2, 1.35)]


def stage_gate():
    """The gate of the limited stage, lit from within, on two crossed blades, with the crystals its elites drop."""
    blade = glyph("broadsword", 0, 0, 132, (MARBLE.light, GOLD.mid), ink=1.4)
    blades = [svg.place(blade, 0, -6, flip=flip) for flip in (False, True)]
    opening = svg.path("M-21 42V-4A21 21 0 0 1 21-4V42z", svg.linear(PURPLE.mid, darken(PURPLE.dark, 0.5)))
    gate = [svg.glow(0, 8, 50, alpha(PURPLE.light, 0.8)), opening,
            glyph("dungeon-gate", 0, 4, 76, (MARBLE.light, MARBLE.dark), ink=1.6)]
    spoils = [svg.place(treasures.crystal(colours), x, 22, 0.7) for x, colours in ((-130, PURPLE), (130, SEA))]
    stones = [svg.place(treasures.rune_stone(CRIMSON, "crossed-swords"), x, 22, 0.5) for x in (-190, 190)]
    return [svg.shadow(0, 40, 230, 9), laurels(245), stones, spoils, blades, gate]


def meal():
    """The life spring's meal: a feast on a golden platter and a chalice of its water, in the spring's light."""
    platter = [svg.ellipse(0, 30, 92, 20, svg.linear(GOLD.light, GOLD.dark), 2),
               svg.ellipse(0, 26, 76, 13, svg.linear(GOLD.mid, GOLD.light), 1.2)]
    food = [glyph("grapes", -50, 0, 52, (PURPLE.light, PURPLE.dark), ink=1.4),
            glyph("bread", 48, 6, 50, (GOLD.light, WOOD.mid), ink=1.4),
            glyph("meat", -2, -2, 70, (FIRE.mid, CRIMSON.dark), ink=1.6),
            glyph("shiny-apple", 22, 16, 34, (CRIMSON.light, CRIMSON.mid), ink=1.2)]
    chalice = [svg.glow(0, -22, 36, alpha(ICE.light, 0.9)),
               glyph("jeweled-chalice", 0, 0, 66, (GOLD.light, GOLD.dark), ink=1.6)]
    return [svg.glow(0, 0, 74, alpha(GOLD.light, 0.7)), svg.shadow(0, 50, 110, 10), platter, food,
            svg.place(chalice, 84, 8), svg.sparkle(-78, -36, 12), svg.sparkle(60, -44, 9)]


def vip_badge():
    corner = svg.polygon([(-30, -30), (30, -30), (30, 30)], svg.linear(CRIMSON.light, CRIMSON.dark), 1.6)
    return Picture.centred(f"{UI}/huodong/vip_badge.png", (64, 64), [corner, svg.line("M-22-26L26 22", GOLD.mid, 1.5)])


def running_mark():
    """Beside an activity's name in the list: it runs now."""
    return [svg.glow(0, 0, 16, alpha(GOLD.light, 0.6)), rating_star(0, 0, 11, GOLD)]


def head_backdrop(colours):
    """Behind the head of the growth fund or of the store: a board edged in `colours` with a meander along its foot."""
    width, height = 540, 150
    return [svg.rect(-width / 2, -height / 2, width, height, svg.linear(alpha(PARCHMENT.light, 0.95), PARCHMENT.mid),
                     1.6, 14, stroke=WOOD.mid),
            svg.rect(-width / 2 + 6, -height / 2 + 6, width - 12, height - 12, None, 0, 10,
                     stroke=alpha(colours.mid, 0.8), stroke_width=2),
            meander(-120, height / 2 - 16, 240, 8, alpha(colours.mid, 0.55)),
            gem(-width / 2 + 14, -height / 2 + 14, 5, colours), gem(width / 2 - 14, -height / 2 + 14, 5, colours)]


def fund_rule():
    """What the fund promises, as display text with a diamond on each side."""
    return [lettering("VIP2可购买 · 升级即领钻石", 0, 9, 26, GREEN, anchor="middle"),
            svg.place(glyph("cut-diamond", 0, 0, 28, (MARBLE.light, SEA.light), ink=1.2), x=-190),
            svg.place(glyph("cut-diamond", 0, 0, 28, (MARBLE.light, SEA.light), ink=1.2), x=190)]


def outputs():
    yield banner("yuediandao", (420, 112), "每月签到", SEA, "calendar")
    yield showcase_banner("instance_bg", "限时副本", PURPLE, "crossed-swords", stage_gate())
    yield showcase_banner("pay_return", "累充好礼", CRIMSON, "open-treasure-chest", treasure_trove())
    yield banner("text_4", (560, 112), "众神杂货铺", SEA, "shop")
    yield banner("text_1", (560, 112), "成长基金", GREEN, "sprout")
    yield Picture.centred(f"{ICONS}/item19.png", (260, 150), meal())
    yield vip_badge()
    yield Picture.centred(f"{UI}/huodong/state_1.png", (32, 32), running_mark())
    yield Picture.centred(f"{UI}/huodong/bg_2.png", (540, 150), head_backdrop(GREEN))
    yield Picture.centred(f"{UI}/huodong/bg_3.png", (540, 150), head_backdrop(SEA))
    yield Picture.centred(f"{UI}/huodong/text_3.png", (420, 40), fund_rule())
    yield Picture.centred(f"{UI}/huodong/buy_logo.png", (120, 72), stamp("已购买", CRIMSON.mid))
