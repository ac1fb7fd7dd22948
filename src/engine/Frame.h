#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <array>
#include <vector>

namespace engine {

class AtlasPage;

/// All that the display needs to render one frame. It is reused, so a steady frame allocates nothing.
/// Positions are in pixels from the top left of the picture.
struct Frame {
    struct Vertex {
        Vec2 position;
        Color color; ///< Premultiplied; without alpha it adds light.
        Vec2 uv;
    };
    /// Counter-clockwise from the picture's lower left.
    using Quad = std::array<Vertex, 4>;

    struct Batch {
        AtlasPage* page = nullptr;
        Rect clip;
        int firstQuad = 0;
        int quadCount = 0;
        /// Around the first `bounded` of its quads, and around those of them that blend normally rather than add light.
        Rect bounds;
        Rect normalBounds;
        int bounded = 0;
    };

    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

} // namespace engine
