/*
 * Sends the requests that compose, copy, star up and grade up a skill card, and compares the
 * replies with the account that the server changed. card() first puts one owned card and the purse
 * into a known state; compound() and upGrade() then send the request. Expected costs are read from
 * the game tables, so the tests follow the data instead of repeating it. Refusals are gathered in
 * one table of cases at the end.
 */
#include <gmock/gmock.h>

#include "StandInTest.h"
#include "devserver/account/Holdings.h"
#include "protocol/arming.pb.h"
#include "protocol/award.pb.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace {

using namespace proto;
using namespace proto::arming;
namespace code = proto::code;

constexpr int kCard = 501;
constexpr int kAuctionHouse = 32;

class StandInSkillCardsTest : public support::StandInTest {
protected:
    /// The first card of the account, grown as asked, and the means of every step.
    ArmingGPB& card(int grade, int star, int patch = 0) {
        // Changes the stored card in place, so the returned reference later shows what the server
        // did to it. The account must already own a card of this template, as the result of the
        // search is not checked.
        ArmingGPB& record = *devserver::findArmingOfTemplate(*m_account, kCard);
        record.set_grade(grade);
        record.set_star(star);
        record.set_patch(patch);
        auto& items = *m_account->mutable_items();
        // Round amounts, restored on each call, let the tests write a cost as 1000 minus the
        // count.
        items[10001] = items[10002] = 1000;
        m_account->mutable_member()->set_silvercoin(10'000'000);
        return record;
    }
    // Serves two kinds of request: the id of an owned card composes it or raises its star, while
    // -1 with a template id asks for a new copy.
    support::FrameLog compound(std::int64_t main, int templateId = -1, int type = SKILL_CARD) {
        CTSCompound message;
        message.set_mianarmingid(main);
        message.set_type(type);
        message.set_armingid(templateId);
        return request(code::ARMING_COMPOUND, message);
    }
    support::FrameLog upGrade(std::int64_t id) {
        CTSUpGrade message;
        message.set_id(id);
        return request(code::ARMING_UP_GRADE, message);
    }
    const tables::SkillCard& kind() { return tables().skillCardDataInfo().at(kCard); }

    // Runs after the base class has connected, so each test starts logged in at level 40.
    devserver::state::Account* m_account = &logIn(40);
};

TEST_F(StandInSkillCardsTest, ComposesAFirstCardFromItsFragmentsAndKeepsTheRest) {
    // Star 0 marks a card not yet composed. Composing uses up kind().patch fragments and leaves
    // the 3 extra ones; the star becomes 1 and the grade stays.
    ArmingGPB& record = card(1, 0, kind().patch + 3);
    const auto reply = compound(record.id()).last<STCCompound>(code::ARMING_COMPOUND);
    EXPECT_EQ(reply.mianarmingid(), record.id());
    EXPECT_EQ(reply.star(), 1);
    EXPECT_EQ(reply.patch(), 3);
    EXPECT_EQ(reply.type(), SKILL_CARD);
    EXPECT_EQ(record.star(), 1);
    EXPECT_EQ(record.grade(), 1);
}

TEST_F(StandInSkillCardsTest, ACopyIsANewCardAndEveryCardOfTheTemplateCountsTheFragmentsLeft) {
    // Copies are open only to an account with this function; without it the same request is
    // refused, as the cases at the end show.
    m_account->mutable_member()->add_functionid(kAuctionHouse);
    ArmingGPB& record = card(3, 2, kind().patch + 1);
    // Noted before the request so that the old card can be told from the new one and looked up
    // afresh afterwards.
    const std::int64_t original = record.id();
    const auto reply = compound(-1, kCard).last<STCCompound>(code::ARMING_COMPOUND);
    EXPECT_GT(reply.arming().id(), 0);
    EXPECT_NE(reply.arming().id(), original);
    EXPECT_NE(reply.arming().id(), kCard);
    // The copy starts at star 1 and grade 1, whatever the original has reached, here star 2 and
    // grade 3.
    EXPECT_EQ(reply.arming().star(), 1);
    EXPECT_EQ(reply.arming().grade(), 1);
    EXPECT_EQ(reply.patch(), 1);
    // The fragments belong to the template, so the 1 left over must show on the old card as well
    // as on the new one.
    EXPECT_EQ(devserver::findArming(*m_account, original)->patch(), 1);
    EXPECT_EQ(devserver::findArming(*m_account, reply.arming().id())->patch(), 1);
}

TEST_F(StandInSkillCardsTest, AStarUpChargesItsStepBeforeTheReply) {
    ArmingGPB& record = card(2, 1);
    const auto& step = *kind().starStepFrom(1);
    const auto answers = compound(record.id());
    const auto charged = answers.last<award::AwardRes>(code::AWARD).awardentry();
    // A charge is reported as an award with a negative value: a step costing 500 would show as
    // -500 and leave 9,999,500 coins.
    EXPECT_THAT(charged.awarditems(), testing::Contains(testing::Property(&award::AwardItemGPB::value, -step.gold)));
    EXPECT_EQ(answers.last<STCCompound>(code::ARMING_COMPOUND).star(), 2);
    EXPECT_EQ(m_account->member().silvercoin(), 10'000'000 - step.gold);
    EXPECT_EQ(m_account->items().at(step.item.front().id), 1000 - step.item.front().count);
}

TEST_F(StandInSkillCardsTest, AGradeUpTakesItsMaterialsAndOneGrade) {
    ArmingGPB& record = card(1, 1);
    const auto reply = upGrade(record.id()).last<STCUpGrade>(code::ARMING_UP_GRADE);
    EXPECT_EQ(reply.grade(), 2);
    EXPECT_EQ(record.grade(), 2);
    // The price stands in the row of the grade being left, so going from 1 to 2 reads grade(1).
    EXPECT_EQ(m_account->items().at(10001), 1000 - kind().grade(1)->upUse.back().value);
}

TEST_F(StandInSkillCardsTest, RefusesWhatTheRulesForbid) {
    // The list has one entry more than the highest grade: 81 entries would make the top grade 80.
    const auto topGrade = static_cast<int>(kind().Stairs.size()) - 1;
    // Each row aims at a single rule and gives plenty of the rest where that matters, such as 999
    // fragments at the top star, so that another shortage does not answer first.
    const struct {
        const char* what;
        int grade, star, patch, level;
        bool isCopy, isGradeUp;
        int error;
    } cases[]{
        {"compose short of fragments", 1, 0, 1, 40, false, false, error::ARMING_CNT_LACK},
        {"copy before the auction house", 1, 1, 999, 40, true, false, error::ARMING_NOT_STATE},
        {"star-up below the step's grade", 1, 1, 0, 40, false, false, error::SKILLCARD_STRENGTHEN_QUALITYNOTENOUGH},
        {"star-up at the top star", 7, 6, 999, 40, false, false, error::AWARD_ARMING_UPSTAR},
        {"grade-up below its level", 3, 1, 0, 29, false, true, error::ARMING_NOT_MORE_MEMBER_GRADE},
        {"grade-up at the top grade", topGrade, 1, 0, 80, false, true, error::SKILLCARD_STRENGTHEN_LEVELMAX},
        {"grade-up of a card not composed", 1, 0, 0, 40, false, true, error::ARMING_NOT_TYPE},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Rewrites the same card for each case, so nothing carries over from the one before.
        ArmingGPB& record = card(test.grade, test.star, test.patch);
        m_account->mutable_member()->set_grade(test.level);
        auto& functions = *m_account->mutable_member()->mutable_functionid();
        // Takes the function away in case the account has it, which the copy case relies on.
        // Erasing does nothing if it is absent.
        functions.erase(std::remove(functions.begin(), functions.end(), kAuctionHouse), functions.end());
        const auto answers =
            test.isGradeUp ? upGrade(record.id()) : compound(test.isCopy ? -1 : record.id(), test.isCopy ? kCard : -1);
        EXPECT_EQ(refusalIn(answers), test.error) << test.what;
        // A refusal must leave the card as it was set up, not merely report the error.
        EXPECT_EQ(record.grade(), test.grade) << test.what;
        EXPECT_EQ(record.star(), test.star) << test.what;
    }
    // A type other than skill card is turned down with the type error.
    EXPECT_EQ(refusalIn(compound(1, -1, ARMING_CARD)), error::ARMING_NOT_TYPE);
}

} // namespace
