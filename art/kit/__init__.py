"""The drawing kit: everything that recipes share. docs/art.md describes it."""
