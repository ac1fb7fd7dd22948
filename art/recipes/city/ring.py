"""The round world of the city. Drawings are about its hub, far below the screen.

A place is an angle, in degrees clockwise from straight up, and a height above the screen's bottom edge when the place
is turned to the middle.
"""
import math

from kit import svg
from kit.document import join
from kit.outputs import Picture

from .masonry import FOLDER

HUB_DEPTH = 2160
TILE_DEGREES = 10
_TILE_OVERLAP = 3


def point(angle, height):
    return svg.polar(HUB_DEPTH + height, angle - 90)


def stand(body, angle, height, scale=1, flip=False):
    """Sets the body upright at a place."""
    return svg.place(body, *point(angle, height), scale, angle, flip)


def trace(height_at, start, end, step=0.5):
    """The points from one angle to another at the heights that `height_at(angle)` gives."""
    count = math.ceil(abs(end - start) / step)
    return [point(angle, height_at(angle)) for angle in (start + (end - start) * i / count for i in range(count + 1))]


def band(top_at, bottom_at, reach, fill, **attributes):
    return svg.polygon([*trace(top_at, -reach, reach), *trace(bottom_at, reach, -reach)], fill, **attributes)


def along(*stops):
    """A gradient around the ring, of (angle, colour) stops."""
    left, right = (point(angle, 150)[0] for angle in (stops[0][0], stops[-1][0]))
    shares = (((point(angle, 150)[0] - left) / (right - left), colour) for angle, colour in stops)
    return svg.linear(*shares, start=(left, 0), end=(right, 0), absolute=True)


def waves(height, *swells):
    """A height that rolls with the angle; each swell is (amplitude, degrees a wave, phase in waves)."""
    return lambda angle: height + sum(size * math.sin(math.tau * (angle / span + phase))
                                      for size, span, phase in swells)


def tiles(name, count, bottom, top, body):
    """Cuts a panorama into upright pictures that overlap a little, `TILE_DEGREES` apart and numbered from the left."""
    drawing = join(body)
    width = 2 * math.ceil((HUB_DEPTH + top) * math.tan(math.radians(TILE_DEGREES / 2)) + _TILE_OVERLAP)
    for index in range(count):
        angle = (index - (count - 1) / 2) * TILE_DEGREES
        yield Picture(f"{FOLDER}/{name}{index + 1}.png", (width, top - bottom), svg.place(drawing, angle=-angle),
                      (width / 2, HUB_DEPTH + top))
