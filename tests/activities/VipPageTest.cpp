#include "BonusesTest.h"

#include "core/routes/Activities.h"
#include "core/routes/Login.h"
#include "features/activities/vip/VipPrivilegeView.h"
#include "features/activities/vip/VipTags.h"
#include "features/login/settings/PlayerInfoTags.h"
#include "gui/BitmapLabel.h"
#include "gui/Gui.h"
#include "gui/ScrollView.h"
#include "protocol/transcode.pb.h"
#include "widgets/Decorations.h"

using namespace testing;
namespace tag = activities::vip::tag;

namespace {

class VipPageTest : public BonusesTest {
protected:
    // Follows the view and its page without a check, so it may be called only after open() has
    // succeeded.
    activities::VipPrivilegeView& page() { return *bonuses().vip.view()->page(); }
    void open() {
        context().navigator.go(core::route::VipPrivilege{});
        frames(5);
        // A fatal assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(bonuses().vip.view());
    }
    /// A list of VIP gifts that holds one claimable gift of that level.
    static proto::gift::STCGetGiftInfo oneGiftOf(int level) {
        proto::gift::STCGetGiftInfo list;
        list.set_type(proto::gift::vipGift);
        auto& gift = *list.add_gift();
        // Ids are 200 plus the level, as in the updates pushed further down, so gift 204 belongs
        // to level 4.
        gift.set_id(200 + level);
        gift.set_condition(level);
        gift.set_state(2);
        return list;
    }
    // Level and claimed gifts are captured by value, because the returned function runs later,
    // when logIn prepares the account.
    static auto atVip(int level, std::vector<int> claimed = {}) {
        return [level, claimed](devserver::state::Account& account) {
            account.mutable_member()->set_vipgrad(level);
            for (const int each : claimed) account.mutable_rewards()->add_claimedvipgifts(each);
        };
    }
};

TEST_F(VipPageTest, ThePageOpensOnTheLowestClaimableGiftElseOnThePlayersLevel) {
    struct Case {
        int vip;
        std::vector<int> claimed;
        int shown;
        bool left, right;
    };
    // At VIP 0 nothing can be claimed and no level lies below 1, so 1 is shown without a left
    // arrow. At VIP 5 with 1, 3 and 5 claimed, 2 is the lowest gift left. At VIP 10 with
    // everything claimed the player's own level is shown, and the right arrow is gone.
    for (const Case& each : std::vector<Case>{{0, {}, 1, false, true},
                                              {5, {1, 3, 5}, 2, true, true},
                                              {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, true, false}}) {
        logIn({.level = 30, .edit = atVip(each.vip, each.claimed)});
        open();
        EXPECT_EQ(page().shownLevel(), each.shown) << "at VIP " << each.vip;
        // The reference is turned into a bool explicitly, since EXPECT_EQ compares the two values
        // as they are and converts neither.
        EXPECT_EQ(shown(tag::kLeft).operator bool(), each.left);
        EXPECT_EQ(shown(tag::kRight).operator bool(), each.right);
    }
}

TEST_F(VipPageTest, ClaimingAGiftMarksItAndPutsOutTheDotAndArrowsPageThroughTheLevels) {
    logIn({.level = 30, .edit = atVip(3, {1})});
    EXPECT_TRUE(player().redSpots.isLit(player::kVipGiftDot)) << "levels 2 and 3 wait";
    open();
    ASSERT_EQ(page().shownLevel(), 2);
    EXPECT_EQ(widget<gui::Widget>(tag::kRewards)->children().size(), 3u);
    const std::int64_t diamonds = player().member.diamond;
    tap(tag::kClaim);
    frames(10);
    EXPECT_EQ(player().member.diamond - diamonds, 100);
    EXPECT_TRUE(shown(tag::kClaimed));
    EXPECT_FALSE(shown(tag::kClaim));
    EXPECT_TRUE(player().redSpots.isLit(player::kVipGiftDot)) << "level 3 still waits";

    tap(tag::kRight);
    wait(1);
    EXPECT_EQ(page().shownLevel(), 3);
    EXPECT_TRUE(offers(tag::kClaim));
    EXPECT_FALSE(shown(tag::kClaimed)) << "each level is drawn from its own gift";
    // Looks for a lit dot on the visible tabs of the side strip. It counts on createRedSpot to
    // hand back the tab's dot, whose visibility is then read.
    const auto tabDot = [this] {
        const auto strip = bonuses().vip.view()->get(widgets::MyPanel::kSideStrip);
        return std::ranges::any_of(strip->children(), [](const auto& tab) {
            return tab.template as<gui::Widget>()->isVisible() &&
                   widgets::createRedSpot(*tab.template as<gui::Widget>())->isVisible();
        });
    };
    // Level 3 is still unclaimed, so both the tab and the player's red dot must stay lit until the
    // next claim takes the last gift within reach.
    EXPECT_TRUE(tabDot());
    tap(tag::kClaim);
    frames(10);
    EXPECT_FALSE(player().redSpots.isLit(player::kVipGiftDot));
    EXPECT_FALSE(tabDot());

    tap(tag::kRight);
    wait(1);
    EXPECT_EQ(page().shownLevel(), 4);
    EXPECT_TRUE(shown(tag::kClaim));
    EXPECT_FALSE(offers(tag::kClaim)) << "above the player's level, shown but out of reach";
    // Three steps lead from level 4 back to 1, which the account had already claimed before the
    // login.
    for (int step = 0; step < 3; ++step) {
        tap(tag::kLeft);
        wait(1);
    }
    EXPECT_EQ(page().shownLevel(), 1);
    EXPECT_FALSE(shown(tag::kLeft));
    EXPECT_TRUE(shown(tag::kClaimed));
}

TEST_F(VipPageTest, ANewStateChangesThePageOnlyForTheGiftItShows) {
    logIn({.level = 30, .edit = atVip(3, {1})});
    open();
    ASSERT_EQ(page().shownLevel(), 2);
    const auto update = [this](int level, int state) {
        proto::gift::STCUpdateGift push;
        auto& entry = *push.add_date();
        entry.set_type(proto::gift::vipGift);
        entry.set_id(200 + level);
        entry.set_state(state);
        socket().push(proto::code::GIFT_FETCH_GIFT, push);
        frames(3);
    };
    // The page shows level 2, so news of gift 203 must not touch its button.
    update(3, 3);
    EXPECT_TRUE(offers(tag::kClaim)) << "another level's gift leaves the shown one as it was";
    EXPECT_FALSE(shown(tag::kClaimed));

    // The claim takes the button away and leaves the rewards standing.
    const auto icons = widget<gui::Widget>(tag::kRewards)->children();
    tap(tag::kClaim);
    frames(10);
    EXPECT_FALSE(shown(tag::kClaim));
    EXPECT_TRUE(shown(tag::kClaimed));
    EXPECT_EQ(widget<gui::Widget>(tag::kRewards)->children(), icons);

    // A gift that a new VIP level brings within reach lights its button.
    for (int step = 0; step < 2; ++step) {
        tap(tag::kRight);
        wait(1);
    }
    // Two steps from level 2 reach 4, one above the player's VIP 3. The pushed state 2 alone then
    // brings the button within reach, with no change to the member's level.
    ASSERT_EQ(page().shownLevel(), 4);
    EXPECT_FALSE(offers(tag::kClaim));
    update(4, 2);
    EXPECT_TRUE(offers(tag::kClaim));
    EXPECT_FALSE(shown(tag::kClaimed));
}

TEST_F(VipPageTest, ALevelWithoutAGiftShowsNoRewardsAndADimmedButtonInPlaceOfTheClaimedMark) {
    logIn({.level = 30, .edit = atVip(3, {1})});
    open();
    // The page opens on level 2, the lowest claimable, so one step left reaches the claimed level
    // 1.
    tap(tag::kLeft);
    wait(1);
    ASSERT_EQ(page().shownLevel(), 1);
    ASSERT_TRUE(shown(tag::kClaimed));

    // A new list that no longer holds the level shown.
    socket().push(proto::code::GIFT_GET_GIFT_INFO, oneGiftOf(2));
    frames(3);
    EXPECT_TRUE(widget<gui::Widget>(tag::kRewards)->children().empty());
    EXPECT_FALSE(shown(tag::kClaimed)) << "the claimed mark was the gift's that has gone";
    // The button is fetched by its tag because it is still there, dimmed; a check that it is not
    // offered would also pass if it were missing.
    const auto claim = widget<gui::Widget>(tag::kClaim);
    EXPECT_FALSE(claim->isBright());
    EXPECT_FALSE(offers(tag::kClaim));
}

TEST_F(VipPageTest, ElevenLinesOfOneSizeWrapAndScrollAndSevenRewardsMakeRowsOfThree) {
    // Nothing is claimed, so even a VIP 10 player starts at level 1.
    logIn({.level = 30, .edit = atVip(10)});
    open();
    ASSERT_EQ(page().shownLevel(), 1);
    const auto lines = page().widget()->get(tag::kLinesFrame)->get<gui::ScrollView>(tag::kLines);
    ASSERT_EQ(lines->content()->children().size(), 11u);
    EXPECT_GE(lines->contentSize().height, 319);
    EXPECT_GT(lines->contentSize().height, lines->size().height);
    // The long lines of the gifts wrap where they once shrank: each line starts below the last one's end.
    float below = lines->contentSize().height - 5;
    int lineRows = 0;
    for (const auto& child : lines->content()->children()) {
        const auto line = child.as<gui::Label>();
        EXPECT_EQ(line->style().size, 24) << line->text();
        EXPECT_LE(line->textSize().width, activities::VipPrivilegeView::kListWidth) << line->text();
        const float top = line->boundsInParent().top();
        // A line must begin at least 24 units lower for each row of the line before it. If that
        // one began at 300 and took two rows, this one may begin at 252 at most, with half a unit
        // allowed for rounding. For the first line the row count is 0, so nothing is taken off.
        EXPECT_LE(top, below - 24 * static_cast<float>(lineRows) + 0.5f) << line->text();
        lineRows = line->lineCount();
        below = top;
    }
    // After the loop lineRows holds the row count of the last line.
    EXPECT_GT(lineRows, 1) << "the last line wraps";
    // A gift of seven rewards.
    proto::gift::STCGetGiftInfo list = oneGiftOf(10);
    auto& entry = *list.mutable_gift(0)->add_award();
    entry.set_awardid(0);
    entry.set_type(0);
    // Seven silver awards with amounts from 100 to 106 fill the gift of level 10.
    for (int item = 0; item < 7; ++item) {
        auto& line = *entry.add_awarditems();
        line.set_type(proto::award::SILVER);
        line.set_value(100 + item);
        line.set_subvalue(0);
    }
    socket().push(proto::code::GIFT_GET_GIFT_INFO, list);
    frames(3);
    // The page stood at level 1, and the new list holds only a gift for level 10, so that level is
    // asked for directly.
    page().myPrivilege(10);
    std::vector<float> rows;
    for (const auto& icon : page().widget()->get(tag::kRewards)->children()) {
        rows.push_back(icon.as<gui::Widget>()->position().y);
    }
    ASSERT_EQ(rows.size(), 7u);
    // Icons of one row share the same height. Seven in rows of three make 3, 3 and 1, so the first
    // height occurs three times and the last just once.
    EXPECT_EQ(std::ranges::count(rows, rows[0]), 3);
    EXPECT_EQ(std::ranges::count(rows, rows[6]), 1);
}

TEST_F(VipPageTest, TheVipBadgeOfThePlayerPanelOpensThePage) {
    logIn({.level = 30, .edit = atVip(2)});
    context().navigator.go(core::route::PlayerSettings{});
    wait(1);
    tap(login::tag::info::kVipBadge);
    frames(5);
    ASSERT_TRUE(bonuses().vip.view());
    // Both gifts within reach of VIP 2 are unclaimed, so the badge leads to level 1 and not to the
    // player's own level.
    EXPECT_EQ(page().shownLevel(), 1);
    EXPECT_TRUE(sees("购买体力次数X3"));
}

} // namespace
