"""The floor tower's shaft, platforms, shadows, chest, defeat banner, and the marks and rows of its lists."""
from kit import svg
from kit.ornaments import meander, metal
from kit.outputs import Picture
from kit.palette import (BRONZE, CREAM, CRIMSON, FIRE, GOLD, GREEN, INK, MARBLE, SILVER, STONE, WHITE, WOOD, Ramp,
                         alpha)
from kit.paths import UI
from kit.scenery.buildings import column, flame
from kit.scenery.land import vignette
from kit.treasures import chest
from recipes.widgets.rows import medal

PLATFORM = (200, 64)
SHAFT = (556, 476)
SHAFT_STONE = Ramp("#6a5f72", "#4a4052", "#2e2636")


def platform():
    """A marble dais for one floor: a gilded rim, a crimson band with the key pattern and a lit top."""
    rim = (0, -8, 94, 20)
    side_outline = "M-94 -8V12A94 20 0 0 0 94 12V-8A94 20 0 0 1 -94 -8z"
    under = svg.ellipse(0, 20, 88, 12, alpha(INK, 0.35))
    side = svg.path(side_outline, svg.across(CRIMSON.dark, CRIMSON.mid, CRIMSON.light, CRIMSON.mid, CRIMSON.dark))
    band = svg.clip(svg.path(side_outline, "#000"), meander(-94, 0, 188, 9, GOLD.light),
                    svg.path("M-94 9A94 20 0 0 0 94 9", None, stroke=GOLD.mid, stroke_width=2.5))
    side_ink = svg.path(side_outline, None, 2.5)
    gilt = svg.ellipse(*rim, metal(GOLD), 2.5)
    top = svg.ellipse(0, -10, 84, 15, svg.linear(MARBLE.light, MARBLE.mid, MARBLE.dark), 1.5)
    veins = [svg.line("M-46 -14q10 4 18 0t16 3", alpha(MARBLE.dark, 0.8), 1.2),
             svg.line("M22 -4q8 -5 18 -2t12 -4", alpha(MARBLE.dark, 0.8), 1.2)]
    shine = svg.ellipse(-18, -15, 44, 6, alpha(WHITE, 0.55))
    return [under, side, band, side_ink, gilt, top, veins, shine]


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


DEFEAT = (460, 320)
DEFEAT_FLOOR = (150, 130)  # where the screen writes the floor, from the centre


def defeat():
    """The banner at the centre and, low on the right, the words around the floor that the screen writes."""
    banner = svg.path("M-170 -46H170L150 0L170 46H-170L-150 0z", svg.linear(CRIMSON.light, CRIMSON.dark), 3)
    x, y = DEFEAT_FLOOR
    plate = svg.rect(x - 140, y - 30, 220, 60, alpha(INK, 0.7), 2, 14)
    return [banner, svg.text("挑战失败", 0, -8, 44, CREAM, 2.5), plate,
            svg.text("止步于", x - 34, y, 28, CREAM, 2, anchor="end"),
            svg.text("层", x + 34, y, 28, CREAM, 2, anchor="start")]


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
    yield Picture.centred(f"{UI}/figthingResult/underTownLose.png", DEFEAT, defeat())
    yield Picture.centred(f"{UI}/commonBtn/newBtn__1/selected_normal.png", (44, 44), marker())
    yield Picture.centred(f"{UI}/commonUIRes/newUIres__1/BgImg_13.png", (330, 46), offer_row())
    for place, colours in enumerate((GOLD, SILVER, BRONZE), 1):
        yield Picture.centred(f"{UI}/wordBoss/boss_{place}.png", (96, 96), medal(place, colours))
