"""The expedition's screen: the torch-lit depths it marches through, its march button, its three round buttons and its
title bar."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, wreath
from kit.outputs import Picture
from kit.palette import BLUE, BONE, BRONZE, CRIMSON, FIRE, GOLD, GREEN, MARBLE, PURPLE, tinted
from kit.paths import UI
from kit.plates import medallion, ribbon
from kit.scenery import buildings
from recipes.places.backdrops import STAGE_HORIZON
from recipes.places.place import SIZE, ZOOM
from recipes.places.underworld import CAVE_ROCK, SerpentCave

BUTTON = (96, 96)


class Depths(SerpentCave):
    """A cave like the serpent's, at whose end a gate leads deeper."""

    sky = ("#1a0e16", "#4a2430", "#c0704c")

    def distance(self):
        # The cave without its serpent: an old gate that leads further down, braziers either side.
        stone = tinted(CAVE_ROCK, BONE.mid, 0.35)
        gate = [svg.glow(0, -110, 260, FIRE.mid, 0.5), svg.place(buildings.arcade(3, stone), scale=2.2),
                svg.place(buildings.doorway(90, 150, FIRE.light, BRONZE), y=-8), buildings.steps(300, 3, 10, stone),
                svg.mirrored(svg.place(buildings.brazier(stone), 250, 0, 1.2))]
        return [*super().distance()[:-1], gate]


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
