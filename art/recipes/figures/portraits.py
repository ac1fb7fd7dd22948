"""Card pictures, head icons and player avatars, composed from the puppets' own parts."""
import colorsys

from kit import svg
from kit.icons import FACE, ICON
from kit.outputs import Picture
from kit.palette import WHITE
from kit.paths import UI

from .beasts import dragon
from .cast import BOSS, FIGHTERS

_LARGEST_CARD_ZOOM = 1.62
_CARD_FEET = 116  # below the middle, just behind the top of the card's ribbon
_AVATAR_ALIASES = {"taiyangshen": "mushi"}
GIFT_CODE_GODDESS = "zhaoshen"


def card_picture(name, puppet, folder="newGeneral"):
    """Faces left, as the figures do; a card mirrors it by default."""
    still = puppet.still()
    left, top, right, bottom = still.bounds()
    width, height = FACE
    zoom = min(_LARGEST_CARD_ZOOM, width / (right - left), (height / 2 + _CARD_FEET) / -top)
    middle = (left + right) / 2 * zoom
    figure = still.at(middle, _CARD_FEET, size=zoom, stretch=-1)
    body = [svg.glow(0, 0, width / 2, puppet.aura, 0.8), svg.shadow(middle, _CARD_FEET, 70, 14), figure.markup]
    return Picture.centred(f"{UI}/{folder}/{name}.png", FACE, body)


def _vivid(colour, lightness, hue_shift=0.0):
    hue, _, _ = colorsys.rgb_to_hls(*bytes.fromhex(colour[1:]))
    return "#" + bytes(round(255 * channel) for channel in colorsys.hls_to_rgb(hue + hue_shift, lightness, 0.8)).hex()


def head_icon(puppet):
    x, y, width = puppet.focus
    side = ICON[0]
    zoom, half = side / width, side / 2
    ground = svg.radial(_vivid(puppet.aura, 0.82), _vivid(puppet.aura, 0.36, hue_shift=-0.03), radius=0.72)
    tile = svg.rect(-half, -half, *ICON, ground, radius=10)
    return svg.clip(tile, tile, svg.rays(side, WHITE, opacity=0.35),
                    puppet.still().at(-x * zoom, -y * zoom, size=zoom).markup)


def outputs():
    puppets = {name: make() for name, make in {**FIGHTERS, BOSS: dragon}.items()}
    icons = {name: head_icon(puppet) for name, puppet in puppets.items()}
    for name, puppet in puppets.items():
        yield card_picture(name, puppet)
        yield Picture.centred(f"{UI}/newGeneral/{name}_icon.png", ICON, icons[name])
    # The goddess who asks for a gift code on the activities screen.
    yield card_picture(GIFT_CODE_GODDESS, puppets[GIFT_CODE_GODDESS], "huodong")
    for avatar in [*icons, *_AVATAR_ALIASES]:
        icon = icons[_AVATAR_ALIASES.get(avatar, avatar)]
        yield Picture.centred(f"{UI}/upViewsrc/pic_{avatar}.png", ICON, icon)
