"""The floor tower's platforms, shadows, chest, defeat banner, and the marks and rows of its lists."""
from kit import svg
from kit.ornaments import metal
from kit.outputs import Picture
from kit.palette import BRONZE, CREAM, CRIMSON, GOLD, GREEN, INK, SILVER, STONE, WOOD, alpha, darken
from kit.paths import UI
from kit.treasures import chest
from recipes.widgets.rows import medal

PLATFORM = (200, 64)


def platform():
    top = svg.ellipse(0, -6, 94, 20, svg.linear(STONE.light, STONE.mid), 2.5)
    side = svg.path("M-94 -6V10A94 20 0 0 0 94 10V-6A94 20 0 0 1 -94 -6z", svg.linear(STONE.mid, STONE.dark), 2.5)
    cracks = [svg.line("M-40 -10l12 6l-6 6", darken(STONE.mid, 0.3), 1.5), svg.line("M30 -14l-8 8l10 4",
                                                                                      darken(STONE.mid, 0.3), 1.5)]
    return [side, top, *cracks, svg.ellipse(0, -9, 60, 9, alpha(CREAM, 0.25))]


def shadow():
    return [svg.ellipse(0, 0, 28, 8, alpha(INK, 0.45)), svg.ellipse(0, 0, 18, 5, alpha(INK, 0.35))]


def defeat():
    banner = svg.path("M-170 -46H170L150 0L170 46H-170L-150 0z", svg.linear(CRIMSON.light, CRIMSON.dark), 3)
    return [banner, svg.text("挑战失败", 0, -8, 44, CREAM, 2.5),
            svg.text("止步于      层", 60, 62, 26, CREAM, 2)]


def marker():
    return [svg.circle(0, 0, 18, metal(GREEN), 2), svg.line("M-9 0l6 7l12 -13", CREAM, 4)]


def offer_row():
    return [svg.rect(-165, -23, 330, 46, svg.linear(WOOD.mid, WOOD.dark), 2, 10),
            svg.rect(-160, -18, 320, 36, None, 0, 7, stroke=GOLD.mid, stroke_width=1.2)]



def outputs():
    yield Picture.centred(f"{UI}/underTown/layerPoint.png", PLATFORM, platform())
    yield Picture.centred(f"{UI}/underTown/shadow.png", (60, 20), shadow())
    yield Picture.centred(f"{UI}/box/box2.png", (180, 150), svg.place(chest(), y=-12, scale=2))
    yield Picture.centred(f"{UI}/figthingResult/underTownLose.png", (360, 160), defeat())
    yield Picture.centred(f"{UI}/commonBtn/newBtn__1/selected_normal.png", (44, 44), marker())
    yield Picture.centred(f"{UI}/commonUIRes/newUIres__1/BgImg_13.png", (330, 46), offer_row())
    for place, colours in enumerate((GOLD, SILVER, BRONZE), 1):
        yield Picture.centred(f"{UI}/wordBoss/boss_{place}.png", (96, 96), medal(place, colours))
