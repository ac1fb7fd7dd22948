"""What the city's buildings share. Whatever stands has the middle of its foot at the origin."""
import random
from typing import Any, NamedTuple

from kit import svg
from kit.document import element, join
from kit.outputs import Picture
from kit.palette import INK, LEAF, MARBLE, WHITE, alpha, darken
from kit.paths import UI

FOLDER = f"{UI}/mainScene"


class Building(NamedTuple):
    name: str
    size: tuple
    draw: Any
    footing: int = 26  # How much of the picture lies below the foot.

    @property
    def foot(self):
        """How far the foot lies below the middle of the picture."""
        return self.size[1] / 2 - self.footing

    def picture(self):
        origin = (self.size[0] / 2, self.size[1] - self.footing)
        return Picture(f"{FOLDER}/{self.name}.png", self.size, inked(self.draw()), origin)


def inked(*body):
    """The body with one outline around all that is solid in it; shadows and glows get none."""
    drawing = join(body)
    solid = element("feComponentTransfer", element("feFuncA", type="linear", slope=10, intercept=-8))
    return [svg.outlined(1.6, svg.filtered(solid, drawing)), drawing]


def edge(colours, width=1.3):
    return {"stroke": darken(colours.dark, 0.5), "stroke_width": width}


def round_lit(colours):
    """The fill of something round that is lit from the left."""
    return svg.across(colours.mid, (0.25, colours.light), (0.6, colours.mid), darken(colours.dark, 0.15))


def drum(y, radius, height, colours=MARBLE, top=None, squash=0.2):
    """A round dais that stands on `y`, seen a little from above."""
    depth = radius * squash
    wall = f"M{-radius} {y - height}V{y}A{radius} {depth} 0 0 0 {radius} {y}V{y - height}z"
    return [svg.path(wall, round_lit(colours), **edge(colours)),
            svg.ellipse(0, y - height, radius, depth, top or svg.linear(colours.mid, colours.light), **edge(colours))]


def arch(x, y, width, height, fill, **attributes):
    half = width / 2
    return svg.path(f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {width} 0V{y}z", fill, **attributes)


def coursed(shape, colours, half_width, height, course=16):
    """`shape` with the joints of its stones."""
    joints = ""
    for row in range(height // course + 1):
        joints += f"M{-half_width} {-row * course}H{half_width}"
        joints += "".join(f"M{x + row % 2 * course} {-row * course}v{-course}"
                          for x in range(-half_width, half_width, course * 2))
    return [shape, svg.clip(shape, svg.line(joints, alpha(colours.dark, 0.45), 1))]


def dome(y, radius, colours):
    shell = f"M{-radius} 0C{-radius} {-radius * 0.7} {-radius * 0.4} {-radius} 0 {-radius}" \
            f"S{radius} {-radius * 0.7} {radius} 0z"
    ribs = "".join(f"M0 {-radius}Q{radius * at * 0.95} {-radius * 0.85} {radius * at} 0"
                   for at in (-0.7, -0.25, 0.25, 0.7))
    return svg.place([svg.path(shell, svg.radial(*colours, centre=(0.35, 0.25), radius=0.85), **edge(colours)),
                      svg.line(ribs, alpha(colours.dark, 0.5), 1.4),
                      svg.line(f"M{-radius * 0.72} {-radius * 0.4}q{radius * 0.08} {-radius * 0.26} "
                               f"{radius * 0.3} {-radius * 0.38}", alpha(WHITE, 0.7), 3)], y=y)


def fire_bowl(x, y, colours):
    """Its flame stands 14 above `y`."""
    return svg.place([svg.path("M-7 0L-4-5Q-15-7-17-15H17Q15-7 4-5L7 0z", colours, 1.3),
                      svg.rect(-19, -18, 38, 4.5, colours, 1.3, 2), svg.line("M-11-10H11", alpha(INK, 0.3), 1)], x, y)


def crag(width, depth, stone, turf=LEAF, seed=0):
    """A floating rock of hanging spurs, whose grassy top is centred on the origin."""
    chance = random.Random(seed)
    for at, share in ((-0.37, 0.42), (0.36, 0.5), (-0.2, 0.75), (0.2, 0.7), (0, 1)):
        x, half, tip = at * width, width * (0.07 + share * 0.13), depth * share * chance.uniform(0.92, 1.08)
        lit = [(x - half, 0), (x - half * 0.62, tip * 0.55), (x * 0.9, tip)]
        shaded = [(x * 0.9, tip), (x + half * 0.7, tip * 0.45), (x + half, 0)]
        yield [svg.polygon(lit + shaded, svg.linear(stone.light, stone.mid), **edge(stone, 1)),
               svg.polygon([(x + half * 0.15, 0), *shaded], alpha(stone.dark, 0.6))]
    yield [svg.ellipse(width * at / 9, width * (0.05 - abs(at) * 0.009), width * 0.075, width * 0.04, turf.dark)
           for at in range(-4, 5)]
    yield svg.ellipse(0, 0, width * 0.51, width * 0.065, svg.linear(turf.light, turf.mid))
