"""The banners and marks of the activities screen, and the glow of the day that may be signed in."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, wreath
from kit.outputs import Data, Picture
from kit.palette import CRIMSON, GOLD, INK, MARBLE, PURPLE, SEA, SUNLIGHT, WHITE, alpha
from kit.particles import Particles, particle_path
from kit.paths import UI
from kit.plates import ribbon

from ..effects import shapes


def banner(name, size, words, colours, emblem):
    width, height = size
    body = [svg.glow(0, 0, height * 0.55, alpha(colours.light, 0.6)),
            ribbon(width - 12, height * 0.62, colours),
            lettering(words, 18, height * 0.13, height * 0.3, GOLD, anchor="middle"),
            svg.place([wreath(height * 0.28), glyph(emblem, 0, 0, height * 0.38, MARBLE, ink=1.5)],
                      x=-width / 2 + height * 0.55)]
    return Picture.centred(f"{UI}/huodong/{name}.png", size, body)


def vip_badge():
    corner = svg.polygon([(-30, -30), (30, -30), (30, 30)], svg.linear(CRIMSON.light, CRIMSON.dark), 1.6)
    return Picture.centred(f"{UI}/huodong/vip_badge.png", (64, 64), [corner, svg.line("M-22-26L26 22", GOLD.mid, 1.5)])


def glow_of_today():
    """Sparks that run round the edge of the day cell."""
    return (Particles()
            .emitter(shapes.GLOW.path, blend="add", warm=True, rate=6, life=(0.8, 1.2), x=(-60, 60), y=(-64, 64),
                     size=(40, 70), opacity=(0, 0.5, 0), tint=[SUNLIGHT])
            .emitter(shapes.TWINKLE.path, blend="add", warm=True, rate=14, life=(0.6, 1.1), x=(-66, 66),
                     y=(-70, 70), speed=(8, 20), size=(10, 22), spin=(-90, 90), opacity=(0, 1, 0), tint=[WHITE]))


def outputs():
    yield banner("yuediandao", (420, 112), "每月签到", SEA, "calendar")
    yield banner("instance_bg", (560, 112), "限时副本", PURPLE, "crossed-swords")
    yield vip_badge()
    yield Data(particle_path("jinDuTiaoMan_4"), glow_of_today().data())
