"""The expedition's screen: the torch-lit depths it marches through, its march button, its three round buttons and its
title bar."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, wreath
from kit.outputs import Picture
from kit.palette import BLUE, CRIMSON, FIRE, GOLD, GREEN, MARBLE, PURPLE, alpha, tinted
from kit.paths import UI
from kit.plates import medallion, ribbon
from recipes.places.backdrops import STAGE_HORIZON
from recipes.places.place import SIZE, ZOOM
from recipes.places.underworld import CAVE_ROCK, SerpentCave

BUTTON = (96, 96)


class Depths(SerpentCave):
    """The serpent's cave, lit by torches further down."""

    sky = ("#1a0e16", "#4a2430", "#c0704c")

    def distance(self):
        return [*super().distance(), svg.glow(0, -120, 300, FIRE.mid, 0.45)]

    def foreground(self, depth):
        ember = tinted(CAVE_ROCK, FIRE.dark, 0.35)
        return [svg.place(super().foreground(depth), scale=1), svg.glow(60, depth - 160, 120, alpha(FIRE.light, 0.8)),
                svg.rect(54, depth - 170, 12, 140, ember, 2, 3), svg.circle(60, depth - 176, 14, FIRE.light, 1.5)]


def round_button(colours, emblem, caption):
    return [svg.place(medallion(36, colours, glyph(emblem, 0, -4, 40, MARBLE, ink=1.5)), y=-8),
            svg.place(ribbon(88, 24, colours), y=26), lettering(caption, 0, 29, 17)]


def outputs():
    yield Picture(f"{UI}/PVE/dixiacheng_BG_a.png", SIZE, svg.place(Depths().view(STAGE_HORIZON), scale=1 / ZOOM))
    yield Picture.centred(f"{UI}/PVE/AdvanceGo.png", (180, 180), [
        svg.glow(0, 0, 89, FIRE.mid, 0.7), wreath(58), medallion(56, CRIMSON), glyph("boot-prints", 0, -8, 66, MARBLE,
                                                                                     ink=2)])
    yield Picture.centred(f"{UI}/commonIcon/commonIcon_btn7.png", BUTTON, round_button(GREEN, "cycle", "重置"))
    yield Picture.centred(f"{UI}/commonIcon/commonIcon_btn9.png", BUTTON, round_button(PURPLE, "shop", "商店"))
    yield Picture.centred(f"{UI}/commonIcon/commonIcon_btn10.png", BUTTON, round_button(BLUE, "scroll-unfurled", "说明"))
    yield Picture.centred(f"{UI}/commonUIRes/titleImg10.png", (300, 58), [ribbon(296, 50, tinted(CRIMSON, GOLD.dark, 0.2))])
