#pragma once

#include "tables/Award.h"

#include <string>
#include <vector>

namespace tables {

/// Something that an activity gives or sells. Only the conditions of that activity's type are set.
struct ActivityRow {
    int awardBoxID = 0; ///< What the server calls the row in claims and purchases.
    std::vector<Award> item;

    int needLv = 0;    ///< Growth fund.
    int needVipLv = 0; ///< VIP gift, with its two prices in diamonds.
    int origPrice = 0;
    int curPrice = 0;
    int totalRecharge = 0; ///< Cumulative gifts, in whole currency units.
    int sellCount = 0;     ///< Store: how often it can be bought, and for how many diamonds.
    int price = 0;
    int conditionType = 0; ///< Timed challenge: a routine-task condition of the protocol, and how often to meet it.
    int conditionCount = 0;

    static ActivityRow read(const Json& json);
};

/// What the activities hub knows of an activity without the server. Progress and claims are kept by the hub.
struct Activity {
    enum Type {
        kSevenDayWelfare = 1,
        kLevelRace = 3,
        kLaunchTopUp = 4,
        kArenaRace = 5,
        kForceSurge = 6,
        kGiftCode = 100,
        kSpringOfLife = 110,
        kMonthlySignIn = 130,
        kGrowthFund = 140,
        kVipDailyGift = 150,
        kCumulativeGifts = 160,
        kGeneralStore = 170,
        kTimedChallenge = 180,
    };

    int id = 0; ///< Its `Type`.
    std::string name;
    std::vector<ActivityRow> rows; ///< Empty where the server sends them.

    static Activity read(const Json& json);
};

} // namespace tables
