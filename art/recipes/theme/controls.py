"""Buttons, tabs, bars and check boxes."""
from kit import svg
from kit.ornaments import gem, lozenge, metal
from kit.outputs import Picture
from kit.palette import (BLUE, BRONZE, CRIMSON, DARK_WOOD, GOLD, GREEN, GREY, INK, IRON, PARCHMENT, PURPLE, RED, SILVER,
                         WHITE, WOOD, Ramp, alpha, tinted)
from kit.paths import BUTTONS, NEW_BUTTONS, UI
from kit.plates import button, inset, medallion

BUTTON = (160, 62)
TAB = (140, 52)
SIDE_TAB = (220, 72)
PAGE_TAB = (128, 88)
ROUND = (60, 60)
AMBER = Ramp("#ffe680", "#f7a422", "#c8601a")
BARS = f"{UI}/commonUIPro"
KEYS = {
    f"{NEW_BUTTONS}/btn_type_4": AMBER,
    f"{NEW_BUTTONS}/btn_type_8": BLUE,
    "theme/button_red": RED,
    "theme/button_green": GREEN,
}


def sign(data):
    return [svg.line(data, INK, 9), svg.line(data, WHITE, 5.5)]


def keys():
    for stem, colours in KEYS.items():
        yield Picture(f"{stem}.png", BUTTON, button(BUTTON, colours))
        yield Picture(f"{stem}_dark.png", BUTTON, button(BUTTON, colours, pressed=True))
    for name in ("btn_type_7", "new_btn_1_dark"):
        yield Picture(f"{NEW_BUTTONS}/{name}.png", BUTTON, button(BUTTON, GREY, rim=tinted(SILVER, GREY.mid, 0.5)))
    yield Picture(f"{NEW_BUTTONS}/new_btn_1.png", BUTTON, button(BUTTON, tinted(AMBER, GOLD.light, 0.35)))
    yield Picture(f"{BUTTONS}/btn_type37_normal.png", BUTTON, button(BUTTON, BLUE))
    yield Picture(f"{BUTTONS}/btn_type37_over.png", BUTTON, button(BUTTON, BLUE, pressed=True))


def round_buttons():
    faces = {
        f"{NEW_BUTTONS}/btn_type_1": (RED, sign("M-8-8L8 8M8-8L-8 8")),
        f"{BUTTONS}/plus_green": (GREEN, sign("M-10 0H10M0-10V10")),
        "theme/button_minus": (RED, sign("M-10 0H10")),
        "theme/button_back": (BLUE, sign("M11 0H-10M-2-9L-11 0L-2 9")),
        "theme/button_help": (BLUE, svg.text("?", 0, 0, 30, WHITE, 2)),
        "theme/button_round": (BLUE, None),
    }
    for stem, (colours, emblem) in faces.items():
        yield Picture.centred(f"{stem}.png", ROUND, medallion(26, colours, emblem))
        yield Picture.centred(f"{stem}_dark.png", ROUND, medallion(26, colours, emblem, pressed=True))


def arrows():
    chevron = svg.path("M-17-28L20 0L-17 28L-7 0z", metal(), 2.2)
    glint = svg.line("M-11-20L12-2", alpha(WHITE, 0.8), 1.5)
    yield Picture.centred(f"{BUTTONS}/nextPageBtn.png", (52, 70), svg.drop_shadow(chevron, glint, dy=2, softness=1.5))
    for name, colours, angle in (("up", GREEN, 0), ("right", GOLD, 90), ("down", RED, 180)):
        shaft = svg.place(svg.path("M0-17L16 1H7V16H-7V1H-16z", colours, 2), angle=angle)
        yield Picture.centred(f"theme/arrow_{name}.png", (40, 40), shaft)


def tab(colours, rim, top):
    width, height = TAB

    def shape(margin):
        left, right, high = margin, width - margin, top + margin
        return f"M{left} {height + 4}V{high + 13}Q{left} {high} {left + 13} {high}H{right - 13}" \
               f"Q{right} {high} {right} {high + 13}V{height + 4}z"

    gloss = svg.rect(10, top + 8, width - 20, 15, svg.linear(alpha(WHITE, 0.35), alpha(WHITE, 0.03)), radius=7)
    return [svg.path(shape(1.5), metal(rim), 2), svg.path(shape(5.5), colours, 1.2), gloss]


def side_tab(colours, rim, size=SIDE_TAB):
    jewels = svg.mirrored(lozenge(17, size[1] / 2 - 3, 4.5, 7, rim, 1), about=size[0] / 2)
    return [button(size, colours, rim=rim), jewels]


def tabs():
    idle = tinted(BLUE, DARK_WOOD.dark, 0.42)
    yield Picture("theme/tab.png", TAB, tab(idle, BRONZE, 5))
    yield Picture("theme/tab_selected.png", TAB, tab(AMBER, GOLD, 0))
    yield Picture(f"{NEW_BUTTONS}/new_btn_2.png", SIDE_TAB, side_tab(idle, BRONZE))
    yield Picture(f"{NEW_BUTTONS}/new_btn_2_dark.png", SIDE_TAB, side_tab(CRIMSON, GOLD))
    # The page buttons on the side of a panel: taller, for a short title.
    yield Picture(f"{NEW_BUTTONS}/new_btn_4.png", PAGE_TAB, side_tab(idle, BRONZE, PAGE_TAB))
    yield Picture(f"{NEW_BUTTONS}/new_btn_4_dark.png", PAGE_TAB, side_tab(CRIMSON, GOLD, PAGE_TAB))


def track(size):
    radius = size[1] / 2
    return [inset(size, 1, metal(), 1.5, radius - 1),
            inset(size, 3.5, svg.linear("#160d16", DARK_WOOD.mid), 1, radius - 3.5)]


def fill(size, colours):
    width, height = size
    gloss = svg.rect(height / 4, 1.5, width - height / 2, height * 0.34, alpha(WHITE, 0.42), radius=height * 0.17)
    return [inset(size, 0, colours, radius=height / 2), gloss]


def bars():
    yield Picture(f"{BARS}/commonUIPro_3_bg.png", (610, 30), track((610, 30)))
    yield Picture(f"{BARS}/commonUIPro_3.png", (600, 20), fill((600, 20), AMBER))
    yield Picture(f"{BARS}/commonUIPro_1_bg.png", (148, 26), track((148, 26)))
    yield Picture(f"{BARS}/commonUIPro_1.png", (140, 18), fill((140, 18), AMBER))
    for name, colours in {"green": GREEN, "red": RED, "blue": BLUE, "purple": PURPLE}.items():
        yield Picture(f"theme/bar_{name}.png", (140, 18), fill((140, 18), colours))


def check_boxes():
    size = (44, 44)
    box = [inset(size, 4, metal(), 1.8, 9), inset(size, 8, svg.linear(WOOD.light, (0.25, PARCHMENT.light)), 1.2, 5)]
    yield Picture("theme/check_box.png", size, box)
    yield Picture("theme/check_mark.png", size, svg.path("M7 22L13 17L19 25Q27 11 38 4L41 8Q29 20 20 37z", GREEN, 2))
    socket = [svg.circle(0, 0, 8, BRONZE, 1.5), svg.circle(0, 0, 5.5, IRON.dark)]
    yield Picture.centred(f"{BUTTONS}/pageCheckBtn.png", (24, 24), socket)
    yield Picture.centred(f"{BUTTONS}/pageCheckBtnSelect.png", (24, 24), gem(0, 0, 9, AMBER, 1.5))


def outputs():
    for family in (keys, round_buttons, arrows, tabs, bars, check_boxes):
        yield from family()
