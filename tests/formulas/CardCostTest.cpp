/*
 * Checks a card's cost, grade - (star - 1) held within the range of int, and the cost to play it,
 * which is 0 at star 0 and otherwise the same.
 */
#include "formulas/CardCost.h"

#include <gtest/gtest.h>

#include <limits>

namespace formulas {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(CardCost, EachStarBeyondTheFirstTakesOneOffTheGradeAndFragmentsCostNothingToPlay) {
    struct Case {
        int grade, star, cost, toPlay;
    } cases[]{
        {5, 1, 5, 5},
        {5, 3, 3, 3},
        {5, 0, 6, 0},
        {0, 0, 1, 0},
        // Whatever a record from outside holds stays within the range of the cost.
        {kMost, 0, kMost, 0},
        {kMost, -1, kMost, kMost},
        {kLeast, 2, kLeast, kLeast},
        {0, kLeast, kMost, kMost},
    };
    // Grade 5 at star 3 costs 5 - 2 = 3. Star -1 is not a fragment: it pays the full, capped cost.
    for (const auto& [grade, star, cost, toPlay] : cases) {
        SCOPED_TRACE(testing::Message() << grade << " " << star);
        EXPECT_EQ(energyCost(grade, star), cost);
        EXPECT_EQ(getSkillUsePowerNum(grade, star), toPlay);
    }
}

} // namespace
} // namespace formulas
