#pragma once

#include "engine/Paint.h"
#include "engine/Texture.h"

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

    Size naturalSize() const { return texture ? texture->size() : Size{}; }
    /// Draws nothing without a texture.
    void draw(Canvas& canvas, const Paint& paint, const Rect& where) const;
};

} // namespace engine
