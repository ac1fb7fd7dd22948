/*
 * Loads the VIP levels, of which there must be at least one, and moves a player's standing up
 * them.
 */
#include "tables/VipLadder.h"

namespace tables {

VipLevel VipLevel::read(const Json& json) {
    return {json.get<std::int64_t>("value"), json.get<std::vector<std::string>>("text")};
}

VipLadder VipLadder::read(const Json& json) {
    VipLadder ladder{json.get<std::vector<VipLevel>>("levels"), json.get<int>("fontsSize")};
    json["levels"].require(!ladder.levels.empty(), "level 0 is missing");
    return ladder;
}

VipStanding VipLadder::addMerit(VipStanding standing, std::int64_t merit) const {
    standing.merit += merit;
    // With values 100 and 300 below the top, level 0 with merit 50 plus 400 becomes level 2 with
    // merit 50. A negative level is left alone.
    while (standing.level >= 0 && standing.level < maxVip() && standing.merit >= levels[standing.level].value) {
        standing.merit -= levels[standing.level].value;
        ++standing.level;
    }
    return standing;
}

} // namespace tables
