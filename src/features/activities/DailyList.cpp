/*
 * Turns the server's reply on running activities into the sorted entries of the daily list and
 * tells which of their rows can be claimed. `dailyList` maps an activity id to a kind, builds the
 * entry from the settings and lets `fill` lay the player's conditions and claims over it.
 * `applyClaim` later makes the change of one successful claim in the same fields, without a new
 * reply. `isDue` reads those fields, so it needs entries that have been filled.
 */
#include "features/activities/DailyList.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "protocol/routineTask.pb.h"
#include "tables/Activity.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace activities {
namespace {

using namespace proto::routineTask;

struct KindOf {
    int activityId;
    int kind;
};
// An activity id absent here is skipped by `dailyList` and refused by `applyClaim`. Ids 11 and 12
// share one kind.
constexpr KindOf kKinds[]{{1, Entry::kRechargeGifts}, {2, Entry::kGeneralStore}, {6, Entry::kLimitedStage},
                          {8, Entry::kVipDailyGift},  {9, Entry::kGrowthFund},   {11, Entry::kLifeSpring},
                          {12, Entry::kLifeSpring}};
// Each kind with its place in the list, lowest first. A kind without a rank gets no entry, even
// when the settings have it.
constexpr std::pair<int, int> kRanks[]{
    {Entry::kMonthlySignIn, 1}, {Entry::kLifeSpring, 2},   {Entry::kLimitedStage, 3}, {Entry::kGeneralStore, 4},
    {Entry::kRechargeGifts, 5}, {Entry::kVipDailyGift, 6}, {Entry::kGrowthFund, 8},   {Entry::kGiftCode, 9}};
// The spring's activity ids with the box to claim for each.
constexpr int kSpringBoxes[][2]{{11, 1101}, {12, 1201}};

// `leftTime` starts at the whole `sellCount`, which is right for a player without purchases;
// `fill` lowers it for the others.
Reward rewardOf(const tables::ActivityRow& row) {
    return {.awardBoxID = row.awardBoxID,
            .awards = row.item,
            .needLv = row.needLv,
            .vipLv = row.needVipLv,
            .origPrice = row.origPrice,
            .curPrice = row.curPrice,
            .needPay = row.totalRecharge,
            .sellCount = row.sellCount,
            .leftTime = row.sellCount,
            .price = row.price,
            .conditionType = row.conditionType,
            .conditionCount = row.conditionCount};
}

// The pointer leads into `entry.rows` and holds only while that vector is not changed; null when
// no row has the box.
Reward* rowOf(Entry& entry, int boxId) {
    const auto row = std::ranges::find(entry.rows, boxId, &Reward::awardBoxID);
    return row == entry.rows.end() ? nullptr : &*row;
}

/// The two activities of the life spring are one spring: a claim of either takes it.
bool isOneActivity(int first, int second) {
    const auto isSpring = [](int id) {
        return std::ranges::count(kSpringBoxes, id, [](const auto& pair) { return pair[0]; }) > 0;
    };
    return first == second || (isSpring(first) && isSpring(second));
}

void fill(Entry& entry, int activityId, const std::vector<const MemberRoutineConfition*>& conditions,
          const std::vector<const MemberRoutineRecAward*>& claims) {
    // The caller has already narrowed the conditions to this activity, so only their type is
    // compared here.
    for (const MemberRoutineConfition* condition : conditions) {
        if (entry.kind == Entry::kRechargeGifts && condition->conditiontype() == Recharge_Num) {
            entry.totlePay = condition->finishtimes();
        }
        if (entry.kind == Entry::kGrowthFund && condition->conditiontype() == Purchased) entry.isBuy = true;
        if (entry.kind != Entry::kLimitedStage) continue;
        for (Reward& row : entry.rows) {
            // All rows of one goal get the same count: with 7 done, rows asking for 5 and 10 both
            // hold 7, and only the first is due.
            if (row.conditionType == condition->conditiontype()) row.curCount = condition->finishtimes();
        }
    }
    if (entry.kind == Entry::kLifeSpring) {
        entry.activityID = activityId;
        // The search result is used without an end check, which holds because the ids `kKinds`
        // gives this kind, 11 and 12, both have a pair. A further spring activity needs a line in
        // both tables.
        entry.boxID = std::ranges::find(kSpringBoxes, activityId, [](const auto& pair) { return pair[0]; })[0][1];
        entry.isDrink = !claims.empty();
        // The spring keeps its claim on the entry, so the rows are not looked at.
        return;
    }
    for (const MemberRoutineRecAward* claim : claims) {
        Reward* row = rowOf(entry, claim->awardboxid());
        if (!row) continue;
        if (entry.kind == Entry::kGeneralStore) {
            // Counted from the total, so filling again gives the same result: 10 for sale and 3
            // received leave 7.
            row->leftTime = row->sellCount - claim->receivetimes();
        } else {
            row->isGet = true;
        }
    }
}

} // namespace

std::vector<Entry> createHuodongBaseData(const tables::Tables& tables, int kind) {
    const tables::Activity* settings = tables.huodongConfig().find(kind);
    const auto rank = std::ranges::find(kRanks, kind, &std::pair<int, int>::first);
    // The vector stands for an optional entry, none or one, which lets callers loop over it
    // without a check.
    if (!settings || rank == std::end(kRanks)) return {};
    Entry entry{.kind = kind, .name = settings->name, .sortRank = rank->second};
    for (const tables::ActivityRow& row : settings->rows) entry.rows.push_back(rewardOf(row));
    return {entry};
}

std::vector<Entry> dailyList(const tables::Tables& tables, const STCGetAllRoutineTask& reply) {
    std::vector<Entry> list = createHuodongBaseData(tables, Entry::kMonthlySignIn);
    for (const RoutineTaskInfo& activity : reply.activitys()) {
        const auto kind = std::ranges::find(kKinds, activity.activityid(), &KindOf::activityId);
        if (kind == std::end(kKinds)) continue;
        std::vector<const MemberRoutineConfition*> conditions;
        for (const auto& condition : reply.conditions()) {
            if (condition.activityid() == activity.activityid()) conditions.push_back(&condition);
        }
        std::vector<const MemberRoutineRecAward*> claims;
        for (const auto& claim : reply.receiveinfos()) {
            // A meal taken under activity 11 thus also marks the entry of activity 12, while
            // conditions are matched by the exact id.
            if (isOneActivity(claim.activityid(), activity.activityid())) claims.push_back(&claim);
        }
        for (Entry& entry : createHuodongBaseData(tables, kind->kind)) {
            fill(entry, activity.activityid(), conditions, claims);
            entry.startTime = activity.starttime();
            entry.endTime = activity.endtime();
            list.push_back(std::move(entry));
        }
    }
    for (Entry& entry : createHuodongBaseData(tables, Entry::kGiftCode)) list.push_back(std::move(entry));
    // Entries of equal rank, such as two springs, keep the order of the reply.
    std::ranges::stable_sort(list, {}, &Entry::sortRank);
    return list;
}

bool applyClaim(std::vector<Entry>& list, int activityId, int boxId) {
    const auto kind = std::ranges::find(kKinds, activityId, &KindOf::activityId);
    if (kind == std::end(kKinds)) return false;
    bool applied = false;
    for (Entry& entry : list) {
        if (entry.kind != kind->kind) continue;
        if (entry.kind == Entry::kLifeSpring) {
            // The spring is one, whichever of its activities runs.
            entry.isDrink = applied = true;
            continue;
        }
        Reward* row = rowOf(entry, boxId);
        if (!row) continue;
        // The casts give both branches the type `void`. A store row can be bought several times
        // and counts down; other rows are claimed once.
        entry.kind == Entry::kGeneralStore ? void(--row->leftTime) : void(row->isGet = true);
        applied = true;
    }
    return applied;
}

bool isDue(const Entry& entry, const Reward& row, int playerLevel) {
    if (row.isGet) return false;
    switch (entry.kind) {
        case Entry::kGrowthFund: return entry.isBuy && row.needLv <= playerLevel;
        // `totlePay` is in tenths and `needPay` in whole units: 305 gives 30, so a row of 30 is
        // due and one of 31 is not.
        case Entry::kRechargeGifts: return row.needPay <= entry.totlePay / 10;
        case Entry::kLimitedStage: return row.curCount >= row.conditionCount;
        // Store rows and VIP gifts are purchases, so they are not reported as prizes waiting.
        default: return false;
    }
}

bool hasPrizeToGet(const Entry& entry, int playerLevel) {
    return std::ranges::any_of(entry.rows, [&](const Reward& row) { return isDue(entry, row, playerLevel); });
}

std::string goalText(int conditionType) {
    static const std::map<int, std::string> goals{
        {4, "击杀精英怪"}, {5, "通关隐藏副本"}, {6, "探索宝箱"}, {7, "探索到事件"}, {8, "完成普通战斗"}};
    const auto goal = goals.find(conditionType);
    return goal == goals.end() ? std::string() : goal->second;
}

std::string money(std::int64_t tenths) {
    // 305 tenths print as "30.5" and 300 as "30".
    return fmt::format("{}", static_cast<double>(tenths) / 10);
}

} // namespace activities
