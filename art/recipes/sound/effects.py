"""The sound effects of the screens and of the battle, each a list of layers."""
import math
from array import array
from functools import partial

from kit.outputs import Made

from . import studio
from .layers import Noise, Notes, Tone, mixed
from .score import Voice

LOUDNESS_DB = -17  # of an effect's loudest fifth of a second
TAP_LOUDNESS_DB = -24
_WINDOW = studio.RATE // 5
_DRIVE = 1.6


def _bubbles(pitches, gap):
    return [Tone(0.09, (pitch, pitch * 2.2), 0.1, start=index * gap, level=0.6) for index, pitch in enumerate(pitches)]


def _clang(pitch, length, level=0.4):
    """Metal rings in partials that are no whole multiples."""
    ratios = (1, 1.51, 2.76, 3.9)
    return [Tone(length / ratio ** 0.5, (pitch * ratio,) * 2, 0.004, level=level / ratio) for ratio in ratios]


def _delayed(delay, layers):
    return [layer.later(delay) for layer in layers]


THUD = [Tone(0.22, (190, 70, 45), grit=0.6), Noise(0.12, (2200, 500), level=0.8)]
BOOM = [Tone(0.6, (130, 48, 34), grit=0.8), Noise(0.7, (900, 160, 80), width=1.2)]
SWISH = [Noise(0.26, (500, 2800, 900), 0.45, 0.45)]
RUSH = [Noise(0.55, (250, 1700, 400), 0.35, level=0.8)]
GATHER = [Noise(0.55, (300, 900, 3200), 0.7, 0.3, level=0.45)]
TWINKLE = [Notes(Voice.GLOCKENSPIEL, "G6:.5 C7 E7 G6 C7:1", 0.7, level=0.35)]
COINS = [layer for index, pitch in enumerate((2350, 2900, 2500, 3150))
         for layer in _delayed(index * 0.065, _clang(pitch, 0.3))]

# What tells one element from another; a cast, an attack and a hit each put it on a gesture of their own.
ELEMENTS = {
    "fire": [Noise(0.65, (220, 800, 260), 0.2, 1.2), Noise(0.65, (3200, 2000), 0.25, density=0.004, level=0.7)],
    "ice": [Notes(Voice.CELESTA, "B6:.35 F#7 D7 A7 E7:1", level=0.7), Noise(0.5, (6500, 4200), 0.05, 0.08, 0.006)],
    "lightning": [Noise(0.5, (5200, 1400), 0.02, 1, 0.06), Tone(0.42, (120, 70), 0.04, 14, 43, level=0.5),
                  Noise(0.8, (260, 80), 0.2, level=0.7)],
    "poison": _bubbles((210, 300, 180, 340, 240, 280), 0.07) + [Noise(0.6, (5200, 3600), 0.3, level=0.25)],
    "holy": [Notes(Voice.CHOIR, "D5+F#5+A5:4", level=0.8), Notes(Voice.BELLS, "D5:3", level=0.5)],
    "shadow": [Tone(0.7, (150, 62), 0.3, 2.5, 11), Notes(Voice.OOHS, "C3+F#3+C4:4", level=0.7)],
    "water": [Noise(0.65, (600, 2400, 700), 0.2, 1)] + _bubbles((620, 840, 540, 980, 720), 0.08),
    "wind": [Noise(0.75, (500, 1500, 800, 1300, 500), 0.35, 0.1)],
    "earth": [Noise(0.7, (140, 210, 80), 0.15), Noise(0.6, (1100, 450), 0.15, 0.4, 0.006, level=0.9)],
    "heal": [Notes(Voice.HARP, "C5:.5 E5 G5 C6 E6:2"), Notes(Voice.VIBRAPHONE, "r:1 G5+C6:3", level=0.5)],
    "steel": _clang(1180, 0.55, 0.7) + [Noise(0.25, (3400, 6000), 0.1, 0.15, level=0.5)],
    "love": [Notes(Voice.CELESTA, "F5:.6 A5 C6 E6 C6+F6:2"), Tone(0.16, (520, 1040), 0.2, level=0.3)],
}
GESTURES = {"cast": GATHER, "attack": RUSH, "hit": THUD}
_GENTLE_ELEMENTS = ("heal", "love")

BATTLE = {
    "Physics_cast.mp3": SWISH,
    "Physics_hurt.mp3": THUD + _clang(930, 0.16, 0.3),
    "fly_arrow.mp3": [Tone(0.16, (330, 250), grit=2, level=0.6), Noise(0.3, (4200, 1700), 0.2, 0.2)],
    "fly_fire.mp3": [Noise(0.45, (1500, 400), 0.25), Tone(0.35, (760, 260), 0.15, 1, 28, level=0.35)],
    "magic_hurt.mp3": THUD + [Noise(0.35, (3800, 700), width=0.3, level=0.7)],
    "summon-earth.mp3": ELEMENTS["earth"] + GATHER + _delayed(0.4, BOOM),
    "revive-holy.mp3": [Notes(Voice.HARP, "D4:.6 F#4 A4 D5 F#5 A5 D6:3")] + _delayed(0.3, ELEMENTS["holy"]),
    "dragon.mp3": [Tone(1.9, (62, 128, 112, 84, 48), 0.25, 9, 31), Tone(1.8, (95, 187, 170, 70), 0.3, 5, 23, level=0.6),
                   Noise(2, (380, 1150, 800, 260), 0.25, 0.5)] + BOOM,
    "soundEffect_wav/MISS.wav": [Noise(0.22, (3400, 900), 0.3, 0.25), Tone(0.16, (900, 1500), 0.3, level=0.2)],
    "soundEffect_wav/baoji.wav": BOOM + THUD + _clang(740, 0.5, 0.7),
}

REWARD = [Notes(Voice.HARP, "G5:.7 C6 E6 G6:2")] + _delayed(0.15, COINS)
SCREENS = {
    "faxian_baoxian": THUD + [Notes(Voice.HARP, "r:1 C5:.6 E5 G5 B5 D6 G6:3")] + _delayed(0.4, TWINKLE),
    "faxian_guaiwu": [Notes(Voice.BRASS, "C3+G3+C4:1.5 Db3+G3+Db4:5"), Notes(Voice.TIMPANI, "C2:1.5 G2:5", level=0.8)],
    "goumaishangping": COINS + [Notes(Voice.CELESTA, "r:2 B5:.8 E6:2", level=0.5)],
    "hechen": GATHER + _delayed(0.4, _clang(1050, 0.7, 0.8) + TWINKLE),
    "mofalihua": [Tone(0.45, (800, 2300), 0.6, level=0.2), Noise(0.9, (4600, 2600), 0.1, density=0.004, start=0.5)]
    + _delayed(0.42, BOOM + TWINKLE),
    "move_on": [layer for step in range(4) for layer in _delayed(
        step * 0.2, [Noise(0.1, (1300 - step % 2 * 300, 400), 0.08, density=0.2), Tone(0.08, (150, 80), level=0.6)])],
    "yingxiongjingjie": [Notes(Voice.HORN, "G3+D4:1.5 C4+G4 E4+G4+C5:7"),
                         Notes(Voice.TIMPANI, "G2:1.5 G2 C3:5", level=0.6)]
    + _delayed(0.3, TWINKLE),
    "yingxiongshengxin": [Notes(Voice.HARP, "D4:.5 A4 D5 E5 F#5 A5 D6 F#6:3"),
                          Notes(Voice.CHOIR, "r:3 D4+A4+D5+F#5:9", 0.8), Notes(Voice.BELLS, "r:4 D5:6", level=0.5)],
    "playerLevel": [Notes(Voice.TRUMPET, "G4:1 C5 E5 G5:2 E5:1 G5+C6:6"),
                    Notes(Voice.STRINGS, "r:6 C4+E4+G4:6", level=0.6)] + _delayed(0.6, TWINKLE),
    "fightWin": [Notes(Voice.TRUMPET, "A4:2 D5:1 E5 F#5:3 D5:1 G5:2 E5 F#5+A5:11"),
                 Notes(Voice.BRASS, "D3+A3+F#4:4 D3+A3+F#4 G3+B3+D4:2 A3+C#4+E4 D3+A3+D4+F#4:11", level=0.8),
                 Notes(Voice.TIMPANI, "D3:4 D3 G2:2 A2:1 A2 D3:8", level=0.7)],
    "fightFail": [Notes(Voice.ENGLISH_HORN, "A4:4 G4:2 F4 E4:5 D4:10"),
                  Notes(Voice.STRINGS, "D3+F3+A3:4 Bb2+D3+G3 A2+C#3+G3:5 D2+D3+F3:10", level=0.8),
                  Notes(Voice.TIMPANI, "r:13 D2:8", level=0.6)],
    "getCard_all": GATHER + [Notes(Voice.BRASS, "r:3 F4+A4:1.2 G4+B4 C4+G4+C5+E5:8"),
                             Notes(Voice.CHOIR, "r:5 C5+E5+G5:9", level=0.6)] + _delayed(0.55, TWINKLE),
    "getCard": [Noise(0.12, (1800, 4200), 0.4, level=0.5), Notes(Voice.CELESTA, "r:.7 E6:.8 A6:2")],
    "SenceChange": RUSH + [Notes(Voice.HARP, "G4:.4 A4 C5 D5 E5 G5 A5:1", level=0.5)],
}
TAP = [Tone(0.07, (880, 560), 0.03), Tone(0.11, (1320, 1320), 0.03, level=0.3), Noise(0.02, (3000, 2000), level=0.3)]


def _record(layers, loudness_db, file):
    """Soft saturation rounds off the peaks, so that short blows can be as loud as long chords."""
    mix = mixed(layers, file.parent)
    drive = _DRIVE / max(map(abs, mix))
    samples = array("f", (0.9 * math.tanh(sample * drive) for sample in mix))
    samples.extend([0] * (_WINDOW - len(samples)))
    starts = range(0, len(samples) - _WINDOW + 1, _WINDOW // 4)
    power = max(studio.mean_square(samples[start:start + _WINDOW]) for start in starts)
    studio.master(samples, 1, power, loudness_db, file)


def _effect(path, layers, loudness_db=LOUDNESS_DB):
    return Made(path, partial(_record, layers, loudness_db))


def outputs():
    yield _effect("music/clickBtnMusic.mp3", TAP, TAP_LOUDNESS_DB)
    yield _effect("lingqujiangli.wav", REWARD)
    for name, layers in SCREENS.items():
        yield _effect(f"music/music_wav/{name}.wav", layers)
    for name, layers in BATTLE.items():
        yield _effect(f"soundEffect/{name}", layers)
    for element, colour in ELEMENTS.items():
        for form, gesture in GESTURES.items():
            gentle_touch = form == "hit" and element in _GENTLE_ELEMENTS
            yield _effect(f"soundEffect/{form}-{element}.mp3", colour + (TWINKLE if gentle_touch else gesture))
