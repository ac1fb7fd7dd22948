"""Builds armature files (docs/formats.md).

    guard = Armature()
    body = guard.bone("body", y=30).part("newSource/role/guard/body.png", pivot=(0.5, 0))
    arm = body.bone("arm", x=17, y=40).part("newSource/role/guard/arm.png", pivot=(0.5, 0.9), order=1)

    wait = guard.movement("wait", 1.6, loop=True)
    wait.wave(body, y=2)
    act = guard.movement("act", 0.7).event(0.5, "createArrow")
    act.pose(0, arm, rotation=0).pose(0.35, arm, "out", rotation=60).pose(0.5, arm, "in", rotation=-90).settle()
    act.animate(body, x={0: 0, 0.35: (-8, "out"), 0.5: (30, "rush"), 0.7: 0})

Keys of x, y and rotation add to the rest pose, keys of scale multiply it, and keys of opacity and tint replace it.
"""

import math

EASES = ("linear", "in", "out", "inOut", "rush", "burst", "backIn", "backOut", "elastic", "bounce", "step")
BLENDS = ("normal", "add", "solid")

_NEUTRAL = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "tint": "#ffffff"}
_FIELDS = {"scale": ("scaleX", "scaleY"), "scale_x": ("scaleX",), "scale_y": ("scaleY",)}
_KEYS_PER_WAVE = 12


def armature_path(folder, name):
    """Where the game looks for the armature `name` of `folder` ("role", "effect", "buff" or "cardEffect")."""
    return f"newSource/{folder}/{name}/{name}.ExportJson"


def _expand(values):
    """Yields (file field, value) for keyword arguments; `scale` stands for both axes."""
    for name, value in values.items():
        for field in _FIELDS.get(name, (name,)):
            if field not in _NEUTRAL:
                raise ValueError(f"a bone has no field {name!r}")
            yield field, value


def _rounded(value):
    return round(value, 4) if isinstance(value, float) else value


class Bone:
    """A joint. Made by `Armature.bone` or `Bone.bone`."""

    def __init__(self, armature, name, parent, rest):
        self.armature = armature
        self.name = name
        self.parent = parent
        self.rest = {**_NEUTRAL, **dict(_expand(rest))}

    def bone(self, name=None, **rest):
        """Adds a child bone and returns it."""
        return self.armature.bone(name, parent=self, **rest)

    def part(self, picture, pivot=(0.5, 0.5), order=0, blend="normal"):
        """Hangs a picture on this bone and returns the bone. `pivot` counts from the picture's bottom-left corner."""
        if blend not in BLENDS:
            raise ValueError(f"unknown blend {blend!r}")
        self.armature.parts.append(
            {"bone": self.name, "picture": picture, "pivot": [_rounded(p) for p in pivot], "order": order,
             "blend": blend})
        return self

    def resting_key(self, field):
        """The key value that leaves `field` as the rest pose has it."""
        return self.rest[field] if field in ("opacity", "tint") else _NEUTRAL[field]

    def data(self):
        changed = {field: _rounded(value) for field, value in self.rest.items() if value != _NEUTRAL[field]}
        return {"name": self.name, **({"parent": self.parent.name} if self.parent else {}), **changed}


class Movement:
    """Keys and frame events over time. Bones are given as objects or by name; every method returns the movement."""

    def __init__(self, armature, name, length, loop):
        self.armature = armature
        self.name = name
        self.length = length
        self.loop = loop
        self.tracks = {}
        self.events = []

    def pose(self, time, bone, ease="linear", **values):
        """Keys several fields of a bone at one time; `ease` shapes the way into the key."""
        if ease not in EASES:
            raise ValueError(f"unknown ease {ease!r}")
        for field, value in _expand(values):
            self.tracks.setdefault((self.armature.find(bone), field), {})[round(time, 4)] = (value, ease)
        return self

    def animate(self, bone, **tracks):
        """Keys fields over time, each as {time: value} or {time: (value, ease)}."""
        for name, keys in tracks.items():
            for time, key in keys.items():
                value, ease = key if isinstance(key, tuple) else (key, "linear")
                self.pose(time, bone, ease, **{name: value})
        return self

    def wave(self, bone, cycles=1, phase=0.0, **amplitudes):
        """Swings fields around the rest pose on a sine; whole `cycles` loop cleanly. `phase` is in cycles."""
        steps = round(_KEYS_PER_WAVE * cycles)
        for field, amplitude in _expand(amplitudes):
            centre = self.armature.find(bone).resting_key(field)
            for step in range(steps + 1):
                swing = math.sin(math.tau * (cycles * step / steps + phase))
                self.pose(self.length * step / steps, bone, **{field: centre + amplitude * swing})
        return self

    def settle(self, ease="inOut"):
        """Makes every track keyed so far start from the rest pose and return to it, unless keyed at those times."""
        for (bone, field), keys in self.tracks.items():
            keys.setdefault(0, (bone.resting_key(field), "linear"))
            keys.setdefault(round(self.length, 4), (bone.resting_key(field), ease))
        return self

    def event(self, time, name):
        if not 0 <= time <= self.length:
            raise ValueError(f"event {name!r} lies outside the movement {self.name!r}")
        self.events.append([round(time, 4), name])
        return self

    def data(self):
        tracks = {}
        for (bone, field), keys in self.tracks.items():
            tracks.setdefault(bone.name, {})[field] = [
                [time, _rounded(value)] + ([] if ease == "linear" else [ease])
                for time, (value, ease) in sorted(keys.items())]
        return {"name": self.name, "length": _rounded(self.length), "loop": self.loop, "tracks": tracks,
                "events": sorted(self.events, key=lambda event: event[0])}


class Armature:
    """Bones, their parts and the movements, which the game plays by index in the order they were added."""

    def __init__(self, size=None):
        self.size = size
        self.bones = {}
        self.parts = []
        self.movements = []

    def bone(self, name=None, parent=None, **rest):
        """Adds a bone. Its rest pose takes x, y, rotation, scale, scale_x, scale_y, opacity and tint."""
        name = name or f"bone{len(self.bones)}"
        if name in self.bones:
            raise ValueError(f"two bones are named {name!r}")
        self.bones[name] = Bone(self, name, self.find(parent) if parent else None, rest)
        return self.bones[name]

    def find(self, bone):
        return bone if isinstance(bone, Bone) else self.bones[bone]

    def movement(self, name, length, loop=False):
        self.movements.append(Movement(self, name, length, loop))
        return self.movements[-1]

    def data(self):
        return {**({"size": list(self.size)} if self.size else {}),
                "bones": [bone.data() for bone in self.bones.values()],
                "parts": self.parts,
                "movements": [movement.data() for movement in self.movements]}
