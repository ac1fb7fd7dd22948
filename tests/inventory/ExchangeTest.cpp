/*
 * Checks the window that gives gold coins or stamina for diamonds: its rising price, its daily
 * limit, what it sends, and the gold plate of the altar beneath it. The fixture writes the
 * purchases already made and the diamonds into the account, then opens the window for one of the
 * two goods, so a test can begin part of the way up the ladder.
 */
#include <gmock/gmock.h>

#include "devserver/Context.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "features/inventory/Inventory.h"
#include "features/inventory/exchange/ExchangeTags.h"
#include "gui/Label.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "widgets/MyPanel.h"

namespace {

using namespace testing;
namespace laid = inventory::tag::exchange;
namespace route = core::route;

class ExchangeTest : public support::GameTest {
protected:
    /// With so many of today's purchases of gold coins and of stamina made.
    void open(bool forGold, int goldBought = 0, int staminaBought = 0, std::int64_t diamonds = 5000) {
        logIn({.level = 30, .edit = [&](devserver::state::Account& account) {
                   auto& inventory = *account.mutable_inventory();
                   // Dated by the server's own clock, so the counts below belong to its present
                   // day.
                   inventory.set_exchangeday(devserver::dayOf(server().context().now()));
                   inventory.set_goldbought(goldBought);
                   inventory.set_staminabought(staminaBought);
                   // The account's gold field takes the diamonds, whereas the client's member.gold
                   // holds the coins.
                   account.mutable_member()->set_gold(diamonds);
                   account.mutable_member()->set_bonds(0);
               }});
        context().navigator.go(route::Exchange{forGold});
        frames(3);
    }

    inventory::Exchange& exchange() { return game().feature<inventory::Inventory>().exchange; }
    std::string text(gui::Tag tag) { return widget<gui::Label>(tag)->text(); }
};

TEST_F(ExchangeTest, GoldCostsDiamondsAlongItsLadder) {
    open(true);
    EXPECT_TRUE(sees("金币购买"));
    EXPECT_EQ(text(laid::kPrice), "10");
    EXPECT_EQ(text(laid::kUses), "今日剩余次数(10/10)");
    const auto gold = player().member.gold;
    const auto diamonds = player().member.getDiamond();
    // The price shown after each purchase: the second still costs 10, the third 20. Two purchases
    // at 10 take 20 diamonds and bring 60000 coins each.
    for (const char* next : {"10", "20"}) {
        tap(laid::kBuy);
        EXPECT_EQ(text(laid::kPrice), next);
    }
    EXPECT_EQ(text(laid::kUses), "今日剩余次数(8/10)");
    EXPECT_EQ(player().member.gold, gold + 120000);
    EXPECT_EQ(player().member.getDiamond(), diamonds - 20);
}

TEST_F(ExchangeTest, PricesStopAtTheLastStepOfTheLadder) {
    open(false, 12, 15);
    EXPECT_EQ(text(laid::kPrice), "1000");
    // Asks for the gold price while the window is open for stamina, so one opening covers the end
    // of both ladders.
    EXPECT_EQ(exchange().price(true), 100);
    EXPECT_TRUE(sees("体力购买"));
}

TEST_F(ExchangeTest, NothingIsSentWithoutUsesOrDiamondsLeft) {
    open(true, 10);
    EXPECT_EQ(text(laid::kUses), "今日剩余次数(0/10)");
    const auto sent = sentSinceLogin().size();
    tap(laid::kBuy);
    // Two uses are left, but after eight purchases the price is 100, one more than the 99 diamonds
    // held.
    open(true, 8, 0, 99);
    EXPECT_EQ(text(laid::kPrice), "100");
    tap(laid::kBuy);
    EXPECT_EQ(sentSinceLogin().size(), sent);

    // Only a counter at its top holds a purchase back: past it, the server answers.
    open(true, 12);
    const auto asked = socket().sent().count(proto::code::MEMBER_BUY_SILVER);
    errorsOf([&] { tap(laid::kBuy); });
    EXPECT_EQ(socket().sent().count(proto::code::MEMBER_BUY_SILVER), asked + 1);
}

TEST_F(ExchangeTest, GoldBoughtOverTheAltarIsWrittenIntoTheAltarsPlateWhichTheAltarLeavesEmpty) {
    logIn({.level = 30});
    context().navigator.go(route::CardDraw{});
    const auto& cardDraw = game().feature<carddraw::CardDraw>();
    // The altar is dereferenced next, so the test waits until it exists.
    waitUntil([&] { return static_cast<bool>(cardDraw.altar()); });
    const auto plate = cardDraw.altar()->get<gui::Label>(carddraw::tag::kGold);
    EXPECT_EQ(plate->text(), "");
    EXPECT_FALSE(plate->parent()->isVisible());

    // Stamina comes first: the check at the top of the second round shows that buying it left the
    // plate empty, so the figure at the end comes from the gold purchase.
    for (const bool forGold : {false, true}) {
        EXPECT_EQ(plate->text(), "");
        context().navigator.go(route::Exchange{forGold});
        frames(3);
        tap(laid::kBuy);
        exchange().panel()->close();
        frames(2);
    }
    EXPECT_EQ(plate->text(), std::to_string(player().member.gold));
    EXPECT_TRUE(plate->parent()->isVisible());
}

TEST_F(ExchangeTest, StaminaGivesFiftyAPurchase) {
    open(false);
    const auto stamina = player().member.attackToken;
    tap(laid::kBuy);
    EXPECT_EQ(player().member.attackToken, stamina + 50);
    // Stamina allows three purchases a day, where gold allows ten.
    EXPECT_EQ(text(laid::kUses), "今日剩余次数(2/3)");
}

} // namespace
