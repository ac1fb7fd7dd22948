"""The movements of the rig. The battle plays them by index and knows "wait", "act", "mag" and "hurt" by name."""
from .faces import Mood
from .weapons import Style

WOUND_UP = 0.32
POISED = 0.41
STRIKE = 0.5  # the battle's lunge lands here
FOLLOWED = 0.57
ATTACK_LENGTH = 0.7
HURT_LENGTH = 0.42
WAIT_LENGTH = 1.6

# A swing is {joint: {field: (value when wound up, value at the strike)}}.
_TRAILING = {"hair": {"rotation": (-5, 9)}, "back": {"rotation": (-8, 24)}, "tail": {"rotation": (14, -18)},
             "near-wing": {"rotation": (24, -22)}, "far-wing": {"rotation": (-24, 22)}}
_STRIDE = {"near-leg": {"rotation": (-8, 30)}, "far-leg": {"rotation": (-16, -26)},
           "near-hind": {"rotation": (-12, 26)}, "far-hind": {"rotation": (-12, 20)}}
_SWINGS = {
    Style.SLASH: {"whole": {"x": (-10, 18)}, "body": {"rotation": (-14, 17), "y": (1, -4)},
                  "head": {"rotation": (-4, -7)},
                  "far-arm": {"rotation": (-78, 0), "x": (6, 4), "y": (8, 0)}, "weapon": {"rotation": (42, 52)},
                  "near-arm": {"rotation": (-30, 44)}, **_STRIDE},
    Style.THRUST: {"whole": {"x": (-13, 22)}, "body": {"rotation": (-10, 13), "y": (-2, -4)},
                   "head": {"rotation": (7, -9)},
                   "far-arm": {"rotation": (70, -38), "x": (-14, 8)}, "weapon": {"rotation": (14, 102)},
                   "near-arm": {"rotation": (-36, 40)}, **_STRIDE},
    Style.SHOOT: {"whole": {"x": (-3, -9)}, "body": {"rotation": (-7, 2)}, "head": {"rotation": (5, -4)},
                  "far-arm": {"rotation": (-20, -30), "x": (1, 5)}, "weapon": {"rotation": (6, 14)},
                  "near-arm": {"rotation": (-100, 50), "x": (4, 0)}, "near-leg": {"rotation": (14, 10)},
                  "far-leg": {"rotation": (-14, -18)}},
    Style.CAST: {"whole": {"x": (-6, 9), "y": (7, 0)}, "body": {"rotation": (-8, 10)}, "head": {"rotation": (-7, -2)},
                 "far-arm": {"rotation": (-52, -22), "x": (5, 5)}, "weapon": {"rotation": (50, 58)},
                 "near-arm": {"rotation": (46, -50)}, "near-leg": {"rotation": (10, 18)}},
    Style.MAUL: {"whole": {"x": (-16, 28), "rotation": (-7, 2)}, "body": {"y": (-4, 0)},
                 "neck": {"rotation": (-16, 34)}, "head": {"rotation": (-14, -16)},
                 "far-head": {"rotation": (-14, 18)}, "high-head": {"rotation": (-10, 22)},
                 **_STRIDE},
}
_SWAYS = {"body": (0, {"y": 1.6}), "head": (-0.1, {"rotation": 1.8, "y": 0.6}), "hair": (-0.25, {"rotation": 2.4}),
          "back": (-0.3, {"rotation": 4, "scale_x": 0.04}), "near-arm": (-0.1, {"rotation": 5}),
          "far-arm": (-0.1, {"rotation": -4}), "weapon": (-0.2, {"rotation": 3}), "tail": (-0.3, {"rotation": 8}),
          "near-wing": (0.1, {"rotation": 9}), "far-wing": (0.1, {"rotation": -9}), "neck": (-0.15, {"rotation": 2.5}),
          "far-head": (0.3, {"rotation": 5}), "high-head": (0.6, {"rotation": 5})}
_RECOIL = {"whole": {"x": -13, "rotation": -6}, "body": {"rotation": -9}, "head": {"rotation": -12},
           "neck": {"rotation": -12}, "hair": {"rotation": -8}, "back": {"rotation": -16},
           "near-arm": {"rotation": -46}, "far-arm": {"rotation": -24},
           "weapon": {"rotation": 34}, "far-leg": {"rotation": -24}, "near-wing": {"rotation": 26},
           "far-wing": {"rotation": -26}, "tail": {"rotation": 20}}


def _animate(movement, joint, **tracks):
    """Not every puppet has every joint."""
    if joint in movement.armature.bones:
        movement.animate(joint, **tracks)


def _swap(movement, usual, other, start, end):
    _animate(movement, usual, opacity={0: 1, start: (0, "step"), end: (1, "step")})
    _animate(movement, other, opacity={0: 0, start: (1, "step"), end: (0, "step")})


def _show_mood(movement, mood, start, end):
    _swap(movement, Mood.CALM.value, mood.value, start, end)


def _idle(armature, puppet, name="wait", loop=True):
    idle = armature.movement(name, WAIT_LENGTH, loop)
    for joint, (phase, amplitudes) in _SWAYS.items():
        if joint in armature.bones:
            idle.wave(joint, phase=phase, **amplitudes)
    if puppet.hovers:
        idle.wave("whole", y=4).wave("shadow", scale=-0.07)
    _show_mood(idle, Mood.BLINK, 1.1, 1.2)
    return idle


def _attack(armature, puppet, name, force):
    attack = armature.movement(name, ATTACK_LENGTH).event(STRIKE, "createArrow")
    for joint, fields in {**_TRAILING, **_SWINGS[puppet.style]}.items():
        gain = 1 if joint in ("far-arm", "weapon", "near-arm", "neck") else force
        for field, (back, forth) in fields.items():
            keys = {WOUND_UP: (back * gain, "out"), POISED: back * gain * 1.05, STRIKE: (forth * gain, "in"),
                    FOLLOWED: (forth * gain * 1.08, "out")}
            _animate(attack, joint, **{field: keys})
    _animate(attack, "shadow", x=attack.tracks[armature.find("whole"), "x"])
    flash = {POISED + 0.03: 0, STRIKE: 1, 0.64: 0}
    _animate(attack, "trail", opacity=flash, rotation={POISED: -50, STRIKE: 0, 0.64: 16})
    _animate(attack, "streak", opacity=flash)
    _swap(attack, "string", "arrow", 0.14, STRIKE)
    _show_mood(attack, Mood.FIERCE, 0.2, 0.64)
    return attack


def _gather_power(attack, size):
    _animate(attack, "flare", opacity={0.08: 0, WOUND_UP: 1, STRIKE: 1, 0.62: 0}, rotation={0: 0, ATTACK_LENGTH: 140},
             scale={0: 0.1, POISED: (0.7 * size, "out"), STRIKE: (1.2 * size, "in"), ATTACK_LENGTH: 0.3})


def _act(armature, puppet):
    act = _attack(armature, puppet, "act", 1)
    if puppet.style is Style.CAST:
        _gather_power(act, 0.7)
    act.settle()


def _skill(armature, puppet, leap):
    """The attack again, from a crouch and a leap, inside a ring of light."""
    skill = _attack(armature, puppet, "mag", 1.3)
    landing = leap * 0.7 if puppet.style in (Style.CAST, Style.SHOOT) else 0
    skill.animate("whole",
                  y={0.1: 0, WOUND_UP: (leap, "out"), POISED: leap, STRIKE: (landing, "in"), FOLLOWED: landing},
                  scale_y={0.1: (0.88, "out"), 0.2: 1.07, POISED: 1, STRIKE: 1, FOLLOWED: 0.94})
    skill.animate("shadow", scale={0.1: 1, WOUND_UP: 0.75, FOLLOWED: 1})
    skill.animate("ring", opacity={0.15: 1, STRIKE: 1},
                  scale={0: 0.3, WOUND_UP: (1, "out"), ATTACK_LENGTH: (1.5, "in")})
    _gather_power(skill, 1.25)
    skill.settle()


def _hurt(armature):
    hurt = armature.movement("hurt", HURT_LENGTH)
    for joint, fields in _RECOIL.items():
        for field, value in fields.items():
            keys = {0.07: (value, "burst"), 0.18: value * 0.8, 0.33: (-value * 0.14, "inOut")}
            _animate(hurt, joint, **{field: keys})
    hurt.animate("whole", tint={0.03: "#ff7a6a", 0.24: "#ffffff"})
    _show_mood(hurt, Mood.PAIN, 0.01, 0.34)
    hurt.settle()


def add_fighter_movements(armature, puppet, leap=26):
    _idle(armature, puppet)
    _act(armature, puppet)
    _skill(armature, puppet, leap)
    _hurt(armature)


def add_boss_movements(armature, puppet):
    add_fighter_movements(armature, puppet, leap=44)
    arrival = armature.movement("ruchang", 1)
    arrival.animate("whole", y={0: 260, 0.5: (0, "in")}, opacity={0: 0, 0.3: 1}, scale_y={0.5: 1, 0.6: 0.88}).settle()
    _show_mood(arrival, Mood.FIERCE, 0.5, 0.95)
    death = armature.movement("die", 1.2)
    death.animate("neck", rotation={0: 0, 0.3: (-18, "out"), 0.9: (64, "bounce")})
    death.animate("whole", opacity={0.7: 1, 1.2: 0}).animate("shadow", opacity={0.7: 1, 1.2: 0})
    _show_mood(death, Mood.PAIN, 0.01, 1.2)


def add_sheep_movements(armature, puppet):
    appear = armature.movement("appear", 0.5)
    appear.animate("whole", scale={0: 0.2, 0.3: (1, "backOut")}, y={0: 40, 0.5: (0, "bounce")})
    graze = _idle(armature, puppet, "graze", loop=False)
    graze.animate("whole", rotation={0: 0, 0.4: (7, "inOut"), 1.2: 7, WAIT_LENGTH: (0, "inOut")})
    graze.animate("head", x={0: 0, 0.4: (9, "inOut"), 1.2: 9, WAIT_LENGTH: 0},
                  scale_y={0.5: 1, 0.65: 0.92, 0.8: 1, 0.95: 0.92, 1.1: 1})
    _idle(armature, puppet, loop=False)
    _hurt(armature)
