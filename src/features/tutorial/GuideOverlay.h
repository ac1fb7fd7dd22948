#pragma once

#include "gui/Root.h"

namespace tutorial {

/// What a player sees of a step: a shade that draws nothing and takes every touch, and a finger above it.
class GuideOverlay : public gui::Root {
public:
    explicit GuideOverlay(engine::Engine& engine);

    /// `handler` hears every touch on the screen.
    void createShade(TouchHandler handler);
    /// Dims all but a circle around the point, on which a finger taps.
    void createFinger(gui::Vec2 point, float rotation);
    /// A finger that slides from one point to the other, again and again.
    void createMoveFinger(gui::Vec2 point1, gui::Vec2 point2);
};

} // namespace tutorial
