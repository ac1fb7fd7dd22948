#pragma once

#include "features/activities/achievements/AchievementTips.h"
#include "features/activities/daily/DailyTasks.h"
#include "features/activities/giftbox/GiftBoxes.h"
#include "features/activities/gifts/GiftInfo.h"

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

/// The rewards kept outside the activities screen: the gifts and tasks the server holds for the player, the daily
/// tasks panel with its achievements, the reward box list and the toasts of achievements reached.
class Rewards {
public:
    Rewards(core::Context& context, player::Player& player, city::City& city, const prebattle::Prebattle& prebattle);

    core::Context& context;
    player::Player& player;
    city::City& city;
    AchievementTips tips;
    GiftInfo gifts;
    DailyTasks daily;
    GiftBoxes giftBoxes;
};

} // namespace activities
