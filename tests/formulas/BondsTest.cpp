/*
 * Checks the two bond rules: whether the wanted partners are present with enough stars, and which
 * bonds of a skill card a company opens.
 */
#include "formulas/Bonds.h"

#include "support/PackagedTables.h"

#include <gmock/gmock.h>

namespace formulas {
namespace {

using Partners = std::vector<tables::Partner>;

TEST(Bonds, EveryPartnerMustBePresentWithEnoughStars) {
    // The last two rows hold the same partners in a different order: when an id occurs twice, its
    // first entry decides, so 1 star before 4 fails a wish for 3.
    const std::tuple<Partners, Partners, bool> cases[] = {{{}, {}, true},
                                                          {{{7, 1}}, {{7, 2}}, true},
                                                          {{{7, 1}}, {{7, 0}}, false},
                                                          {{{7, 1}, {8, 1}}, {{7, 1}, {9, 1}}, false},
                                                          {{{7, 3}}, {{7, 1}, {7, 4}}, false},
                                                          {{{7, 3}}, {{7, 4}, {7, 1}}, true}};
    for (const auto& [wanted, present, isMet] : cases) EXPECT_EQ(isGeneralOneFetter(wanted, present), isMet);
}

TEST(Bonds, AComposedCardReportsTheBondsOfItsTemplateOnly) {
    const tables::SkillCard& sheep = *support::packagedTables().getSkillCardDataByKey(500022);
    const Company withZeus{{{600032, 1}}, {}};
    // The sheep's card has no bonds 1 and 4.
    const std::map<int, bool> expected{{2, false}, {3, true}, {5, false}};
    EXPECT_EQ(isSkillOpenFetter(sheep, 1, withZeus), expected);
    // With 0 in place of 1 the map is empty, not filled with false.
    EXPECT_THAT(isSkillOpenFetter(sheep, 0, withZeus), testing::IsEmpty());
}

} // namespace
} // namespace formulas
