/*
 * Checks the first top-up gift from two sides: the city button and its window while a payment
 * arrives, and the rules that decide whether the button shows. The first test pays through the
 * devserver and compares balances before and after; the second calls the static checks directly
 * with hand-made boxes.
 */
#include "BonusesTest.h"

#include "features/activities/firsttopup/FirstTopUpTags.h"
#include "features/activities/firsttopup/ShouchongGiftView.h"
#include "features/city/overlay/OverlayTags.h"
#include "tables/Gifts.h"
#include "tables/Tables.h"

using namespace testing;
namespace tag = activities::firsttopup::tag;

namespace {

class FirstTopUpTest : public BonusesTest {};

TEST_F(FirstTopUpTest, ThePlayerWhoNeverPaidSeesTheRewardsAndTheFirstTopUpGrantsThemAndClosesTheWindow) {
    logIn({.level = 20});
    ASSERT_TRUE(offers(city::tag::kFirstTopUp));
    tap(city::tag::kFirstTopUp);
    frames(3);
    const auto holder = widget<gui::Widget>(tag::kRewards);
    ASSERT_EQ(holder->children().size(), tables().shouchongGiftCof().awards.size());
    EXPECT_LT(holder->children()[0].as<gui::Widget>()->position().x,
              holder->children()[1].as<gui::Widget>()->position().x)
        << "left to right, in the table's order";

    const std::int64_t coins = player().member.gold;
    // The test never taps a claim. The payment alone must lead to the box being granted, claimed
    // and its window closed, and the ten frames leave time for that exchange.
    stand().topUp(socket().session(), 6);
    frames(10);
    EXPECT_FALSE(shown(tag::kRewards)) << "the window closes once its box is claimed";
    EXPECT_EQ(player().member.gold - coins, 500000);
    EXPECT_EQ(bonuses().firstTopUpBox()->state(), activities::FirstTopUp::kClaimed);
    EXPECT_FALSE(city().news.hasFirstTopUpGift);
    EXPECT_FALSE(shown(city::tag::kFirstTopUp));

    // The second top-up brings only its diamonds.
    const std::int64_t diamonds = player().member.diamond;
    stand().topUp(socket().session(), 6);
    frames(10);
    // Still measured from the balance before the first payment, so an unchanged 500000 means the
    // reward came once. The payment of 6 itself brings 60 diamonds.
    EXPECT_EQ(player().member.gold - coins, 500000);
    EXPECT_EQ(player().member.diamond - diamonds, 60);
}

TEST_F(FirstTopUpTest, TheButtonFollowsThePlayersPayingAndTheFirstListedBox) {
    logIn({.level = 20});
    using activities::FirstTopUp;
    proto::gift::BoxGPB open, claimed;
    open.set_type(proto::gift::vipFirstGift);
    open.set_state(0);
    claimed = open;
    claimed.set_state(1);
    EXPECT_TRUE(FirstTopUp::checkHasGift(player(), std::nullopt)) << "never paid";
    // A nonzero merit marks the player as having paid. From here on the box decides: none or a
    // claimed one (state 1) gives no gift, an open one (state 0) does.
    player().member.merit = 10;
    EXPECT_FALSE(FirstTopUp::checkHasGift(player(), std::nullopt));
    EXPECT_TRUE(FirstTopUp::checkHasGift(player(), open));
    EXPECT_FALSE(FirstTopUp::checkHasGift(player(), claimed));
    const std::optional<std::vector<proto::gift::BoxGPB>> list{{claimed, open}};
    // The claimed box stands first, so it is returned although an open one follows. An absent list
    // gives no box.
    EXPECT_EQ(FirstTopUp::getGift(list)->state(), 1) << "only the first counts";
    EXPECT_FALSE(FirstTopUp::getGift(std::nullopt));
}

} // namespace
