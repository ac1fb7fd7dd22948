"""Stars, badges and small marks."""
from kit import svg
from kit.ornaments import gem, lettering, metal, rating_star
from kit.outputs import Picture
from kit.palette import BLUE, GOLD, INK, IRON, RED, SILVER, SUNLIGHT, WHITE
from kit.paths import COMMON, ICONS, LARGE_CARD, NEW_COMMON, UI


def padlock():
    shackle = "M-9-2V-10A9 9 0 0 1 9-10V-2"
    return [svg.line(shackle, INK, 8), svg.line(shackle, SILVER.mid, 4.5), svg.rect(-16, -4, 32, 25, metal(), 2, 5),
            svg.circle(0, 6, 3.5, INK), svg.line("M0 7V14", INK, 3)]


def puzzle_piece():
    outline = "M-10-7H-4A4.5 4.5 0 1 1 3-7H9V-1A4.5 4.5 0 1 1 9 6V12H2A4 4 0 1 0-4 12H-10V5A4 4 0 1 0-10-1z"
    return svg.path(outline, BLUE, 1.8)


def radiance():
    return [svg.rays(250, GOLD.light, 14, 0.95), svg.place(svg.rays(190, WHITE, 14, 0.5), angle=180 / 14),
            svg.glow(0, 0, 190, SUNLIGHT, 0.9)]


def outputs():
    yield Picture.centred("theme/star.png", (48, 48), rating_star(0, 1.5, 21, ink=2))
    yield Picture.centred("theme/star_empty.png", (48, 48), rating_star(0, 1.5, 21, IRON, ink=2))
    yield Picture.centred(f"{LARGE_CARD}/newSoilderType_star.png", (22, 22), rating_star(0, 0.8, 9.8, ink=1.2))
    yield Picture.centred(f"{COMMON}/commonUIRes_redSpot.png", (28, 28),
                          [svg.circle(0, 0, 12, WHITE, 1.5), gem(0, 0, 9.5, RED, 0)])
    yield Picture.centred("theme/lock.png", (44, 50), padlock())
    yield Picture(f"{ICONS}/suipianIcon.png", (88, 88), svg.place(puzzle_piece(), 17, 19, angle=-12))
    yield Picture.centred(f"{NEW_COMMON}/vip.png", (64, 34), lettering("VIP", 0, -1, 31, font_style="italic"))
    yield Picture.centred(f"{UI}/publicSource/Radiance2.png", (500, 500), radiance())
    yield Picture.centred("theme/glow.png", (128, 128), svg.glow(0, 0, 64, WHITE))
    yield Picture.centred("theme/shadow.png", (128, 40), svg.shadow(0, 0, 64, 20, 0.45))
    yield Picture.centred(f"{UI}/publicSource/dianjijixu.png", (200, 44), lettering("点击屏幕继续", 0, -1, 28))
