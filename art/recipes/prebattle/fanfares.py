"""The armatures of the result screen: victory, defeat and a hero's new level."""

from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, wing, wreath
from kit.outputs import Data, Picture
from kit.palette import CRIMSON, GOLD, INK, IRON, MARBLE, SILVER, STEEL
from kit.paths import UI
from kit.plates import medallion, ribbon
from recipes.effects import moves
from recipes.effects.effect import Effect
from recipes.effects.elements import HOLY

WIN = f"{UI}/figthingResult/win"
LOSE = f"{UI}/figthingResult/lose"
ON_PANEL = {"y": -62, "scale": 0.66}  # Where the crest settles, while the game raises it over the panel.


def cracked_shield():
    crack = svg.through([(14, -92), (-6, -52), (16, -26), (-14, 8), (8, 34), (-8, 90)])
    return [svg.desaturated(medallion(92, IRON, glyph("spartan-helmet", 0, -4, 112, STEEL, ink=2.5))),
            svg.line(crack, INK, 8), svg.line("M16-26l30-8l14 12M-14 8l-28 4l-12-14", INK, 4)]


def pictures():
    helmet = glyph("spartan-helmet", 0, -4, 88, GOLD, ink=2.5)
    yield Picture.centred(f"{WIN}/shield.png", (230, 230), [wreath(88, leaves=9), medallion(72, CRIMSON, helmet)])
    yield Picture(f"{WIN}/wing.png", (230, 190), svg.place(wing(MARBLE, 0.7), 12, 135, 3.2))
    yield Picture.centred(f"{WIN}/ribbon.png", (500, 120), ribbon(480, 96))
    yield Picture.centred(f"{WIN}/words.png", (330, 100), lettering("战斗胜利", 0, 0, 68, GOLD))
    yield Picture.centred(f"{LOSE}/shield.png", (230, 230), cracked_shield())
    yield Picture.centred(f"{LOSE}/ribbon.png", (500, 120), ribbon(480, 96, IRON))
    yield Picture.centred(f"{LOSE}/words.png", (330, 100), lettering("战斗失败", 0, 0, 68, SILVER))


def victory():
    """The game plays the entrance (movement 1) and then the settling (2)."""
    fx = Effect(1)
    crest = fx.armature.bone("crest")
    wings = [crest.bone(x=40 * side, y=10, scale_x=side).bone().part(f"{WIN}/wing.png", (0.05, 0.29), 3)
             for side in (-1, 1)]
    shield = crest.bone(y=48).part(f"{WIN}/shield.png", order=4)
    band = crest.bone(y=-42).part(f"{WIN}/ribbon.png", order=5)
    words = crest.bone(y=-36).part(f"{WIN}/words.png", order=6)

    fx.begin("entrance", 1.2)
    fx.movement.animate(shield, scale={0: 3, 0.2: (1, "in")}, opacity={0: 0, 0.12: 1})
    for side in wings:
        fx.movement.animate(side, scale={0.2: 0, 0.5: (1, "backOut")}, rotation={0.2: -70, 0.55: (8, "out"), 0.8: 0})
    # The words unroll with the band, so that it never shows empty, and then strike home.
    fx.movement.animate(band, scale_x={0.25: 0, 0.5: (1, "backOut")})
    fx.movement.animate(words, scale_x={0.25: 0, 0.5: (1, "backOut"), 0.58: 1.1, 0.68: 1},
                        scale_y={0.5: 1, 0.58: 1.1, 0.68: 1})
    moves.shock_ring(fx, HOLY, 0.2, 620, y=48, life=0.5)
    moves.sparks(fx, HOLY, 0.6, 18, 340, y=-30)
    moves.twinkles(fx, HOLY, fx.spread(10, 0.4, 0.7), 520, 60, 90, size=40)

    fx.begin("settle", 0.5)
    fx.movement.pose(0, crest, y=0, scale=1).pose(0.5, crest, "out", **ON_PANEL)
    return fx


def defeat():
    """Its origin is the top left corner of a screen of 960 x 640."""
    fx = Effect(1)
    crest = fx.armature.bone("crest", x=480, y=-320)
    shield = crest.bone(y=56).part(f"{LOSE}/shield.png", order=3)
    band = crest.bone(y=-42).part(f"{LOSE}/ribbon.png", order=4)
    words = crest.bone(y=-36).part(f"{LOSE}/words.png", order=5)
    fx.movement.animate(shield, y={0: 380, 0.45: (0, "bounce")}, rotation={0.45: 0, 0.8: (12, "backOut")})
    fx.movement.animate(band, opacity={0.2: 0, 0.45: 1}, rotation={0.6: 0, 0.9: (3, "bounce")})
    fx.movement.animate(words, opacity={0.2: 0, 0.45: 1}, y={0.2: 50, 0.6: (0, "bounce")},
                        rotation={0.6: 0, 0.9: (3, "bounce")})
    moves.smoke(fx, STEEL.mid, 0.2, 9, 220, x=480, y=-380, size=90, life=0.75)
    return fx


def level_up():
    """Shown at half its size over a head icon."""
    fx = Effect(1)
    moves.pillar(fx, HOLY, 0, 0.9, 190, 300, y=-50)
    moves.shock_ring(fx, HOLY, 0, 340, y=56)
    moves.twinkles(fx, HOLY, fx.spread(10, 0, 0.5), 200, 0, 170, size=54)
    return fx


def outputs():
    yield from pictures()
    yield Data(f"{WIN}/zhandoushengli.ExportJson", victory().armature.data())
    yield Data(f"{LOSE}/lose.ExportJson", defeat().armature.data())
    yield level_up().file("shengJi")
