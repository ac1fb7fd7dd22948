/*
 * Measures characters and renders their glyphs, caching both under keys packed into one integer. A
 * glyph that is not cached is rasterised or, if it has an outline, grown from the plain glyph,
 * which is cached on the way. A purge drops glyphs but keeps advances and opened faces.
 */
#include "engine/Fonts.h"

#include "engine/Assets.h"
#include "engine/Typeface.h"

namespace engine {
namespace {

constexpr const char* kBoldFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kRegularFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr int kSimplifiedChineseFace = 2;
constexpr float kOutlineStepsPerPixel = 4;

std::uint64_t keyOf(char32_t character, Weight weight, std::uint64_t pixelSize = 0, std::uint64_t outlineSteps = 0) {
    // A character takes at most 21 bits and so stays below the weight at bit 24. The pixel size
    // has 16 bits from bit 32, so it must stay below 65536 or it would run into the outline steps.
    return character | static_cast<std::uint64_t>(weight) << 24 | pixelSize << 32 | outlineSteps << 48;
}

bool isIdeograph(char32_t character) {
    return character >= 0x4E00 && character <= 0x9FFF;
}

Fonts::Glyph makeGlyph(Bitmap bitmap, float left, float top) {
    const PixelSize size = bitmap.size();
    // `top` counts up from the baseline to the upper edge, but a `Rect` starts at its lower left:
    // a top of 20 and a height of 26 give a `y` of -6.
    const Rect area{left, top - size.height, static_cast<float>(size.width), static_cast<float>(size.height)};
    return {std::make_shared<Texture>("", size, [bitmap = std::move(bitmap)] { return bitmap; }), area};
}

Fonts::Glyph grow(const Fonts::Glyph& plain, float radius) {
    if (!plain.texture) return {};
    return makeGlyph(plain.texture->pixels().dilated(radius), plain.area.x - std::ceil(radius),
                     plain.area.top() + std::ceil(radius));
}

} // namespace

Fonts::Fonts(Assets& assets) : m_assets(assets) {}

Fonts::~Fonts() = default;

Typeface& Fonts::face(Weight weight) {
    auto& face = m_faces[static_cast<std::size_t>(weight)];
    if (!face) {
        const char* file = weight == Weight::Bold ? kBoldFile : kRegularFile;
        // A face that fails to open is kept as well, so the failure is reported once for each
        // weight.
        face = std::make_unique<Typeface>(file, kSimplifiedChineseFace);
        if (!face->isOpen()) m_assets.reportBroken(file, "install the package fonts-noto-cjk");
    }
    return *face;
}

float Fonts::advance(char32_t character, Weight weight) {
    if (isIdeograph(character)) return 1;
    if (character < U' ') return character == U'\t' ? 1 : 0;
    const auto [entry, isNew] = m_advances.try_emplace(keyOf(character, weight));
    if (isNew) entry->second = face(weight).advance(character);
    return entry->second;
}

const Fonts::Glyph& Fonts::glyph(char32_t character, Weight weight, int pixelSize, float outline) {
    // Rounds up to quarter pixels, so that close widths share a glyph: 1.1 becomes 5 steps, or
    // 1.25 pixels. Negative widths count as none.
    const auto steps = static_cast<unsigned>(std::ceil(std::clamp(outline, 0.f, 32.f) * kOutlineStepsPerPixel));
    const std::uint64_t key = keyOf(character, weight, pixelSize, steps);
    if (const auto found = m_glyphs.find(key); found != m_glyphs.end()) return found->second;
    Glyph made = steps == 0 ? render(character, weight, pixelSize)
                            : grow(glyph(character, weight, pixelSize, 0), steps / kOutlineStepsPerPixel);
    // References into this map survive later insertions, but not a `purge`.
    return m_glyphs.emplace(key, std::move(made)).first->second;
}

Fonts::Glyph Fonts::render(char32_t character, Weight weight, int pixelSize) {
    if (character <= U' ') return {};
    Typeface::Ink ink = face(weight).rasterise(character, pixelSize);
    if (ink.bitmap.width() == 0) return {};
    return makeGlyph(std::move(ink.bitmap), static_cast<float>(ink.left), static_cast<float>(ink.top));
}

} // namespace engine
