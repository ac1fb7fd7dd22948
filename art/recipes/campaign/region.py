"""A region is the landscape of one chapter's map, laid out around the stages of its layout."""
import json
import math
import re

from kit import svg
from kit.ornaments import grain
from kit.palette import INK, LEAF, SAND, alpha
from kit.scenery import land
from pipeline.recipes import PROJECT

WIDTH, HEIGHT = 890, 500
HALF = WIDTH // 2
HORIZON = 150
DEPTH = HEIGHT - HORIZON


def stages_of(layout):
    """The places of a layout's stage buttons, from the middle of the horizon."""
    document = json.loads(re.sub(r"^//.*", "", (PROJECT / "assets" / layout).read_text(encoding="utf-8")))
    buttons = document["parts"]["10"]["children"][0]["repeat"]["each"]
    return [(button["at"][0] - HALF, DEPTH - button["at"][1] + 12) for button in buttons]


class Region:
    """The origin is the middle of the horizon. Subclasses give the colours, the distance, a landmark and props."""

    sky = ()
    gloom = INK
    terrain = LEAF
    trail = SAND
    islets = None  # Where the terrain is water or lava: the colours of the ground under each stage.
    prop_count = 70

    def __init__(self, stages):
        self.stages = stages

    def distance(self):
        raise NotImplementedError

    def landmark(self):
        """Stands behind the last stage; about 150 high."""
        raise NotImplementedError

    def prop(self, chance):
        """One of the things that are strewn over the ground."""
        raise NotImplementedError

    def air(self):
        return None

    def ground(self):
        return [svg.rect(-HALF, 0, WIDTH, DEPTH, self.terrain),
                grain(-HALF, 0, WIDTH, DEPTH, self.terrain.dark, "0.012 0.05", 0.55)]

    def view(self):
        last_x, last_y = self.stages[-1]
        scene = [svg.rect(-HALF, -HORIZON, WIDTH, HORIZON + 2, svg.linear(*self.sky)), self.distance(), self.ground(),
                 self._way(), land.scatter(self._small_prop, self.prop_count, HALF, DEPTH + 30, 5, self._is_free),
                 svg.place(self.landmark(), last_x, last_y - 48), self.air(),
                 land.vignette(-HALF, -HORIZON, WIDTH, HEIGHT, self.gloom, 0.45)]
        return svg.place(scene, HALF, HORIZON)

    def _small_prop(self, chance):
        return svg.place(self.prop(chance), scale=0.85)

    def _way(self):
        course = svg.smooth(self.stages)
        dots = svg.line(course, alpha(self.trail.dark, 0.8), 5, stroke_dasharray="1 14")
        road = [svg.line(course, alpha(INK, 0.3), 30), svg.line(course, self.trail.dark, 26),
                svg.line(course, self.trail.mid, 21), svg.line(course, alpha(self.trail.light, 0.6), 9), dots]
        last_x, last_y = self.stages[-1]
        if self.islets:
            return [road, self._islet(last_x, last_y - 50, 120), [self._islet(x, y, 64) for x, y in self.stages]]
        return [road, [svg.ellipse(x, y + 6, 52, 26, self.trail, stroke=self.trail.dark, stroke_width=2.5)
                       for x, y in self.stages]]

    def _islet(self, x, y, radius):
        def coast(grow, drop):
            corners = [svg.polar(radius * (1 + 0.12 * math.sin(x + angle * 7)) + grow, angle)
                       for angle in range(0, 360, 40)]
            return svg.smooth([(x + across, y + down * 0.46 + drop) for across, down in corners], closed=True)

        return [svg.path(coast(16, 14), alpha(self.terrain.light, 0.6)), svg.path(coast(0, 14), self.islets.dark, 1.5),
                svg.path(coast(0, 2), svg.linear(self.islets.light, self.islets.mid), 1.5)]

    def _is_free(self, x, y):
        """Whether something that stands here would leave the trail, the stages and the landmark in view."""
        last_x, last_y = self.stages[-1]
        if abs(x - last_x) < 140 and y < last_y:
            return False
        for (x1, y1), (x2, y2) in zip(self.stages, self.stages[1:]):
            for step in range(9):
                near_x, near_y = x1 + (x2 - x1) * step / 8, y1 + (y2 - y1) * step / 8
                if abs(x - near_x) < (76 if step in (0, 8) else 36) and -24 < y - near_y < 30 + y * 0.22:
                    return False
        return True
