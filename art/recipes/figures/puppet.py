"""The rig. A puppet faces right and stands on the origin; movements find its joints by the names used here."""
from dataclasses import dataclass, field
from enum import IntEnum

from kit import svg
from kit.palette import alpha

from .brush import INK, NOTHING, WHITE, Drawing, flat, glow, line, lit, oval, sparkle, stack, star
from .faces import Mood
from .weapons import Style, bowstring

ARM_LENGTH = 27
_WEAPON_ARM_TURN = -62


class Layer(IntEnum):
    SHADOW, FAR_WING, BACK, HAIR, NEAR_WING, FAR_LIMB, NEAR_LEG, TORSO, HEAD, NEAR_ARM, WEAPON, MAGIC = range(12)


@dataclass(frozen=True)
class Joint:
    name: str
    parent: str | None
    x: float = 0
    y: float = 0
    drawing: Drawing = NOTHING
    layer: Layer = Layer.TORSO
    turn: float = 0
    hidden: bool = False  # until a movement shows it


@dataclass
class Puppet:
    style: Style
    aura: str
    size: float = 1  # beside an ordinary hero
    hovers: bool = False
    focus: tuple = (3, -119, 126)  # centre and width of what the head icon shows
    joints: dict = field(default_factory=dict)

    def join(self, name, parent, *place, **options):
        self.joints[name] = Joint(name, parent, *place, **options)

    def stand(self, shadow_width=44, shadow_x=0):
        """Adds the shadow, the skill's ring on the ground and the joint "whole" that carries everything else."""
        patch = flat(oval(0, 0, shadow_width, shadow_width / 4),
                     svg.radial((0.55, alpha(INK, 0.4)), (1, alpha(INK, 0))))
        ring = line(oval(0, 0, 56, 15), self.aura, 6, 0.5) + line(oval(0, 0, 56, 15) + oval(0, 0, 44, 11), WHITE, 1.5)
        self.join("shadow", None, shadow_x, 0, patch, Layer.SHADOW)
        self.join("ring", None, shadow_x, 0, ring, Layer.SHADOW, hidden=True)
        self.join("whole", None, 0, -10 if self.hovers else 0)

    def add_head(self, parent, x, y, head, layer=Layer.HEAD):
        """`head(mood)` is drawn about the joint."""
        self.join("head", parent, x, y)
        for mood in Mood:
            self.join(mood.value, "head", 0, 0, head(mood), layer, hidden=mood is not Mood.CALM)

    def add_flare(self, parent, x, y, size=1):
        flare = glow(0, 0, 40, self.aura, 0.9) + flat(star(0, 0, 30, 5, 8), lit(self.aura), 0.9) + sparkle(0, 0, 20)
        self.join("flare", parent, x, y, flare.at(size=size), Layer.MAGIC, hidden=True)

    def add_trail(self, x, y):
        arc = flat("M-20 -84C70 -76 96 10 36 62C66 4 46 -56 -20 -84Z", self.aura, 0.7)
        edge = flat("M0 -80C72 -64 90 10 40 58C76 4 58 -56 0 -80Z", WHITE, 0.9)
        self.join("trail", "whole", x, y, arc + edge, Layer.MAGIC, hidden=True)

    def still(self):
        """The rest pose as one drawing, without the shadow."""
        shown = (joint for joint in self.joints.values() if not joint.hidden and joint.layer is not Layer.SHADOW)
        return stack(self._placed(joint.drawing, joint) for joint in sorted(shown, key=lambda joint: joint.layer))

    def _placed(self, drawing, joint):
        drawing = drawing.at(joint.x, joint.y, joint.turn)
        return self._placed(drawing, self.joints[joint.parent]) if joint.parent else drawing


@dataclass(frozen=True)
class Body:
    torso: Drawing
    arm: Drawing
    hand: Drawing
    leg: Drawing
    shoulder: float = 18  # half the width


def biped(head, body, weapon, fall=NOTHING, back=NOTHING, wing=NOTHING, shield=NOTHING, **traits):
    """A big-headed puppet on two legs. `head(mood)` and the hair's `fall` are drawn about the middle of the face."""
    puppet = Puppet(weapon.style, weapon.aura, **traits)
    puppet.stand()
    puppet.join("far-leg", "whole", 10, -34, body.leg, Layer.FAR_LIMB, -4)
    puppet.join("near-leg", "whole", -10, -34, body.leg, Layer.NEAR_LEG, 5)
    puppet.join("body", "whole", 0, -38, body.torso)
    puppet.join("back", "body", 0, -36, back, Layer.BACK)
    puppet.join("far-wing", "body", 14, -26, wing.at(size=0.85, stretch=-0.85), Layer.FAR_WING)
    puppet.join("near-wing", "body", -18, -24, wing, Layer.NEAR_WING, -12)
    puppet.add_head("body", 1, -40, lambda mood: head(mood).at(0, -33))
    puppet.join("hair", "head", 0, -33, fall, Layer.HAIR)
    off_hand = body.hand.at(0, ARM_LENGTH, 60) + shield.at(0, ARM_LENGTH - 4, -16)
    puppet.join("near-arm", "body", -body.shoulder, -32, body.arm + off_hand, Layer.NEAR_ARM, 16)
    puppet.join("far-arm", "body", body.shoulder, -32, body.arm, Layer.FAR_LIMB, _WEAPON_ARM_TURN)
    _arm_with(puppet, weapon, body.hand)
    return puppet


def _arm_with(puppet, weapon, hand):
    tilt = {Style.SLASH: 24, Style.SHOOT: 16}.get(weapon.style, 13)
    puppet.join("weapon", "far-arm", 0, ARM_LENGTH, weapon.drawing + hand, Layer.WEAPON, tilt - _WEAPON_ARM_TURN)
    puppet.add_flare("weapon", 40 if weapon.style is Style.SHOOT else 0, -weapon.reach)
    if weapon.style is Style.SHOOT:
        puppet.join("string", "weapon", 0, 0, bowstring(), Layer.NEAR_ARM)
        puppet.join("arrow", "weapon", 0, 0, bowstring(pull=22), Layer.NEAR_ARM, hidden=True)
    elif weapon.style is Style.THRUST:
        streak = flat("M0 -30L-15 30L0 6L15 30Z", weapon.aura, 0.75) + flat("M0 -30L-7 8L0 -8L7 8Z", WHITE)
        puppet.join("streak", "weapon", 0, -weapon.reach, streak.at(size=1.4), Layer.MAGIC, hidden=True)
    elif weapon.style is Style.SLASH:
        puppet.add_trail(46, -76)
