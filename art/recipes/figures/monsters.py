"""The monsters that walk upright, by figure name."""
from dataclasses import replace
from functools import partial

from . import backs, faces, hair, headgear, outfits, weapons
from .brush import INK, NOTHING, WHITE, cord, flat, form, gem, glow, line, oval, scalloped, shaded, stack, trinket
from .faces import Face, Mood, burning_eye, eye, flesh
from .hair import Hair
from .materials import (BONE, BRONZE, BRONZED, CRIMSON, GOLD, IRON, LEAF, LEATHER, STEEL, TAN, WOOD, chevron, flower,
                        horn)
from .outfits import Outfit, fist, pauldron
from .people import dressed, person
from .puppet import Body, Layer, biped
from .weapons import Style, Weapon


def _gape(mood):
    return {Mood.FIERCE: 7, Mood.PAIN: 4}.get(mood, 0)


def _skull_head(light, hat):
    def head(mood):
        jaw = form("M-14 22L28 22L27 36Q8 44 -12 36Z", BONE, line("M-4 26L-4 34M4 26L4 35M12 26L12 35M20 26L20 34"))
        cranium = form("M-36 -4C-40 -54 44 -54 40 -2Q42 16 30 20L29 29L-12 29L-15 21Q-36 20 -36 -4Z", BONE,
                       line("M-4 23L-4 30M4 23L4 30M12 23L12 30M20 23L20 30M-28 -16L-21 -10L-25 -4"), depth=5)
        sockets = flat("M-19 -5L4 1Q6 16 -7 16Q-21 15 -19 -5ZM17 1L36 -5Q38 14 27 15Q16 15 17 1ZM11 12L15 21L7 21Z",
                       INK)
        eyes = burning_eye(-6, 7, 3.6, light, mood) + burning_eye(27, 7, 3.2, light, mood)
        return flat("M-12 22L27 22L26 34L-10 34Z", INK) + jaw.at(0, _gape(mood)) + cranium + sockets + eyes + hat
    return head


def _bones(rags, shoulder_plate=NOTHING):
    ribs = stack(cord(f"M{-half} {y}Q2 {y + 7} {half} {y}", BONE, 3.4) for half, y in ((10, -19), (14, -27), (16, -35)))
    loincloth = (form("M-15 -7L15 -7L21 12L12 8L7 17L0 9L-8 16L-12 8L-21 11Z", rags)
                 + outfits.belt(LEATHER, BRONZE, -6, 14))
    torso = flat(oval(0, -26, 14, 13), INK) + cord("M1 -42L1 -4", BONE, 5) + ribs + loincloth
    arm = cord("M0 0L0 25", BONE, 4.5) + gem(0, 13, 4, BONE) + gem(0, 0, 5.5, BONE) + shoulder_plate
    leg = cord("M0 0L0 28", BONE, 5) + gem(0, 16, 4.6, BONE) + trinket("M-5 27Q12 26 13 34L-6 34Z", BONE)
    return Body(torso, arm, fist(BONE), leg)


def skeleton_swordsman():
    helm = form("M-42 -2C-46 -60 46 -60 44 -10L30 -13L26 -20L21 -13L-24 -10L-28 14L-40 10Z", "#9a7a58",
                line("M-42 -16L44 -20", BRONZE, 6), flat(oval(-18, -34, 7, 4) + oval(20, -38, 4, 3), "#5a9a80", 0.8))
    spike = trinket("M-6 -45L1 -68L8 -45Z", STEEL)
    return biped(_skull_head("#ff4838", spike + helm), _bones("#8a2c2c", pauldron("#9a7a58", BRONZE)),
                 weapons.sword("#a8b0b0", BRONZE, aura="#ffb0a0"), shield=weapons.shield(WOOD, chevron(BONE), IRON),
                 size=0.93)


def _hood(colour):
    path = ("M-22 40Q-52 38 -48 0Q-48 -26 -40 -36Q-54 -44 -62 -34Q-56 -66 -14 -57C30 -60 52 -30 45 22Q42 -14 12 -26"
            "C-26 -18 -36 10 -22 40Z")
    return form(path, colour, line("M-40 -36Q-28 -44 -12 -44M-36 -18Q-42 6 -36 26", shaded(colour, 0.5)), depth=5)


def skeleton_archer():
    return biped(_skull_head("#78f048", _hood("#4a7444")), _bones("#4a7444"), weapons.bow(WOOD, BONE, "#b0f080"),
                 back=backs.ragged_cape("#3a5c3c") + backs.quiver("#54485c"), size=0.93)


def minotaur():
    hide = "#94583a"

    def head(mood):
        ear = form("M-30 -12Q-52 -22 -60 -4Q-46 8 -30 0Z", hide, flat(oval(-45, -6, 8, 4), "#e89a8a"))
        brow = form("M-36 -4C-40 -52 40 -52 38 -6L36 22L-8 34Q-34 26 -36 -4Z", hide, depth=5)
        forelock = form(scalloped([(-18, -40), (2, -50), (26, -40), (22, -24), (10, -17), (-6, -25)], -0.2), "#40282c")
        mouth = form(oval(16, 30 + _gape(mood), 20, 10), "#8a2038", depth=1)
        nostrils = flat(oval(8, 17, 3.4, 4.6) + oval(31, 16, 3, 4.4), INK)
        muzzle = form("M-8 18C-8 0 46 -2 46 18Q46 35 18 35Q-8 35 -8 18Z", "#e8b090", nostrils)
        eyes = stack(eye("#f03020", faces.STERN, mood, side).at(x, -6, size=0.85) for x, side in ((-8, -1), (26, 1)))
        horns = horn().at(30, -24, 8, 1.15) + horn().at(-28, -24, -8, 1.25, -1)
        return horns + ear + brow + eyes + forelock + mouth + muzzle + cord(oval(20, 30, 7, 8), GOLD, 2.4)

    outfit = Outfit(outfits.bare_chest, "#6a2430", LEATHER, BRONZE, IRON, pauldron(IRON, BRONZE),
                    outfits.hoof_leg(hide))
    tail = cord("M-14 32Q-42 44 -44 20", hide, 4) + trinket("M-44 24Q-56 12 -44 2Q-34 12 -44 24Z", "#40282c")
    return biped(head, _bulky(dressed(outfit, hide)), weapons.axe("#a8b0c0"), back=tail, size=1.1)


def _bulky(body):
    return Body(body.torso.at(stretch=1.25), body.arm.at(stretch=1.25), body.hand.at(size=1.15),
                body.leg.at(stretch=1.2), body.shoulder * 1.25)


def cyclops():
    skin = "#86aec0"

    def head(mood):
        ear = flesh("M-32 -2L-54 -12Q-52 14 -32 16Z", skin)
        skull = flesh("M-34 -6C-32 -54 36 -54 36 -6Q48 16 36 30Q6 46 -26 32Q-42 18 -34 -6Z", skin,
                      flat(oval(-20, -24, 3) + oval(-26, -14, 2), shaded(skin)), depth=5)
        mouth = form(f"M-12 21Q10 17 32 20Q30 {29 + _gape(mood)} 10 {29 + _gape(mood)}Q-10 30 -12 21Z", "#6a1c34",
                     depth=1)
        tusks = stack(trinket(f"M{x - 4} 28L{x} 12L{x + 4} 28Z", BONE) for x in (-6, 27))
        stare = eye("#f0901c", faces.EyeShape(8, 0), mood, 1).at(9, -7, size=1.9)
        brow = cord("M-10 -27L10 -21L29 -27", "#3c3850", 4.5)
        return ear + trinket("M-2 -38Q0 -58 12 -66Q10 -52 16 -36Z", BONE) + skull + stare + brow + mouth + tusks

    foot = flesh("M-8 -2L8 -2L7 24Q17 26 16 34L-8 34Z", skin, line("M7 30L7 34M11 30L11 34", INK, 1))
    outfit = Outfit(outfits.bare_chest, "#c8903c", LEATHER, BONE, LEATHER, legs=foot)
    return biped(head, _bulky(dressed(outfit, skin)), weapons.club("#7a5838"), size=1.14)


def harpy():
    plumage = "#8a62c8"
    tail = stack(backs.feathered_wing(plumage).at(-8, 36, turn, 0.55) for turn in (-40, -65))
    skirt = partial(form, "M-14 -10L14 -10L22 12L12 8L8 18L0 10L-8 18L-12 8L-22 12Z")
    outfit = Outfit(outfits.tailed(skirt), plumage, CRIMSON, metal="#e8d8f8", legs=outfits.talon_leg(plumage))
    claws = stack(trinket("M-2 0Q0 -14 10 -18Q6 -8 3 0Z", BONE).at(3, -2, turn) for turn in (10, 45, 80))
    quills = stack(headgear.fin("#f06a8a").at(-32, y, turn, 0.9) for y, turn in ((-22, 40), (2, 5)))
    return person(
        Face("#ffc020", faces.KEEN, faces.FANGED, marks=faces.WAR_PAINT), Hair("#6a48b0", hair.SPIKY), outfit,
        Weapon(claws, Style.SLASH, "#e0c8ff", 10), hat=quills, back=tail,
        wing=backs.feathered_wing(plumage).at(size=1.08),
        hovers=True, size=0.95)


def gorgon():
    ribs = line("".join(f"M-70 {y}Q0 {y + 14} 70 {y}" for y in range(-40, 50, 11)), "#b88848", 1.2)
    hood = "M0 -60C66 -60 76 10 22 52L-22 52C-80 10 -68 -60 0 -60Z"
    cowl = form(hood, "#7a3ca8", flat(hood, "#f0cc80").at(0, 2, size=0.82), ribs.at(size=0.78), depth=4)
    return person(
        Face("#f03848", faces.SULTRY, faces.FANGED, "#b8c8d8", blush=0), Hair("#562c80", hair.MANE, hair.bare),
        Outfit(outfits.tailed(outfits.serpent_tail), "#8a48b8", "#68e048", metal=BRONZE, legs=NOTHING),
        weapons.serpent_staff(), halo=cowl,
        hat=headgear.circlet("#68e048") + hair.snake(GOLD).at(8, -32, 0, 0.75))


def centaur():
    coat = "#b87440"
    leg = (form("M-7 -4L8 -4Q8 12 4 18L5 28L-5 28L-5 16Q-9 8 -7 -4Z", coat)
           + trinket("M-6 26L6 26L8 34L-6 34Z", "#463440"))
    barrel = form("M-14 -10L16 -10Q28 16 10 22L-48 22C-72 18 -70 -16 -46 -14Q-28 -8 -14 -10Z", coat,
                  flat(oval(-50, -2, 4, 3) + oval(-40, 6, 3, 2) + oval(-54, 9, 2.5), "#f8e0c0"), depth=5)
    chest = flesh("M-20 -38Q0 -47 20 -38Q22 -22 15 -6L-15 -6Q-22 -22 -20 -38Z", BRONZED,
                  line("M-18 -40L18 -10", LEATHER, 5))
    outfit = Outfit(lambda *_: barrel + chest + outfits.belt(LEATHER, GOLD, -8), coat, LEATHER, metal=BRONZE, legs=leg)
    puppet = person(
        Face("#48883c", faces.BOLD, faces.FIRM, BRONZED, faces.SQUARE_JAW, 0, faces.WAR_PAINT),
        Hair("#40282c", hair.MANE, hair.ponytail, hair.goatee), outfit, weapons.bow(WOOD, LEAF),
        hat=headgear.headband("#48a048"), focus=(19, -119, 126))
    puppet.join("far-hind", "whole", -38, -34, leg, Layer.FAR_LIMB, -4)
    puppet.join("near-hind", "whole", -55, -34, leg, Layer.NEAR_LEG, 8)
    tail = form("M2 -2C-22 -14 -26 12 -22 22Q-22 32 -30 38C-6 38 -8 12 2 6Z", "#40282c")
    puppet.join("tail", "body", -61, -6, tail, Layer.BACK)
    puppet.joints["whole"] = replace(puppet.joints["whole"], x=16)
    puppet.joints["shadow"] = replace(puppet.joints["shadow"], drawing=puppet.joints["shadow"].drawing.at(stretch=1.35))
    return puppet


def satyr():
    fur = "#8a5c3c"
    ear = flesh("M-30 8Q-48 0 -60 14Q-44 26 -30 18Z", TAN)
    horns = headgear.ram_horn().at(36, -30, 0, 0.75, -1) + headgear.ram_horn().at(-26, -28)
    return person(
        Face("#c8a818", faces.DROWSY, faces.GRIN, TAN, blush=0.6), Hair("#a8502c", hair.CURLS, beard=hair.goatee),
        Outfit(outfits.bare_chest, fur, LEAF, "#5a8c38", LEATHER, legs=outfits.hoof_leg(fur)), weapons.panpipes(),
        hat=ear + horns, size=0.92)


def wraith():
    shroud = "#4c5c8c"

    def head(mood):
        eyes = burning_eye(-4, 6, 5, "#58f0d0", mood) + burning_eye(24, 6, 4.4, "#58f0d0", mood)
        wail = flat(oval(11, 24, 4, 1.5 + _gape(mood) * 0.7), "#58f0d0", 0.8)
        return form(oval(4, 2, 40, 37), "#181428", depth=1) + eyes + wail + _hood(shroud)

    path = "M-20 -40L20 -40Q28 -4 16 22L10 12Q4 30 -12 34L-10 22Q-26 36 -48 28Q-22 18 -20 -40Z"
    chain = stack(line(oval(x, -24 + x * 0.4 - x * x / 60, 3.6, 2.6), STEEL, 1.6) for x in range(-16, 20, 6))
    torso = form(path, shroud, glow(-8, 30, 44, "#58f0d0"), line("M-6 -14Q-6 8 -10 22M10 -14L10 12", INK, 1.2)) + chain
    body = Body(torso, cord("M0 0L0 25", BONE, 4) + outfits.wide_sleeve(shroud, "#48b8b0"), fist("#c8f0e8"), NOTHING)
    return biped(head, body, weapons.soul_lantern(), back=backs.ragged_cape("#343c68").faded(0.75), hovers=True)


def siren():
    return person(
        Face("#f0609c", faces.SULTRY, faces.LIPS, "#c8ecf0", blush=0.35), Hair("#2868c8", hair.SWEPT, hair.wavy),
        Outfit(outfits.tailed(outfits.fish_tail), "#20b8b0", WHITE, metal="#ff9cb8", legs=NOTHING), weapons.lyre(),
        hat=headgear.fin("#68e8d8").at(-33, 10) + flower("#ff8a6a", WHITE).at(-22, -34, 0, 1.4)
        + gem(-6, -42, 4, WHITE))


def golem():
    stone, rune = "#9a94a0", "#58e0ff"

    def rock(path, *details):
        return form(path, stone, *details, depth=5, edge=2.4)

    def head(mood):
        moss = flat(scalloped([(-40, -44), (30, -44), (22, -27), (4, -29), (-12, -22), (-36, -14)], 0.25), "#6aa848")
        block = rock("M-32 -14L-20 -34L20 -36L36 -20L38 22L24 36L-18 36L-34 20Z", moss,
                     line("M-30 4L-22 12L-25 22M28 -30L22 -20L26 -14"))
        eyes = burning_eye(-3, 5, 4.4, rune, mood) + burning_eye(24, 5, 4, rune, mood)
        mouth = line("M-4 25L4 22L11 25L18 22L25 25", INK, 2.4 + _gape(mood))
        brow = form("M-20 -13L11 -6L41 -14L40 -4L11 2L-18 -3Z", stone, depth=2)
        return (block + flat("M-15 -4L36 -4L33 13L-12 13Z", INK) + eyes + brow + mouth
                + flower(WHITE).at(-16, -34)).at(4, 8)

    spiral = "M-6 -12L-6 -26L12 -26L12 -14L2 -14L2 -20"
    torso = rock("M-22 -4L22 -4L24 14L-24 14Z") + rock("M-36 -44L-10 -52L34 -46L38 -22L22 2L-22 2L-38 -22Z",
                                                       glow(3, -19, 22, rune), line(spiral, "#d8faff", 2.6))
    arm = (rock("M-9 4L9 4L11 24L-11 24Z")
           + rock("M-15 -8L-4 -17L12 -13L16 4L4 12L-13 8Z", line("M-14 -11L12 -14", "#6aa848", 9)))
    hand = rock("M-13 -9L2 -14L15 -7L16 9L2 15L-13 10Z", line("M5 -4L15 -4M5 4L15 4"))
    leg = rock("M-11 0L10 0L10 20L17 25L17 35L-13 35Z", line("M-12 20L10 20"))
    return biped(head, Body(torso, arm, hand, leg, 35), Weapon(NOTHING, Style.SLASH, rune, 0), size=1.1,
                 focus=(6, -102, 108))


MONSTERS = {
    "kulou": skeleton_swordsman, "kulougongshou": skeleton_archer, "niutouguai": minotaur, "duyanjuren": cyclops,
    "yingshenyao": harpy, "shenv": gorgon, "banrenma": centaur, "yangnan": satyr, "youhun": wraith, "haiyao": siren,
    "shiguai": golem,
}
