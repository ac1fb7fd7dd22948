#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/challenges/Neighbours.h"
#include "protocol/award.pb.h"

namespace gui {
class Root;
}
namespace proto::undertown {
class STCAttackResult;
class STCGetInfo;
class STCGetMonster;
class STCRank;
class STCShowBox;
class STCShowSweep;
} // namespace proto::undertown

namespace challenges {

class UnderTownView;

/// The floor tower: where the player stands, what guards the floors below, and the screen over the city.
class Tower {
public:
    struct Floor {
        std::string monster; ///< A figure name.
        proto::award::AwardEntryGPB award;
    };

    Tower(core::Context& context, player::Player& player, battle::Battles& battles, prebattle::Prebattle& prebattle);

    /// Empty unless it is open.
    engine::Ref<UnderTownView> view() const;
    /// The floors cleared, also after a defeat.
    int floorsCleared() const {
        constexpr std::int64_t kDeepest = 1'000'000;
        return static_cast<int>(std::min(kDeepest, std::abs(static_cast<std::int64_t>(curFloor))));
    }

    void requestMonsters(const std::vector<int>& floors);
    void sendCTSChallenge();
    void sendCTSReset();
    void sendShowSweep();
    void sendCTSRank();
    void showBox(int floor);

    core::Context& context;
    player::Player& player;
    prebattle::Prebattle& prebattle;

    // From the server, for one login.
    int curFloor = 0; ///< Negative after a defeat.
    int maxFloor = 0;
    int resetCount = 0;
    int resetCost = 0;
    bool resetCostType = false; ///< Diamonds rather than gold coins.
    std::vector<int> boxes;
    int sweepVipGrade = 0;
    std::string explain;
    /// Only grows: a floor once known is not asked for again.
    std::map<int, Floor> monsterlist;

    // What the next opening shows.
    bool isWinEff = false;
    bool isShowLose = false;
    std::optional<int> boxID;
    int RankInfoId = 0;
    /// Each opens once at a time.
    engine::Ref<gui::Root> boxView;
    engine::Ref<gui::Root> sweepView;

private:
    void bindReplies();
    void bindSideReplies();
    void open();
    void STCGetInfo(const proto::undertown::STCGetInfo& reply);
    void STCGetMonster(const proto::undertown::STCGetMonster& reply);
    void STCAttackResult(const proto::undertown::STCAttackResult& reply);
    void STCShowSweep(const proto::undertown::STCShowSweep& reply);
    void leaveBattle();
    /// The floor records stay: they are the same for every player.
    void forget();

    battle::Battles& m_battles;
    engine::Ref<UnderTownView> m_view;
    base::Connection m_onLogout;
    base::Connection m_onConnectionLost;
    base::Connection m_onPrebattleClosed;
};

} // namespace challenges
