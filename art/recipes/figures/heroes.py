"""The heroes, by figure name."""
from . import backs, faces, hair, headgear, outfits, weapons
from .brush import INK, NOTHING, WHITE, flat, line, oval, stack
from .faces import Face
from .hair import Hair
from .materials import (BRONZE, BRONZED, CRIMSON, EMBER, GOLD, IRON, LEAF, LEATHER, LINEN, STEEL, TAN, chevron,
                        owl, skull, sun, wave)
from .outfits import Outfit, pauldron, puff, wide_sleeve
from .people import person


def athena():
    return person(
        Face("#2fb47c", faces.KEEN), Hair("#a8602e", hair.PARTED, hair.flowing),
        Outfit(outfits.cuirass, LINEN, "#2f62c8", metal="#e8eef8", sleeve=pauldron(GOLD, LINEN)),
        weapons.spear(aura="#8cc8ff"),
        hat=headgear.crest(CRIMSON) + headgear.open_helm(GOLD, "#ffe28a", "#2f8ae8"), back=backs.cape(CRIMSON),
        shield=weapons.shield("#2f62c8", owl()))


def heracles():
    return person(
        Face("#8a5220", faces.BOLD, faces.GRIN, BRONZED, faces.SQUARE_JAW, 0.15),
        Hair("#54301e", hair.SWEPT, beard=hair.short_beard),
        Outfit(outfits.bare_chest, "#a8402a", LEATHER, metal=BRONZE), weapons.club(), hat=headgear.lion_hood(),
        back=backs.ragged_cape("#dc9c3c"), size=1.05)


def aphrodite():
    return person(
        Face("#e0388a", faces.GENTLE, faces.LIPS, blush=0.6, marks=faces.BEAUTY_SPOT),
        Hair("#ff92b8", hair.PARTED, hair.wavy), Outfit(outfits.gown, "#fff0f2", "#ff6a9c", legs=NOTHING),
        weapons.mirror_wand(), hat=headgear.shell_tiara(), back=backs.stole("#ffc0d8"))


def demeter():
    return person(
        Face("#5aa82e", faces.GENTLE, marks=faces.FRECKLES), Hair("#e8a83c", hair.SWEPT, hair.braid),
        Outfit(outfits.gown, "#62b048", "#fff0c0", sleeve=puff("#fff0c0"), legs=NOTHING), weapons.sheaf_staff(),
        hat=headgear.harvest_wreath(), back=backs.cape("#d8842c", "#fff0c0"))


def artemis():
    return person(
        Face("#7a5af0", faces.KEEN, faces.FIRM, blush=0.3), Hair("#d4d8f8", hair.BANGS, hair.ponytail),
        Outfit(outfits.tunic, "#4c68dc", "#262c6a", STEEL, STEEL), weapons.bow("#dce8ff", "#6a8cff"),
        hat=headgear.moon_diadem(), back=backs.cape("#303880", STEEL) + backs.quiver("#a8c4ff"))


def medusa():
    return person(
        Face("#f8c820", faces.SULTRY, faces.FANGED, "#e4f0c4", blush=0.2), Hair("#2f9c62", hair.PARTED, hair.snakes),
        Outfit(outfits.tailed(outfits.serpent_tail), "#38a46c", "#a040e0", legs=NOTHING),
        weapons.bow("#8a48c8", "#b0f040", "#b0f060"), hat=headgear.circlet("#a040e0"))


def hephaestus():
    return person(
        Face("#f08a1c", faces.STERN, faces.GRIN, BRONZED, faces.SQUARE_JAW, 0.3),
        Hair("#f0541e", hair.BLAZE, beard=hair.forked_beard),
        Outfit(outfits.apron, "#4a4458", LEATHER, BRONZE, IRON, pauldron(IRON, EMBER)), weapons.hammer(),
        hat=headgear.goggles())


def dionysus():
    return person(
        Face("#b038a0", faces.DROWSY, faces.LAUGH, blush=0.95), Hair("#7a3c98", hair.CURLS),
        Outfit(outfits.robe, LINEN, "#a82468", legs=NOTHING), weapons.goblet(), hat=headgear.vine_wreath(),
        back=backs.cape("#6a2a88"))


def hera():
    train = [headgear.peacock_feather().at(0, -32, size=1.25).at(-2, 18, turn) for turn in range(-112, 113, 28)]
    return person(
        Face("#18a8b0", faces.SULTRY, faces.LIPS, blush=0.3), Hair("#7a2c34", hair.PARTED, hair.chignon),
        Outfit(outfits.gown, "#16889c", "#243c9c", sleeve=pauldron(GOLD, "#243c9c"), legs=NOTHING),
        weapons.lotus_sceptre(), hat=headgear.queens_crown(), back=stack(train))


def hermes():
    outfit = Outfit(outfits.tunic, LINEN, "#28a878")
    sandals = backs.feathered_wing(WHITE).at(-5, 24, size=0.26) + outfit.leg(TAN)
    return person(
        Face("#28b088", faces.BOYISH, faces.GRIN, TAN, marks=faces.FRECKLES), Hair("#e8802c", hair.TOUSLED),
        Outfit(outfits.tunic, LINEN, "#28a878", legs=sandals), weapons.bow("#38b888", GOLD, "#b8ffe0"),
        hat=headgear.winged_cap(), back=backs.cape("#28a878", LINEN) + backs.quiver(WHITE))


def hestia():
    return person(
        Face("#e87818", faces.GENTLE, blush=0.55), Hair("#8a4428", hair.BANGS, hair.bob),
        Outfit(outfits.gown, "#fff0dc", "#e8582a", sleeve=wide_sleeve("#f07830", GOLD), legs=NOTHING),
        weapons.hearth_staff(), hat=headgear.veil("#f07830"), back=backs.cape("#d8502a"))


def persephone():
    return person(
        Face("#e02c68", faces.SULTRY, faces.LIPS, "#f8e8ec", blush=0.25), Hair("#3a2c58", hair.BLUNT, hair.flowing),
        Outfit(outfits.gown, "#44286c", "#c82458", "#cfc4ea", "#cfc4ea", wide_sleeve("#44286c", "#c82458"), NOTHING),
        weapons.pomegranate_staff(), hat=headgear.night_garland(), back=backs.stole("#a868d8"))


def odysseus():
    return person(
        Face("#3878c0", faces.BOLD, faces.SMIRK, TAN, faces.SQUARE_JAW, 0.1, faces.SCAR),
        Hair("#7a4a2c", hair.TOUSLED, beard=hair.short_beard),
        Outfit(outfits.cuirass, "#2a6ca8", LEATHER, metal=BRONZE, sleeve=pauldron(BRONZE, GOLD)),
        weapons.sword(hilt=BRONZE, jewel="#38a8f0"), hat=headgear.sailors_cap("#2a6ca8"),
        back=backs.ragged_cape("#2c5078"), shield=weapons.shield("#2a8cc8", wave(), BRONZE))


def nike():
    return person(
        Face("#2f9cf0", faces.ROUND, faces.LAUGH), Hair("#ffdc78", hair.SWEPT, hair.bob),
        Outfit(outfits.cuirass, LINEN, "#48b0f0", sleeve=pauldron(LINEN, GOLD)),
        weapons.sword(jewel="#38a8f0", aura="#fff0a0"), hat=headgear.circlet("#38a8f0") + headgear.head_wings(),
        wing=backs.feathered_wing(WHITE), hovers=True)


def helios():
    return person(
        Face("#f09010", faces.BOLD, faces.SMIRK, BRONZED, blush=0.15), Hair("#ff8a28", hair.SPIKY),
        Outfit(outfits.scale_mail, LINEN, CRIMSON, sleeve=pauldron(GOLD, EMBER)),
        weapons.sword("#ffd870", jewel=EMBER, aura="#ffc040"),
        hat=headgear.circlet(CRIMSON) + sun().at(11, -29, 0, 0.9),
        halo=headgear.sun_halo(), back=backs.cape("#e8601e"), shield=weapons.shield("#c83020", sun()))


def alecto():
    return person(
        Face("#ffb020", faces.KEEN, faces.FANGED, "#fbe0d8", blush=0.25), Hair("#d42848", hair.BANGS, hair.twin_tails),
        Outfit(outfits.cuirass, "#3c2444", "#c82440", STEEL, IRON, pauldron(IRON, "#c82440")),
        weapons.greatsword("#6a6488", "#ff4060"), hat=headgear.horned("#4a3c5c", 0.75),
        wing=backs.bat_wing("#8a2450", "#3c2444").at(size=0.85))


def hebe():
    return person(
        Face("#20a8d8", faces.ROUND, faces.LAUGH, blush=0.6), Hair("#74dcd0", hair.BANGS, hair.twin_buns),
        Outfit(outfits.frock, "#a8e4ff", "#ff8fb4", WHITE, LINEN, puff(WHITE)), weapons.ewer(), hat=headgear.blossoms(),
        back=backs.stole("#d8f8ff"), size=0.95)


def pandora():
    return person(
        Face("#30c898", faces.ROUND, faces.SMIRK, blush=0.5), Hair("#b48af0", hair.BLUNT, hair.ringlets),
        Outfit(outfits.frock, "#40285c", "#d83c8c", GOLD, "#5a3c80", puff("#d83c8c")), weapons.casket(),
        hat=headgear.ribbon("#40285c").at(-10, -50, -14, 1.35), size=0.95)


def ares():
    return person(
        Face("#f02828", faces.STERN, faces.FIRM, TAN, faces.SQUARE_JAW, 0), Hair("#2c2030", hair.MANE),
        Outfit(outfits.scale_mail, "#a01c28", CRIMSON, BRONZE, IRON, pauldron(IRON, CRIMSON)), weapons.axe(),
        hat=headgear.crest("#b01824") + headgear.horned() + headgear.closed_helm(IRON, "#d8483a"),
        back=backs.ragged_cape("#a01c28"), shield=weapons.shield("#8a1822", skull().at(size=1.2), IRON), size=1.03)


def achilles():
    return person(
        Face("#2878e8", faces.BOLD, faces.SMIRK, blush=0.15), Hair("#f8cc58", hair.TOUSLED, hair.wavy),
        Outfit(outfits.cuirass, "#2850c0", LINEN, metal=STEEL, sleeve=pauldron(STEEL, GOLD)),
        weapons.greatsword(STEEL, "#58b0ff"),
        hat=headgear.plume("#3c78f0") + headgear.open_helm(STEEL, GOLD, "#2878e8"),
        back=backs.cape("#2850c0"), shield=weapons.shield(LINEN, chevron("#2850c0")))


def apollo():
    return person(
        Face("#38a0e8", faces.BOYISH, faces.SMILE, blush=0.25), Hair("#ffd048", hair.CURLS),
        Outfit(outfits.tunic, LINEN, "#e8483a", sleeve=pauldron(GOLD, LINEN)), weapons.bow(GOLD, CRIMSON, "#fff0a0"),
        hat=headgear.wreath(LEAF), back=backs.cape("#fff4d8") + backs.quiver(GOLD))


def hades():
    rings = line("M-13 19Q-6 22 1 19M19 19Q25 22 31 18", "#7a68a8", 1.4, 0.7)
    return person(
        Face("#20e0d0", faces.STERN, faces.FIRM, "#d4d0ea", blush=0, marks=rings),
        Hair("#2c2844", hair.MANE, hair.flowing, hair.goatee),
        Outfit(outfits.robe, "#302848", "#5c2c94", "#58d8d0", IRON, pauldron(IRON, "#58d8d0"), NOTHING),
        weapons.scythe("#48e8e0"), hat=headgear.dread_crown(), back=backs.ragged_cape("#46206c"))


def poseidon():
    return person(
        Face("#1860d8", faces.BOLD, faces.FIRM, TAN, faces.SQUARE_JAW, 0.1),
        Hair("#38b4d8", hair.MANE, hair.wavy, hair.forked_beard),
        Outfit(outfits.scale_mail, "#1c4c98", "#28d0f0", metal="#28b0a8", sleeve=pauldron(GOLD, "#28b0a8")),
        weapons.trident(), hat=headgear.sea_crown(), back=backs.cape("#1c5cb0", LINEN), size=1.03)


def zeus():
    return person(
        Face("#38b0ff", faces.STERN, faces.FIRM, "#f8cca4", faces.SQUARE_JAW, 0.15),
        Hair("#f0f2fa", hair.MANE, hair.wavy, hair.full_beard),
        Outfit(outfits.robe, LINEN, "#7a3cd0", sleeve=pauldron(GOLD, LINEN), legs=NOTHING), weapons.thunderbolt(),
        hat=headgear.wreath(GOLD), back=backs.cape("#6a30b8"), size=1.05)


def desert_king():
    kohl = flat(oval(-17, 8, 6, 1.2), INK)
    return person(
        Face("#e8a018", faces.BOLD, faces.FIRM, BRONZED, blush=0, marks=kohl), Hair("#2c2030", "", beard=hair.goatee),
        Outfit(outfits.bare_chest, LINEN, "#2848a8"), weapons.spear(GOLD, "#2848a8"),
        hat=headgear.desert_cloth("#2848a8"))


def hoplite():
    return person(
        Face("#7a5230", faces.BOYISH, faces.FIRM, TAN, blush=0.2), Hair("#54301e", hair.MANE),
        Outfit(outfits.cuirass, "#b83830", LEATHER, BRONZE, BRONZE), weapons.spear(),
        hat=headgear.crest("#54485c") + headgear.closed_helm(BRONZE),
        shield=weapons.shield("#b83830", chevron(), BRONZE))


HEROES = {
    "yadianna": athena, "dalishen": heracles, "meishen": aphrodite, "fengyao": demeter, "yueshen": artemis,
    "meidusha": medusa, "huoshen": hephaestus, "jiushen": dionysus, "yushi": hera, "houyi": hermes, "zhaoshen": hestia,
    "minghou": persephone, "aode": odysseus, "shengli": nike, "mushi": helios, "fuchounvshen": alecto, "luoshen": hebe,
    "panduola": pandora, "aruisi": ares, "yasewang": achilles, "erlangshen": apollo, "luxifa": hades,
    "bosaidong": poseidon, "zhousi": zeus, "saite": desert_king, "xiaobing": hoplite,
}
