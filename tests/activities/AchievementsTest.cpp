/*
 * Drives the achievements page and its toasts through a running game, and checks the sorting of
 * tasks on its own. The fixture reaches the page by way of the daily tasks; the tests then look up
 * a claim button by tier and kind, tap it and wait for another tier to take over the row. Answers
 * take some frames to arrive, so a result is awaited before it is checked. Edits to the account
 * change what the server will report, while the player object shows what the client holds.
 */
#include "RewardsTest.h"

#include "features/activities/ActivitiesGuide.h"
#include "features/activities/achievements/AchievementTips.h"
#include "features/activities/achievements/NewAchievementView.h"
#include "features/activities/achievements/NewAchievementViewTags.h"
#include "features/battle/Battles.h"
#include "features/prebattle/PrebattleGuide.h"
#include "gui/Label.h"
#include "gui/Root.h"
#include "gui/ScrollView.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Engagements.h"
#include "support/Fights.h"

using namespace testing;
using proto::task::TaskGPB;

namespace {

// The award is set with zeros so that the message carries one; the tests here vary just the kind,
// the tier and the state.
TaskGPB taskOf(int type, int taskId, int state) {
    TaskGPB task;
    task.set_type(static_cast<proto::task::TaskType>(type));
    task.set_taskid(taskId);
    task.set_state(state);
    task.mutable_award()->set_awardid(0);
    task.mutable_award()->set_type(0);
    return task;
}

class AchievementsTest : public RewardsTest {
protected:
    void openAchievements() {
        openDailyTasks();
        tapNode(activities::guide::achievementsPageButton(rewards()));
        waitUntil([this] { return activities::guide::achievementsListed(rewards()); });
        frames(3);
    }
    // The result converts to false when the page has no such button, and tests use that to tell
    // which tier stands in a row. Look it up again after a claim, since the row is then taken by
    // another tier.
    gui::Ref<gui::Widget> claimOf(int taskId, int type) {
        return activities::guide::achievementClaim(rewards(), taskId, type);
    }
    // Gives an empty list while the toast layer has no root, so it can be called before anything
    // is shown. Titles come in the order of the layer's children.
    std::vector<std::string> toastTitles() {
        std::vector<std::string> titles;
        if (const auto root = rewards().tips.root()) {
            for (const auto& toast : root->children())
                titles.push_back(toast.as<gui::Widget>()->get<gui::Label>(gui::Tag{288})->text());
        }
        return titles;
    }
};

TEST(AchievementOrder, EachKindShowsItsLowestTierAndClaimableOnesComeFirst) {
    // Kind 4 comes with tiers 2 and 3 and keeps tier 2. Kind 2 has state 1 and goes to the front;
    // the rest follow by falling kind: 11, 7, 4. The two entries of kind 7 share tier 2, and both
    // stay.
    std::vector<TaskGPB> tasks{taskOf(4, 2, 0),  taskOf(4, 3, 0), taskOf(2, 5, 1),
                               taskOf(11, 1, 0), taskOf(7, 2, 0), taskOf(7, 2, 2)};
    activities::NewAchievementView::sortAchievement(tasks);
    std::vector<std::pair<int, int>> order;
    for (const TaskGPB& task : tasks) order.emplace_back(task.type(), task.taskid());
    EXPECT_THAT(order,
                ElementsAre(std::pair{2, 5}, std::pair{11, 1}, std::pair{7, 2}, std::pair{7, 2}, std::pair{4, 2}));
}

TEST_F(AchievementsTest, ADrawTierIsReachedByTheDrawsOfTheKindItCounts) {
    // The two counters are set far apart, 1 and 30, and the first draw tier is expected to be
    // claimable on the strength of the single diamond draw.
    logIn({.level = 12, .edit = [](auto& account) {
               (*account.mutable_carddraws()->mutable_counts())[proto::chooseCard::diamond_one] = 1;
               (*account.mutable_carddraws()->mutable_counts())[proto::chooseCard::gold_one] = 30;
           }});
    openAchievements();
    ASSERT_TRUE(claimOf(1, proto::task::draw_card));
    EXPECT_TRUE(canTap(claimOf(1, proto::task::draw_card))) << "one diamond draw is done";
}

TEST_F(AchievementsTest, AClaimedTierGivesItsAwardAndTheNextTierTakesItsRow) {
    logIn({.level = 12});
    openAchievements();
    const auto first = claimOf(1, 10);
    ASSERT_TRUE(first) << "the player-level tier 1 is reached at level 12";
    // Rows stand by their lower-left corners at the content's left edge, running down from its top 110 apart.
    for (const auto& claim : {first, claimOf(1, 13)}) {
        // The claim's name is its row number: row 1 has its lower edge at top - 110, row 2 at top
        // - 220.
        const auto row = claim->parent();
        const float top = row->parent()->size().height;
        const engine::Rect place = row->boundsInParent();
        EXPECT_FLOAT_EQ(place.x, 0) << row->name();
        EXPECT_FLOAT_EQ(place.y, top - 110 * std::stof(claim->name())) << row->name();
    }
    EXPECT_TRUE(canTap(first));
    EXPECT_TRUE(player().redSpots.isLit(player::kAchievementDot));
    EXPECT_FALSE(canTap(claimOf(1, 13))) << "no elite monster has been beaten yet";

    // Both balances are noted before the tap, so the checks below measure the award itself and do
    // not depend on what the account starts with.
    const std::int64_t diamonds = player().member.diamond;
    const std::int64_t gold = player().member.gold;
    tapNode(first);
    // The appearance of tier 2's button is the sign that the claim was answered. Checking the
    // balances before that could read the old values.
    waitUntil([this] { return static_cast<bool>(claimOf(2, 10)); });
    EXPECT_FALSE(claimOf(1, 10));
    EXPECT_EQ(player().member.diamond - diamonds, 10);
    EXPECT_EQ(player().member.gold, gold) << "the row shows its diamonds alone, and nothing more is paid";
    EXPECT_TRUE(canTap(claimOf(2, 10))) << "level 12 reaches tier 2 as well";
    EXPECT_THAT(toastTitles(), ElementsAre("登神长阶")) << "the next tier, reached at once, has its toast";

    tapNode(claimOf(2, 10));
    waitUntil([this] { return static_cast<bool>(claimOf(3, 10)); });
    EXPECT_FALSE(canTap(claimOf(3, 10))) << "tier 3 needs level 20";
}

TEST_F(AchievementsTest, AClaimedRowGoesToTheFirstFurtherTierInTheServersList) {
    logIn({.level = 12});
    openAchievements();
    // A server that lists a further tier of the kind before the next one.
    auto& tasks = *gifts().AchievementGift;
    // Tier 3 is put in front of tier 2, which the list still holds. The claimed row is therefore
    // expected to show tier 3, which proves that list order decides and not the nearest tier
    // number.
    tasks.insert(tasks.begin(), taskOf(10, 3, 0));
    tapNode(claimOf(1, 10));
    waitUntil([this] { return static_cast<bool>(claimOf(3, 10)); });
    EXPECT_FALSE(claimOf(2, 10));
}

TEST_F(AchievementsTest, ToastsWaitForTheBattleAndShowEachReachedTaskOnceStackedUp) {
    logIn({.level = 1});
    waitUntil([this] { return gifts().AchievementGift.has_value(); });
    support::startBattle(*this, support::seededBattle(*this, 1));
    // Three different goals are met while the fight runs: stars on three stages, five elite kills
    // and level 2. They make up the three queued toasts.
    auto& stages = *account().mutable_campaign()->mutable_stages();
    for (const int stage : {1, 2, 3}) stages[stage].set_star(3);
    account().mutable_activities()->set_elitekills(5);
    account().mutable_member()->set_grade(2);
    frames(10);
    EXPECT_THAT(rewards().tips.queued(), SizeIs(3));
    support::prebattleOf(*this).showResult(true);
    wait(3);
    EXPECT_FALSE(rewards().tips.isShowing()) << "never over a battle or its result";

    tapNode(prebattle::guide::resultOkButton(support::prebattleOf(*this)));
    // Both conditions are needed: the session's flag must be down and the fight scene itself must
    // be gone before the toasts may be expected.
    waitUntil([this] { return !context().session.isfightScene && !support::battlesOf(*this).fightScene(); });
    EXPECT_FALSE(rewards().tips.isShowing()) << "the look that finds the battle gone waits two seconds more";
    waitUntil([this] { return rewards().tips.isShowing(); }, 4.5);
    EXPECT_THAT(toastTitles(), UnorderedElementsAre("开路先锋", "魔物克星", "登神长阶"));
    std::vector<float> heights;
    for (const auto& toast : rewards().tips.root()->children()) heights.push_back(toast->position().y);
    // Toasts stack upwards in steps of 130, in the order of the layer's children.
    EXPECT_THAT(heights, ElementsAre(130, 260, 390));

    rewards().tips.showTips();
    EXPECT_THAT(toastTitles(), SizeIs(3)) << "a second show while the layer is up adds nothing";
    // Once the layer has gone, the queue must be empty as well, or the same tasks would be shown
    // again.
    wait(2.2);
    EXPECT_FALSE(rewards().tips.isShowing());
    EXPECT_THAT(rewards().tips.queued(), IsEmpty());
}

TEST_F(AchievementsTest, AReplacedTaskListRedrawsTheOpenPageAndAStartServiceEntryStopsNothing) {
    logIn({.level = 12});
    openAchievements();
    EXPECT_TRUE(claimOf(1, 10));

    // An update batch whose launch entry is skipped alone.
    proto::gift::STCUpdateGift batch;
    // The first element names the tuple type and the second, in plain braces, takes it. The state
    // of 3 checked below belongs to the second entry, so it shows that the batch was read past the
    // first.
    for (const auto& [type, id, state] : {std::tuple{4, 0, 3}, {1, 101, 3}}) {
        auto& entry = *batch.add_date();
        entry.set_type(type);
        entry.set_id(id);
        entry.set_state(state);
    }
    socket().session().push(proto::code::GIFT_FETCH_GIFT, batch);
    frames(5);
    EXPECT_EQ(gifts().activeGift->front().state(), 3);

    // A map's insert leaves an existing key as it is, so this relies on kind 10 having no stored
    // tier yet. The state in the next step is assigned and would overwrite.
    account().mutable_rewards()->mutable_achievementtiers()->insert({10, 3});
    (*account().mutable_rewards()->mutable_achievementstates())[10] = 0;
    // The tasks are asked for anew while the page stays open; nothing is tapped, so tier 3 can
    // reach the row through the replaced list alone.
    gifts().sendCTSGetAllTask();
    waitUntil([this] { return static_cast<bool>(claimOf(3, 10)); });
    EXPECT_FALSE(claimOf(1, 10));
}

} // namespace
