/*
 * Covers the launch activity list from the server's settings to the drawn page. The first test
 * turns protobuf confs into reward rows without any login; the fixture's tests open the real
 * screen, replace its entries with chosen ones and check titles, progress, buttons and positions.
 * Rows have to be written into launchRows before an entry is created from them, and after a change
 * of entries or player data the list is refreshed before a page is shown.
 */
#include "ActivitiesTest.h"

#include <google/protobuf/repeated_ptr_field.h>

#include "core/routes/Activities.h"
#include "gui/Button.h"
#include "platform/WallClock.h"
#include "protocol/openServiceActivities.pb.h"
#include "protocol/transcode.pb.h"

using namespace testing;
namespace tag = activities::tag;
using activities::Entry;
using activities::Reward;
using Confs = google::protobuf::RepeatedPtrField<proto::openServiceActivities::ActivityConf>;

namespace {

// Makes one conf per number, each with a single award. The number lands in firstcond, which serves
// as a last rank for rankings and as an amount for top-ups, so the helper feeds both kinds.
Confs ranksOf(std::initializer_list<int> lastRanks) {
    Confs confs;
    for (const int last : lastRanks) {
        auto& conf = *confs.Add();
        conf.set_firstcond(last);
        auto& item = *conf.add_awarditem();
        item.set_itemtype(0);
        item.set_itemid(-1);
        item.set_itemnum(100);
    }
    return confs;
}

TEST(LaunchRows, TheServersConfsBecomeRankBracketsThresholdsAndOneRowPerBattlePowerGoal) {
    activities::launch::LaunchRows rows;
    rows.rewriteOpen7DayConfig(Entry::kLevelRanking, ranksOf({1, 3, 10}));
    std::vector<std::pair<int, int>> brackets;
    for (const Reward& row : rows.rowsOf(Entry::kLevelRanking)) brackets.emplace_back(row.startRank, row.endRank);
    // Each bracket begins one after the previous last rank: 1, 3, 10 become 1 to 1, 2 to 3 and 4
    // to 10.
    EXPECT_THAT(brackets, ElementsAre(std::pair{1, 1}, std::pair{2, 3}, std::pair{4, 10}));

    rows.rewriteOpen7DayConfig(Entry::kLaunchRecharge, ranksOf({100, 500}));
    EXPECT_EQ(rows.rowsOf(Entry::kLaunchRecharge).at(1).needPay, 500);

    Confs power;
    // Battle power is nested differently: a single conf holds two goals, and each goal becomes a
    // row of its own with its own id and awards.
    auto& cards = *power.Add();
    cards.set_firstcond(2);
    for (const auto& [id, code] : {std::pair{7, 3}, {8, 9}}) {
        auto& goal = *cards.add_secondcond();
        goal.set_id(id);
        goal.set_paramone(2);
        goal.set_paramtwo(4);
        auto& item = *goal.add_awarditem();
        item.set_itemtype(code);
        item.set_itemid(600001);
        item.set_itemnum(1);
    }
    rows.rewriteOpen7DayConfig(Entry::kBattlePower, power);
    const auto& goals = rows.rowsOf(Entry::kBattlePower);
    ASSERT_THAT(goals, SizeIs(2));
    EXPECT_EQ(goals[0].getID, 7);
    ASSERT_THAT(goals[0].conditions, SizeIs(1));
    EXPECT_EQ(goals[0].conditions[0].type, 2) << "skill cards";
    EXPECT_EQ(goals[0].awards.at(0).type, proto::award::GENERAL) << "launch code 3 is a hero";
    // The row itself stays, so the goal is still listed even when its award code cannot be
    // translated.
    EXPECT_THAT(goals[1].awards, IsEmpty()) << "an unknown code gives no award";

    // Gift codes take no rows from the server, so the conf handed in is dropped.
    rows.rewriteOpen7DayConfig(Entry::kGiftCode, ranksOf({1}));
    EXPECT_THAT(rows.rowsOf(Entry::kGiftCode), IsEmpty());
    // Eight days go past the names written with Chinese numerals; the eighth is named with a
    // digit.
    auto days = activities::launch::create7DayBaseData(8);
    EXPECT_EQ(days.back().name, "第8天");
    // The arguments are swapped to reverse the comparison, so the highest day comes first.
    std::ranges::sort(days, [](const Entry& a, const Entry& b) { return activities::launch::sortByDay(b, a); });
    EXPECT_EQ(days.front().day, 8);
}

class LaunchListTest : public ActivitiesTest {
protected:
    /// Opens the launch list and lists these entries, as the launch reply would.
    void openWith(std::vector<Entry> entries) {
        // The screen is opened first and its entries are replaced afterwards, so whatever the
        // opening put in the list does not disturb the test. The list rows are rebuilt before the
        // page of the first entry is chosen.
        context().navigator.go(core::route::Activities{.daily = false});
        frames(3);
        feature().huodongList = std::move(entries);
        view().updateListScroll();
        view().showHuodong(1);
        frames(3);
    }
    // The kind must be one for which an entry can be created, because the result is dereferenced
    // at once.
    Entry launchEntry(int kind) { return *activities::launch::createLaunchEntry(tables(), feature().launchRows, kind); }
};

TEST_F(LaunchListTest, TheRechargeRowOpensAtItsThresholdInTenthsAndClaimsByIt) {
    // Paid amounts are kept in tenths: 999 is 99.9, just under the threshold of 100, and 1000 is
    // shown as 100 without a decimal.
    logIn({.level = 20, .edit = [](auto& account) { account.mutable_member()->set_amountgold(999); }});
    feature().launchRows.rewriteOpen7DayConfig(Entry::kLaunchRecharge, ranksOf({100}));
    openWith({launchEntry(Entry::kLaunchRecharge)});
    EXPECT_TRUE(sees("开服活动")) << "the launch list keeps its own title";
    EXPECT_TRUE(sees("(99.9/100)"));
    // A recharge row's button is named by its threshold.
    const auto button = view().get<gui::Button>("100");
    EXPECT_FALSE(canTap(button));
    EXPECT_FALSE(view().get(tag::kList)->find(gui::Tag{1})->get(tag::kRowDot)->isVisible());

    player().member.amountGold = 1000;
    // The amount was changed directly in the client's state and no message announces it, so both
    // the list and the page must be redrawn by hand.
    view().updateListScroll();
    view().showHuodong(1);
    frames(3);
    EXPECT_TRUE(sees("(100/100)"));
    EXPECT_TRUE(view().get(tag::kList)->find(gui::Tag{1})->get(tag::kRowDot)->isVisible());
    tapText("可领取");
    EXPECT_EQ(socket().sent().codes().back(), proto::code::OPENSERVICE_GETGIFT);
    EXPECT_EQ(feature().getPrizeType.type, Entry::kLaunchRecharge);
    // The pending claim is remembered by kind and threshold rather than by row index, so the
    // answer can be matched to this row.
    EXPECT_EQ(feature().getPrizeType.firstCondition, 100);
}

TEST_F(LaunchListTest, BattlePowerGoalsCountOwnedHeroesByTierAndSkillCardsByGrade) {
    logIn({.level = 20, .edit = [](auto& account) {
               // Every hero is lowered first, so only the two raised below can count, whatever the
               // account starts with.
               for (auto& hero : *account.mutable_heroes()) hero.set_soldiersgrade(0);
               account.mutable_heroes(0)->set_soldiersgrade(3);
               account.mutable_heroes(1)->set_soldiersgrade(4);
           }});
    using Goal = std::vector<Reward::Condition>;
    const auto enough = [this](const Goal& goal) { return activities::launch::checkBpEnough(player(), goal); };
    // A condition reads as kind, count and quality, and quality is the tier plus one: tiers 3 and
    // 4 are qualities 4 and 5. Two heroes of quality 4 or more are there, three are not.
    EXPECT_TRUE(enough({{1, 2, 4}})) << "tiers 3 and 4 reach quality 4";
    EXPECT_FALSE(enough({{1, 3, 4}}));
    // All conditions must hold. Kind 3 counts as zero, so asking for 1 fails the whole goal, while
    // asking for 0 passes. A goal without conditions is met.
    EXPECT_FALSE(enough({{1, 2, 4}, {3, 1, 1}})) << "a condition of another kind counts nothing";
    EXPECT_TRUE(enough({{3, 0, 1}}));
    EXPECT_TRUE(enough({}));
}

TEST_F(LaunchListTest, TheSevenDayControlsHideTheDayButtonsAndATabRedrawsFromTheTop) {
    logIn({.level = 20});
    openWith(activities::launch::create7DayBaseData(2));
    EXPECT_EQ(view().selected()->name, "第一天");
    view().setOpen7DayShow(true);
    EXPECT_TRUE(view().get(tag::kSevenDayLayer)->isVisible());
    // The page beneath stops taking touches while the seven-day layer lies over it.
    EXPECT_FALSE(view().get(tag::kPage)->isTouchable());
    for (int day = 0; day < 7; ++day) EXPECT_FALSE(view().get(tag::kFirstDayButton + day)->isVisible());
    view().clickBtnIn7Day(3);
    EXPECT_EQ(view().sevenDayModel(), 3);
    // Templates count from 1 and their tabs have consecutive tags, so template 3 is the first
    // tab's tag plus 2.
    EXPECT_EQ(view().get(tag::kTemplateFocus)->position(), view().get(tag::kFirstTemplateTab + 2)->position());
    // A welfare row given no parent lands in the page scroll, even while the seven-day page shows.
    const auto row = view().createInfoItemNewFrame(600, 3, nullptr, 114);
    EXPECT_TRUE(row->isWithin(*view().get(tag::kPage)));
    // The row is placed 342 below the height asked for: 600 gives 258.
    EXPECT_FLOAT_EQ(row->position().y, 600 - 342);
    const std::size_t before = row->childCount();
    view().addShowNewAward({}, *row, {60, 40});
    // An empty award list must leave the row untouched.
    EXPECT_EQ(row->childCount(), before);
    view().addShowNewAward({{proto::award::GOLD, -1, 10}, {proto::award::SILVER, -1, 500}}, *row, {60, 40}, 0.8f);
    ASSERT_EQ(row->childCount(), before + 2);
    const auto icons = row->children();
    // New icons are appended behind the row's existing children, so the old child count is the
    // index of the first. At this scale they stand 77 apart: 52, then 129.
    EXPECT_FLOAT_EQ(icons[before]->position().x, 52);
    EXPECT_FLOAT_EQ(icons[before + 1]->position().x, 129);
    activities::HuodongView::setItemFrameItemBoardSize(row.get(), 0);
    // A count of zero does not shrink the board to nothing; 40 of its width remains.
    EXPECT_FLOAT_EQ(row->get(tag::kRewardBoard)->size().width, 40);

    view().clickDayIn7Day(5);
    EXPECT_EQ(view().sevenDay(), 5);
    EXPECT_FALSE(view().get(tag::kDayFocus)->isVisible()) << "the day buttons stay hidden, chosen or not";
    tapText("第二天");
    EXPECT_EQ(view().sevenDayModel(), 1) << "a day starts on its first template";
}

TEST_F(LaunchListTest, TheRankingPagesShowThePeriodAndTheLastHourOfTheLastDay) {
    logIn({.level = 20});
    // 31 July 2015, 23:00 on the device's clock.
    using namespace std::chrono;
    const sys_days day = 2015y / July / 31;
    // The wall-clock times are turned into instants by subtracting the device's offset: at UTC+8,
    // 23:00 is 15:00 UTC. The page converts back, so the expected texts hold in any time zone.
    const auto offset = context().platform.clock.utcOffset(context().platform.clock.now());
    const std::int64_t start =
        duration_cast<milliseconds>((sys_days{2015y / July / 25}).time_since_epoch() - offset).count();
    const std::int64_t end = duration_cast<milliseconds>((day + hours(23)).time_since_epoch() - offset).count();
    // The period is the first running activity's, as the server tells it.
    socket().edit<proto::openServiceActivities::STCOServiceActivity>(
        proto::code::OPENSERVICE_ISONGOING, [=](auto& reply) {
            // Every activity gets the same period, so the result does not hang on which of them is
            // running.
            for (auto& activity : *reply.mutable_activity()) {
                activity.set_starttime(start);
                activity.set_endtime(end);
            }
        });
    openWith({launchEntry(Entry::kLevelRanking), launchEntry(Entry::kArenaRanking)});
    EXPECT_TRUE(sees("冲级奖励"));
    EXPECT_TRUE(sees("活动时间:2015/07/25至2015/07/31"));
    // The end is shown as the hour that finishes at 23 + 1, so it reads 24 on the 31st and not 0
    // on the following day.
    EXPECT_TRUE(sees("2015年7月31日24时"));
    tapText("竞技争霸");
    EXPECT_TRUE(sees("竞技场奖励"));
}

} // namespace
