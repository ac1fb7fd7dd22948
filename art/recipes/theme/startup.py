"""The logo, the splash mark, the loading screen and the waiting spinner."""
from kit import svg
from kit.ornaments import gem, leaf, lettering, meander, metal, orb, wing, wreath
from kit.outputs import Picture
from kit.palette import BLUE, CREAM, CRIMSON, GOLD, INK, MARBLE, NIGHT, PURPLE, SUNLIGHT, WHITE, YELLOW, alpha
from kit.paths import UI
from kit.plates import ribbon
from kit.treasures import BOLT
from recipes.places.olympus import Olympus
from recipes.places.place import HALF

LOGO = (560, 320)
WINDOW = (1136, 640)
LOADING = (1136, 768)
EDITIONS = {"logo": (BLUE, CRIMSON), "logo2": (CRIMSON, BLUE), "logo3": (PURPLE, CRIMSON)}


def logo(field, cloth):
    keys = svg.around(meander(-9, -80, 18, 11, GOLD.mid), 26)
    shield = [svg.mirrored(svg.place(wing(MARBLE, 0.8), 78, -4, 2.9, 4)), svg.circle(0, 0, 94, metal(), 3),
              svg.circle(0, 0, 85, field.dark, 2), keys, svg.circle(0, 0, 64, orb(field), 2),
              svg.glow(0, -14, 70, SUNLIGHT, 0.8), svg.place(svg.path(BOLT, YELLOW, 1.1), 0, -32, 2.6, 10)]
    name = lettering("ZARNO", 0, 36, 112, font=svg.SERIF, rim=GOLD.dark, letter_spacing=2)
    motto = [ribbon(340, 54, cloth),
             svg.text("奥林匹斯物语", 3, -6, 26, CREAM, 2, font=svg.SERIF, letter_spacing=6)]
    return [svg.drop_shadow(svg.place(shield, y=-40), svg.place(motto, y=122), name, dy=4, softness=4),
            svg.sparkle(-186, -2, 16), svg.sparkle(172, 4, 11)]


def splash_mark():
    """Shown on white."""
    return [svg.place([wreath(74, ink=1.6), svg.circle(0, 0, 50, NIGHT),
                       svg.place(svg.path(BOLT, GOLD), scale=1.2)], y=-34),
            svg.text("ZARNO", 5, 104, 40, NIGHT.mid, font=svg.SERIF, letter_spacing=10)]


def loading_screen():
    """Drawn for the default window and stretched to the picture's size, since it is shown squeezed into the window."""
    width, height = WINDOW
    dusk = svg.rect(0, height - 170, width, 170, svg.linear(alpha(INK, 0), alpha(INK, 0.7)))
    scene = [svg.place(Olympus().view(500, 0.8, height=height), width / 2 - HALF), dusk,
             svg.place(logo(*EDITIONS["logo"]), width / 2, 136, 0.76)]
    return svg.place(scene, scale=(1, LOADING[1] / height))


def spinner_ring():
    """Leaves chase each other round a dark disc, on which the caption stays readable."""
    leaves = [svg.fade(0.25 + index / 20, svg.place(svg.place(leaf(24), -8, -56, angle=72), angle=index * 21))
              for index in range(16)]
    return [svg.circle(0, 0, 70, alpha(INK, 0.72)),
            svg.circle(0, 0, 45, None, stroke=alpha(GOLD.mid, 0.5), stroke_width=1.2), leaves,
            svg.place([svg.glow(0, -57, 16, WHITE), gem(0, -57, 5, BLUE)], angle=338)]


def outputs():
    for name, colours in EDITIONS.items():
        yield Picture.centred(f"{UI}/login/{name}.png", LOGO, logo(*colours))
    yield Picture.centred(f"{UI}/login/sdk_logo.png", (280, 280), splash_mark())
    yield Picture(f"{UI}/login/loading.jpg", LOADING, loading_screen())
    yield Picture.centred(f"{UI}/loading/loading_bg.png", (148, 148), spinner_ring())
    for name, caption in {"loading_dengluzhong": "登录中", "loading_text": "加载中"}.items():
        yield Picture.centred(f"{UI}/loading/{name}.png", (84, 34), lettering(caption, 0, -1, 23))
