#pragma once

#include "engine/Geometry.h"

namespace engine {

/// The one finger, or the mouse button, that is down. Points are in the screen's logical units.
struct Touch {
    Vec2 start;
    Vec2 previous;
    Vec2 point;

    Vec2 delta() const { return point - previous; }
};

} // namespace engine
