"""The treasure box that falls into the city: a golden chest in a ring of light, which asks to be tapped."""
from kit import svg, treasures
from kit.outputs import Picture
from kit.palette import GOLD, WOOD, alpha
from kit.paths import UI

SIZE = (120, 120)


def falling_box():
    halo = svg.circle(0, 0, 56, svg.radial((0, alpha(GOLD.light, 0.85)), (0.6, alpha(GOLD.light, 0.35)),
                                           (1, alpha(GOLD.light, 0))))
    return [halo, svg.shadow(0, 40, 60, 12), svg.place(treasures.chest(WOOD, GOLD), y=2, scale=1.35)]


def outputs():
    yield Picture.centred(f"{UI}/box/box.png", SIZE, falling_box())
