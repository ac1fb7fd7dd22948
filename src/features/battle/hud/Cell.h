#pragma once

#include "features/battle/model/Camp.h"

/// The cells of both camps counted together: 1 to 9 on the left, 10 to 18 on the right.
namespace battle::cell {

constexpr int kCount = 2 * kCellsPerCamp;

constexpr Camp camp(int cell) {
    return cell <= kCellsPerCamp ? Camp::Left : Camp::Right;
}

constexpr int location(int cell) {
    return (cell - 1) % kCellsPerCamp + 1;
}

constexpr int number(Camp camp, int location) {
    return camp == Camp::Right ? kCellsPerCamp + location : location;
}

constexpr engine::Vec2 position(int cell) {
    return getCardPos(camp(cell), location(cell));
}

} // namespace battle::cell
