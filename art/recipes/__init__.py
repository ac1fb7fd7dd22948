"""Every module below here that defines outputs() is run by art/build.py."""
