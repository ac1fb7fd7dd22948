#pragma once

#include "features/battle/model/Kind.h"
#include "features/campaign/Progress.h"

namespace battle {
class Battles;
}
namespace prebattle {
class Prebattle;
}

namespace campaign {

/// The campaign's side of a battle, from the enemy's formation to the way back from the result screen.
class StageBattles {
public:
    StageBattles(Progress& progress, battle::Battles& battles, prebattle::Prebattle& prebattle);

    /// True when the waiting card has been beaten; a boss rematch leaves the stage as it is.
    bool revSTCAtackResult(const proto::pve::STCAttackResult& result);

private:
    void prepare(battle::Kind kind, const proto::pve::STCBattleInfo& reply);
    void start(const proto::pve::STCAttack& reply);
    /// The names under which analytics would report the battle begun.
    void nameLevel();
    void exitFight();

    Progress& m_progress;
    core::Context& m_context;
    battle::Battles& m_battles;
    prebattle::Prebattle& m_prebattle;
};

} // namespace campaign
