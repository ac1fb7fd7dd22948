#pragma once

#include <map>
#include <optional>
#include <vector>

#include "features/activities/DailyList.h"
#include "protocol/openServiceActivities.pb.h"

namespace player {
class Player;
}
namespace tables {
class Tables;
}

/// The launch list as the server's replies build it, the seven-day welfare as its tasks change, and whether any of it
/// has a reward to claim. Nothing here sends or draws.
namespace activities::launch {

class LaunchRows;

/// The welfare's days by number, as received; updates change them in place.
using Welfare = std::map<int, proto::openServiceActivities::OneDayInfo>;

constexpr int kInProgress = 1, kClaimable = 2, kClaimed = 3;
constexpr int kShopTemplate = 1, kArenaTemplate = 2;
constexpr int kTemplates = 4; ///< The screen has tabs for so many.

/// The list of a running-activities reply: the welfare's days first, then each activity that runs, in server order,
/// its rows rewritten from the server's terms.
std::vector<Entry> launchList(const tables::Tables& tables, LaunchRows& rows,
                              const proto::openServiceActivities::STCOServiceActivity& reply,
                              const std::optional<Welfare>& welfare);

/// Marks the first row of every entry of that kind that the conditions name as received.
void markClaimed(std::vector<Entry>& list, int type, int firstCondition, int secondCondition);

/// A task of the welfare changed: every task with that id, in every day and template.
void applyUpdate(Welfare& welfare, int itemId, std::optional<int> value, int state);
/// A claim or purchase of that task came back with so many left.
void applyClaim(Welfare& welfare, int itemId, int remainValue);

/// The tasks of a template as the page shows them: those not claimed first, each part in server order.
std::vector<proto::openServiceActivities::TaskConfitionInfo> rowOrder(
    const proto::openServiceActivities::TaskModeConfitionInfo& mode);
/// A goal's title: its name and its progress, except in the arena template and without a goal count.
std::string taskTitle(const proto::openServiceActivities::TaskConfitionInfo& task, int modeType);
/// A template's tab shows a dot while one of its tasks may be claimed.
bool hasClaimable(const proto::openServiceActivities::TaskModeConfitionInfo& mode);

// The red dots, which read the held list alone

bool checkHas7DayPrizeToGet(const std::vector<Entry>& list, const std::optional<Welfare>& welfare,
                            std::optional<int> day = std::nullopt);
bool checkHas7DayTotalPayPrizeToGet(const std::vector<Entry>& list, std::int64_t amountGold);
bool checkHasBpPrizeToGet(const std::vector<Entry>& list, const player::Player& player);
bool checkIsShowRedTishi(const std::vector<Entry>& list, const std::optional<Welfare>& welfare,
                         const player::Player& player);

} // namespace activities::launch
