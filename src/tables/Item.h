#pragma once

#include "tables/Award.h"
#include "tables/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tables {

struct Equipment;

/// The items that code names.
namespace item {
constexpr std::array<int, 3> kExpPotions{1, 2, 3};
constexpr int kSweepTicket = 786;
constexpr int kSkillStone = 10001;
constexpr int kStarStone = 10002;
constexpr int kTierStone = 10003;
} // namespace item

struct Item {
    int id = 0;
    std::string name;
    std::string note;
    std::string icon;
    std::string iconOpen; ///< Of a treasure box.
    int quite = 0;        ///< The quality, 1 to 7.
    std::string sbType;   ///< "money", "consumed", "Debris1" or "Debris2".
    int useType = 0;
    bool isUse = false;
    bool isSell = false;
    bool isCompound = false;      ///< It is a part of equipment: the bag composes it.
    bool hasCompoundMark = false; ///< The record names `isCompound` at all, as every part does: it shows as a fragment.
    std::int64_t price = 0;       ///< In gold coins.
    std::int64_t value = 0;       ///< The amount of its effect: experience, stamina or gold coins.
    std::vector<Award> synthesis; ///< The ingredients; empty when it cannot be made.

    bool isTreasureBox() const { return useType == 2; }
    bool isMoney() const { return sbType == "money"; }
    std::string iconPath() const { return "newSource/newSource/commonResIcon/" + icon; }
    std::string closedBoxPath() const { return "newSource/newSource/box/" + icon; }
    std::string openBoxPath() const { return "newSource/newSource/box/" + iconOpen; }
};

/// The file's items, and for each piece of worn gear that has a recipe, the part that is its own.
Table<Item> readItems(const Json& file, const Table<Equipment>& equipment);

} // namespace tables
