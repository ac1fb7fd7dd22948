"""The game's colours. A colour is "#rrggbb" or "#rrggbbaa"; a Ramp used as a fill is a vertical gradient."""
from typing import NamedTuple


class Ramp(NamedTuple):
    light: str
    mid: str
    dark: str


def _channels(colour):
    return [int(colour[index:index + 2], 16) for index in (1, 3, 5)]


def mix(first, second, amount):
    """`first` at amount 0, `second` at 1."""
    pairs = zip(_channels(first), _channels(second))
    return "#" + "".join(f"{round(start + (end - start) * amount):02x}" for start, end in pairs)


def alpha(colour, opacity):
    return f"{colour[:7]}{round(opacity * 255):02x}"


def lighten(colour, amount):
    return mix(colour, WHITE, amount)


def darken(colour, amount):
    """Towards the ink rather than black, which keeps shadows warm."""
    return mix(colour, INK, amount)


def ramp(colour):
    return Ramp(lighten(colour, 0.45), colour, darken(colour, 0.45))


def tinted(colours, tint, amount):
    """A ramp seen through haze or under coloured light."""
    return Ramp(*(mix(colour, tint, amount) for colour in colours))


INK = "#2a1a24"
WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#ffe9b0"
SUNLIGHT = "#fffbe0"
BROWN_TEXT = "#5a3418"

GOLD = Ramp("#fff3b0", "#f0b93c", "#a8661a")
BRONZE = Ramp("#f5c48a", "#c07c3c", "#74401e")
SILVER = Ramp("#ffffff", "#c5d0de", "#7c8aa4")
STEEL = Ramp("#ffffff", "#cbd8e6", "#8c9fb8")
IRON = Ramp("#9aa0b4", "#5e6278", "#34344a")
MARBLE = Ramp("#fffdf6", "#efe6d6", "#c9b9a8")
STONE = Ramp("#c9c2c4", "#968c98", "#5e5468")
SAND = Ramp("#f8e9c4", "#e2c592", "#b8935e")
WOOD = Ramp("#b9804a", "#8a5a30", "#54321e")
DARK_WOOD = Ramp("#63403a", "#472c2e", "#301e26")
PARCHMENT = Ramp("#fdf4dc", "#f3e2b8", "#e2c896")
BONE = Ramp("#fffaec", "#e8dcc8", "#b5a288")
SKIN = Ramp("#ffe6cc", "#fad2b2", "#f0b48c")
NIGHT = Ramp("#45427a", "#2c2a4a", "#171426")
CRIMSON = Ramp("#dc5248", "#a82830", "#661420")
LEAF = Ramp("#a5dc6a", "#55a548", "#24603c")
SEA = Ramp("#7fe6e0", "#2aa5cc", "#175a94")
SKY = Ramp("#d5f0fc", "#8ccdf5", "#3f8fe0")

GREY = Ramp("#dcdce0", "#9c9aa6", "#5c5868")
GREEN = Ramp("#a8f584", "#48b844", "#1c6e34")
BLUE = Ramp("#9ae0ff", "#3592e8", "#1d48a8")
PURPLE = Ramp("#e6b0ff", "#a455e6", "#5a209c")
ORANGE = Ramp("#ffdc86", "#f5962a", "#b84a16")
RED = Ramp("#ff9c86", "#e83c38", "#8e1424")
PINK = Ramp("#ffd6e4", "#f584ac", "#b83a70")
TEAL = Ramp("#a8f8e4", "#2cc0b0", "#146470")
YELLOW = Ramp("#fffde0", "#ffdf3c", "#e09a14")

FIRE = Ramp("#fff2a0", "#ff9420", "#d8301a")
ICE = Ramp("#ffffff", "#a0e6ff", "#3c96e0")
LIGHTNING = Ramp("#ffffff", "#fff06a", "#8c7cff")
POISON = Ramp("#e4ff7a", "#84cc28", "#5a2a86")
HEALING = Ramp("#f4ffe0", "#8cf08c", "#28b070")
SHADOW = Ramp("#d0a0ff", "#6e34b4", "#241238")

# By quality: 0 is "none", then white, green, blue, purple, orange, gold and red.
QUALITY = (BRONZE, SILVER, GREEN, BLUE, PURPLE, ORANGE, Ramp("#fffbd0", "#fad02c", "#b07c0c"), RED)
