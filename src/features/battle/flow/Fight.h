#pragma once

#include "features/battle/Done.h"
#include "features/battle/model/BattleState.h"

namespace core {
struct Context;
}

namespace battle {

class BattleAssets;
class Battles;
class Field;
class Hud;

/// The parts of one battle, as those who drive it see them. All live as long as its scene.
struct Fight {
    core::Context& context;
    Battles& battles;
    BattleState& state;
    BattleAssets& assets;
    Field& field;
    Hud& hud;
};

} // namespace battle
