#!/usr/bin/env python3
"""Lays built pictures out on one labelled contact sheet, or with --glyphs, glyphs of the icon set."""
import argparse
import base64
import fnmatch
import math
import sys
from pathlib import Path

from kit import svg
from kit.document import document, element
from kit.glyphs import catalogue, glyph
from kit.outputs import run
from kit.palette import CREAM, GOLD
from pipeline.recipes import PROJECT

WIDTH = 1600
LABEL = 18
MARGIN = 4
TYPES = {".png": "image/png", ".jpg": "image/jpeg"}


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("globs", nargs="+", metavar="GLOB", help="asset paths, such as 'theme/button*'")
    parser.add_argument("sheet", type=Path, help="the PNG to write")
    parser.add_argument("--assets", type=Path, default=PROJECT / "build/release/assets")
    parser.add_argument("--columns", type=int)
    parser.add_argument("--aspect", type=float, default=1, help="a cell's width over its height")
    parser.add_argument("--ground", default="#55607a", help="the colour behind the pictures")
    parser.add_argument("--glyphs", action="store_true")
    return parser.parse_args()


def matching(names, globs):
    return list(dict.fromkeys(name for pattern in globs for name in sorted(fnmatch.filter(names, pattern))))


def picture(file, width, height):
    address = f"data:{TYPES[file.suffix]};base64,{base64.b64encode(file.read_bytes()).decode()}"
    return element("image", href=address, x=MARGIN, y=MARGIN, width=width - 2 * MARGIN, height=height - 2 * MARGIN)


def cell(name, arguments, width, height):
    if arguments.glyphs:
        drawing = glyph(name, width / 2, height / 2, height * 0.85, GOLD, ink=2)
    else:
        drawing = picture(arguments.assets / name, width, height)
    return [drawing, svg.text(name.rpartition(".")[0][-int(width / 6.5):] or name, width / 2, height + 7, 11, CREAM)]


def draw_sheet(names, arguments):
    columns = arguments.columns or math.ceil(math.sqrt(len(names) * 1.5 / arguments.aspect))
    width = WIDTH / columns
    height = width / arguments.aspect
    size = (WIDTH, math.ceil(len(names) / columns) * (height + LABEL))
    cells = (svg.place(cell(name, arguments, width, height), index % columns * width,
                       index // columns * (height + LABEL)) for index, name in enumerate(names))
    return document(size, [svg.rect(0, 0, *size, arguments.ground), cells])


def main():
    arguments = parse_arguments()
    files = (file.relative_to(arguments.assets) for file in arguments.assets.rglob("*") if file.suffix in TYPES)
    names = matching(list(catalogue() if arguments.glyphs else map(str, files)), arguments.globs)
    if not names:
        sys.exit("nothing matches")
    arguments.sheet.write_bytes(run("rsvg-convert", "--unlimited", feed=draw_sheet(names, arguments).encode()))


if __name__ == "__main__":
    main()
