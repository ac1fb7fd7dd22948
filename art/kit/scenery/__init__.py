"""Pieces of landscape. Whatever stands has the middle of its foot at the origin; a `seed` picks one of many shapes."""
