#pragma once

#include <map>
#include <optional>
#include <vector>

#include "features/activities/DailyList.h"

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace proto::openServiceActivities {
class ActivityConf;
}
namespace player {
class Player;
}

/// The entries of the launch list: the days of the seven-day welfare and the launch activities, whose reward rows the
/// server describes.
namespace activities::launch {

/// The award kind of an item code of the battle-power surge; none for an unknown code.
std::optional<tables::AwardType> awardKindOf(int launchCode);

/// The reward rows of the launch activities as the server last described them, by kind; they serve every later entry
/// of that kind, in this login and the next, until the tables are read anew.
class LaunchRows {
public:
    void rewriteOpen7DayConfig(
        int kind, const google::protobuf::RepeatedPtrField<proto::openServiceActivities::ActivityConf>& confs);
    const std::vector<Reward>& rowsOf(int kind) const;
    void clear() { m_rows.clear(); }

private:
    std::map<int, std::vector<Reward>> m_rows;
};

/// One entry a day, named "第一天" to "第七天" (later days by their number).
std::vector<Entry> create7DayBaseData(int days);
/// The welfare's days are listed only while the activities' settings have an entry of their type.
bool listsWelfareDays(const tables::Tables& tables);
/// A launch activity of kind 3 to 6 with the rows that the server described, or a daily kind as the settings give it;
/// none for another kind or a kind that the settings do not name.
std::optional<Entry> createLaunchEntry(const tables::Tables& tables, const LaunchRows& rows, int kind);

/// Orders entries by kind, or by day; nothing orders a list with them.
bool sortByType(const Entry& first, const Entry& second);
bool sortByDay(const Entry& first, const Entry& second);

/// The player owns enough heroes and skill cards, not mere fragments, of the qualities that each condition asks.
bool checkBpEnough(const player::Player& player, const std::vector<Reward::Condition>& conditions);

} // namespace activities::launch
