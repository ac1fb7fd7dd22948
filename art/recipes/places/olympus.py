"""The heights: Olympus by day, its summit in a night storm, and the hall behind full-screen pages."""
from kit import svg
from kit.palette import BLUE, CRIMSON, GOLD, ICE, MARBLE, NIGHT, PINK, PURPLE, SKY, SUNLIGHT, Ramp, tinted
from kit.scenery import buildings, land, plants, sky

from .place import FAR, HALF, Place

PEAKS = Ramp("#d5e2f7", "#9db2e2", "#6674bc")
FLAGSTONES = Ramp("#fdf5e2", "#e6d2b0", "#b0926c")
STORM_CLOUD = Ramp("#8f86c8", "#62599e", "#3e3872")
MOONLIT = tinted(MARBLE, "#6c68c0", 0.38)


def balustrade(stone):
    """Along the horizon, open in the middle."""
    post = svg.path("M-3 0Q-7-7-2-16H2Q7-7 3 0z", stone, stroke=stone.dark, stroke_width=0.8)
    rail = [[svg.place(post, x) for x in range(-220, 221, 13)], buildings.slab(-15, 450, 5, stone),
            buildings.slab(3, 450, 5, stone), [svg.place(buildings.slab(4, 15, 29, stone), x) for x in (-225, -75, 75)]]
    return svg.mirrored(svg.place(rail, 370))


def island(width, building, seed):
    return [land.floating_island(width, stone=PEAKS, seed=seed), svg.place(building, scale=width / 400),
            [svg.place(plants.cypress(width * 0.36), side * width * 0.4, 2) for side in (-1, 1)]]


class Olympus(Place):
    sky = ("#2f7fdc", SKY.mid, "#fff0d2")
    gloom = BLUE.dark

    def distance(self):
        isles = [svg.place(island(width, buildings.rotunda(roof=roof), seed), x, y) for seed, (x, y, width, roof) in
                 enumerate(((-350, -205, 150, GOLD), (365, -235, 120, BLUE), (-800, -130, 190, PINK),
                            (760, -140, 200, GOLD)))]
        return [sky.sun(0, -250, 46), [sky.cloud(x, y, 300, seed=x) for x, y in ((-470, -290), (300, -330), (560, -190),
                                                                                 (-1050, -190), (1080, -210))],
                land.mountain_range(-FAR, FAR, 190, PEAKS, True, 3),
                svg.place(land.mountain(900, 370, PEAKS, True, 8), 10), svg.hazed(SKY.light, 0.18, isles),
                sky.cloud_bank(-FAR, FAR, -34, 44, seed=2), sky.cloud_bank(-FAR, FAR, 0, 30, seed=5),
                svg.mirrored([svg.place(plants.cypress(tall), x) for x, tall in ((225, 170), (275, 130))]),
                buildings.steps(340, 3, 8), svg.place(buildings.temple(), y=-24)]

    def ground(self, depth, is_battle):
        return [land.paving(HALF, depth, FLAGSTONES), balustrade(MARBLE),
                svg.fade(0.4, svg.place(land.mosaic(depth * 0.9 + 40), y=depth * 0.42))]

    def foreground(self, depth):
        return [svg.shadow(40, 95, 70), svg.place(buildings.column(560, 62), 36, 95),
                svg.place(plants.vine(230), 58, -330), svg.place(plants.bush(120, blossom=PINK, seed=2), 20, 125),
                svg.place(buildings.amphora(), 60, depth - 60, 1.5),
                svg.place(plants.bush(210, blossom=PINK), 10, depth + 20)]


class Summit(Place):
    sky = (NIGHT.dark, "#3c3488", "#b878c0")

    def distance(self):
        return [sky.stars(-FAR, -480, 2 * FAR, 380, 260), sky.moon(-330, -200, 52),
                [sky.lightning(x, -330, 320, seed=x) for x in (-720, 380, 900)],
                [sky.cloud(x, y, 440, STORM_CLOUD, x) for x, y in ((-720, -220), (400, -240), (940, -230))],
                land.mountain_range(-FAR, FAR, 170, STORM_CLOUD, seed=6),
                sky.cloud_bank(-FAR, FAR, -10, 42, tinted(STORM_CLOUD, PINK.light, 0.3), 4),
                svg.place(svg.rays(520, GOLD.light, 16, 0.4), y=-150), svg.glow(0, -150, 360, GOLD.light, 0.7),
                buildings.temple(8, MARBLE, PURPLE, emblem="focused-lightning")]

    def ground(self, depth, is_battle):
        return [land.paving(HALF, depth, Ramp("#a49ad6", "#625c9e", "#37326a"), seed=4), balustrade(MOONLIT),
                svg.place(svg.glow(0, 0, 420, GOLD.light, 0.4), y=20, scale=(1, 0.4)),
                svg.fade(0.45, svg.place(land.mosaic(depth * 0.9 + 40, GOLD.mid), y=depth * 0.42))]

    def foreground(self, depth):
        return [svg.place(buildings.column(560, 62, MOONLIT), 30, 95),
                svg.place(buildings.brazier(MOONLIT, ICE), 56, depth - 30, 1.3)]

    def air(self, top, depth):
        return sky.motes(-HALF, top, 2 * HALF, depth - top, ICE.mid, 26)


class Hall(Summit):
    """A colonnade at night, quiet enough to lie behind a window."""

    def distance(self):
        pillars = [svg.place(buildings.column(470, 54, MOONLIT), x) for x in (110, 330)]
        return [sky.stars(-HALF, -480, 2 * HALF, 380, 120), sky.moon(220, -290, 36),
                land.mountain_range(-FAR, FAR, 170, STORM_CLOUD, seed=6),
                sky.cloud_bank(-FAR, FAR, -10, 42, STORM_CLOUD, 4), svg.mirrored(pillars)]

    def foreground(self, depth):
        return [svg.place(buildings.column(640, 74, MOONLIT), 44, 70),
                svg.place(buildings.banner(200, CRIMSON), 150, -420),
                svg.place(buildings.brazier(MOONLIT), 70, depth - 30, 1.4)]

    def air(self, top, depth):
        return [svg.place(buildings.entablature(0, 600, MOONLIT, PURPLE), y=top + 56, scale=2),
                svg.rect(-HALF, top, 2 * HALF, depth - top, NIGHT.dark, opacity=0.4),
                sky.motes(-HALF, top, 2 * HALF, depth - top, SUNLIGHT, 18)]
