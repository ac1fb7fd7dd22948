/*
 * Moves players and heroes up their experience ladders. Both share one climbing loop, but differ
 * in the ladder, the ceiling and what becomes of surplus experience.
 */
#include "formulas/Experience.h"

#include "tables/ExpLadder.h"

#include <algorithm>

namespace formulas {

namespace {

/// Levels below `lowestRow` pay that row.
Progress climb(const tables::ExpLadder& ladder, Progress progress, std::int64_t gain, int highestGrade,
               int lowestRow = 0) {
    progress.exp += gain;
    // One gain can pass several levels: 150 points against rows of 60 and 80 climb twice and leave
    // 10. Meeting a row exactly also climbs, leaving 0.
    while (progress.grade < highestGrade) {
        const std::optional<std::int64_t> needed = ladder.exp(std::max(progress.grade, lowestRow));
        if (!needed || progress.exp < *needed) break;
        progress.exp -= *needed;
        ++progress.grade;
    }
    return progress;
}

} // namespace

int playerLevelCap(const tables::Tables& tables) {
    return tables.experienceDataInfo().size();
}

Progress addPlayerExp(const tables::Tables& tables, Progress player, std::int64_t gain) {
    // A player of level 0 pays the first row, like one of level 1.
    player = climb(tables.experienceDataInfo(), player, gain, playerLevelCap(tables), 1);
    if (player.grade >= playerLevelCap(tables)) player.exp = 0;
    return player;
}

Progress addHeroExp(const tables::Tables& tables, Progress hero, std::int64_t gain, int playerGrade) {
    hero = climb(tables.expDataInfo(), hero, gain, playerGrade);
    const std::optional<std::int64_t> needed = tables.expDataInfo().exp(hero.grade);
    // Only a hero stopped by the player's level can still hold a full row here; without a row
    // there is nothing to fill.
    hero.exp = needed ? std::min(hero.exp, *needed - 1) : 0;
    return hero;
}

std::int64_t expHeroMayTake(const tables::Tables& tables, Progress hero, int playerGrade) {
    // Experience already held counts toward the climb, so a hero at the player's level gets 0 or
    // less.
    std::int64_t total = -hero.exp;
    for (int grade = hero.grade; grade < playerGrade; ++grade) total += tables.expDataInfo().exp(grade).value_or(0);
    return total;
}

} // namespace formulas
