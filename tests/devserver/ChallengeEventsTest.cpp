/*
 * Tests two challenges that open by the clock, the trials and the world boss, through requests on
 * the loopback session. The virtual time and the account's level decide who is let in, so tests
 * set these before they attack, then compare the replies with the account's stamina and money
 * before and after. The boss belongs to the world, not to an account, and tests that weaken or
 * fell it change its hit points in the database. They ask for the boss first, so that the current
 * event's boss is there to be changed.
 */
#include <gmock/gmock.h>

#include "StandInTest.h"
#include "devserver/challenges/Trials.h"
#include "devserver/challenges/WorldBoss.h"
#include "protocol/cd.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/pve.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/trial.pb.h"
#include "protocol/worldBoss.pb.h"
#include "tables/Tables.h"

namespace {

using namespace proto;
using support::StandInTest;
using testing::Contains;
using testing::Not;

class TrialsStandInTest : public StandInTest {
protected:
    std::vector<trial::TrialGPB> trials() {
        const auto reply =
            request(code::TRIAL_GET_INFO, trial::CTSGetInfo()).last<trial::STCGetInfo>(code::TRIAL_GET_INFO);
        // Copied out of the reply, which ends with this function.
        return {reply.bgp().begin(), reply.bgp().end()};
    }

    support::FrameLog attack(int type, int difficulty) {
        trial::CTSAttack message;
        message.set_type(type);
        message.set_difficulty(difficulty);
        return request(code::TRIAL_ATTACK, message);
    }

    /// Plays the battle that has begun to its end, and returns what came with the last round.
    support::FrameLog playOut() {
        battle::CTSReady ready;
        ready.set_istrusteeship(true);
        // Ends only when a trial's result arrives, so the attack before it must have been
        // accepted.
        for (;;) {
            const auto answers = request(code::BATTLE_READY, ready);
            // All the answers of that round are returned, so a test can also check which messages
            // didn't come.
            if (std::ranges::count(answers.codes(), code::TRIAL_ATACK_RESULT) > 0) return answers;
        }
    }
};

TEST_F(TrialsStandInTest, EachTrialOpensOnItsOwnDays) {
    // Day 0 was a Thursday.
    const struct {
        int day;
        int physical, magic;
    } days[]{{0, 1, 0}, {1, 0, 1}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}, {5, 1, 0}, {6, 0, 1}, {7, 1, 0}};
    // The days repeat weekly: day 3, a Sunday, opens all three trials, and day 7 is a Thursday
    // again with the same states as day 0.
    for (const auto& [day, physical, magic] : days) {
        EXPECT_EQ(devserver::Trials::stateOn(trial::trialWoman, day), 1) << day;
        EXPECT_EQ(devserver::Trials::stateOn(trial::trialPHY, day), physical) << day;
        EXPECT_EQ(devserver::Trials::stateOn(trial::trialMGC, day), magic) << day;
    }
    // The virtual clock starts on a Wednesday.
    logIn(40);
    // Wednesday is day 6 of the table, so the physical trial is closed and the other two are open.
    // The list runs woman, physical, magic.
    const auto listed = trials();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].state(), 1);
    EXPECT_EQ(listed[1].state(), 0);
    EXPECT_EQ(listed[2].state(), 1);
    EXPECT_EQ(listed[0].count(), 5);
}

TEST_F(TrialsStandInTest, AnAttackChargesStaminaUsesAnAttemptAndWaitsAndItsResultCarriesTheAward) {
    auto& account = logIn(40);
    const auto stamina = account.member().attacktoken();
    const auto started = attack(trial::trialWoman, 2);
    EXPECT_TRUE(started.last<trial::STCAtack>(code::TRIAL_ATTACK).has_battle());
    // The attack starts the wait at once, before its battle is played.
    EXPECT_TRUE(started.last<cd::STCUpdateCD>(code::CD_CLEAR).cd().isoverflow());
    EXPECT_EQ(account.member().attacktoken(), stamina - 6);
    const auto ended = playOut();
    const auto result = ended.last<trial::STCAtackResult>(code::TRIAL_ATACK_RESULT);
    // One of the day's five attempts is used.
    EXPECT_EQ(result.bgp().count(), 4);
    // The award travels inside the result and must not be sent a second time as a message of its
    // own.
    EXPECT_THAT(ended.codes(), Not(Contains(code::AWARD)));
    // The battle may be lost, and then no award is required.
    if (result.result() == 1) {
        EXPECT_GT(result.award().awarditems_size(), 0);
    }
    // Four attempts are left, so it is the wait that refuses this one.
    EXPECT_EQ(refusalIn(attack(trial::trialWoman, 2)), error::CD_RUSH);
}

TEST_F(TrialsStandInTest, ClosedTrialsLockedTiersAndSpentAttemptsAreRefused) {
    auto& account = logIn(40);
    const auto stamina = account.member().attacktoken();
    // Closed on a Wednesday.
    EXPECT_EQ(refusalIn(attack(trial::trialPHY, 1)), error::PARAM);
    // The third tier needs more than level 40.
    EXPECT_EQ(refusalIn(attack(trial::trialWoman, 3)), error::PARAM);
    // Used attempts count for the day stored with them, so today has to be set along with the
    // five.
    account.mutable_trials()->set_day(devserver::dayOf(context.now()));
    (*account.mutable_trials()->mutable_attemptsused())[trial::trialMGC] = 5;
    EXPECT_EQ(trials()[2].count(), 0);
    // The magic trial is open today and its first tier isn't locked, so only the spent attempts
    // are left to refuse it.
    EXPECT_EQ(refusalIn(attack(trial::trialMGC, 1)), error::PARAM);
    // None of the three refusals cost stamina.
    EXPECT_EQ(account.member().attacktoken(), stamina);
}

class WorldBossStandInTest : public StandInTest {
protected:
    // Keeps the virtual date and replaces the time of day, which can also move the clock back:
    // at(12, 3) at 14:20 gives 12:03 of the same day.
    void at(int hour, int minute) {
        loopback.clock.set(std::chrono::floor<std::chrono::days>(loopback.clock.now()) + std::chrono::hours(hour) +
                           std::chrono::minutes(minute));
    }

    worldBoss::STCGetBoss boss() {
        return request(code::WORLD_BOSS_GET, worldBoss::CTSGetBoss()).last<worldBoss::STCGetBoss>(code::WORLD_BOSS_GET);
    }

    // Type 1 is paid in diamonds, kept as gold(), and type 2 in gold, kept as silvercoin().
    support::FrameLog boost(int type) {
        worldBoss::CTSIncHarm message;
        message.set_type(type);
        return request(code::WORLD_BOSS_INC_HARM, message);
    }
};

TEST_F(WorldBossStandInTest, TheBossComesTwiceADayForHalfAnHourToPlayersFromLevelThirty) {
    // The cases sit on the edges: 12:29 is still in time and 12:30 is not, level 30 is let in and
    // 29 is not.
    const struct {
        int hour, minute, level;
        bool isUp;
    } cases[]{{12, 0, 40, true},  {12, 29, 40, true},  {12, 30, 40, false},
              {20, 10, 30, true}, {20, 10, 29, false}, {2, 0, 80, false}};
    for (const auto& [hour, minute, level, isUp] : cases) {
        at(hour, minute);
        logIn(level);
        const auto reply = boss();
        EXPECT_EQ(reply.remainseconds() > 0, isUp) << hour << ":" << minute << " at level " << level;
        if (isUp) {
            // Both events start on the hour, so at 12:29 there are 60 seconds left and at 20:10
            // there are 1200.
            EXPECT_EQ(reply.remainseconds(), (30 - minute) * 60);
            EXPECT_EQ(reply.pic().find("LV"), std::string::npos);
        }
    }
}

TEST_F(WorldBossStandInTest, TheSleepingBossIsMetOnlyWhileTheBossIsThereForThePlayer) {
    // A cleared stage's cards go round a ring that holds the sleeping boss once.
    const auto address = tables().pveMap().totalStageToChapterStage(8);
    pve::CTSExplore step;
    step.set_chapterid(address.chapter);
    step.set_stageid(address.stage);
    // Explores 40 cards, enough to go round the ring, and settles each one that would block the
    // next.
    const auto metInARing = [&] {
        bool met = false;
        for (int card = 0; card < 40; ++card) {
            // Refilled for each card, so that stamina can't cut the round short.
            session().account().mutable_member()->set_attacktoken(100);
            const auto found = request(code::PVE_EXPLORE, step).last<pve::STCExplore>(code::PVE_EXPLORE).type();
            met = met || found == pve::WORLDBOSS;
            if (found == pve::ITEMBOX || found == pve::RANDOMEVENT) request(code::PVE_TURNOVER, step);
            // Monsters are skipped instead of fought, so no battle can decide the outcome.
            if (found == pve::NORMALMONSTER || found == pve::ELITEMONSTER) request(code::PVE_SKIP, step);
        }
        return met;
    };
    const struct {
        int hour, level;
        bool hasFallen, isMet;
    } cases[]{{12, 30, false, true}, {12, 29, false, false}, {2, 40, false, false}, {20, 40, true, false}};
    for (const auto& [hour, level, hasFallen, isMet] : cases) {
        SCOPED_TRACE(testing::Message() << hour << ":05 at level " << level << (hasFallen ? ", fallen" : ""));
        at(hour, 5);
        logIn(level);
        if (hasFallen) {
            // Asking for the boss first makes sure the evening's boss is up before it is felled.
            ASSERT_GT(boss().remainseconds(), 0);
            context.database.world().mutable_worldboss()->set_curhp(0);
        }
        EXPECT_EQ(metInARing(), isMet);
    }
}

TEST_F(WorldBossStandInTest, AnAttackCarriesItsStepsAndAwardCountsForTheRankingAndStartsTheWait) {
    at(12, 3);
    auto& account = logIn(40);
    const auto before = boss();
    // The player heads the list before any attack, with no harm done and a rank of 0, meaning
    // unranked.
    EXPECT_EQ(before.memberharm(0).name(), account.member().name());
    EXPECT_EQ(before.memberharm(0).harm(), 0);
    EXPECT_EQ(before.myrank(), 0);

    const auto answers = request(code::WORLD_BOSS_ATTACK, worldBoss::CTSAttack());
    const auto attack = answers.last<worldBoss::STCAttack>(code::WORLD_BOSS_ATTACK);
    EXPECT_TRUE(attack.step().has_result());
    EXPECT_GT(attack.award().awarditems_size(), 0);
    EXPECT_THAT(answers.codes(), Not(Contains(code::AWARD)));

    const auto after = boss();
    EXPECT_GT(after.memberharm(0).harm(), 0);
    EXPECT_GT(after.myrank(), 0);
    // Nobody else attacks here, so the boss must have lost just what the player is credited with.
    EXPECT_EQ(after.curhp(), before.curhp() - after.memberharm(0).harm());
    EXPECT_EQ(after.cd(), devserver::WorldBoss::kWaitSeconds);
    EXPECT_EQ(refusalIn(request(code::WORLD_BOSS_ATTACK, worldBoss::CTSAttack())), error::CD_RUSH);

    const auto diamonds = account.member().gold();
    const auto cleared = request(code::WORLD_BOSS_CLEAR_CD, worldBoss::CTSClearCD());
    EXPECT_EQ(cleared.last<worldBoss::STCClearCD>(code::WORLD_BOSS_CLEAR_CD).result(), 1);
    // Clearing the wait costs diamonds.
    EXPECT_EQ(account.member().gold(), diamonds - devserver::WorldBoss::kClearPrice);
    const auto again = request(code::WORLD_BOSS_CLEAR_CD, worldBoss::CTSClearCD());
    // With no wait left to clear, the answer is a result of 0, not a refusal.
    EXPECT_EQ(again.last<worldBoss::STCClearCD>(code::WORLD_BOSS_CLEAR_CD).result(), 0);
    EXPECT_EQ(boss().cd(), 0);
}

TEST_F(WorldBossStandInTest, TheLastBlowIsToldToEveryoneAndEndsTheEvent) {
    at(12, 10);
    auto& account = logIn(40);
    ASSERT_GT(boss().remainseconds(), 0);
    // With one hit point left, any damage is the last blow.
    context.database.world().mutable_worldboss()->set_curhp(1);
    const auto answers = request(code::WORLD_BOSS_ATTACK, worldBoss::CTSAttack());
    const auto notice = answers.last<chat::STCWorldNotice>(code::SEND_WORLD_NOTICE);
    EXPECT_EQ(notice.type(), 11);
    EXPECT_EQ(notice.name(), account.member().name());
    // At 12:10 the half hour isn't over, so it is the boss's fall that ended the event.
    EXPECT_EQ(boss().remainseconds(), 0);
    EXPECT_EQ(refusalIn(request(code::WORLD_BOSS_ATTACK, worldBoss::CTSAttack())), error::WORLD_BOSS_NOT_FOUND);
}

TEST_F(WorldBossStandInTest, BoostsArePaidAndCapped) {
    at(20, 0);
    auto& account = logIn(40);
    // Enough of both currencies that no boost below fails for want of money.
    account.mutable_member()->set_gold(10'000);
    account.mutable_member()->set_silvercoin(10'000'000);
    const auto diamonds = account.member().gold();
    EXPECT_EQ(boost(1).last<worldBoss::STCIncHarm>(code::WORLD_BOSS_INC_HARM).incharm(), 10);
    EXPECT_EQ(account.member().gold(), diamonds - 20);
    const auto gold = account.member().silvercoin();
    // The reply gives the running total, 10 from the first boost and 5 from this one.
    EXPECT_EQ(boost(2).last<worldBoss::STCIncHarm>(code::WORLD_BOSS_INC_HARM).incharm(), 15);
    EXPECT_EQ(account.member().silvercoin(), gold - 50'000);
    while (boss().incharm() < devserver::WorldBoss::kMaxIncHarm) boost(1);
    // The loop stops at the first total that reaches the limit, and this shows that it doesn't go
    // beyond.
    EXPECT_EQ(boss().incharm(), devserver::WorldBoss::kMaxIncHarm);
    // There is gold left to pay with, so the limit itself refuses the boost.
    EXPECT_EQ(refusalIn(boost(2)), error::WORLD_BOSS_MAX_INC_HARM);
}

} // namespace
