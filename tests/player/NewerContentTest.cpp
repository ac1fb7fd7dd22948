/*
 * Logs in accounts that hold records with template ids from NewerContent::kTemplate upwards, and
 * checks that the client stores them yet keeps them out of its views. The tests lean on two
 * lookups: findStored returns such a record, while find does not. The first test compares the
 * collections right after the login, the second sends pushes and formation changes at them, and
 * the third shows that they count towards a full bag.
 */
#include "PlayerTest.h"
#include "devserver/account/Holdings.h"
#include "protocol/general.pb.h"
#include "protocol/lineup.pb.h"
#include "support/Awards.h"
#include "support/Mirror.h"
#include "support/NewerContent.h"
#include "support/Screens.h"

using namespace testing;
using support::NewerContent;
namespace code = proto::code;

namespace {

constexpr int kPve = proto::lineup::pve;

class NewerContentTest : public PlayerTest {
protected:
    void logInWithNewerContent() { logIn({.level = 30, .edit = NewerContent::addTo}); }
    template <class Ptr>
    static bool namesUnknown(const std::vector<Ptr>& records) {
        // Ptr is a parameter so that one check serves heroes, equipment and skill cards alike.
        return std::ranges::any_of(records,
                                   [](const Ptr& record) { return record->templateId >= NewerContent::kTemplate; });
    }
};

TEST_F(NewerContentTest, TheLoginKeepsEveryRecordAndNoViewShowsThoseOfUnknownTemplates) {
    logInWithNewerContent();
    EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
    const player::Collections& cards = player().cards;
    EXPECT_EQ(cards.heroes().size(), account().heroes_size());
    // The account keeps equipment and skill cards in the one list armings, which the client splits
    // in two, so the sum has to match.
    EXPECT_EQ(cards.equipment().size() + cards.skillCards().size(), account().armings_size());
    // The formation still names the unknown card in its first slot, although placedSkillCards
    // below leaves it out.
    EXPECT_EQ(player().formations.getUpLineSkillid(0, kPve), NewerContent::kCard);

    EXPECT_TRUE(cards.heroes().findStored(NewerContent::kHero));
    EXPECT_FALSE(cards.heroes().find(NewerContent::kHero));
    for (const player::Id id : {NewerContent::kWornPiece, NewerContent::kPiece}) {
        EXPECT_TRUE(cards.equipment().findStored(id)) << id;
        EXPECT_FALSE(cards.equipment().find(id)) << id;
    }
    for (const player::Id id : {NewerContent::kCard, NewerContent::kItemCard}) {
        EXPECT_TRUE(cards.skillCards().findStored(id)) << id;
        EXPECT_FALSE(cards.skillCards().find(id)) << id;
    }
    EXPECT_FALSE(namesUnknown(cards.heroes().all()) || namesUnknown(cards.ownedHeroes()) ||
                 namesUnknown(player().formations.placedHeroes(kPve)));
    EXPECT_FALSE(namesUnknown(cards.equipment().all()) || namesUnknown(cards.unwornEquipment()));
    EXPECT_FALSE(namesUnknown(cards.skillCards().all()) || namesUnknown(cards.ownedSkillCards()) ||
                 namesUnknown(player().formations.placedSkillCards(kPve)));
}

TEST_F(NewerContentTest, TheServerStillReplacesMovesAndRemovesThem) {
    logInWithNewerContent();
    const player::Collections& cards = player().cards;

    proto::general::STCmemberGenerals heroes;
    *heroes.add_generalgpb() = *devserver::findHero(account(), NewerContent::kHero);
    // The grade marks the pushed copy. The size check after it shows that the push replaced the
    // record with the same id and did not add a second.
    heroes.mutable_generalgpb(0)->set_grade(77);
    push(code::GENERAL_GET_MEMBER_GENERALS, heroes);
    EXPECT_EQ(cards.heroes().findStored(NewerContent::kHero)->grade, 77);
    EXPECT_EQ(cards.heroes().size(), account().heroes_size());

    // Known ones take their places, and they go back to the bag.
    const auto& points = devserver::lineupOf(account(), kPve).point();
    // The cell is read from the account's lineup, so that the drop below hits the place where the
    // newer hero stands and has to displace him.
    const auto cell = std::ranges::find(points, NewerContent::kHero, &proto::lineup::GeneralLocation::generalid);
    ASSERT_NE(cell, points.end());
    const player::Id benched = account().heroes(0).id();
    player().placements.dropHero(kPve, benched, cell->location());
    frames(3);
    EXPECT_EQ(cards.heroes().find(benched)->state, player::Card::kInUse);
    EXPECT_EQ(cards.heroes().findStored(NewerContent::kHero)->state, player::Card::kFree);

    const auto freeCards = cards.skillCards().where(
        [&](const player::PlayerSkillCard& card) { return card.isOwned() && card.state == player::Card::kFree; });
    ASSERT_THAT(freeCards, Not(IsEmpty()));
    // Slots count from 1 here but from 0 in getUpLineSkillid, so a card dropped on slot 1 is read
    // back at index 0.
    player().placements.dropSkillCard(kPve, *freeCards.front(), 1);
    frames(3);
    EXPECT_EQ(player().formations.getUpLineSkillid(0, kPve), freeCards.front()->id);
    EXPECT_EQ(cards.skillCards().findStored(NewerContent::kCard)->state, player::Card::kFree);

    // A count of -1 makes the award take something away, and the entity id added below names the
    // piece that has to go.
    auto taken = support::awardPush({{proto::award::ARMING, NewerContent::kTemplate + 2, -1}});
    taken.mutable_awardentry()->mutable_awarditems(0)->add_entityid(NewerContent::kPiece);
    push(code::AWARD, taken);
    EXPECT_FALSE(cards.equipment().findStored(NewerContent::kPiece));
    EXPECT_TRUE(cards.equipment().findStored(NewerContent::kWornPiece)) << "a worn piece is never taken";
}

TEST_F(NewerContentTest, PiecesOfUnknownTemplatesFillTheBagToo) {
    struct Case {
        const char* name;
        bool atLogin; ///< The account holds the newer content when it logs in, with as many known pieces as fit.
        bool awarded; ///< Else one such piece is awarded.
        bool warns;
    };
    for (const auto& [name, atLogin, awarded, warns] :
         {Case{"known pieces only", false, false, false}, Case{"a newer piece at the login", true, false, true},
          Case{"a newer piece awarded", false, true, true}}) {
        logIn({.level = 30, .edit = [&](devserver::state::Account& account) {
                   // Counts the unworn pieces with at least one star that the account already has:
                   // with 5 of them, fillBag is asked for kFullBag - 5. The count comes before
                   // addTo, so the newer content lies on top of the filled bag.
                   const auto unworn = std::ranges::count_if(account.armings(), [](const auto& piece) {
                       return piece.type() == proto::arming::ARMING_CARD && piece.state() == 0 && piece.star() > 0;
                   });
                   support::fillBag(tables(), account, support::kFullBag - static_cast<int>(unworn));
                   if (atLogin) NewerContent::addTo(account);
               }});
        if (awarded) {
            auto award = support::awardPush({});
            auto& piece = *award.mutable_awardentry()->add_armings();
            piece.set_id(NewerContent::kPiece);
            piece.set_type(proto::arming::ARMING_CARD);
            piece.set_armingid(NewerContent::kTemplate);
            piece.set_star(1);
            // The award has to raise the warning by itself; the other cases ask for it through
            // warnOfFullBag.
            push(code::AWARD, award);
        } else {
            player().cards.warnOfFullBag();
            frames(2);
        }
        // The first case expects no warning, which proves that the known pieces alone stay below
        // the limit and that the newer content tips it.
        EXPECT_EQ(sees("背包装备即将爆满"), warns) << name;
    }
}

} // namespace
