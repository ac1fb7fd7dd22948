"""Runs recipes, each in a process of its own so that what it imports and reads can be observed."""
import importlib
import multiprocessing
import os
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path, PurePosixPath

from . import cache
from .recipes import PROJECT, module_name, stamp

_LISTINGS = ("os.listdir", "os.scandir")
_SOURCE_FOLDERS = ("art/", "assets/", "config/")


class Inputs:
    """Notes the project's files that this process reads from now on."""

    def __init__(self):
        self._stamps = {}
        sys.addaudithook(self._on_event)

    def stamps(self):
        for module in list(sys.modules.values()):
            self._note(getattr(module, "__file__", None))
        return dict(sorted(self._stamps.items()))

    def digest(self):
        """Of the contents, so it is the same in every checkout."""
        files = (PROJECT / source for source in self.stamps())
        return cache.digest(*(file.read_bytes() for file in files if file.is_file()))

    def _on_event(self, event, arguments):
        if event == "open" and "__pycache__" not in str(arguments[0]):
            self._note(arguments[0])
        elif event in _LISTINGS and not str(arguments[0]).startswith(str(PROJECT / "art")):  # Imports list art/.
            self._note(arguments[0])

    def _note(self, path):
        if isinstance(path, (str, Path)):
            source = os.path.relpath(path, PROJECT)
            if f"{source}/".startswith(_SOURCE_FOLDERS):
                self._stamps.setdefault(source, stamp(source))


class Worker:
    """Runs one recipe. `slots` bounds the files being made at once, over all workers."""

    slots = None

    @classmethod
    def start(cls, slots):
        cls.slots = slots

    @classmethod
    def run(cls, name, jobs):
        try:
            return name, cls._make_outputs(name, jobs), None
        except Exception:
            return name, None, traceback.format_exc()

    @classmethod
    def _make_outputs(cls, name, jobs):
        inputs = Inputs()
        with cls.slots:
            outputs = list(importlib.import_module(module_name(name)).outputs())
        _check_paths(outputs)
        sources = inputs.digest()
        keys = {output.path: cache.digest(*output.identity(sources)) for output in outputs}
        distinct = {keys[output.path]: output for output in outputs}
        with ThreadPoolExecutor(jobs) as threads:
            list(threads.map(cls._make, distinct.keys(), distinct.values()))
        return {"inputs": inputs.stamps(), "outputs": keys}

    @classmethod
    def _make(cls, key, output):
        with cls.slots:
            if not cache.entry(key).exists():
                cache.store(key, PurePosixPath(output.path).name, output.write)


def _check_paths(outputs):
    seen = set()
    for output in outputs:
        path = PurePosixPath(output.path)
        if path.is_absolute() or ".." in path.parts:
            raise ValueError(f"{path} lies outside the assets")
        if path in seen:
            raise ValueError(f"{path} is made twice")
        seen.add(path)


def run_all(names, jobs):
    """Returns (name, record, fault) for each recipe; one of the last two is None."""
    os.environ["PYTHONHASHSEED"] = "0"  # The workers then order sets alike in every run.
    context = multiprocessing.get_context("spawn")
    with ProcessPoolExecutor(jobs, context, Worker.start, (context.Semaphore(jobs),), max_tasks_per_child=1) as pool:
        return list(pool.map(Worker.run, names, [jobs] * len(names)))
