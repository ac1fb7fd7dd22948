"""Shapes, paints, transforms and finishes. Each returns SVG text; y points down and angles are clockwise degrees.

Every shape takes `fill` (a colour, a Ramp, a gradient or None), `ink` (the width of its dark outline) and further SVG
attributes, such as opacity=0.5 or stroke=WHITE, stroke_width=2. A `body` may hold texts, lists, generators and None.
"""
import math
from html import escape

from .document import define, element, join, number
from .palette import BLACK, INK, WHITE, alpha

SANS = "Noto Sans CJK SC"
SERIF = "Noto Serif CJK SC"


# Paints

def _stops(colours):
    """Colours are spread evenly unless given as (offset, colour)."""
    for index, stop in enumerate(colours):
        offset, colour = stop if isinstance(stop, tuple) else (index / max(1, len(colours) - 1), stop)
        opacity = int(colour[7:], 16) / 255 if len(colour) == 9 else None
        yield element("stop", offset=offset, stop_color=colour[:7], stop_opacity=opacity)


def linear(*colours, start=(0, 0), end=(0, 1), absolute=False):
    """Top to bottom by default. The ends are fractions of the shape's box, or coordinates if `absolute`."""
    return define("linearGradient", _stops(colours), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def across(*colours):
    """Left to right."""
    return linear(*colours, end=(1, 0))


def radial(*colours, centre=(0.5, 0.5), radius=0.5):
    """From the centre outwards, in fractions of the shape's box."""
    return define("radialGradient", _stops(colours), cx=centre[0], cy=centre[1], r=radius)


def paint(fill):
    if fill is None:
        return "none"
    return linear(*fill) if isinstance(fill, tuple) else fill


# Shapes

def _shape(tag, fill, ink, attributes, **geometry):
    outline = {"stroke": INK, "stroke_width": ink} if ink else {}
    style = {**outline, **attributes}
    if "stroke" in style:
        style = {"stroke_linejoin": "round", "stroke_linecap": "round", **style, "stroke": paint(style["stroke"])}
    return element(tag, **geometry, fill=paint(fill), **style)


def path(data, fill, ink=0, **attributes):
    return _shape("path", fill, ink, attributes, d=data)


def rect(x, y, width, height, fill, ink=0, radius=0, **attributes):
    return _shape("rect", fill, ink, attributes, x=x, y=y, width=width, height=height, rx=radius or None)


def circle(x, y, radius, fill, ink=0, **attributes):
    return _shape("circle", fill, ink, attributes, cx=x, cy=y, r=radius)


def ellipse(x, y, radius_x, radius_y, fill, ink=0, **attributes):
    return _shape("ellipse", fill, ink, attributes, cx=x, cy=y, rx=radius_x, ry=radius_y)


def polygon(points, fill, ink=0, **attributes):
    return path(through(points) + "z", fill, ink, **attributes)


def line(data, colour=INK, width=2, **attributes):
    """Strokes path data with round ends."""
    return path(data, None, stroke=colour, stroke_width=width, **attributes)


def star(x, y, outer, inner, fill, ink=0, points=5, **attributes):
    corners = (polar(inner if index % 2 else outer, index * 180 / points - 90, x, y) for index in range(points * 2))
    return polygon(corners, fill, ink, **attributes)


def sparkle(x, y, radius, fill=WHITE, **attributes):
    """A four-pointed glint."""
    return place(path("M0-1Q.12-.12 1 0Q.12 .12 0 1Q-.12 .12-1 0Q-.12-.12 0-1z", fill, **attributes), x, y, radius)


def text(words, x, y, size, fill=WHITE, ink=0, anchor="middle", font=SANS, outline=INK, **attributes):
    """Bold text whose capitals and ideographs are centred on `y`. `ink` is how far the outline stands out."""
    common = {"x": x, "y": y + size * 0.37, "font_size": size, "font_family": font, "font_weight": "bold",
              "text_anchor": anchor, **attributes}
    content = escape(str(words))
    edge = ink and element("text", content, fill=outline, stroke=outline, stroke_width=ink * 2,
                           stroke_linejoin="round", **common)
    return join(edge, element("text", content, fill=paint(fill), **common))


# Path data

def polar(radius, angle, x=0, y=0):
    """The point at `angle` (0 is right, 90 is down) from (x, y)."""
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def _pair(point):
    return f"{number(point[0])} {number(point[1])}"


def through(points):
    """Straight lines through the points."""
    return "M" + "L".join(map(_pair, points))


def smooth(points, closed=False):
    """A Catmull-Rom curve through the points."""
    points = list(points)
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = f"M{_pair(points[0])}"
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leaving = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
        arriving = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
        data += f"C{_pair(leaving)} {_pair(arriving)} {_pair(end)}"
    return data + ("z" if closed else "")


# Groups and transforms

def group(*body, **attributes):
    return element("g", join(body), **attributes)


def place(body, x=0, y=0, scale=1, angle=0, flip=False):
    """Flips left to right, scales (by a factor or a pair), turns, then moves."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    stretch = f"{-scale_x if flip else scale_x:.5g} {scale_y:.5g}"
    return group(body, transform=f"translate({_pair((x, y))}) rotate({number(angle)}) scale({stretch})")


def mirrored(*body, about=0):
    """The body and its mirror image in the vertical line x = `about`."""
    drawing = join(body)
    return drawing + place(drawing, x=2 * about, flip=True)


def around(body, count, start=0):
    """`count` copies turned evenly about the origin."""
    drawing = join(body)
    return join(place(drawing, angle=start + index * 360 / count) for index in range(count))


def clip(shape, *body):
    """Keeps what lies inside `shape`: plain shapes, not groups."""
    return group(body, clip_path=define("clipPath", shape))


def mask(matte, *body):
    """Keeps the body where `matte` is white."""
    return group(body, mask=define("mask", matte, **_EVERYWHERE, maskUnits="userSpaceOnUse"))


def fade(opacity, *body):
    return group(body, opacity=opacity)


# Light and shade

def glow(x, y, radius, colour, opacity=1):
    """The radial light behind whatever is precious."""
    stops = ((offset, alpha(colour, opacity * share)) for offset, share in ((0, 1), (0.35, 0.6), (0.7, 0.16), (1, 0)))
    return circle(x, y, radius, radial(*stops))


def shadow(x, y, radius_x, radius_y=None, opacity=0.35):
    """The soft patch under whatever stands."""
    fill = radial((0.45, alpha(INK, opacity)), (1, alpha(INK, 0)))
    return ellipse(x, y, radius_x, radius_y or radius_x * 0.28, fill)


def rays(radius, colour, count=12, opacity=0.5):
    """A sunburst about the origin that fades outwards."""
    half = 90 / count
    fill = linear(alpha(colour, opacity), alpha(colour, 0), end=(1, 0))
    return around(polygon([(0, 0), polar(radius, -half), polar(radius, half)], fill), count, start=-90)


# Filters. Each costs a pass over the whole picture, so on large ones filter a few groups, not many shapes.

_EVERYWHERE = {"x": -3000, "y": -3000, "width": 8000, "height": 8000}


def filtered(primitives, *body):
    effect = define("filter", primitives, **_EVERYWHERE, filterUnits="userSpaceOnUse",
                    color_interpolation_filters="sRGB")
    return group(body, filter=effect)


def _flood_inside(colour, shape):
    return element("feFlood", flood_color=colour) + element("feComposite", in2=shape, operator="in")


def _over(top, bottom):
    return element("feMerge", element("feMergeNode", in_=bottom), element("feMergeNode", in_=top))


def _soft_alpha(softness, dx=0, dy=0):
    return (element("feGaussianBlur", in_="SourceAlpha", stdDeviation=softness)
            + element("feOffset", dx=dx, dy=dy, result="soft"))


def blur(softness, *body):
    return filtered(element("feGaussianBlur", stdDeviation=softness), body)


def drop_shadow(*body, dx=0, dy=3, softness=2, colour=alpha(BLACK, 0.45)):
    return filtered([_soft_alpha(softness, dx, dy), _flood_inside(colour, "soft"), _over("SourceGraphic", None)], body)


def halo(colour, softness, *body):
    """A glow that follows the body's outline."""
    return drop_shadow(body, dy=0, softness=softness, colour=colour)


def outlined(width, *body, colour=INK):
    """One outline around the whole body's silhouette."""
    harden = element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-0.4), result="wide")
    return filtered([_soft_alpha(width * 0.65), harden, _flood_inside(colour, "wide"), _over("SourceGraphic", None)],
                    body)


def inner_shade(*body, dx=0, dy=-3, softness=1, colour=alpha(INK, 0.35)):
    """Colours the rim that a copy moved by (dx, dy) leaves uncovered: a form shadow or, if light, a highlight."""
    rim = element("feComposite", in_="SourceAlpha", in2="soft", operator="out", result="rim")
    return filtered([_soft_alpha(softness, dx, dy), rim, _flood_inside(colour, "rim"), _over(None, "SourceGraphic")],
                    body)


def silhouette(colour, *body):
    return filtered(_flood_inside(colour, "SourceAlpha"), body)


def desaturated(*body):
    return filtered(element("feColorMatrix", type="saturate", values=0), body)


def hazed(colour, amount, *body):
    """The body seen through mist, or under coloured light."""
    veil = element("feFlood", flood_color=colour, flood_opacity=amount)
    return filtered([veil, element("feComposite", in2="SourceGraphic", operator="atop")], body)
