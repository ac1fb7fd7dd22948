"""The prelude: night falls on Olympus, Typhon rises, and the gods step forward."""
from kit import svg
from kit.armature import Armature, armature_path
from kit.ornaments import meander
from kit.outputs import Data, Picture
from kit.palette import BLACK, CREAM, CRIMSON, FIRE, GOLD, NIGHT, PURPLE, WHITE
from kit.scenery import land, sky
from recipes.figures.beasts import dragon
from recipes.places.olympus import Olympus
from recipes.places.place import HALF

from .cast import god

FOLDER = "newSource/cgEffect"
WINDOW = (1136, 640)
LENGTH = 6.67
THUNDER = 1.7
# name, where the god comes to stand, size and when
GODS = (("bosaidong", -420, -150, 1.25, 3.9), ("zhousi", -290, -170, 1.4, 3.7), ("yadianna", -140, -205, 1.6, 3.5))
CAPTIONS = (("众神之山，已安宁了一千年。", 0.2, 1.6), ("直到万魔之父提丰，挣脱了深渊的锁链。", 1.9, 3.6),
            ("拿起武器吧——为了奥林匹斯！", 3.9, 6.4))


def picture(name):
    return f"{FOLDER}/{name}"


def night():
    width, height = WINDOW
    return [svg.rect(0, 0, width, height, svg.linear(BLACK, NIGHT.mid, PURPLE.dark)), sky.stars(0, 0, width, 520, 170),
            svg.place(svg.hazed(BLACK, 0.6, land.mountain_range(0, width, 150, NIGHT, seed=4)), y=height),
            land.vignette(0, 0, width, height, BLACK, 0.6)]


def olympus(is_burning):
    width, height = WINDOW
    view = svg.place(Olympus().view(420, 0.85, height=height), width / 2 - HALF)
    if not is_burning:
        return view
    return [svg.hazed("#3a0c30", 0.68, view), svg.glow(860, 380, 460, CRIMSON.mid, 0.6),
            [sky.lightning(x, 0, 300, seed=x) for x in (240, 690, 1010)], sky.motes(0, 0, width, height, FIRE.mid, 70)]


def typhon():
    still = dragon().still()
    left, top, right, bottom = still.bounds()
    zoom = min(600 / (right - left), 500 / (bottom - top))
    return still.at((left + right) / 2 * zoom, -(top + bottom) / 2 * zoom, size=zoom, stretch=-1).markup


def backdrop():
    armature = Armature()
    camera = armature.bone("camera").part(picture("peace.jpg"))
    storm = camera.bone("storm", opacity=0).part(picture("storm.jpg"), order=1)
    shakes = {THUNDER + beat * 0.07: 9 * (-1) ** beat * (1 - beat / 16) for beat in range(17)}
    (armature.movement("story", LENGTH)
     .animate(camera, scale={0: 1.22, LENGTH: (1.04, "out")}, x={0: 0, THUNDER - 0.05: 0, **shakes})
     .animate(storm, opacity={0: 0, THUNDER: 0, THUNDER + 0.1: 1}))
    return armature


def cast():
    armature = Armature()
    beast = armature.bone("typhon", x=250).part(picture("typhon.png"))
    gods = [armature.bone(name, y=y, scale=size / 1.6).part(picture(f"{name}.png"), (0.5, 0.1), 1) for name, _, y, size, _ in GODS]
    flash = armature.bone("flash", scale=150, opacity=0).part(picture("white.png"), order=2)
    story = armature.movement("story", LENGTH)
    story.animate(beast, y={0: -640, THUNDER: -640, THUNDER + 1.3: (-20, "out"), LENGTH: 10},
                  scale={0: 1, 5.2: 1, 5.5: (1.14, "out"), LENGTH: 1.2})
    for bone, (_, x, _, _, arrival) in zip(gods, GODS):
        story.animate(bone, x={0: -800, arrival: -800, arrival + 0.45: (x, "out"), 5.9: x + 10, LENGTH: (x + 190, "in")})
    story.animate(flash, opacity={0: 0, THUNDER - 0.05: 0, THUNDER + 0.05: 1, THUNDER + 0.5: 0, 6.1: 0, LENGTH: 1})
    return armature


def mask():
    """The bars above and below the picture, with the narrator's words; it opens from black."""
    armature = Armature()
    black = armature.bone("black", scale=150, tint=BLACK).part(picture("white.png"))
    armature.bone("bottom", y=-280).part(picture("bar.png"), order=1)
    armature.bone("top", y=290, scale_y=-1).part(picture("bar.png"), order=1)
    lines = [armature.bone(f"line{n}", y=-284).part(picture(f"line{n}.png"), order=2) for n in range(len(CAPTIONS))]
    story = armature.movement("story", LENGTH + 0.2).animate(black, opacity={0: 1, 0.6: 0})
    for bone, (_, start, end) in zip(lines, CAPTIONS):
        story.animate(bone, opacity={0: 0, start: 0, start + 0.2: 1, end: 1, end + 0.2: 0})
    return armature


def outputs():
    yield Picture(picture("night.jpg"), WINDOW, night())
    yield Picture(picture("peace.jpg"), WINDOW, olympus(False))
    yield Picture(picture("storm.jpg"), WINDOW, olympus(True))
    yield Picture.centred(picture("typhon.png"), (620, 520), typhon())
    for name, *_ in GODS:
        yield Picture.centred(picture(f"{name}.png"), (400, 400), god(name, 0, 160, 1.6))
    yield Picture(picture("white.png"), (8, 8), svg.rect(0, 0, 8, 8, WHITE))
    yield Picture(picture("bar.png"), (WINDOW[0], 80), [svg.rect(0, 0, WINDOW[0], 80, BLACK), meander(0, 3, WINDOW[0], 12, GOLD.dark)])
    for index, (words, _, _) in enumerate(CAPTIONS):
        yield Picture.centred(picture(f"line{index}.png"), (640, 40), svg.text(words, 0, 0, 28, CREAM, font=svg.SERIF))
    for name, armature in {"CGcc2": backdrop(), "CGcc1": cast(), "cgBgMask": mask()}.items():
        yield Data(armature_path("cgEffect", name), armature.data())
