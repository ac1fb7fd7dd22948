/*
 * Checks how a battle and its server take turns: the client reports that it is ready, receives a
 * list of steps or an offer of cards, and polls for a result when nothing comes. Most tests
 * silence the fake server with startUnanswered() and push each message themselves, so timing and
 * order are theirs to choose. Waits are in game seconds, and counts of sent messages add up until
 * a test clears them. Further tests cover the wait for an award after the end and the ways out
 * through the quit button.
 */
#include "BattleTest.h"
#include "core/routes/Campaign.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "features/battle/hud/HudTags.h"
#include "features/login/Login.h"

namespace battle {
namespace {

using presentation::kPlainMelee;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kServerSilentText = 1000003;

class ExchangeTest : public BattleTest {
protected:
    // A hit of 100 takes a victim from 1000 to 900 hp, which is how the tests tell whether a round
    // was played.
    static Skirmish round(int index, UnitId victim = kMinotaur) {
        return Skirmish().act(kAthena, kPlainMelee, index).on(victim, 100);
    }

    // Two frames let the client take in the message before the test goes on.
    void offerCard() {
        wire::STCUsefulCard offer;
        offer.add_cradid(kOwnCard);
        socket().push(code::BATTLE_USEFUL_CARD, offer);
        frames(2);
    }

    // A result of 1 is a win and -1 a loss, while 0 leaves the battle undecided. The reply may be
    // pushed without a poll before it.
    void answerPoll(int result) {
        wire::STCBattleGetResult reply;
        reply.set_result(result);
        socket().push(code::BATTLE_GET_RESULT, reply);
        frames(2);
    }

    // Looks the message up in the text table, so a change of wording does not affect the tests.
    bool hasGivenUp() { return sees(context().texts.getbyKey(kServerSilentText)); }
};

TEST_F(ExchangeTest, EachKindBeginsInItsOwnWay) {
    struct Case {
        Kind kind;
        bool isWhole = false;
        bool isAuto = false;
    };
    // A whole battle plays its steps from the setup and never reports ready; the others wait for
    // the server's first list.
    const Case cases[] = {{Kind::Pve},
                          {Kind::PveBoss},
                          {Kind::PveActive},
                          {Kind::PveHeroTrial},
                          {Kind::PveDungeons},
                          {Kind::PveUnderTown},
                          {Kind::PvpMatch},
                          {Kind::Pvp, true, true},
                          {Kind::OldPvp, true, true},
                          {Kind::Friend, true, true},
                          {Kind::WordBoss, true}};
    logIn({.level = 30});
    socket().ignore(code::BATTLE_READY);
    for (const auto [kind, isWhole, isAuto] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        socket().sent().clear();
        // Starts from the setting that the kind must change: WordBoss has to switch automatic play
        // off, the other whole kinds have to switch it on. For the round-by-round kinds it starts
        // off and must stay off.
        battles().preferences.isAuto = kind == Kind::WordBoss;
        battle::Setup setup = round(0).whole();
        setup.kind = kind;
        start(setup);
        wait(7);
        EXPECT_TRUE(context().session.isfightScene);
        EXPECT_EQ(context().sound.curBgMusic(), isWhole ? "music/fight_pvp.mp3" : "music/fightMusic.mp3");
        EXPECT_EQ(static_cast<bool>(shown(hud::kAutoButton)), !isWhole);
        EXPECT_EQ(sent(code::BATTLE_READY), isWhole ? 0 : 1);
        // Each setup carries the same hit, but a round-by-round battle must not play it unasked,
        // so its victim keeps 1000.
        EXPECT_EQ(actor(kMinotaur)->hp(), isWhole ? 900 : 1000);
        EXPECT_EQ(battles().preferences.isAuto, isAuto);
    }
}

TEST_F(ExchangeTest, TheFirstBattleOfAModeAfterTheChapterMapEmptiesTheCachesOnItsWayIn) {
    logIn({.level = 30});
    socket().ignore(code::BATTLE_READY);
    int purges = 0;
    const base::Connection counting = context().engine.purging.connect([&] { ++purges; });
    // Counts the purges made before start() returns; later ones do not enter the result.
    const auto purgesOnTheWayIn = [&](Kind kind) {
        battle::Setup setup = round(0).whole();
        setup.kind = kind;
        purges = 0;
        start(setup);
        return purges;
    };
    // Measures what entering a battle purges anyway, so the checks below compare against that
    // number instead of assuming zero.
    const int usual = purgesOnTheWayIn(Kind::OldPvp);
    for (const Kind kind : {Kind::Pve, Kind::PveActive, Kind::PveHeroTrial, Kind::PveDungeons, Kind::PveUnderTown,
                            Kind::Pvp, Kind::WordBoss}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Assigning the whole struct also resets the request for after the battle, which the
        // previous turn of the loop left set.
        battles().caches = {.needClearCacheBeforeBattle = true};
        EXPECT_EQ(purgesOnTheWayIn(kind), usual + 1);
        EXPECT_FALSE(battles().caches.needClearCacheBeforeBattle);
        EXPECT_TRUE(battles().caches.needClearCacheAfterBattle);
        // The first start used up the request, so a second one purges no more than usual.
        EXPECT_EQ(purgesOnTheWayIn(kind), usual);
    }
    // A replay, a spectated battle or a duel with a friend leaves both requests as they were.
    for (const Kind kind : {Kind::OldPvp, Kind::Guanzhan, Kind::Friend}) {
        battles().caches = {.needClearCacheBeforeBattle = true};
        EXPECT_EQ(purgesOnTheWayIn(kind), usual);
        EXPECT_TRUE(battles().caches.needClearCacheBeforeBattle);
        EXPECT_FALSE(battles().caches.needClearCacheAfterBattle);
    }
}

TEST_F(ExchangeTest, SpectatedChunksPlayInOrderWheneverTheyCome) {
    logIn({.level = 30});
    start({.kind = Kind::Guanzhan, .record = Skirmish().record});
    // Both chunks arrive before the first can have played; the second has to queue and not replace
    // it. Different victims show that each was played.
    battles().addSpectatedChunk(round(0).steps);
    battles().addSpectatedChunk(round(1, kSkeleton).steps);
    wait(30);
    EXPECT_EQ(actor(kMinotaur)->hp(), 900);
    EXPECT_EQ(actor(kSkeleton)->hp(), 900);
    // Chunks without a result leave the battle open, however long the wait.
    EXPECT_THAT(m_outcomes, IsEmpty());

    Skirmish last = round(2, kArcher);
    last.steps.set_result(Skirmish::kEnemy);
    battles().addSpectatedChunk(last.steps);
    playToTheEnd();
    EXPECT_THAT(m_outcomes, ElementsAre(false));
    // A spectator neither reports ready nor polls.
    EXPECT_EQ(sent(code::BATTLE_READY) + sent(code::BATTLE_GET_RESULT), 0);
}

TEST_F(ExchangeTest, AnEmptyListCountsAsPlayedAndOneThatComesTooEarlyOnlyNamesTheWinner) {
    startUnanswered();
    // An empty list must still lead to the next ready message, or playRound() would time out here.
    playRound(Skirmish());
    socket().push(code::BATTLE_BATTLE_STEP, round(0).steps);
    // Arrives while the previous list is playing. Its steps are dropped, so the skeleton keeps
    // 1000 hp, but the winner it names still counts.
    socket().push(code::BATTLE_BATTLE_STEP, round(1, kSkeleton).whole().steps);
    playToTheEnd();
    EXPECT_EQ(actor(kMinotaur)->hp(), 900);
    EXPECT_EQ(actor(kSkeleton)->hp(), 1000);
    EXPECT_THAT(m_outcomes, ElementsAre(true));
}

TEST_F(ExchangeTest, APolledResultEndsTheBattleInTheMiddleOfAList) {
    startUnanswered();
    // With an award already in place the end does not wait, so the outcome can be checked soon
    // after the poll's answer.
    battles().award.curBattleAward.emplace();
    socket().push(code::BATTLE_BATTLE_STEP, round(0).act(kAthena, kPlainMelee).on(kSkeleton, 1).steps);
    // Waits for the first of the two hits, so that the answer falls between them.
    waitUntil([this] { return actor(kMinotaur)->hp() < 1000; });
    answerPoll(-1);
    // The battle is already lost; a contradicting second answer must not add another outcome.
    answerPoll(1);
    wait(5);
    EXPECT_THAT(m_outcomes, ElementsAre(false));
    EXPECT_EQ(actor(kSkeleton)->hp(), 1000);
}

TEST_F(ExchangeTest, ASilentServerLeadsBackToLoginEvenBehindAnotherAlert) {
    startUnanswered();
    wait(45);
    EXPECT_EQ(sent(code::BATTLE_GET_RESULT), 4) << "the first round is awaited as every later one";
    playRound(round(0));
    wait(45);
    answerPoll(0);
    // Four polls for each of the two silent stretches: playing a round starts the polling afresh.
    // The undecided answer does not set off an extra poll by itself.
    EXPECT_EQ(sent(code::BATTLE_GET_RESULT), 8);

    // Occupies the alert before the client gives up. Its own message has to wait until this one is
    // confirmed, and must not be lost.
    context().alerts.show("another alert");
    wait(10);
    EXPECT_FALSE(hasGivenUp());
    tapText("确定");
    wait(1);
    EXPECT_TRUE(hasGivenUp());
    // A result that comes after giving up changes nothing: the confirmation still leads to login
    // and no outcome is reported.
    answerPoll(1);
    tapText("确定");
    wait(1);
    EXPECT_TRUE(game().feature<login::Login>().isInLoginScene());
    EXPECT_THAT(m_outcomes, IsEmpty());
}

TEST_F(ExchangeTest, AnOfferIsPolledMoreSlowlyAndInAGuidedBattleNotAtAll) {
    startUnanswered();
    battles().preferences.isAuto = false;
    offerCard();
    // The poll for an open offer falls between 15.5 and 16.5 seconds, hence the checks on both
    // sides of it.
    wait(15.5);
    EXPECT_EQ(sent(code::BATTLE_GET_RESULT), 0);
    wait(1);
    EXPECT_EQ(sent(code::BATTLE_GET_RESULT), 1);

    context().guide.curGuide = core::Guide::kFirstBattle;
    offerCard();
    wait(100);
    // Still the one poll from before: the guided offer adds none, and the earlier offer's polling
    // does not go on either.
    EXPECT_EQ(sent(code::BATTLE_GET_RESULT), 1);
}

TEST_F(ExchangeTest, EveryStepShownStopsThePoll) {
    startUnanswered();
    battles().preferences.isAuto = false;
    Skirmish long_;
    for (int step = 0; step < 30; ++step) long_.act(kAthena, kPlainMelee).on(kMinotaur, 1);
    socket().push(code::BATTLE_BATTLE_STEP, long_.steps);
    frames(2);
    offerCard();
    // Remembered to prove that the list is still playing after the wait. Had it ended, the absence
    // of polls would say nothing about the steps.
    const int ready = sent(code::BATTLE_READY);
    wait(20);
    ASSERT_EQ(sent(code::BATTLE_READY), ready) << "the list takes longer than an offer's poll";
    EXPECT_EQ(sent(code::BATTLE_GET_RESULT), 0);
}

TEST_F(ExchangeTest, StepsThatComeCloseAnOfferStillOpen) {
    startUnanswered();
    battles().preferences.isAuto = false;
    offerCard();
    // Makes sure the offer was open, as the button's absence below would otherwise prove nothing.
    ASSERT_TRUE(shown(hud::kSkipButton));
    socket().push(code::BATTLE_BATTLE_STEP, Skirmish().act(kAthena, kPlainMelee, 1).on(kMinotaur, 1).steps);
    frames(2);
    EXPECT_FALSE(shown(hud::kSkipButton));
    // The server has played the round: its clock runs out without a pass.
    wait(7);
    EXPECT_EQ(sent(code::BATTLE_USE_CARD), 0);
}

TEST_F(ExchangeTest, AnOfferWithNothingToPlayIsPassedAtOnce) {
    startUnanswered();
    socket().push(code::BATTLE_USEFUL_CARD, wire::STCUsefulCard());
    frames(2);
    const auto pass = socket().sent().last<wire::CTSUseCard>(code::BATTLE_USE_CARD);
    // A pass leaves the card's field unset instead of sending a zero, and names -1 as its target.
    EXPECT_FALSE(pass.has_cradid());
    EXPECT_EQ(pass.time(), 1);
    EXPECT_EQ(pass.targetlocation(), -1);
    EXPECT_FALSE(shown(hud::kSkipButton));
}

class AwardWaitTest : public ExchangeTest {
protected:
    // Brings each test into the middle of the wait: the battle is won, no award has come, and
    // after 2.5 seconds the outcome is still held back.
    void SetUp() override {
        startUnanswered();
        answerPoll(1);
        wait(2.5);
        ASSERT_THAT(m_outcomes, IsEmpty());
    }
};

TEST_F(AwardWaitTest, EndsWithinASecondOfTheAward) {
    // True means that the waiting battle took the award, which then stays in curBattleAward.
    EXPECT_TRUE(battles().award.stage({}));
    wait(1);
    EXPECT_THAT(m_outcomes, ElementsAre(true));
    EXPECT_TRUE(battles().award.curBattleAward);
}

TEST_F(AwardWaitTest, RunsOutAndLeavesTheAwardToItsMode) {
    // Together with the 2.5 seconds of the setup this passes the limit of five ticks. The win is
    // reported without an award, and one that comes afterwards is refused and not stored.
    wait(3);
    EXPECT_THAT(m_outcomes, ElementsAre(true));
    EXPECT_FALSE(battles().award.stage({}));
    EXPECT_FALSE(battles().award.curBattleAward);
}

// The wait keeps the one-second ticker's time: an award that comes shows at the next tick, and without one the result
// shows at the fifth tick after the end.
TEST_F(ExchangeTest, TheAwardWaitKeepsTheTickersTime) {
    for (const bool awarded : {true, false}) {
        SCOPED_TRACE(awarded);
        startUnanswered();
        std::vector<double> ticks;
        // Records the game time of each tick, as a yardstick for the moment at which the outcome
        // appears.
        context().ticker.addEvent({.key = "ticks", .fun = [&] {
                                       ticks.push_back(engine().elapsed());
                                       return true;
                                   }});
        answerPoll(1);
        const std::size_t endTicks = ticks.size();
        wait(2.5);
        ASSERT_THAT(m_outcomes, IsEmpty());
        const double staged = engine().elapsed();
        const std::size_t stagedTicks = ticks.size();
        if (awarded) {
            ASSERT_TRUE(battles().award.stage({}));
        }
        waitUntil([this] { return !m_outcomes.empty(); }, 4);
        ASSERT_FALSE(ticks.empty());
        // Exact equality is meant: the outcome must appear in the very frame of a tick, at the
        // same engine time.
        EXPECT_EQ(ticks.back(), engine().elapsed()) << "on a tick";
        // With an award the count begins when it is staged, without one at the end of the battle.
        EXPECT_EQ(ticks.size() - (awarded ? stagedTicks : endTicks), awarded ? 1U : 5U);
        // Without an award 2.5 of the five seconds have already passed, which leaves at most 2.5.
        EXPECT_LE(engine().elapsed() - staged, awarded ? 1 : 2.5);
        EXPECT_EQ(battles().award.isLate(), !awarded);
        // The callback refers to this turn's local vector, so it must be gone before the vector
        // is.
        context().ticker.deleteEvent("ticks");
    }
}

TEST_F(AwardWaitTest, CutShortByAnotherSceneLeavesItToItsModeTooButNotTheNextBattles) {
    // Leaving the scene ends the wait without an outcome, yet the award counts as late, just as
    // when the time runs out.
    changeScene();
    wait(5);
    EXPECT_THAT(m_outcomes, IsEmpty());
    EXPECT_TRUE(battles().award.isLate());
    start(round(0).whole());
    // Starting a battle clears the lateness, so the new one accepts its award.
    EXPECT_TRUE(battles().award.stage({}));
}

TEST_F(ExchangeTest, TheQuitDialogLeavesByTheBattlesKind) {
    using core::route::CityEntry;
    logIn({.level = 30});
    for (const int request : {code::BATTLE_READY, code::PVP_GET_INFO}) socket().ignore(request);
    std::string way;
    CityEntry entry = CityEntry::None;
    auto& navigator = context().navigator;
    navigator.standIn<core::route::City>(
        [&](const core::route::City& city) { way = "city", entry = city.needOpenUiId; });
    navigator.standIn<core::route::Arena>([&](const auto&) { way = "arena"; });
    navigator.standIn<core::route::CurrentStage>([&](const auto&) { way = "stage"; });
    const auto quit = [this] { gui::get<gui::Widget>(*scene(), hud::kQuitButton)->fire(); };

    const struct {
        Kind kind;
        bool asks;
        std::string way;
        CityEntry entry = CityEntry::None;
    } cases[]{{Kind::Pvp, false, ""},
              {Kind::OldPvp, false, "arena"},
              {Kind::PvpMatch, false, "city"},
              {Kind::Guanzhan, false, "city"},
              {Kind::PveHeroTrial, true, "city", CityEntry::TrialsAfterBattle},
              {Kind::PveActive, true, "city", CityEntry::InstanceDifficulty},
              {Kind::Friend, true, "stage"},
              {Kind::WordBoss, true, "stage"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.kind));
        start({.kind = expected.kind, .record = Skirmish().record});
        socket().sent().clear();
        // Cleared for each case, or a button that did nothing could pass on the previous case's
        // destination.
        way = "", entry = CityEntry::None;
        quit();
        frames();
        if (expected.asks) {
            // Nothing leaves before the player confirms, and a cancel keeps the battle.
            EXPECT_EQ(way, "");
            tapText("取消");
            // The word appears in the dialog, so its absence shows that the cancel closed it.
            EXPECT_FALSE(sees("退出"));
            quit();
            frames();
            tapText("退出");
            frames();
        }
        EXPECT_EQ(way, expected.way);
        EXPECT_EQ(entry, expected.entry);
        // An arena attack asks for the arena and goes on; no other kind sends anything.
        EXPECT_EQ(sent(code::PVP_GET_INFO), expected.kind == Kind::Pvp ? 1 : 0);
    }
}

} // namespace
} // namespace battle
