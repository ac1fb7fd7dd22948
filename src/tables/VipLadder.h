#pragma once

#include "tables/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tables {

struct VipLevel {
    std::int64_t value = 0;        ///< The merit that lifts a player to the next level.
    std::vector<std::string> text; ///< The lines of the privilege page.

    static VipLevel read(const Json& json);
};

/// Where a player stands on the ladder. Merit (VIP experience) is counted inside the level.
struct VipStanding {
    int level = 0;
    std::int64_t merit = 0;

    bool operator==(const VipStanding&) const = default;
};

struct VipLadder {
    std::vector<VipLevel> levels; ///< From level 0.
    int fontsSize = 0;            ///< Of the privilege lines.

    static VipLadder read(const Json& json);

    int maxVip() const { return static_cast<int>(levels.size()) - 1; }
    /// Pays for as many levels as the merit allows. A loss never lowers the level; at the top, merit keeps growing.
    VipStanding addMerit(VipStanding standing, std::int64_t merit) const;
};

} // namespace tables
