"""Note data, and its MIDI file. Times are in beats.

A tune is written "D5:1.5 E5:.5 F#5 r:1 | ...": a pitch (or r, a rest; or pitches joined by +) and, where it changes,
a length. A figure is written alike, with the steps of the bar's chord for pitches: 0 is the root, 1 the third, 2 the
fifth, 3 the octave and so on.
"""
import random
import re
import struct
from enum import IntEnum

_TICKS_PER_BEAT = 480
_DRUM_CHANNEL = 9
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_NOTE_OFF, _NOTE_ON, _CONTROL, _PROGRAM = 0x80, 0x90, 0xB0, 0xC0
_VOLUME, _PAN, _REVERB = 7, 10, 91


class Voice(IntEnum):
    """General MIDI programs."""
    CELESTA = 8
    GLOCKENSPIEL = 9
    VIBRAPHONE = 11
    BELLS = 14
    DULCIMER = 15
    GUITAR = 24
    PLUCKED_BASS = 32
    CELLO = 42
    CONTRABASS = 43
    TREMOLO = 44
    PIZZICATO = 45
    HARP = 46
    TIMPANI = 47
    STRINGS = 48
    SLOW_STRINGS = 49
    CHOIR = 52
    OOHS = 53
    TRUMPET = 56
    TROMBONE = 57
    HORN = 60
    BRASS = 61
    OBOE = 68
    ENGLISH_HORN = 69
    CLARINET = 71
    FLUTE = 73
    TAIKO = 116


class Drum(IntEnum):
    """General MIDI percussion keys."""
    SNARE = 38
    LOW_TOM = 41
    CRASH = 49
    TAMBOURINE = 54
    HIGH_CONGA = 63
    LOW_CONGA = 64
    SHAKER = 70
    TRIANGLE = 81


def _pitch(name):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return _SEMITONES[letter] + _ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def _chord_step(chord, step, lowest):
    """The pitch of a chord's step, its root being the first one from `lowest` upwards."""
    root = lowest + (_pitch(chord.removesuffix("m") + "0") - lowest) % 12
    return root + (0, 3 if chord.endswith("m") else 4, 7)[step % 3] + 12 * (step // 3)


def _read(text):
    """Yields (start, length, names) for everything that sounds."""
    time, length = 0, 1
    for word in text.replace("|", " ").split():
        names, _, new_length = word.partition(":")
        length = float(new_length or length)
        if names != "r":
            yield time, length, names.split("+")
        time += length


def _quantity(number):
    """MIDI's number of variable length."""
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


class Player:
    """One instrument of a score. Bars count from 0."""

    def __init__(self, score, channel):
        self._score = score
        self._channel = channel

    def tune(self, text, bar=0, force=92, octave=0):
        for start, length, names in _read(text):
            if "|" in text and start % self._score.metre + length > self._score.metre:
                raise ValueError(f"{names} runs over a bar line in {text!r}")
            self._sound(bar, start, length, [_pitch(name) + 12 * octave for name in names], force)
        return self

    def figure(self, text, lowest, bars=None, force=72):
        """Repeats a one-bar figure on the chord of each bar."""
        for bar in bars or range(self._score.bars):
            for start, length, steps in _read(text):
                pitches = [_chord_step(self._score.chords[bar], int(step), _pitch(lowest)) for step in steps]
                self._sound(bar, start, length, pitches, force + (8 if start == 0 else 0))
        return self

    def beat(self, drum, pattern, bars=None, force=72):
        """`pattern` divides a bar evenly: X is an accent, x a stroke and a dot a rest."""
        step = self._score.metre / len(pattern)
        for bar in bars or range(self._score.bars):
            for index, stroke in enumerate(pattern):
                if stroke != ".":
                    self._sound(bar, index * step, step, [drum], force + (20 if stroke == "X" else 0))
        return self

    def _sound(self, bar, start, length, pitches, force):
        start += bar * self._score.metre
        for pitch in pitches:
            velocity = min(127, force + self._score.touch.randint(-4, 4))
            self._score.send(start, _NOTE_ON | self._channel, pitch, velocity)
            self._score.send(start + length * 0.96, _NOTE_OFF | self._channel, pitch, 0)


class Score:
    """`chords` names one chord a bar, such as "Dm Bb F C"; `metre` is the beats of a bar."""

    def __init__(self, tempo, metre=4, chords="C", reverb=70):
        self.tempo = tempo
        self.metre = metre
        self.chords = chords.split()
        self.bars = len(self.chords)
        self.touch = random.Random(tempo)
        self._reverb = reverb
        self._free_channels = [channel for channel in range(16) if channel != _DRUM_CHANNEL]
        self._events = []

    def seconds(self):
        return self.bars * self.metre * 60 / self.tempo

    def sounding_seconds(self):
        """Until the last note ends."""
        return max(tick for tick, _ in self._events) / _TICKS_PER_BEAT * 60 / self.tempo

    def player(self, voice, volume=100, pan=0):
        """`pan` runs from -64 (left) to 63."""
        channel = self._free_channels.pop(0)
        self.send(0, _PROGRAM | channel, voice)
        return self._seat(channel, volume, pan)

    def drummer(self, volume=100):
        return self._seat(_DRUM_CHANNEL, volume, 0)

    def send(self, beat, *message):
        self._events.append((round(beat * _TICKS_PER_BEAT), bytes(message)))

    def midi(self, tail):
        """The file's bytes; it lasts `tail` seconds beyond the last event, for the notes to ring out."""
        track, now = b"\0\xff\x51\3" + round(60e6 / self.tempo).to_bytes(3, "big"), 0
        for tick, message in sorted(self._events, key=lambda event: event[0]):
            track += _quantity(tick - now) + message
            now = tick
        track += _quantity(round(tail * self.tempo / 60 * _TICKS_PER_BEAT)) + b"\xff\x2f\0"
        return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, _TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track))
                + track)

    def _seat(self, channel, volume, pan):
        for control, value in ((_VOLUME, volume), (_PAN, 64 + pan), (_REVERB, self._reverb)):
            self.send(0, _CONTROL | channel, control, value)
        return Player(self, channel)
