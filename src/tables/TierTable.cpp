/*
 * Loads the hero tiers and refuses a table with holes, so that `row` can clamp any number and
 * still land on a record.
 */
#include "tables/TierTable.h"

#include <algorithm>

namespace tables {

Tier Tier::read(const Json& json) {
    Tier tier;
    json.read("curColorId", tier.curColorId);
    json.read("nextGrage", tier.nextGrage);
    json.read("needGold", tier.needGold);
    json.readOptional("stones", tier.stones);
    json.readOptional("fragments", tier.fragments);
    json.readOptional("gearQuality", tier.gearQuality);
    return tier;
}

TierTable TierTable::read(const Json& json) {
    TierTable table;
    table.m_tiers = Table<Tier>::read(json);
    json.require(table.m_tiers.find(0), "tier 0 is missing");
    // `max` comes from the row count: ids 0, 1, 2, 3, 7 give 4, and the missing tier 4 is caught
    // here.
    for (int tier = 1; tier <= table.max(); ++tier) json.require(table.m_tiers.find(tier), "the tiers have a gap");
    return table;
}

const Tier& TierTable::row(int tier) const {
    return m_tiers.at(std::clamp(tier, 0, max()));
}

} // namespace tables
