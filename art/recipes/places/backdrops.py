"""The backdrops of the stage screen and of the battle."""
from kit import svg
from kit.outputs import Picture
from kit.paths import UI

from .olympus import Hall, Olympus, Summit
from .place import HALF, HEIGHT, SIZE, ZOOM
from .underworld import Arena, SerpentCave, Underworld
from .wilds import DawnForest, FlowerSea, Ruins, Shore

STAGES = {"diyu": Underworld, "aishenhuahai": FlowerSea, "feiqishendian": Ruins, "poxiaoshuhai": DawnForest,
          "aolingpikeshan": Olympus, "yingshensheku": SerpentCave, "haimian": Shore}
BATTLES = {1: Arena, 2: FlowerSea, 3: Ruins, 4: Olympus, 7: Shore, 8: DawnForest, 9: Summit}
STAGE_HORIZON = 420
# Just above the feet of the formation's top row.
BATTLE_HORIZON = 205


def outputs():
    for name, place in STAGES.items():
        yield Picture(f"{UI}/PVE/map/{name}.jpg", SIZE, svg.place(place().view(STAGE_HORIZON), scale=1 / ZOOM))
    for number, place in BATTLES.items():
        view = place().view(BATTLE_HORIZON, distance_scale=0.48, is_battle=True)
        yield Picture(f"{UI}/fightUI/fightUI_BG_{number}.png", SIZE, svg.place(view, scale=1 / ZOOM))
    yield Picture("theme/hall.jpg", (2 * HALF, round(HEIGHT)), Hall().view(480))
