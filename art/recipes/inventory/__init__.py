"""The bag, the stores and the card draw."""
