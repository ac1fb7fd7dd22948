/*
 * Checks how awards are shown: their icons, labels, count plates and the toasts that announce
 * them. Most tests build a tables::Award from a kind, a template id and a count, pass it straight
 * to the widget functions and inspect the widget or string that comes back. The toast tests go the
 * long way round: an AWARD message is pushed through the socket and the result is read as text on
 * the screen. Expected words and names come mainly from the loaded tables, so the checks follow
 * the data.
 */
#include <gmock/gmock.h>

#include "gui/Image.h"
#include "protocol/transcode.pb.h"
#include "support/Awards.h"
#include "support/GameTest.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/AwardIcons.h"
#include "widgets/AwardToasts.h"
#include "widgets/Decorations.h"

namespace widgets {
namespace {

using namespace proto::award;
using namespace testing;

// Tests look this id up with at(), so the hero table must contain it.
constexpr int kHero = 600001;
// Must stay absent from the hero, equipment, item and skill card tables, or the test of unknown
// awards loses its meaning.
constexpr int kUnknown = 987654;

class AwardsTest : public support::GameTest {
protected:
    AwardsTest() { launchOnEmptyScene(); }

    std::string text(int id) { return context().texts.getbyKey(id); }
    // The result is whatever text is visible, toast or not, so it relies on a scene that shows no
    // text of its own. The wait comes before the push to give toasts of an earlier call time to
    // leave.
    std::vector<std::string> toastsOf(const std::vector<tables::Award>& lines, int blockType = 0) {
        wait(2);
        socket().push(proto::code::AWARD, support::awardPush(lines, blockType));
        frames(2);
        return visibleTexts();
    }
};

TEST_F(AwardsTest, EverythingThatCanBeWonHasAnIconAndALabel) {
    std::vector<tables::Award> awards;
    for (const auto kind : {GOLD, SILVER, MERIT, ATTACK_TOKEN, EXP, SPAR}) awards.push_back({kind, 0, 1});
    for (const auto& hero : tables().generalDataInfo()) awards.push_back({GENERAL, hero.id, 1});
    for (const auto& gear : tables().equipDataInfo()) awards.push_back({ARMING, gear.id, 1});
    // Skill cards are asked for under ARMING, like equipment, so that one kind has to resolve ids
    // of both tables.
    for (const auto& card : tables().skillCardDataInfo()) awards.push_back({ARMING, card.id, 1});
    for (const auto& item : tables().itemDataInfo()) awards.push_back({ITEM, item.id, 1});
    for (const auto& award : awards) {
        SCOPED_TRACE(fmt::format("kind {}, template {}", static_cast<int>(award.type), award.subValue));
        EXPECT_TRUE(getLooKAwardIcon(context(), award)->picture().texture);
        // The picture must be the first child of the icon card; anything inserted before it breaks
        // this cast.
        EXPECT_TRUE(getIconCard(context(), award)->children().front().as<gui::Image>()->picture().texture);
        EXPECT_THAT(getLooKAwardLabel(context(), award), EndsWith("1"));
    }
}

TEST_F(AwardsTest, WhatIsUnknownHasNeitherAndIsNoError) {
    for (const auto kind : {GENERAL, ARMING, ITEM, SKILLCARD, ARTIFACT, static_cast<AwardType>(29)}) {
        const tables::Award award{kind, kUnknown, 1};
        EXPECT_EQ(getLooKAwardLabel(context(), award), "");
        EXPECT_FALSE(getLooKAwardIcon(context(), award)->picture().texture);
        // The tips card is missing only for an unknown hero; the other kinds still get a card.
        EXPECT_EQ(static_cast<bool>(getTipsIconCard(context(), award)), kind != GENERAL);
        EXPECT_THAT(toastsOf({award}), IsEmpty());
    }
    // An unknown weapon still has its frame, that of quality 0.
    const auto weapon = getLooKAwardIcon(context(), {ARTIFACT, kUnknown, 1});
    // Stops the test here unless there is exactly one child, because front() on an empty list is
    // undefined.
    ASSERT_EQ(weapon->children().size(), 1u);
    EXPECT_EQ(weapon->children().front().as<gui::Image>()->imagePath(), qualityFramePath(0));
}

TEST_F(AwardsTest, TheCountPlateIsSquareForOneCharacterAndReadsOnASmallIcon) {
    // Reaches the plate as the parent of its label, and checks on the way that the holder took the
    // requested scale.
    const auto plateOf = [&](std::int64_t count, float scale) {
        const auto holder = getTipsIconCard(context(), {SILVER, 0, count}, true, false, scale);
        EXPECT_FLOAT_EQ(holder->scale().x, scale);
        return holder->find("countLabel")->parent().as<gui::Widget>();
    };
    const auto label = [&](std::int64_t count) { return plateOf(count, 1)->find("countLabel"); };
    EXPECT_EQ(plateOf(7, 1)->size(), (gui::Size{40, 40}));
    EXPECT_EQ(plateOf(12, 1)->size(), (gui::Size{label(12)->size().width + 20, 40}));
    // The minus sign counts as a character, so -5 gets the wide plate with 20 of padding although
    // it has one digit.
    EXPECT_EQ(plateOf(-5, 1)->size().width, label(-5)->size().width + 20);
    // On screen the plate stands at 0.7 of an icon of 0.9 or more, and never smaller than on an icon of 0.9.
    for (const float scale : {1.f, 0.9f, 0.8f, 0.7f, 0.5f}) {
        SCOPED_TRACE(scale);
        // The plate's own scale times the icon's is what the player sees. At 0.5 the product must
        // be 0.7 * 0.9 = 0.63, so the plate itself is enlarged to 1.26.
        EXPECT_FLOAT_EQ(plateOf(12, scale)->scale().x * scale, 0.7f * std::max(scale, 0.9f));
    }
}

TEST_F(AwardsTest, LabelCountsWholeHeroesWhereTheFragmentsMakeThem) {
    // Taken from the table, so that the first case stays an exact two heroes whatever number of
    // fragments one needs.
    const int whole = tables().generalDataInfo().at(kHero).patch;
    EXPECT_THAT(getLooKAwardLabel(context(), {GENERAL, kHero, 2 * whole}), EndsWith("]x2"));
    EXPECT_THAT(getLooKAwardLabel(context(), {GENERAL, kHero, 7}), EndsWith(text(1000096) + "x7"));
}

TEST_F(AwardsTest, ToastsWordGainsLossesAndSales) {
    const std::string& hero = tables().generalDataInfo().at(kHero).name;
    const tables::Item& stone = tables().itemDataInfo().at(tables::item::kTierStone);
    // Four lines give two toasts: the loss is worded without its sign, zero silver and the honor
    // gain stay silent, and a hero with count 0 is still named.
    EXPECT_THAT(toastsOf({{GOLD, 0, -30}, {SILVER, 0, 0}, {HONOR, 0, 4}, {GENERAL, kHero, 0}}),
                ElementsAre(text(1000070) + "30", text(6003067) + hero));
    EXPECT_THAT(toastsOf({{MERIT, 0, 600}}), ElementsAre("恭喜您成为VIP2", "VIP2"));
    EXPECT_THAT(toastsOf({{SILVER, 0, 5}}, 35), IsEmpty());

    // Set before the push, as the wording is chosen when the message arrives. The superset match
    // tolerates other texts on the screen.
    game().feature<widgets::AwardToasts>().isSellItem = true;
    EXPECT_THAT(toastsOf({{ITEM, stone.id, -1}, {ITEM, stone.id, -2}}),
                IsSupersetOf({text(6003176) + stone.name + "*1", text(6003013) + stone.name + "*2"}));
}

} // namespace
} // namespace widgets
