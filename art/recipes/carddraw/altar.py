"""The altar of the card draw: its four books and their price boards, the altar that breathes, bursts and glows, the
light column over it once it has sunk, and the light behind a rising card."""
from kit import svg
from kit.armature import Armature, armature_path
from kit.ornaments import meander, metal
from kit.outputs import Data, Picture
from kit.palette import BLUE, GOLD, INK, MARBLE, NIGHT, PURPLE, STONE, WHITE, alpha, lighten
from kit.paths import UI
from kit.treasures import coin, diamond

from ..effects import shapes
from ..effects.effect import LIGHT, Effect, go

FOLDER = f"{UI}/drawCard"
BOOK = (128, 156)
BOARD = (130, 42)
ALTAR = (380, 230)


def book(colours, emblem, ten):
    """A tome standing slightly open, its cover in the draw's colour with the currency on it; ten draws have a band."""
    width, height = BOOK
    pages = svg.rect(22, 16, width - 36, height - 28, svg.linear(WHITE, MARBLE.mid), INK, radius=6)
    cover = svg.rect(12, 8, width - 36, height - 24, svg.linear(colours.light, colours.mid, colours.dark), INK,
                     radius=10)
    spine = svg.rect(12, 8, 16, height - 24, alpha(INK, 0.25), radius=6)
    frame = svg.rect(34, 22, width - 72, height - 52, None, stroke=GOLD.light, stroke_width=3, radius=8)
    face = svg.place(emblem, width / 2 - 6, height / 2 - 10, 0.8)
    glow = svg.glow(width / 2 - 6, height / 2 - 10, 40, alpha(WHITE, 0.8), 0.6)
    parts = [svg.shadow(width / 2, height - 8, 60, 8), pages, cover, spine, frame, glow, face]
    if ten:
        parts += [svg.rect(12, height - 58, width - 36, 26, metal(), INK, radius=4),
                  svg.text("×10", width / 2 - 6, height - 39, 20, WHITE, 1.5)]
    return parts


def board():
    width, height = BOARD
    return [svg.rect(2, 4, width - 4, height - 6, svg.linear(NIGHT.light, NIGHT.dark), 2, radius=height / 2 - 2),
            svg.rect(6, 8, width - 12, height - 14, None, stroke=GOLD.mid, stroke_width=1.5, radius=height / 2 - 6)]


def altar():
    """A round dais of stone and marble with a sigil glowing on its top."""
    width, height = ALTAR
    cx = width / 2
    base = [svg.shadow(cx, height - 18, 180, 20),
            svg.path(f"M20 120V170A{cx - 20} 44 0 0 0 {width - 20} 170V120z", svg.across(STONE.dark, STONE.light,
                                                                                        STONE.dark), INK),
            svg.ellipse(cx, 120, cx - 20, 44, svg.linear(MARBLE.light, MARBLE.dark), INK),
            svg.ellipse(cx, 120, cx - 50, 30, svg.radial(lighten(PURPLE.light, 0.3), PURPLE.mid), 2),
            svg.ellipse(cx, 120, cx - 70, 20, None, stroke=GOLD.light, stroke_width=3),
            svg.glow(cx, 112, 70, alpha(PURPLE.light, 0.9), 0.8),
            meander(40, 160, width - 80, 10, alpha(GOLD.light, 0.6))]
    return base


def altar_armature():
    """Movement 0 breathes, 1 gathers light as a draw begins, 2 flashes as the prize comes out."""
    arm = Armature()
    body = arm.bone("altar").part(f"{FOLDER}/altar.png", (0.5, 0.45))
    rest = arm.bone("halo", y=18, opacity=0.5, scale=3).part(shapes.GLOW.path, shapes.GLOW.pivot, 2, "add")
    idle = arm.movement("idle", 2.0, loop=True)
    idle.wave(rest, scale=0.08)
    idle.animate(rest, opacity={0: 0.4, 1.0: 0.7, 2.0: 0.4})
    gather = arm.movement("gather", 0.8)
    gather.animate(rest, scale={0: 1, 0.6: (2, "out"), 0.8: 1}, opacity={0: 0.5, 0.6: 1, 0.8: 0.6})
    gather.animate(body, y={0: 0, 0.2: -3, 0.4: 3, 0.6: -2, 0.8: 0})
    flash = arm.movement("flash", 0.6)
    flash.animate(rest, scale={0: 2, 0.15: (3, "out"), 0.6: 1}, opacity={0: 1, 0.6: (0.5, "in")})
    return Data(armature_path("effect", "UIchouka"), arm.data())


def burst():
    """A ring spreads and rays flare over the altar; the prizes come out at its height."""
    fx = Effect(1.2)
    fx.sprite(shapes.GLOW, 0, 0.6, size=go(60, 320, "out"), tint=PURPLE.light, opacity=go(1, 0), layer=LIGHT)
    for start in (0.1, 0.3):
        fx.sprite(shapes.RING, start, 0.7, size=go(40, 420, "out"), tint=GOLD.light, opacity=go(1, 0, "in"),
                  layer=LIGHT)
    fx.sprite(shapes.RAYS, 0.35, 0.85, size=go(120, 460, "out"), tint=WHITE, opacity=go(0.9, 0), layer=LIGHT,
              rotation=go(0, 40))
    fx.sprite(shapes.FLASH, 0.45, 0.4, size=go(80, 260, "out"), tint=WHITE, opacity=go(1, 0), layer=LIGHT)
    for at in fx.spread(8, 0.2, 0.9):
        fx.sprite(shapes.TWINKLE, at, 0.3, size=30, tint=GOLD.light, x=fx.between(-160, 160), y=fx.between(-40, 160),
                  layer=LIGHT)
    fx.event(0.45, "card")
    return fx.file("UIchouka_2")


def column():
    """A pillar of light over the sunken altar, shimmering as long as it stands."""
    fx = Effect(1.6, loop=True)
    fx.sprite(shapes.PILLAR, 0, 1.6, size=70, height=220, tint=lighten(BLUE.light, 0.4), y=90,
              opacity={0: 0.6, 0.5: 0.9, 1: 0.6}, layer=LIGHT)
    for start in fx.spread(6, 0, 1.6):
        fx.sprite(shapes.TWINKLE, start, 0.8, size=14, tint=GOLD.light, x=fx.between(-20, 20),
                  y=go(0, 180, "out"), layer=LIGHT)
    return fx.file("ef_zhaohuan_guangzhu")


def card_light():
    """Turning rays and a soft glow behind a card that rises."""
    fx = Effect(2.0, loop=True)
    fx.sprite(shapes.GLOW, 0, 2.0, size=200, tint=GOLD.light, opacity={0: 0.7, 0.5: 1, 1: 0.7}, layer=LIGHT)
    fx.sprite(shapes.RAYS, 0, 2.0, size=260, tint=WHITE, opacity=0.7, rotation=go(0, 60), layer=LIGHT)
    return fx.file("ef_zhaohuan_guangzhumax")


def outputs():
    for name, colours, emblem, ten in (("gold_one", GOLD, coin(), False), ("gold_ten", GOLD, coin(), True),
                                       ("diamond_one", PURPLE, diamond(BLUE), False),
                                       ("diamond_ten", PURPLE, diamond(BLUE), True)):
        yield Picture(f"{FOLDER}/book_{name}.png", BOOK, book(colours, emblem, ten))
    yield Picture(f"{FOLDER}/board.png", BOARD, board())
    yield Picture(f"{FOLDER}/altar.png", ALTAR, altar())
    yield altar_armature()
    yield burst()
    yield column()
    yield card_light()
