"""The game's tables. A recipe that reads one is run again when it changes."""
import json

from pipeline.recipes import PROJECT


def table(name):
    """The parsed content of config/<name>.json."""
    return json.loads((PROJECT / "config" / f"{name}.json").read_text(encoding="utf-8"))
