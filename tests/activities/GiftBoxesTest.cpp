/*
 * Opens the gift box window from the city and claims its rows one by one, checking order, layout,
 * payouts and the city's button flag. A first top-up box is pushed beforehand to show that it
 * neither gets a row nor keeps the button alive. Each claim removes a row, so the tests read the
 * rows again after every answer.
 */
#include "RewardsTest.h"

#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/activities/Rewards.h"
#include "features/activities/giftbox/GiftBoxView.h"
#include "features/city/overlay/OverlayTags.h"
#include "gui/ScrollView.h"
#include "protocol/awardType.pb.h"
#include "protocol/transcode.pb.h"
#include "widgets/rows/ClaimRowTags.h"

using namespace testing;

namespace {

class GiftBoxesTest : public RewardsTest {
protected:
    // Needs the window to be open, because it searches the view for the list. Every call returns
    // the present rows, so an index such as 0 means the topmost row left.
    std::vector<gui::Ref<gui::Widget>> rows() {
        std::vector<gui::Ref<gui::Widget>> found;
        const auto list = rewards().giftBoxes.view()->find<gui::ScrollView>(gui::Tag{3987});
        for (const auto& row : list->content()->children()) found.push_back(row.as<gui::Widget>());
        return found;
    }
    void openBoxes() {
        tap(city::tag::kGiftBox);
        // The view appears some time after the tap. The extra frames let its rows be laid out
        // before anyone measures or taps them.
        waitUntil([this] { return static_cast<bool>(rewards().giftBoxes.view()); });
        frames(3);
    }
};

TEST_F(GiftBoxesTest, TheStaminaGiftComesFirstAndEachClaimTakesItsRowUntilTheCityHidesItsButton) {
    logIn({.level = 20});
    waitUntil([this] { return city().news.hasGiftBox; });
    // A first top-up box, which has a window of its own.
    {
        proto::gift::BoxGPB box;
        box.set_type(proto::gift::vipFirstGift);
        box.mutable_award()->set_awardid(0);
        box.mutable_award()->set_type(0);
        auto* line = box.mutable_award()->add_awarditems();
        line->set_type(proto::award::GOLD);
        line->set_value(30);
        line->set_subvalue(0);
        proto::gift::STCSendBox push;
        *push.mutable_box() = devserver::Rewards::addBox(server().context(), account(), box);
        socket().session().push(proto::code::GIFT_SEND_BOX, push);
    }
    frames(5);
    openBoxes();
    // Four boxes are waiting by now, but the pushed first top-up box must not be listed.
    ASSERT_THAT(rows(), SizeIs(3));
    EXPECT_TRUE(sees("快，放下武器洗洗手来参加酒神的宴会"));
    EXPECT_TRUE(sees("众神的见面礼"));
    const auto& ladder = server().context().database.world().arenaladder();
    // The rank is the position in the ladder counted from 1: an id at index 4 has rank 5.
    const int rank = static_cast<int>(std::ranges::find(ladder, account().id()) - ladder.begin()) + 1;
    EXPECT_TRUE(sees("竞技场排名" + std::to_string(rank) + "奖励")) << "the arena's daily box, worded from its rank";
    // The y axis points up, so the earlier row has the larger y, one row pitch of 160 above the
    // next.
    EXPECT_EQ(rows()[0]->position().y - rows()[1]->position().y, 160);
    // Three rows show whole, inside the board's gilt rim.
    const gui::Rect inside = rewards().giftBoxes.view()->find(gui::Tag{2788})->worldBounds().expanded(-7);
    // The negative expansion draws the board's bounds in by 7 on each side. Two opposite corners
    // inside that rectangle prove that the whole row is inside, and equal shown and world bounds
    // prove that the scroll view clips nothing.
    for (const auto& row : rows()) {
        const gui::Rect bounds = row->worldBounds();
        EXPECT_TRUE(inside.contains(bounds.origin()) && inside.contains({bounds.right(), bounds.top()}))
            << "row " << row->name() << " from " << bounds.y << " to " << bounds.top() << ", the rim's inside from "
            << inside.y << " to " << inside.top();
        EXPECT_EQ(row->shownBounds(), bounds) << "row " << row->name() << " is cut";
    }

    const std::int64_t stamina = player().member.attackToken;
    // The stamina row carries the task kind of claim button, the other two rows the gift kind, so
    // the tags differ.
    tapNode(rows()[0]->get(widgets::tag::claimRows::kTaskClaim.button));
    waitUntil([this] { return rows().size() == 2; });
    EXPECT_EQ(player().member.attackToken - stamina, 60);

    const std::int64_t diamonds = player().member.diamond;
    // Always claims the top row, then waits for the count to fall to 1 and then 0. Without the
    // wait the second tap could hit the row that is just being claimed.
    for (int left = 1; left >= 0; --left) {
        tapNode(rows()[0]->get(widgets::tag::claimRows::kGiftClaim.button));
        waitUntil([&] { return static_cast<int>(rows().size()) == left; });
    }
    // The arena's box pays 200 less the rank, and 10 at least.
    EXPECT_EQ(player().member.diamond - diamonds, 100 + std::max(10, 200 - rank));
    EXPECT_FALSE(city().news.hasGiftBox) << "only the first top-up box waits, which has a window of its own";
    EXPECT_TRUE(rewards().giftBoxes.view()) << "the emptied list stays open";
}

} // namespace
