#pragma once

#include "tables/Table.h"

#include <cstdint>

namespace tables {

/// One tier of a hero.
struct Tier {
    int id = 0;
    int curColorId = 0;

    // To leave this tier.
    int nextGrage = 0;         ///< The hero's level.
    std::int64_t needGold = 0; ///< Gold coins.

    // To reach it; each hero template holds these as its `equipWear` and `use` lists.
    int stones = 0;
    int fragments = 0;
    int gearQuality = 0;

    static Tier read(const Json& json);
};

/// The tiers from 0 to `max`.
class TierTable {
public:
    static TierTable read(const Json& json);

    int max() const { return static_cast<int>(m_tiers.size()) - 1; }
    /// A tier beyond either end is taken as that end.
    const Tier& row(int tier) const;

private:
    Table<Tier> m_tiers;
};

} // namespace tables
