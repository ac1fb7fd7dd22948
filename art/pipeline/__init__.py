"""Finds, runs and caches the recipes. What recipes draw with is in kit/."""
