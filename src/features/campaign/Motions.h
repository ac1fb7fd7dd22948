#pragma once

#include "engine/Actions.h"

namespace campaign {

/// To and fro for ever, `seconds` each way.
inline engine::Action bobbing(engine::Vec2 reach, float seconds) {
    namespace act = engine::act;
    return act::forever(act::sequence(act::moveBy(seconds, reach), act::moveBy(seconds, {-reach.x, -reach.y})));
}

/// The slow turn of portals and lights.
inline engine::Action turning() {
    return engine::act::forever(engine::act::rotateBy(1, 60));
}

} // namespace campaign
