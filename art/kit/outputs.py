"""What a recipe's outputs() yields. Paths are relative to the assets folder."""
import json
import subprocess
from dataclasses import dataclass
from typing import Any, Callable

from .document import document, join

PIXELS_PER_UNIT = 2


def run(*command, feed=None):
    """Runs a program and returns what it printed; raises with its complaint if it fails."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


@dataclass(frozen=True)
class Picture:
    """A PNG, or a JPEG if the path says so. `size` is (width, height) in logical units.

    `body` is SVG, a text or nested lists of texts, with y pointing down. `origin` is where the drawing's (0, 0) lies
    in the picture, from the top left corner.
    """

    path: str
    size: tuple
    body: Any
    origin: tuple = (0, 0)

    def __post_init__(self):
        # The body is read more than once, which a generator would not survive.
        object.__setattr__(self, "body", join(self.body))

    @classmethod
    def centred(cls, path, size, body):
        """A picture drawn about its middle."""
        return cls(path, size, body, (size[0] / 2, size[1] / 2))

    def identity(self, _sources):
        return self._svg(), self.path.rpartition(".")[2]

    def write(self, file):
        try:
            pixels = run("rsvg-convert", feed=self._svg().encode())
        except RuntimeError as error:
            raise RuntimeError(f"{self.path}: {error}") from None
        if self.path.endswith(".jpg"):
            pixels = run("pnmtojpeg", "-quality=90", "-sample=1x1", feed=run("pngtopnm", feed=pixels))
        file.write_bytes(pixels)

    def _svg(self):
        return document(self.size, self.body, self.origin, PIXELS_PER_UNIT)


@dataclass(frozen=True)
class Data:
    """A file of known content: bytes and texts as they are, anything else as JSON."""

    path: str
    content: Any

    def identity(self, _sources):
        return (self._bytes(),)

    def write(self, file):
        file.write_bytes(self._bytes())

    def _bytes(self):
        if isinstance(self.content, bytes):
            return self.content
        if isinstance(self.content, str):
            return self.content.encode()
        return json.dumps(self.content, ensure_ascii=False, separators=(",", ":")).encode()


@dataclass(frozen=True)
class Made:
    """A file that `make(file)` writes, with run() for instance. The file's folder is scratch space.

    It is made again whenever anything that its recipe imports or reads changes.
    """

    path: str
    make: Callable

    def identity(self, sources):
        return self.path, sources

    def write(self, file):
        self.make(file)
