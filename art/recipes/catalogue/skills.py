"""Skill cards (face, icon, caption), hero skill icons and the names of buffs."""
from kit import svg
from kit.config import table
from kit.icons import card_face, emblem, icon
from kit.ornaments import lettering
from kit.outputs import Picture
from kit.palette import (BLUE, BRONZE, CRIMSON, FIRE, GOLD, GREEN, ICE, INK, IRON, ORANGE, PINK, POISON, PURPLE, RED,
                         SEA, SHADOW, SILVER, SUNLIGHT, TEAL, YELLOW, Ramp, alpha, tinted)
from kit.paths import UI
from kit.scenery import buildings, land, plants, sky

STORM = Ramp("#c8c0ff", "#6058d8", "#282070")


def clouds(colours):
    return [sky.cloud_bank(-150, 150, 128, 34, tinted(sky.CLOUD, colours.mid, 0.4), 1)]


def thunder(colours):
    dark = tinted(colours, INK, 0.35)
    return [sky.lightning(-100, -150, 280), sky.lightning(104, -150, 260, seed=2),
            svg.place(sky.cloud_bank(-150, 150, 146, 30, dark), scale=(1, -1)),
            sky.cloud_bank(-150, 150, 140, 34, dark)]


def flames(_colours):
    return [svg.place(buildings.flame(height), x, 190) for x, height in ((-120, 190), (120, 200), (-60, 130), (55, 135),
                                                                        (0, 110))]


def crags(colours):
    return svg.place(land.mountain_range(-260, 260, 130, tinted(colours, INK, 0.4), seed=3), y=196)


def waves(colours):
    return land.sea(-140, 140, 92, 200, colours)


def grove(_colours):
    return [svg.mirrored(svg.place(plants.vine(150), 112, -160)),
            [svg.place(plants.bush(130, blossom=PINK, seed=x), x, 176) for x in (0, -100, 100)]]


def shrine(colours):
    return [svg.mirrored(svg.place(buildings.column(330, 30), 122, 190)), clouds(colours)]


# By picture name: the glyph, its colours, the glow behind it and the setting on the card's face.
CARDS = {
    "leishenzhinu": ("focused-lightning", YELLOW, STORM, thunder),
    "wangzhefusheng": ("angel-outfit", GOLD, SHADOW, crags),
    "huoyanfumo": ("flaming-trident", FIRE, CRIMSON, flames),
    "xioujibanban": ("cracked-shield", BRONZE, IRON, crags),
    "siwangzhangqi": ("death-juice", POISON, SHADOW, crags),
    "quntizhiliao": ("healing", GOLD, GREEN, shrine),
    "xinghuozuiluo": ("burning-meteor", FIRE, STORM, flames),
    "zhaohuan": ("rock-golem", SILVER, ORANGE, crags),
    "tianshenshouwei": ("winged-shield", GOLD, BLUE, shrine),
    "bianxingshenshu": ("sheep", SILVER, PINK, clouds),
    "zhiliaotuteng": ("totem", ORANGE, TEAL, grove),
    "hanbingzhiguan": ("frozen-block", ICE, BLUE, crags),
    "nuhaikuangtao": ("big-wave", ICE, SEA, waves),
    "dadizhenchan": ("quake-stomp", GOLD, BRONZE, crags),
    "nvshenzhidun": ("rosa-shield", GOLD, PURPLE, shrine),
    "zhanzhenghaojiao": ("hunting-horn", GOLD, RED, shrine),
    "luhuomanyan": ("enrage", FIRE, CRIMSON, flames),
    "yiwangzhishui": ("pouring-chalice", ICE, STORM, waves),
    "jianmofengyin": ("padlock", GOLD, SHADOW, thunder),
    "shouliejianyu": ("striking-arrows", GOLD, GREEN, grove),
    "shengmingganlu": ("dew", TEAL, GREEN, grove),
    "qingtongbilei": ("roman-shield", BRONZE, TEAL, shrine),
    "kongjudiyu": ("spectre", TEAL, SHADOW, clouds),
    "tianbengdilie": ("earth-spit", ORANGE, CRIMSON, crags),
    "mingyunzhijian": ("scissors", GOLD, STORM, clouds),
}
HERO_SKILLS = {
    "zhanshipugong": ("broadsword", SILVER, RED),
    "zhanshishipugong": ("sword-slice", SILVER, RED),
    "gongshoupugong": ("high-shot", GOLD, GREEN),
    "fashipugong": ("crystal-wand", ICE, BLUE),
    "mushipugong": ("lyre", GOLD, PURPLE),
    "star1_juexing": ("semi-closed-eye", GOLD, GREEN),
    "star2_kuangzhan": ("round-shield", SILVER, BLUE),
    "star3_huimie": ("flame", FIRE, PURPLE),
    "star4_shennu": ("thor-fist", YELLOW, ORANGE),
    "star5_chuangshi": ("galaxy", GOLD, CRIMSON),
    "zhanhuochongji": ("spear-feather", FIRE, CRIMSON),
    "wujianbucui": ("punch-blast", GOLD, BRONZE),
    "meiruoyongzhu": ("rose", RED, PINK),
    "fuyuanxinsheng": ("sprout", GOLD, GREEN),
    "yueyinganxi": ("moon", ICE, STORM),
    "sheyajianci": ("snake-bite", POISON, TEAL),
    "nuhuokuangbo": ("fire-wave", FIRE, CRIMSON),
    "dujiuzuishang": ("pouring-chalice", POISON, PURPLE),
    "dianfengzhixia": ("queen-crown", GOLD, TEAL),
    "yizhanzhanxue": ("wingfoot", GOLD, BLUE),
    "huowusanshe": ("burning-embers", FIRE, RED),
    "anyezuzhou": ("cursed-star", PINK, SHADOW),
    "aishenzhijian": ("cupidon-arrow", GOLD, PINK),
    "jiandunpizhan": ("shield-bash", SILVER, BLUE),
    "fenyongyiji": ("winged-sword", GOLD, SEA),
    "taiyangzhanche": ("sun", YELLOW, ORANGE),
    "konghuangjujian": ("bloody-sword", SILVER, SHADOW),
    "skill_jihennvshen": ("enrage", FIRE, CRIMSON),
    "skill_baoshinvshen": ("magic-swirl", ICE, PURPLE),
    "qinghcunzhiquan": ("water-fountain", ICE, TEAL),
    "skill_sixina": ("medusa-head", GREEN, IRON),
    "skill_youruiaili": ("axe-swing", SILVER, BRONZE),
    "weizhitansuo": ("open-treasure-chest", GOLD, SHADOW),
    "zhanzhengleiting": ("spartan-helmet", GOLD, RED),
    "lizhibanshen": ("muscle-up", GOLD, ORANGE),
    "guangmingzhixin": ("shining-heart", YELLOW, BLUE),
    "siwangshenpan": ("grim-reaper", TEAL, SHADOW),
    "chegushenhan": ("snowflake-2", ICE, BLUE),
    "leitingzhinu": ("lightning-storm", YELLOW, STORM),
}
BUFF_NAMES = {
    "gongjitishen": ("攻击提升", ORANGE), "gongjixiajiang": ("攻击下降", PURPLE), "fangyin": ("封印", PURPLE),
    "shanghaijiangdi": ("伤害降低", TEAL), "ranshao": ("燃烧", FIRE), "shanghaijiasheng": ("伤害加深", RED),
    "fangyutishen": ("防御提升", BLUE), "xuanyun": ("眩晕", YELLOW), "nuqizhengjia": ("怒气增加", GOLD),
    "nvqixiajiang": ("怒气下降", SILVER),
}


def caption(card):
    _, _, colours, _ = CARDS[card["pic"]]
    streak = svg.across(alpha(colours.dark, 0), (0.25, alpha(colours.dark, 0.9)), (0.75, alpha(colours.dark, 0.9)),
                        alpha(colours.dark, 0))
    edge = svg.across(alpha(GOLD.mid, 0), GOLD.light, alpha(GOLD.mid, 0))
    body = [svg.rect(-160, -26, 320, 54, streak), [svg.rect(-160, y, 320, 2.5, edge) for y in (-28, 27)],
            lettering(card["name"], 0, -2, 50, font=svg.SERIF), svg.sparkle(112, -26, 12, SUNLIGHT)]
    return Picture.centred(f"{UI}/skillWord/{card['textPic']}", (320, 84), body)


def skill_cards():
    cards = table("skillCard")["cards"].values()
    yield from map(caption, cards)
    for pic in sorted({card["pic"] for card in cards}):
        name, colours, glow, setting = CARDS[pic]
        yield card_face(f"{UI}/newSkill/{pic}.png", emblem(name, 196, colours), glow, setting(glow))
        yield icon(f"{UI}/newSkill/{pic}_icon.png", emblem(name, 64, colours), glow)


def hero_skills():
    general = table("general")
    names = {hero[field] for hero in general["heroes"].values() for field in ("normalSkillIcon", "uniqueSkillIcon")}
    for picture in sorted(names | {skill["starIcon"] for skill in general["starSkills"]}):
        name, colours, glow = HERO_SKILLS[picture]
        yield icon(f"{UI}/generalSkill/{picture}.png", emblem(name, 64, colours), glow)


def buff_names():
    for picture in sorted({buff["icon"] for buff in table("buff").values() if "icon" in buff}):
        words, colours = BUFF_NAMES[picture]
        yield Picture.centred(f"newSource/buff/buffName/{picture}.png", (124, 40), lettering(words, 0, -1, 27, colours))


def outputs():
    yield from skill_cards()
    yield from hero_skills()
    yield from buff_names()
