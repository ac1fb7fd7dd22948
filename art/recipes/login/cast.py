"""The gods, posed for the login scene and the prelude."""
from kit import svg
from recipes.figures.cast import FIGHTERS


def god(name, x, y, size, facing=1):
    """Standing at (x, y), in a glow of their own colour. `facing` is 1 for right, -1 for left."""
    puppet = FIGHTERS[name]()
    return [svg.glow(x, y - 85 * size, 125 * size, puppet.aura, 0.55), svg.shadow(x, y, 48 * size, 10 * size),
            puppet.still().at(x, y, size=size, stretch=facing).markup]
