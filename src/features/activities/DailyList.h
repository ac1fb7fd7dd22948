#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/Award.h"

namespace proto::routineTask {
class STCGetAllRoutineTask;
}
namespace tables {
class Tables;
}

namespace activities {

/// A row of an activity's page: what it gives or sells and what it takes. Only the fields of its activity's kind
/// mean anything.
struct Reward {
    int awardBoxID = 0;
    std::vector<tables::Award> awards;
    bool isGet = false; ///< Claimed, or bought.

    int needLv = 0; ///< Growth fund.
    int vipLv = 0;  ///< VIP daily gift, with its two prices in diamonds.
    int origPrice = 0;
    int curPrice = 0;
    int needPay = 0;   ///< Recharge gifts, in currency units.
    int sellCount = 0; ///< General store: how many are sold, how many are left and for how many diamonds.
    int leftTime = 0;
    int price = 0;
    int conditionType = 0; ///< Limited-time stage: a goal of the daily activities' kinds, and how far it has come.
    int conditionCount = 0;
    int curCount = 0;

    // The launch activities.
    int startRank = 0; ///< Ranking rewards: the ranks the row pays, first and last.
    int endRank = 0;
    int getID = 0; ///< Battle-power surge: the goal's id, with what it asks of the player's heroes or skill cards.
    struct Condition {
        int type = 0; ///< 1 heroes, 2 skill cards.
        int count = 0;
        int quality = 0;
    };
    std::vector<Condition> conditions;
};

/// One row of the activities list.
struct Entry {
    enum Kind {
        kSevenDay = 1,
        kLevelRanking = 3,
        kLaunchRecharge = 4,
        kArenaRanking = 5,
        kBattlePower = 6,
        kGiftCode = 100,
        kLifeSpring = 110,
        kMonthlySignIn = 130,
        kGrowthFund = 140,
        kVipDailyGift = 150,
        kRechargeGifts = 160,
        kGeneralStore = 170,
        kLimitedStage = 180,
    };

    int kind = -1;
    std::string name = "活动类型";
    int state = 1; ///< Picks the row's state picture.
    int sortRank = 0;
    std::int64_t startTime = 0; ///< The period of a daily activity, in milliseconds since the epoch; else 0.
    std::int64_t endTime = 0;
    std::vector<Reward> rows;

    int totlePay = 0;     ///< Recharge gifts: the player's recharge total, ten to the currency unit.
    bool isBuy = false;   ///< Growth fund.
    bool isDrink = false; ///< Life spring: this meal has been taken.
    int boxID = 0;
    int activityID = 0;

    int day = 0;         ///< A day of the seven-day welfare, from 1.
    std::string content; ///< Ranking rewards: what the page explains.
};

/// The entry of a kind as the settings describe it, before the player's progress; none for a kind without a row.
std::vector<Entry> createHuodongBaseData(const tables::Tables& tables, int kind);

/// The daily list of the server's running activities: the sign-in first, the gift code last, ordered by rank.
std::vector<Entry> dailyList(const tables::Tables& tables, const proto::routineTask::STCGetAllRoutineTask& reply);

/// Applies a successful claim of box `boxId` of a daily activity. False when nothing matched.
bool applyClaim(std::vector<Entry>& list, int activityId, int boxId);

/// Whether the row of a growth fund bought, of the recharge gifts or of the limited-time stage can be claimed now.
bool isDue(const Entry& entry, const Reward& row, int playerLevel);
/// Whether the entry has a row to claim.
bool hasPrizeToGet(const Entry& entry, int playerLevel);

/// The goal of a limited-time stage row, as "击杀精英怪"; empty for an unknown kind.
std::string goalText(int conditionType);

/// A recharge amount kept in tenths of the currency unit, as it prints: whole amounts without a fraction, others with
/// their tenths.
std::string money(std::int64_t tenths);

} // namespace activities
