"""What gear is made of at each grade."""
from typing import NamedTuple

from kit import ornaments, svg
from kit.palette import (BLUE, BRONZE, CRIMSON, FIRE, GOLD, GREEN, ICE, IRON, MARBLE, PINK, RED, SAND, STEEL,
                         STONE, TEAL, WOOD, Ramp)

EDGE = 1.7


class Finish(NamedTuple):
    grade: int
    plate: Ramp
    trim: Ramp
    cloth: Ramp
    stone: Ramp

    def gem(self, x, y, radius):
        """A plain rivet on the first grade."""
        return ornaments.gem(x, y, radius, self.stone if self.grade > 1 else self.trim, 1.1)

    def wings(self, x, y, scale, grade=5):
        """A pair, from `grade` on."""
        feathers = MARBLE if self.grade == 6 else self.trim
        return self.grade >= grade and svg.mirrored(svg.place(ornaments.wing(feathers, 0.65 / scale), x, y, scale))

    def piping(self, data, width=2.2):
        return svg.line(data, self.trim.mid, width)


FINISHES = (
    Finish(1, STONE, WOOD, SAND, STONE),
    Finish(2, BRONZE, IRON, WOOD, GREEN),
    Finish(3, STEEL, BRONZE, MARBLE, BLUE),
    Finish(4, Ramp("#d8dcf8", "#8c90c4", "#484878"), GOLD, TEAL, PINK),
    Finish(5, GOLD, FIRE, CRIMSON, TEAL),
    Finish(6, ICE, GOLD, BLUE, RED),
)
