"""What sound effects are mixed from. Times are seconds; pitches are hertz and glide evenly through a given list."""
import math
import random
from dataclasses import dataclass, replace

from . import studio
from .score import Score
from .studio import RATE


def _glide(pitches, progress):
    place = progress * (len(pitches) - 1)
    index = int(place)
    return pitches[index] * (pitches[index + 1] / pitches[index]) ** (place - index)


def _envelope(progress, crest):
    """Swells until `crest`, a share of the length, and dies away."""
    return (progress / crest) ** 2 if progress < crest else ((1 - progress) / (1 - crest)) ** 3


@dataclass(frozen=True, kw_only=True)
class Layer:
    """`samples(folder)` gives the sound; it is mixed in from `start` with a peak of `level`."""
    start: float = 0
    level: float = 1

    def later(self, delay):
        return replace(self, start=self.start + delay)


@dataclass(frozen=True)
class Sweep(Layer):
    """A sound of `length` whose pitch glides through `pitches`, and whose loudness swells until `crest`."""
    length: float
    pitches: tuple
    crest: float = 0.01

    def _course(self):
        """The index, pitch and loudness of each sample."""
        count = round(self.length * RATE)
        for index in range(count):
            yield index, _glide(self.pitches, index / count), _envelope(index / count, self.crest)


@dataclass(frozen=True)
class Noise(Sweep):
    """Noise through a moving band: air, fire and water or, with a low `density`, crackle and rubble."""
    width: float = 0.7
    density: float = 1

    def samples(self, _folder):
        chance = random.Random(repr(self))
        low, band = 0, 0
        for _index, pitch, loudness in self._course():
            source = chance.uniform(-1, 1) if chance.random() < self.density else 0
            tuning = 2 * math.sin(math.pi * pitch / RATE)
            low += tuning * band
            band += tuning * (source - low - self.width * band)
            yield band * loudness


@dataclass(frozen=True)
class Tone(Sweep):
    """A gliding sine: thuds and bubbles or, with `grit` and a `flutter` in hertz, buzzes and growls."""
    grit: float = 0
    flutter: float = 0

    def samples(self, _folder):
        phase = 0
        for index, pitch, loudness in self._course():
            phase += math.tau * pitch / RATE
            tremble = 0.65 + 0.35 * math.cos(math.tau * self.flutter * index / RATE)
            yield math.sin(phase + self.grit * math.sin(phase)) * tremble * loudness


@dataclass(frozen=True)
class Notes(Layer):
    """A tune whose lengths are tenths of a second; it may ring for `ring` seconds more."""
    voice: int
    tune: str
    ring: float = 0.5

    def samples(self, folder):
        score = Score(600)
        score.player(self.voice).tune(self.tune, force=108)
        take = studio.perform(score, folder, 1, self.ring)[:round((score.sounding_seconds() + self.ring) * RATE)]
        fade = self.ring * RATE
        return (sample * min(1, (len(take) - index) / fade) for index, sample in enumerate(take))


def mixed(layers, folder):
    total = []
    for layer in layers:
        samples = list(layer.samples(folder))
        gain, offset = layer.level / max(map(abs, samples)), round(layer.start * RATE)
        total += [0] * (offset + len(samples) - len(total))
        for index, sample in enumerate(samples, offset):
            total[index] += sample * gain
    return total
