#pragma once

#include "engine/Node.h"
#include "features/battle/Done.h"
#include "features/battle/model/Side.h"

namespace core {
struct Context;
}

namespace battle {

/// Flies a card of the enemy from a point of the HUD to the side that it acts on, where it turns face up, shows its
/// name and dissolves. `done` runs then, or at once for an unknown template.
void playEnemyCard(core::Context& context, engine::Node& hud, const HandCard& card, engine::Vec2 from, Done done);

} // namespace battle
