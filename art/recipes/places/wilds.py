"""The open country: the sea of flowers, the forest at dawn, the ruined temple and the shore."""
from kit import svg
from kit.ornaments import grain, metal, orb, wing
from kit.palette import (BLUE, GOLD, INK, LEAF, MARBLE, ORANGE, PINK, PURPLE, RED, SAND, SEA, SILVER, SKY, STONE,
                         SUNLIGHT, TEAL, WHITE, WOOD, YELLOW, Ramp, alpha, tinted)
from kit.scenery import buildings, land, plants, sky

from .place import FAR, HALF, Place, off_field, off_road

BLOSSOM = Ramp("#ffe8f0", "#fba8c8", "#d0608e")
MEADOW = Ramp("#d8f09a", "#8ccc62", "#4a9450")
DEEP_LEAF = Ramp("#78c878", "#2f8660", "#164a48")
AUTUMN = Ramp("#ffe08a", "#e8a040", "#a05a30")
WEATHERED = tinted(MARBLE, "#8c9078", 0.3)


def turf(depth, colours, is_battle, soil=SAND):
    """Grass with a road through it or, in battle, a trodden clearing."""
    clearing = svg.ellipse(0, depth * 0.42, 580, depth * 0.44, svg.radial((0.7, alpha(soil.mid, 0.75)),
                                                                         (1, alpha(soil.mid, 0))))
    return [svg.rect(-HALF, 0, 2 * HALF, depth, colours), clearing if is_battle else land.road(depth, soil),
            grain(-HALF, 0, 2 * HALF, depth, colours.dark, "0.012 0.07", 0.4),
            land.scatter(lambda _: plants.tuft(colours), 90 if is_battle else 260, HALF, depth, 1,
                         (lambda x, y: True) if is_battle else off_road),
            land.scatter(lambda chance: land.rock(14, 7, soil, chance.random()), 26, HALF * 0.7, depth, 2)]


def winged_heart():
    heart = svg.path("M0 24C-40-4-22-34 0-14C22-34 40-4 0 24z", orb(RED), 1.5)
    return svg.place([svg.glow(0, 0, 90, WHITE), svg.mirrored(svg.place(wing(MARBLE), 10, 0, 0.5)), heart], y=-64)


class FlowerSea(Place):
    sky = ("#6f9cf0", "#e6c4f4", "#ffeadc")
    gloom = PINK.dark

    def distance(self):
        rainbow = [svg.circle(0, 60, 420 - index * 11, None, stroke=alpha(colours.mid, 0.28), stroke_width=11)
                   for index, colours in enumerate((RED, ORANGE, YELLOW, LEAF, BLUE, PURPLE))]
        rosy = Ramp(WHITE, "#ffeef6", "#e6bce4")
        grove = [svg.place(plants.tree(130 + x * 7 % 60, BLOSSOM, seed=x), x, 2) for x in range(215, FAR, 135)]
        return [rainbow,
                [sky.cloud(x, y, 320, rosy, x) for x, y in ((-400, -230), (380, -270), (-900, -190), (880, -200))],
                land.mountain_range(-FAR, FAR, 170, Ramp("#f4dcf4", "#c4aae6", "#9078c8"), True, 9),
                land.hills(-FAR, FAR, 86, tinted(PURPLE, WHITE, 0.45), seed=2), land.hills(-FAR, FAR, 48, BLOSSOM, 170),
                svg.mirrored(grove), buildings.rotunda(roof=PINK, shrine=winged_heart())]

    def ground(self, depth, is_battle):
        flowers = land.scatter(lambda chance: plants.flower(chance.choice((PINK, PINK, RED, PURPLE, SILVER, YELLOW))),
                               900, HALF, depth, 4, off_field if is_battle else off_road)
        return [turf(depth, MEADOW, is_battle), flowers]

    def foreground(self, depth):
        return [svg.place(plants.tree(400, BLOSSOM, seed=3), 0, 90),
                svg.place(plants.bush(220, blossom=RED, seed=1), 30, depth + 16)]

    def air(self, top, depth):
        petal = svg.path("M0 0Q6-8 13-2Q8 5 0 0z", BLOSSOM.light)
        petals = land.scatter(lambda chance: svg.place(petal, 0, 0, 0.6, chance.uniform(0, 360)), 50, HALF, depth - top)
        return svg.place(petals, y=top)


class DawnForest(Place):
    sky = ("#2c7c84", "#a4dcb0", "#fff2b0")
    gloom = DEEP_LEAF.dark

    def distance(self):
        def woods(height, step, seed):
            return [svg.place(plants.tree(height + x * 13 % 90, DEEP_LEAF, seed=x), x + seed * 40, 4)
                    for x in range(-FAR, FAR, step) if abs(x + seed * 40) > 130 * seed]

        golden = Ramp("#fff6a0", "#b4d850", "#4c9448")
        return [sky.sun(-170, -130, 34), svg.hazed("#c4e8b8", 0.72, woods(230, 120, 0)),
                svg.hazed("#7cc4a0", 0.42, woods(300, 190, 2)), sky.mist(-FAR, FAR, 0, 150, SUNLIGHT),
                svg.glow(0, -190, 320, SUNLIGHT, 0.8), svg.place(plants.tree(340, golden, seed=5), scale=(1.25, 1)),
                sky.motes(-170, -310, 340, 150, GOLD.mid, 30), buildings.doorway(26, 48, GOLD.light, WOOD),
                [svg.place(plants.bush(110, DEEP_LEAF, seed=x), x, 6) for x in range(-FAR, FAR, 125) if abs(x) > 110]]

    def ground(self, depth, is_battle):
        def undergrowth(chance):
            return chance.choice([plants.fern(40, DEEP_LEAF), plants.fern(30), plants.mushroom(RED),
                                  land.rock(44, 26, STONE, chance.random())])

        return [turf(depth, Ramp("#bce088", "#5ca85c", "#28684c"), is_battle, tinted(SAND, LEAF.mid, 0.25)),
                land.scatter(undergrowth, 70, HALF, depth, 6, off_field if is_battle else off_road)]

    def foreground(self, depth):
        return [svg.place(plants.tree(640, DEEP_LEAF, tinted(WOOD, INK, 0.3), 4), 10, 110, (0.8, 1)),
                [svg.place(plants.vine(length), x, -260) for x, length in ((110, 130), (170, 80))],
                svg.place(plants.fern(150, DEEP_LEAF), 40, depth + 6),
                svg.place(plants.mushroom(TEAL), 140, depth - 20, 1.8)]

    def air(self, top, depth):
        return [sky.light_shafts(-300, top - 120, 900, (42, 51, 60, 70, 81)),
                sky.motes(-HALF, top, 2 * HALF, depth - top, YELLOW.mid, 30)]


def ruin():
    heights = (150, 150, 150, 150, 96, 54, 118)
    columns = [svg.place(buildings.column(tall, 25, WEATHERED, WEATHERED, tall < 150), (index - 3) * 56)
               for index, tall in enumerate(heights)]
    roof = [buildings.entablature(-150, 390, WEATHERED, TEAL), buildings.pediment(-180, 400, "owl", WEATHERED, TEAL)]
    standing = svg.path("M-220-140V-290H64L40-226L58-204L22-180L34-140z", INK)
    ivy = [svg.place(plants.vine(length), x, -176) for x, length in ((-180, 120), (-140, 60), (-60, 90), (8, 50))]
    return [buildings.steps(400, 3, 9, WEATHERED), svg.place([columns, svg.clip(standing, roof), ivy], y=-27),
            svg.place(land.rock(70, 36, WEATHERED, 1), 150, 2), svg.place(plants.bush(90), -205, 4)]


class Ruins(Place):
    sky = ("#4890d0", "#b0dcdc", "#ffe0a0")
    gloom = WOOD.dark

    def distance(self):
        warm = Ramp("#fff6dc", "#f8dcb8", "#b8a8b0")
        remains = [svg.place(buildings.arcade(arches, WEATHERED), x) for x, arches in ((-420, 3), (620, 4), (-900, 5))]
        return [sky.sun(260, -170, 38, GOLD.light), sky.birds(-330, -270, alpha(INK, 0.6)),
                [sky.cloud(x, y, 360, warm, x) for x, y in ((-380, -180), (120, -310), (760, -200), (-950, -220))],
                land.mountain_range(-FAR, FAR, 180, Ramp("#e4d4b8", "#a0a4b4", "#687094"), seed=12),
                land.hills(-FAR, FAR, 70, tinted(LEAF, SAND.mid, 0.5), seed=4), svg.hazed(SAND.light, 0.25, remains),
                [svg.place(plants.tree(150, AUTUMN, seed=x), x, 2) for x in (-1150, -620, 320, 430, 880, 1050)], ruin()]

    def ground(self, depth, is_battle):
        def rubble(chance):
            return chance.choice([land.rock(46, 24, WEATHERED, chance.random()), plants.fern(30),
                                  buildings.column(chance.uniform(40, 80), 26, WEATHERED, broken=True)])

        return [land.paving(HALF, depth, Ramp("#f8ecc4", "#d0c09c", "#84805c"), seed=7),
                svg.fade(0.55, grain(-HALF, 0, 2 * HALF, depth, "#74a048", "0.008 0.035", 3, 4)),
                land.scatter(lambda _: plants.tuft(), 80, HALF, depth, 3),
                land.scatter(rubble, 30, HALF, depth, 9, off_field if is_battle else off_road)]

    def foreground(self, depth):
        return [svg.place(buildings.column(300, 62, WEATHERED, broken=True), 34, 110),
                svg.place(plants.vine(190), 24, -160), svg.place(plants.bush(120, seed=5), 40, 135),
                svg.place(plants.bush(200, AUTUMN, seed=2), 10, depth + 16)]


def trident():
    prongs = "M-5 0V-176Q-44-180-44-222L-52-220L-38-262L-24-222L-32-224Q-30-194-5-192V-244H-14L0-292L14-244H5V-192" \
             "Q30-194 32-224L24-222L38-262L52-220L44-222Q44-180 5-176V0z"
    return [svg.glow(0, -230, 120, SUNLIGHT, 0.8), svg.path(prongs, metal(), 1.8)]


def starfish(chance):
    return svg.place(svg.star(0, 0, 11, 4.5, chance.choice((ORANGE, PINK)), 1), scale=(1, 0.6))


class Shore(Place):
    sky = ("#2488e4", SKY.mid, "#f0fcff")
    gloom = SEA.dark

    def distance(self):
        cliff = tinted(STONE, SAND.mid, 0.45)
        village = [land.rock(330, 100, cliff, 4), [svg.place(buildings.house(60, roof=BLUE), x, y, 0.7) for x, y in
                                                   ((-36, -84), (30, -78), (-90, -44), (84, -36))]]
        shrine = [svg.place(trident(), y=-70), [svg.place(land.rock(200, 70, cliff, x), x) for x in (-130, 130, 0)],
                  svg.place(buildings.temple(6, accent=TEAL, emblem="trident"), y=-46, scale=0.72)]
        return [sky.sun(-300, -290, 36), sky.birds(190, -270, WHITE),
                [sky.cloud(x, y, 400, seed=x)
                 for x, y in ((-360, -66), (330, -66), (440, -250), (-900, -66), (900, -170))],
                land.sea(-FAR, FAR, -68, 2, Ramp(SEA.mid, "#2288c4", SEA.dark)), svg.place(village, -400, -40, 0.8),
                svg.place(village, 820, -30), shrine,
                [svg.place(buildings.galley(), x, -22, 0.8) for x in (370, -800)]]

    def ground(self, depth, is_battle):
        tide = 26 if is_battle else 120
        surf = svg.smooth((x, tide + (-1) ** (x // 96) * tide * 0.09) for x in range(-672, 673, 96))
        shells = land.scatter(starfish, 22, HALF, depth, 2, lambda x, y: y > tide + 30)
        return [land.sea(-HALF, HALF, 0, tide * 1.2, Ramp("#b0f4e4", SEA.light, SEA.mid), 3),
                svg.path(f"{surf}V{depth}H-672z", svg.linear(SAND.mid, (0.14, SAND.light), SAND.mid)),
                grain(-HALF, tide * 1.2, 2 * HALF, depth, SAND.dark, "0.01 0.11", 0.4),
                svg.line(surf, alpha(WHITE, 0.4), 18), svg.line(surf, WHITE, 6), shells]

    def foreground(self, depth):
        return [svg.place(buildings.column(200, 50, broken=True), 40, 150, angle=5),
                svg.place(land.rock(130, 60, STONE, 5), 40, 170), svg.place(land.rock(200, 120, STONE, 2), 10, depth),
                svg.place(plants.fern(90, TEAL), 110, depth)]
