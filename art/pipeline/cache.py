"""A content-addressed store of finished files, shared by all of a user's checkouts."""
import hashlib
import os
import tempfile
from pathlib import Path

ROOT = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zarno"


def digest(*parts):
    """A key for the given texts and bytes."""
    total = hashlib.sha256()
    for part in parts:
        total.update(hashlib.sha256(part if isinstance(part, bytes) else part.encode()).digest())
    return total.hexdigest()[:32]


def entry(key):
    return ROOT / key[:2] / key


def store(key, file_name, write):
    """Calls `write(path)` in a scratch folder and moves the result in at once, so nobody reads half a file."""
    entry(key).parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=ROOT, prefix="scratch-") as folder:
        scratch = Path(folder) / file_name
        write(scratch)
        scratch.replace(entry(key))
