/*
 * Builds the launch list from a running-activities reply and keeps the held welfare and rows in
 * step with later updates and claims. The red-dot checks read that same state, so a claim has to
 * be written back through markClaimed or applyClaim before they stop reporting the reward. Tasks
 * are found by id, rows by the conditions that the claim named.
 */
#include "features/activities/launch/LaunchList.h"

#include <algorithm>

#include "features/activities/launch/LaunchEntries.h"
#include "player/Player.h"

namespace activities::launch {
namespace {

using namespace proto::openServiceActivities;

// Walks on after a match, because the same id may stand under several days or templates. The tasks
// are handed over mutable, so a change lands in the welfare itself.
template <class Each>
void forEachTask(Welfare& welfare, int itemId, const Each& each) {
    for (auto& [day, record] : welfare) {
        for (TaskModeConfitionInfo& mode : *record.mutable_modeinfo()) {
            for (TaskConfitionInfo& task : *mode.mutable_info()) {
                if (task.id() == itemId) each(mode, task);
            }
        }
    }
}

} // namespace

std::vector<Entry> launchList(const tables::Tables& tables, LaunchRows& rows, const STCOServiceActivity& reply,
                              const std::optional<Welfare>& welfare) {
    const bool listsDays = welfare && listsWelfareDays(tables);
    // Reads the welfare without a check and so may be called only when listsDays is true.
    const auto days = [&] { return create7DayBaseData(static_cast<int>(welfare->size())); };
    std::vector<Entry> list = listsDays ? days() : std::vector<Entry>{};
    for (const Activity& activity : reply.activity()) {
        // Skipped before its confs are looked at, so the rows held for that kind stay as they
        // were.
        if (activity.day() == -1) continue;
        if (activity.type() == Entry::kSevenDay) {
            // The days already lead the list, so an activity of this type does not bring a second
            // set.
            if (listsDays && list.empty()) list = days();
            continue;
        }
        // The rewrite comes first because the entry copies the rows. An activity sent without
        // confs uses those of an earlier reply.
        if (!activity.confs().empty()) rows.rewriteOpen7DayConfig(activity.type(), activity.confs());
        if (auto entry = createLaunchEntry(tables, rows, activity.type())) list.push_back(std::move(*entry));
    }
    return list;
}

void markClaimed(std::vector<Entry>& list, int type, int firstCondition, int secondCondition) {
    for (Entry& entry : list) {
        if (entry.kind != type) continue;
        // Top-up rows are known by their amount alone, battle-power rows by condition type and id
        // together. For any other type nothing matches and the list stays unchanged.
        const auto row = std::ranges::find_if(entry.rows, [&](const Reward& row) {
            if (type == Entry::kLaunchRecharge) return row.needPay == firstCondition;
            return type == Entry::kBattlePower && !row.conditions.empty() && row.conditions[0].type == firstCondition &&
                   row.getID == secondCondition;
        });
        if (row != entry.rows.end()) row->isGet = true;
    }
}

void applyUpdate(Welfare& welfare, int itemId, std::optional<int> value, int state) {
    forEachTask(welfare, itemId, [&](TaskModeConfitionInfo&, TaskConfitionInfo& task) {
        task.set_state(state);
        // An update without a value changes the state and keeps the progress shown so far.
        if (value) task.set_value(*value);
    });
}

void applyClaim(Welfare& welfare, int itemId, int remainValue) {
    forEachTask(welfare, itemId, [&](TaskModeConfitionInfo& mode, TaskConfitionInfo& task) {
        // Outside the shop one claim finishes the task. A shop item may be bought again: with 2
        // left it keeps its state and shows 2, with 0 left it becomes claimed.
        if (mode.modetype() != kShopTemplate) return task.set_state(kClaimed);
        task.set_value(remainValue);
        if (remainValue <= 0) task.set_state(kClaimed);
    });
}

std::vector<TaskConfitionInfo> rowOrder(const TaskModeConfitionInfo& mode) {
    std::vector<TaskConfitionInfo> rows(mode.info().begin(), mode.info().end());
    // The partition is stable and works on a copy: states 3, 1, 2, 3 are shown as 1, 2, 3, 3,
    // while the held template keeps the server's order.
    std::ranges::stable_partition(rows, [](const TaskConfitionInfo& task) { return task.state() != kClaimed; });
    return rows;
}

std::string taskTitle(const TaskConfitionInfo& task, int modeType) {
    // With value 3 and valuecount 10 the title ends in "(3/10)".
    if (task.valuecount() <= 0 || modeType == kArenaTemplate) return task.name();
    return task.name() + "(" + std::to_string(task.value()) + "/" + std::to_string(task.valuecount()) + ")";
}

bool hasClaimable(const TaskModeConfitionInfo& mode) {
    return std::ranges::any_of(mode.info(), [](const TaskConfitionInfo& task) { return task.state() == kClaimable; });
}

bool checkHas7DayPrizeToGet(const std::vector<Entry>& list, const std::optional<Welfare>& welfare,
                            std::optional<int> day) {
    // A held welfare is not enough: without a day entry on the list there would be no page to
    // claim on.
    if (!welfare || std::ranges::none_of(list, [](const Entry& e) { return e.kind == Entry::kSevenDay; })) {
        return false;
    }
    const auto dayHas = [](const OneDayInfo& record) { return std::ranges::any_of(record.modeinfo(), hasClaimable); };
    if (!day) return std::ranges::any_of(*welfare, [&](const auto& held) { return dayHas(held.second); });
    const auto found = welfare->find(*day);
    return found != welfare->end() && dayHas(found->second);
}

bool checkHas7DayTotalPayPrizeToGet(const std::vector<Entry>& list, std::int64_t amountGold) {
    return std::ranges::any_of(list, [&](const Entry& entry) {
        return entry.kind == Entry::kLaunchRecharge && std::ranges::any_of(entry.rows, [&](const Reward& row) {
                   // Ten units of amountGold make one of needPay, rounded down: a row of 30 is due
                   // at 300, but not at 299, which gives 29.
                   return row.needPay <= amountGold / 10 && !row.isGet;
               });
    });
}

bool checkHasBpPrizeToGet(const std::vector<Entry>& list, const player::Player& player) {
    return std::ranges::any_of(list, [&](const Entry& entry) {
        return entry.kind == Entry::kBattlePower && std::ranges::any_of(entry.rows, [&](const Reward& row) {
                   return !row.isGet && checkBpEnough(player, row.conditions);
               });
    });
}

bool checkIsShowRedTishi(const std::vector<Entry>& list, const std::optional<Welfare>& welfare,
                         const player::Player& player) {
    return checkHas7DayPrizeToGet(list, welfare) || checkHas7DayTotalPayPrizeToGet(list, player.member.amountGold) ||
           checkHasBpPrizeToGet(list, player);
}

} // namespace activities::launch
