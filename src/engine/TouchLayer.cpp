/*
 * Passes a layer's touch callbacks on to handlers that can be set at run time. The began handler
 * alone returns an answer; the others go through base::notify and report nothing back.
 */
#include "engine/TouchLayer.h"

#include "base/Notify.h"

namespace engine {

TouchLayer::TouchLayer(Engine& engine) : Layer(engine) {
    setTouchable(true);
    setSwallowsTouches(false);
}

bool TouchLayer::touchBegan(const Touch& touch) {
    const auto handler = onBegan; // a copy, so that it may replace itself
    return !handler || handler(touch);
}

void TouchLayer::touchMoved(const Touch& touch) {
    base::notify(onMoved, touch);
}

void TouchLayer::touchEnded(const Touch& touch) {
    base::notify(onEnded, touch);
}

void TouchLayer::touchCancelled(const Touch& touch) {
    base::notify(onCancelled, touch);
}

} // namespace engine
