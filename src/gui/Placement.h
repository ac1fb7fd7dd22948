#pragma once

#include <array>
#include <optional>

#include "engine/Geometry.h"

namespace gui {

/// A share of another length, plus a constant.
struct Length {
    float share = 0;
    float offset = 0;

    constexpr float of(float whole) const { return share * whole + offset; }
};

/// How a widget follows the rectangle of its parent or of the screen.
struct Placement {
    /// The point of that rectangle, in fractions of its size, that the widget moves with.
    std::optional<engine::Vec2> pin{};
    /// Width and height.
    std::optional<std::array<Length, 2>> stretch{};
    bool ofScreen = false;
};

} // namespace gui
