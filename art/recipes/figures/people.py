"""Puts a person together from a face, hair, an outfit and what they carry."""
from .brush import NOTHING, shaded
from .outfits import apron, bare_chest, fist, robe, scale_mail
from .puppet import Body, biped

_BROAD_CUTS = (apron, bare_chest, robe, scale_mail)


def dressed(outfit, skin):
    shoulder = 22 if outfit.cut in _BROAD_CUTS else 17
    arm = outfit.arm(skin).at(stretch=shoulder / 18)
    return Body(outfit.torso(skin), arm, fist(skin).at(size=shoulder / 18), outfit.leg(skin), shoulder)


def person(face, hair, outfit, weapon, hat=NOTHING, halo=NOTHING, **extras):
    """`halo` goes behind the head and hair; `extras` are those of `biped`."""
    def head(mood):
        features = face.gaze(mood) + hair.beard(hair.colour) + face.mouth(mood)
        brows = face.brows(shaded(hair.colour, 0.25), mood)
        return face.base(hair.fringe) + face.ear() + features + hair.front() + brows + hat

    return biped(head, dressed(outfit, face.skin), weapon, fall=halo + hair.fall(hair.colour), **extras)
