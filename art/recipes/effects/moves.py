"""The beats that effects are made of. Each takes the effect, colours or an element, a start time and a place."""

from . import shapes
from .effect import BODY, DECAY, FADE, FEET, LIGHT, SHADE, SWELL, faint, go, heading, polar, pop

FALL_TIME = 0.28


def halo(fx, hue, start, life, size, x=0, y=0, opacity=SWELL):
    """A coloured haze with a bright heart."""
    fx.sprite(shapes.GLOW, start, life, size=size * 1.15, x=x, y=y, tint=hue.main, opacity=faint(opacity, 0.6),
              layer=SHADE)
    fx.sprite(shapes.GLOW, start, life, size=size * 0.8, x=x, y=y, tint=hue.main, opacity=faint(opacity, 0.4),
              layer=LIGHT)


def flash(fx, hue, start, size, x=0, y=0):
    turn = fx.between(-25, 25)
    fx.sprite(shapes.FLASH, start, 0.2, size={0: size * 0.5, 0.25: (size, "out"), 1: (size * 0.3, "in")}, x=x, y=y,
              rotation=go(turn, turn + 20), tint=hue.pale, layer=LIGHT)


def starburst(fx, hue, start, size, x=0, y=0):
    """The jagged shape of a blow, dark outside and pale inside."""
    turn = fx.between(0, 360)
    for tint, share, life in ((hue.deep, 1, 0.17), (hue.main, 0.88, 0.21), (hue.pale, 0.5, 0.22)):
        fx.sprite(shapes.BURST, start, life, size=go(size * share * 0.45, size * share, "burst"), x=x, y=y,
                  rotation=turn, tint=tint)


def shock_ring(fx, hue, start, size, x=0, y=0, parent=None, life=0.4):
    growth = go(size * 0.2, size, "burst")
    fx.sprite(shapes.RING, start, life, size=growth, x=x, y=y, tint=hue.main, parent=parent, layer=SHADE,
              opacity=go(1, 0, "in"))
    fx.sprite(shapes.RING, start, life * 0.7, size=growth, x=x, y=y, tint=hue.pale, parent=parent, layer=LIGHT,
              opacity=go(0.35, 0))


def ground_ring(fx, hue, start, size, x=0, y=FEET):
    shock_ring(fx, hue, start, size, parent=fx.ground(x, y), life=0.5)


def sigil(fx, hue, start, life, size, x=0, y=FEET, strength=1.0):
    """A turning magic circle on the floor. It is drawn over the fighters, so a large one should be weak."""
    floor = fx.ground(x, y)
    growth = {0: size * 0.4, 0.25: (size, "backOut"), 1: size * 1.05}
    fx.sprite(shapes.GLOW, start, life, size=size * 1.5, tint=hue.deep, opacity=faint(SWELL, 0.55 * strength),
              layer=SHADE, parent=floor)
    for tint, layer in ((hue.main, SHADE), (hue.pale, LIGHT)):
        fx.sprite(shapes.SIGIL, start, life, size=growth, rotation=go(0, 140 * life), tint=tint, layer=layer,
                  opacity=faint(SWELL, strength if layer is SHADE else 0.3 * strength), parent=floor)


def sparks(fx, hue, start, count, reach, x=0, y=0, arc=(0, 360)):
    for index, angle in enumerate(fx.spread(count, *arc)):
        dx, dy = polar(angle, reach * fx.between(0.65, 1.1))
        fx.sprite(shapes.STREAK, start, fx.between(0.25, 0.4), size=go(reach * 0.6, reach * 0.1, "out"),
                  height=go(11, 4), x=go(x + dx * 0.25, x + dx, "burst"), y=go(y + dy * 0.25, y + dy, "burst"),
                  rotation=-angle, tint=hue.pale if index % 2 else hue.main)


def debris(fx, element, start, count, reach, x=0, y=0, size=26):
    """Throws the element's motes outward; they then sink or float as the element does."""
    for angle, share in zip(fx.spread(count, -55, 235), fx.spread(count, 0.35, 1.25)):
        dx, dy = polar(angle, reach * share)
        fx.sprite(element.mote, start, fx.between(0.4, 0.58), size=pop(size * fx.between(0.7, 1.2), 0.5),
                  x=go(x, x + dx, "burst"), y={0: y, 0.4: (y + dy, "out"), 1: (y + dy + element.lift, "in")},
                  rotation=go(0, fx.between(-1, 1) * element.tumble), opacity={0: 1, 0.7: 1, 1: 0})


def drift(fx, picture, times, life, width, y, rise, x=0, size=22, tumble=0, **look):
    """Lets one picture for each of `times` float from `y` by `rise`, spread over `width`."""
    for start, offset in zip(times, fx.spread(len(times), -width / 2, width / 2)):
        base = y + fx.between(-14, 14)
        fx.sprite(picture, start, life, size=pop(size * fx.between(0.7, 1.15), 0.6),
                  x=go(x + offset, x + offset + fx.between(-10, 10)), y=go(base, base + rise * fx.between(0.75, 1.1)),
                  rotation=go(0, fx.between(-1, 1) * tumble), opacity=SWELL, **look)


def twinkles(fx, hue, times, width, y, rise, x=0, size=26):
    drift(fx, shapes.TWINKLE, times, 0.5, width, y, rise, x, size, 60, tint=hue.pale, layer=LIGHT)


def gather(fx, picture, start, life, count, reach, x=0, y=0, size=22, **look):
    """Draws pictures in to a point, where they arrive by `start + life`."""
    for angle in fx.spread(count, 0, 360):
        dx, dy = polar(angle, reach * fx.between(0.75, 1.1))
        delay = fx.between(0, life * 0.3)
        fx.sprite(picture, start + delay, life - delay, size=go(size, size * 0.5), x=go(x + dx, x, "in"),
                  y=go(y + dy, y, "in"), rotation=heading(-dx, -dy) if picture is shapes.STREAK else 0,
                  opacity={0: 0, 0.3: 1, 1: 1}, **look)


def smoke(fx, tint, start, count, reach, x=0, y=FEET, size=56, life=0.55, rise=22):
    for offset in fx.spread(count, -reach, reach):
        puff = size * fx.between(0.75, 1.15)
        fx.sprite(shapes.PUFF, start, life * fx.between(0.8, 1), size=go(puff * 0.4, puff, "burst"),
                  x=go(x + offset * 0.3, x + offset, "burst"), y=go(y, y + rise * fx.between(0.2, 1.3), "out"),
                  rotation=go(0, offset * 0.5), tint=tint, opacity=faint(FADE, 0.85), layer=SHADE)


def pillar(fx, hue, start, life, width, height, x=0, y=FEET):
    for tint, share, layer, strength in ((hue.main, 1, SHADE, 0.55), (hue.pale, 0.5, LIGHT, 0.32)):
        fx.sprite(shapes.PILLAR, start, life, x=x, y=y - 12, height=height, tint=tint, layer=layer,
                  size={0: width * share * 0.2, 0.2: (width * share, "backOut"), 1: (width * share * 0.25, "in")},
                  opacity=faint(SWELL, strength))


def slash(fx, hue, start, size, x=0, y=0, turn=(-50, 35), life=0.26):
    for tint, share, layer in ((hue.deep, 1.07, BODY), (hue.main, 1, BODY), ("#ffffff", 0.9, BODY)):
        fx.sprite(shapes.CRESCENT, start, life, size=go(size * share * 0.8, size * share, "burst"), x=x, y=y,
                  rotation=go(*turn, "burst"), tint=tint, layer=layer)


def cut(fx, hue, start, size, angle, x=0, y=0):
    """A straight sword stroke."""
    for tint, thickness in ((hue.deep, 30), ("#ffffff", 18)):
        fx.sprite(shapes.NEEDLE, start, 0.3, size=go(size * 0.4, size, "burst"), height=go(thickness, 2, "in"), x=x,
                  y=y, rotation=angle, tint=tint)


def lightning(fx, hue, start, life, source, target, thickness=70):
    """A bolt between two points that flickers through its shapes."""
    dx, dy = target[0] - source[0], target[1] - source[1]
    flickers = max(2, round(life / 0.055))
    first = fx.random.randrange(len(shapes.BOLTS))
    place = {"x": source[0] + dx / 2, "y": source[1] + dy / 2, "rotation": heading(dx, dy),
             "size": (dx * dx + dy * dy) ** 0.5}
    for index in range(flickers):
        fx.sprite(shapes.BOLTS[(first + index) % len(shapes.BOLTS)], start + life * index / flickers, life / flickers,
                  height=thickness * (1 - 0.45 * index / flickers), opacity=1, **place)


def erupt(fx, element, start, height, x=0, y=FEET, life=0.55):
    """The element bursts out of the floor: a tall spire between two leaning ones."""
    spire = element.spire
    for offset, share, lean, delay in ((-0.22, 0.6, -20, 0.04), (0.22, 0.66, 18, 0.06), (0, 1, 0, 0)):
        tall = height * share
        wide = tall * spire.width / spire.height
        fx.sprite(spire, start + delay, life, x=x + offset * height, y=y, rotation=lean,
                  size={0: wide * 0.6, 0.25: (wide, "out"), 1: (wide * 0.7, "in")},
                  height={0: tall * 0.1, 0.25: (tall, "backOut"), 1: tall * 1.06}, opacity={0: 0.95, 0.6: 0.9, 1: 0})


def shoot(fx, element, start, life, source, target, size=1.0, ease="in"):
    """The element's missile flies between two points with a tail of light."""
    path = {"x": go(source[0], target[0], ease), "y": go(source[1], target[1], ease),
            "rotation": heading(target[0] - source[0], target[1] - source[1])}
    appear = {0: 0, 0.2: 1, 1: 1}
    fx.sprite(shapes.TAIL, start, life, size=210 * size, height=64 * size, tint=element.main,
              opacity=faint(appear, 0.8), layer=SHADE, **path)
    fx.sprite(element.missile, start, life, size=element.missile.width * size, opacity=appear, **path)


def fall_missile(fx, element, impact, x, y, size):
    shoot(fx, element, impact - FALL_TIME, FALL_TIME, (x - 190, y + 380), (x, y + 20), size)


def fall_bolt(fx, element, impact, x, y, size):
    lightning(fx, element, impact - 0.08, 0.33, (x + fx.between(-50, 50), y + 460), (x, y), 130 * size)


def fall_light(fx, element, impact, x, y, size):
    pillar(fx, element, impact - 0.2, 0.7, 120 * size, 460, x, y)


def blast(fx, element, start, size, x=0, y=FEET):
    """What the element does where it lands."""
    halo(fx, element, start, 0.5, 170 * size, x, y + 35, DECAY)
    ground_ring(fx, element, start, 210 * size, x, y)
    erupt(fx, element, start, 140 * size, x, y)
    flash(fx, element, start, 150 * size, x, y + 25)
    debris(fx, element, start, 4, 95 * size, x, y + 30)
