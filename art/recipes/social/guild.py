"""The guild's home: its hall, notice board, applications desk and four facilities still closed, the cloud that drifts
over them, the ranking's badges and the ground of an absent member's row."""
from kit import svg, treasures
from kit.glyphs import glyph
from kit.ornaments import gem, lettering, metal
from kit.outputs import Picture
from kit.palette import (BLUE, BRONZE, CRIMSON, DARK_WOOD, FIRE, GOLD, GREY, INK, IRON, MARBLE, PARCHMENT, PURPLE, SHADOW,
                         SILVER, STONE, WHITE, WOOD, alpha)
from kit.paths import UI
from kit.plates import medallion
from kit.scenery.buildings import arcade, banner, brazier, house, rotunda, temple

GUILD = f"{UI}/guild"


def standing(body, height):
    """Puts a building's ground line near the bottom of a picture of that height."""
    return svg.place(body, y=height / 2 - 12)


def hall():
    # The banners hang from the architrave over the outer columns.
    return standing([temple(5, MARBLE, CRIMSON, GOLD, "laurel-crown"),
                     svg.place(banner(96, CRIMSON, "crossed-swords"), -104, -166),
                     svg.place(banner(96, CRIMSON, "crossed-swords"), 104, -166)], 340)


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
    """A merchant's stall of the guild: a striped awning on two posts, wares on the counter and a hanging sign."""
    wall = svg.rect(-66, -104, 132, 104, svg.linear(MARBLE.light, MARBLE.mid), 1.6, 3)
    joints = svg.clip(wall, svg.line("M-66-26H66M-66-52H66M-66-78H66M-33 0V-26M33 0V-26M0-26V-52M-33-52V-78"
                                     "M33-52V-78M0-78V-104", alpha(STONE.dark, 0.45), 1))
    opening = [svg.rect(-52, -86, 104, 56, svg.linear(DARK_WOOD.dark, DARK_WOOD.mid), 1.4, 2),
               svg.glow(0, -58, 50, FIRE.light, 0.55)]
    wares = [svg.place(ware, x, -42, 0.42) for x, ware in ((-40, treasures.potion(CRIMSON)),
                                                            (-16, treasures.potion(BLUE, "cone")),
                                                            (10, treasures.coin_pile()))]
    # The strongbox stands on the counter, clear of the name plate below the stall.
    strongbox = svg.place(treasures.chest(), 38, -48, 0.4)
    counter = [svg.rect(-60, -32, 120, 32, svg.linear(WOOD.light, WOOD.dark), 1.6, 3),
               svg.line("M-30-30V-2M0-30V-2M30-30V-2", alpha(DARK_WOOD.dark, 0.5), 1.2),
               svg.rect(-64, -36, 128, 7, svg.linear(WOOD.light, WOOD.mid), 1.4, 2)]
    posts = [svg.rect(x - 4, -126, 8, 126, svg.linear(WOOD.light, WOOD.dark), 1.4, 2) for x in (-70, 70)]
    stripes = [svg.path(f"M{-80 + i * 20}-134h20V-110a10 8 0 0 1-20 0z", CRIMSON if i % 2 else GOLD, 1.3)
               for i in range(8)]
    valance = svg.path("M-86-134L-70-156H70L86-134z", svg.linear(CRIMSON.mid, CRIMSON.dark), 1.6)
    crest = [svg.rect(-26, -178, 52, 28, svg.linear(WOOD.mid, DARK_WOOD.mid), 1.6, 5),
             glyph("swap-bag", 0, -164, 24, GOLD, ink=1)]
    return standing([svg.shadow(0, 0, 90, 11), wall, joints, opening, wares, counter, posts, stripes, valance,
                     svg.line("M-12-156V-150M12-156V-150", IRON.dark, 2), crest, strongbox], 200)


def altar():
    return standing(rotunda(MARBLE, PURPLE, GOLD, svg.place(brazier(MARBLE, FIRE), y=-20)), 300)


def demon_god():
    statue = [svg.rect(-50, -40, 100, 40, svg.linear(STONE.mid, STONE.dark), 1.8, 4),
              svg.glow(0, -110, 70, SHADOW.mid, 0.7), glyph("daemon-skull", 0, -110, 120, (STONE.light, IRON.mid), 2)]
    return standing([svg.shadow(0, 0, 80, 10), statue, svg.place(brazier(STONE, FIRE), -80),
                     svg.place(brazier(STONE, FIRE), 80)], 240)


def dungeon():
    """The way down to the guild's dungeon: a rough stone gate with a raised portcullis over dark steps, torches on
    either side and a skull keystone."""
    rock = svg.path("M-96 0L-100-70Q-96-118-60-140Q0-168 60-140Q96-118 100-70L96 0z",
                    svg.linear(STONE.light, STONE.mid, STONE.dark), 1.8)
    blocks = svg.clip(rock, svg.line("M-100-34H100M-100-70H100M-100-106H100M-60-34V0M60-34V0M-80-70V-34M80-70V-34"
                                     "M-40-106V-70M40-106V-70M0-140V-106", alpha(STONE.dark, 0.55), 1.2))
    mouth = "M-48 0V-70A48 48 0 0 1 48-70V0z"
    depth = svg.path(mouth, svg.linear("#0d0a18", "#2a1f3a"), 1.6)
    steps = [svg.rect(-44 + i * 6, -14 - i * 12, 88 - i * 12, 12, svg.linear(STONE.mid, STONE.dark),
                      stroke=alpha(INK, 0.6), stroke_width=1) for i in range(4)]
    glow = svg.glow(0, -30, 46, PURPLE.mid, 0.45)
    bars = svg.clip(svg.path(mouth, "#000"), [svg.line("".join(f"M{x}-118V-84" for x in range(-40, 44, 12)),
                                                          metal(), 3),
                                                 svg.line("M-48-96H48M-48-86H48", metal(), 2.5)])
    trim = svg.path("M-56 0V-70A56 56 0 0 1 56-70V0H48V-70A48 48 0 0 0-48-70V0z",
                    svg.linear(STONE.light, STONE.dark), 1.6)
    key = [svg.path("M-14-132L14-132L10-112H-10z", svg.linear(STONE.light, STONE.mid), 1.4),
           glyph("death-skull", 0, -123, 18, (STONE.light, IRON.mid), ink=1)]
    torches = [svg.place([svg.rect(-4, -40, 8, 40, svg.linear(WOOD.light, WOOD.dark), 1.2, 2),
                          svg.place(brazier(STONE, FIRE), y=-34, scale=0.42)], x, -30) for x in (-78, 78)]
    moss = [svg.ellipse(x, y, rx, ry, alpha("#6f9a4a", 0.8)) for x, y, rx, ry in
            ((-84, -8, 18, 6), (76, -4, 22, 6), (-60, -134, 16, 5), (52, -140, 12, 4))]
    return standing([svg.shadow(0, 0, 120, 12), rock, blocks, depth, glow, steps, bars, trim, key, torches, moss],
                    200)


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
    yield Picture.centred(f"{GUILD}/shop.png", (200, 200), shop())
    yield Picture.centred(f"{GUILD}/altar.png", (240, 300), altar())
    yield Picture.centred(f"{GUILD}/demon.png", (240, 240), demon_god())
    yield Picture.centred(f"{GUILD}/dungeon.png", (240, 200), dungeon())
    yield Picture.centred(f"{GUILD}/cloud.png", (360, 110), cloud())
    yield Picture.centred(f"{GUILD}/title.png", (320, 64), plate())
    yield Picture.centred(f"{GUILD}/rank_1.png", (68, 68), rank_badge(GOLD, 1))
    yield Picture.centred(f"{GUILD}/rank_2.png", (68, 68), rank_badge(SILVER, 2))
    yield Picture.centred(f"{GUILD}/rank_3.png", (68, 68), rank_badge(BRONZE, 3))
    yield Picture(f"{GUILD}/apply_bg.png", (720, 50), absent_row(), (0, 0))
