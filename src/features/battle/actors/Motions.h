#pragma once

#include "engine/Action.h"
#include "features/battle/actors/Actor.h"
#include "features/battle/model/BattleState.h"

/// How actors move. `home` is where a motion ends, and a general's `facing` is its horizontal scale at rest.
namespace battle::motion {

/// Calls `hit` with the index of each hit of a blow, the first at once, and ends with the last.
void dealHits(engine::Node& clock, const BattleState& state, const Blow& blow, const std::function<void(int)>& hit,
              Done afterLast);

/// A step away from the enemy and back.
engine::Action dodge(const BattleState& state, engine::Vec2 home, Camp camp);
/// The short rattle of an ordinary hit.
engine::Action flinch(const BattleState& state, engine::Vec2 home);
/// For the figure: it reddens for a moment.
engine::Action smart(const BattleState& state);

/// A card's hit tosses a general, whatever the battle's speed, while its shadow stays on the ground.
struct Toss {
    engine::Action body;
    engine::Action shadow;
};
Toss toss(bool isHeavy, engine::Vec2 home, float facing);

} // namespace battle::motion
