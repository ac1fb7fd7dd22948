#include "engine/TouchLayer.h"

namespace engine {

TouchLayer::TouchLayer(Engine& engine) : Layer(engine) {
    setTouchable(true);
    setSwallowsTouches(false);
}

// Each handler is called through a copy, so that it may replace itself.

bool TouchLayer::touchBegan(const Touch& touch) {
    const auto handler = onBegan;
    return !handler || handler(touch);
}

void TouchLayer::touchMoved(const Touch& touch) {
    if (const auto handler = onMoved) handler(touch);
}

void TouchLayer::touchEnded(const Touch& touch) {
    if (const auto handler = onEnded) handler(touch);
}

void TouchLayer::touchCancelled(const Touch& touch) {
    if (const auto handler = onCancelled) handler(touch);
}

} // namespace engine
