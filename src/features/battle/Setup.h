#pragma once

#include <functional>
#include <string>

#include "features/battle/model/Kind.h"
#include "protocol/battle.pb.h"

namespace battle {

/// All that a mode tells a battle.
struct Setup {
    Kind kind = Kind::Pve;
    proto::battle::BattleGPB record;
    /// Of a battle that arrives whole: all its steps and its winner.
    proto::battle::STCBattleStep steps;
    /// The path of the backdrop; empty for the usual one.
    std::string fightBg;

    /// The battle is decided and its award is here or overdue. Its scene stays, for the result to open over it.
    std::function<void(bool won)> onFinish;
    /// The player leaves before the end.
    std::function<void()> onQuit;
};

} // namespace battle
