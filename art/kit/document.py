"""Assembles SVG. A reference carries its definition along, so drawings are plain texts that can be reused freely."""
import hashlib
import re

_OPEN, _CLOSE = "\x01", "\x02"
_INNERMOST = re.compile(f"{_OPEN}([^{_OPEN}{_CLOSE}]*){_CLOSE}")


def join(*parts):
    """Flattens texts, lists and generators into one text. None and False draw nothing."""
    return "".join(part if isinstance(part, str) else join(*part) for part in parts if part)


def number(value):
    """A short form that does not depend on the last bits of a float."""
    return f"{round(value, 3) + 0:g}"


def element(tag, *children, **attributes):
    """Any SVG element. Underscores in attribute names become hyphens; attributes that are None are left out."""
    pairs = "".join(f' {name.rstrip("_").replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
                    for name, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{join(children)}</{tag}>" if children else f"<{tag}{pairs}/>"


def define(tag, *children, **attributes):
    """Returns the url(...) of a gradient, pattern, filter, mask or clip path, for use as an attribute's value."""
    content = join(children)
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    return f"url(#{name}){_OPEN}{element(tag, content, id=name, **attributes)}{_CLOSE}"


def document(size, body, origin=(0, 0), zoom=1):
    """The whole SVG file, with each definition moved to the top once."""
    definitions = {}

    def hoist(match):
        definitions[match[1]] = None
        return ""

    drawing = join(body)
    while _OPEN in drawing:
        drawing = _INNERMOST.sub(hoist, drawing)
    width, height = size
    view = " ".join(map(number, (-origin[0], -origin[1], width, height)))
    return element("svg", element("defs", *definitions), drawing, xmlns="http://www.w3.org/2000/svg",
                   width=round(width * zoom), height=round(height * zoom), viewBox=view)
