"""The maps of the eight chapters."""
from kit import config, svg
from kit.outputs import Picture
from kit.palette import (BLUE, BONE, BRONZE, CRIMSON, FIRE, GOLD, ICE, INK, IRON, LEAF, MARBLE, ORANGE, PINK, POISON,
                         PURPLE, RED, SAND, SEA, SILVER, SKY, STONE, SUNLIGHT, TEAL, WHITE, WOOD, YELLOW, Ramp, alpha,
                         tinted)
from kit.paths import UI
from kit.scenery import buildings, land, plants, sky
from kit.treasures import crystal

from ..places.olympus import PEAKS, island
from ..places.underworld import BASALT, CAVE_ROCK, CINDERS, serpent_gate, volcano
from ..places.wilds import BLOSSOM, DEEP_LEAF, MEADOW, trident, winged_heart
from .region import DEPTH, HALF, HEIGHT, HORIZON, WIDTH, Region, stages_of

DUSK_STONE = Ramp("#b4a8cc", "#7c7098", "#48405e")


def peaks(height, colours, snow=False, seed=0):
    return svg.place(land.mountain_range(-2 * HALF, 2 * HALF, 2 * height, colours, snow, seed), scale=0.5)


def clouds(colours=sky.CLOUD):
    return [sky.cloud(x, y, width, colours, x) for x, y, width in ((-340, -84, 190), (-20, -104, 150), (330, -70, 210))]


def motes(colour, count=40):
    return sky.motes(-HALF, -HORIZON, WIDTH, HEIGHT, colour, count)


def stone(chance, colours, size=40):
    return land.rock(size * chance.uniform(0.7, 1.3), size * chance.uniform(0.5, 1.1), colours, chance.random())


class Foothills(Region):
    sky = ("#2f7fdc", SKY.mid, "#fff0d2")
    gloom = BLUE.dark
    terrain = MEADOW
    prop_count = 130

    def distance(self):
        return [sky.sun(40, -96, 22), clouds(), peaks(96, PEAKS, True, 3), land.hills(-HALF, HALF, 30, LEAF, 130),
                svg.place(island(90, buildings.rotunda(), 2), 370, -72)]

    def landmark(self):
        return [svg.glow(0, -80, 150, SUNLIGHT, 0.8), svg.place(buildings.temple(), scale=0.6)]

    def prop(self, chance):
        return chance.choice([plants.cypress(62), plants.cypress(48), plants.tree(60, seed=chance.random()),
                              plants.bush(40, seed=chance.random()), plants.tuft(), plants.flower(YELLOW),
                              buildings.column(42, 13, broken=True), svg.place(buildings.house(), scale=0.55)])


class SerpentValley(Region):
    sky = ("#0e1628", "#1a4450", "#6cc094")
    terrain = Ramp("#5c9c80", "#38686a", "#203848")
    trail = tinted(BONE, TEAL.dark, 0.35)
    prop_count = 130

    def distance(self):
        return [sky.moon(-20, -96, 24, POISON.light), peaks(130, tinted(CAVE_ROCK, "#3c8878", 0.5), seed=1),
                peaks(76, CAVE_ROCK, seed=2), sky.mist(-HALF, HALF, 0, 70, TEAL.light, 0.4)]

    def landmark(self):
        return svg.place(serpent_gate(), scale=0.52)

    def prop(self, chance):
        pool = [svg.glow(0, 0, 40, POISON.light, 0.4), svg.ellipse(0, 0, 30, 10, POISON, 1.5)]
        return chance.choice([stone(chance, CAVE_ROCK), stone(chance, CAVE_ROCK, 52), plants.mushroom(POISON), pool,
                              plants.fern(30, TEAL), svg.place(crystal(PURPLE), y=-14, scale=0.55)])

    def air(self):
        return motes(POISON.light)


class Archipelago(Region):
    sky = ("#2488e4", SKY.mid, "#f0fcff")
    gloom = SEA.dark
    terrain = SEA
    trail = tinted(SAND, SEA.light, 0.55)
    islets = SAND
    prop_count = 44

    def distance(self):
        return [sky.sun(-30, -90, 24), clouds(), sky.birds(60, -70, WHITE),
                [svg.place(land.rock(150, 40, PEAKS, x), x, 2) for x in (-380, -290, 60)]]

    def ground(self):
        return land.sea(-HALF, HALF, 0, DEPTH, Ramp(SEA.light, SEA.mid, SEA.dark))

    def landmark(self):
        return [svg.place(trident(), scale=0.58), svg.place(buildings.temple(accent=TEAL, emblem="trident"), scale=0.4)]

    def prop(self, chance):
        foam = svg.ellipse(0, 0, 30, 7, alpha(WHITE, 0.5))
        reef = [foam, stone(chance, tinted(STONE, SAND.mid, 0.45))]
        return chance.choice([reef, [reef, svg.place(plants.fern(26, PINK), 16, 2)],
                              [foam, svg.place(buildings.galley(), scale=0.42)],
                              [foam, buildings.column(40, 14, broken=True)]])


class Woods(Region):
    sky = ("#2c7c84", "#a4dcb0", "#fff2b0")
    gloom = DEEP_LEAF.dark
    terrain = Ramp("#a4d078", "#4c9858", "#24604a")
    trail = tinted(SAND, WOOD.mid, 0.3)
    prop_count = 300

    def distance(self):
        def trees(height, step):
            return [svg.place(plants.tree(height + x * 13 % 30, DEEP_LEAF, seed=x), x, 8)
                    for x in range(-HALF, HALF + step, step)]

        return [sky.sun(0, -100, 22), svg.hazed("#c4e8b8", 0.65, trees(90, 56)),
                svg.hazed("#7cc4a0", 0.3, trees(56, 44))]

    def landmark(self):
        crown = Ramp("#fff6a0", "#b4d850", "#4c9448")
        return [svg.glow(0, -100, 160, SUNLIGHT, 0.8), svg.place(plants.tree(160, crown, seed=5), scale=(1.3, 1)),
                buildings.doorway(16, 28, GOLD.light, WOOD)]

    def prop(self, chance):
        tree = plants.tree(chance.uniform(56, 74), chance.choice((DEEP_LEAF, DEEP_LEAF, LEAF)), seed=chance.random())
        return chance.choice([tree, tree, tree, plants.fern(26), plants.mushroom(RED)])

    def air(self):
        return [sky.light_shafts(-120, -260, 800, (52, 63, 75, 88), opacity=0.25), motes(YELLOW.mid)]


class LavaSea(Region):
    sky = ("#241030", "#8a2444", "#ff9440")
    terrain = Ramp("#ffd060", "#f0701c", "#a01c1c")
    trail = BASALT
    islets = BASALT

    def distance(self):
        return [clouds(tinted(CINDERS, INK, 0.25)), peaks(84, CINDERS, seed=4), svg.place(volcano(124), -340),
                svg.place(volcano(96), 10), sky.mist(-HALF, HALF, 0, 60, FIRE.mid)]

    def landmark(self):
        return [svg.place(volcano(160), y=-6),
                svg.place(buildings.temple(6, BASALT, CRIMSON, BRONZE, "anvil", FIRE.mid), scale=0.4)]

    def prop(self, chance):
        return chance.choice([stone(chance, BASALT), stone(chance, BASALT, 54), buildings.flame(30)])

    def air(self):
        return motes(FIRE.light, 60)


class Gardens(Region):
    sky = ("#6f9cf0", "#e6c4f4", "#ffeadc")
    gloom = PINK.dark
    terrain = Ramp("#fbdce4", "#c4dc8c", "#64a860")
    trail = tinted(MARBLE, PINK.mid, 0.2)
    prop_count = 420

    def distance(self):
        return [clouds(Ramp(WHITE, "#ffeef6", "#e6bce4")), peaks(76, Ramp("#f4dcf4", "#c4aae6", "#9078c8"), True, 9),
                land.hills(-HALF, HALF, 32, BLOSSOM, 120)]

    def landmark(self):
        return svg.place(buildings.rotunda(roof=PINK, shrine=winged_heart()), scale=0.62)

    def prop(self, chance):
        if chance.random() < 0.7:
            return plants.flower(chance.choice((PINK, RED, PURPLE, SILVER, YELLOW)))
        return chance.choice([plants.tree(62, BLOSSOM, seed=chance.random()),
                              plants.bush(42, blossom=RED, seed=chance.random())])


class FallenTown(Region):
    sky = ("#1c1838", "#54348c", "#e8847c")
    terrain = DUSK_STONE
    trail = tinted(SAND, PURPLE.dark, 0.25)
    prop_count = 120

    def distance(self):
        walls = [svg.place(buildings.arcade(arches, DUSK_STONE), x, 0, 0.45) for x, arches in ((-20, 6), (330, 8))]
        return [sky.stars(-HALF, -HORIZON, WIDTH, 110), sky.moon(-10, -98, 26), peaks(70, CINDERS, seed=7), walls]

    def ground(self):
        return land.paving(HALF, DEPTH, self.terrain, 16, 4)

    def landmark(self):
        return [sky.lightning(70, -190, 130), svg.glow(0, -70, 150, PURPLE.mid, 0.8),
                svg.place(buildings.temple(6, DUSK_STONE, PURPLE, IRON, "drama-masks", PURPLE.light), scale=0.58)]

    def prop(self, chance):
        roof = chance.choice((PURPLE, CRIMSON))
        home = svg.place(buildings.house(chance.uniform(60, 90), DUSK_STONE, roof), scale=0.7)
        lamp = [svg.glow(0, -32, 40, ORANGE.mid, 0.6), svg.place(buildings.brazier(DUSK_STONE), scale=0.34)]
        return chance.choice([home, home, lamp, plants.cypress(56, tinted(TEAL, INK, 0.6)),
                              buildings.column(44, 14, DUSK_STONE, DUSK_STONE, True)])


class Styx(Region):
    sky = ("#0a0c20", "#1c2858", "#48a0b4")
    terrain = Ramp("#58b8c4", "#20507c", "#10183c")
    trail = tinted(BONE, BLUE.dark, 0.45)
    islets = tinted(STONE, BLUE.dark, 0.45)
    prop_count = 56

    def distance(self):
        return [sky.stars(-HALF, -HORIZON, WIDTH, 120), peaks(104, tinted(IRON, "#101838", 0.6), seed=11),
                sky.mist(-HALF, HALF, 0, 70, ICE.mid, 0.5)]

    def ground(self):
        return land.sea(-HALF, HALF, 0, DEPTH, self.terrain, 6)

    def landmark(self):
        return [svg.glow(0, -80, 170, TEAL.mid, 0.7),
                svg.place(buildings.temple(6, BASALT, TEAL, SILVER, "daemon-skull", TEAL.light), scale=0.62)]

    def prop(self, chance):
        soul = [svg.glow(0, -14, 34, ICE.mid, 0.6), buildings.flame(28, ICE)]
        ferry = svg.hazed(BLUE.dark, 0.4, svg.place(buildings.galley(IRON), scale=0.45))
        return chance.choice([soul, soul, ferry, stone(chance, self.islets, 46)])

    def air(self):
        return motes(ICE.mid)


REGIONS = (Foothills, SerpentValley, Archipelago, Woods, LavaSea, Gardens, FallenTown, Styx)


def outputs():
    for number, (region, chapter) in enumerate(zip(REGIONS, config.table("pveMap").values()), 1):
        yield Picture(f"{UI}/PVE/chapter/{number}.jpg", (WIDTH, HEIGHT), region(stages_of(chapter["json"])).view())
