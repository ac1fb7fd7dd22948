"""An icon for every item, and the treasure boxes' large pictures."""
from kit import svg, treasures
from kit.config import table
from kit.glyphs import glyph
from kit.icons import icon
from kit.ornaments import rating_star
from kit.outputs import Picture
from kit.palette import (BLUE, BRONZE, CRIMSON, GOLD, GREEN, GREY, MARBLE, ORANGE, PINK, PURPLE, RED, SILVER, TEAL,
                         WHITE, WOOD, YELLOW)
from kit.paths import ICONS, UI

from . import arms, garments
from .finishes import FINISHES

BOX_PICTURE = (200, 200)
# The chest's boards and bands, and the glow behind its icon.
BOXES = {"box_bronze.png": (WOOD, BRONZE, GREEN), "box_silver.png": (BLUE, SILVER, TEAL),
         "box_gold.png": (CRIMSON, GOLD, PURPLE), "box_divine.png": (MARBLE, GOLD, ORANGE)}
BLUEPRINTS = {"armour": garments.cuirass, "cloak": garments.war_cloak, "boots": garments.greaves,
              "weapon": arms.sword, "helmet": garments.helmet, "ring": arms.signet_ring}


def blueprint(piece):
    return treasures.scroll(svg.hazed(BLUE.mid, 0.4, svg.place(piece(FINISHES[2]), scale=0.54)))


def subjects():
    """What each icon shows, and on which glow."""
    bolt = svg.place(svg.path(treasures.BOLT, YELLOW, 3), y=7, scale=0.46)
    rise = svg.path("M0-16L13-2H6V4H-6V-2H-13zM-6 8H6V14H-6z", GOLD, 1.4)
    return {
        "commonResIcon_expDrug_3.png": (treasures.potion(GREEN, "vial"), GREY),
        "commonResIcon_expDrug_2.png": (treasures.potion(BLUE, "cone", rating_star(0, 16, 7, ink=1)), GREEN),
        "commonResIcon_expDrug_1.png": (treasures.potion(PINK, "round", rating_star(0, 12, 11, ink=1)), BLUE),
        "tongpingguo.png": (treasures.apple(BRONZE), GREY),
        "yinpingguo.png": (treasures.apple(SILVER), GREEN),
        "jinpingguo.png": (treasures.apple(GOLD), BLUE),
        "tili2.png": (treasures.potion(RED, "heart", bolt), GREEN),
        "saodangquan.png": (treasures.ticket(ORANGE, glyph("wingfoot", 0, 0, 25, WHITE, 1.2)), GREEN),
        "jinengshi.png": (treasures.rune_stone(RED, glyph("triquetra", 0, -1, 31, GOLD, 1)), BLUE),
        "shengxingshi.png": (treasures.rune_stone(BLUE, rating_star(0, 1, 17)), PURPLE),
        "jinjieshi.png": (treasures.rune_stone(GREEN, rise), BLUE),
        **{name: (treasures.chest(boards, bands), glow) for name, (boards, bands, glow) in BOXES.items()},
        **{f"blueprint_{slot}.png": (blueprint(piece), TEAL) for slot, piece in BLUEPRINTS.items()},
    }


def box_picture(name, closed_name):
    chest = treasures.chest(*BOXES[closed_name][:2], opened=name != closed_name)
    return Picture.centred(f"{UI}/box/{name}", BOX_PICTURE,
                           [svg.shadow(0, 76, 98, 20), svg.place(chest, y=6, scale=2.4)])


def outputs():
    items, looks = table("itemConf")["items"].values(), subjects()
    for name in sorted({item["icon"] for item in items}):
        yield icon(f"{ICONS}/{name}", *looks[name])
    # Prestige has no picture of its own: it shows the advance stone.
    yield icon(f"{ICONS}/item71.png", *looks["jinjieshi.png"])
    for closed, opened in sorted({(item["icon"], item["iconOpen"]) for item in items if item.get("iconOpen")}):
        yield box_picture(closed, closed)
        yield box_picture(opened, closed)
