"""Each figure's armature and the pictures of its parts.

The game mirrors, scales and moves some figures by name. Every armature undoes that in its root bone, so on a card
all figures face left, share one scale and stand on one line.
"""
import math
from typing import NamedTuple

from kit.armature import Armature, armature_path
from kit.config import table
from kit.outputs import Data, Picture

from . import movements
from .beasts import dragon, sheep
from .cast import BOSS, FIGHTERS, SHEEP

CARD_SCALE = 0.74
CARD_FEET = (65, 22)
DEFAULT_CARD_POINT = (65, 86)
_MARGIN = 1


class Stance(NamedTuple):
    """The root bone: where the feet are, the size, and 1 to face right or -1 to face left."""
    x: float
    y: float
    scale: float
    facing: int


BOSS_STANCE = Stance(250, -160, 1.0, -1)


def card_stance(name, puppet):
    fixes = table("figures")
    scale = fixes["generalScale"].get(name, 1)
    mirror = -1 if name in fixes["generalFlip"] else 1
    x, y = fixes["generalPoint"].get(name, DEFAULT_CARD_POINT)
    return Stance((CARD_FEET[0] - x) / scale * mirror, (CARD_FEET[1] - y) / scale, CARD_SCALE * puppet.size / scale,
                  -mirror)


def _cut_out(path, drawing):
    """The drawing's picture, and the pivot that puts the drawing's origin on a bone."""
    left, top, right, bottom = drawing.bounds()
    left, top = math.floor(left) - _MARGIN, math.floor(top) - _MARGIN
    width, height = math.ceil(right) + _MARGIN - left, math.ceil(bottom) + _MARGIN - top
    return Picture(path, (width, height), drawing.markup, (-left, -top)), (-left / width, 1 + top / height)


def figure(name, puppet, stance, add_movements, folder="role"):
    armature = Armature()
    root = armature.bone("root", x=stance.x, y=stance.y, scale_x=stance.scale * stance.facing, scale_y=stance.scale)
    pictures = {}
    for joint in puppet.joints.values():
        bone = armature.bone(joint.name, joint.parent or root, x=joint.x, y=-joint.y, rotation=joint.turn,
                             opacity=0 if joint.hidden else 1)
        if joint.drawing:
            cut = _cut_out(f"newSource/{folder}/{name}/{joint.name}.png", joint.drawing)
            picture, pivot = pictures.setdefault(joint.drawing, cut)
            bone.part(picture.path, pivot, int(joint.layer))
    add_movements(armature, puppet)
    yield from (picture for picture, _ in pictures.values())
    yield Data(armature_path(folder, name), armature.data())


def outputs():
    for name, make in FIGHTERS.items():
        puppet = make()
        yield from figure(name, puppet, card_stance(name, puppet), movements.add_fighter_movements)
    yield from figure(SHEEP, sheep(), card_stance(SHEEP, sheep()), movements.add_sheep_movements)
    yield from figure(BOSS, dragon(), BOSS_STANCE, movements.add_boss_movements)
    # The archer of the channel store's login intro stands at her own size about her feet, facing right.
    archer = FIGHTERS["houyi"]()
    yield from figure("houyi1", archer, Stance(0, 0, CARD_SCALE * archer.size, 1), movements.add_fighter_movements,
                      folder="loginEffect")
