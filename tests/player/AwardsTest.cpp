/*
 * Pushes award blocks at a logged-in client and checks what its mirror of the account, its signals
 * and its reports make of them. Some tests grant through the account on the server's side and
 * compare both sides; others push a handmade block, which reaches the client without the account
 * having changed. SILVER is held in member.gold and GOLD in the diamonds, so the names in the
 * checks differ from those in the blocks.
 */
#include <limits>
#include <random>

#include "PlayerTest.h"
#include "support/Awards.h"
#include "support/Mirror.h"
#include "tables/Equipment.h"
#include "tables/ExpLadder.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"

using namespace testing;
using namespace proto::award;
using support::awardPush;
namespace code = proto::code;

namespace {

class AwardsTest : public PlayerTest {
protected:
    // Level 5 is where the experience test starts counting, and without growth materials the tier
    // stones start from none.
    AwardsTest() { logIn({.level = 5, .edit = support::withoutGrowthMaterials}); }

    tables::Award randomAward() {
        // Picks the id of a random row, so the table must not be empty.
        const auto idFrom = [&](const auto& table) { return std::next(table.begin(), below(table.size()))->id; };
        // The whole list is built on each call, and braces evaluate from left to right, so the
        // same dice give the same awards in every run. Gold and silver can be negative, gold from
        // -50 to 249, and heroes and cards can come with a count of 0.
        const tables::Award awards[]{{GOLD, 0, below(300) - 50},
                                     {SILVER, 0, below(9000) - 500},
                                     {ATTACK_TOKEN, 0, below(20)},
                                     {EXP, 0, below(4000)},
                                     {MERIT, 0, below(4000)},
                                     {ITEM, tables::item::kTierStone, 1 + below(9)},
                                     {ITEM, idFrom(tables().itemDataInfo()), 1},
                                     {GENERAL, idFrom(tables().generalDataInfo()), below(3)},
                                     {ARMING, idFrom(tables().skillCardDataInfo()), below(3)},
                                     {ARMING, idFrom(tables().equipDataInfo()), 1 + below(2)}};
        return awards[below(std::size(awards))];
    }
    // Gives 0 to limit - 1; a limit of 0 would divide by zero.
    int below(std::size_t limit) { return static_cast<int>(m_dice() % limit); }

private:
    // The fixed seed makes a failing block come up again under the same number.
    std::mt19937 m_dice{7};
};

TEST_F(AwardsTest, AfterAnyRunOfAwardsTheMirrorIsWhatAFreshLoginReads) {
    for (int block = 0; block < 150; ++block) {
        auto granted = grant();
        // Counts down to 0 inclusive, which gives one to four lines a block.
        for (int line = below(4); line >= 0; --line) granted.add(randomAward());
        deliver(granted);
        ASSERT_EQ(support::mirrorOf(*this), support::holdingsOf(account())) << "block " << block;
    }
    // Makes sure that the run went through level and VIP steps, without which the comparison would
    // prove little.
    EXPECT_GT(player().member.grade, 15);
    EXPECT_GT(player().member.vipGrad, 5);

    // The state built up from single awards must equal the one that a new login loads as a whole,
    // the opened functions included.
    const auto before = std::tuple(support::mirrorOf(*this), player().member, player().functions.openFunList);
    logInAgain();
    EXPECT_EQ(std::tuple(support::mirrorOf(*this), player().member, player().functions.openFunList), before);
}

TEST_F(AwardsTest, ExperienceCrossesLevelsInOneStepAndStopsAtTheCap) {
    std::vector<std::pair<int, int>> steps;
    const auto listening = player().awards.leveledUp.connect([&](int from, int to) { steps.emplace_back(from, to); });
    const tables::ExpLadder& ladder = tables().experienceDataInfo();
    // The first line lifts level 5 to 7 with 3 left over and reports one step, not two. The second
    // takes 5 of these 3, and the -2 stands: a loss costs no level.
    push(code::AWARD, awardPush({{EXP, 0, *ladder.exp(5) + *ladder.exp(6) + 3}, {EXP, 0, -5}}));
    EXPECT_EQ(player().member.exp, -2);

    constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
    // Far more than the ladder holds. At the top level the rest is dropped, the further 9 as well,
    // and silver that is already held must survive adding the largest number.
    push(code::AWARD, awardPush({{EXP, 0, kMost}, {EXP, 0, 9}, {SILVER, 0, kMost}}));
    EXPECT_THAT(steps, ElementsAre(Pair(5, 7), Pair(7, ladder.size())));
    EXPECT_EQ(player().member.exp, 0);
    EXPECT_TRUE(player().isMax());
    EXPECT_GT(player().member.gold, 0) << "no balance wraps round";
}

TEST_F(AwardsTest, TopUpCountsItsGrowthOnceAndAVipStepAsksForTheNewAllowances) {
    proto::member::STCUpdateAmountGold total;
    // Each push carries the running total, not the growth: from 60 to 650 is a growth of 590, and
    // the repeated 650 adds nothing.
    for (const int amount : {60, 650, 650}) {
        total.set_amountgold(amount);
        push(code::MEMBER_UPDATE_AMOUNT_GOLD, total);
    }
    EXPECT_EQ(player().member.vipGrad, 2);
    EXPECT_EQ(player().member.merit, 50);
    EXPECT_EQ(socket().sent().count(code::PVP_GET_INFO), 1);
    EXPECT_EQ(socket().sent().count(code::MEMBER_VIP_FUNCTION_COUNT), 3);
}

TEST_F(AwardsTest, ABlockRedrawsTheMemberOnceWithItsFinalValues) {
    std::vector<player::Member> seen;
    int lines = 0;
    // Copies the member at the moment of the signal. Equality with the final state below shows
    // that the signal comes after the last line, not between two of them.
    const auto redrawing = player().memberChanged.connect([&] { seen.push_back(player().member); });
    const auto counting = player().awards.lineApplied.connect([&](const auto&) { ++lines; });
    push(code::AWARD, awardPush({{SILVER, 0, 100}, {GOLD, 0, 7}, {EXP, 0, 3}, {SILVER, 0, 23}}));
    EXPECT_EQ(lines, 4);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.front(), player().member);
    EXPECT_TRUE(sees(std::to_string(player().member.gold)));
    EXPECT_TRUE(sees(std::to_string(player().member.getDiamond())));

    push(code::AWARD, awardPush({{SILVER, 0, 0}, {GOLD, 0, 0}}));
    EXPECT_EQ(seen.size(), 1) << "a block that changes nothing redraws nothing";
}

TEST_F(AwardsTest, WhatIsUnknownIsSkippedAndTheRestApplied) {
    const auto heroes = player().cards.heroes().all();
    const auto diamonds = player().member.getDiamond();
    auto block = awardPush({{GENERAL, kUnknown, 2}, {GOLD, 0, 1}, {ARMING, kUnknown, 1}, {BOND, 0, 30}});
    auto& entry = *block.mutable_awardentry();
    // Turns the line of 1 GOLD into one of an unknown type. The BOND line after it still counts,
    // and what can be spent as GOLD grows by its 30 alone.
    entry.mutable_awarditems(1)->set_type(kUnknown);
    entry.add_generals()->set_generalid(kUnknown);
    entry.add_armings()->set_armingid(kUnknown);
    push(code::AWARD, block);
    EXPECT_EQ(player().cards.heroes().all(), heroes);
    EXPECT_THAT(player().cards.equipment().all(), IsEmpty());
    EXPECT_EQ(player().member.getConsumptionResources(GOLD), diamonds + 30);
    EXPECT_EQ(player().member.getConsumptionResources(ATTACK_TOKEN), 0);
}

TEST_F(AwardsTest, OnlyExactlyZeroRemovesAnItem) {
    using namespace tables::item;
    // The tickets fall to exactly 0 and disappear, while the tier stones go below 0 and stay with
    // their negative count.
    push(code::AWARD, awardPush({{ITEM, kSweepTicket, -5}, {ITEM, kTierStone, -2}}));
    EXPECT_FALSE(player().cards.items().contains(kSweepTicket));
    EXPECT_EQ(player().getUpStone(), -2);
}

TEST_F(AwardsTest, TreasureBoxIsLeftToItsScreen) {
    const player::Member before = player().member;
    int opened = 0;
    const auto listening = player().awards.boxOpened.connect([&](const auto&) { ++opened; });
    auto block = awardPush({{SILVER, 0, 5}});
    // Source 1 marks a treasure box. The client then only raises boxOpened and leaves the 5 silver
    // unapplied.
    block.set_source(1);
    push(code::AWARD, block);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(player().member, before);
}

TEST_F(AwardsTest, EachSourceLeavesItsReasonForTheReports) {
    // The reasons are compared letter by letter, so their spelling is part of the contract.
    // Negative, unassigned and extreme sources must fall back to the default, as must
    // UNDERTOWNBATTLE, a named source without a reason of its own.
    const std::pair<int, std::string> sources[]{{0, "unknow"},
                                                {1, "宝箱开启"},
                                                {AHBUY, "拍卖行购买"},
                                                {EXPLOREPH, "探索扣体力"},
                                                {BUYFROMSTORE, "从商店购买"},
                                                {GUILD_SETUP, "创建公会"},
                                                {UNDERTOWNBATTLE, "unknow"},
                                                {-1, "unknow"},
                                                {7, "unknow"},
                                                {std::numeric_limits<int>::max(), "unknow"},
                                                {std::numeric_limits<int>::min(), "unknow"}};
    for (const auto& [source, reason] : sources) {
        auto block = awardPush({{SILVER, 0, 5}});
        block.set_source(source);
        push(code::AWARD, block);
        EXPECT_EQ(context().analytics.reason, reason) << source;
    }
}

} // namespace
