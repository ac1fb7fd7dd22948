"""The music and the sound effects."""
