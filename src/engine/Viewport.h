#pragma once

#include "engine/Bitmap.h"
#include "engine/Geometry.h"

namespace engine {

/// The pixels of the window that the screen takes up; the rest are bars.
struct Viewport {
    int left = 0;
    int top = 0;
    PixelSize size;
    float scale = 1; ///< Pixels to a logical unit.

    static Viewport fit(Size screen, PixelSize window) {
        const int tallest = static_cast<int>(std::lround(window.width * screen.height / screen.width));
        const int height = std::clamp(tallest, 1, window.height);
        const float scale = height / screen.height;
        const int width = std::clamp(static_cast<int>(std::lround(screen.width * scale)), 1, window.width);
        return {(window.width - width) / 2, (window.height - height) / 2, {width, height}, scale};
    }

    /// Between the window's pixels, from its top left, and logical units.
    Vec2 toScreen(Vec2 pixel) const { return Vec2{pixel.x - left, top + size.height - pixel.y} / scale; }
    Vec2 toPixel(Vec2 point) const { return {left + point.x * scale, top + size.height - point.y * scale}; }
};

} // namespace engine
