#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "features/battle/model/Kind.h"
#include "player/Formations.h"
#include "protocol/battle.pb.h"

namespace prebattle {

/// How a hero has come through the expedition so far.
struct ExpeditionState {
    int currHP = 1;
    int maxHP = 1;
    int initMP = 0;

    float hpPercent() const { return maxHP > 0 ? 100.f * static_cast<float>(currHP) / static_cast<float>(maxHP) : 0; }
};

/// All that a mode says about the battle that it offers. It outlasts the pre-battle screen.
struct Engagement {
    battle::Kind isFightType = battle::Kind::Pve;
    int curLineType = player::kPveFormation; ///< In a hero trial also the trial's type.
    proto::battle::BattleLineupGPB lineup{}; ///< The enemy.
    /// Takes the place of the usual way out of the result screen, which has closed by then.
    std::function<void()> onLeave{};

    // What only some kinds need.
    std::int64_t id = 0; ///< Of the arena opponent or the activity instance.
    int isMember = 0;    ///< Of the arena opponent.
    int difficulty = 0;  ///< Of an activity instance or a hero trial.
    std::map<player::Id, ExpeditionState> expedition{};
    std::vector<std::string> towerFigures{}; ///< The monsters of the ten floors ahead, to preload on the way back.

    bool isExpedition() const { return isFightType == battle::Kind::PveDungeons; }

    /// A hero that has not fought yet is unhurt.
    ExpeditionState getExpeditionGeneral(player::Id heroId) const {
        return expedition.contains(heroId) ? expedition.at(heroId) : ExpeditionState{};
    }
};

} // namespace prebattle
