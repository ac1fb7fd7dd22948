"""Heroes, monsters and the boss: their armatures and portraits."""
