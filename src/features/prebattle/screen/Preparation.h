#pragma once

#include "core/Context.h"
#include "features/prebattle/Engagement.h"
#include "player/Player.h"

namespace prebattle {

/// What the parts of the pre-battle screen work on. All of it outlives them.
struct Preparation {
    core::Context& context;
    player::Player& player;
    const Engagement& engagement;

    int type() const { return engagement.curLineType; }
};

} // namespace prebattle
