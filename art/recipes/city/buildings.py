"""The ten buildings and their name plates."""
from kit import svg
from kit.glyphs import glyph
from kit.ornaments import gem, lettering, metal
from kit.outputs import Picture
from kit.palette import BLUE, CRIMSON, GOLD, IRON, SILVER, alpha

from . import halls, markets
from .masonry import FOLDER

BUILDINGS = (halls.GATE, halls.ARENA, halls.TRIAL_HALL, halls.TOWER, halls.ISLE, markets.ALTAR, markets.STORE,
             markets.AUCTION_HOUSE, markets.MAILBOX, markets.TREASURE_BOX)
LOCKABLE_NAMES = {1: "地下城", 3: "活动副本", 4: "竞技场", 5: "商店", 6: "召唤", 8: "英雄试练", 9: "拍卖行"}
PLATE = (48, 136)


def plate(path, name, cloth=CRIMSON, locked=False):
    """A hanging banner that reads downwards. All hang from one height, where the badge sits."""
    cloth, trim = (IRON, SILVER) if locked else (cloth, GOLD)
    pitch = 23 if len(name) > 3 else 26
    hem = -52 + pitch * len(name) + 4
    letters = [lettering(letter, 0, -48 + pitch * (index + 0.5), pitch - 3, trim) for index, letter in enumerate(name)]
    return Picture.centred(f"{FOLDER}/{path}.png", PLATE, [
        svg.path(f"M-17-56H17V{hem}L0 {hem + 12}L-17 {hem}z", svg.linear(cloth.mid, cloth.dark), 1.8),
        svg.line(f"M-14-54V{hem - 1.5}L0 {hem + 8.5}L14 {hem - 1.5}V-54", alpha(trim.mid, 0.9), 1.2),
        svg.rect(-22, -60, 44, 7, metal(trim), 1.4, 3.5), letters,
        glyph("padlock", 0, hem + 11, 21, GOLD, 1.6) if locked else gem(0, hem + 12, 4, GOLD)])


def outputs():
    yield from (building.picture() for building in BUILDINGS)
    yield plate("gateName", "冒险之门", BLUE)
    yield plate("mailboxName", "邮箱")
    for number, name in LOCKABLE_NAMES.items():
        yield plate(f"mainScene_buildTip{number}", name)
        yield plate(f"mainScene_buildTip{number}_lock", name, locked=True)
