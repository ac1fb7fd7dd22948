"""An effect is an armature of short-lived sprites. Every effect is drawn as if the blow travelled to the right."""

import math
import random
from typing import NamedTuple

from kit.armature import Armature, armature_path
from kit.outputs import Data

FEET = -62  # A fighter's origin is the middle of its body.
GROUND_SQUASH = 0.36


class Layer(NamedTuple):
    order: int
    blend: str


# Light alone vanishes on a bright backdrop, so each effect has a painted body under it.
SHADE = Layer(0, "solid")
BODY = Layer(1, "solid")
LIGHT = Layer(2, "add")

FADE = {0: 1, 0.45: 1, 1: 0}
DECAY = {0: 1, 1: (0, "out")}
SWELL = {0: 0, 0.25: 1, 0.65: 1, 1: 0}
STEADY = {0: 1, 1: 1}


def go(start, end, ease="linear"):
    """The curve from one value to another over a sprite's life."""
    return {0: start, 1: (end, ease)}


def pop(size, end=0.9):
    """The curve of a size that springs up, holds and dwindles."""
    return {0: size * 0.2, 0.25: (size, "backOut"), 1: (size * end, "in")}


def mapped(curve, function):
    """Applies `function` to a constant or to each value of a curve."""
    if not isinstance(curve, dict):
        return function(curve)
    return {at: (function(key[0]), key[1]) if isinstance(key, tuple) else function(key) for at, key in curve.items()}


def faint(curve, strength):
    return mapped(curve, lambda opacity: opacity * strength)


def polar(degrees, distance):
    """The point at `degrees` counter-clockwise from the right."""
    return distance * math.cos(math.radians(degrees)), distance * math.sin(math.radians(degrees))


def heading(dx, dy):
    """The rotation that turns a right-pointing picture along (dx, dy)."""
    return -math.degrees(math.atan2(dy, dx))


class Effect:
    """Builds an armature sprite by sprite; the sprites go into the movement begun last."""

    def __init__(self, length, loop=False, size=None, seed=1):
        self.armature = Armature(size)
        self.random = random.Random(seed)
        self.begin("play", length, loop)

    def begin(self, name, length, loop=False):
        self.movement = self.armature.movement(name, length, loop)

    @property
    def length(self):
        return self.movement.length

    def event(self, time, name):
        self.movement.event(time, name)

    def file(self, name, folder="effect"):
        return Data(armature_path(folder, name), self.armature.data())

    def between(self, low, high):
        return self.random.uniform(low, high)

    def spread(self, count, low, high):
        """`count` values that cover low..high evenly but not regularly, in random order."""
        values = [low + (high - low) * (i + self.between(0.15, 0.85)) / count for i in range(count)]
        self.random.shuffle(values)
        return values

    def ground(self, x=0, y=FEET):
        """A parent for sprites that lie flat on the floor."""
        return self.armature.bone(x=x, y=y, scale_y=GROUND_SQUASH)

    def sprite(self, picture, start, life, *, size=None, height=None, opacity=FADE, layer=BODY, parent=None, **fields):
        """Shows `picture` from `start` for `life` seconds; in a loop it wraps around the end.

        `size` (the width), `height`, `opacity` and the bone fields are constants or curves over the life, 0 to 1.
        """
        scale = mapped(size or picture.width, lambda width: width / picture.width)
        fields["scale_x"] = scale
        fields["scale_y"] = scale if height is None else mapped(height, lambda units: units / picture.height)
        fields["opacity"] = opacity if isinstance(opacity, dict) else faint(STEADY, opacity)
        if not self.movement.loop:
            life = min(life, self.length - start)
        self._show(picture, start, life, layer, parent, fields)
        if self.movement.loop and start + life > self.length:
            self._show(picture, start - self.length, life, layer, parent, fields)

    def fixture(self, picture, *, size=None, height=None, layer=BODY, parent=None, **rest):
        """A picture that stays; returns its bone, for the movement to animate."""
        scale = (size or picture.width) / picture.width
        bone = self.armature.bone(parent=parent, scale_x=scale, scale_y=height / picture.height if height else scale,
                                  **rest)
        return bone.part(picture.path, picture.pivot, *layer)

    def spin(self, bone, degrees):
        self.movement.animate(bone, rotation={0: 0, self.length: degrees})

    def _show(self, picture, start, life, layer, parent, fields):
        curves = {name: value for name, value in fields.items() if isinstance(value, dict)}
        rest = {name: value for name, value in fields.items() if name not in curves}
        bone = self.armature.bone(parent=parent, opacity=0, **rest).part(picture.path, picture.pivot, *layer)
        self.movement.animate(bone, **{name: {start + at * life: key for at, key in curve.items()}
                                       for name, curve in curves.items()})
        self.movement.pose(start - 0.001, bone, opacity=0).pose(start + life + 0.001, bone, opacity=0)
