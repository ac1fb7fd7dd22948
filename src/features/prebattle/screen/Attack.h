#pragma once

#include "features/prebattle/screen/Preparation.h"

namespace prebattle {

/// Sends the attack request of the battle's kind, or says why the formation cannot fight.
void attackFun(const Preparation& preparation);

} // namespace prebattle
