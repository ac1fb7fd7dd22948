"""The auction house's frames: the plate behind a price, the frame of a card row, the rule under a listing, the
framed strip that holds a short caption, the question mark of an empty place and the blank back of a card that is yet
to be chosen."""
from kit import svg
from kit.ornaments import gem, meander, metal
from kit.outputs import Picture
from kit.palette import BLUE, CREAM, GOLD, INK, NIGHT, PARCHMENT, PURPLE, WHITE, WOOD, alpha
from kit.paths import COMMON, UI

AH = f"{UI}/AH"


def price_plate():
    """Room on the left for the diamond that the screens set over it."""
    width, height = 130, 36
    return [svg.rect(1, 1, width - 2, height - 2, svg.linear(alpha(NIGHT.light, 0.9), alpha(NIGHT.dark, 0.95)), 1.4,
                     height / 2 - 1, stroke=GOLD.dark),
            svg.rect(4, 4, width - 8, height - 8, None, 0, height / 2 - 4, stroke=alpha(GOLD.light, 0.45),
                     stroke_width=1),
            svg.circle(height / 2, height / 2, height / 2 - 5, svg.radial(alpha(BLUE.light, 0.5), alpha(BLUE.dark, 0)))]


def card_row_frame():
    """Gilt brackets in the four corners; nothing at the ends, where the texts of a row run up to the rim."""
    width, height = 350, 55
    arm = 9
    brackets = svg.line(f"M9 {9 + arm}V9H{9 + arm}M{width - 9 - arm} 9H{width - 9}V{9 + arm}"
                        f"M{width - 9} {height - 9 - arm}V{height - 9}H{width - 9 - arm}"
                        f"M{9 + arm} {height - 9}H9V{height - 9 - arm}", GOLD.dark, 1.6)
    return [svg.rect(1, 1, width - 2, height - 2, svg.linear(PARCHMENT.light, PARCHMENT.mid), 1.4, 8,
                     stroke=WOOD.mid),
            svg.rect(5, 5, width - 10, height - 10, None, 0, 5, stroke=alpha(GOLD.mid, 0.6), stroke_width=1.2),
            brackets]


def row_rule():
    width, height = 800, 8
    fade = svg.across(alpha(GOLD.dark, 0), (0.1, alpha(GOLD.dark, 0.9)), (0.9, alpha(GOLD.dark, 0.9)),
                      alpha(GOLD.dark, 0))
    return [svg.rect(0, height / 2 - 1, width, 2, fade),
            meander(width / 2 - 60, 1, 120, height - 2, alpha(GOLD.mid, 0.8))]


def search_frame():
    """A dark strip in a polished rim, with a gem at either end and room for a line of text between them."""
    width, height = 240, 40
    return [svg.rect(2, 2, width - 4, height - 4, metal(GOLD), 1.6, height / 2 - 2),
            svg.rect(6, 6, width - 12, height - 12, svg.linear(alpha(NIGHT.light, 0.95), NIGHT.dark), 1, height / 2 - 6),
            svg.rect(9, 8, width - 18, 6, alpha(WHITE, 0.12), 0, 3),
            meander(width / 2 - 40, height - 9, 80, 4, alpha(GOLD.mid, 0.5)),
            gem(14, height / 2, 5, PURPLE), gem(width - 14, height / 2, 5, PURPLE)]


def question_mark():
    return [svg.glow(0, 0, 26, alpha(GOLD.light, 0.8), 0.6), svg.circle(0, 0, 19, metal(), 1.8),
            svg.circle(0, 0, 14.5, svg.radial(NIGHT.light, NIGHT.dark), 1.2),
            svg.text("?", 0, 0, 24, CREAM, 1.2)]


def blank_card_back():
    width, height = 300, 390
    crest = [svg.circle(0, 0, 58, metal(), 3), svg.circle(0, 0, 47, svg.radial(PURPLE.mid, NIGHT.dark), 2),
             svg.star(0, 0, 30, 12, alpha(GOLD.light, 0.9), 1.5, points=4)]
    return [svg.shadow(width / 2, height - 8, 130, 10),
            svg.rect(4, 4, width - 8, height - 8, metal(), 3.5, 22),
            svg.rect(18, 18, width - 36, height - 36, svg.linear(NIGHT.mid, NIGHT.dark), 2.5, 14),
            [meander(46, top, width - 92, 16, alpha(GOLD.mid, 0.7)) for top in (40, height - 56)],
            svg.place(crest, width / 2, height / 2),
            svg.rect(26, 26, width - 52, height - 52, None, 0, 10, stroke=alpha(WHITE, 0.2), stroke_width=1.5)]


def outputs():
    yield Picture(f"{AH}/AH_diamendFrame.png", (130, 36), price_plate(), (0, 0))
    yield Picture(f"{AH}/AH_frame.png", (350, 55), card_row_frame(), (0, 0))
    yield Picture(f"{AH}/ah_line.png", (800, 8), row_rule(), (0, 0))
    yield Picture(f"{AH}/AH_searchFrame.png", (240, 40), search_frame(), (0, 0))
    yield Picture.centred(f"{AH}/wenhao.png", (56, 56), question_mark())
    yield Picture(f"{COMMON}/commonUIRes_cardBg2.png", (300, 390), blank_card_back(), (0, 0))
