/*
 * Builds the equipment table from compact per-class and per-slot values instead of one record for
 * each piece. `readEquipment` makes a `Family` for each class and slot and asks it for every
 * quality; ids and recipes are computed, while names, prices and stats come from the file. Recipes
 * refer to other pieces by computed id, so the id formulas must stay in step with each other.
 */
#include "tables/Equipment.h"

#include "tables/HeroClass.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace tables {

namespace {

constexpr int kQualityCount = 7;
constexpr int kLastQualityWithStats = 6; // The one above also borrows its pictures.
constexpr int kFirstGearQualityWithRecipe = 3;

struct Slot {
    const char* name;
    int gearType;
    int gearDigit; ///< The last digit of worn gear's ids.
    int tierType;  ///< 0: no tier material.
};

// The id digit differs from the slot number: a cloak is slot 3 but its ids end in 2. Tier slots
// count 1 to 4 and skip ring and head.
constexpr std::array<Slot, kGearSlotCount> kSlots{{{"weapon", 1, 4, 1},
                                                   {"armour", 2, 1, 2},
                                                   {"cloak", 3, 2, 3},
                                                   {"ring", 4, 6, 0},
                                                   {"boots", 5, 3, 4},
                                                   {"head", 6, 5, 0}}};

/// The pieces of one class and slot.
class Family {
public:
    Family(const Json& file, int heroClass, const Slot& slot)
        : m_file(file),
          m_classJson(file["classes"][fmt::format("key_{}", heroClass)]),
          m_slotJson(m_classJson[slot.name]),
          m_class(heroClass),
          m_slot(slot) {}

    Equipment wornGear(int quality) const {
        Equipment piece = common(quality, "wornSeries", "worn");
        // A weapon of quality 3 for class 2 has digits 10 * 2 + 4 = 24 and the id 10000 + 100 + 24
        // = 10124.
        const int digits = 10 * (quality - 1) + m_slot.gearDigit;
        piece.id = 10000 + 100 * (m_class - 1) + digits;
        piece.arming = Equipment::Generation::WornGear;
        piece.soldiertype = m_class;
        piece.type = m_slot.gearType;
        piece.openGrade = m_file["openGrade"][m_slot.name].at(quality - 1).as<int>();
        if (quality >= kFirstGearQualityWithRecipe) {
            // That weapon takes four of item 20124, which belongs to its class, and one of 30024,
            // whose id leaves the class out and so is shared by all classes.
            piece.synthesis = {{proto::award::ITEM, piece.id + 10000, 2 * (quality - 1)},
                               {proto::award::ITEM, 30000 + digits, 1}};
        }
        return piece;
    }

    Equipment tierMaterial(int quality) const {
        Equipment piece = common(quality, "tierSeries", "tier");
        piece.id = tierMaterialId(m_class, quality, m_slot.tierType);
        piece.arming = Equipment::Generation::TierMaterial;
        // Set before the recipe below, which reads it as the slot.
        piece.type = m_slot.tierType;
        piece.openGrade = 1;
        if (quality > 1) {
            // The last class wraps round to class 1. A weapon material of quality 3 for class 1
            // takes 40101 from its own class and 40102 from class 2.
            const int nextClass = m_class % HeroClass::kCount + 1;
            piece.synthesis = {{proto::award::ARMING, tierMaterialId(m_class, quality - 1, piece.type), 1},
                               {proto::award::ARMING, tierMaterialId(nextClass, quality - 1, piece.type), 1}};
        }
        return piece;
    }

private:
    /// A piece's name is its series and the slot's noun.
    std::string seriesOf(std::string_view series, int quality) const {
        return m_classJson[series].at(quality - 1).as<std::string>();
    }
    std::string nounOf() const { return m_slotJson.get<std::string>("noun"); }

    Equipment common(int quality, std::string_view series, std::string_view stats) const {
        Equipment piece;
        piece.name = seriesOf(series, quality) + nounOf();
        piece.character = quality;
        // Quality 7 uses the picture ending in 6.
        piece.pic = m_slotJson.get<std::string>("pic") + std::to_string(std::min(quality, kLastQualityWithStats));
        piece.price = m_file["price"].at(quality - 1).as<std::int64_t>();
        // Stat lists need only six values and quality 7 has no stats, but series, prices and
        // grades need an entry for all seven qualities.
        if (quality <= kLastQualityWithStats) {
            for (const Json& line : m_slotJson[stats].items()) piece.primarys.push_back(statLine(line, quality));
        }
        return piece;
    }

    /// A line is written [attribute, [its value at each quality]].
    Bonus statLine(const Json& line, int quality) const {
        const int value = line.at(1).at(quality - 1).as<int>();
        const auto label = m_file["labels"].get<std::string>(line.at(0).as<std::string>());
        return {readPropertyType(line.at(0)), static_cast<double>(value), 0, label + std::to_string(value)};
    }

    Json m_file;
    // Must stay declared before `m_slotJson`, which is initialised from it.
    Json m_classJson;
    Json m_slotJson;
    int m_class;
    Slot m_slot;
};

} // namespace

int tierMaterialId(int heroClass, int quality, int slot) {
    return 40000 + 100 * (quality - 1) + HeroClass::kCount * (slot - 1) + heroClass;
}

const Equipment* pieceMadeFrom(const Table<Equipment>& equipment, int itemId) {
    const Equipment* found = nullptr;
    for (const Equipment& piece : equipment) {
        // The search goes on after a match, so the last piece in table order wins. Only the id is
        // compared, not the kind of ingredient, so tier material ids are found too.
        if (std::ranges::count(piece.synthesis, itemId, &Award::subValue) > 0) found = &piece;
    }
    return found;
}

Table<Equipment> readEquipment(const Json& file) {
    std::vector<Equipment> pieces;
    for (int heroClass = 1; heroClass <= HeroClass::kCount; ++heroClass) {
        for (const Slot& slot : kSlots) {
            const Family family(file, heroClass, slot);
            for (int quality = 1; quality <= kQualityCount; ++quality) {
                pieces.push_back(family.wornGear(quality));
                // Each class gets 42 pieces of worn gear, but only 28 tier materials because two
                // slots have none.
                if (slot.tierType != 0) pieces.push_back(family.tierMaterial(quality));
            }
        }
    }
    return Table(std::move(pieces));
}

} // namespace tables
