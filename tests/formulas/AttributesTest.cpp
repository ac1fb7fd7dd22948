/*
 * Checks how a hero's attributes are summed from level, tier, gear, stars and company, and how
 * such a sum becomes one fighting force. The fixture holds a single hero, kAthena at grade 10;
 * tests change its fields and read totals back through value() and force(). Changes pile up within
 * a test, so the order of its lines matters. The expected numbers come from the packaged tables
 * and move with their data.
 */
#include "formulas/Attributes.h"

#include "support/PackagedTables.h"
#include "tables/HeroTemplate.h"

#include <gmock/gmock.h>

namespace formulas {
namespace {

using namespace proto::property;
using support::packagedTables;

constexpr int kAthena = 600001;
constexpr int kMedusa = 600006;
constexpr int kAres = 600026;

class AttributesTest : public testing::Test {
protected:
    AttributesTest() {
        m_hero.templateId = kAthena;
        m_hero.grade = 10;
    }

    std::int64_t value(PropertyType type) const { return getGeneralAbilities(packagedTables(), m_hero).at(type); }
    std::int64_t force() const { return getGeneralfFightingForce(packagedTables(), m_hero); }

    HeroState m_hero;
};

TEST_F(AttributesTest, ABareHeroHasItsBaseFormulasAndZeroElsewhere) {
    const Attributes attributes = getGeneralAbilities(packagedTables(), m_hero);
    const Attributes expected{{SOLIDER, 560},     {PHY_ATK, 150},       {PHY_DEF, 11},     {MGC_DEF, 11},
                              {PARRY_FACTOR, 20}, {REBOUND_FACTOR, 80}, {CRIT_FACTOR, 11}, {SPEED, 4}};
    // Zeros are stored, not left out: 8 of the 29 entries are listed above, the other 21 must be
    // there with 0.
    EXPECT_EQ(attributes.size(), 29u);
    for (const auto& [type, amount] : attributes) EXPECT_EQ(amount, expected.contains(type) ? expected.at(type) : 0);
}

TEST_F(AttributesTest, ConsumedGearCountsBeforeTheTierFactorAndAllElseAfterIt) {
    m_hero.soldiersGrade = 3;
    EXPECT_EQ(value(SOLIDER), 2300); // (560 + 3 * (275 + 220)) * 1.12 + 10
    m_hero.skills[1] = 3;
    m_hero.armings = {40107};
    m_hero.newArmings = {{10005, 2}};
    m_hero.weapon = {{SOLIDER, 100}, {31, 999}};
    m_hero.star = 2;
    EXPECT_EQ(value(SOLIDER), 4605); // 2290.4 + 30 + 551 + (954 + 2 * 40) + 100 + 600
    m_hero.company = Company{{{kAres, 1}, {kMedusa, 1}}, {}};
    // The product is 5894.9, so the total is cut to 5894 rather than rounded up.
    EXPECT_EQ(value(SOLIDER), 5894); // 4605.4 * (1 + 0.14 + 0.14)
}

TEST_F(AttributesTest, ACardBondNeedsItsCardInTheCase) {
    m_hero.company = Company{{{508, 1}}, {}};
    EXPECT_EQ(value(PARRY_FACTOR), 20);
    m_hero.company = Company{{}, {{508, 1}}};
    EXPECT_EQ(value(PARRY_FACTOR), 22);
}

TEST_F(AttributesTest, OnlyTheStarUpsThatWerePassedCount) {
    m_hero.star = 3;
    EXPECT_EQ(value(INIT_ANGER), 25);
    EXPECT_EQ(value(PHY_DEF), 11);
    m_hero.star = 4;
    EXPECT_EQ(value(PHY_DEF), 12);
    // Star 11 and star 99 give the same sum: a star count past the last star-up adds nothing and
    // does not fail.
    m_hero.star = 11;
    const std::int64_t atTheTop = value(SOLIDER);
    m_hero.star = 99;
    EXPECT_EQ(value(SOLIDER), atTheTop);
}

TEST_F(AttributesTest, ThePreviewOfAnAdvanceIsWhatTheAdvanceGives) {
    m_hero.newArmings = {{10004, 5}};
    for (int tier = 0; tier < 18; ++tier) {
        m_hero.soldiersGrade = tier;
        m_hero.armings = packagedTables().getGeneralDataByKey(kAthena)->advanceTo(tier + 1)->equipWear;
        const Attributes preview = getNextsoldiersGradeAddValue(packagedTables(), m_hero);
        m_hero.soldiersGrade = tier + 1;
        // The advance uses up the worn armings, so they are cleared along with the step to the
        // next tier, while newArmings stay on. Leaving them would count them twice, once as
        // consumed and once as worn.
        m_hero.armings.clear();
        EXPECT_EQ(preview, getGeneralAbilities(packagedTables(), m_hero)) << tier;
    }
    // After the loop the hero stands at tier 18, where the preview has no advance to show and
    // equals the present values.
    EXPECT_EQ(getNextsoldiersGradeAddValue(packagedTables(), m_hero), getGeneralAbilities(packagedTables(), m_hero));
}

TEST_F(AttributesTest, TheLevelUpGainIsCutNotRounded) {
    const auto gain = [this](int grade, PropertyType type) {
        m_hero.grade = grade;
        return getNextGradeAddValue(packagedTables(), m_hero, type);
    };
    EXPECT_EQ(gain(1, CRIT_FACTOR), 1.1);
    EXPECT_EQ(gain(4, CRIT_FACTOR), 1.0);
    EXPECT_EQ(gain(4, SOLIDER), 30);
    EXPECT_EQ(gain(4, MGC_ATK), 0);
}

TEST_F(AttributesTest, FightingForceGrowsWithTheMainSkillAndSurvivesOddRecords) {
    EXPECT_EQ(force(), 31);
    m_hero.skills[tables::kMainSkillId] = 100;
    EXPECT_EQ(force(), 62);
    m_hero.skills.clear();
    m_hero.grade = 0;
    EXPECT_EQ(force(), 2);
    // An unknown template gives a force of 0 instead of failing.
    m_hero.templateId = 1;
    EXPECT_EQ(force(), 0);
}

TEST(FightingForce, ATieOfAttacksTakesTheMagicDefence) {
    Attributes attributes{{PHY_ATK, 100}, {MGC_ATK, 100},   {PHY_DEF, 0},
                          {MGC_DEF, 120}, {CRIT_FACTOR, 0}, {SOLIDER, 3000}};
    EXPECT_EQ(fightingForce(attributes, 10, 0), 200);
    // One more point of physical attack breaks the tie, and PHY_DEF 0 replaces MGC_DEF 120: the
    // force falls from 200 to 101.
    attributes[PHY_ATK] = 101;
    EXPECT_EQ(fightingForce(attributes, 10, 0), 101);
}

} // namespace
} // namespace formulas
