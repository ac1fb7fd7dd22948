#include "engine/Typeface.h"

#include "engine/Sdl.h"

#include <utility>

namespace engine {
namespace {

/// The font's own grid: measured at this size, advances are exact and the same for every window.
constexpr int kMeasuringSize = 1000;

std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    return static_cast<std::uint8_t>(row[x] >> surface.format->Ashift);
}

SDL_Rect inkedArea(const SDL_Surface& surface) {
    SDL_Point low{surface.w, surface.h};
    SDL_Point high{-1, -1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), std::max(high.y, y)};
        }
    }
    return {low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

} // namespace

Typeface::Typeface(const std::string& file, int faceIndex) : m_pixelSize(kMeasuringSize) {
    if (TTF_Init() != 0) sdl::fail("cannot start the font library");
    m_font = TTF_OpenFontIndex(file.c_str(), m_pixelSize, faceIndex);
    if (m_font) TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT);
}

Typeface::~Typeface() {
    if (m_font) TTF_CloseFont(m_font);
    TTF_Quit();
}

void Typeface::resize(int pixelSize) {
    if (std::exchange(m_pixelSize, pixelSize) != pixelSize) TTF_SetFontSize(m_font, pixelSize);
}

float Typeface::advance(char32_t character) {
    if (!m_font) return 0.5f;
    resize(kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(m_font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
}

Typeface::Ink Typeface::rasterise(char32_t character, int pixelSize) {
    if (!m_font) return {};
    resize(pixelSize);
    const sdl::Owned<SDL_Surface> surface(TTF_RenderGlyph32_Blended(m_font, character, {255, 255, 255, 255}));
    const SDL_Rect area = surface ? inkedArea(*surface) : SDL_Rect{};
    if (area.w <= 0) return {};

    // The surface is a line of text, enlarged where the glyph sticks out of it to the left or the top.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(m_font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    // A clear rim lets the edge fade out when the glyph is scaled or turned.
    Ink ink{Bitmap({area.w + 2, area.h + 2}), area.x + std::min(minX, 0) - 1,
            std::max(TTF_FontAscent(m_font), maxY) - area.y + 1};
    for (int y = 0; y < area.h; ++y) {
        for (int x = 0; x < area.w; ++x) {
            const std::uint8_t alpha = alphaAt(*surface, area.x + x, area.y + y);
            ink.bitmap.at(x + 1, y + 1) = {alpha, alpha, alpha, alpha};
        }
    }
    return ink;
}

} // namespace engine
