"""The banners and marks of the activities screen."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, wreath
from kit.outputs import Picture
from kit.palette import CRIMSON, GOLD, GREEN, MARBLE, PURPLE, SEA, alpha
from kit.paths import UI
from kit.plates import ribbon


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


def outputs():
    yield banner("yuediandao", (420, 112), "每月签到", SEA, "calendar")
    yield banner("instance_bg", (560, 112), "限时副本", PURPLE, "crossed-swords")
    yield banner("pay_return", (560, 112), "累充好礼", CRIMSON, "open-treasure-chest")
    yield banner("text_4", (560, 112), "众神杂货铺", SEA, "shop")
    yield banner("text_1", (560, 112), "成长基金", GREEN, "sprout")
    yield vip_badge()
