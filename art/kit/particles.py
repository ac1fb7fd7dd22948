"""Builds particle files (docs/formats.md).

    Particles().emitter(SPARK, blend="add", rate=30, life=(0.6, 1), speed=(40, 80), opacity=(0, 1, 0))
"""

_FIELDS = {"blend", "rate", "burst", "duration", "warm", "free", "life", "x", "y", "radius", "direction", "speed",
           "gravity", "drag", "orbit", "sway", "size", "rotation", "spin", "align", "scale", "opacity", "tint"}


def particle_path(name):
    return f"newSource/particle/{name}.plist"


class Particles:
    """Emitters, drawn in the order they were added."""

    def __init__(self):
        self.emitters = []

    def emitter(self, picture, **fields):
        """Adds an emitter and returns the whole, for chaining."""
        if unknown := fields.keys() - _FIELDS:
            raise ValueError(f"an emitter has no field {sorted(unknown)}")
        self.emitters.append({"picture": picture, **fields})
        return self

    def data(self):
        return {"emitters": self.emitters}
