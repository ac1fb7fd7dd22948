"""The tile under each card of the skill-card book: a niche of night-blue stone, lit from within by arcane light,
with a parchment seat at its foot, under the card, for the name and the fragments' bar."""
from kit import svg
from kit.ornaments import grain, metal
from kit.outputs import Picture
from kit.palette import BLUE, GOLD, INK, NIGHT, PARCHMENT, PURPLE, alpha, lighten, mix
from kit.paths import UI
from kit.plates import inset

TILE = (184, 228)


def tile():
    width, height = TILE
    niche = svg.rect(8, 8, width - 16, height - 16, svg.linear(lighten(mix(PURPLE.light, BLUE.light, 0.5), 0.25),
                                                               mix(PURPLE.mid, NIGHT.mid, 0.4), NIGHT.dark),
                     radius=12)
    runes = [svg.circle(width / 2, 88, radius, None, stroke=alpha(GOLD.light, opacity), stroke_width=1.4)
             for radius, opacity in ((58, 0.35), (44, 0.22))]
    return [inset(TILE, 0, alpha(INK, 0.25), radius=16), inset(TILE, 2, metal(), 2, 14), niche,
            svg.clip(niche, grain(8, 8, width - 16, height - 16, PURPLE.light, "0.04", 0.10)),
            svg.glow(width / 2, 88, 74, alpha(BLUE.light, 0.85), 0.7), runes,
            svg.rect(12, height - 52, width - 24, 44, svg.linear(lighten(PARCHMENT.light, 0.3), PARCHMENT.mid),
                     1.2, radius=8),
            svg.rect(8, 8, width - 16, height - 16, None, 1.4, 12)]


def outputs():
    yield Picture(f"{UI}/heroBook/mofakachao.png", TILE, tile())
