/*
 * Checks the tables behind heroes: their attributes, skill tips, tier advances, bonds, star steps
 * and the corrections to their figures. Some tests walk all records to find one that breaks a
 * common rule, while others pin single heroes, chosen by id, to exact numbers. Several show that a
 * number and the text beside it are separate data, so neither may be derived from the other.
 */
#include "support/PackagedTables.h"
#include "tables/FigureFixes.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/StarUp.h"

#include <gmock/gmock.h>

#include <set>

namespace tables {
namespace {

using namespace proto::property;
using support::packagedTables;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int kAthena = 600001;
constexpr int kArtemis = 600005;
// This record cannot be live: it has no bonds, and the first test demands six of every open hero.
constexpr int kPlaceholder = 600013;

const HeroTemplate& hero(int id) {
    return packagedTables().generalDataInfo().at(id);
}

TEST(HeroTemplate, LiveHeroesAreCompleteAndAttackAsTheirClassDoes) {
    int live = 0;
    for (const HeroTemplate& record : packagedTables().generalDataInfo()) {
        if (!record.IsOpen) continue;
        SCOPED_TRACE(record.id);
        ++live;
        const bool isPhysical = packagedTables().soldierTypeDataInfo().at(record.soldierType).isPhysical();
        // The class decides the attack: a physical class has PHY_ATK and no MGC_ATK, any other
        // class the reverse. A hero with both or neither fails.
        EXPECT_EQ(record.abilities.contains(PHY_ATK), isPhysical);
        EXPECT_EQ(record.abilities.contains(MGC_ATK), !isPhysical);
        EXPECT_EQ(record.patch, 10 * record.initstar);
        EXPECT_EQ(record.Fetters.size(), 6u);
        EXPECT_EQ(record.stars.size(), 5u);
        EXPECT_NE(packagedTables().generalUpStarInfo().at(record.id).stepFrom(10), nullptr);
    }
    // The exact count also makes sure that the loop above did its checks; if no record were open,
    // it would skip them all and still pass.
    EXPECT_EQ(live, 24);
    EXPECT_EQ(packagedTables().generalDataInfo().size(), 29u);
}

TEST(HeroTemplate, APlaceholderHasUniformFormulasAndNowhereToGo) {
    const HeroTemplate& record = hero(kPlaceholder);
    EXPECT_EQ(record.abilities.at(MGC_DEF)(1, 0, 0), 510);
    EXPECT_EQ(record.abilities.at(SOLIDER)(1, 1, 1), 2010);
    // The amount and the text are separate values: 60 is what getPropertyValue yields as flat,
    // although the text speaks of 200.
    EXPECT_EQ(record.stars[2].getPropertyValue(2).flat, 60);
    EXPECT_EQ(record.stars[2].getPropertyValue(2).text, "英雄血量增加200");
    EXPECT_EQ(record.advanceTo(1), nullptr);
    EXPECT_TRUE(record.Fetters.empty());
    EXPECT_EQ(packagedTables().generalUpStarInfo().find(kPlaceholder), nullptr);
}

TEST(HeroTemplate, TheSkillTipGrowsWithItsLevelAndKeepsOneDecimal) {
    EXPECT_THAT(hero(kAthena).uniqueSkillTip.text(1), EndsWith("造成100.0%物理伤害"));
    // From level 1 to level 10 the tip rises from 100.0 to 118.0, which is 2 for each of the nine
    // levels between. The decimal is kept even when it is zero.
    EXPECT_THAT(hero(kAthena).uniqueSkillTip.text(10), HasSubstr("118.0%"));
    EXPECT_THAT(hero(600003).uniqueSkillTip.text(2), HasSubstr("86.7%"));
    EXPECT_DOUBLE_EQ(hero(600007).uniqueSkillTip.amount(3), 161.2);
    EXPECT_EQ(hero(600020).uniqueSkillTip.text(1), hero(600020).uniqueSkillTip.text(9));
    // A tip given as a plain string is fixed text: it comes back unchanged at any level, and the
    // %d in it is not filled in.
    EXPECT_EQ(Json::parse(R"("50%d")", "tip").as<SkillTip>().text(3), "50%d");
    // A tip of another form would leave the skill without its text.
    for (const char* other : {"5", R"([[100]])", R"([{"a": 1}])"}) {
        EXPECT_THROW(Json::parse(other, "tip").as<SkillTip>(), TableError) << other;
    }
}

TEST(HeroTemplate, TierAdvancesFollowTheClassAndTheLadder) {
    const HeroTemplate& archer = hero(kArtemis);
    // Within a tier the four pieces are 6 ids apart, and tier 4 repeats tier 3 with ids 100
    // higher.
    EXPECT_THAT(archer.advanceTo(3)->equipWear, ElementsAre(40003, 40009, 40015, 40021));
    EXPECT_THAT(archer.advanceTo(4)->equipWear, ElementsAre(40103, 40109, 40115, 40121));
    EXPECT_THAT(archer.advanceTo(1)->use,
                ElementsAre(Award{proto::award::ITEM, 10003, 50}, Award{proto::award::GENERAL, kArtemis, 1}));
    std::int64_t stones = 0;
    // The first entry of each advance holds the stones, 50 of them at tier 1, so entries must not
    // change places. Tiers 0 and 19 lie outside the ladder and give null.
    for (const TierAdvance& advance : archer.advances) stones += advance.use[0].value;
    EXPECT_EQ(stones, 39500);
    for (const int tier : {0, 19}) EXPECT_EQ(archer.advanceTo(tier), nullptr);
}

TEST(HeroTemplate, TheTierColourUnlocksAtMostFiveStarSkills) {
    // Tiers off the scale are accepted: -1 gives colour 0, and 25 gives the same colour 6 as 18.
    // Colour 6 still unlocks five skills, because a hero has no more than five.
    const std::tuple<int, int, std::size_t> cases[] = {{-1, 0, 0}, {2, 0, 0},  {3, 1, 1},
                                                       {15, 5, 5}, {18, 6, 5}, {25, 6, 5}};
    for (const auto& [tier, color, skills] : cases) {
        EXPECT_EQ(packagedTables().getGeneralUpQuarityDataInfoColorId(tier), color);
        EXPECT_EQ(hero(kAthena).starsAtColor(color).size(), skills);
    }
}

TEST(HeroBond, EveryMemberOfAGroupNamesAllTheOthers) {
    // The key is the carrier together with its partners. A set is sorted, so every member of a
    // group arrives at the same key: three heroes who name each other count 3 for one key of size
    // 3. If one of them lacked the bond, the count would be 2 and the last check would fail.
    std::map<std::set<int>, std::size_t> carriersOfGroup;
    for (const HeroTemplate& record : packagedTables().generalDataInfo()) {
        for (const HeroBond& bond : record.Fetters) {
            // A bond without partner heroes forms no group and would only add a key with the
            // carrier alone.
            if (bond.hreo_fetter.empty()) continue;
            std::set<int> group{record.id};
            for (const Partner& partner : bond.hreo_fetter) {
                group.insert(partner.templateId);
                EXPECT_THAT(bond.note, HasSubstr(hero(partner.templateId).name));
            }
            ++carriersOfGroup[group];
        }
    }
    EXPECT_EQ(carriersOfGroup.size(), 51u);
    for (const auto& [group, carriers] : carriersOfGroup) EXPECT_EQ(carriers, group.size()) << *group.begin();
}

TEST(HeroBond, TheEffectThatCountsMayDifferFromTheNote) {
    const HeroBond& bond = hero(kArtemis).Fetters[0];
    EXPECT_EQ(bond.name(), "血亲之源");
    EXPECT_THAT(bond.note, EndsWith("攻击+17%"));
    // The note promises attack, yet the value that counts raises PHY_DEF. Calculations have to use
    // getPropValue and not the wording.
    EXPECT_EQ(bond.getPropValue.type, PHY_DEF);
    EXPECT_EQ(bond.getPropValue.percent, 0.17);
}

TEST(StarUp, GatesAndStepsExistFromStarOneToTen) {
    const StarUpSteps& steps = packagedTables().generalUpStarInfo().at(kAthena);
    EXPECT_EQ(steps.stepFrom(2)->fragment, 15);
    EXPECT_EQ(steps.stepFrom(3)->needItem.at(0).count, 150);
    EXPECT_EQ(packagedTables().upStarConditon().at(4).gold, 400000);
    // Stars 0 and 11 are the nearest ones outside the range, and both tables answer them with
    // null.
    for (const int star : {0, 11}) {
        EXPECT_EQ(steps.stepFrom(star), nullptr);
        EXPECT_EQ(packagedTables().upStarConditon().find(star), nullptr);
    }
}

TEST(FigureFixes, ListedFiguresAreCorrectedAndOthersStandAsDrawn) {
    const FigureFixes& fixes = packagedTables().figureFixes();
    EXPECT_TRUE(fixes.generalFlip("meidusha"));
    EXPECT_EQ(fixes.generalPoint("erlangshen"), (Point{65, 96}));
    // Fixes are listed under the name without its level, so luxifaLV3 has to go through baseName
    // before the lookup.
    EXPECT_FLOAT_EQ(fixes.generalScale(FigureFixes::baseName("luxifaLV3")), 0.9f);
    EXPECT_EQ(FigureFixes::baseName("LV"), "");
    // A figure that is not listed gets defaults: no flip, scale 1 and the point {65, 86}.
    EXPECT_FALSE(fixes.generalFlip("zhousi"));
    EXPECT_EQ(fixes.generalScale("zhousi"), 1);
    EXPECT_EQ(fixes.generalPoint("zhousi"), (Point{65, 86}));
}

} // namespace
} // namespace tables
