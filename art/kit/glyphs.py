"""The game-icons.net glyph set (CC BY 3.0), fetched once into the cache and checked against a pinned digest."""
import base64
import functools
import hashlib
import json
import tarfile

from pipeline import cache

from .outputs import run
from .palette import INK, WHITE
from .svg import group, paint, place

PACKAGE = "@iconify-json/game-icons@1.2.4"
_SHA512 = "/HDDZxowXgDJcOEwPspUCq5RuDdl25OyZKdtxqqiPJQNTrWIym7r4StLzIVs77DyNzOWWhH5wDqwYR3WHeDfkg=="
_GRID = 512


def _fetch(file):
    run("npm", "pack", "--silent", "--ignore-scripts", "--pack-destination", file.parent, PACKAGE)
    archive = next(file.parent.glob("*.tgz"))
    if base64.b64encode(hashlib.sha512(archive.read_bytes()).digest()).decode() != _SHA512:
        raise RuntimeError(f"{PACKAGE} does not match its pinned digest")
    with tarfile.open(archive) as package:
        file.write_bytes(package.extractfile("package/icons.json").read())


@functools.cache
def catalogue():
    """Each glyph's SVG by name."""
    key = cache.digest(PACKAGE, _SHA512)
    if not cache.entry(key).exists():
        cache.store(key, "icons.json", _fetch)
    return {name: icon["body"] for name, icon in json.loads(cache.entry(key).read_bytes())["icons"].items()}


def glyph(name, x, y, size, fill=WHITE, ink=0, outline=INK):
    """The named glyph centred on (x, y). `ink` is how far the outline stands out."""
    shape = catalogue()[name].replace(' fill="currentColor"', "")
    scale = size / _GRID
    edge = ink and group(shape, fill=outline, stroke=outline, stroke_width=2 * ink / scale, stroke_linejoin="round")
    return place([edge, group(shape, fill=paint(fill))], x - size / 2, y - size / 2, scale)
