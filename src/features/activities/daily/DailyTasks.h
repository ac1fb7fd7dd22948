#pragma once

#include <optional>
#include <vector>

#include "base/Connection.h"
#include "base/Signal.h"
#include "engine/Ref.h"
#include "features/city/Doors.h"
#include "protocol/gift.pb.h"

namespace core {
struct Context;
}
namespace city {
class City;
}
namespace player {
class Player;
}
namespace tables {
struct ActivityRewardLevel;
}

namespace activities {

class ActiveView;
class GiftInfo;

/// The daily tasks panel's state: the day's activities with their points, the activity gift level, and the panel
/// while it is open. The activity list comes first in the login queue, so the first opening draws at once; every
/// closing forgets it, so later openings ask again.
class DailyTasks {
public:
    static constexpr int kFullValue = 100;

    DailyTasks(core::Context& context, player::Player& player, city::City& city, GiftInfo& gifts);
    ~DailyTasks();

    core::Context& context;
    player::Player& player;
    GiftInfo& gifts;

    /// None until the first answer, and again after each closing of the panel.
    std::optional<std::vector<proto::gift::ActiveInfo>> m_activeInfo;
    int ActiveGiftLevel = 1;
    /// The row of the gift level above `ActiveGiftLevel`; none at the top.
    const tables::ActivityRewardLevel* nextLevelReward() const;

    /// Empty while the panel is not open.
    engine::Ref<ActiveView> view() const;
    /// Opens the panel, on its achievements page if asked; an open one stays as it is.
    void create(bool achievements = false);
    void sendGetActives();
    /// Raises the activity gift level, unless the player lacks the diamonds: then nothing is sent.
    void getLevelConfirm();
    /// The points of the finished activities.
    int getActiveValue() const;
    /// What a go button does for the activity: close the panel and open the screen, or only tell that it is locked.
    void buttonCallback(int activityId);

    /// The activities or the gift level changed.
    base::Signal<> activesChanged;
    /// The level-up answer came: its popup closes.
    base::Signal<> levelRaised;

private:
    void revSTCGetActives(const proto::gift::STCGetActives& reply);
    void revSTCUpActiveGiftLevel(int level);
    void closed();

    city::Doors m_doors;
    engine::Ref<ActiveView> m_view;
    base::Connection m_onLogout;
};

} // namespace activities
