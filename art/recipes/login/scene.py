"""The login scene: the gods on their floating isles at dawn, and the pictures of its panels."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, sprig
from kit.outputs import Data, Picture
from kit.palette import BLUE, CREAM, CRIMSON, GOLD, INK, PINK, RED, SUNLIGHT, WHITE, alpha
from kit.particles import Particles, particle_path
from kit.paths import UI
from kit.plates import ribbon
from kit.scenery import buildings, land, plants, sky
from recipes.effects import shapes
from recipes.places.olympus import PEAKS

from .cast import god

WINDOW = (1136, 640)
HALF = WINDOW[0] // 2
DAWN = ("#3b4fb8", "#8f7fdc", "#ffb0a0", "#ffe6a8", "#fff4d8")
# name, x, y, size; those on the right face left. All stand inside the middle 960 that every window shows.
LEFT = (("yueshen", -400, -84, 0.85), ("bosaidong", -285, -76, 0.92), ("aruisi", -385, 150, 1.2), ("yadianna", -245, 168, 1.4))
RIGHT = (("meishen", 400, -84, 0.85), ("mushi", 285, -76, 0.92), ("houyi", 385, 150, 1.2), ("zhousi", 245, 168, 1.4))


def olympus():
    summit = [svg.glow(0, -120, 260, SUNLIGHT, 0.9), land.floating_island(400, seed=4),
              svg.mirrored(svg.place(plants.cypress(130), 170, 4)), svg.place(buildings.temple(), scale=0.86)]
    return [svg.place(svg.rays(820, WHITE, 20, 0.4), y=-60), sky.sun(0, -110, 70),
            svg.place(svg.hazed(DAWN[2], 0.35, land.mountain_range(-HALF, HALF, 230, PEAKS, True, 6)), y=170),
            [sky.cloud_bank(-HALF, HALF, y, 40, seed=y) for y in (150, 220)],
            svg.place(summit, y=20),
            [sky.cloud(x, y, width, seed=x) for x, y, width in ((-430, -230, 250), (440, -215, 280), (-210, -130, 130))],
            sky.birds(230, -200, alpha(INK, 0.55), seed=2)]


def company(gods, side):
    """Two gods on a far isle and two on a near one."""
    rows = []
    for pair, width in ((gods[:2], 300), (gods[2:], 390)):
        middle = (pair[0][1] + pair[1][1]) / 2
        isle = svg.place(land.floating_island(width, seed=width + side), middle, pair[0][2] + 4)
        rows += [isle, svg.place(plants.bush(70, blossom=PINK, seed=side), middle + side * width * 0.4, pair[0][2] + 6),
                 [god(*placed, facing=-side) for placed in pair]]
    return rows


def backdrop():
    width, height = WINDOW
    return [svg.rect(-HALF, -height / 2, width, height, svg.linear(*DAWN)), sky.stars(-HALF, -height / 2, width, 130, 50),
            olympus(), company(LEFT, -1), company(RIGHT, 1), sky.cloud_bank(-HALF, HALF, 290, 46, seed=9),
            svg.rect(-HALF, 150, width, 170, svg.linear(alpha(BLUE.dark, 0), alpha(BLUE.dark, 0.4)))]


def notice_heading():
    return [svg.mirrored(svg.place(sprig(80), 190, 2)), ribbon(380, 62, CRIMSON),
            glyph("trumpet-flag", -118, -8, 38, GOLD, ink=1.5), lettering("众神信使", 18, -8, 30)]


def outputs():
    yield Picture.centred(f"{UI}/login/login_bg.jpg", WINDOW, backdrop())
    yield Picture.centred(f"{UI}/login/texiao1.png", (72, 72), [svg.glow(0, 0, 30, WHITE, 0.8), svg.sparkle(0, 0, 34)])
    yield Picture.centred(f"{UI}/login/texiao2.png", (360, 360), svg.glow(0, 0, 180, SUNLIGHT, 0.3))
    yield Picture.centred(f"{UI}/login/texiao3.png", (500, 500), svg.rays(250, SUNLIGHT, 16, 0.8))
    yield Picture.centred(f"{UI}/login/recommend.png", (32, 32), [svg.circle(0, 0, 13, RED, 1.5), svg.text("荐", 0, 0, 16, CREAM)])
    yield Picture.centred(f"{UI}/huodong/notice.png", (570, 84), notice_heading())
    sparks = Particles().emitter(shapes.TWINKLE.path, blend="add", warm=True, rate=26, life=(1, 1.8), radius=(60, 120),
                                 direction=(0, 360), speed=(60, 150), size=(14, 34), spin=(-90, 90),
                                 opacity=(0, 1, 1, 0), tint=[SUNLIGHT])
    yield Data(particle_path("getNewCard"), sparks.data())
