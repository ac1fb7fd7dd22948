#pragma once

#include "tables/Award.h"

#include <array>
#include <string>
#include <vector>

namespace tables {

/// What the daily activity points pay at one activity-reward level.
struct ActivityRewardLevel {
    static constexpr std::array kThresholds{10, 30, 50, 70, 80, 100};

    int id = 0;
    int grade = 0;                          ///< The player level needed to reach this level.
    int gold = 0;                           ///< Its price, in diamonds.
    std::vector<std::vector<Award>> groups; ///< One for each of the thresholds.

    static ActivityRewardLevel read(const Json& json);
};

/// The row of the timed stamina gift in the gift-box list.
struct StaminaGift {
    std::string title;
    std::string vals; ///< The description.
    Award gifs;

    static StaminaGift read(const Json& json);
};

struct FirstTopUpGift {
    std::vector<Award> awards;

    static FirstTopUpGift read(const Json& json) { return {json.as<std::vector<Award>>()}; }
};

} // namespace tables
