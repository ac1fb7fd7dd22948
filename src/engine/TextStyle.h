#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

enum class Align : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How much of the spare room goes before the text: none, half or all of it.
constexpr float leadingShare(Align align) {
    return static_cast<float>(align) / 2;
}
constexpr float leadingShare(VerticalAlign align) {
    return static_cast<float>(align) / 2;
}

/// There is one typeface, with Chinese glyphs, in two weights; it serves for every font name.
enum class Weight : std::uint8_t { Bold, Regular };

/// Made for designated initialisers: `{.size = 24, .outline = 2}`. Lengths are in logical units.
struct TextStyle {
    float size = 20;
    Color color = kWhite;
    /// Thickness; outline and shadow do not count towards the text's measure.
    float outline = 0;
    Color outlineColor = kBlack;
    /// Offset; none when zero.
    Vec2 shadow{};
    Color shadowColor = kBlack.withAlpha(160);
    /// Lines break to fit this width; 0 breaks only at line feeds.
    float wrapWidth = 0;
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// In type sizes.
    float lineHeight = 1.25f;
    Weight weight = Weight::Bold;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace engine
