#pragma once

#include <cstdint>
#include <optional>

#include "base/Connection.h"
#include "features/activities/launch/LaunchList.h"

namespace core {
struct Context;
}
namespace city {
class City;
}
namespace player {
class Player;
}

namespace activities {

class Activities;

/// The launch activities while a server is new: the seven days of welfare, whose tasks the server counts, and the
/// races, the launch top-up and the power surge. It keeps the welfare and the last claim for the whole login, fills
/// the open-server list, and tells the city whether the launch button shows and has something to claim.
class Launch {
public:
    Launch(core::Context& context, player::Player& player, city::City& city, Activities& feature);
    ~Launch();

    /// The welfare as last received, and its days by number; none until the first reply of this login.
    std::optional<proto::openServiceActivities::SevenDayInfo> seveInfo;
    std::optional<launch::Welfare> seveDayInfo;
    /// The times of the first activity of the last running-activities reply.
    std::optional<std::pair<std::int64_t, std::int64_t>> timeInfo;
    /// Something on the launch list may be claimed.
    bool isHaveNogetAward = false;

    int curDay = 1;               ///< The welfare day whose page is drawn: the focused entry's.
    bool isInit7DayLayer = false; ///< The day entries are in the open list.

    /// Without the welfare asks for it; with it puts the day entries back on the list.
    void requestOpenerverWelfareMES();
    void requestOpen7DayHuodong();
    /// Claims or buys a task of the welfare.
    void getSevenDayPrize(int itemId);
    /// The screen has closed: the day, the template and the scroll start again.
    void closed();

private:
    void requestOpenServerWelfareCall(const proto::openServiceActivities::STCGetOpenServerWelfareMES& reply);
    void getReachAwardCal(const proto::openServiceActivities::STCReachAward& push);
    void getGetAwardCal(const proto::openServiceActivities::STCGetAward& reply);
    void requestOpen7DayHuodongCall(const proto::openServiceActivities::STCOServiceActivity& reply);
    void requestMyHuodongInfoCall(const proto::openServiceActivities::STCMemberJoinMes& reply);
    void getPrizeCall(const proto::openServiceActivities::STCGetActivityItem& reply);
    /// Puts the welfare's days on the list unless they are on it.
    void addDays();
    void updateOpenNews();
    void setOpen(std::int64_t end);
    void reset();

    core::Context& m_context;
    player::Player& m_player;
    city::City& m_city;
    Activities& m_feature;
    base::Connection m_onLogout;
};

} // namespace activities
