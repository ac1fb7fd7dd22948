#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), 255};
    }

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// With red, green and blue scaled by the alpha, as pictures and vertices hold them.
    constexpr Color premultiplied() const { return a == 255 ? *this : *this * Color{a, a, a, 255}; }

    constexpr Color greyed() const {
        const auto light = static_cast<std::uint8_t>((77 * r + 150 * g + 29 * b) >> 8);
        return {light, light, light, a};
    }

    /// Channel by channel; white changes nothing.
    friend constexpr Color operator*(Color x, Color y) {
        return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
    }
    friend constexpr bool operator==(Color, Color) = default;

private:
    static constexpr std::uint8_t times(unsigned x, unsigned y) {
        return static_cast<std::uint8_t>((x * y + 255) >> 8);
    }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// All four channels, rounded and kept within 0..255.
Color mix(Color from, Color to, float progress);

} // namespace engine
