/*
 * Checks that a friends list shows each friend's power and formation as their account stands now,
 * not as it stood at an earlier reply. The fixture fetches a list and compares one friend's record
 * with what fightingOf and shownFormation give for the account. The test calls this after each of
 * a row of changes to the same friend. The changes pile up, so their order matters.
 */
#include <functional>

#include "devserver/StandInTest.h"
#include "devserver/account/Holdings.h"
#include "devserver/arena/Arena.h"
#include "devserver/challenges/Showing.h"
#include "protocol/chat.pb.h"

namespace devserver {
namespace {

using namespace proto::code;
using namespace proto::chat;

class FriendsListTest : public support::StandInTest {
protected:
    STCGetFriendList list() {
        return request(FRIENDS_IFN_MESSAGE, CTSGetFriendList{}).last<STCGetFriendList>(FRIENDS_IFN_MESSAGE);
    }
    /// The friend's record in a new list, which must match what their account shows now.
    FriendsGPB expectTrue(state::Account& other) {
        // Kept in a variable because looping over list().frineds() directly would, before C++23,
        // destroy the reply while its records are still being read.
        const auto answered = list();
        for (const FriendsGPB& record : answered.frineds()) {
            // The record is looked up by the account's current name, so after the rename a list
            // with the old name finds no record and fails.
            if (record.friendname() != other.member().name()) continue;
            EXPECT_EQ(record.ffightpower(), fightingOf(tables(), other, Arena::kArenaFormation));
            EXPECT_EQ(record.lineupgpb().SerializeAsString(),
                      shownFormation(tables(), other, Arena::kArenaFormation).SerializeAsString());
            return record;
        }
        // This marks the test as failed but does not stop it; the caller goes on with an empty
        // record.
        ADD_FAILURE() << "no record of " << other.member().name();
        return {};
    }
};

TEST_F(FriendsListTest, AFriendsPowerAndFormationFollowEveryChangeOfWhatTheyAreMadeOf) {
    state::Account& own = logIn(20);
    ASSERT_GT(list().frineds_size(), 0);
    state::Account* other = nullptr;
    for (const auto& entry : own.friends().friends()) {
        state::Account* found = context.database.findAccount(entry.accountid());
        // More than one point is needed because one change removes the last point while others
        // still use point 0. The card is needed by the last change. Without a break, the last
        // friend that qualifies is taken.
        if (found && lineupOf(*found, Arena::kArenaFormation).point_size() > 1 &&
            cardCaseOf(*found, Arena::kArenaFormation).cards_size() > 0) {
            other = found;
        }
    }
    ASSERT_NE(other, nullptr);
    // Looks the hero up anew at each call and dereferences the result, so the point must name a
    // hero the account holds.
    const auto heroOfPoint = [](state::Account& account, int point) -> proto::general::GeneralGPB& {
        return *findHero(account, lineupOf(account, Arena::kArenaFormation).point(point).generalid());
    };

    struct Change {
        const char* what;
        std::function<void(state::Account&)> make;
    };
    // The entries depend on each other: the piece must be put on before the grade of the worn
    // piece can be raised.
    const Change changes[]{
        {"a hero's level",
         [&](state::Account& account) { heroOfPoint(account, 0).set_grade(heroOfPoint(account, 0).grade() + 5); }},
        {"a hero's star",
         [&](state::Account& account) { heroOfPoint(account, 0).set_star(heroOfPoint(account, 0).star() + 1); }},
        {"the formation",
         [](state::Account& account) { lineupOf(account, Arena::kArenaFormation).mutable_point()->RemoveLast(); }},
        {"the name", [](state::Account& account) { account.mutable_member()->set_name("改名的朋友"); }},
        {"a piece put on",
         [&](state::Account& account) {
             // The piece goes straight into the account and is tied to the hero only by its id in
             // the slot. The next change finds it again through that id.
             auto& piece = *account.add_armings();
             piece.set_id(context.database.newId());
             piece.set_armingid(tables().equipDataInfo().begin()->id);
             piece.set_grade(1);
             heroOfPoint(account, 0).mutable_newarming()->set_armingid1(piece.id());
         }},
        {"the grade of a worn piece",
         [&](state::Account& account) {
             auto& piece = *findArming(account, heroOfPoint(account, 0).newarming().armingid1());
             piece.set_grade(piece.grade() + 10);
         }},
        {"the star of a card in the case",
         [](state::Account& account) {
             auto& card = *findArming(account, cardCaseOf(account, Arena::kArenaFormation).cards(0).armingid());
             card.set_star(card.star() + 1);
         }},
    };
    // The first call checks the untouched account and gives the record that the first change is
    // compared with.
    FriendsGPB before = expectTrue(*other);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make(*other);
        const FriendsGPB after = expectTrue(*other);
        EXPECT_NE(after.SerializeAsString(), before.SerializeAsString());
        // Each record is compared with the one just before it. Compared with the first record
        // instead, a change that had no effect would pass on the strength of the earlier ones.
        before = after;
    }
}

} // namespace
} // namespace devserver
