#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Connection.h"
#include "base/Signal.h"
#include "protocol/gift.pb.h"
#include "protocol/task.pb.h"

namespace core {
struct Context;
}
namespace city {
class City;
}
namespace player {
class Player;
}
namespace prebattle {
class Prebattle;
}

namespace activities {

class AchievementTips;

/// The rewards the server keeps outside the activities screen, for one login: the VIP gifts, the tiers of the daily
/// activity points, the reward boxes, the achievements and the stamina gift. It applies no award: what a claim gives
/// comes as an award of its own; this only follows the states, lights the dots and tells the open screens.
///
/// Each list is absent until its first answer and again after a logout; an empty answer gives an empty list.
class GiftInfo {
public:
    /// A gift is claimable at 2 and claimed at 3; a box claimable at 0, claimed at 1, an online gift still counting
    /// at 2; a task runs at 0, is reached at 1 and claimed at 2; the stamina gift is claimable at 0.
    static constexpr int kGiftClaimable = 2, kGiftClaimed = 3;
    static constexpr int kBoxClaimable = 0, kBoxClaimed = 1, kBoxCounting = 2;
    static constexpr int kTaskReached = 1, kTaskClaimed = 2;
    /// The reached tasks wait this long, in seconds, between looks for the end of a battle, and once more after it.
    static constexpr double kToastWait = 2;

    GiftInfo(core::Context& context, player::Player& player, city::City& city, const prebattle::Prebattle& prebattle,
             AchievementTips& tips);
    ~GiftInfo();

    std::optional<std::vector<proto::gift::GiftGPB>> vipGift;
    /// Ordered by their condition.
    std::optional<std::vector<proto::gift::GiftGPB>> activeGift;
    std::optional<std::vector<proto::gift::BoxGPB>> boxGift;
    std::optional<std::vector<proto::task::TaskGPB>> AchievementGift;
    std::optional<proto::gift::STCGetStamina> powerGift;

    void sendCTSGetGiftInfo(proto::gift::GiftType type);
    void sendCTSFetchGift(proto::gift::GiftType type, int id, std::optional<int> awardId = std::nullopt);
    void sendCTSGetAllTask();
    void sendCTSGetStaminaAward();
    /// Nothing asks for these: the login queue sends the lists, and the server pushes the stamina gift.
    void sendCTSGetStamina();
    void initSend();
    void ReleaseAll();

    /// The boxes that the gift box list shows: claimable ones but the first top-up's and the online gifts.
    std::vector<proto::gift::BoxGPB> getBoxNum() const;
    /// The stamina gift waits, or a listed box does: the city shows its gift button.
    bool checkHasGift() const;

    /// The tiers were replaced; the activity page draws them again.
    base::Signal<> activeGiftsChanged;
    /// A tier's state changed: the tiers and the activity rows are drawn again.
    base::Signal<> activeGiftUpdated;
    /// The VIP gifts were replaced: pages draw them from the stored states.
    base::Signal<> vipGiftsChanged;
    /// The server gave a VIP gift a new state, stored by now: (gift id, state).
    base::Signal<int, int> vipGiftUpdated;
    base::Signal<> tasksReplaced;
    /// A task that the list held took a new state: (task id, type, state).
    base::Signal<int, int, int> taskChanged;
    /// After every box list, claim, push and update, and every stamina message.
    base::Signal<> boxesChanged;
    /// The boxes that a claim reply named.
    base::Signal<const std::vector<std::int64_t>&> boxesClaimed;
    /// The online gifts' states were updated.
    base::Signal<> boxesUpdated;

private:
    void revSTCGetGiftInfo(const proto::gift::STCGetGiftInfo& reply);
    void revSTCUpdateGift(const proto::gift::STCUpdateGift& reply);
    void revSTCGetAllTask(const proto::task::STCGetAllTask& reply);
    void revSTCUpdateTask(const proto::task::STCUpdateTask& reply);
    void revSTCGetBoxAll(const proto::gift::STCGetBoxAll& reply);
    void revSTCGetBox(const proto::gift::STCGetBox& reply);
    void revSTCSendBox(const proto::gift::STCSendBox& reply);
    void revSTCUpdateBox(const proto::gift::STCUpdateBox& reply);
    void STCGetStamina(const proto::gift::STCGetStamina& reply);
    /// Steps that follow every change of the boxes: the city's gift button and the open box list.
    void boxesAltered();
    void updateRedSpotData();
    void updateRedSpotDataByAchievement();
    bool isBattleOnScreen() const;
    /// Shows the reached tasks once no battle is on screen.
    void waitForBattleEnd();

    core::Context& m_context;
    player::Player& m_player;
    city::City& m_city;
    const prebattle::Prebattle& m_prebattle;
    AchievementTips& m_tips;
    base::Connection cd_timeId;
    base::Connection m_onLogout;
};

} // namespace activities
