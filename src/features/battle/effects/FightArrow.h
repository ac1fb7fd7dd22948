#pragma once

#include "engine/armature/Armature.h"
#include "features/battle/Done.h"
#include "features/battle/model/BattleState.h"

namespace battle {

/// The turn that makes something drawn pointing right point from one place to another.
float headingOf(engine::Vec2 from, engine::Vec2 to);

/// A projectile: it flies straight and ever faster, or in an arc with its nose along the path.
class FightArrow : public engine::Armature {
public:
    struct Flight {
        std::string pic;
        engine::Vec2 pos;
        engine::Vec2 targetPos;
        Camp camp = Camp::Left;
        bool isStraight = true;
    };

    FightArrow(engine::Engine& engine, const BattleState& state, const Flight& flight, Done onArrival);

private:
    engine::Action straight(const BattleState& state, const Flight& flight);
    engine::Action arc(const BattleState& state, const Flight& flight);
    void followPath();

    engine::Vec2 m_oldPos;
};

} // namespace battle
