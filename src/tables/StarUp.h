#pragma once

#include "tables/ItemCount.h"
#include "tables/Property.h"
#include "tables/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tables {

struct HeroTemplate;

/// What every hero needs to leave a star.
struct StarGate {
    int id = 0; ///< The hero's current star.
    int needLv = 0;
    std::int64_t gold = 0; ///< Gold coins.

    static StarGate read(const Json& json) {
        return {.needLv = json.get<int>("needLv"), .gold = json.get<std::int64_t>("gold")};
    }
};

struct StarUpBonus {
    std::string describ;
    PropertyType attribute = proto::property::SOLIDER;
    int value = 0; ///< A flat amount, or a whole percent.
    bool isPercentage = false;
};

struct StarUpStep {
    int fragment = 0;
    std::vector<ItemCount> needItem;
    std::vector<StarUpBonus> addAttribute;
};

/// The star-ups of one hero template.
struct StarUpSteps {
    int id = 0;
    std::vector<StarUpStep> steps; ///< The first one leads from star 1 to star 2.

    /// Null at the top star, and for a hero held as fragments only.
    const StarUpStep* stepFrom(int star) const {
        return star >= 1 && star <= std::ssize(steps) ? &steps[star - 1] : nullptr;
    }
};

/// Every live hero gets the common costs with the bonuses of its class.
Table<StarUpSteps> readStarUps(const Json& file, const Table<HeroTemplate>& heroes);

} // namespace tables
