"""The five background tracks."""
from functools import partial

from kit.outputs import Made

from . import studio
from .score import Drum, Score, Voice

LOUDNESS_DB = -21
_CHANNELS = 2
_RING_OUT = 4


def olympus():
    """The login screen: a broad hymn that the horns begin and the strings take up."""
    score = Score(84, 4, "D A Bm G  D G Em A  G A F#m Bm  G D Em A", reverb=90)
    call = """D4:1.5 A4:.5 A4:2 | A4:.5 B4 C#5:1 E4:2 | F#4:1.5 B4:.5 B4:1 D5 | D5:.5 C#5 B4:1 G4:2 |
              F#4:1.5 A4:.5 D5:2 | E5:.5 D5 B4:1 G4 B4 | B4:1.5 A4:.5 G4:1 F#4 | E4:3 A4:1"""
    answer = """B4:1.5 D5:.5 G5:2 | F#5:.5 G5 E5:1 C#5 E5 | F#5:1.5 A5:.5 A5:1 C#5 | D5:.5 E5 F#5:2 B4:1 |
                G5:1.5 A5:.5 B5:2 | A5:1.5 F#5:.5 D5:1 F#5 | G5:1 F#5:.5 E5 B4:1 D5 | E5:2 C#5:1 A4"""
    second_half = range(8, 16)
    score.player(Voice.HORN, 112, -12).tune(call).figure("2:2 1", "F#3", second_half, 62)
    score.player(Voice.STRINGS, 112, 10).tune(answer, 8, 98)
    score.player(Voice.FLUTE, 76, 20).tune(answer, 8, 80)
    score.player(Voice.HARP, 96, -34).figure("0:.5 2 3 4 5 4 3 2", "G2")
    score.player(Voice.SLOW_STRINGS, 76, 28).figure("0+1+2:4", "E3", force=60)
    score.player(Voice.CHOIR, 74).figure("0+1+2:4", "A3", second_half, 62)
    score.player(Voice.CONTRABASS, 84, 14).figure("0:3 0:1", "E1")
    score.player(Voice.TIMPANI, 92).figure("0:4", "F2", (0, 4, 8, 12), 84).figure("r:3 0:.25 0 0 0", "F2", (7, 15), 62)
    score.drummer(70).beat(Drum.CRASH, "x", (8,))
    return score


def agora():
    """The city: a sunny waltz for pipes and guitar."""
    score = Score(138, 3, "G D Em Bm C G Am D  G D Em Bm C D G G  C D Bm Em Am D G G  C D Bm Em Am C D D")
    opening = "D5:1 G5 A5:.5 B5 | A5:1.5 F#5:.5 D5:1 | E5:1 G5 B5:.5 G5 | F#5:2 D5:1 |"
    question = opening + "E5:1 G5:.5 E5 C5:1 | D5:1 B4:.5 D5 G5:1 | E5:.5 D5 C5:1 B4:.5 C5 | A4:2 r:1"
    reply = opening + "E5:.5 F#5 G5:1 C6 | B5:.5 A5 F#5:1 A5 | G5:3 | r:1 D5 B4"
    rise = "E5:2 G5:1 | F#5:1.5 E5:.5 D5:1 | D5:2 F#5:1 | E5:1.5 D5:.5 B4:1 |"
    middle = rise + "C5:1 E5 A5 | F#5:1 E5:.5 D5 C5:1 | B4:1 D5:.5 B4 A4:1 | G4:2 r:1"
    return_home = rise + "A4:.5 B4 C5:1 E5 | G5:1.5 E5:.5 C5:1 | D5:1 F#5 A5 | F#5:1 E5 r"
    score.player(Voice.FLUTE, 104, 8).tune(question).tune(reply, 8).tune(return_home, 24, 80)
    score.player(Voice.OBOE, 92, -12).tune(middle, 16, 84)
    score.player(Voice.CLARINET, 84, -20).tune(return_home, 24, 80, -1).figure("1:2 2:1", "G3", range(8, 16), 58)
    score.player(Voice.GUITAR, 96, -30).figure("r:1 1+2+3 1+2+3", "E3", force=62)
    score.player(Voice.HARP, 84, 34).figure("0:.5 2 3 4 3 2", "E3", range(16, 32), 62)
    score.player(Voice.PLUCKED_BASS, 88).figure("0:2 2:1", "E1")
    score.player(Voice.SLOW_STRINGS, 66, 24).figure("0+1+2:3", "G3", range(8, 32), 54)
    drums = score.drummer(72).beat(Drum.SHAKER, "x.xxx.", force=50).beat(Drum.TAMBOURINE, ".xx", range(8, 32), 50)
    drums.beat(Drum.TRIANGLE, "x", range(0, 32, 4), 56)
    return score


def phalanx():
    """Battles: a march in D minor over driving strings."""
    score = Score(144, 4, "Dm Dm Bb C Dm Dm Gm A  Dm Dm Bb C Dm Bb A Dm  Bb C F Dm Gm Dm Bb A", reverb=55)
    charge = """D4:1.5 D4:.5 A4:2 | G4:.5 F4 E4 F4 D4:2 | F4:1.5 F4:.5 Bb4:1 D5 | C5:1.5 G4:.5 E4:1 G4 |
                A4:1.5 A4:.5 D5:2 |"""
    first = charge + "E5:.5 F5 E5 D5 A4:2 | Bb4:1.5 A4:.5 G4:1 Bb4 | A4:2 E4:1 C#4"
    second = charge + "F5:1.5 E5:.5 D5:1 Bb4 | A4:1 C#5 E5:1.5 C#5:.5 | D5:3 r:1"
    hope = """F5:2 D5:1 F5 | G5:2 E5:1 G5 | A5:1.5 G5:.5 F5:1 C5 | D5:1 F5 A5:2 |
              Bb5:1.5 A5:.5 G5:1 D5 | F5:1.5 E5:.5 D5:1 A4 | Bb4:1 D5 F5 G5 | A5:2 E5:1 C#5"""
    score.player(Voice.HORN, 118, -14).tune(first, force=104).tune(hope, 16, 92, -1)
    score.player(Voice.TRUMPET, 104, 12).tune(second, 8, 98)
    score.player(Voice.TROMBONE, 88, 22).tune(second, 8, 88, -1).figure("0+2:1.5 0+2 0+2:1", "F2", range(16, 24))
    score.player(Voice.STRINGS, 112, -8).tune(hope, 16, 104)
    score.player(Voice.STRINGS, 92, 30).figure("0:.5 0 2 0 3 0 2 1", "G3", force=80)
    score.player(Voice.PIZZICATO, 86, -30).figure("0:.5 0 2 0 3 0 2 1", "G2")
    score.player(Voice.CONTRABASS, 92).figure("0:1.5 0 0:1", "E1", force=88)
    score.player(Voice.CHOIR, 74).figure("0+1+2:4", "A3", range(16, 24))
    score.player(Voice.TIMPANI, 92).figure("0:1.5 0 0:1", "F2", force=78)
    drums = score.drummer(84).beat(Drum.SNARE, "x..xX.x.x.xxX.x.", force=52).beat(Drum.CRASH, "x", (0, 8, 16, 20))
    drums.beat(Drum.LOW_TOM, "........x.x.xxXX", (7, 15, 23))
    return score


def arena():
    """Duels: a whirling dance in seven-eight time."""
    score = Score(156, 3.5, "E E F E Dm Dm F E  " * 2 + "Am Am G G F Dm F E  " * 2, reverb=50)
    dance = """E5:1 F5:.5 G#5:1 A5 | B5:1 A5:.5 G#5 F5 E5:1 | F5:1 A5:.5 C6:1 A5 | G#5:.5 A5 G#5 F5:1 E5 |
               D5:1 F5:.5 A5:1 F5 | A5:.5 G#5 F5 E5 F5 D5:1 | F5:1 G#5:.5 A5 G#5 F5:1 | E5:1.5 B4:1 E5"""
    boast = """A4:1.5 C5:1 E5 | A5:1.5 G5:.5 F5 E5:1 | D5:1.5 B4:1 D5 | G5:1.5 F5:.5 E5 D5:1 |
               C5:1.5 F5:1 A5 | F5:1 E5:.5 D5:1 F5 | A5:1 G#5:.5 F5:1 D5 | E5:2.5 r:1"""
    score.player(Voice.DULCIMER, 108, -18).tune(dance, 0, 100, -1).tune(dance, 8, 92, -1).tune(boast, 24, 92)
    score.player(Voice.OBOE, 100, 14).tune(dance, 8, 96)
    score.player(Voice.STRINGS, 98, -6).tune(dance, 0, 92).tune(boast, 24, 102)
    score.player(Voice.BRASS, 102, 16).tune(boast, 16, 100, -1).tune(boast, 24, 92, -1)
    score.player(Voice.GUITAR, 96, -34).figure("0+2:.5 2+3+4 2+3+4 0+2 2+3+4 0+2 2+3+4", "E2", force=68)
    score.player(Voice.TREMOLO, 76, 32).figure("0+1+2:3.5", "A3", range(16, 32))
    score.player(Voice.PLUCKED_BASS, 90).figure("0:1.5 2:1 3", "E1", force=88)
    score.player(Voice.TAIKO, 72).figure("0:1.5 0:1 0", "C3", force=74)
    drums = score.drummer(84).beat(Drum.TAMBOURINE, "XxxXxXx", force=48).beat(Drum.LOW_CONGA, "X..x.x.")
    drums.beat(Drum.HIGH_CONGA, "..x.xx..x...xx", force=60).beat(Drum.CRASH, "x", (0, 16, 24))
    return score


def underworld():
    """The expedition: a slow lament, with drops of water and a far bell."""
    score = Score(66, 4, "Cm Cm Ab G  Cm Fm Db G  Ab Fm Db G", reverb=120)
    lament = """r:1 G4 C5 D5 | Eb5:1.5 D5:.5 C5:1 G4 | Ab4:1.5 C5:.5 Eb5:2 | D5:2 B4 |
                C5:1 Eb5 G5:1.5 F5:.5 | F5:1 Eb5:.5 C5 Ab4:2 | F4:1 Ab4 Db5:1.5 C5:.5 | B4:3 r:1"""
    descent = "Eb4:2 C4:1 Eb4 | F4:1.5 Eb4:.5 C4:2 | Db4:1.5 C4:.5 Ab3:1 F3 | G3:2 B3:1 D4"
    score.player(Voice.ENGLISH_HORN, 100, -10).tune(lament, force=80)
    score.player(Voice.CELLO, 104, 14).tune(descent, 8, 84)
    score.player(Voice.HARP, 92, -32).figure("0:.5 2 3 4:1 3:.5 2:1", "F2", force=62)
    score.player(Voice.CELESTA, 78, 40).figure("r:1.5 5:.5 r:1 4:.25 3:.75", "F4", range(1, 12, 2), 60)
    score.player(Voice.OOHS, 76, 18).figure("0+1+2:4", "F3", force=52)
    score.player(Voice.CONTRABASS, 80).figure("0:4", "F1", force=62)
    score.player(Voice.BELLS, 66, -22).figure("0:4", "F3", (0, 4, 8), 60)
    score.player(Voice.TIMPANI, 84).figure("0:.5 0:3.5", "F2", force=50)
    return score


TRACKS = {"loginMusic": olympus, "mainSceneMusic": agora, "fightMusic": phalanx, "fight_pvp": arena,
          "dixia": underworld}


def _record(compose, file):
    """What rings on after the last bar is laid over the first, so the loop has no seam."""
    score = compose()
    take = studio.perform(score, file.parent, _CHANNELS, _RING_OUT)
    length = round(score.seconds() * studio.RATE) * _CHANNELS
    loop = take[:length]
    for index, sample in enumerate(take[length:]):
        loop[index] += sample
    studio.master(loop, _CHANNELS, studio.mean_square(loop[::7]), LOUDNESS_DB, file)


def outputs():
    for name, compose in TRACKS.items():
        yield Made(f"music/{name}.mp3", partial(_record, compose))
