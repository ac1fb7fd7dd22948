/*
 * Drives the requests by which heroes grow: feeding potions, raising skills, turning fragments
 * into heroes and stars, and advancing a tier. Each fixture wraps its request in a helper that
 * returns the frames sent back. The tests log in, edit the returned account directly to bring it
 * to a threshold or just short of it, send the request, and compare reply, account and order of
 * frames. References to a hero are used again after requests, so handling a request must not move
 * the account's heroes.
 */
#include "devserver/StandInTest.h"
#include "devserver/account/Holdings.h"
#include "protocol/award.pb.h"
#include "protocol/error.pb.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ExpLadder.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/StarUp.h"

namespace {

using namespace proto;
using devserver::state::Account;

class HeroesTest : public support::StandInTest {
protected:
    // Returns the live record in the account, so a test's setters change the state that the next
    // request works on.
    general::GeneralGPB& firstHero(Account& account) { return *account.mutable_heroes(0); }

    // Each pair is an item kind and a count. The pairs are sent in the given order, and a kind
    // named twice goes out as two entries.
    support::FrameLog feed(std::int64_t heroId, std::initializer_list<std::pair<int, int>> potions) {
        general::CTSGeneralUPGrade message;
        message.set_id(heroId);
        for (const auto& [kind, count] : potions) {
            auto& item = *message.add_item();
            item.set_type(kind);
            item.set_count(count);
        }
        return StandInTest::request(code::GENERAL_UPGARDE, message);
    }
};

TEST_F(HeroesTest, PotionsAreChargedBeforeTheReplyAndRaiseTheHeroWithinItsLevel) {
    // A small potion gives 2000; levels 22, 23 and 24 take 1820, 2000 and 2200 to leave.
    const struct {
        // Traced with one potion: level 24 with 100 reaches 2100, short of 2200, and stays. Level
        // 23 with 500 has 2500, pays 2000 and enters 24 with 500. Level 22 with 1000 has 3000,
        // pays 1820 and enters 23 with 1180, too little to go on.
        int grade, exp;
        int grade2, exp2;
    } cases[]{{24, 100, 24, 2100}, {23, 500, 24, 500}, {22, 1000, 23, 1180}};
    // The player's level lies above all levels in the cases, so the cap on the hero's level plays
    // no part here.
    Account& account = logIn(30);
    general::GeneralGPB& hero = firstHero(account);
    for (const auto& [grade, exp, grade2, exp2] : cases) {
        // Level and experience are both set in each round, so nothing is left over from the round
        // before.
        hero.set_grade(grade);
        hero.set_exp(exp);
        const int smallHeld = devserver::itemCount(account, 1);

        const support::FrameLog answers = feed(hero.id(), {{1, 1}});
        // The cost must arrive before the reply. The test stops here on a mismatch, since the
        // lines below read both frames.
        ASSERT_EQ(answers.codes(), (std::vector<int>{code::AWARD, code::GENERAL_UPGARDE}));
        const auto cost = answers.last<award::AwardRes>(code::AWARD).awardentry().awarditems(0);
        // A cost is an award line with a negative value, here one item of kind 1 taken away.
        EXPECT_EQ(std::tuple(cost.type(), cost.subvalue(), cost.value()), std::tuple(award::ITEM, 1, -1));
        EXPECT_EQ(devserver::itemCount(account, 1), smallHeld - 1);

        const auto reply = answers.last<general::STCGeneralUPGrade>(code::GENERAL_UPGARDE);
        EXPECT_EQ(std::tuple(reply.id(), reply.grade(), reply.exp()), std::tuple(hero.id(), grade2, exp2)) << grade;
        EXPECT_EQ(std::tuple(hero.grade(), hero.exp()), std::tuple(grade2, exp2));
        EXPECT_GT(reply.abilities_size(), 0);
    }
}

TEST_F(HeroesTest, TheHeroStopsJustShortOfThePlayersNextLevelAndTheLastPotionsOvershootIsLost) {
    Account& account = logIn(10);
    general::GeneralGPB& hero = firstHero(account);
    hero.set_grade(9);
    hero.set_exp(0);
    (*account.mutable_items())[3] = 40;

    const auto reply = feed(hero.id(), {{3, 40}}).last<general::STCGeneralUPGrade>(code::GENERAL_UPGARDE);
    EXPECT_EQ(reply.grade(), 10);
    // The hero may enter the player's level 10 but not reach 11, so its experience stops one point
    // below what leaving level 10 takes.
    EXPECT_EQ(reply.exp(), tables().expDataInfo().exp(10).value() - 1);
    // All forty potions are gone although the cap was reached, so the surplus is neither refunded
    // nor left unspent.
    EXPECT_EQ(devserver::itemCount(account, 3), 0);
}

TEST_F(HeroesTest, AFeedIsRefusedAndChargesNothingForAnyFault) {
    Account& account = logIn(10);
    general::GeneralGPB& hero = firstHero(account);
    // The hero stands below the player's level 10, so the level cap cannot be the cause of the
    // refusals in the table.
    hero.set_grade(5);
    (*account.mutable_items())[1] = 2;
    (*account.mutable_items())[786] = 5;
    // Each case has one fault only. Three potions are asked for where two are held, while five of
    // item 786 are held, so that case fails for the kind of item and not for a lack of it.
    const struct {
        const char* fault;
        std::int64_t heroId;
        std::pair<int, int> potion;
        int error;
    } cases[]{
        {"an unknown hero", 987654, {1, 1}, error::GENERAL_NOT_STORE},
        {"more potions than held", hero.id(), {1, 3}, error::GENERAL_NOT_ITEM},
        {"an item that is no potion", hero.id(), {786, 1}, error::PARAM},
        {"no potions at all", hero.id(), {1, 0}, error::PARAM},
    };
    for (const auto& [fault, heroId, potion, error] : cases) {
        EXPECT_EQ(refusalIn(feed(heroId, {potion})), error) << fault;
        // Checked after each case, so a refusal that still charged something is reported under the
        // fault that caused it.
        EXPECT_EQ(devserver::itemCount(account, 1), 2) << fault;
        EXPECT_EQ(hero.grade(), 5) << fault;
    }
    // A hero already at the player's level is refused and keeps the potions. A feed that starts
    // below that level is accepted, even if it runs into the cap on the way.
    hero.set_grade(10);
    EXPECT_EQ(refusalIn(feed(hero.id(), {{1, 1}})), error::GENERAL_NOT_MORE_MEMBER_GRADE);
    EXPECT_EQ(devserver::itemCount(account, 1), 2);
}

TEST_F(HeroesTest, ANewAccountHoldsWhatTheHeroScreensSpend) {
    Account& account = logIn(10);
    for (const int kind : {2, 3, tables::item::kSkillStone, tables::item::kStarStone, tables::item::kTierStone})
        EXPECT_GT(devserver::itemCount(account, kind), 0) << kind;
    const auto& advance = *tables().generalDataInfo().at(600001).advanceTo(1);
    // The pieces for the first tier must be in the account from the start; readyHero below
    // dereferences them without a check.
    for (const int piece : advance.equipWear) EXPECT_TRUE(devserver::findArmingOfTemplate(account, piece)) << piece;
    // A star of 0 marks a hero that is held only as fragments.
    const auto fragmentsOnly =
        std::ranges::find_if(account.heroes(), [](const auto& hero) { return hero.star() == 0; });
    ASSERT_NE(fragmentsOnly, account.heroes().end());
    // The fragments are exactly the number the template asks for, so this hero can be summoned at
    // once.
    EXPECT_EQ(fragmentsOnly->patch(), tables().generalDataInfo().at(fragmentsOnly->generalid()).patch);
    // The same pattern for a skill card: star 0 with some fragments means a card not yet made
    // whole.
    EXPECT_TRUE(std::ranges::any_of(account.armings(), [](const auto& card) {
        return card.type() == arming::SKILL_CARD && card.star() == 0 && card.patch() > 0;
    }));
}

class SkillsTest : public support::StandInTest {
protected:
    // Without isAuto one request raises the skill by a single level. With it, the skill goes as
    // far as the hero's level and the gold allow.
    support::FrameLog raise(std::int64_t heroId, int skill, bool isAuto = false) {
        general::CTSUpSkillLev message;
        message.set_id(heroId);
        message.set_skillid(skill);
        message.set_isauto(isAuto);
        return request(code::GENERAL_UP_SKILL_LEV, message);
    }
    static int levelOf(const general::GeneralGPB& hero, int skill) {
        const auto found = std::ranges::find(hero.lev(), skill, &general::SkillLev::id);
        // A skill without an entry counts as level 1, so its first raise is expected to answer 2.
        return found == hero.lev().end() ? 1 : found->lev();
    }
};

TEST_F(SkillsTest, EachLevelCostsItsGoldAndTheOneKeyRaisesAsFarAsTheHerosLevel) {
    Account& account = logIn(30);
    general::GeneralGPB& hero = *account.mutable_heroes(0);
    hero.set_soldiersgrade(6); // passive skills 1 and 2 are open
    // The rows build on each other: a repeated skill pays for the step after the one the earlier
    // row bought. Skill 12 costs 51 and then 55, while the second step of skill 1 is cheaper than
    // its first.
    const struct {
        int skill;
        std::int64_t price;
    } steps[]{{12, 51}, {12, 55}, {1, 50}, {1, 29}, {2, 50}};
    for (const auto& [skill, price] : steps) {
        // Read anew in each round, so the difference is the price of this one step.
        const std::int64_t before = account.member().silvercoin();
        const auto answers = raise(hero.id(), skill);
        ASSERT_EQ(answers.codes(), (std::vector<int>{code::AWARD, code::GENERAL_UP_SKILL_LEV})) << skill;
        EXPECT_EQ(before - account.member().silvercoin(), price) << skill;
        EXPECT_EQ(answers.last<general::STCUpSkillLev>(code::GENERAL_UP_SKILL_LEV).lev(), levelOf(hero, skill));
    }
    // Two raises from the starting level 1.
    EXPECT_EQ(levelOf(hero, 12), 3);

    const auto reply = raise(hero.id(), 1, true).last<general::STCUpSkillLev>(code::GENERAL_UP_SKILL_LEV);
    // Skill 1 stood at 3 after its two single raises; one request takes it up to the hero's level,
    // after which a further raise is refused.
    EXPECT_EQ(reply.lev(), hero.grade());
    EXPECT_EQ(refusalIn(raise(hero.id(), 1)), error::GENERAL_MAX_SKILL_LEV);
}

TEST_F(SkillsTest, TheOneKeyStopsWhenTheGoldRunsOutAndASkillIsRefusedWhileLockedOrUnaffordable) {
    Account& account = logIn(30);
    general::GeneralGPB& hero = *account.mutable_heroes(0);
    // Tier 2 is too low for skill 1, which the test above raises at tier 6.
    hero.set_soldiersgrade(2);
    EXPECT_EQ(refusalIn(raise(hero.id(), 1)), error::GENERAL_NOT_SOLDIERS_GRADE);
    // A skill number that is not accepted is refused as a bad parameter, not as a locked skill.
    EXPECT_EQ(refusalIn(raise(hero.id(), 7)), error::PARAM);

    // Enough for the first two steps of skill 12, with 60 left over that does not cover the third.
    // The one-key raise therefore keeps the two levels it paid for and stops at 3 without a
    // refusal.
    account.mutable_member()->set_silvercoin(51 + 55 + 60);
    const auto reply = raise(hero.id(), 12, true).last<general::STCUpSkillLev>(code::GENERAL_UP_SKILL_LEV);
    EXPECT_EQ(reply.lev(), 3);
    EXPECT_EQ(account.member().silvercoin(), 60);
    // When not even one step can be paid, the request is refused and the level stays.
    EXPECT_EQ(refusalIn(raise(hero.id(), 12)), error::AWARD_SILVER_NOT_ENOUGH);
    EXPECT_EQ(levelOf(hero, 12), 3);
}

class BlendTest : public support::StandInTest {
protected:
    // One request serves both uses: for a hero at star 0 the fragments summon it, and for a
    // summoned hero they raise its star.
    support::FrameLog blend(std::int64_t heroId) {
        general::CTSGeneralBlend message;
        message.set_maingeneralid(heroId);
        return request(code::GENERAL_BLEND, message);
    }
};

TEST_F(BlendTest, EnoughFragmentsSummonAHeroAtStarOneAndFewerAreRefused) {
    Account& account = logIn(10);
    // Dereferenced without a check, so a new account must hold a hero of star 0.
    general::GeneralGPB& hero = *std::ranges::find_if(*account.mutable_heroes(), [](auto& h) { return h.star() == 0; });
    const int need = tables().generalDataInfo().at(hero.generalid()).patch;
    hero.set_patch(need - 1);
    EXPECT_EQ(refusalIn(blend(hero.id())), error::GENERAL_NOT_PATCH);
    // Two more than needed, to show that the surplus stays with the hero and is not used up.
    hero.set_patch(need + 2);
    const auto answers = blend(hero.id());
    ASSERT_EQ(answers.codes(), (std::vector<int>{code::AWARD, code::GENERAL_BLEND}));
    const auto reply = answers.last<general::STCGeneralBlend>(code::GENERAL_BLEND);
    EXPECT_EQ(std::tuple(reply.star(), reply.patch()), std::tuple(1, 2));
    EXPECT_EQ(std::tuple(hero.star(), hero.patch(), hero.grade()), std::tuple(1, 2, 1));
}

TEST_F(BlendTest, AStarNeedsTheGatesLevelAndGoldAndTheStepsFragments) {
    Account& account = logIn(10);
    general::GeneralGPB& hero = *account.mutable_heroes(0);
    hero.set_star(1);
    // The gate holds the level and gold for leaving a star, while the step holds the items and
    // fragments this particular hero needs.
    const auto& gate = *tables().upStarConditon().find(1);
    const auto& step = *tables().generalUpStarInfo().find(hero.generalid())->stepFrom(1);
    // Items, fragments and gold are set to the exact need, so the zeros checked at the end prove
    // the price.
    for (const auto& item : step.needItem) (*account.mutable_items())[item.id] = static_cast<int>(item.count);
    hero.set_patch(step.fragment);
    account.mutable_member()->set_silvercoin(gate.gold);
    // One condition at a time is missed by one while the others are met, so each refusal names the
    // condition under test.
    hero.set_grade(gate.needLv - 1);
    EXPECT_EQ(refusalIn(blend(hero.id())), error::GENERAL_NOT_MORE_MEMBER_GRADE);
    hero.set_grade(gate.needLv);
    account.mutable_member()->set_silvercoin(gate.gold - 1);
    EXPECT_EQ(refusalIn(blend(hero.id())), error::AWARD_SILVER_NOT_ENOUGH);
    account.mutable_member()->set_silvercoin(gate.gold);

    const auto reply = blend(hero.id()).last<general::STCGeneralBlend>(code::GENERAL_BLEND);
    EXPECT_EQ(std::tuple(reply.star(), reply.patch()), std::tuple(2, 0));
    EXPECT_EQ(account.member().silvercoin(), 0);
    EXPECT_EQ(hero.star(), 2);
}

// Extends HeroesTest for firstHero and adds a hero that meets every condition of an advance to
// tier 1, which the tests then use as it is or spoil in one point.
class TierAdvanceTest : public HeroesTest {
protected:
    /// The first hero at tier 0, with the pieces of tier 1 worn into its advance slots.
    general::GeneralGPB& readyHero(Account& account) {
        general::GeneralGPB& hero = firstHero(account);
        hero.set_soldiersgrade(0);
        // One fragment is the price of the advance, so two must remain.
        hero.set_patch(3);
        const auto& advance = *tables().generalDataInfo().at(hero.generalid()).advanceTo(1);
        std::vector<std::int64_t> worn;
        for (const int piece : advance.equipWear) {
            auto* card = devserver::findArmingOfTemplate(account, piece);
            // State 1 marks the piece as in use, to agree with the slot that names it below.
            card->set_state(1);
            worn.push_back(card->id());
        }
        auto& arming = *hero.mutable_arming();
        // The ids stand in the order of equipWear, and each goes into the slot of the same
        // position. The template must list at least four pieces.
        arming.set_armingid1(worn[0]);
        arming.set_armingid2(worn[1]);
        arming.set_armingid3(worn[2]);
        arming.set_armingid4(worn[3]);
        (*account.mutable_items())[tables::item::kTierStone] = 60;
        return hero;
    }
    support::FrameLog advance(std::int64_t heroId) {
        general::CTSgeneralUpQuarity message;
        message.set_generalid(heroId);
        return StandInTest::request(code::GENERAL_UP_QUARITY, message);
    }
};

TEST_F(TierAdvanceTest, TheWornPiecesTheStonesAndAFragmentGoWithoutCostLinesAndTheReplyNamesThePieces) {
    Account& account = logIn(10);
    general::GeneralGPB& hero = readyHero(account);
    // The ids are copied before the request, because the advance empties the slots they are read
    // from.
    const std::vector<std::int64_t> worn{hero.arming().armingid1(), hero.arming().armingid2(),
                                         hero.arming().armingid3(), hero.arming().armingid4()};
    const std::int64_t gold = account.member().silvercoin();

    const support::FrameLog answers = advance(hero.id());
    // No AWARD frame comes first here, unlike with potions and skills. The client learns what is
    // gone from the reply's own list of removed pieces.
    ASSERT_EQ(answers.codes(), (std::vector<int>{code::GENERAL_UP_QUARITY}));
    const auto reply = answers.last<general::STCgeneralUpQuarity>(code::GENERAL_UP_QUARITY);
    EXPECT_EQ(std::tuple(reply.general(), reply.quarity()), std::tuple(hero.id(), 1));
    // The ids may come in any order, but none may be missing or extra.
    EXPECT_THAT(reply.rmovearmingid(), testing::UnorderedElementsAreArray(worn));
    EXPECT_GT(reply.abilities_size(), 0);
    EXPECT_EQ(std::tuple(hero.soldiersgrade(), hero.patch()), std::tuple(1, 2));
    // An advance takes 50 stones, so 10 of the 60 that readyHero gave are left.
    EXPECT_EQ(devserver::itemCount(account, tables::item::kTierStone), 10);
    EXPECT_EQ(account.member().silvercoin(), gold);
    // A size of 0 means that no field is set at all; a slot that was merely set to 0 would still
    // take up bytes.
    EXPECT_EQ(hero.arming().ByteSizeLong(), 0u) << "the slots are empty";
    // The pieces leave the account altogether and do not return to it as free ones.
    for (const std::int64_t piece : worn) EXPECT_FALSE(devserver::findArming(account, piece)) << piece;
}

TEST_F(TierAdvanceTest, AnAdvanceIsRefusedAndTakesNothingForAnyFault) {
    const struct {
        const char* fault;
        // Each function breaks one condition of a hero that could otherwise advance. The wrong
        // piece is one the account does hold, put into a slot that needs another, and 49 stones
        // are one too few.
        std::function<void(Account&, general::GeneralGPB&)> spoil;
        int error;
    } cases[]{
        {"an empty slot", [](auto&, auto& hero) { hero.mutable_arming()->set_armingid3(0); },
         error::GENERAL_ARMING_CNT_LACK},
        {"a wrong piece", [](auto&, auto& hero) { hero.mutable_arming()->set_armingid3(hero.arming().armingid1()); },
         error::GENERAL_ARMING_CNT_LACK},
        {"too few stones", [](auto& account, auto&) { (*account.mutable_items())[tables::item::kTierStone] = 49; },
         error::AWARD_ARMING_MATERIAL_NOT_ENOUGH},
        {"no fragment", [](auto&, auto& hero) { hero.set_patch(0); }, error::AWARD_ARMING_MATERIAL_NOT_ENOUGH},
        {"the top tier", [](auto&, auto& hero) { hero.set_soldiersgrade(18); }, error::GENERAL_NOT_SOLDIERS_GRADE},
        {"a fragments-only hero", [](auto&, auto& hero) { hero.set_star(0); }, error::GENERAL_NOT_STORE},
    };
    for (const auto& [fault, spoil, expected] : cases) {
        // Login and readyHero run again for each case, so that the faults are not added to one
        // another.
        Account& account = logIn(10);
        general::GeneralGPB& hero = readyHero(account);
        spoil(account, hero);
        // A copy, taken after the spoiling, so only changes made by the refused request count as
        // differences.
        const general::GeneralGPB heroBefore = hero;
        const auto armings = account.armings_size();
        const int stones = devserver::itemCount(account, tables::item::kTierStone);
        EXPECT_EQ(refusalIn(advance(hero.id())), expected) << fault;
        EXPECT_EQ(hero.SerializeAsString(), heroBefore.SerializeAsString()) << fault;
        EXPECT_EQ(std::tuple(account.armings_size(), devserver::itemCount(account, tables::item::kTierStone)),
                  std::tuple(armings, stones))
            << fault;
    }
}

} // namespace
