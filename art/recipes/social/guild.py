"""The guild's home: its hall, notice board, applications desk and four facilities still closed, the cloud that drifts
over them, the ranking's badges and the ground of an absent member's row."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import gem, lettering, metal
from kit.outputs import Picture
from kit.palette import (BLUE, BRONZE, CRIMSON, DARK_WOOD, FIRE, GOLD, GREY, IRON, MARBLE, PARCHMENT, PURPLE, SHADOW,
                         SILVER, STONE, WHITE, WOOD, alpha)
from kit.paths import UI
from kit.plates import medallion
from kit.scenery.buildings import arcade, banner, brazier, house, rotunda, temple

GUILD = f"{UI}/guild"


def standing(body, height):
    """Puts a building's ground line near the bottom of a picture of that height."""
    return svg.place(body, y=height / 2 - 12)


def hall():
    return standing([temple(5, MARBLE, CRIMSON, GOLD, "laurel-crown"),
                     svg.place(banner(120, CRIMSON, "crossed-swords"), -150, -20),
                     svg.place(banner(120, CRIMSON, "crossed-swords"), 150, -20)], 340)


def notice_board():
    posts = [svg.rect(x - 6, -150, 12, 150, svg.linear(WOOD.light, WOOD.dark), 1.6, 3) for x in (-78, 78)]
    board = [svg.rect(-96, -150, 192, 112, svg.linear(WOOD.mid, DARK_WOOD.mid), 2, 8),
             svg.rect(-84, -140, 168, 92, svg.linear(PARCHMENT.light, PARCHMENT.dark), 1.4, 4),
             svg.line("M-64-120H64M-64-104H48M-64-88H58M-64-72H30", alpha(WOOD.dark, 0.5), 3),
             gem(-84, -140, 6, CRIMSON), gem(84, -140, 6, CRIMSON)]
    roof = svg.path("M-112-148L0-190L112-148z", svg.linear(CRIMSON.mid, CRIMSON.dark), 2)
    return standing([svg.shadow(0, 0, 110, 12), posts, board, roof], 220)


def applications_desk():
    desk = [svg.rect(-70, -56, 140, 56, svg.linear(WOOD.mid, WOOD.dark), 1.8, 6),
            svg.rect(-80, -66, 160, 14, svg.linear(WOOD.light, WOOD.mid), 1.6, 4),
            svg.rect(-44, -88, 70, 26, svg.linear(PARCHMENT.light, PARCHMENT.mid), 1.2, 3),
            glyph("quill-ink", 44, -90, 46, (WHITE, GOLD.light), ink=1.2)]
    return standing([svg.shadow(0, 0, 90, 10), desk], 140)


def shop():
    awning = svg.path("M-60-60H60L52-40H-52z", svg.linear(BLUE.mid, BLUE.dark), 1.6)
    return standing([house(120, MARBLE, BLUE), awning, glyph("swap-bag", 0, -82, 34, GOLD, ink=1.2)], 180)


def altar():
    return standing(rotunda(MARBLE, PURPLE, GOLD, svg.place(brazier(MARBLE, FIRE), y=-20)), 300)


def demon_god():
    statue = [svg.rect(-50, -40, 100, 40, svg.linear(STONE.mid, STONE.dark), 1.8, 4),
              svg.glow(0, -110, 70, SHADOW.mid, 0.7), glyph("daemon-skull", 0, -110, 120, (STONE.light, IRON.mid), 2)]
    return standing([svg.shadow(0, 0, 80, 10), statue, svg.place(brazier(STONE, FIRE), -80),
                     svg.place(brazier(STONE, FIRE), 80)], 240)


def dungeon():
    return standing([svg.shadow(0, 0, 120, 12), arcade(3, STONE), glyph("dungeon-gate", 0, -46, 60, IRON, ink=1.5)],
                    180)


def cloud():
    puffs = [(-120, 6, 70, 34), (-40, -10, 84, 46), (50, -4, 80, 40), (130, 8, 60, 30), (0, 16, 170, 30)]
    return [svg.ellipse(x, y, rx, ry, svg.linear(WHITE, alpha(SILVER.mid, 0.9))) for x, y, rx, ry in puffs]


def rank_badge(colours, number):
    return [medallion(30, colours), lettering(str(number), 0, 2, 34, colours)]


def absent_row():
    return [svg.rect(2, 2, 716, 46, svg.linear(alpha(GREY.mid, 0.55), alpha(GREY.dark, 0.6)), 0, 10,
                     stroke=alpha(IRON.mid, 0.8), stroke_width=2)]


def plate():
    return [svg.rect(-150, -26, 300, 52, svg.linear(CRIMSON.mid, CRIMSON.dark), 2, 12),
            svg.rect(-142, -19, 284, 38, None, 0, 9, stroke=metal(GOLD), stroke_width=2.5),
            gem(-150, 0, 8, GOLD), gem(150, 0, 8, GOLD)]


def outputs():
    yield Picture.centred(f"{GUILD}/hall.png", (400, 340), hall())
    yield Picture.centred(f"{GUILD}/notice.png", (240, 220), notice_board())
    yield Picture.centred(f"{GUILD}/apply.png", (200, 140), applications_desk())
    yield Picture.centred(f"{GUILD}/shop.png", (180, 180), shop())
    yield Picture.centred(f"{GUILD}/altar.png", (240, 300), altar())
    yield Picture.centred(f"{GUILD}/demon.png", (240, 240), demon_god())
    yield Picture.centred(f"{GUILD}/dungeon.png", (240, 180), dungeon())
    yield Picture.centred(f"{GUILD}/cloud.png", (360, 110), cloud())
    yield Picture.centred(f"{GUILD}/title.png", (320, 64), plate())
    yield Picture.centred(f"{GUILD}/rank_1.png", (68, 68), rank_badge(GOLD, 1))
    yield Picture.centred(f"{GUILD}/rank_2.png", (68, 68), rank_badge(SILVER, 2))
    yield Picture.centred(f"{GUILD}/rank_3.png", (68, 68), rank_badge(BRONZE, 3))
    yield Picture(f"{GUILD}/apply_bg.png", (720, 50), absent_row(), (0, 0))
