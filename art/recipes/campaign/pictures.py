"""The buttons, captions and marks of the chapter map and the stage screen."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import lettering, metal, orb, wing, wreath
from kit.outputs import Picture
from kit.palette import (BLUE, BRONZE, CRIMSON, GOLD, GREEN, ICE, INK, IRON, MARBLE, NIGHT, ORANGE, PURPLE, RED, SEA,
                         SUNLIGHT, TEAL, WHITE, alpha)
from kit.paths import UI
from kit.plates import medallion
from kit import treasures
from kit.treasures import chest

from ..effects import props

PLACES = {"shentan": ("greek-temple", ORANGE), "dixue": ("cave-entrance", IRON), "conglin": ("forest", GREEN),
          "feixu": ("ancient-ruins", BRONZE), "migong": ("maze", PURPLE), "shenhai": ("big-wave", SEA),
          "tianti": ("3d-stairs", BLUE), "yanjiang": ("volcano", RED), "yunhai": ("sun-cloud", BLUE),
          "zhaoze": ("swamp", TEAL)}
CAPTIONS = {"pveTitle_box": ("宝箱", 28), "pveTitle_A": ("奇遇", 28), "tiaozhanboss": ("挑战BOSS", 20),
            "shaodangwangchenglab": ("扫荡完成", 30), "shaodangshicilab": ("连续扫荡完成", 30),
            "tongguan": ("章节通关", 68)}


def picture(name, size, body):
    return Picture.centred(f"{UI}/PVE/{name}.png", size, body)


def chevron(angle):
    return svg.place(svg.path("M-13-9L0 1L13-9V2L0 12L-13 2z", GOLD, 1.8), angle=angle)


def disc(radius, colours, emblem):
    return [svg.circle(0, 0, radius, orb(colours)), glyph(emblem, 0, 0, radius * 1.4, MARBLE, ink=1.2)]


def map_marks():
    yield picture("stage", (72, 72), medallion(31, BLUE))
    yield picture("stageBoss", (112, 112), [wreath(36), medallion(33, CRIMSON)])
    yield picture("hideStage", (136, 136), [svg.glow(0, 0, 67, PURPLE.light), wreath(44), medallion(41, NIGHT)])
    arm = svg.path("M3 0C10-14 30-10 34 8C34-20 8-28 3 0z", svg.across(WHITE, PURPLE.mid))
    yield picture("chuansongmen", (76, 76), [svg.circle(0, 0, 35, svg.radial(PURPLE.light, PURPLE.dark)),
                                             svg.clip(svg.circle(0, 0, 35, INK), svg.around(arm, 6)),
                                             svg.glow(0, 0, 16, WHITE)])


def progress_marks():
    yield picture("pointBg4", (72, 72), medallion(31, NIGHT))
    yield picture("wenhao", (44, 52), lettering("?", 0, 0, 40))
    yield picture("cur_pro_Bg", (140, 140), [svg.glow(0, 0, 62, GOLD.mid), svg.rays(69, SUNLIGHT, 12, 1)])
    for name, (emblem, colours) in PLACES.items():
        yield picture(name, (56, 56), disc(26, colours, emblem))


def controls():
    yield picture("advance", (180, 180), [svg.glow(0, 0, 89, GOLD.mid, 0.7), wreath(58),
                                          medallion(56, ORANGE), glyph("wingfoot", 0, -8, 70, MARBLE, ink=2)])
    yield picture("sweep", (100, 100), [medallion(44, GREEN), glyph("crossed-swords", 0, -5, 50, MARBLE, ink=1.5)])
    tab = "M-40-15H40L32 9Q30 14 24 14H-24Q-30 14-32 9z"
    yield picture("pv_btn", (96, 44), [svg.path(tab, metal(), 2), svg.place(svg.path(tab, CRIMSON, 1), scale=0.8)])
    yield picture("pv_jiantou", (32, 28), svg.place(chevron(0), scale=0.75))
    yield picture("starBoard_hide", (56, 56), [medallion(22, CRIMSON), svg.place(chevron(90), scale=0.9)])
    yield picture("over", (36, 32), chevron(0))
    yield picture("cibang", (72, 64), svg.place(wing(GOLD), 33, 8, 1, flip=True))


def portraits():
    yield picture("PveCard_5", (170, 190), [svg.glow(0, 0, 84, GOLD.mid), svg.rays(84, SUNLIGHT, 12, 0.8),
                                            svg.place(chest(opened=True), scale=1.9)])
    oracle = [props.ORACLE.body, svg.place([svg.glow(0, 0, 36, alpha(ICE.mid, 0.9)), props.ORB.body], y=-34)]
    yield picture("PVE_SUIJI_NPC", (170, 190), [svg.glow(0, 0, 84, ICE.mid), svg.place(oracle, y=84, scale=1.2)])


def award_lines():
    """What a chest or a result names beside its amount: each currency on a medallion of its colour."""
    lines = {"Diamond": (treasures.diamond(), PURPLE), "Gold": (treasures.coin_pile(), ORANGE),
             "Merit": (treasures.medal(), BLUE), "commonResIcon_tili_80": (treasures.thunderbolt(), GREEN)}
    for name, (subject, colours) in lines.items():
        yield picture(name, (96, 96), [medallion(42, colours), svg.place(subject, scale=0.62)])


def outputs():
    yield from map_marks()
    yield from award_lines()
    yield from progress_marks()
    yield from controls()
    yield from portraits()
    for name, (words, size) in CAPTIONS.items():
        yield picture(name, (size * len(words) + 24, round(size * 1.6)), lettering(words, 0, 0, size))
