/*
 * Seeds an account on the devserver, opens the daily tasks panel and checks what the panel shows
 * against the player's and the account's state. Done counts go in through the edit hook of logIn,
 * stamped with the current day, or straight into the account after the login to imitate progress
 * the client has not heard of. Taps send requests whose answers come some frames later, so the
 * tests wait for a visible change before they assert on the outcome.
 */
#include "RewardsTest.h"

#include "features/activities/daily/ActiveAwardLayer.h"
#include "features/activities/daily/ActiveViewTags.h"
#include "gui/Bar.h"
#include "gui/Label.h"
#include "gui/ScrollView.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"

using namespace testing;
namespace tag = activities::tag::daily;

namespace {

class DailyTasksTest : public RewardsTest {
protected:
    gui::Ref<gui::Widget> page() { return panel().page1(); }
    // Reads the children afresh on each call, so a polling waitUntil sees the list as it stands
    // now. The order of the result is the order of the children, which the tests use as tier
    // order.
    std::vector<gui::Ref<gui::Widget>> rows(gui::Tag list) {
        std::vector<gui::Ref<gui::Widget>> found;
        for (const auto& row : page()->get<gui::ScrollView>(list)->content()->children())
            found.push_back(row.as<gui::Widget>());
        return found;
    }
    /// Activities of the stand-in done today: 2, 11, 12, 5 and 4 in full make 50 points.
    std::function<void(devserver::state::Account&)> halfTheDay() {
        // The day is taken when the function is made and kept by value, so the edit itself needs
        // nothing from the fixture.
        return [day = today()](devserver::state::Account& account) {
            account.mutable_rewards()->set_day(day);
            auto& done = *account.mutable_rewards()->mutable_done();
            // Only the first pair names its type. The list's element type is deduced from it, and
            // the other braces convert to it.
            for (const auto& [activity, times] : {std::pair{2, 3}, {11, 2}, {12, 1}, {5, 2}, {4, 1}})
                done[activity] = times;
        };
    }
    // Tiers count from 1 and rows from 0, so tier 1 is row 0. A tier beyond the list makes at()
    // throw.
    bool isClaimed(int tier) { return rows(tag::kTierList).at(tier - 1)->get(tag::kTierClaimed)->isVisible(); }
};

TEST_F(DailyTasksTest, ThePointsOfFinishedActivitiesFillTheBarAndEachTapClaimsTheFirstReachedTier) {
    logIn({.level = 30, .edit = halfTheDay()});
    openDailyTasks();
    EXPECT_EQ(page()->get<gui::Label>(tag::kValue)->text(), "50/100");
    EXPECT_FLOAT_EQ(page()->get<gui::Bar>(tag::kBar)->percent(), 50);
    EXPECT_TRUE(sees("活跃度奖励Lv1"));

    const auto activities = rows(tag::kActivityList);
    ASSERT_EQ(activities.size(), 11u);
    // Activity rows are named by their id. Activity 2 was seeded with its full three times, so its
    // row has to be in the finished state.
    const auto done = std::ranges::find(activities, "2", &gui::Widget::name);
    ASSERT_NE(done, activities.end());
    EXPECT_FALSE((*done)->get(tag::kGo)->isVisible()) << "a finished activity has no go button";
    const auto thresholds = rows(tag::kTierList);
    ASSERT_EQ(thresholds.size(), 6u);
    EXPECT_EQ(thresholds[5]->get<gui::Label>(tag::kThreshold)->text(), "100");
    // With 50 points the third tier is reached and the fourth is not, so three claims are possible
    // below.
    EXPECT_TRUE(thresholds[2]->get(tag::kClaimable)->isVisible());
    EXPECT_FALSE(thresholds[3]->get(tag::kClaimable)->isVisible());

    // Taken before the first claim, so the difference checked later covers tiers 1 and 2 together.
    // It equals the second tier's coins alone, so the first tier adds none.
    const std::int64_t gold = player().member.gold;
    tap(tag::kClaim);
    waitUntil([this] { return isClaimed(1); });
    // One tap must take one tier, even though three are reached. Waiting for each claim before the
    // next tap keeps the answers apart.
    EXPECT_FALSE(isClaimed(2));
    tap(tag::kClaim);
    waitUntil([this] { return isClaimed(2); });
    EXPECT_EQ(player().member.gold - gold, 100000) << "the second tier of level 1 gives 100000 gold coins";
    tap(tag::kClaim);
    waitUntil([this] { return isClaimed(3); });
    EXPECT_FALSE(page()->get(tag::kClaim)->isBright()) << "nothing is left to claim";
    EXPECT_FALSE(offers(tag::kClaim));
    EXPECT_FALSE(player().redSpots.isLit(player::kActivityChestDot));

    // Closing forgets the day's list, so the next opening asks again.
    tap(widgets::MyPanel::kClose);
    frames(3);
    openDailyTasks();
    EXPECT_THAT(sentSinceLogin(), Contains(proto::code::GIFT_GET_ACTIVES));
    EXPECT_TRUE(isClaimed(3));
}

TEST_F(DailyTasksTest, AnActivityDoneWhileThePanelIsOpenLightsTheTierItReaches) {
    logIn({.level = 30, .edit = [day = today()](auto& account) {
               // The account's gold field is what the client shows as diamonds; here it pays for
               // the purchase below.
               account.mutable_member()->set_gold(1000);
               account.mutable_rewards()->set_day(day);
               (*account.mutable_rewards()->mutable_done())[11] = 2;
               (*account.mutable_rewards()->mutable_done())[2] = 3;
           }});
    openDailyTasks();
    EXPECT_FALSE(rows(tag::kTierList).at(1)->get(tag::kClaimable)->isVisible()) << "25 points reach only the first";
    // Gold coins bought for diamonds: the points reach 30.
    context().socket.send(proto::code::MEMBER_BUY_SILVER, proto::member::CTSBuySilver());
    // The request goes straight to the socket, so the panel stays open and has to refresh its rows
    // by itself. One purchase counts for activity 4 and is worth 5 points: 25 + 5 = 30, which
    // reaches the second tier.
    waitUntil([this] { return rows(tag::kTierList).at(1)->get(tag::kClaimable)->isVisible(); });
    EXPECT_TRUE(player().redSpots.isLit(player::kActivityChestDot));
    EXPECT_EQ(account().rewards().done().at(4), 1);
}

TEST_F(DailyTasksTest, TheGiftLevelRisesForItsDiamondsOnceThePlayerHasItsLevel) {
    // Level 29 is one short of the 30 required, while 1000 diamonds cover the price of 300. The
    // level alone therefore withholds the confirm button.
    logIn({.level = 29, .edit = [](auto& account) { account.mutable_member()->set_gold(1000); }});
    openDailyTasks();
    tap(tag::kLevelUp);
    EXPECT_TRUE(sees("花费300钻石提升奖励等级（需主神达到30级）"));
    EXPECT_FALSE(offers(tag::kLevelConfirm));
    pressBack();
    EXPECT_FALSE(shown(tag::kLevelBack)) << "the back key closes the popup";
    EXPECT_TRUE(rewards().daily.view()) << "and only the popup";
    tap(widgets::MyPanel::kClose);

    // This changes the server's account only. The client learns the new level from the login that
    // follows.
    account().mutable_member()->set_grade(30);
    logInAgain();
    openDailyTasks();
    tap(tag::kLevelUp);
    tap(tag::kLevelConfirm);
    waitUntil([this] { return sees("活跃度奖励Lv2"); });
    EXPECT_FALSE(shown(tag::kLevelConfirm)) << "the popup closes with the answer";
    EXPECT_EQ(player().member.diamond, 700);
    EXPECT_EQ(account().rewards().giftlevel(), 2);
    // The gift list may still be absent when the new title shows, and front() needs a value, hence
    // the second wait.
    waitUntil([this] { return gifts().activeGift.has_value(); });
    EXPECT_EQ(gifts().activeGift->front().id(), 201) << "the tiers of the new level";
}

TEST_F(DailyTasksTest, AGoButtonLeadsToItsScreenOrSaysThatItIsLocked) {
    logIn({.level = 12});
    openDailyTasks();
    // Scrolls the row into view before the tap, since a row outside the visible part could not be
    // touched. The id must be one that the list holds.
    const auto goTo = [this](const std::string& activity) {
        const auto list = rows(tag::kActivityList);
        const auto row = std::ranges::find(list, activity, &gui::Widget::name);
        page()->get<gui::ScrollView>(tag::kActivityList)->reveal(**row);
        frames(3);
        tapNode((*row)->get(tag::kGo));
    };
    goTo("9");
    EXPECT_TRUE(sees("该功能尚未开启，再升几级吧！"));
    EXPECT_TRUE(rewards().daily.view()) << "a locked screen leaves the panel open";
    goTo("7");
    EXPECT_TRUE(rewards().daily.view());
    goTo("4");
    EXPECT_FALSE(rewards().daily.view());
    EXPECT_TRUE(sees("购买")) << "the gold exchange is open";
}

TEST_F(DailyTasksTest, TheListShowsWhatWasDoneSinceTheLogin) {
    logIn({.level = 30});
    // An arena duel since the login, which the server has counted.
    (*account().mutable_rewards()->mutable_done())[11] = 1;
    // The count was changed behind the client's back, so the label can show 1 of 2 only if opening
    // the panel fetches fresh numbers.
    openDailyTasks();
    const auto row = panel().page1()->get<gui::ScrollView>(tag::kActivityList)->content()->get("11");
    EXPECT_EQ(row->get<gui::Label>(tag::kCount)->text(), "1/2");
}

} // namespace
