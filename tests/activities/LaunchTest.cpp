/*
 * Plays the launch activities through the devserver and the real screen: welfare days with their
 * templates, top-up rows, running periods, red dots and what outlives a logout. Some tests tap and
 * then compare balances, labels and the account; others push hand-made replies to the client,
 * which changes what the client holds without changing the account. The last ones call the badge,
 * order and title functions directly. Taps and pushes take effect over the next frames, so each is
 * followed by a few frames before the checks.
 */
#include "ActivitiesTest.h"

#include <filesystem>

#include "base/Package.h"
#include "core/routes/Activities.h"
#include "core/routes/Login.h"
#include "features/activities/launch/LaunchEntries.h"
#include "features/activities/launch/LaunchList.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "protocol/openServiceActivities.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Activity.h"
#include "tables/Table.h"
#include "tables/Tables.h"
#include "widgets/Decorations.h"

using namespace testing;
namespace tag = activities::tag;
namespace code = proto::code;
namespace launch = activities::launch;
using namespace proto::openServiceActivities;

namespace {

class LaunchTest : public ActivitiesTest {
protected:
    activities::Launch& state() { return feature().launch; }
    void openLaunch() {
        context().navigator.go(core::route::Activities{});
        // The view is tested before its selection, because it does not exist until the navigation
        // has been carried out. A selection means that the list has been filled.
        waitUntil([this] { return feature().view() && feature().view()->selected(); });
        frames(3);
    }
    std::vector<std::string> names() {
        std::vector<std::string> names;
        for (const auto& entry : feature().huodongList) names.push_back(entry.name);
        return names;
    }
    /// The button of a welfare task or a launch row, named by its id, on the page shown.
    gui::Ref<gui::Button> button(int name) {
        // Welfare tasks and launch rows are drawn into different scrolls. Which one is showing
        // depends on the seven-day layer, so the lookup must follow its visibility.
        const auto page =
            view().get(tag::kSevenDayLayer)->isVisible() ? view().get(tag::kSevenDayScroll) : view().get(tag::kPage);
        return page->get<gui::Button>(std::to_string(name));
    }
    // A button counts as enabled only if it both takes touches and is drawn bright, so a
    // half-switched button fails the check.
    static bool enabled(const gui::Ref<gui::Button>& button) { return button->isTouchable() && button->isBright(); }
    gui::Ref<gui::Widget> templateTab(int number) {
        // Tabs are numbered from 1 and tagged consecutively, so tab 1 has the first tag itself.
        return view().get(gui::Tag{tag::kFirstTemplateTab.value + number - 1});
    }
};

TEST_F(LaunchTest, TheLaunchListHoldsTheWelfareDaysAndTheRunningActivitiesAndAGoalIsClaimedByTouch) {
    logIn({.level = 20});
    EXPECT_TRUE(city().news.is7DayHuodongOpen);
    EXPECT_TRUE(city().news.hasOpenServerPrize) << "the first day's login waits";
    // A logout leaves it to the next login's replies, and keeps the rows built from the server's settings.
    context().session.releaseAll();
    // The release clears the waiting prize but not the open flag. Both are checked before the
    // second login, whose replies would fill them again.
    EXPECT_TRUE(city().news.is7DayHuodongOpen);
    EXPECT_FALSE(city().news.hasOpenServerPrize);
    for (const int kind : {activities::Entry::kLaunchRecharge, activities::Entry::kBattlePower}) {
        EXPECT_THAT(feature().launchRows.rowsOf(kind), Not(IsEmpty())) << kind;
    }
    logIn({.level = 20});
    openLaunch();
    // The seven days come first, followed by the running activities.
    EXPECT_THAT(names(), ElementsAre("第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天", "冲级大赛",
                                     "开服累充", "竞技争霸", "战力飙升"));
    EXPECT_EQ(view().selected()->day, 1);
    EXPECT_TRUE(sees("累计登录1天(1/1)"));
    EXPECT_TRUE(sees("活动时间:"));
    EXPECT_TRUE(view().get(tag::kList)->get(gui::Tag{1})->get(tag::kRowDot)->isVisible());
    EXPECT_FALSE(view().get(tag::kList)->get(gui::Tag{2})->get(tag::kRowDot)->isVisible()) << "day 2 has not come yet";

    const std::int64_t diamonds = player().member.diamond;
    ASSERT_TRUE(enabled(button(101)));
    tapNode(button(101));
    frames(10);
    EXPECT_EQ(player().member.diamond - diamonds, 20);
    // The claimed row stays on the page with a new label and a dull button; it is not removed.
    EXPECT_EQ(button(101)->text(), "已领取");
    EXPECT_FALSE(button(101)->isBright());
    // Level 20 has also reached the second goal, which stays above the claimed one.
    EXPECT_GT(button(102)->parent()->position().y, button(101)->parent()->position().y);
    EXPECT_TRUE(enabled(button(102)));
    tapNode(button(102));
    frames(10);
    EXPECT_FALSE(widgets::createRedSpot(*templateTab(1))->isVisible()) << "both goals are taken";
    EXPECT_TRUE(widgets::createRedSpot(*templateTab(3))->isVisible()) << "the goods are still for sale";
    // The first template has nothing left, but the third still does, and that alone keeps the
    // day's dot lit.
    EXPECT_TRUE(view().get(tag::kList)->get(gui::Tag{1})->get(tag::kRowDot)->isVisible());

    // Another day's page leaves the first day's dot to the first day.
    tapNode(view().get(tag::kList)->get(gui::Tag{2}));
    frames(3);
    EXPECT_EQ(view().selected()->day, 2);
    EXPECT_TRUE(view().get(tag::kList)->get(gui::Tag{1})->get(tag::kRowDot)->isVisible());
    EXPECT_FALSE(view().get(tag::kList)->get(gui::Tag{2})->get(tag::kRowDot)->isVisible());
}

TEST_F(LaunchTest, GoodsAreBoughtUntilNoneAreLeftAndTemplatesHaveTabs) {
    // The account's gold field arrives in the client as diamonds, which pay for the goods.
    logIn({.level = 20, .edit = [](auto& account) { account.mutable_member()->set_gold(1000); }});
    openLaunch();
    EXPECT_TRUE(templateTab(1)->isVisible());
    EXPECT_TRUE(templateTab(3)->isVisible());
    EXPECT_FALSE(templateTab(4)->isVisible()) << "this day has three templates";
    EXPECT_TRUE(sees("半价抢购"));
    tapNode(templateTab(3));
    frames(3);
    // The first number is what is left, not what was bought: it starts at 3/3 and ends at 0/3.
    EXPECT_TRUE(seesPrice("3/3", 20));
    for (int bought = 1; bought <= 3; ++bought) {
        // The button is looked up again on each round, since the purchase before it may have
        // redrawn the page. It must still be enabled after one and two purchases.
        ASSERT_TRUE(enabled(button(111))) << bought;
        tapNode(button(111));
        frames(10);
    }
    EXPECT_TRUE(seesPrice("0/3", 20));
    EXPECT_EQ(button(111)->text(), "已售完");
    EXPECT_FALSE(enabled(button(111)));
    // Three purchases at 20 diamonds each cost 60, leaving 940.
    EXPECT_EQ(player().member.diamond, 1000 - 60);
    // The second template shows its goal's name alone.
    tapNode(templateTab(2));
    frames(3);
    EXPECT_TRUE(sees("拥有3名英雄"));
    EXPECT_FALSE(sees("拥有3名英雄("));
}

TEST_F(LaunchTest, ALaunchTopUpRowIsClaimedOnceAndThePowerSurgeCountsTiers) {
    // Paid amounts are in tenths, so 400 means 40: enough for the rows of 6 and 30, too little for
    // 98.
    logIn({.level = 20, .edit = [](auto& account) { account.mutable_member()->set_amountgold(400); }});
    openLaunch();
    choose("开服累充");
    ASSERT_TRUE(enabled(button(6))) << "40 paid of the 6 and the 30 needed";
    EXPECT_TRUE(enabled(button(30)));
    EXPECT_FALSE(enabled(button(98)));
    const std::int64_t diamonds = player().member.diamond;
    tapNode(button(6));
    frames(10);
    // These 400 diamonds are the award of the row for 6. That the number equals the seeded amount
    // is a coincidence.
    EXPECT_EQ(player().member.diamond - diamonds, 400);
    EXPECT_EQ(button(6)->text(), "已领取");
    EXPECT_EQ(account().launch().topupsclaimed_size(), 1);

    // The stand-in tells the claim at the next opening.
    tap(tag::kExit);
    frames(3);
    openLaunch();
    choose("开服累充");
    // The reopened page must show the claim from the server's reply, and claiming one row must not
    // have used up the next.
    EXPECT_EQ(button(6)->text(), "已领取");
    EXPECT_TRUE(enabled(button(30)));
}

TEST_F(LaunchTest, ARunningListWhoseFirstActivityDoesNotRunStillGivesItsTimes) {
    logIn({.level = 20});
    STCOServiceActivity reply;
    auto& first = *reply.add_activity();
    first.set_type(LevelingReward);
    // Day -1 marks the activity as not running, so it gets no entry in the list. Its start and end
    // are used all the same.
    first.set_day(-1);
    first.set_starttime(1'000'000'000'000);
    // The clock gives seconds while the activity times are in milliseconds, hence the factor 1000
    // here and below.
    const auto now = static_cast<std::int64_t>(context().clock.serverTime());
    first.set_endtime(now * 1000);
    socket().push(code::OPENSERVICE_ISONGOING, reply);
    frames(3);
    EXPECT_THAT(names(), Not(Contains("冲级大赛")));
    EXPECT_EQ(state().timeInfo->first, 1'000'000'000'000);
    EXPECT_TRUE(city().news.is7DayHuodongOpen) << "an end at this very second is still open";
    // The reference still points into the same reply, so only the end changes before the second
    // push. One second in the past is enough to close the launch, which makes the end itself
    // inclusive.
    first.set_endtime((now - 1) * 1000);
    socket().push(code::OPENSERVICE_ISONGOING, reply);
    frames(3);
    EXPECT_FALSE(city().news.is7DayHuodongOpen);
}

TEST_F(LaunchTest, ADailyKindListedAmongTheLaunchActivitiesGetsItsRowAndTheServersRowsOutlastALogout) {
    logIn({.level = 20});
    STCOServiceActivity reply;
    // The two constants have different types, and a braced list needs one, so both are converted
    // to int.
    for (const int kind : {int{CumulativeRecharge}, int{activities::Entry::kGeneralStore}}) {
        auto& activity = *reply.add_activity();
        activity.set_type(kind);
        activity.set_day(1);
    }
    auto& conf = *reply.mutable_activity(0)->add_confs();
    // The pushed conf replaces the rows built at login, leaving a single row whose threshold of 77
    // is easy to recognise.
    conf.set_firstcond(77);
    socket().push(code::OPENSERVICE_ISONGOING, reply);
    frames(3);
    const auto listed = names();
    // Guards the step back by two from the end. Only the tail is compared, so entries listed
    // earlier do not matter.
    ASSERT_GE(listed.size(), 2u);
    EXPECT_THAT(std::vector(listed.end() - 2, listed.end()), ElementsAre("开服累充", "众神杂货铺"));
    // Returns a copy of the rows, so each call shows their state at that moment.
    const auto topUps = [this] { return feature().launchRows.rowsOf(activities::Entry::kLaunchRecharge); };
    ASSERT_THAT(topUps(), SizeIs(1));

    context().session.releaseAll();
    ASSERT_THAT(topUps(), SizeIs(1)) << "an ordinary logout keeps what the server described";
    EXPECT_EQ(topUps()[0].needPay, 77);
    // Going back to the login with a rebuild of the tables is the stronger reset: it drops the
    // server's rows, which the plain release above keeps.
    context().navigator.go(core::route::ReturnToLogin{.rebuildsTables = true});
    frames(3);
    EXPECT_THAT(topUps(), IsEmpty());
}

TEST_F(LaunchTest, WhileTheScreenIsClosedEachMemberReplyAddsTheWelfareDaysAgain) {
    logIn({.level = 20});
    openLaunch();
    STCMemberJoinMes reply;
    const auto days = [this] {
        // Counts by kind, because the welfare days share one kind and differ only in their day.
        return std::ranges::count(feature().huodongList, activities::Entry::kSevenDay, &activities::Entry::kind);
    };
    socket().push(code::OPENSERVICE_MEMBERINFO, reply);
    frames(3);
    EXPECT_EQ(days(), 7) << "the open screen has them once";
    tap(tag::kExit);
    frames(3);
    // Leaving the screen drops the seven days it held, so the first reply brings the count to 7.
    // Nothing clears the list between replies, so the second adds seven more: 14.
    for (const int expected : {7, 14}) {
        socket().push(code::OPENSERVICE_MEMBERINFO, reply);
        frames(3);
        EXPECT_EQ(days(), expected);
    }
}

TEST_F(LaunchTest, SettingsWithoutTheWelfaresEntryListNoDayOfIt) {
    // Settings that came with an update and name no welfare.
    std::string settings = *base::package::config().read("open7DayConfig.json");
    const std::string welfare = R"("key_1": {"name": "七日福利"},)";
    // The text must match the packaged file exactly. Without this check a changed file would make
    // the erase throw instead of telling what is wrong.
    ASSERT_NE(settings.find(welfare), std::string::npos);
    settings.erase(settings.find(welfare), welfare.size());
    std::filesystem::create_directories(world().downloads.path() / "current/config");
    // The downloaded copy takes the place of the packaged one. It is written before the login, and
    // the check on the tables below confirms that it was the copy read.
    world().downloads.write("current/config/open7DayConfig.json", settings);
    logIn({.level = 20});
    ASSERT_FALSE(context().tables.huodongConfig().find(activities::Entry::kSevenDay));
    const auto days = [this] {
        return std::ranges::count(feature().huodongList, activities::Entry::kSevenDay, &activities::Entry::kind);
    };
    socket().push(code::OPENSERVICE_MEMBERINFO, STCMemberJoinMes());
    frames(3);
    EXPECT_EQ(days(), 0) << "while the screen is closed";
    openLaunch();
    EXPECT_EQ(days(), 0);
    EXPECT_THAT(names(), Contains("冲级大赛"));
}

TEST_F(LaunchTest, TheLaunchListsButtonGivesTheScreenItsTouches) {
    logIn({.level = 20});
    openLaunch();
    feature().enableTouch(false);
    EXPECT_FALSE(offers(tag::kExit));
    // The screen is already open, so this navigation does not build another one; it has to give
    // the existing one its touches back.
    context().navigator.go(core::route::Activities{});
    frames(2);
    EXPECT_TRUE(offers(tag::kExit));
    tap(tag::kExit);
    frames(2);
    feature().enableTouch(true); // closed: nothing to switch
    EXPECT_FALSE(feature().view());
}

TEST_F(LaunchTest, APushChangesEveryTaskOfItsIdAndALogoutForgetsTheWelfare) {
    // Level 5 is low enough to leave the first day's second goal in progress. At level 20 it would
    // be claimable from the start and the push would change nothing.
    logIn({.level = 5});
    ASSERT_TRUE(state().seveDayInfo);
    // Copies the task out on every call, so a check after a push sees the new state. The day must
    // be present, or at() throws.
    const auto task = [this](int day, int mode, int index) {
        return state().seveDayInfo->at(day).modeinfo(mode).info(index);
    };
    EXPECT_EQ(task(1, 0, 1).state(), launch::kInProgress);
    STCReachAward push;
    auto& item = *push.add_freshitems();
    item.set_itemid(task(1, 0, 1).id());
    item.set_value(15);
    item.set_state(launch::kClaimable);
    // Goes to the client only. The account keeps its old state, which is why the next login shows
    // the task in progress again.
    socket().push(code::OPENSERVICE_OPENSERVERWELFARE_NEW, push);
    frames(3);
    EXPECT_EQ(task(1, 0, 1).state(), launch::kClaimable);
    EXPECT_EQ(task(1, 0, 1).value(), 15);

    logInAgain();
    frames(5);
    ASSERT_TRUE(state().seveDayInfo) << "the login asks for it again";
    EXPECT_EQ(task(1, 0, 1).state(), launch::kInProgress) << "the server's own copy, not the last login's";
}

TEST_F(LaunchTest, TheBadgeChecksReadTheHeldListAlone) {
    logIn({.level = 20});
    using activities::Entry;
    using activities::Reward;
    Entry topUp{.kind = Entry::kLaunchRecharge, .rows = {Reward{.needPay = 100}}};
    // The amount is in tenths and the threshold is not: 1000 is 100 and meets it, 990 is 99 and
    // does not. Once the row is marked as taken, the same amount no longer lights the badge.
    EXPECT_TRUE(launch::checkHas7DayTotalPayPrizeToGet({topUp}, 1000));
    EXPECT_FALSE(launch::checkHas7DayTotalPayPrizeToGet({topUp}, 990));
    topUp.rows[0].isGet = true;
    EXPECT_FALSE(launch::checkHas7DayTotalPayPrizeToGet({topUp}, 1000));

    // Heroes of tier 3 and above have quality 4 and above.
    const int strong = static_cast<int>(std::ranges::count_if(
        player().cards.ownedHeroes(), [](const auto& hero) { return hero->soldiersGrade + 1 >= 4; }));
    // Asks for one strong hero more than the player owns, so the goal fails by exactly one,
    // whatever heroes the account starts with. Asking for the owned number passes.
    const Reward surge{.getID = 1, .conditions = {{1, strong + 1, 4}}};
    EXPECT_FALSE(launch::checkBpEnough(player(), surge.conditions));
    EXPECT_TRUE(launch::checkBpEnough(player(), {{1, strong, 4}}));
    EXPECT_FALSE(launch::checkHasBpPrizeToGet({Entry{.kind = Entry::kBattlePower, .rows = {surge}}}, player()));

    // Claimable welfare counts only while its days are in the held list.
    const std::vector<Entry> daily{Entry{.kind = Entry::kMonthlySignIn}};
    launch::Welfare welfare;
    auto& mode = *welfare[1].add_modeinfo();
    mode.add_info()->set_state(launch::kClaimable);
    // The same claimable task gives no badge for a list without welfare days, gives one when day 1
    // is listed, and gives none when the check is narrowed to 2.
    EXPECT_FALSE(launch::checkHas7DayPrizeToGet(daily, welfare));
    EXPECT_TRUE(launch::checkHas7DayPrizeToGet(launch::create7DayBaseData(1), welfare));
    EXPECT_FALSE(launch::checkHas7DayPrizeToGet(launch::create7DayBaseData(1), welfare, 2));
}

TEST_F(LaunchTest, ClaimedTasksSinkInServerOrderAndTitlesShowProgressOnlyForGoals) {
    TaskModeConfitionInfo mode;
    for (const auto& [id, state] : {std::pair{1, 3}, {2, 1}, {3, 3}, {4, 2}}) {
        auto& task = *mode.add_info();
        task.set_id(id);
        task.set_state(state);
    }
    std::vector<int> order;
    for (const auto& task : launch::rowOrder(mode)) order.push_back(task.id());
    // Tasks in state 3 go below the others, and both groups keep the order in which they arrived:
    // 1, 2, 3, 4 becomes 2, 4, 1, 3.
    EXPECT_THAT(order, ElementsAre(2, 4, 1, 3));

    TaskConfitionInfo task;
    task.set_name("通关");
    task.set_value(3);
    task.set_valuecount(5);
    EXPECT_EQ(launch::taskTitle(task, 3), "通关(3/5)");
    EXPECT_EQ(launch::taskTitle(task, launch::kArenaTemplate), "通关");
    // A goal count of zero means there is no progress to show, so the bracket is left out instead
    // of reading 3/0.
    task.set_valuecount(0);
    EXPECT_EQ(launch::taskTitle(task, 3), "通关");
}

} // namespace
