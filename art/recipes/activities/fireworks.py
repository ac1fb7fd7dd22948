"""The fireworks over the first reward of the first top-up."""
from recipes.effects import moves
from recipes.effects.effect import Effect
from recipes.effects.elements import FIRE, HOLY, LOVE


def fireworks():
    """Three bursts of sparks above the icon, one after another, with twinkles drifting down; it loops."""
    fx = Effect(1.8, loop=True)
    for start, x, y, hue in ((0, -24, 34, HOLY), (0.5, 28, 44, FIRE), (1.0, 0, 24, LOVE)):
        moves.flash(fx, hue, start, 26, x=x, y=y)
        moves.sparks(fx, hue, start, 10, 46, x=x, y=y)
        moves.twinkles(fx, hue, fx.spread(3, start, start + 0.5), 60, y, -30, x=x, size=18)
    return fx


def outputs():
    yield fireworks().file("ef_jiesuanyanhuo")
