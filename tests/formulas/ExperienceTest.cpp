/*
 * Checks how experience turns into levels for the player and for heroes, whose level is bounded by
 * the player's. Each call takes a level with its progress and returns the new pair, so no state is
 * shared between cases.
 */
#include "formulas/Experience.h"

#include "support/PackagedTables.h"

#include <gtest/gtest.h>

namespace formulas {
namespace {

using support::packagedTables;

TEST(Experience, ThePlayerPaysRowAfterRowUpToTheCap) {
    const std::tuple<Progress, std::int64_t, Progress> cases[] = {
        {{1, 0}, 19, {1, 19}},
        {{1, 19}, 1, {2, 0}},
        {{1, 5}, 90, {4, 5}},
        {{79, 456999}, 1, {80, 0}},
        {{80, 0}, 500, {80, 0}},
        {{1, 0}, 5'000'000'000, {80, 0}},
        // Level 0 pays the first row once for itself and once for level 1.
        {{0, 0}, 19, {0, 19}},
        {{0, 0}, 40, {2, 0}},
        {{0, 5}, 30, {1, 15}},
        // A loss stays inside the level, below 0 if need be.
        {{3, 5}, -10, {3, -5}}};
    for (const auto& [before, gain, after] : cases) {
        EXPECT_EQ(addPlayerExp(packagedTables(), before, gain), after) << before.grade << " + " << gain;
    }
}

TEST(Experience, AHeroStopsAtThePlayersLevel) {
    EXPECT_EQ(addHeroExp(packagedTables(), {1, 0}, 45, 10), (Progress{3, 5}));
    // The hero is held one point short of the 50 that level 3 takes, and the rest of the 2000 is
    // lost. At level 80, the top, the progress is 0 instead.
    EXPECT_EQ(addHeroExp(packagedTables(), {1, 0}, 2000, 3), (Progress{3, 49}));
    EXPECT_EQ(addHeroExp(packagedTables(), {79, 0}, 700000, 80), (Progress{80, 0}));
}

TEST(Experience, WhatAHeroMayTakeBringsItExactlyToThePlayersLevel) {
    const Progress hero{2, 7};
    for (const int playerGrade : {3, 46, 80}) {
        // The 7 points already held count towards the room, else the hero would overshoot
        // {playerGrade, 0}.
        const std::int64_t room = expHeroMayTake(packagedTables(), hero, playerGrade);
        EXPECT_EQ(addHeroExp(packagedTables(), hero, room, playerGrade), (Progress{playerGrade, 0}));
    }
    EXPECT_LE(expHeroMayTake(packagedTables(), hero, 2), 0);
}

} // namespace
} // namespace formulas
