"""Skill effects, named FORM-ELEMENT. Their frame events carry a battle step from the cast to its results."""

from . import motifs, moves, shapes
from .effect import BODY, DECAY, FEET, LIGHT, SHADE, SWELL, Effect, faint, go, pop
from .elements import ARCHERY, ELEMENTS, FIRE, LIGHTNING, STEEL

RELEASE = 0.35  # Before the figure's own "createArrow".
IMPACT = 0.4  # Late enough for a figure that started with the effect to finish before the next step.
CONTACT = 0.1  # A swing starts at the figure's lunge, so it connects at once.
HURT = 0.12
CELL = 140
BEAM_LENGTH = 400
HAND = (46, 6)


def cast(element):
    fx = Effect(0.7)
    moves.sigil(fx, element, 0, 0.7, 150)
    moves.gather(fx, element.mote, 0, RELEASE, 6, 90, *HAND)
    moves.gather(fx, shapes.STREAK, 0.05, RELEASE - 0.05, 7, 100, *HAND, size=46, tint=element.main)
    moves.halo(fx, element, 0.1, 0.45, 100, *HAND)
    moves.flash(fx, element, RELEASE - 0.04, 130, *HAND)
    moves.shock_ring(fx, element, RELEASE, 120, *HAND, life=0.3)
    fx.event(RELEASE, "createArrow")
    return fx


def draw_bow(element):
    fx = Effect(0.6)
    moves.gather(fx, shapes.STREAK, 0, RELEASE, 8, 70, *HAND, size=36, tint=element.main)
    moves.flash(fx, element, RELEASE - 0.05, 100, *HAND)
    moves.sparks(fx, element, RELEASE, 4, 70, *HAND, arc=(0, 70))
    fx.event(RELEASE, "createArrow")
    return fx


def hit(element, x=0, y=0):
    fx = Effect(0.62)
    moves.halo(fx, element, 0, 0.55, 170, x, y, DECAY)
    moves.starburst(fx, element, 0, 165, x, y)
    if element is STEEL:
        moves.cut(fx, element, 0, 230, 38, x, y)
        moves.cut(fx, element, 0.07, 200, -42, x, y)
    if element is LIGHTNING:
        moves.lightning(fx, element, 0.08, 0.33, (x - 55, y + 60), (x + 50, y - 55), 60)
    moves.shock_ring(fx, element, 0.04, 190, x, y)
    moves.flash(fx, element, 0, 150, x, y)
    moves.sparks(fx, element, 0.02, 9, 115, x, y)
    moves.debris(fx, element, 0.04, 8, 105, x, y, size=36)
    fx.event(HURT, "hurtEvent")
    return fx


def boon(element):
    fx = Effect(0.95)
    moves.sigil(fx, element, 0, 0.9, 140)
    moves.pillar(fx, element, 0, 0.8, 130, 220)
    moves.drift(fx, element.mote, fx.spread(8, 0, 0.35), 0.6, 110, -35, 110, size=28, tumble=element.tumble / 4)
    moves.twinkles(fx, element, fx.spread(6, 0.05, 0.45), 120, -10, 80)
    fx.event(0.2, "hurtEvent")
    return fx


def curse(element):
    fx = Effect(0.9)
    moves.halo(fx, element, 0, 0.8, 150)
    moves.smoke(fx, element.deep, 0, 5, 52, y=66, size=62, life=0.85, rise=10)
    fx.sprite(shapes.SWIRL, 0, 0.6, size=go(190, 50, "in"), rotation=go(0, 400), tint=element.main, opacity=SWELL)
    moves.drift(fx, element.mote, fx.spread(8, 0.05, 0.35), 0.55, 100, 55, -110, size=26)
    moves.ground_ring(fx, element, 0.3, 160)
    fx.event(0.2, "hurtEvent")
    return fx


def fly(element):
    fx = Effect(0.3, loop=True)
    fx.fixture(shapes.TAIL, size=150, height=50, tint=element.main, opacity=0.85, layer=SHADE)
    for start in fx.spread(4, 0, 0.3):
        side = fx.between(-20, 20)
        fx.sprite(element.mote, start, 0.3, size=go(20, 8), x=go(-25, -135), y=go(side * 0.3, side),
                  rotation=go(0, element.tumble))
    fx.movement.wave(fx.fixture(element.missile, size=element.missile.width * 0.9), cycles=2, scale_y=0.08)
    fx.movement.wave(fx.fixture(shapes.GLOW, size=60, tint=element.main, opacity=0.25, layer=LIGHT), scale=0.15)
    return fx


def beam(element):
    """The battle stretches a beam between two fighters by its size."""
    fx = Effect(0.6, size=(BEAM_LENGTH, 80))
    end = BEAM_LENGTH / 2
    _ray(fx, element, 0, 0.6, BEAM_LENGTH, 0.5 if element is LIGHTNING else 1)
    if element is LIGHTNING:
        moves.lightning(fx, element, 0, 0.5, (-end, 0), (end, 0), 100)
    for start in fx.spread(8, 0, 0.3):
        side = fx.between(-22, 22)
        fx.sprite(element.mote, start, 0.25, size=24, x=go(-end, end), y=go(side, -side),
                  rotation=go(0, element.tumble), opacity=SWELL)
    moves.halo(fx, element, 0, 0.55, 90, -end + 20)
    moves.halo(fx, element, 0.1, 0.5, 120, end)
    fx.event(0.2, "createHurtEffect")
    return fx


def _ray(fx, element, start, life, length, thickness):
    for tint, height, layer in ((element.deep, 74, SHADE), (element.main, 54, SHADE), (element.pale, 24, BODY)):
        full = height * thickness
        fx.sprite(shapes.BAND, start, life, size=length, tint=tint, layer=layer, opacity={0: 1, 0.8: 1, 1: 0},
                  height={0: 2, 0.2: (full, "backOut"), 0.4: full * 0.8, 0.6: full, 1: (2, "in")})


def swing(element):
    fx = Effect(0.45)
    moves.slash(fx, element, 0, 190, 22, 4, life=0.3)
    moves.sparks(fx, element, 0.05, 5, 90, 70, 0, arc=(-50, 40))
    moves.debris(fx, element, 0.04, 3, 50, 95, 0, size=20)
    fx.event(CONTACT, "createHurtEffect")
    return fx


def strike(element):
    fx = Effect(1.05)
    moves.sigil(fx, element, 0, 0.6, 140)
    element.descend(fx, element, IMPACT, 0, FEET, 1.15)
    moves.blast(fx, element, IMPACT, 1.1)
    fx.event(IMPACT, "createHurtEffect")
    return fx


def _tinge_formation(fx, element, tint):
    """A formation's middle cell lies 20 below its effect."""
    fx.sprite(shapes.GLOW, 0, fx.length, size=680, height=620, y=-30, tint=tint, opacity=faint(SWELL, 0.5), layer=SHADE)
    moves.sigil(fx, element, 0, 0.65, 500, y=FEET - 20, strength=0.6)


def aura(element):
    """A storm's gentle sister, for allies."""
    fx = Effect(1.35)
    _tinge_formation(fx, element, element.main)
    for start in (0.15, 0.4):
        moves.ground_ring(fx, element, start, 560, y=FEET - 20)
    for y in (-200, -60, 80):
        moves.drift(fx, element.mote, fx.spread(8, 0.05, 0.55), 0.8, 420, y, 130, size=34, tumble=element.tumble / 4)
        moves.twinkles(fx, element, fx.spread(6, 0.1, 0.8), 420, y + 40, 60, size=34)
    fx.event(IMPACT, "createHurtEffect")
    return fx


def storm(element):
    fx = Effect(1.35)
    _tinge_formation(fx, element, element.deep)
    cells = [(column * CELL, row * CELL) for row in (1, 0, -1) for column in (-1, 0, 1)]
    for (x, y), impact in zip(cells, fx.spread(len(cells), IMPACT - 0.12, IMPACT + 0.32)):
        x, y = x + fx.between(-22, 22), y + FEET - 20 + fx.between(-12, 12)
        element.descend(fx, element, impact, x, y, 0.95)
        moves.blast(fx, element, impact, 0.85, x, y)
    fx.event(IMPACT, "createHurtEffect")
    return fx


def row(element):
    fx = Effect(1.15)
    _ray(fx, element, 0.1, 0.6, 620, 0.9)
    moves.shoot(fx, element, 0.1, 0.42, (-330, 0), (300, 0), 1.6, "linear")
    for index in range(3):
        moves.blast(fx, element, IMPACT - 0.13 + index * 0.09, 0.95, (index - 1) * CELL, FEET - 20)
    fx.event(IMPACT, "createHurtEffect")
    return fx


def column(element):
    fx = Effect(1.15)
    for index in range(3):
        floor, impact = (1 - index) * CELL + FEET - 20, IMPACT - 0.1 + index * 0.1
        moves.sigil(fx, element, index * 0.06, 0.6, 150, y=floor)
        element.descend(fx, element, impact, 0, floor, 1.1)
        moves.blast(fx, element, impact, 1.05, 0, floor)
    fx.event(IMPACT, "createHurtEffect")
    return fx


def summon(element):
    fx = Effect(1.3)
    moves.sigil(fx, element, 0, 1.3, 180)
    moves.gather(fx, element.mote, 0.05, 0.45, 9, 130, size=28)
    moves.pillar(fx, element, 0.3, 0.9, 160, 340)
    moves.flash(fx, element, 0.48, 240)
    moves.ground_ring(fx, element, 0.5, 280)
    moves.twinkles(fx, element, fx.spread(9, 0.45, 0.8), 140, -20, 120)
    fx.event(0.5, "showCard")
    return fx


def revive(element):
    fx = summon(element)
    for side in (-1, 1):
        shoulder = fx.armature.bone(x=side * 14, y=14, scale_x=side)
        fx.sprite(shapes.WING, 0.35, 0.95, size=pop(120, 1.05), rotation={0: -60, 0.35: (8, "backOut"), 1: -14},
                  y=go(0, 30), opacity=SWELL, parent=shoulder)
    return fx


FORMS = (cast, hit, boon, curse, fly, beam, swing, strike, aura, storm, row, column, summon, revive)


def outputs():
    for name, element in ELEMENTS.items():
        yield from (form(element).file(f"{form.__name__}-{name}") for form in FORMS)
    yield from plain_attacks()


def plain_attacks():
    yield swing(STEEL).file("pugong-wulicast")
    yield hit(STEEL).file("pugong-wulihit")
    yield cast(FIRE).file("jineng-fashucast")
    yield fly(FIRE).file("pugong-fashufly")
    yield hit(FIRE).file("pugong-fashuhit")
    yield draw_bow(ARCHERY).file("pugong-gongjiancast")
    yield fly(ARCHERY).file("pugong-gongjianfly")
    yield hit(ARCHERY, -120, 100).file("pugong-gongjianhit")  # Its record shifts it by (120, -100).
