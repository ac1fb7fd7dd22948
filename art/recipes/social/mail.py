"""The mailbox's envelopes, the ground of a mail's attachments, the rules that part a mail's text and the bubble
of a chat line."""
from kit import svg
from kit.ornaments import gem, meander
from kit.outputs import Picture
from kit.palette import CREAM, GOLD, INK, PARCHMENT, RED, WHITE, WOOD, alpha
from kit.paths import COMMON, UI

ENVELOPE = (64, 48)


def closed_envelope():
    return [svg.shadow(0, 20, 28, 4),
            svg.rect(-28, -18, 56, 36, svg.linear(PARCHMENT.light, PARCHMENT.mid), 1.6, 3),
            svg.line("M-26 16L-6 0M26 16L6 0", PARCHMENT.dark, 1.4),
            svg.path("M-27-17L0 5L27-17z", svg.linear(WHITE, PARCHMENT.light), 1.3),
            gem(0, 4, 6, RED)]


def open_envelope():
    flap = svg.path("M-27-8L0-23L27-8z", svg.linear(PARCHMENT.mid, PARCHMENT.light), 1.3)
    sheet = [svg.rect(-20, -19, 40, 27, CREAM, 1.2, 2), svg.line("M-14-14H14M-14-8H10M-14-2H12", alpha(INK, 0.35), 1.4)]
    pocket = [svg.rect(-28, -8, 56, 28, svg.linear(PARCHMENT.light, PARCHMENT.mid), 1.6, 3),
              svg.path("M-27-7L0 11L27-7", None, 1.3), svg.line("M-26 18L-6 6M26 18L6 6", PARCHMENT.dark, 1.4)]
    return [svg.shadow(0, 22, 28, 4), flap, sheet, pocket]


def attachment_ground():
    width, height = 171, 60
    return [svg.rect(1, 1, width - 2, height - 2, svg.linear(alpha(WOOD.light, 0.35), alpha(WOOD.mid, 0.5)), 0, 10,
                     stroke=alpha(GOLD.dark, 0.8), stroke_width=1.5),
            svg.rect(5, 5, width - 10, height - 10, None, 0, 7, stroke=alpha(GOLD.light, 0.5), stroke_width=1)]


def rule(width, height, colour):
    fade = svg.across(alpha(colour, 0), (0.2, colour), (0.8, colour), alpha(colour, 0))
    return [svg.rect(0, height / 2 - 1.5, width, 3, fade), svg.place(gem(0, 0, height / 2 - 1, GOLD), width / 2,
                                                                     height / 2)]


def outputs():
    yield Picture.centred(f"{UI}/chat/mail_open.png", ENVELOPE, open_envelope())
    yield Picture.centred(f"{UI}/chat/mail_close.png", ENVELOPE, closed_envelope())
    yield Picture(f"{COMMON}/BgImg67.png", (171, 60), attachment_ground(), (0, 0))
    yield Picture(f"{UI}/publicSource/img_4.png", (330, 12), rule(330, 12, GOLD.dark), (0, 0))
    yield Picture(f"{UI}/vip/bar3.png", (300, 10), svg.mask(svg.rect(0, 0, 300, 10, svg.across(
        alpha(WHITE, 0), (0.3, WHITE), (0.7, WHITE), alpha(WHITE, 0))), meander(0, 1, 300, 8, GOLD.mid)), (0, 0))
    yield from chat_outputs()


def speech_bubble():
    """Its tail points left from the middle of its left edge; the rim stretches between the corners."""
    body = "M16 6Q16 2 20 2H92Q96 2 96 6V50Q96 54 92 54H20Q16 54 16 50V34L4 28L16 22z"
    return [svg.path(body, svg.linear(WHITE, PARCHMENT.light), 1.6),
            svg.path("M20 6H90", None, 0, stroke=alpha(WHITE, 0.8), stroke_width=2)]


def chat_outputs():
    yield Picture(f"{UI}/chat/text_1.png", (100, 56), speech_bubble(), (0, 0))
