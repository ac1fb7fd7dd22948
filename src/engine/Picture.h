#pragma once

#include "engine/Paint.h"
#include "engine/Texture.h"

#include <algorithm>
#include <string_view>

namespace engine {

class Canvas;

/// The edge from which a partly filled picture grows.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top };

/// A texture and the way it covers a rectangle. It is a value, for any node to draw as its content.
struct Picture {
    TexturePtr texture{};
    /// Nine-slice borders in logical units, which keep their size; with none the whole picture stretches.
    Insets slices{};
    /// Only this share of the rectangle is drawn.
    float percent = 100;
    FillFrom fillFrom = FillFrom::Left;
    bool flippedX = false;
    bool flippedY = false;

    /// Kept within 0..100, and written so that the result of 0 / 0 empties it too.
    void setPercent(float share) { percent = share > 0 ? std::min(share, 100.f) : 0; }
    Size naturalSize() const { return texture ? texture->size() : Size{}; }
    /// Empty without a texture.
    std::string_view path() const { return texture ? texture->path() : std::string_view(); }
    /// Draws nothing without a texture.
    void draw(Canvas& canvas, const Paint& paint, const Rect& where) const;
};

} // namespace engine
