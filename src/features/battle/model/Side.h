#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "features/battle/model/Camp.h"

namespace battle {

/// Names a general or a hand card within one battle.
using UnitId = std::int64_t;

/// A general as it takes the field.
struct Unit {
    UnitId id = 0;
    Camp camp = Camp::Left;
    int location = 1;
    std::string pic; ///< The figure.
    std::string name;
    int soldiersGrade = 0; ///< The tier.
    int initstar = 0;
    int generalId = 0; ///< Selects what it says by itself; may be negated.
    int maxHP = 1;     ///< Above 0.
    int currHP = 0;
    int initMP = 0;
    int bossLV = 0;      ///< Above 1: a general in a boss's frame.
    bool isBoss = false; ///< The large figure of the opening battle.
};

struct HandCard {
    UnitId id = 0;
    int cardId = 0; ///< The template, which the tables may lack.
    int grade = 0;
    int star = 0;
    int initstar = 0;
    int usePowerNum = 0;
    bool isUse = false; ///< It has been played.
};

/// What a side pays its cards with.
struct Energy {
    int value = 0;
    int max = 10;

    bool isOkE(int cost) const { return value >= cost; }
    void addE(int amount) { value = static_cast<int>(std::min<std::int64_t>(std::int64_t{value} + amount, max)); }
    void subE(int amount) { value = std::max(value - std::max(amount, 0), 0); }
};

struct Side {
    std::string name;
    std::int64_t roleID = 0;
    std::map<int, Unit> campList;        ///< The starting line-up, by cell.
    std::vector<HandCard> skillCardData; ///< In the order of the hand; no id occurs twice.
    Energy energy;

    /// Null for a card that the side does not hold.
    HandCard* findCard(UnitId id) {
        const auto found = std::ranges::find(skillCardData, id, &HandCard::id);
        return found == skillCardData.end() ? nullptr : &*found;
    }
};

} // namespace battle
