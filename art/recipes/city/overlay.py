"""The buttons over the city, the pictures of newly opened features, the notice strip and the level-up title."""
from kit import svg, treasures
from kit.icons import emblem
from kit.ornaments import lettering, metal, rating_star, wing, wreath
from kit.outputs import Data, Picture
from kit.palette import (BLUE, BRONZE, CRIMSON, GOLD, GREEN, INK, MARBLE, NIGHT, ORANGE, PINK, PURPLE, RED, TEAL, WHITE,
                         WOOD, alpha)
from kit.paths import UI
from kit.plates import medallion, ribbon
from kit.scenery import buildings
from recipes.catalogue import arms, garments
from recipes.effects import moves
from recipes.effects.effect import Effect
from recipes.effects.elements import HOLY
from recipes.effects.shapes import Shape
from recipes.figures.beasts import dragon
from recipes.figures.portraits import head_icon

from . import halls, markets
from .masonry import inked

BUTTON = (88, 88)
MODELS = {"jjc": halls.ARENA, "huodongFB": halls.ISLE, "shilian": halls.TRIAL_HALL, "dixiacheng": halls.TOWER,
          "paimaihang": markets.AUCTION_HOUSE}
TITLE = Shape("level-up-title", 440, 130, [
    svg.mirrored(svg.place(wing(GOLD, 0.9), 92, 14, 2)), svg.place(ribbon(340, 70), y=24),
    lettering("升级啦", 0, 4, 66, rim=CRIMSON.dark)])


def _present(paper, band=GOLD):
    loop = svg.path("M0-16C8-38 30-30 20-19Q14-14 0-16z", band, 1.8)
    return [svg.rect(-24, -6, 48, 34, paper, 2, 3), svg.rect(-28, -16, 56, 13, paper, 2, 3),
            svg.rect(-5, -16, 10, 44, band, 1.6), svg.mirrored(loop), svg.circle(0, -17, 5, band, 1.6)]


def _bag():
    flap = svg.path("M-27-14Q-27-25-15-25H15Q27-25 27-14V0Q0 14-27 0z", WOOD, 2)
    return [svg.line("M-10-22Q0-40 10-22", INK, 4), svg.rect(-33, 2, 66, 22, WOOD, 2, 6),
            svg.rect(-26, -24, 52, 54, BRONZE, 2, 12), flap,
            svg.mirrored(svg.rect(9, -25, 7, 38, CRIMSON, 1.4, 2), svg.rect(7, 1, 11, 10, metal(), 1.4, 2))]


def _formation():
    shield = [svg.circle(0, 0, 15, metal(), 1.8), svg.circle(0, 0, 10, CRIMSON, 1.2), rating_star(0, 0, 6, ink=0.6)]
    spear = [arms.rod("M0 0V-30", WOOD, 2), svg.path("M0-44L5-30L0-26L-5-30z", MARBLE, 1.4)]
    return [svg.place([spear, shield], x, y, scale) for x, y, scale in ((-20, 6, 0.9), (20, 6, 0.9), (0, 12, 1.15))]


def _checklist():
    return treasures.scroll([svg.line(f"M-15 {y}l4 4l6-8", GREEN.dark, 3) + svg.line(f"M0 {y}h14", WOOD.mid, 3)
                             for y in (-11, 1, 13)], GREEN)


def _speech():
    bubble = "M-16-22H16Q30-22 30-8V2Q30 16 16 16H0L-16 28L-13 16Q-30 16-30 2V-8Q-30-22-16-22z"
    return [svg.path(bubble, MARBLE, 2), [svg.circle(x, -3, 4, BLUE.dark) for x in (-14, 0, 14)]]


def _boss():
    return svg.clip(svg.circle(0, 0, 34, WHITE), svg.place(head_icon(dragon()), scale=0.8))


def _model(name, building):
    """A building in small, for the news that it has opened."""
    scale = min(116 / building.size[0], 98 / building.size[1])
    body = svg.place(inked(building.draw()), y=building.foot * scale, scale=scale)
    return Picture.centred(f"{UI}/mainUI/{name}.png", (120, 104), body)


def _faces():
    """By file: the caption, the medallion's colours and what lies on it."""
    return {
        "generalBtn": ("英雄", BLUE, garments.helmet(halls.GOLDEN_GEAR)),
        "cardCaseBtn": ("手牌", TEAL, svg.place(markets.card_fan(), scale=0.68)),
        "battleFormationBtn": ("阵容", GREEN, _formation()),
        "bagBtn": ("背包", PURPLE, svg.place(_bag(), scale=0.86)),
        "friendBtn": ("好友", PINK, emblem("shaking-hands", 66, GOLD)),
        "guildBtn": ("公会", BLUE, [wreath(27), svg.place(buildings.banner(64, emblem="lion"), y=-32)]),
        "armingBtn": ("装备", RED, arms.sword(halls.STEEL_GEAR)),
        "setBtn": ("设置", BLUE, emblem("cog", 60, GOLD)),
        "huodongBtn": ("活动", RED, arms.lyre(halls.GOLDEN_GEAR)),
        "activityGiftBtn": ("日常", BLUE, _checklist()),
        "gradeGiftBtn": ("等级礼包", GREEN, _present(BLUE)),
        "onlineAwardBtn": ("在线奖励", TEAL, svg.place(halls.hourglass(), scale=0.48)),
        "starGiftBtn": ("开服活动", PURPLE, [wreath(26), rating_star(0, -2, 25)]),
        "GiftBtn": ("礼包", ORANGE, _present(RED)),
        "shouChongBtn": ("首充", RED, treasures.chest(opened=True)),
        "shopBtn": ("装备商店", GREEN, garments.cuirass(halls.STEEL_GEAR)),
        "wordBossBtn": ("BOSS", RED, _boss()),
        "chatBtn": ("聊天", BLUE, _speech()),
    }


def _button(path, caption, colours, subject):
    face = medallion(37, colours, svg.drop_shadow(svg.place(subject, y=-2, scale=0.86), dy=2, softness=1.2))
    words = svg.text(caption, 0, 31, 21 if len(caption) < 4 else 19, svg.linear(WHITE, GOLD.light), 2.6)
    return Picture.centred(path, BUTTON, [svg.place(face, y=-3), words])


def _notice_strip():
    def fading(colour):
        return svg.across(alpha(colour, 0), (0.1, colour), (0.9, colour), alpha(colour, 0))

    return Picture(f"{UI}/battleFormation/battleFormation_UI_announcement.png", (1200, 36), [
        svg.rect(0, 1, 1200, 34, fading(alpha(NIGHT.dark, 0.8))),
        [svg.rect(0, y, 1200, 1.5, fading(GOLD.mid)) for y in (0.5, 34)]])


def _level_up():
    fx = Effect(1.4)
    fx.movement.animate(fx.fixture(TITLE), scale={0: 0.2, 0.45: (1, "backOut")})
    moves.flash(fx, HOLY, 0.2, 380)
    moves.shock_ring(fx, HOLY, 0.2, 460)
    moves.twinkles(fx, HOLY, fx.spread(12, 0.2, 0.9), 420, -10, 70, size=34)
    return fx


def outputs():
    yield from (_button(f"{UI}/mainUI/{name}.png", *face) for name, face in _faces().items())
    yield from (_model(name, building) for name, building in MODELS.items())
    yield _button(f"{UI}/publicSource/shopBtn.png", "神秘商店", PURPLE, treasures.coin_pile())
    yield Picture.centred(f"{UI}/mainUI/toggleBtn.png", BUTTON, medallion(39, CRIMSON))
    yield Picture.centred(f"{UI}/mainUI/toggleArrow.png", (44, 44), svg.path("M-17 0L1-16V-7H15V7H1V16z", GOLD, 2))
    yield _notice_strip()
    yield TITLE.picture()
    yield Data(f"{UI}/publicSource/shengjila.ExportJson", _level_up().armature.data())
