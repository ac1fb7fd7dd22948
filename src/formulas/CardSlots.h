#pragma once

#include <algorithm>
#include <array>

namespace formulas {

/// The player level at which each slot of a card case opens.
inline constexpr std::array kCardSlotLevels{0, 0, 15, 30, 50};

constexpr int openCardSlots(int playerGrade) {
    return static_cast<int>(std::ranges::count_if(kCardSlotLevels, [=](int level) { return level <= playerGrade; }));
}

} // namespace formulas
