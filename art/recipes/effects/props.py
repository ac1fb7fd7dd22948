"""The painted things that stand in one effect each."""

from kit import svg
from kit.glyphs import glyph
from kit.palette import (BLUE, CRIMSON, DARK_WOOD, GOLD, INK, LEAF, MARBLE, PURPLE, SILVER, STONE, WHITE, WOOD, YELLOW,
                         alpha)

from .shapes import FOOT, Shape, pictures_of


def _stele():
    sprig = [svg.place(svg.ellipse(0, -17, 2.6, 5.5, GOLD, ink=0.9, transform="rotate(50 0 -17)"), 0, -46, angle=angle)
             for angle in (50, 80, 110, 140, 165)]
    return [svg.shadow(0, -3, 40, 6), svg.path("M-26-10V-66L0-84 26-66V-10z", MARBLE, ink=2.2),
            svg.path("M-31-66L0-88 31-66z", STONE, ink=2), svg.rect(-34, -14, 68, 12, STONE, ink=2, radius=2),
            svg.mirrored(sprig), svg.line("M-14-21H14", STONE.mid, 2),
            svg.mirrored(svg.path("M24-1L27-13 31-4 37-11 37-1z", LEAF, ink=1.2))]


def _hoplon(radius):
    return [svg.circle(0, 0, radius, GOLD, ink=2.2), svg.circle(0, 0, radius * 0.74, BLUE, ink=1.5),
            glyph("owl", 0, 0, radius * 1.1, GOLD, ink=1)]


def _chest_body():
    return [svg.shadow(0, -5, 84, 10), svg.rect(-70, -76, 140, 16, DARK_WOOD, ink=2.5),
            [svg.circle(x, -70 + abs(x) / 9, 13, GOLD, ink=1.5) for x in (-48, 48, -26, 26, 0)],
            svg.path("M-74-66H74L68-6H-68z", WOOD, ink=3), svg.line("M-71-46H71M-69-26H69", WOOD.dark, 1.5),
            svg.mirrored(svg.path("M46-66H62L58-6H43z", GOLD, ink=2)),
            svg.rect(-72, -14, 144, 10, GOLD, ink=2, radius=3),
            svg.rect(-77, -68, 154, 10, GOLD, ink=2, radius=3)]


def _chest_lid():
    return [svg.path("M-75 0C-78-66-50-58 0-58S78-66 75 0z", CRIMSON, ink=3),
            svg.line("M-36-48H36", alpha(WHITE, 0.4), 5),
            svg.mirrored(svg.path("M46 0Q48-40 38-58L52-57Q64-40 62 0z", GOLD, ink=2)),
            svg.rect(-78, -8, 156, 10, GOLD, ink=2, radius=3), svg.path("M-16-16H16V10L0 22-16 10z", GOLD, ink=2.2),
            svg.circle(0, 0, 7, BLUE, ink=1.5)]


def _oracle():
    return [svg.path("M-24-62Q-46-30-44-4Q0 6 44-4Q46-30 24-62z", PURPLE, ink=2.5),
            svg.line("M-41-11Q0-1 41-11", GOLD.mid, 4),
            svg.path("M8-142Q-42-128-42-86Q-42-52 0-52Q42-52 42-86Q40-116 16-126z", PURPLE, ink=2.5),
            svg.path("M0-114Q-30-104-30-82Q-28-60 0-60Q28-60 30-82Q30-104 0-114z", INK, stroke=GOLD.mid,
                     stroke_width=3),
            svg.mirrored(svg.glow(12, -83, 14, YELLOW.mid, 0.7), svg.ellipse(12, -83, 4.5, 7, YELLOW.light),
                         svg.path("M38-44Q26-50 20-34Q24-22 40-26z", PURPLE, ink=2))]


def _plinth():
    return [svg.shadow(0, -6, 58, 9), svg.rect(-46, -18, 92, 13, MARBLE, ink=2, radius=2),
            svg.rect(-20, -62, 40, 44, MARBLE, ink=2), svg.line("M-10-58V-22M0-58V-22M10-58V-22", MARBLE.dark, 2),
            svg.rect(-29, -70, 58, 10, GOLD, ink=2, radius=3)]


def _chain():
    return [[svg.rect(x - 11, -5.5, 22, 11, None, radius=5.5, stroke=colour, stroke_width=width)
             for colour, width in ((INK, 5), (PURPLE.light, 2.4))] for x in range(-51, 52, 17)]


def _ice_block():
    outline = "M-54 0L-62-74-40-128 6-146 48-120 62-64 52 0z"
    return [svg.path(outline, svg.linear(alpha("#e8fbff", 0.6), alpha("#58b8f5", 0.62)), stroke="#2a78d0",
                     stroke_width=2.5),
            svg.path("M-62-74L-40-128 6-146-26-96z", alpha(WHITE, 0.55)),
            svg.line("M-26-96L-32 0M-26-96L30-84 48-120M30-84L26 0", alpha(WHITE, 0.8), 1.8)]


STELE = Shape("stele", 84, 98, _stele(), FOOT)
HOPLON = Shape("hoplon", 88, 88, _hoplon(41))
CHEST_BODY = Shape("chest-body", 176, 96, _chest_body(), (0.5, 0.06))
CHEST_LID = Shape("chest-lid", 168, 92, _chest_lid(), (0.5, 0.28))
COIN = Shape("coin", 28, 28, [svg.circle(0, 0, 12, GOLD, ink=1.5), svg.star(0, 0, 7, 3.4, GOLD.dark)])
ORACLE = Shape("oracle", 100, 152, _oracle(), FOOT)
ORB = Shape("orb", 48, 48, [svg.circle(0, 0, 20, svg.radial(*BLUE, centre=(0.4, 0.35), radius=0.7), ink=2),
                            svg.text("?", 0, 0, 28, WHITE, ink=1.5)])
PLINTH = Shape("plinth", 120, 78, _plinth(), FOOT)
CHAIN = Shape("chain", 132, 20, _chain())
PADLOCK = Shape("padlock", 40, 40, glyph("padlock", 0, 0, 34, PURPLE, ink=1.5))
ICE_BLOCK = Shape("ice-block", 132, 156, _ice_block(), FOOT)
SWORD_MARK = Shape("sword-mark", 36, 36, glyph("broadsword", 0, 0, 30, SILVER, ink=1.5))
BROKEN_SHIELD = Shape("broken-shield", 36, 36, glyph("broken-shield", 0, 0, 30, SILVER, ink=1.5))


def outputs():
    yield from pictures_of(globals())
