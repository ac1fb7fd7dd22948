"""Renders scores with FluidSynth, and measures, levels and encodes with SoX."""
import os
from array import array

from kit.outputs import run

RATE = 44100
PEAK_CEILING_DB = -2
_SOUND_FONT = os.environ.get("ZARNO_SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
_SETTINGS = ("synth.dynamic-sample-loading=1", "synth.lock-memory=0", "synth.chorus.active=0",
             "synth.reverb.room-size=0.7", "synth.reverb.damp=0.35", "synth.reverb.width=0.9", "synth.reverb.level=0.7")
# Only at a variable bit rate does SoX write the header with which decoders drop the padding, as a loop needs.
_ENCODINGS = {".mp3": ("-C", "-4.2"), ".wav": ("-b", "16", "-e", "signed-integer")}


def sox(*arguments, feed=None):
    return run("sox", "-R", *arguments, feed=feed)


def raw(channels):
    """SoX's words for a stream of floats on its standard input or output."""
    return "-t", "f32", "-r", RATE, "-c", channels, "-"


def perform(score, folder, channels, tail):
    """The score's samples, with the channels interleaved."""
    midi, take = folder / "score.mid", folder / "take.wav"
    midi.write_bytes(score.midi(tail))
    settings = [word for setting in _SETTINGS for word in ("-o", setting)]
    run("fluidsynth", "-niq", *settings, "-g", 0.3, "-r", RATE, "-O", "float", "-F", take, _SOUND_FONT, midi)
    return array("f", sox(take, *raw(channels)))


def master(samples, channels, power, loudness_db, file):
    """Writes the samples, whose mean square is `power`, at `loudness_db`, or lower where they would peak too high."""
    peak = max(max(samples), -min(samples))
    gain = min(10 ** (loudness_db / 20) / power ** 0.5, 10 ** (PEAK_CEILING_DB / 20) / peak)
    sox("-v", gain, *raw(channels), *_ENCODINGS[file.suffix], file, feed=samples.tobytes())


def mean_square(samples):
    return sum(sample * sample for sample in samples) / len(samples)
