"""Cel-shaded drawing for puppet parts.

Paths use the absolute commands M, L, Q, C and Z only, so every drawing knows its own bounds and a part's picture
can be cut to size. y points down, and the light comes from the upper right.
"""
import math
import re
from dataclasses import dataclass

from kit import svg
from kit.palette import INK, WHITE, mix

_NUMBER = re.compile(r"-?\d*\.?\d+")


@dataclass(frozen=True)
class Drawing:
    """SVG markup and the points that enclose it. `a + b` paints b over a."""
    markup: str = ""
    hull: tuple = ()

    def __add__(self, other):
        return Drawing(self.markup + other.markup, self.hull + other.hull)

    def __bool__(self):
        return bool(self.markup)

    def at(self, x=0, y=0, turn=0, size=1, stretch=1):
        """Scaled (`stretch` widens; -1 mirrors), turned clockwise by degrees, then moved."""
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        scaled = [(px * size * stretch, py * size) for px, py in self.hull]
        hull = tuple((x + px * cos - py * sin, y + px * sin + py * cos) for px, py in scaled)
        return Drawing(svg.place(self.markup, x, y, (size * stretch, size), turn), hull) if self else self

    def faded(self, opacity):
        return Drawing(svg.fade(opacity, self.markup), self.hull)

    def bounds(self):
        """(left, top, right, bottom)"""
        xs, ys = zip(*self.hull)
        return min(xs), min(ys), max(xs), max(ys)


NOTHING = Drawing()


def stack(drawings):
    return sum(drawings, NOTHING)


def lit(colour, share=0.4):
    return mix(colour, "#fffbe8", share)


def shaded(colour, share=0.3):
    return mix(colour, "#4a1850", share)


def _hull(path, margin):
    numbers = [float(number) for number in _NUMBER.findall(path)]
    xs, ys = numbers[::2], numbers[1::2]
    return tuple((x, y) for x in (min(xs) - margin, max(xs) + margin) for y in (min(ys) - margin, max(ys) + margin))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    left, right, top, bottom, kx, ky = x - rx, x + rx, y - ry, y + ry, rx * 0.552, ry * 0.552
    arcs = ((left, y - ky, x - kx, top, x, top), (x + kx, top, right, y - ky, right, y),
            (right, y + ky, x + kx, bottom, x, bottom), (x - kx, bottom, left, y + ky, left, y))
    return f"M{left:.2f} {y:.2f}" + "".join("C" + " ".join(f"{n:.2f}" for n in arc) for arc in arcs) + "Z"


def polygon(points):
    return svg.through(points) + "Z"


def around(x, y, rx, ry, start, end, count):
    """`count` places (x, y, angle) on an ellipse; angles are degrees clockwise from straight up."""
    angles = [start + (end - start) * i / (count - 1) for i in range(count)]
    return [(x + rx * math.sin(math.radians(a)), y - ry * math.cos(math.radians(a)), a) for a in angles]


def scalloped(points, bulge=0.45):
    """A closed path through clockwise points whose sides swell (wool, curls) or, when negative, sink (spikes)."""
    points = [point[:2] for point in points]
    path = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        path += f"Q{(ax + bx) / 2 + (by - ay) * bulge:.1f} {(ay + by) / 2 - (bx - ax) * bulge:.1f} {bx:.1f} {by:.1f}"
    return path + "Z"


def star(x, y, outer, inner, rays):
    tips = around(x, y, outer, outer, 0, 360, rays + 1)[:-1]
    dents = around(x, y, inner, inner, 180 / rays, 360 + 180 / rays, rays + 1)
    return polygon(place[:2] for pair in zip(tips, dents) for place in pair)


def flat(path, colour, opacity=1):
    return Drawing(svg.path(path, colour, fill_opacity=opacity), _hull(path, 0))


def line(path, colour=INK, width=1.6, opacity=1):
    return Drawing(svg.line(path, colour, width, stroke_opacity=opacity), _hull(path, width / 2))


def wash(path, top, bottom):
    """A vertical gradient without an outline."""
    return flat(path, svg.linear((0, top), (0.75, bottom)))


def glow(x, y, radius, colour, opacity=0.75):
    return Drawing(svg.glow(x, y, radius, colour, opacity), _hull(oval(x, y, radius), 0))


def inside(path, *drawings):
    return Drawing(svg.clip(svg.path(path, WHITE), stack(drawings).markup), _hull(path, 0))


def form(path, colour, *details, depth=3, edge=2, shade=None):
    """A solid: lit face, core shadow `depth` wide, rim light, clipped details and an ink outline."""
    body = flat(path, shade or shaded(colour)) + wash(path, lit(colour, 0.28), colour).at(depth * 0.8, -depth)
    rim = line(path, lit(colour, 0.8), 1.5, 0.55).at(-1.3, 1.7) if depth >= 2 else NOTHING
    return inside(path, body, *details, rim) + line(path, INK, edge)


def trinket(path, colour, *details):
    """A solid too small for a heavy outline."""
    return form(path, colour, *details, depth=1.4, edge=1.3)


def cord(path, colour, width):
    """A rounded tube along an open path: shafts, snakes, tails."""
    core = line(path, colour, width * 0.68).at(width * 0.1, -width * 0.12)
    shine = line(path, lit(colour, 0.55), width * 0.18, 0.8).at(width * 0.16, -width * 0.2)
    return line(path, INK, width + 3.4) + line(path, shaded(colour), width) + core + shine


def gem(x, y, radius, colour):
    glint = flat(oval(x + radius * 0.3, y - radius * 0.35, radius * 0.3), WHITE, 0.9)
    return form(oval(x, y, radius), colour, glint, depth=min(radius * 0.35, 1.9), edge=1.2)


def sparkle(x, y, radius, colour=WHITE):
    return glow(x, y, radius * 1.3, colour, 0.5) + flat(star(x, y, radius, radius * 0.22, 4), lit(colour, 0.7))
