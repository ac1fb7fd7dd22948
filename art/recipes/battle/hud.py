"""What lies over the battlefield: the bars and their buttons, the card clock, the aiming marks and the card back."""
from kit import svg
from kit.icons import CARD, emblem
from kit.ornaments import gem, lozenge, meander, metal, orb, wreath
from kit.outputs import Picture
from kit.palette import (BLACK, BLUE, CREAM, CRIMSON, DARK_WOOD, FIRE, GOLD, ICE, INK, IRON, MARBLE, NIGHT,
                         ORANGE, PURPLE, RED, SKIN, WHITE, YELLOW, alpha)
from kit.paths import FIGHT, LARGE_CARD, UI
from kit.plates import inset, jewelled_corners, medallion

PIP = (24, 36)
ARROW = (64, 168)
MARK = (120, 140)
# The card clock's pointer follows this arc, 706 wide.
FUSE = "M-353 18.5A1700 1700 0 0 1 353 18.5"


def energy():
    socket = svg.polygon([(0, -15), (9.5, 0), (0, 15), (-9.5, 0)], svg.linear(INK, NIGHT.mid), stroke="#8a6a48",
                         stroke_width=1.3)
    yield Picture.centred("battle/energy_socket.png", PIP, socket)
    # A lit pip is only its glow; this stone stands for energy in the field's guide.
    stone = [lozenge(0, 0, 10, 15.5, BLUE, 1.4), svg.sparkle(-2.5, -5, 4)]
    yield Picture.centred("battle/energy_1.png", PIP, stone)
    flash = [svg.glow(0, 0, 22, ICE.mid), lozenge(0, 0, 9, 14, ICE, 0), svg.sparkle(0, 0, 20)]
    yield Picture.centred(f"{FIGHT}/anniu_yinzhang.png", (44, 44), flash)


def round_plate():
    rim = svg.polygon([(-88, -40), (88, -40), (74, 22), (0, 31), (-74, 22)], metal(), 2)
    cloth = svg.polygon([(-79, -40), (79, -40), (67.5, 16), (0, 24), (-67.5, 16)], CRIMSON, 1.4)
    words = [svg.text("第", -47, -6, 23, CREAM, 2), svg.text("回合", 37, -6, 23, CREAM, 2)]
    return [svg.drop_shadow(rim), cloth, words, gem(0, 27, 5.5, BLUE)]


def card_back():
    width, height = CARD
    border = [meander(40, top, width - 80, 18) for top in (40, height - 58)]
    crest = [svg.rays(130, GOLD.light, 16, 0.35), wreath(88, leaves=9), svg.circle(0, 0, 62, metal(), 3),
             svg.circle(0, 0, 52, orb(CRIMSON), 2), emblem("focused-lightning", 78, GOLD)]
    return [inset(CARD, 3, metal(), 4, 22), inset(CARD, 15, svg.radial(PURPLE.dark, NIGHT.dark, radius=0.75), 2.5, 13),
            border, svg.place(crest, width / 2, height / 2), jewelled_corners(CARD, 1.3)]


def card_case():
    def small_card(x, angle):
        return svg.place([svg.rect(-16, -22, 32, 44, metal(), 1.6, 4), svg.rect(-12.5, -18.5, 25, 37, PURPLE, 1, 2),
                          svg.star(0, -5, 8, 3.5, GOLD.light, points=4)], x, -6, angle=angle)

    box = [svg.rect(-27, -2, 54, 34, metal(), 1.8, 6), svg.rect(-23, 2, 46, 26, CRIMSON, 1.1, 3)]
    return svg.drop_shadow(small_card(-10, -14), small_card(10, 14), small_card(0, 0), box)


def auto_button(is_on):
    face = [emblem("crossed-swords", 40, MARBLE if is_on else IRON)]
    words = svg.text("自动中" if is_on else "自动", 0, 27, 19, YELLOW.light if is_on else WHITE, 2.2)
    light = svg.glow(0, 0, 50, GOLD.light) if is_on else None
    return [light, medallion(37, ORANGE if is_on else NIGHT, svg.place(face, y=-4)), words]


def buttons():
    yield Picture.centred("battle/auto_off.png", (100, 100), auto_button(False))
    yield Picture.centred("battle/auto_on.png", (100, 100), auto_button(True))
    chevrons = [svg.polygon([(x, -24), (x + 14, -15), (x, -6)], MARBLE, 1.4) for x in (-12, 1)]
    yield Picture.centred("battle/speed.png", (100, 100), medallion(37, BLUE, chevrons))
    yield Picture.centred("battle/skip.png", (72, 72), medallion(31, CRIMSON, svg.text("跳过", 0, 0, 19, WHITE, 1.8)))


def clock():
    ends = svg.mirrored(svg.circle(355, 19, 10, metal(), 1.6), gem(355, 19, 5.5, RED))
    track = [svg.line(FUSE, INK, 17), svg.line(FUSE, GOLD.dark, 14), svg.line(FUSE, DARK_WOOD.dark, 10), ends]
    fill = [svg.line(FUSE, ORANGE.mid, 9), svg.place(svg.line(FUSE, YELLOW.mid, 4.5), y=-1),
            svg.line(FUSE, alpha(WHITE, 0.7), 2, stroke_dasharray="3 12")]
    sun = [svg.glow(0, 0, 36, FIRE.mid), svg.star(0, 0, 23, 14, FIRE, 1.5, points=12),
           svg.circle(0, 0, 13, orb(YELLOW), 1.3), svg.sparkle(-4, -4, 7)]
    yield Picture.centred("battle/clock_track.png", (740, 64), track)
    yield Picture.centred("battle/clock_fuse.png", (706, 64), fill)
    yield Picture.centred("battle/clock_pointer.png", (72, 72), sun)


def mark(colours, strength):
    """Corner brackets around a faint light. All but the corners stretches."""
    bracket = "M-53 -34V-51Q-53 -63 -41 -63H-26"
    corner = [svg.line(bracket, INK, 8), svg.line(bracket, colours.mid, 5), svg.line(bracket, colours.light, 2)]
    upper = svg.mirrored(corner)
    light = svg.linear(alpha(colours.mid, 0), (0.55, alpha(colours.mid, strength / 5)), alpha(colours.mid, strength))
    return [svg.rect(-53, -63, 106, 126, light, radius=12, stroke=colours.mid, stroke_width=3), upper,
            svg.place(upper, scale=(1, -1))]


def arrow(fill, ink):
    """The head is the top 56, the foot the bottom 58; what lies between stretches."""
    return svg.path("M32 3L61 52L43 45V110L35 166H29L21 110V45L3 52z", fill, ink, stroke_linejoin="round")


def aiming():
    yield Picture.centred(f"{FIGHT}/putSkillCard1.png", MARK, mark(BLUE, 0.5))
    spine = svg.line("M32 16V150", alpha(WHITE, 0.75), 3)
    gilt = svg.across(FIRE.dark, FIRE.mid, GOLD.light, FIRE.mid, FIRE.dark)
    yield Picture(f"{FIGHT}/jiantou.png", ARROW, [arrow(gilt, 2.5), spine])
    yield Picture(f"{FIGHT}/jiantou_shadow.png", ARROW, arrow(alpha(BLACK, 0.25), 0))


def finger():
    """A hand that points up; the fingertip is at (30, 4)."""
    hand = ("M22 13Q22 4 30 4Q38 4 38 13V36Q45 30 52 38Q60 34 65 43Q76 41 76 53V66Q76 78 68 88H32Q22 80 8 58"
            "Q3 49 10 46Q16 44 22 54z")
    creases = svg.line("M38 36V50M52 38V52M65 43V54", INK, 1.8)
    cuff = [svg.rect(27, 85, 46, 15, metal(), 2.2, 4), gem(50, 92.5, 4.5, RED)]
    return svg.drop_shadow(svg.path(hand, SKIN, 2.6, stroke_linejoin="round"), creases,
                           svg.line("M27 13V30", alpha(WHITE, 0.8), 2.5), cuff)


def cards():
    # The back of an enemy's card in flight is drawn at the size at which its face flies beside it, so that the one
    # can turn into the other: six tenths of a large card.
    back_scale = 0.6
    yield Picture(f"{LARGE_CARD}/newSoilderType_bg.png", tuple(round(side * back_scale) for side in CARD),
                  svg.place(card_back(), scale=back_scale))
    # Cast on the field under a card in flight: hung from the card's lower left corner by its left edge, three
    # tenths up, it spreads a little beyond the foot of a large card, and of the back at 0.6.
    yield Picture(f"{LARGE_CARD}/newSoilderType_bgShadow_2.png", (324, 120),
                  svg.blur(8.4, svg.ellipse(162, 60, 144, 42, alpha(BLACK, 0.45))))
    # Under a card of the hand, hung the same way: the card's outline, cast a little to the right and down onto
    # the table, darkest where the card's foot rests.
    footing = svg.linear(alpha(BLACK, 0.2), alpha(BLACK, 0.5))
    yield Picture(f"{LARGE_CARD}/newSoilderType_bgShadow.png", (324, 200),
                  svg.blur(7, svg.rect(16, 18, 300, 168, footing, radius=22)))
    cost = [svg.circle(0, 0, 48, metal(), 4), svg.circle(0, 0, 39, orb(BLUE), 2.5),
            svg.ellipse(0, -19, 25, 15, svg.linear(alpha(WHITE, 0.55), alpha(WHITE, 0)))]
    yield Picture.centred("battle/card_cost.png", (104, 104), cost)


def outputs():
    yield from energy()
    yield from buttons()
    yield from clock()
    yield from aiming()
    yield from cards()
    yield Picture.centred("battle/round_plate.png", (188, 80), round_plate())
    yield Picture.centred("battle/card_case.png", (72, 76), card_case())
    yield Picture(f"{UI}/newGuide/finger.png", (84, 108), finger())
