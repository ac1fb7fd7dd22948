#pragma once

#include "tables/Tables.h"

#include <cstdint>

namespace formulas {

/// A level and the experience gained since it was reached.
struct Progress {
    int grade = 1;
    std::int64_t exp = 0;

    bool operator==(const Progress&) const = default;
};

int playerLevelCap(const tables::Tables& tables);

/// At the level cap the experience is 0 and any more is dropped.
Progress addPlayerExp(const tables::Tables& tables, Progress player, std::int64_t gain);
/// A hero rises no higher than the player; there its experience stops one short of the next level.
Progress addHeroExp(const tables::Tables& tables, Progress hero, std::int64_t gain, int playerGrade);

/// What a hero needs to reach the player's level; 0 or less when it cannot be levelled.
std::int64_t expHeroMayTake(const tables::Tables& tables, Progress hero, int playerGrade);

} // namespace formulas
