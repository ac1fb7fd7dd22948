#!/usr/bin/env python3
"""Runs the recipes below art/recipes/ whose inputs changed and installs what they make."""
import argparse
import fcntl
import fnmatch
import os
import sys
from pathlib import Path

from pipeline.manifest import Manifest
from pipeline.recipes import discover


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives the assets")
    parser.add_argument("--only", default="*", metavar="GLOB", help="run only these recipes, such as 'theme/*'")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), metavar="N")
    return parser.parse_args()


def rebuild(names, manifest, jobs):
    """Runs the named recipes and records them. Returns the faults."""
    from pipeline.runner import run_all  # Imported late: most runs have nothing to do.

    faults = []
    for name, record, fault in run_all(names, jobs):
        if fault:
            faults.append(f"recipe {name} failed:\n{fault}")
        else:
            manifest.record(name, record)
    return faults


def build(out, only, jobs):
    """Brings `out` up to date. Returns the faults."""
    names = discover()
    chosen = fnmatch.filter(names, only)
    if names and not chosen:
        return [f"no recipe matches {only}; there are: {' '.join(names)}"]
    manifest = Manifest(out, names)
    stale = [name for name in chosen if not manifest.is_current(name)]
    faults = rebuild(stale, manifest, jobs) if stale else []
    faults += manifest.conflicts()
    written = manifest.install()
    if stale:
        print(f"art: ran {len(stale)} of {len(names)} recipes, wrote {written} files")
    return faults


def main():
    arguments = parse_arguments()
    arguments.out.mkdir(parents=True, exist_ok=True)
    with open(arguments.out / ".art-lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        faults = build(arguments.out, arguments.only, max(1, arguments.jobs))
    for fault in faults:
        print(f"art: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
