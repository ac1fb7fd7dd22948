#pragma once

#include "engine/Geometry.h"

namespace battle {

/// The value is the direction in which a camp attacks. The player is on the left.
enum class Camp { Left = 1, Right = -1, Other = 0 };

/// A camp's cells are numbered from 1: down the column nearest the enemy, then down the middle and the rear one.
constexpr int kCellsPerCamp = 9;
constexpr float kCellPitch = 140;

constexpr float sign(Camp camp) {
    return static_cast<float>(camp);
}

constexpr bool isCell(int location) {
    return location >= 1 && location <= kCellsPerCamp;
}

/// 0 is the front.
constexpr int columnOf(int location) {
    return (location - 1) / 3;
}

/// 0 is the top.
constexpr int rowOf(int location) {
    return (location - 1) % 3;
}

/// The middle of a cell, from the centre of the screen.
constexpr engine::Vec2 getCardPos(Camp camp, int location) {
    const float away = 110 + kCellPitch * static_cast<float>(columnOf(location));
    return {camp == Camp::Left ? -away : away, 170 - kCellPitch * static_cast<float>(rowOf(location))};
}

} // namespace battle
