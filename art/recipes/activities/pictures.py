"""The banners and marks of the activities screen, and the head of the growth fund."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, wreath
from kit.outputs import Picture
from kit.ornaments import gem, meander, rating_star
from kit.palette import CRIMSON, GOLD, GREEN, MARBLE, PARCHMENT, PURPLE, SEA, WOOD, alpha
from kit.paths import UI
from kit.plates import ribbon
from recipes.widgets.rows import stamp


def banner(name, size, words, colours, emblem):
    width, height = size
    body = [svg.glow(0, 0, height * 0.55, alpha(colours.light, 0.6)),
            ribbon(width - 12, height * 0.62, colours),
            lettering(words, 18, height * 0.13, height * 0.3, GOLD, anchor="middle"),
            svg.place([wreath(height * 0.28), glyph(emblem, 0, 0, height * 0.38, MARBLE, ink=1.5)],
                      x=-width / 2 + height * 0.55)]
    return Picture.centred(f"{UI}/huodong/{name}.png", size, body)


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
    yield banner("instance_bg", (560, 112), "限时副本", PURPLE, "crossed-swords")
    yield banner("pay_return", (560, 112), "累充好礼", CRIMSON, "open-treasure-chest")
    yield banner("text_4", (560, 112), "众神杂货铺", SEA, "shop")
    yield banner("text_1", (560, 112), "成长基金", GREEN, "sprout")
    yield vip_badge()
    yield Picture.centred(f"{UI}/huodong/state_1.png", (32, 32), running_mark())
    yield Picture.centred(f"{UI}/huodong/bg_2.png", (540, 150), head_backdrop(GREEN))
    yield Picture.centred(f"{UI}/huodong/bg_3.png", (540, 150), head_backdrop(SEA))
    yield Picture.centred(f"{UI}/huodong/text_3.png", (420, 40), fund_rule())
    yield Picture.centred(f"{UI}/huodong/buy_logo.png", (120, 72), stamp("已购买", CRIMSON.mid))
