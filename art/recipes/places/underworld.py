"""The dark places: the gate of the underworld, the arena before it, and the serpent's cave."""
from kit import svg
from kit.ornaments import grain
from kit.palette import (BONE, BRONZE, CRIMSON, FIRE, GOLD, INK, MARBLE, POISON, PURPLE, STONE, SUNLIGHT, TEAL, Ramp,
                         alpha, tinted)
from kit.scenery import buildings, land, plants, sky
from kit.treasures import crystal

from .place import FAR, HALF, Place, off_road

BASALT = Ramp("#8a6478", "#573a58", "#2e1e38")
CINDERS = Ramp("#e0704c", "#8e3450", "#481c44")
EMBER_CLOUD = Ramp("#ffc08a", "#e8786c", "#a04468")
SUNSET_STONE = tinted(MARBLE, "#e8845c", 0.3)
CAVE_ROCK = Ramp("#4f8c8c", "#2c5664", "#162c40")


def volcano(height):
    cone = svg.path("M-90 0Q-34-34-13-100L-5-96L3-99L13-97Q32-36 92 0z",
                    svg.across(BASALT.light, BASALT.mid, BASALT.dark))
    lava = "M-14-101H14L17-84Q12-90 11-78Q14-56 26-30Q8-52 4-82Q0-70-3-48Q-2-24-10-4" \
           "Q-8-50-7-84Q-14-74-24-56Q-16-80-14-101z"
    return svg.place([svg.glow(0, -100, 70, FIRE.mid, 0.9), cone, svg.clip(cone, svg.path(lava, FIRE))],
                     scale=height / 100)


def crag(chance):
    return land.rock(chance.uniform(40, 90), chance.uniform(30, 90), BASALT, chance.random())


class Underworld(Place):
    sky = ("#241030", "#8a2444", "#ff9440")

    def distance(self):
        smoke = tinted(CINDERS, INK, 0.25)
        return [[sky.cloud(x, y, 420, smoke, x) for x, y in ((-380, -310), (60, -350), (440, -290))],
                land.mountain_range(-FAR, FAR, 200, CINDERS, seed=4), svg.place(volcano(280), -370),
                svg.place(volcano(220), 380), sky.mist(-FAR, FAR, 0, 130, FIRE.mid),
                svg.glow(0, -140, 330, FIRE.mid, 0.6),
                svg.place(buildings.temple(6, BASALT, CRIMSON, BRONZE, "daemon-skull", FIRE.mid), scale=1.15)]

    def ground(self, depth, is_battle):
        lava = [svg.rect(-HALF, 0, 2 * HALF, depth, svg.linear(FIRE.light, (0.15, FIRE.mid), FIRE.dark)),
                grain(-HALF, 0, 2 * HALF, depth, CRIMSON.dark, "0.012 0.07", 1.3)]
        causeway = [(-215, 0), (215, 0), (520, depth), (-520, depth)]
        rocks = land.scatter(crag, 60, HALF, depth, 3, lambda x, y: abs(x) > 250 + y)
        return [lava, rocks, svg.polygon(causeway, None, stroke=BASALT.dark, stroke_width=12),
                svg.clip(svg.polygon(causeway, INK), land.paving(HALF, depth, BASALT)),
                svg.place(svg.glow(0, 0, 260, FIRE.mid, 0.5), scale=(1, 0.5)),
                svg.mirrored([svg.place(buildings.brazier(BASALT), 205 + y, y, 0.6 + y / 300) for y in (20, 130)])]

    def foreground(self, depth):
        return [svg.place(land.rock(190, 380, tinted(BASALT, INK, 0.4), 2), 0, depth + 10),
                svg.place(land.rock(170, 110, tinted(BASALT, INK, 0.3), 4), 110, depth + 20)]

    def air(self, top, depth):
        return sky.motes(-HALF, top, 2 * HALF, depth - top, FIRE.mid, 50)


class Arena(Place):
    """The first battles are fought here, and all those outside the campaign."""

    sky = ("#54348c", "#e8647c", "#ffd684")
    gloom = CRIMSON.dark

    def distance(self):
        banners = [svg.place(buildings.banner(84, CRIMSON), x, -100) for x in range(-384, 385, 256)]
        wall = svg.place([buildings.arcade(15, SUNSET_STONE), banners], 810, 0, 1.25)
        return [sky.sun(0, -150, 70, GOLD.light),
                [sky.cloud(x, y, 380, EMBER_CLOUD, x)
                 for x, y in ((-480, -215), (520, -240), (-1000, -250), (990, -190))],
                land.mountain_range(-FAR, FAR, 210, tinted(CINDERS, "#d880a0", 0.45), seed=4), svg.mirrored(wall),
                buildings.temple(8, SUNSET_STONE, CRIMSON, emblem="crossed-swords", light=FIRE.mid)]

    def ground(self, depth, is_battle):
        return [land.paving(HALF, depth, Ramp("#f8d8a8", "#d4a078", "#96604e"), 11),
                svg.rect(-HALF, 0, 2 * HALF, 46, svg.linear(alpha(CRIMSON.dark, 0.35), alpha(CRIMSON.dark, 0))),
                svg.place(svg.glow(0, 0, 460, SUNLIGHT, 0.45), y=110, scale=(1, 0.45)),
                svg.fade(0.36, svg.place(land.mosaic(depth, CRIMSON.mid), y=depth * 0.42))]

    def foreground(self, depth):
        return [svg.place(buildings.brazier(SUNSET_STONE), 62, 60, 0.95),
                svg.place(buildings.column(150, 58, SUNSET_STONE, broken=True), 30, depth - 50),
                svg.place(land.rock(90, 46, SUNSET_STONE, 3), 90, depth - 26)]

    def air(self, top, depth):
        return sky.motes(-HALF, top, 2 * HALF, depth - top, FIRE.mid, 22)


def serpent_gate():
    """A stone cobra whose open jaws are the way on."""
    stone = tinted(STONE, TEAL.dark, 0.5)
    hood = "M0-320C90-320 190-250 180-150C172-80 120-40 120 0H0z"
    ribs = [svg.line(f"M70 {y}Q130 {y - 22} {172 - abs(y + 160) * 0.36} {y - 4}", alpha(INK, 0.35), 4)
            for y in range(-240, -50, 32)]
    head = "M0-290C50-290 96-256 98-205C98-150 80-60 70 0H0z"
    half = [svg.path(hood, tinted(stone, INK, 0.25)), svg.line(hood[:-3]), ribs,
            svg.path(head[:-2] + "-1V-290z", stone), svg.line(head[:-3]),
            svg.path("M-2-178Q50-190 72-166Q66-70 50 0H-2z", svg.linear(INK, POISON.mid, POISON.light)),
            svg.path("M34-182L60-176Q60-130 44-98Q46-140 34-182z", BONE, 2), svg.glow(54, -226, 48, POISON.light),
            svg.path("M28-214Q46-244 80-242Q72-210 28-214z", POISON.light, 2), svg.ellipse(55, -227, 3, 11, INK),
            svg.ellipse(12, -200, 3, 5, INK)]
    return [svg.mirrored(half), svg.glow(0, -20, 150, POISON.light, 0.6), buildings.steps(250, 2, 8, stone)]


class SerpentCave(Place):
    sky = ("#0e1628", "#1a4450", "#4ca084")

    def distance(self):
        def spikes(height, colours, seed):
            return svg.place(land.mountain_range(-3 * FAR // 2, 3 * FAR // 2, height, colours, seed=seed),
                             scale=(0.33, 1))

        far = tinted(CAVE_ROCK, "#3c8878", 0.5)
        return [spikes(300, far, 1), svg.place(spikes(220, far, 7), y=-430, scale=(1, -1)), spikes(170, CAVE_ROCK, 2),
                svg.place(spikes(140, tinted(CAVE_ROCK, INK, 0.5), 3), y=-430, scale=(1, -1)),
                sky.mist(-FAR, FAR, 0, 120, TEAL.light, 0.4), svg.glow(0, -160, 340, TEAL.mid, 0.5), serpent_gate()]

    def ground(self, depth, is_battle):
        def litter(chance):
            return chance.choice([land.rock(50, 34, CAVE_ROCK, chance.random()), plants.mushroom(POISON),
                                  [svg.glow(0, -20, 70, PURPLE.light, 0.4), svg.place(crystal(PURPLE), y=-26)]])

        return [svg.rect(-HALF, 0, 2 * HALF, depth, svg.linear(CAVE_ROCK.light, (0.3, CAVE_ROCK.mid), CAVE_ROCK.dark)),
                grain(-HALF, 0, 2 * HALF, depth, INK, "0.01 0.06", 0.5),
                svg.clip(land.road(depth, CAVE_ROCK, 200), land.paving(HALF, depth, tinted(CAVE_ROCK, BONE.mid, 0.3))),
                svg.place(svg.glow(0, 0, 240, POISON.light, 0.45), scale=(1, 0.5)),
                land.scatter(litter, 46, HALF, depth, 5, off_road)]

    def foreground(self, depth):
        return [svg.place(land.rock(170, 460, tinted(CAVE_ROCK, INK, 0.45), 2), 0, depth + 10),
                svg.glow(100, depth - 70, 150, TEAL.light, 0.4), svg.place(crystal(TEAL), 100, depth - 55, 2)]

    def air(self, top, depth):
        return sky.motes(-HALF, top, 2 * HALF, depth - top, POISON.mid, 34)
