/*
 * Checks the sums around a piece of gear: the stats that strengthening adds, what the steps cost,
 * what a sale returns, and when one piece is better than another. The functions take an item id
 * with its level and look the rest up in the packaged tables.
 */
#include "formulas/Gear.h"

#include "support/PackagedTables.h"
#include "tables/EquipGrow.h"

#include <gmock/gmock.h>

#include <limits>

namespace formulas {
namespace {

using support::packagedTables;
using tables::Bonus;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

constexpr int kWhiteSword = 10004;
constexpr int kRedSword = 10064;

TEST(Gear, StrengtheningRaisesOnlyTheStatsThatAPieceHas) {
    EXPECT_THAT(getUpArmingAbilities(packagedTables(), {kWhiteSword, 10}), ElementsAre(Field(&Bonus::flat, 174)));
    EXPECT_THAT(getUpArmingAbilities(packagedTables(), {kRedSword, 10}), IsEmpty());
    // An item id that the tables lack gives no bonuses rather than an error.
    EXPECT_THAT(getUpArmingAbilities(packagedTables(), {1, 10}), IsEmpty());
    const tables::EquipGrow& grow = packagedTables().equipGrow();
    for (const int quality : {0, 7}) EXPECT_EQ(grow.getUpPorp(quality, proto::property::PHY_ATK), 0);
    EXPECT_EQ(grow.getUpPorp(1, proto::property::SPEED), 0);
}

TEST(Gear, CostsRiseByLevelAndFourFifthsComeBackOnSale) {
    EXPECT_EQ(strengthenCost(packagedTables(), {kWhiteSword, 4}, 1), 1235);
    // Five steps from level 0 cost 5 * 115 + 280 * (0 + 1 + 2 + 3 + 4) = 3375.
    EXPECT_EQ(strengthenCost(packagedTables(), {kWhiteSword, 0}, 5), 3375);
    EXPECT_EQ(strengthenCost(packagedTables(), {kRedSword, 1}, 1), 205 + 1120);
    EXPECT_EQ(saleValue(packagedTables(), {kWhiteSword, 0}), 1000);
    // The one step cost 115, and four fifths of it, 92, join the base value of 1000.
    EXPECT_EQ(saleValue(packagedTables(), {kWhiteSword, 1}), 1092);
}

TEST(Gear, SumsForLevelsAtTheEndsOfTheRangeAreWholeOrHeldAtTheLargestAmount) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    // A white piece's step from level L costs 115 + 280 L.
    constexpr std::int64_t kTopStep = 115 + 280 * std::int64_t{kMost};
    EXPECT_EQ(strengthenCost(packagedTables(), {kWhiteSword, kMost}, 1), kTopStep);
    EXPECT_EQ(strengthenCost(packagedTables(), {kWhiteSword, kMost}, 5), 5 * kTopStep + 280 * (1 + 2 + 3 + 4));
    // 115 g + 140 g (g - 1) spent on g levels, four fifths of it back.
    EXPECT_EQ(saleValue(packagedTables(), {kWhiteSword, 100'000'000}), 1000 + 1'119'999'998'000'000'000);
    // About 140 g * g is far beyond 64 bits here, so the sum stops at the largest amount instead
    // of wrapping. A negative level has cost nothing and returns the base value alone.
    EXPECT_EQ(saleValue(packagedTables(), {kWhiteSword, kMost}), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(saleValue(packagedTables(), {kWhiteSword, kLeast}), 1000);
}

TEST(Gear, ABetterPieceFitsTheSameSlotClassAndLevel) {
    const auto isBetter = [](int candidate, int heroGrade) {
        const auto& equipment = packagedTables().equipDataInfo();
        return isBetterGear(equipment.at(candidate), equipment.at(kWhiteSword), heroGrade, 1);
    };
    EXPECT_TRUE(isBetter(10014, 22));
    EXPECT_FALSE(isBetter(10014, 21));
    // The white sword itself is in the list, as a piece is not better than its equal. Grade 80
    // keeps the hero's level from being the reason for a refusal.
    for (const int other : {kWhiteSword, 10114, 10011, 40101}) EXPECT_FALSE(isBetter(other, 80)) << other;
}

} // namespace
} // namespace formulas
