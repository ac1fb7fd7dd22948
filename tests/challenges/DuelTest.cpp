/*
 * Plays the duels and spectated battles that begin with a message from the server and not with a
 * tap on an opponent. A test sends the seeking state or asks for a video, waits until the fight
 * scene appears, lets the battle run to its result and returns to the city. The messages received
 * are then compared with the server's own battle and, where two clients take part, with each
 * other. The second client is a support::Driver made from the test itself, so the helpers are
 * static or take a driver and work for either side.
 */
#include <gmock/gmock.h>

#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/battle/Battles.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/city/Doors.h"
#include "features/prebattle/Prebattle.h"
#include "features/prebattle/result/BattleResult.h"
#include "protocol/transcode.pb.h"
#include "support/Engagements.h"
#include "support/Fights.h"
#include "support/GameTest.h"

namespace {

namespace tag = challenges::tag;
namespace code = proto::code;
using battle::Kind;
using devserver::Duels;

// Stands on the matching panel while a player seeks. The tests take it as the sign that the
// seeking has begun.
constexpr auto kSeeking = "正在为你寻找实力相当的对手";

/// The arena's live duels and spectated battles, which the server starts.
class DuelTest : public support::GameTest {
protected:
    challenges::Arena& arena() { return game().feature<challenges::Challenges>().arena; }

    // Sends the state straight over the socket, without a tap in the arena, so it works from the
    // city right after login.
    static void seek(support::Driver& driver, proto::pvp::PvpState state = proto::pvp::seek) {
        proto::pvp::CTSPvpState request;
        request.set_state(state);
        driver.context().socket.send(code::PVP_STATE, request);
    }

    /// Waits for the result of the battle on screen, of the given kind.
    static void awaitResult(support::Driver& driver, Kind kind) {
        const prebattle::Prebattle& frame = support::prebattleOf(driver);
        // The whole battle has to be played before the result exists, hence the long limit.
        driver.waitUntil([&] { return bool(frame.battleResult()); }, 300);
        EXPECT_EQ(frame.battleResult()->isFightType(), kind);
    }

    static void leaveResultForTheCity(support::Driver& driver) {
        const auto ok = support::prebattleOf(driver).battleResult()->get(prebattle::BattleResult::kOk);
        // The button exists before it can be tapped, so a tap right after the result has come
        // could be lost.
        driver.waitUntil([&] { return driver.canTap(ok); }, 6);
        driver.tapNode(ok);
        driver.waitUntil([&] { return driver.offers(city::tagOf(city::Building::Arena)); });
    }

    /// The partner seeks first, then this player: both go into the duel.
    void matchWith(support::Driver& partner) {
        partner.logIn({.level = 40});
        logIn({.level = 45});
        seek(partner);
        // The second request goes out only when the partner is seen to be seeking, which keeps the
        // order of the two fixed.
        partner.waitUntil([&] { return partner.sees(kSeeking); });
        seek(*this);
        // Waits for both clients, since the tests go on to read the start message of either one.
        waitUntil([&] { return support::battlesOf(*this).fightScene() && support::battlesOf(partner).fightScene(); },
                  10);
    }

    // The battle that the server holds for the driver's session. Two drivers in one duel get the
    // same pointer, and it may be null, so tests that check it do so before using it.
    const devserver::Battle* serversBattle(support::Driver& driver) {
        return server().features().battles.of(driver.socket().session());
    }
};

TEST_F(DuelTest, WithNobodyElseSeekingAResidentIsMetAndTheDuelIsPlayedRoundByRoundToTheCity) {
    logIn({.level = 40});
    seek(*this);
    waitUntil([&] { return sees(kSeeking); });
    wait(1);
    EXPECT_EQ(socket().received().count(code::PVP_START), 0) << "a resident is taken only after a while";
    waitUntil([&] { return bool(support::battlesOf(*this).fightScene()); }, 10);
    EXPECT_FALSE(sees(kSeeking));

    const auto record = socket().received().last<proto::pvp::STCStart>(code::PVP_START).battlegpb();
    EXPECT_EQ(record.one().roleid(), account().id());
    // The opponent's id must belong to the server's population, which tells a resident from a
    // logged-in player.
    EXPECT_NE(server().features().population.find(record.two().roleid()), nullptr);
    // Played as a player would who lets the clock run out.
    awaitResult(*this, Kind::PvpMatch);
    const devserver::Battle* battle = serversBattle(*this);
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->isOver());
    // The last step names the winner by role id: that of side one if the left side won, otherwise
    // that of side two.
    const auto rounds = socket().received().all<proto::battle::STCBattleStep>(code::BATTLE_BATTLE_STEP);
    ASSERT_FALSE(rounds.empty());
    EXPECT_EQ(rounds.back().result(), battle->leftWon() ? record.one().roleid() : record.two().roleid());
    // The client reports ready exactly once for each step it received. A surplus or a shortage
    // would mean that it and the server had gone out of step.
    EXPECT_EQ(std::ranges::count(sentSinceLogin(), code::BATTLE_READY), std::ssize(rounds));
    leaveResultForTheCity(*this);
}

TEST_F(DuelTest, CancellingStopsTheSeekingAndClosesThePanel) {
    logIn({.level = 40});
    seek(*this);
    waitUntil([&] { return offers(tag::kMatchingCancel); });
    tap(tag::kMatchingCancel);
    waitUntil([&] { return !shown(tag::kMatchingCancel); });
    // Twice the time after which a resident is taken, so a seeking that was still alive would have
    // led to a battle by now.
    wait(std::chrono::duration<double>(Duels::kBotWait).count() * 2);
    EXPECT_EQ(socket().received().count(code::PVP_START), 0);
    EXPECT_FALSE(support::battlesOf(*this).fightScene());
}

TEST_F(DuelTest, TwoPlayersSeekingAreMatchedAndSeeOneBattleEachFromItsOwnSide) {
    // Whatever the partner's client reports through this callback fails the test, as its errors
    // would otherwise go unnoticed.
    support::Driver partner(*this, [](std::string_view line) { ADD_FAILURE() << "the partner's client: " << line; });
    matchWith(partner);

    const auto mine = socket().received().last<proto::pvp::STCStart>(code::PVP_START).battlegpb();
    const auto theirs = partner.socket().received().last<proto::pvp::STCStart>(code::PVP_START).battlegpb();
    // Each client is told of the battle with itself as side one, so the same two players appear in
    // opposite order in the two messages.
    EXPECT_EQ(mine.one().roleid(), account().id());
    EXPECT_EQ(mine.two().roleid(), partner.account().id());
    EXPECT_EQ(theirs.one().roleid(), partner.account().id());
    EXPECT_EQ(theirs.two().location_size(), mine.one().location_size());
    ASSERT_NE(serversBattle(*this), nullptr);
    // Compares pointers: the two sessions share one battle and do not play a copy each.
    EXPECT_EQ(serversBattle(*this), serversBattle(partner));

    // One plays automatically, the other lets its clock run out: each round waits for both.
    support::battlesOf(*this).preferences.isAuto = true;
    awaitResult(*this, Kind::PvpMatch);
    awaitResult(partner, Kind::PvpMatch);
    const auto stepsOf = [](support::Driver& driver) {
        std::vector<std::string> rounds;
        for (const auto& round :
             driver.socket().received().all<proto::battle::STCBattleStep>(code::BATTLE_BATTLE_STEP)) {
            // Serialized so that whole messages can be compared. Unlike the start message, the
            // steps are not turned round for each side and must be identical in content and order.
            rounds.push_back(round.SerializeAsString());
        }
        return rounds;
    };
    EXPECT_EQ(stepsOf(*this), stepsOf(partner));
    // Which client gets these messages depends on who finishes a round first, so the sum is
    // checked and not one side.
    EXPECT_GT(partner.socket().received().count(code::BATTLE_USEFUL_CARD) +
                  socket().received().count(code::BATTLE_WAIT) + partner.socket().received().count(code::BATTLE_WAIT),
              0);
    leaveResultForTheCity(*this);
    leaveResultForTheCity(partner);
}

TEST_F(DuelTest, WhenTheOpponentLeavesTheDuelPlaysOnWithoutWaitingForHim) {
    support::Driver partner(*this, [](std::string_view line) { ADD_FAILURE() << "the partner's client: " << line; });
    matchWith(partner);
    // Cut once both are in the fight scene, so the duel is already running and has to reach its
    // result with one client left.
    partner.socket().cut();
    awaitResult(*this, Kind::PvpMatch);
    EXPECT_TRUE(serversBattle(*this)->isOver());
    // The opponent's departure must not raise an alert for the player who stayed.
    EXPECT_FALSE(context().alerts.hasAlert());
}

TEST_F(DuelTest, ASpectatedBattlePlaysEveryChunkInOrderAlsoThoseThatCameBeforeIt) {
    logIn({.level = 40});
    // The battle starts late, when its first chunks are already in.
    socket().delay(code::PVP_START_VIDEO, std::chrono::milliseconds(2500));
    arena().CTSLookVideo();
    // While the start is held back, the client says that the recording cannot be played for now.
    // It must still count as spectating, or the late start would find nobody waiting for it.
    waitUntil([&] { return sees("这场战斗的录像暂时无法播放"); });
    ASSERT_TRUE(arena().spectating());
    waitUntil([&] { return socket().received().count(code::PVP_START_VIDEO) == 1; }, 10);
    // Confirms that the delay did its work: at least two chunks came before the battle they belong
    // to and had to be kept.
    EXPECT_GE(socket().received().count(code::PVP_VIDEO), 2);
    EXPECT_FALSE(arena().spectating());

    awaitResult(*this, Kind::Guanzhan);
    const auto chunks = socket().received().all<proto::pvp::STCVideo>(code::PVP_VIDEO);
    ASSERT_GT(chunks.size(), 2u);
    EXPECT_NE(chunks.back().step().result(), 0);
    // Only the last chunk carries a result. One with a result further ahead would end the battle
    // too early.
    for (std::size_t index = 0; index + 1 < chunks.size(); ++index) EXPECT_EQ(chunks[index].step().result(), 0);
    // The winner comes with the last chunk: had any been played out of turn, some would still wait.
    EXPECT_TRUE(support::battlesOf(*this).spectated.empty());
    leaveResultForTheCity(*this);
}

} // namespace
