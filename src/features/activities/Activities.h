#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/activities/DailyList.h"
#include "features/activities/launch/Launch.h"
#include "features/activities/launch/LaunchEntries.h"

namespace core {
struct Context;
}
namespace city {
class City;
}
namespace login {
class Login;
}
namespace player {
class Player;
}
namespace proto::routineTask {
class STCGetAllRoutineTask;
class STCReceiveRoutineAward;
class STCPayGrowthFund;
} // namespace proto::routineTask

namespace activities {

class HuodongView;

/// The player's monthly sign-in as the server last told it.
struct SignInRecord {
    int count = 0;         ///< Days signed this month.
    int ym = 0;            ///< The month, as 201507: the key of its calendar.
    bool isSignIn = false; ///< Today's sign-in is still open.
};

/// The activities and their rewards: the daily list with the monthly sign-in, the limited-time stage, the life
/// spring, the general store, the recharge gifts, the growth fund and the gift code; and the launch list.
class Activities {
public:
    Activities(core::Context& context, player::Player& player, city::City& city, login::Login& login);
    ~Activities();

    core::Context& context;
    player::Player& player;
    city::City& city;
    login::Login& login;

    /// The entries of the open screen, or those the last reply built while it was closed.
    std::vector<Entry> huodongList;
    /// None until the first answer of this login.
    std::optional<SignInRecord> registration;
    bool isNormal = false; ///< The open, or last opened, screen shows the daily list.

    /// Empty while the screen is not open.
    engine::Ref<HuodongView> view() const;

    /// Opens the screen, or leaves the open one as it is.
    void create(bool isNormal);
    /// Switches the touches of the open screen; nothing while it is closed.
    void enableTouch(bool enable);
    void sendRegistration();
    /// Asks for the monthly sign-in once a login.
    void fetchSignInOnce();
    /// Claims box `boxId` of a daily activity.
    void claim(int activityId, int boxId);
    void buyGrowthFund();
    /// Redeems a gift code at the account endpoint; an empty one is refused here.
    void redeemCode(const std::string& code);

    // The launch list.

    /// The period of the launch activities, in milliseconds since the epoch; 0 until the server tells it.
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    /// The reward rows of the launch activities, as the server described them.
    launch::LaunchRows launchRows;
    /// What the last launch claim was for, until its reply: its kind (-1 for none) and its two conditions.
    struct LaunchClaim {
        int type = -1;
        int firstCondition = 0;
        int secondCondition = 0;
    } getPrizeType;
    /// Claims the launch recharge reward of that threshold.
    void getTotalPayPrize(int needPay);
    /// Claims a battle-power reward row.
    void clickGetBpPrize(const Reward& row);

    /// The launch activities' state and replies, and the welfare.
    Launch launch;

private:
    void requestNormalHuodongCall(const proto::routineTask::STCGetAllRoutineTask& reply);
    void getNormalPrizeCall(const proto::routineTask::STCReceiveRoutineAward& reply);
    void buyGrowFundCall(const proto::routineTask::STCPayGrowthFund& reply);
    void takeSignIn(const SignInRecord& record);
    /// The city's sign-in button also lights while a bought growth fund has a level reward due.
    bool isFundDue() const;
    /// The city is told when that changes while the list is held.
    void updateFundNews();
    void closed();
    void reset();

    engine::Ref<HuodongView> m_view;
    bool m_isGetSiginInfo = false; ///< The sign-in record of this login has arrived.
    bool m_isFundDue = false;      ///< As the city was last told.
    /// What the last claim was for, until its reply.
    struct Pending {
        int activityId = 0;
        int boxId = 0;
    } m_pending;
    base::Connection m_onLogout;
    base::Connection m_onTablesRebuilt;
    base::Connection m_onNamed;
};

} // namespace activities
