"""Runs art/build.py on a copy of the pipeline that has small recipes of its own."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "art"


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        shutil.copytree(ART, self.root / "art", ignore=shutil.ignore_patterns("recipes", "__pycache__"))

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def recipe(self, name, output, imports=""):
        self.write(f"art/recipes/{name}.py", f"from kit.outputs import *\n{imports}\ndef outputs():\n yield {output}\n")

    def build(self):
        return subprocess.run([sys.executable, "-B", self.root / "art/build.py", "--out", self.out, "--jobs", "2"],
                              env={**os.environ, "XDG_CACHE_HOME": str(self.root)}, capture_output=True, text=True)

    def test_reruns_only_the_recipe_whose_import_or_table_changed(self):
        self.write("config/names.json", "1")
        self.write("art/recipes/shared.py", "WORD = 'old'")
        self.recipe("reader", "Data('table', table('names'))", "from kit.config import table")
        self.recipe("importer", "Made('word', lambda file: file.write_text(WORD))", "from .shared import WORD")
        self.assertIn("ran 2 of 2", self.build().stdout)
        self.assertEqual(self.build().stdout, "")
        for source, text, output, expected in (("config/names.json", "22", "table", "22"),
                                               ("art/recipes/shared.py", "WORD = 'newer'", "word", "newer")):
            self.write(source, text)
            self.assertIn("ran 1 of 2", self.build().stdout)
            self.assertEqual((self.out / output).read_text(), expected)

    def test_restores_a_lost_output_and_removes_a_stale_one(self):
        self.recipe("kept", "Picture('kept.jpg', (4, 4), None)")
        self.recipe("dropped", "Data('dropped', 1)")
        self.build()
        (self.out / "kept.jpg").unlink()
        (self.root / "art/recipes/dropped.py").unlink()
        self.build()
        self.assertEqual((self.out / "kept.jpg").read_bytes()[:2], b"\xff\xd8")
        self.assertFalse((self.out / "dropped").exists())

    def test_a_fault_fails_every_build_until_it_is_mended(self):
        self.recipe("first", "Data('same', 1)")
        for output, complaint in (("Data('same', 2)", "made by both"), ("Data('../up', 2)", "outside the assets"),
                                  ("1 / 0", "ZeroDivisionError")):
            self.recipe("second", output)
            for result in (self.build(), self.build()):
                self.assertEqual(result.returncode, 1)
                self.assertIn(complaint, result.stderr)
        self.recipe("second", "Data('other', 2)")
        self.assertEqual(self.build().returncode, 0)
        self.assertEqual((self.out / "same").read_text(), "1")


if __name__ == "__main__":
    unittest.main()
