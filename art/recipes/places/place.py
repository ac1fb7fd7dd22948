"""A place, and the two views of it: the stage screen's and the battle's."""
from kit import svg
from kit.palette import INK
from kit.scenery.land import vignette

# Backdrops are drawn at the size they have on screen, where they are shown enlarged by ZOOM.
ZOOM = 1.2
SIZE = (960, 576)
HALF = SIZE[0] * ZOOM / 2
HEIGHT = SIZE[1] * ZOOM
# How far the distance reaches to each side; the battle shows it all, at a smaller scale.
FAR = 1300


class Place:
    """The origin is the middle of the horizon. Subclasses give a sky and the three depths."""

    sky = ()
    gloom = INK

    def distance(self):
        """What stands on the horizon, out to FAR, with the landmark in the middle."""
        raise NotImplementedError

    def ground(self, depth, is_battle):
        """From the horizon down to `depth`. A battle needs its middle calm."""
        raise NotImplementedError

    def foreground(self, depth):
        """What frames the view at its left edge, whose x is 0 here. The right edge mirrors it."""
        raise NotImplementedError

    def air(self, top, depth):
        """Light and motes over everything."""
        return None

    def view(self, horizon, distance_scale=1, is_battle=False, height=HEIGHT):
        """The whole scene, 2 * HALF by `height`, from its top left corner."""
        depth = height - horizon
        scene = [svg.rect(-HALF, -horizon, 2 * HALF, horizon + 2, svg.linear(*self.sky)),
                 svg.place(self.distance(), scale=distance_scale), self.ground(depth, is_battle),
                 svg.mirrored(svg.place(self.foreground(depth), -HALF)), self.air(-horizon, depth),
                 vignette(-HALF, -horizon, 2 * HALF, height, self.gloom)]
        return svg.place(scene, HALF, horizon)


def off_field(x, y):
    """Whether a spot of ground is clear of the two formations."""
    return abs(x) > 480 or not 14 < y < 370


def off_road(x, y):
    return abs(x) > 60 + y * 0.85
