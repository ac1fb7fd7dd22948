#pragma once

#include "tables/Award.h"
#include "tables/Property.h"
#include "tables/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tables {

/// Worn gear goes into the slots 1 to 6: weapon, armour, cloak, ring, boots, head.
constexpr int kGearSlotCount = 6;
/// Tier material goes into the advance slots 1 to 4: weapon, armour, cloak, boots.
constexpr int kTierSlotCount = 4;

/// The template of a piece of equipment. Its ids never meet those of the skill cards, with which it shares `ARMING`.
struct Equipment {
    enum class Generation {
        TierMaterial = 1, ///< Consumed by a tier advance, after which its stats count for good.
        WornGear = 2      ///< Made for one class; can be strengthened.
    };

    int id = 0;
    std::string name;
    Generation arming = Generation::WornGear;
    int soldiertype = 0; ///< The class that may wear it; 0 on tier material.
    int type = 0;        ///< The slot.
    int openGrade = 0;   ///< The lowest hero level that may wear it.
    int character = 0;   ///< The quality, 1 to 7.
    std::string note;    ///< Empty: a piece is described by its stat lines.
    std::string pic;
    std::vector<Award> synthesis; ///< The ingredients; empty when it cannot be made.
    std::int64_t price = 0;       ///< In gold coins, unstrengthened.
    std::vector<Bonus> primarys;

    bool isWornGear() const { return arming == Generation::WornGear; }
    bool fits(int heroClass) const { return isWornGear() && soldiertype == heroClass; }
    std::string picturePath() const { return "newSource/newSource/commonResIcon/newArming/" + pic + ".png"; }
    std::string iconPath() const { return "newSource/newSource/commonResIcon/newArming/" + pic + "_icon.png"; }
};

int tierMaterialId(int heroClass, int quality, int slot);

/// A piece whose recipe names the item, or null. Of the six that share a part, the one with the highest id.
const Equipment* pieceMadeFrom(const Table<Equipment>& equipment, int itemId);

/// Expands the file's values for each class and slot into the pieces of every quality.
Table<Equipment> readEquipment(const Json& file);

} // namespace tables
