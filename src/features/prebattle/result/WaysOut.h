#pragma once

#include "features/prebattle/Engagement.h"

namespace prebattle {

/// The usual way from a finished battle, won or lost, back to its mode, whose screen applies the award.
void takeWayOut(core::Context& context, battle::Kind kind, const Engagement& engagement);

} // namespace prebattle
