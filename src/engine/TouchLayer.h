#pragma once

#include "engine/Layer.h"

namespace engine {

/// Hears raw touches anywhere on the screen, wherever it stands. It only watches, unless told to swallow.
class TouchLayer : public Layer {
public:
    explicit TouchLayer(Engine& engine);

    /// Returns whether to follow this touch; without a handler every touch is followed.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    bool hitTest(Vec2 /*world*/) const override { return true; }

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
};

} // namespace engine
