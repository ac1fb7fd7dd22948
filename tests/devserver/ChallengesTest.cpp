#include <limits>
#include <set>

#include "StandInTest.h"
#include "devserver/challenges/Showing.h"
#include "protocol/cd.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"

namespace {

using namespace proto;
using namespace proto::pvp;
using support::StandInTest;

class ArenaStandInTest : public StandInTest {
protected:
    // Sends a new request at each call, so two results can be compared as before and after.
    STCGetPvpInfo info() {
        return request(code::PVP_GET_INFO, CTSGetPvpInfo()).last<STCGetPvpInfo>(code::PVP_GET_INFO);
    }
};

TEST_F(ArenaStandInTest, TheLadderHasConsecutiveRanksWithTheNewcomerBelowTheStrongerAndThreeAboveIt) {
    auto& account = logIn(40);
    const STCGetPvpInfo summary = info();
    const auto ranks = request(code::PVP_GET_RANKS, CTSGetRanks()).last<STCGetRanks>(code::PVP_GET_RANKS);
    for (int index = 0; index < ranks.rankgpb_size(); ++index) {
        // Ranks count from 1: index 0 must hold rank 1, with no gap or repeat further down.
        EXPECT_EQ(ranks.rankgpb(index).rank(), index + 1);
        EXPECT_EQ(ranks.rankgpb(index).ismember(), 0);
    }
    const auto own = devserver::fightingOf(tables(), account, devserver::Arena::kArenaFormation);
    int stronger = 0;
    for (const auto& resident : features.population.residents()) {
        auto& other = features.population.accountOf(resident);
        // An equal strength counts as standing above the newcomer. With 7 residents at or above
        // its own strength, the newcomer is expected at rank 8.
        stronger += devserver::fightingOf(tables(), other, devserver::Arena::kArenaFormation) >= own ? 1 : 0;
    }
    // Both bounds keep the rank check away from the ends of the ladder: somebody must stand above
    // the newcomer, and not every resident may.
    EXPECT_GT(stronger, 0);
    EXPECT_LT(stronger, devserver::Population::kResidents);
    EXPECT_EQ(summary.rank(), stronger + 1);
    EXPECT_EQ(summary.maxrank(), summary.rank());
    ASSERT_EQ(summary.ops_size(), 3);
    // A lower rank number is a better place, so all three opponents stand above the player.
    for (const auto& opponent : summary.ops()) EXPECT_LT(opponent.rank(), summary.rank());
    EXPECT_EQ(summary.cont(), 10);
}

TEST_F(ArenaStandInTest, ADuelUsesAChallengeStartsTheWaitAndIsKeptForItsReplay) {
    logIn(40);
    const auto opponent = info().ops(2);
    CTSAttack attack;
    attack.set_id(opponent.id());
    attack.set_ismember(opponent.ismember());
    const auto answers = request(code::PVP_ATTACK, attack);
    const auto duel = answers.last<STCAttack>(code::PVP_ATTACK);
    EXPECT_TRUE(duel.step().has_result());
    // The duel's answers also carry a CD_CLEAR frame, whose isoverflow is true while the wait runs
    // and false once it has been paid off.
    EXPECT_TRUE(answers.last<cd::STCUpdateCD>(code::CD_CLEAR).cd().isoverflow());
    EXPECT_EQ(info().cont(), 9);
    // Nine challenges are left at this point, so the refusal can only be due to the wait.
    EXPECT_EQ(refusalIn(request(code::PVP_ATTACK, attack)), error::CD_RUSH);

    const auto records = request(code::PVP_GET_VIDEOS, CTSGetVideos()).last<STCGetVideos>(code::PVP_GET_VIDEOS);
    ASSERT_EQ(records.videos_size(), 1);
    CTSGetVideo replay;
    replay.set_id(records.videos(0).battleid());
    const auto video = request(code::PVP_GET_VIDEO, replay).last<STCGetVideo>(code::PVP_GET_VIDEO);
    // Comparing the serialized bytes covers the whole step, so a replay that was fought anew and
    // took another course would fail.
    EXPECT_EQ(video.step().SerializeAsString(), duel.step().SerializeAsString());
}

TEST_F(ArenaStandInTest, AClearCostsThePricePerStartedMinute) {
    auto& account = logIn(40);
    const auto opponent = info().ops(0);
    CTSAttack attack;
    attack.set_id(opponent.id());
    request(code::PVP_ATTACK, attack);
    // This leaves 541 seconds, nine minutes and one second. Without this wait, rounding down and
    // rounding up would both give 10, and the test could not tell them apart.
    wait(std::chrono::seconds(59));
    // Read after the duel, so that the difference below holds only the price of the clear.
    const auto diamonds = account.member().gold();
    cd::CTSClearMemberCd clear;
    clear.set_id(3);
    const auto cleared = request(code::CD_CLEAR, clear).last<cd::STCUpdateCD>(code::CD_CLEAR);
    EXPECT_FALSE(cleared.cd().isoverflow());
    // Ten minutes less 59 seconds start ten minutes, at a diamond each.
    EXPECT_EQ(account.member().gold(), diamonds - 10);
}

TEST_F(ArenaStandInTest, AResetIsPricedByTheVipLevelAndLimitedByIt) {
    auto& account = logIn(40);
    info();
    // Written straight into the account, which spares the test ten duels and the waits between
    // them.
    account.mutable_arena()->set_challenges(0);
    const auto diamonds = account.member().gold();
    const auto reset =
        request(code::PVP_ARENA_COUNT, CTSRefreshPvpInfo()).last<STCRefreshPvpInfo>(code::PVP_ARENA_COUNT);
    EXPECT_EQ(reset.cont(), 10);
    // No reset is left after this one, which is why the same request is refused at the end, even
    // though the first one was granted.
    EXPECT_EQ(reset.reshcount(), 0);
    EXPECT_EQ(account.member().gold(), diamonds - 20);
    EXPECT_EQ(refusalIn(request(code::PVP_ARENA_COUNT, CTSRefreshPvpInfo())), error::PVP_NOT_COUNT);
}

TEST_F(ArenaStandInTest, OnlyTheOfferedOpponentsCanBeChallenged) {
    logIn(40);
    info();
    CTSAttack attack;
    // Relies on the first resident not being among the three offers made to this account. If the
    // order of the residents or the choice of opponents changes, check this first.
    attack.set_id(features.population.residents().Get(0).accountid());
    EXPECT_EQ(refusalIn(request(code::PVP_ATTACK, attack)), error::PVP_NOT_ATTACK);
}

TEST_F(ArenaStandInTest, TheResidentsDifferInStrengthAndStandInItsOrder) {
    const auto& residents = features.population.residents();
    std::set<std::int64_t> strengths;
    int counted = 0;
    for (const auto& resident : residents) {
        auto& account = features.population.accountOf(resident);
        // Low accounts are left out of the count and of the set alike, so the share below compares
        // like with like.
        if (account.member().grade() < 10) continue;
        ++counted;
        strengths.insert(devserver::fightingOf(tables(), account, devserver::Arena::kArenaFormation));
    }
    // Players of one level have grown their heroes each in their own way.
    EXPECT_GT(static_cast<int>(strengths.size()), counted * 9 / 10);
    logIn(40);
    info();
    // Starting at the largest value lets the first entry pass. From there strengths may stay equal
    // but not rise on the way down the ladder.
    std::int64_t above = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t id : context.database.world().arenaladder()) {
        const auto strength =
            devserver::fightingOf(tables(), *context.database.findAccount(id), devserver::Arena::kArenaFormation);
        EXPECT_LE(strength, above);
        above = strength;
    }
}

TEST_F(ArenaStandInTest, TheOpponentsAreWithinReachAndAPaidChoiceOutlastsADefeatThatIsRecordedAsOne) {
    auto& account = logIn(40);
    const auto own = devserver::fightingOf(tables(), account, devserver::Arena::kArenaFormation);
    const auto summary = info();
    for (const auto& opponent : summary.ops()) {
        EXPECT_GE(opponent.fighting(), own);
        // Integer arithmetic: with an own strength of 1000, opponents from 1000 to 1250 are within
        // reach.
        EXPECT_LE(opponent.fighting(), own * 5 / 4);
    }
    const auto refreshed = request(code::PVP_REFRESH, CTSRefresh()).last<STCRefresh>(code::PVP_REFRESH);
    ASSERT_EQ(refreshed.ops_size(), 3);
    // A band of beginners loses.
    for (auto& hero : *account.mutable_heroes()) {
        hero.set_grade(1);
        hero.set_soldiersgrade(0);
    }
    const auto gold = account.member().silvercoin();
    const auto points = account.member().integral();
    CTSAttack attack;
    attack.set_id(refreshed.ops(0).id());
    const auto duel = request(code::PVP_ATTACK, attack).last<STCAttack>(code::PVP_ATTACK);
    // A defeat leaves the rank as it was, and the duel's reply must already show the same rank as
    // a new summary.
    ASSERT_EQ(duel.rank(), info().rank());
    EXPECT_EQ(duel.award().awarditems_size(), 0);
    EXPECT_EQ(account.member().silvercoin(), gold);
    EXPECT_EQ(account.member().integral(), points);
    const auto after = info();
    ASSERT_EQ(after.ops_size(), 3);
    // The same three opponents must come back in the same order, so the lost duel has not used up
    // the choice.
    for (int index = 0; index < 3; ++index) EXPECT_EQ(after.ops(index).id(), refreshed.ops(index).id());
    // The records list reads 0 as the attacker's win.
    const auto records = request(code::PVP_GET_VIDEOS, CTSGetVideos()).last<STCGetVideos>(code::PVP_GET_VIDEOS);
    ASSERT_EQ(records.videos_size(), 1);
    EXPECT_LT(records.videos(0).result(), 0);
}

} // namespace
