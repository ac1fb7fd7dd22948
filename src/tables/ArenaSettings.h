#pragma once

#include "tables/Award.h"
#include "tables/Table.h"

#include <vector>

namespace tables {

/// The ranks that earn one reward. Band `id - 1` is the next better one.
struct RankBand {
    int id = 0;
    int minRank = 0;
    int maxRank = 0;
    std::vector<Award> awards;

    static RankBand read(const Json& json);
};

struct ArenaSettings {
    Table<RankBand> bands;
    std::vector<int> vipReset; ///< The resets a day, by VIP level.
    std::vector<int> reset;    ///< The diamonds for the n-th reset of the day; entry 0 prices any other.

    static ArenaSettings read(const Json& json);

    /// Null for a rank outside every band.
    const RankBand* bandOf(int rank) const;
    int resetPrice(int vipLevel, int resetsLeft) const;
};

} // namespace tables
