#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace formulas {

/// The energy that a skill card costs to play. A card that is only fragments costs nothing.
constexpr int getSkillUsePowerNum(int grade, int star) {
    if (star == 0) return 0;
    // Taken wide: grades and stars may come from outside.
    const std::int64_t cost = std::int64_t{grade} - star + 1;
    return static_cast<int>(
        std::clamp<std::int64_t>(cost, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace formulas
