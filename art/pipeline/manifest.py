"""The record of what each recipe read and made, kept beside the assets."""
import json
import os
import shutil

from . import cache
from .recipes import stamp


class Manifest:
    def __init__(self, out, names):
        """Forgets the recipes that are not among `names` any more."""
        self._out = out
        self._file = out / ".art-manifest"
        self._stored = self._load()
        self._recipes = {name: record for name, record in self._stored["recipes"].items() if name in names}

    def is_current(self, name):
        record = self._recipes.get(name)
        return (record is not None
                and all(stamp(source) == seen for source, seen in record["inputs"].items())
                and all(self._is_installed(path, key) for path, key in record["outputs"].items()))

    def record(self, name, record):
        self._recipes[name] = record

    def conflicts(self):
        """A message for each path that two recipes claim."""
        owners = {}
        return [f"{path} is made by both {owners[path]} and {name}"
                for name, record in self._recipes.items() for path in record["outputs"]
                if owners.setdefault(path, name) != name]

    def install(self):
        """Copies changed outputs from the cache and removes those that nothing makes. Returns the number copied."""
        wanted = {path: key for record in self._recipes.values() for path, key in record["outputs"].items()}
        for path in self._stored["installed"].keys() - wanted.keys():
            (self._out / path).unlink(missing_ok=True)
        changed = [path for path, key in wanted.items() if not self._is_installed(path, key)]
        for path in changed:
            (self._out / path).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(cache.entry(wanted[path]), self._out / path)
        self._save({"recipes": self._recipes, "installed": wanted})
        return len(changed)

    def _is_installed(self, path, key):
        return self._stored["installed"].get(path) == key and os.path.exists(f"{self._out}/{path}")

    def _load(self):
        try:
            return json.loads(self._file.read_text())
        except (OSError, ValueError):
            return {"recipes": {}, "installed": {}}

    def _save(self, state):
        if state != self._stored:
            self._file.write_text(json.dumps(state))
            self._stored = state
