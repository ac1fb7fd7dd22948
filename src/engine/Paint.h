#pragma once

#include "engine/Color.h"
#include "engine/Transform.h"

namespace engine {

enum class Blend : std::uint8_t {
    Normal,
    /// Adds light. Pictures are premultiplied, so this is both (one, one) and (source alpha, one).
    Additive,
};

/// How a node's content is to be drawn. Copy and change it to draw a piece of the content differently.
struct Paint {
    Transform transform; ///< From the node's own space to the screen's logical units.
    Color color;         ///< Tint and opacity.
    Blend blend = Blend::Normal;
    bool grey = false;

    constexpr Paint tinted(Color tint) const { return {transform, color * tint, blend, grey}; }
    constexpr Paint transformed(const Transform& inner) const { return {transform * inner, color, blend, grey}; }
};

} // namespace engine
