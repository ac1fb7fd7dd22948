"""The four depths behind the buildings: the town on its hills, the sea of clouds, the mountain and the sky."""
import random

from kit import svg
from kit.outputs import Picture
from kit.palette import (BLUE, FIRE, GOLD, ICE, INK, LEAF, MARBLE, ORANGE, PINK, PURPLE, RED, SKY, SUNLIGHT, TEAL,
                         WHITE, Ramp, alpha, tinted)
from kit.scenery import buildings, land, plants, sky
from recipes.places.olympus import PEAKS

from . import ring
from .masonry import FOLDER, crag

DUSK_PEAKS = Ramp("#e0b4dc", "#9478c4", "#54449c")
DUSK_CLOUD = Ramp("#fff0ec", "#fad0e0", "#c8a0dc")
FAR_LEAF = tinted(LEAF, SKY.mid, 0.3)
HILLTOPS = ring.waves(302, (17, 14, 0.68), (7, 5.9, 0.3))


def _townhouse(chance):
    roof = chance.choice((ORANGE, ORANGE, RED, BLUE))
    if chance.random() < 0.16:
        return svg.place(buildings.rotunda(roof=chance.choice((BLUE, GOLD))), scale=0.2)
    if chance.random() < 0.4:
        return plants.cypress(chance.uniform(30, 44), FAR_LEAF)
    return svg.place(buildings.house(chance.choice((60, 80)), roof=roof), scale=0.42)


def _town():
    chance = random.Random(3)
    slopes = ring.along((-20, "#dcecfc"), (-14, "#86cc90"), (8, "#86cc90"), (14, "#b8a890"), (19, "#8468a8"))
    yield ring.band(HILLTOPS, lambda _: 190, 32, slopes, stroke=alpha(WHITE, 0.6), stroke_width=2)
    yield ring.band(ring.waves(268, (9, 8, 0.1)), lambda _: 190, 32, alpha(TEAL.dark, 0.16))
    for drop in (3, 22, 42):
        for angle in (step * 0.75 + chance.uniform(-0.25, 0.25) for step in range(-22, 20)):
            if chance.random() < 0.75:
                yield ring.stand(_townhouse(chance), angle, HILLTOPS(angle) - drop)
    for angle in (side * (17 + step * 0.7) for side in (-1, 1) for step in range(20)):
        leaves = tinted(FAR_LEAF, WHITE, 0.55) if angle < 0 else DUSK_PEAKS
        yield ring.stand(plants.cypress(chance.uniform(24, 42), leaves), angle, HILLTOPS(angle) - chance.uniform(2, 22))


def _cloud_colours(angle):
    dusk = min(1, max(0, (angle - 4) / 12))
    return Ramp(*(tinted(sky.CLOUD, shade, dusk)[index] for index, shade in enumerate(DUSK_CLOUD)))


def _cloud_sea():
    chance = random.Random(5)
    for height in (326, 296, 266):
        for angle in (step * 2.2 + chance.uniform(-0.5, 0.5) for step in range(-14, 15)):
            heap = sky.cloud(0, 0, chance.uniform(190, 250), _cloud_colours(angle), chance.randrange(99))
            yield ring.stand(heap, angle, height + chance.uniform(-6, 6))


def _volcano():
    cone = svg.path("M-220 0Q-70-90-36-190H36Q70-90 220 0z", svg.across(DUSK_PEAKS.mid, DUSK_PEAKS.dark))
    lava = "M-34-190Q-40-160-52-140Q-30-150-20-170Q-18-130-4-96Q8-140 12-168Q26-150 46-146Q38-170 34-190z"
    shade = svg.path("M20-190H36Q70-90 220 0H60L34-70L44-110z", alpha(INK, 0.22))
    streams = svg.line("M-50-142Q-70-110-66-88T-92-44M-4-100Q-12-70 2-48M44-148Q52-120 72-100", FIRE.mid, 3.5)
    return [svg.glow(0, -188, 70, FIRE.mid), cone, shade, streams,
            svg.path(lava, svg.linear(FIRE.light, FIRE.mid, FIRE.dark)), svg.ellipse(0, -190, 36, 6, FIRE.light)]


def _mountains():
    chance = random.Random(11)
    for step in (*range(-8, 9, 2), *range(-7, 9, 2)):
        angle, behind = step * 3.3 + chance.uniform(-0.7, 0.7), step % 2 == 0
        colours = tinted(DUSK_PEAKS if angle > 7 else PEAKS, SKY.light, 0.35 if behind else 0.05)
        height = chance.uniform(150, 200) if behind else chance.uniform(110, 150)
        yield ring.stand(land.mountain(height * 2.6, height, colours, angle < 12, step + 20), angle, 300)
    yield ring.stand(_volcano(), 15.5, 290)
    yield ring.stand(land.mountain(620, 250, PEAKS, True, 8), -17, 296)


def _olympus():
    """The peak and the palace of the gods on its crown of cloud."""
    palace = [svg.mirrored(svg.place(buildings.rotunda(roof=GOLD), 250, 0, 0.72)), buildings.temple(accent=GOLD)]
    return [svg.glow(0, -236, 84, SUNLIGHT), land.mountain(640, 290, PEAKS, True, 2), svg.place(palace, 0, -226, 0.3),
            [sky.cloud(x, y, width, seed=seed) for seed, (x, y, width) in
             enumerate(((-78, -208, 130), (80, -208, 130), (0, -200, 150)))]]


def _isle(width, building, stone, turf, seed):
    trees = [svg.place(plants.cypress(width * 0.3, turf), side * width * 0.38, 2) for side in (-1, 1)]
    fall = svg.rect(width * 0.14, 4, width * 0.07, width * 0.6, svg.linear(ICE.mid, (0.5, WHITE), alpha(WHITE, 0)))
    return svg.hazed(SKY.light, 0.14, crag(width, width * 0.48, stone, turf, seed), fall, trees,
                     svg.place(building, scale=width / 440))


def _isles():
    ruin = [svg.place(buildings.column(height, 34, broken=height < 200), x)
            for x, height in ((-80, 130), (0, 220), (80, 170))]
    return (_isle(116, ruin, PEAKS, tinted(LEAF, WHITE, 0.6), 1),
            _isle(130, buildings.rotunda(roof=BLUE), PEAKS, LEAF, 2),
            _isle(120, buildings.temple(4, accent=RED), PEAKS, LEAF, 3),
            _isle(110, buildings.rotunda(roof=PURPLE), DUSK_PEAKS, PINK, 4))


def _horizon():
    """The light low in the sky. It is smooth, so it is drawn a tenth of its size."""
    fade = svg.radial((0.87, WHITE), (0.92, "#787878"), (1, "#000000"))
    dawn = ring.along((-20, "#eafcff"), (4, "#d4f4ff"), (12, "#ffd0f4"), (20, "#ff9c9c"))
    glow = svg.mask(svg.circle(0, 0, 2860, fade), svg.rect(-1500, -2860, 3000, 900, dawn))
    return Picture(f"{FOLDER}/horizon.png", (280, 80), svg.place(glow, scale=0.1), (140, 286))


def _rainbow():
    return [svg.circle(0, 0, 230 - index * 7, None, stroke=alpha(colours.mid, 0.4), stroke_width=7.5)
            for index, colours in enumerate((RED, ORANGE, GOLD, LEAF, BLUE, PURPLE))]


def _sky_pictures():
    yield "sun", (240, 240), [svg.glow(0, 0, 118, SUNLIGHT), svg.circle(0, 0, 33, svg.radial((0.7, WHITE), GOLD.light))]
    yield "sunRays", (240, 240), svg.rays(119, SUNLIGHT, 14, 0.6)
    yield "moon", (240, 240), sky.moon(0, 0, 29)
    yield "stars", (520, 200), list(sky.stars(-250, -90, 500, 180, 64))
    yield "rainbow", (480, 240), svg.place(svg.blur(2, _rainbow()), y=120)
    yield "cloud", (220, 80), sky.cloud(0, 36, 210, seed=4)
    yield "duskCloud", (220, 80), sky.cloud(0, 36, 210, DUSK_CLOUD, 9)
    yield "birds", (140, 64), sky.birds(-52, 0, MARBLE.light)
    yield "galley", (130, 110), svg.place([buildings.galley(), sky.cloud(0, 18, 170, seed=2)], y=34, scale=0.72)


def outputs():
    yield from ring.tiles("town", 6, 196, 388, _town())
    yield from ring.tiles("clouds", 6, 256, 412, _cloud_sea())
    yield from ring.tiles("peaks", 5, 316, 552, _mountains())
    yield Picture(f"{FOLDER}/olympus.png", (600, 280), _olympus(), (300, 320))
    yield Picture(f"{FOLDER}/aqueduct.png", (230, 56), svg.place(buildings.arcade(8), scale=0.43), (115, 52))
    yield _horizon()
    yield from (Picture.centred(f"{FOLDER}/isle{number}.png", (150, 180), body)
                for number, body in enumerate(_isles(), 1))
    yield from (Picture.centred(f"{FOLDER}/{name}.png", size, body) for name, size, body in _sky_pictures())
