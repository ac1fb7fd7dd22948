"""The floor tower's shaft, platforms, shadows, chest, defeat banner, and the marks and rows of its lists."""
from kit import svg
from kit.ornaments import metal
from kit.outputs import Picture
from kit.palette import BRONZE, CREAM, CRIMSON, FIRE, GOLD, GREEN, INK, SILVER, STONE, WOOD, Ramp, alpha, darken
from kit.paths import UI
from kit.scenery.buildings import column, flame
from kit.scenery.land import vignette
from kit.treasures import chest
from recipes.widgets.rows import medal

PLATFORM = (200, 64)
SHAFT = (556, 476)
SHAFT_STONE = Ramp("#6a5f72", "#4a4052", "#2e2636")


def platform():
    top = svg.ellipse(0, -6, 94, 20, svg.linear(STONE.light, STONE.mid), 2.5)
    side = svg.path("M-94 -6V10A94 20 0 0 0 94 10V-6A94 20 0 0 1 -94 -6z", svg.linear(STONE.mid, STONE.dark), 2.5)
    cracks = [svg.line("M-40 -10l12 6l-6 6", darken(STONE.mid, 0.3), 1.5), svg.line("M30 -14l-8 8l10 4",
                                                                                      darken(STONE.mid, 0.3), 1.5)]
    return [side, top, *cracks, svg.ellipse(0, -9, 60, 9, alpha(CREAM, 0.25))]


def shaft():
    """The dark stone shaft that the floors go down: courses of blocks, a column and a torch on each side."""
    width, height = SHAFT
    left, top = -width / 2, -height / 2
    wall = [svg.rect(left, top, width, height, svg.linear(SHAFT_STONE.mid, SHAFT_STONE.dark))]
    course = 34
    for row in range(int(height / course) + 1):
        y = top + row * course
        wall.append(svg.line(f"M{left} {y}H{-left}", alpha(INK, 0.55), 2))
        shift = 0 if row % 2 else 36
        for x in range(int(left) - shift, int(-left), 72):
            wall.append(svg.line(f"M{x} {y}V{y + course}", alpha(INK, 0.5), 2))
            wall.append(svg.rect(x + 3, y + 3, 66, 6, alpha(SHAFT_STONE.light, 0.18), radius=2))
    glow = svg.ellipse(0, top + 60, 240, 140, svg.radial((0, alpha(FIRE.light, 0.16)), (1, alpha(FIRE.light, 0))))
    sides = []
    for side in (-1, 1):
        x = side * (width / 2 - 34)
        sides.append(svg.place(column(height + 10, 40, STONE, BRONZE), x=x, y=height / 2 + 4))
        torch = x - side * 44
        halo = svg.radial((0, alpha(FIRE.mid, 0.35)), (1, alpha(FIRE.mid, 0)))
        sides.append(svg.ellipse(torch, -40, 40, 60, halo))
        sides.append(svg.rect(torch - 5, -30, 10, 30, svg.linear(BRONZE.light, BRONZE.dark), 1.5, 2))
        sides.append(svg.place(flame(34), x=torch, y=-30))
    return [wall, glow, sides, vignette(left, top, width, height, INK, 0.55)]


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
    yield Picture.centred(f"{UI}/underTown/shaft.png", SHAFT, shaft())
    yield Picture.centred(f"{UI}/underTown/layerPoint.png", PLATFORM, platform())
    yield Picture.centred(f"{UI}/underTown/shadow.png", (60, 20), shadow())
    yield Picture.centred(f"{UI}/box/box2.png", (180, 150), svg.place(chest(), y=-12, scale=2))
    yield Picture.centred(f"{UI}/figthingResult/underTownLose.png", (360, 160), defeat())
    yield Picture.centred(f"{UI}/commonBtn/newBtn__1/selected_normal.png", (44, 44), marker())
    yield Picture.centred(f"{UI}/commonUIRes/newUIres__1/BgImg_13.png", (330, 46), offer_row())
    for place, colours in enumerate((GOLD, SILVER, BRONZE), 1):
        yield Picture.centred(f"{UI}/wordBoss/boss_{place}.png", (96, 96), medal(place, colours))
