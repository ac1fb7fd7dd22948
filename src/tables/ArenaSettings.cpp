/*
 * Loads the arena's reward bands and reset prices, then answers lookups by rank and by resets
 * left.
 */
#include "tables/ArenaSettings.h"

#include <algorithm>

namespace tables {

RankBand RankBand::read(const Json& json) {
    RankBand band;
    json.read("minRank", band.minRank);
    json.read("maxRank", band.maxRank);
    json.read("awards", band.awards);
    return band;
}

ArenaSettings ArenaSettings::read(const Json& json) {
    ArenaSettings arena;
    json.read("bands", arena.bands);
    json.read("vipReset", arena.vipReset);
    json.read("reset", arena.reset);
    // `resetPrice` indexes both lists without a check of its own: its clamp needs at least one VIP
    // entry, and entry 0 of `reset` is its fallback.
    json.require(!arena.vipReset.empty() && !arena.reset.empty(), "expected reset counts and prices");
    return arena;
}

const RankBand* ArenaSettings::bandOf(int rank) const {
    for (const RankBand& band : bands) {
        if (band.minRank <= rank && rank <= band.maxRank) return &band;
    }
    return nullptr;
}

int ArenaSettings::resetPrice(int vipLevel, int resetsLeft) const {
    const int perDay = vipReset[std::clamp(vipLevel, 0, static_cast<int>(vipReset.size()) - 1)];
    // With 5 resets a day and 3 left, the next one is number 5 - 3 + 1 = 3.
    const int ordinal = perDay - resetsLeft + 1;
    return reset[ordinal > 0 && ordinal < std::ssize(reset) ? ordinal : 0];
}

} // namespace tables
