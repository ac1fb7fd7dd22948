"""An icon and a card picture for every equipment picture name, and the exclusive weapons."""
from kit import svg
from kit.config import table
from kit.icons import card_face, icon
from kit.outputs import Picture
from kit.palette import CRIMSON, GOLD, GREY, QUALITY
from kit.paths import ICONS, UI

from . import arms, garments
from .finishes import FINISHES

SLOTS = ("weapon", "armour", "cloak", "ring", "boots", "head")
STEMS = {
    "changjian": arms.sword, "gongjian": arms.bow, "fazhang": arms.staff, "qin": arms.lyre,
    "zhanshi": arms.signet_ring, "gongshou": arms.leaf_ring, "fashi": arms.crystal_ring, "mushi": arms.sun_ring,
    "zhanshikuijia": garments.cuirass, "gongjianpijia": garments.jerkin,
    "fashichangpao": garments.wizard_robe, "mushichangpao": garments.priest_robe,
    "zhanshipifeng": garments.war_cloak, "gongshoupifeng": garments.hunter_cloak,
    "fashipifeng": garments.wizard_cloak, "mushipifeng": garments.priest_cloak,
    "zhanshixiezi": garments.greaves, "gongshouxiezi": garments.hunter_boots,
    "fashixiezi": garments.slippers, "mushixiezi": garments.sandals,
    "zhanshitoukui": garments.helmet, "gongjiantoukui": garments.hunter_cap,
    "fashitoukui": garments.crown, "mushitoukui": garments.circlet,
}
EXCLUSIVE = {"1": arms.sky_shield, "2": arms.chalice, "3": arms.trident, "4": arms.sun_bow}
GLINTS = ((-27, -26, 7), (28, 22, 5), (25, -29, 4))


def pieces():
    for stem in sorted({wearer[slot]["pic"] for wearer in table("equipInfo")["classes"].values() for slot in SLOTS}):
        for finish in FINISHES:
            subject = [STEMS[stem](finish), [svg.sparkle(*glint) for glint in GLINTS[:max(0, finish.grade - 3)]]]
            colours = QUALITY[finish.grade] if finish.grade > 1 else GREY
            path = f"{ICONS}/newArming/{stem}{finish.grade}"
            yield icon(f"{path}_icon.png", subject, colours)
            yield card_face(f"{path}.png", svg.place(subject, scale=2.9), colours)


def exclusive_weapons():
    for key in table("shenqiConfig"):
        number = key.removeprefix("key_")
        subject = [EXCLUSIVE[number](FINISHES[-1]), [svg.sparkle(*glint) for glint in GLINTS]]
        yield icon(f"{UI}/heroWeapon/weapon_icon/icon_{number}.png", subject, CRIMSON)
        yield Picture.centred(f"{UI}/heroWeapon/weapon_pic/weapon_{number}.png", (320, 320),
                              [svg.glow(0, 0, 160, GOLD.light, 0.8), svg.place(subject, scale=3.5)])


def outputs():
    yield from pieces()
    yield from exclusive_weapons()
