"""Everyone who appears on a card, by figure name."""
from .beasts import hellhound
from .heroes import HEROES
from .monsters import MONSTERS

BOSS = "BOSS-zanyong"
SHEEP = "bianyang"
FIGHTERS = {**HEROES, **MONSTERS, "diyuquan": hellhound}
