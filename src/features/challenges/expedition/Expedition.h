#pragma once

#include <map>
#include <string>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/challenges/Neighbours.h"
#include "features/prebattle/Engagement.h"
#include "player/Records.h"

namespace proto::award {
class AwardEntryGPB;
}
namespace proto::expedition {
class STCAttack;
class STCGetAward;
class STCGetInfo;
class STCGetNpcInfo;
class STCGo;
class STCRefresh;
} // namespace proto::expedition

namespace challenges {

class PveDungeonsPoints;

/// The expedition: a march of thirty steps, an enemy at every other one, in which the heroes keep what they have lost
/// of health and rage until the march is begun again. The server holds it all; this mirrors it and opens its screen.
class Expedition {
public:
    static constexpr int kSteps = 30;
    static constexpr int kFormation = 3;

    /// How a hero, or an enemy, has come through the march so far.
    struct Wounds {
        int HP = 0;
        int MP = 0;
    };

    Expedition(core::Context& context, player::Player& player, battle::Battles& battles,
               prebattle::Prebattle& prebattle);

    /// Empty unless it is on screen.
    engine::Ref<PveDungeonsPoints> view() const;

    /// What the pre-battle screen shows of a hero: unhurt and without rage until the hero has fought.
    prebattle::ExpeditionState getExpeditionGeneral(player::Id heroId) const;
    /// The first step shows no number.
    std::string title() const;

    void CTSGetInfo();
    void sendGo();
    void sendGetNpcInfo();
    void sendGetAward();
    void sendRefresh();

    core::Context& context;
    player::Player& player;

    // As the server last said, from the login to the logout.
    int progress = 0;
    std::string head;                 ///< The figure of the enemy that waits; empty when none does.
    int state = 0;                    ///< 1 while the chest of the day waits.
    int count = 0;                    ///< Fresh starts left.
    std::map<player::Id, Wounds> one; ///< The heroes that have fought, by id.
    std::map<player::Id, Wounds> two; ///< The enemies, by id.

private:
    void bindReplies();
    void revSTCGetInfo(const proto::expedition::STCGetInfo& reply);
    void revSTCGO(const proto::expedition::STCGo& reply);
    void revSTCGetNpcInfo(const proto::expedition::STCGetNpcInfo& reply);
    void revSTCAttack(const proto::expedition::STCAttack& reply);
    void revSTCGetAward(const proto::expedition::STCGetAward& reply);
    void revSTCRefresh(const proto::expedition::STCRefresh& reply);
    void InitialLineUp();
    void open();
    void forget();

    battle::Battles& m_battles;
    prebattle::Prebattle& m_prebattle;
    engine::Ref<PveDungeonsPoints> m_view;
    base::Connection m_onLogout;
};

} // namespace challenges
