#pragma once

namespace formulas {

/// The energy that a skill card costs to play. A card that is only fragments costs nothing.
constexpr int getSkillUsePowerNum(int grade, int star) {
    return star == 0 ? 0 : grade - (star - 1);
}

} // namespace formulas
