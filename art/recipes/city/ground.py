"""The nearest ring, on which the buildings stand: from snow in the west through meadows to embers in the east."""
import json
import random
import re

from kit import svg, treasures
from kit.outputs import Picture
from kit.palette import (BLUE, FIRE, GOLD, ICE, INK, LEAF, MARBLE, PINK, PURPLE, SEA, STONE, WHITE, YELLOW, Ramp, alpha,
                         mix, tinted)
from kit.scenery import buildings, land, plants, sky
from pipeline.recipes import PROJECT
from recipes.places.olympus import FLAGSTONES

from . import ring
from .halls import BASALT, FROST
from .masonry import FOLDER, drum, inked

REACH = 37
SNOW_LINE, ASH_LINE = -19.5, 16.5
RIVER = -18.6
AUTUMN = Ramp("#ffd27a", "#f08a3a", "#a8402c")
SNOWY = Ramp(WHITE, "#b8dcdc", "#4c8496")
CINDER = tinted(BASALT, PINK.light, 0.36)
CREST = ring.waves(226, (7, 13, 0.2), (4, 5.3, 0))
ROAD = ring.waves(96, (9, 17, 0.75))


def _sites():
    """The (angle, height, radius) of each square in the layout, so that the ground follows its buildings."""
    text = (PROJECT / "assets/newSource/mainSceneNew.json").read_text(encoding="utf-8")
    main_ring = json.loads(re.sub(r"//.*", "", text))["children"][-1]
    for spoke in main_ring["children"]:
        for square in (child for child in spoke.get("children", ()) if child.get("name") == "square"):
            yield spoke["rotation"], square["at"][1] - ring.HUB_DEPTH, square["size"][0] / 2


def _by_climate(angle, snow, meadow, ash):
    return snow if angle < SNOW_LINE else ash if angle > ASH_LINE else meadow


def _climates(snow, meadow, autumn, ash):
    return ring.along((SNOW_LINE - 1.5, snow), (SNOW_LINE + 2.5, meadow), (9, meadow), (14, autumn),
                      (ASH_LINE + 3, ash))


def _soil():
    """Terraces that darken towards the viewer."""
    yield ring.band(CREST, lambda _: -40, REACH, _climates("#f4faff", "#b4e270", "#dcd070", "#a884a4"),
                    stroke=alpha(LEAF.dark, 0.5), stroke_width=1.5)
    for step, height in enumerate((196, 158, 70)):
        shade = _climates(*(alpha(colour, 0.24) for colour in ("#9cc0f0", "#3c9c48", "#b0843c", "#4c3468")))
        yield ring.band(ring.waves(height, (8, 9 + step * 2, step / 3), (3, 3.1, 0)), lambda _: -40, REACH, shade)


def _paving(angle):
    """The road's stone, which changes little by little where climates meet."""
    cold, hot = (min(1, max(0, share)) for share in ((SNOW_LINE + 3 - angle) / 5, (angle - ASH_LINE + 4) / 7))
    return Ramp(*(mix(mix(mild, frozen, cold), burnt, hot) for mild, frozen, burnt in zip(FLAGSTONES, FROST, CINDER)))


def _road(chance):
    mortar = _climates("#a8b8dc", "#b0926c", "#a8805c", "#54406c")
    yield svg.line(svg.through(ring.trace(ROAD, -REACH, REACH)), mortar, 46)
    for row, offset in enumerate((15, 0, -15)):
        for step in range(-REACH * 5 // 4, REACH * 5 // 4):
            angle = (step + row / 2) * 0.8
            stone = _paving(angle)
            slab = svg.rect(-14.8, -6.4, 29.6, 12.8, mix(stone.light, stone.mid, chance.random()), radius=3)
            yield ring.stand(slab, angle, ROAD(angle) + offset)


def _square(angle, height, radius):
    stone = _by_climate(angle, FROST, MARBLE, CINDER)
    drop = height - ROAD(angle) - 20
    stairs = [svg.place(buildings.slab(0, 62 + y * 0.4, 8, stone), y=y) for y in range(int(drop), 20, -7)]
    return ring.stand([svg.shadow(6, 10, radius * 1.2, radius * 0.34), stairs, drum(7, radius, 7, stone, squash=0.22),
                       svg.fade(0.5, land.mosaic(radius * 0.95, squash=0.22))], angle, height)


def _river():
    course = svg.smooth(ring.point(RIVER + bend, height) for bend, height in
                        ((0.1, 222), (-0.3, 190), (0.3, 150), (0, 100), (-0.4, 50), (0, -20)))
    return [svg.line(course, colour, width, stroke_linecap="butt") for colour, width in
            ((FROST.dark, 40), (SEA.mid, 34), (SEA.light, 16))] + [
        svg.line(course, alpha(WHITE, 0.8), 2, stroke_dasharray="12 22")]


def _spring():
    fall = [svg.rect(-15, -44, 30, 46, svg.linear(SEA.mid, ICE.mid, WHITE), radius=5),
            svg.line("M-8-38v22M1-32v24M8-40v18", WHITE, 1.6)]
    cheeks = svg.mirrored(svg.place(land.rock(40, 46, FROST, 6), 30, 2))
    return ring.stand([land.rock(84, 66, FROST, 3), fall, cheeks, sky.cloud(0, 8, 56)], RIVER + 0.1, 214)


def _bridge():
    rail = [[svg.place(buildings.slab(0, 7, 17), x) for x in range(-36, 37, 18)], buildings.slab(-13, 86, 5)]
    return [ring.stand(rail, RIVER, ROAD(RIVER) + offset) for offset in (20, -26)]


def _pool(angle, height, radius, colours, bank):
    return ring.stand([svg.ellipse(0, 1, radius + 5, radius * 0.22 + 4, bank.dark),
                       svg.ellipse(0, 0, radius, radius * 0.22, svg.radial(*colours)),
                       svg.line(f"M{-radius / 2} -2h{radius / 3}M0 4h{radius / 2}", alpha(WHITE, 0.7), 1.6)],
                      angle, height)


def _tree(angle, chance):
    seed, height = chance.randrange(99), chance.uniform(54, 80)
    if angle > ASH_LINE + 1:
        return chance.choice((land.rock(height * 0.6, height * 0.7, BASALT, seed), plants.tree(height, PURPLE, BASALT)))
    if angle < SNOW_LINE or chance.random() < 0.45:
        return plants.cypress(height * 1.1, _by_climate(angle, SNOWY, LEAF, AUTUMN))
    return plants.tree(height * 0.9, AUTUMN if angle > 10 else chance.choice((LEAF, LEAF, PINK)), seed=seed)


def _undergrowth(angle, chance):
    seed = chance.randrange(99)
    return chance.choice(_by_climate(
        angle, (land.rock(18, 11, FROST, seed), plants.tuft(SNOWY), svg.sparkle(0, 0, 6)),
        (plants.tuft(), plants.tuft(), plants.flower(), plants.flower(YELLOW), plants.flower(MARBLE)),
        (land.rock(20, 13, BASALT, seed), plants.tuft(AUTUMN), svg.line("M-14 0l9-3l6 4l12-3", FIRE.mid, 1.8))))


def _strewn(draw, count, heights, chance, scale=1):
    places = sorted(((chance.uniform(*heights), -REACH + 2 * REACH * (index + chance.random()) / count)
                     for index in range(count)), reverse=True)
    return [ring.stand(draw(angle, chance), angle, height, scale) for height, angle in places if abs(angle - RIVER) > 1]


def _hedge(angle, chance):
    leaves = _by_climate(angle, SNOWY, AUTUMN if angle > 11 else LEAF, tinted(PURPLE, INK, 0.3))
    blossom = leaves is LEAF and chance.choice((PINK, YELLOW, None))
    return plants.bush(chance.uniform(44, 70), leaves, blossom, chance.randrange(99))


def _panorama():
    chance = random.Random(7)
    clouds = [ring.stand(sky.cloud(0, 0, 190, seed=step), step * 2.6, -22 + step % 2 * 10) for step in range(-14, 15)]
    return [_soil(), _river(), _strewn(_undergrowth, 260, (126, 210), chance, 0.75),
            _strewn(_tree, 56, (196, 220), chance), _spring(), _road(chance), _bridge(),
            [_square(*site) for site in _sites()], _strewn(_undergrowth, 170, (26, 62), chance),
            _strewn(_hedge, 40, (8, 24), chance), _pool(-26.2, 58, 74, ICE, FROST), _pool(20.8, 134, 40, FIRE, BASALT),
            _pool(27.4, 54, 70, FIRE, BASALT), clouds]


def _fountain():
    jets = svg.mirrored(svg.line("M0-62Q14-84 24-46M0-44Q32-58 38-12", alpha(ICE.mid, 0.9), 3))
    water = svg.radial(SEA.light, SEA.mid)
    return [inked(drum(0, 50, 12), svg.ellipse(0, -12, 43, 7.5, water), svg.place(buildings.column(32, 13), y=-11),
                  drum(-40, 25, 6, GOLD, water), svg.place(buildings.amphora(BLUE), y=-45, scale=0.34)), jets]


def _outcrop(stone, crystal):
    return inked(svg.place(treasures.crystal(crystal), 0, -48, 1.4), svg.place(land.rock(50, 26, stone, 1), -20, 0),
                 svg.place(land.rock(40, 20, stone, 4), 24, 2))


def outputs():
    yield from ring.tiles("ground", 7, -12, 330, _panorama())
    for name, body in (("fountain", _fountain()), ("iceCrystals", _outcrop(FROST, ICE)),
                       ("fireCrystals", _outcrop(tinted(STONE, INK, 0.3), FIRE))):
        yield Picture(f"{FOLDER}/{name}.png", (120, 120), body, (60, 104))
