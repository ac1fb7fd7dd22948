"""Each currency as a bare small picture ("_80") and as a square icon ("_120")."""
from kit import svg, treasures
from kit.icons import icon
from kit.ornaments import lettering, rating_star
from kit.outputs import Picture
from kit.palette import BLUE, CRIMSON, GREEN, NIGHT, ORANGE, PURPLE, TEAL
from kit.paths import ICONS

BARE = (48, 48)


def experience():
    return [svg.place(treasures.laurel_star(), y=-3), lettering("EXP", 0, 21, 22, GREEN)]


def outputs():
    currencies = {
        "diamond": (treasures.diamond(), PURPLE),
        "gold": (treasures.coin_pile(), ORANGE),
        "exploit": (treasures.medal(), BLUE),
        "tili": (treasures.thunderbolt(), GREEN),
        "experience": (experience(), TEAL),
        "spar": (treasures.crystal(PURPLE), NIGHT),
        "Lottery": (treasures.ticket(CRIMSON, rating_star(0, 1, 11)), BLUE),
    }
    for name, (subject, colours) in currencies.items():
        bare = treasures.coin() if name == "gold" else subject
        yield Picture.centred(f"{ICONS}/commonResIcon_{name}_80.png", BARE, svg.place(bare, scale=0.64))
        yield icon(f"{ICONS}/commonResIcon_{name}_120.png", subject, colours)
