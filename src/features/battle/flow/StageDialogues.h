#pragma once

#include "features/battle/flow/Fight.h"
#include "features/battle/model/Step.h"

/// The dialogues of particular campaign battles, which show only on the furthest stage that the player has reached.
namespace battle {

/// The dialogue before the hands are dealt.
std::optional<int> beginTalk(const Fight& fight);
/// The dialogue before a step.
std::optional<int> getOkDialogueConditions(const Fight& fight, const Step& step);

} // namespace battle
