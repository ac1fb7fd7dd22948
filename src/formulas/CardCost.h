#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace formulas {

/// The energy that a skill card of this grade and star costs, as its notes word it: each star beyond the first takes
/// one off the grade. Taken wide: grades and stars may come from outside.
constexpr int energyCost(int grade, int star) {
    const std::int64_t cost = std::int64_t{grade} - star + 1;
    return static_cast<int>(
        std::clamp<std::int64_t>(cost, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The energy that a skill card costs to play. A card that is only fragments costs nothing.
constexpr int getSkillUsePowerNum(int grade, int star) {
    return star == 0 ? 0 : energyCost(grade, star);
}

} // namespace formulas
