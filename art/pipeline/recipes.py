"""Where the recipes are."""
import re
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
RECIPES = PROJECT / "art" / "recipes"


def discover():
    """The names ("theme/buttons") of all modules that define outputs(); the others are their helpers."""
    modules = (file for file in RECIPES.rglob("*.py") if re.search(rb"^def outputs\(", file.read_bytes(), re.M))
    return sorted(file.relative_to(RECIPES).with_suffix("").as_posix() for file in modules)


def module_name(name):
    return "recipes." + name.removesuffix("/__init__").replace("/", ".")


def stamp(source):
    """Changes whenever the project's file or folder `source` is edited, added or removed."""
    try:
        status = (PROJECT / source).stat()
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]
