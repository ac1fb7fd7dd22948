/*
 * Checks how the daily list is built from the game's tables and the server's reply, and how a
 * claim changes it, without opening the screen. Replies are put together by hand from running
 * activities, progress conditions and claimed boxes, then turned into entries. A claim is applied
 * to a list that already exists, and the tests read the same list again to see which rows or
 * entries it touched.
 */
#include "ActivitiesTest.h"

#include <algorithm>

#include "features/activities/DailyList.h"
#include "protocol/routineTask.pb.h"
#include "protocol/transcode.pb.h"

using namespace testing;
using namespace activities;
namespace tag = activities::tag;

namespace {

class DailyListTest : public ActivitiesTest {};

// Ids are added in the order given, so a test can shuffle them to show that the list sorts by
// itself.
proto::routineTask::STCGetAllRoutineTask runningOf(std::initializer_list<int> activities) {
    proto::routineTask::STCGetAllRoutineTask reply;
    for (const int id : activities) reply.add_activitys()->set_activityid(id);
    return reply;
}

std::vector<int> kindsOf(const std::vector<Entry>& list) {
    std::vector<int> kinds;
    for (const Entry& entry : list) kinds.push_back(entry.kind);
    return kinds;
}

TEST_F(DailyListTest, TheSignInComesFirstAndTheGiftCodeLastWithTheRunningActivitiesByRankBetween) {
    // With nothing running, the sign-in (130) and the gift code (100) still stand. In the second
    // list seven ids give six entries between those two, since 99 adds none.
    EXPECT_THAT(kindsOf(dailyList(tables(), runningOf({}))), ElementsAre(130, 100));
    EXPECT_THAT(kindsOf(dailyList(tables(), runningOf({9, 1, 6, 99, 11, 2, 8}))),
                ElementsAre(130, 110, 180, 170, 160, 150, 140, 100));
}

TEST_F(DailyListTest, ProgressAndClaimsFillTheRowsOfTheirOwnActivity) {
    auto reply = runningOf({6, 2, 1, 9});
    const auto condition = [&](int activity, int type, int times) {
        auto& added = *reply.add_conditions();
        added.set_activityid(activity);
        added.set_conditiontype(type);
        added.set_finishtimes(times);
    };
    const auto claimed = [&](int activity, int box, int times) {
        auto& added = *reply.add_receiveinfos();
        added.set_activityid(activity);
        added.set_awardboxid(box);
        added.set_receivetimes(times);
    };
    condition(6, proto::routineTask::Elite_Kill, 12);
    condition(1, proto::routineTask::Recharge_Num, 500);
    claimed(6, 601, 1);
    claimed(2, 201, 2);
    // A claim of another activity's box changes nothing here.
    claimed(9, 602, 1);
    const auto list = dailyList(tables(), reply);
    // Returns a copy and reads the iterator without comparing it with the end, so the kind must be
    // in the list. The reply above runs activities 6, 2, 1 and 9 for that reason.
    const auto find = [&](int kind) { return *std::ranges::find(list, kind, &Entry::kind); };

    const Entry stage = find(Entry::kLimitedStage);
    // This has to stop the test on failure, because the lines below index the rows.
    ASSERT_EQ(stage.rows.size(), 3u);
    EXPECT_TRUE(stage.rows[0].isGet);
    EXPECT_FALSE(stage.rows[1].isGet);
    EXPECT_EQ(stage.rows[1].curCount, 12);
    // With 12 kills the row for 10 is due, the first row is already taken and the one for 20 is
    // out of reach, so a single row makes this true.
    EXPECT_TRUE(hasPrizeToGet(stage, 1)) << "10 of 10 is due, 20 is not";

    const Entry store = find(Entry::kGeneralStore);
    // Box 201 was claimed twice, so two pieces are gone from what the row sells.
    EXPECT_EQ(store.rows[0].leftTime, store.rows[0].sellCount - 2);
    const Entry recharge = find(Entry::kRechargeGifts);
    EXPECT_EQ(recharge.totlePay, 500);
    // The total counts tenths: 50 paid reaches the rows of up to 50.
    for (const Reward& row : recharge.rows) EXPECT_EQ(isDue(recharge, row, 1), row.needPay <= 50) << row.needPay;
    EXPECT_FALSE(find(Entry::kGrowthFund).isBuy);
    // The high level of 99 rules out the level as the reason: the missing purchase alone holds the
    // awards back.
    EXPECT_FALSE(hasPrizeToGet(find(Entry::kGrowthFund), 99)) << "nothing is due before the fund is bought";
}

TEST_F(DailyListTest, TheSpringIsOneWhicheverOfItsActivitiesIsClaimed) {
    auto list = dailyList(tables(), runningOf({11, 12}));
    // The list is captured by reference and searched at each call, so the copies taken after the
    // claim show its effect.
    const auto spring = [&](int activity) { return *std::ranges::find(list, activity, &Entry::activityID); };
    EXPECT_EQ(spring(12).boxID, 1201);
    ASSERT_TRUE(applyClaim(list, 12, 1201));
    // The claim names activity 12, yet the entry of activity 11 is marked too.
    EXPECT_TRUE(spring(12).isDrink);
    EXPECT_TRUE(spring(11).isDrink);

    // A box of the other activity claimed earlier means the spring is taken.
    auto reply = runningOf({12});
    auto& claim = *reply.add_receiveinfos();
    claim.set_activityid(11);
    claim.set_awardboxid(1101);
    const auto taken = dailyList(tables(), reply);
    EXPECT_TRUE(std::ranges::find(taken, 12, &Entry::activityID)->isDrink);
}

TEST_F(DailyListTest, AStorePurchaseLowersWhatIsLeftAndAClaimMarksOnlyItsRow) {
    auto list = dailyList(tables(), runningOf({2, 6}));
    // This is a reference into the list, so the lower count can be read through it after the
    // claim. Anything that moves the list's elements would leave it dangling.
    const auto& store = *std::ranges::find(list, int(Entry::kGeneralStore), &Entry::kind);
    const int before = store.rows[0].leftTime;
    applyClaim(list, 2, store.rows[0].awardBoxID);
    EXPECT_EQ(store.rows[0].leftTime, before - 1);
    // A box that no row has is reported as false.
    EXPECT_FALSE(applyClaim(list, 6, 9999));
    const auto& stage = *std::ranges::find(list, int(Entry::kLimitedStage), &Entry::kind);
    applyClaim(list, 6, 602);
    // Box 602 belongs to the second row, so the flags read false, true, false.
    EXPECT_THAT(std::vector<bool>({stage.rows[0].isGet, stage.rows[1].isGet, stage.rows[2].isGet}),
                ElementsAre(false, true, false));
}

} // namespace
