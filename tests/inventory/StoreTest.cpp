/*
 * Plays the city store and the mysterious store from the player's side against a development
 * server. Stock is written into the server's account, the client is led to the store, and taps,
 * passing time or pushed messages drive it from there. stock() fills a store and openStore() logs
 * in with it and opens the panel; the tests then read the widgets, the player's holdings and the
 * messages exchanged. Goods are tapped by the instance ids that stock() hands out. shop() needs an
 * open panel, so tests that expect it closed ask stores().panel() instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>

#include "core/Context.h"
#include "core/WindowTags.h"
#include "devserver/Context.h"
#include "devserver/Session.h"
#include "features/city/City.h"
#include "features/inventory/Inventory.h"
#include "features/inventory/InventoryGuide.h"
#include "features/inventory/store/ShopView.h"
#include "features/inventory/store/StoreTags.h"
#include "features/inventory/store/Stores.h"
#include "gui/Label.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/award.pb.h"
#include "protocol/error.pb.h"
#include "protocol/functionType.pb.h"
#include "protocol/secreStore.pb.h"
#include "protocol/transcode.pb.h"
#include "support/CardBooks.h"
#include "support/GameTest.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"
#include "widgets/AwardToasts.h"
#include "widgets/Colors.h"
#include "widgets/rows/GoodsRowTags.h"

namespace {

using namespace testing;
using namespace inventory;
using namespace proto::secreStore;
namespace route = core::route;
using namespace std::chrono_literals;

constexpr gui::Tag kTimingShop{-1113}, kTimingShopTime{11002}, kShortageYes{3899};

class StoreTest : public support::GameTest {
protected:
    // What one entry of the stock sells. The defaults give item 201 in two bundles of one piece at
    // 1000 silver a bundle, so two purchases empty it; tests name just the fields they care about.
    struct Goods {
        int kind = proto::award::ITEM;
        int id = 201;
        int bundle = 1;
        int bundles = 2;
        int priceKind = proto::award::SILVER;
        int price = 1000;
    };

    // Converts nothing itself: adding whole seconds to now() keeps the finer unit of the two, and
    // count() returns the number in that unit. It has to be milliseconds, the unit in which the
    // stores keep their refresh time.
    std::int64_t inMilliseconds(std::chrono::seconds from) {
        return (server().context().now() + from).time_since_epoch().count();
    }

    /// Gives the account's store of that type these goods until so long from now.
    void stock(devserver::state::Account& account, int type, const std::vector<Goods>& goods,
               std::chrono::seconds until = 2h) {
        // Indexing the map creates the store if the account has none of that type yet.
        auto& list = (*account.mutable_inventory()->mutable_stores())[type];
        list.clear_items();
        for (const Goods& each : goods) {
            auto& info = *list.add_items();
            // Ids go on from lastid, which clearing the list leaves alone. In a store with lastid
            // 0 the first three goods get 1, 2 and 3; stocking it again would begin at 4.
            info.set_instanceid(list.lastid() + 1);
            list.set_lastid(list.lastid() + 1);
            info.set_buytimes(0);
            auto& conf = *info.mutable_itemconf();
            conf.set_numbyonetimes(each.bundle);
            conf.mutable_commodity()->set_itemtype(each.kind);
            conf.mutable_commodity()->set_itemid(each.id);
            // The total on sale, not the size of a purchase: bundles of 1, two of them, make 2
            // pieces, and a purchase takes numbyonetimes of them.
            conf.mutable_commodity()->set_itemnum(each.bundle * each.bundles);
            conf.mutable_consumption()->set_itemtype(each.priceKind);
            conf.mutable_consumption()->set_itemnum(each.price);
        }
        list.set_refreshtime(inMilliseconds(until));
    }

    // Logs in at level 30 with the city store stocked and leaves its panel open. The bag is
    // emptied first, so that item counts begin at 0 and no sell-only item brings up the sale
    // window by itself; more runs last, so what it adds survives the clearing.
    void openStore(const std::vector<Goods>& goods, std::function<void(devserver::state::Account&)> more = {}) {
        logIn({.level = 30, .edit = [&](devserver::state::Account& account) {
                   account.mutable_items()->clear();
                   stock(account, store, goods);
                   if (more) more(account);
               }});
        context().navigator.go(route::Store{});
        frames(3);
    }

    Stores& stores() { return game().feature<inventory::Inventory>().stores; }
    // Dereferences the panel, so it may be called only while the store is open.
    ShopView& shop() { return *stores().panel(); }
    std::string text(gui::Tag tag) { return widget<gui::Label>(tag)->text(); }
    // A cell is found by its instance id written as text. The short wait lets the buy popup come
    // up before a test reads it.
    void tapGoods(std::int64_t instanceId) {
        tap(std::to_string(instanceId));
        wait(0.3);
    }
};

// Two purchases of goods 1 use up its 2 pieces. The other five entries are there to fill the grid
// for the check of its layout.
TEST_F(StoreTest, BuyingABundleChargesItsPriceUntilTheGoodsIsSoldOut) {
    openStore({{.id = 201, .bundle = 1, .bundles = 2, .price = 1000},
               {.id = 202},
               {.id = 1},
               {.id = 2},
               {.id = 3},
               {.id = 786}});
    EXPECT_TRUE(sees("商店"));
    EXPECT_EQ(text(tag::store::kStoreTimeCaption), "刷新时间:");
    EXPECT_THAT(text(tag::store::kStoreTime), MatchesRegex("0[12]:[0-5][0-9]:[0-5][0-9]"));
    const auto cellAt = [&](int tag) {
        return shop().curView()->get(tag::store::kStoreGoods)->findByTag(tag)->position();
    };
    // Goods 6 stands in the column of goods 3 and in the row of goods 4, which holds just when the
    // rows are 1 2 3 and 4 5 6.
    EXPECT_EQ(cellAt(6).x, cellAt(3).x) << "two rows of three";
    EXPECT_EQ(cellAt(6).y, cellAt(4).y);

    // A price of kind SILVER is paid from member.gold, as the 2000 missing from it after two
    // purchases show.
    const auto gold = player().member.gold;
    for (int bought = 1; bought <= 2; ++bought) {
        tapGoods(1);
        // Read before the purchase, so the popup shows 0 in the first round and 1 in the second.
        // Buying closes the popup, which is why the goods is tapped again in each round.
        EXPECT_EQ(text(tag::store::kBuyOwned), std::to_string(bought - 1));
        tap(tag::store::kBuy);
        EXPECT_FALSE(shop().buyView());
        EXPECT_EQ(player().cards.itemCount(201), bought);
    }
    EXPECT_EQ(player().member.gold, gold - 2000);
    EXPECT_EQ(socket().received().last<proto::award::AwardRes>(proto::code::AWARD).source(),
              proto::award::BUYFROMSTORE);
    EXPECT_EQ(context().analytics.buyuseCurrencyType, "gold");
    // The price of the latest purchase, not the 2000 of both together.
    EXPECT_EQ(context().analytics.buyuseCurrency, 1000);
    const auto cell = shop().curView()->get(tag::store::kStoreGoods)->findByTag(1).as<gui::Widget>();
    EXPECT_TRUE(cell->get(widgets::tag::goodsRows::kSoldMark)->isShown());
    EXPECT_FALSE(offers("1"));

    // A reply that leaves its store unnamed still counts in the open panel's.
    proto::secreStore::STCTrade reply;
    reply.set_id(2);
    // Pushed without a request from the client. Goods 2 is items(1), counted from 0, and its
    // buytimes goes from 0 to 1.
    socket().push(proto::code::SECRE_STORE_TRADE, reply);
    frames(2);
    EXPECT_EQ(stores().productData(store)->items(1).buytimes(), 1);
}

TEST_F(StoreTest, ALostConnectionClosesTheStoreAndItsBuyWindow) {
    openStore({{.id = 201}});
    tapGoods(1);
    ASSERT_TRUE(shop().buyView());
    // A copy of the handle is kept because shop() can't be used once the panel is gone;
    // whileRunning() can still be asked about the popup through it.
    const auto buyView = shop().buyView();
    socket().cut();
    frames(2);
    EXPECT_FALSE(stores().panel());
    EXPECT_FALSE(gui::whileRunning(buyView));
    EXPECT_TRUE(sees("重新连接"));
}

TEST_F(StoreTest, TheBuyPopupDescribesGearSkillCardsAndItemsAndCountsWhatThePlayerHolds) {
    const auto& cards = tables().skillCardDataInfo();
    // Takes the first card a player can own. The table must hold one, since the result is
    // dereferenced at once.
    const int card = std::ranges::find_if(cards, [](const auto& card) { return !card.isNpcCard; })->id;
    openStore({{.kind = proto::award::ARMING, .id = 10021}, {.kind = proto::award::ARMING, .id = card}, {.id = 201}},
              [card](devserver::state::Account& account) {
                  // A card of the template held whole, and fragments of it, beside two unworn pieces of gear.
                  support::addSkillCard(account, 990001, card, 7);
                  // The card just added is the last of the armings.
                  account.mutable_armings(account.armings_size() - 1)->set_star(1);
                  for (const int id : {990002, 990003}) {
                      auto& piece = *account.add_armings();
                      piece.set_id(id);
                      piece.set_armingid(10021);
                      piece.set_type(proto::arming::ARMING_CARD);
                      piece.set_grade(1);
                  }
              });
    const std::string notes[]{tables().getArmingDataByKey(10021)->note,
                              tables().getSkillCardDataByKey(card)->Stairs.front().note,
                              tables().getItemDataByKey(201)->note};
    // The gear is counted from the player's own cards, since the account may hold pieces besides
    // the two added here; the check below makes sure that at least those two arrived. For the card
    // the popup counts the 7 fragments, and the bag holds no item 201.
    const std::string owned[]{std::to_string(player().cards.unwornOfTemplate(10021).size()), "7", "0"};
    EXPECT_GE(player().cards.unwornOfTemplate(10021).size(), 2u);
    std::vector<engine::Color> colors;
    for (int goods = 1; goods <= 3; ++goods) {
        tapGoods(goods);
        EXPECT_EQ(text(tag::store::kBuyNote), notes[goods - 1]);
        // Equipment carries no description of its own; the card and the item do.
        EXPECT_EQ(notes[goods - 1].empty(), goods == 1) << goods;
        EXPECT_EQ(text(tag::store::kBuyOwned), owned[goods - 1]) << goods;
        const auto name = shop().buyView()->curView()->get<gui::Label>(tag::store::kBuyName);
        EXPECT_NE(name->color(), engine::kWhite) << "on parchment, goods " << goods;
        colors.push_back(name->color());
        // The popup is closed and given its frames to go before the next goods is tapped.
        shop().buyView()->close();
        frames(2);
    }
    // Only the gear is named in its quality's colour.
    EXPECT_EQ(colors[0], widgets::getColorForStar(tables().getArmingDataByKey(10021)->character));
    EXPECT_EQ(colors[1], colors[2]);
}

// Both prices are far above what the account holds. The diamond shortage is tried first, because
// the gold shortage leaves a question open that the end of the test answers.
TEST_F(StoreTest, ShortagesOfGoldAndDiamondsCloseThePopupAndSendNothing) {
    openStore({{.id = 201, .price = 100000000}, {.id = 202, .priceKind = proto::award::GOLD, .price = 100000000}});
    // Counted after the store has opened, so that the messages of opening it don't weigh in the
    // comparison.
    const auto sent = sentSinceLogin().size();
    tapGoods(2);
    tap(tag::store::kBuy);
    EXPECT_FALSE(shop().buyView());
    tapGoods(1);
    tap(tag::store::kBuy);
    EXPECT_FALSE(shop().buyView());
    EXPECT_TRUE(sees("金币不够啦"));
    EXPECT_EQ(sentSinceLogin().size(), sent);
    int exchanges = 0;
    // Catches the route to the exchange and counts it, so the exchange itself isn't opened. It
    // must be in place before the question is answered with yes.
    context().navigator.standIn<route::Exchange>([&] { ++exchanges; });
    tap(kShortageYes);
    EXPECT_EQ(exchanges, 1);
    EXPECT_FALSE(stores().panel());
}

TEST_F(StoreTest, ARenewalCostsFiftyDiamondsUnlessOneIsFree) {
    openStore({{.id = 201}});
    const auto diamonds = player().member.getDiamond();
    tap(tag::store::kStoreRefresh);
    EXPECT_TRUE(sees("是否花费50钻石刷新商品？"));
    tap(core::tag::kConfirmOk);
    EXPECT_EQ(player().member.getDiamond(), diamonds - 50);
    EXPECT_EQ(socket().received().count(proto::code::SECRE_STORE_REFRESH), 1);
    EXPECT_EQ(socket().received().last<proto::award::AwardRes>(proto::code::AWARD).source(),
              proto::award::STOREREFRESH);
    // One entry was stocked and six come back, so the renewal replaces the list and fills the
    // grid.
    EXPECT_THAT(stores().productData(store)->items(), SizeIs(6)) << "as many as the screen shows";
    EXPECT_NE(stores().productData(store)->items(0).instanceid(), 1);

    (*account().mutable_inventory()->mutable_stores())[store].set_vipfreecount(2);
    // The free renewals were written into the server's account behind the client's back; opening
    // the store again brings the new number to the panel before the button is tapped.
    context().navigator.go(route::Store{});
    frames(3);
    tap(tag::store::kStoreRefresh);
    EXPECT_TRUE(sees("本次刷新免费（今日还剩2次）"));
    // Cancelling costs nothing, so the diamonds are still just the 50 below the start.
    tap(core::tag::kConfirmCancel);
    EXPECT_EQ(player().member.getDiamond(), diamonds - 50);
}

TEST_F(StoreTest, TheCityStoreOffersToSellTheSellOnlyItems) {
    openStore({{.id = 201}}, [](auto& account) {
        (*account.mutable_items())[101] = 2;
        (*account.mutable_items())[103] = 1;
    });
    // The worth of both stacks together, two of item 101 and one of item 103. The sale below adds
    // exactly this sum to the player's gold.
    EXPECT_EQ(text(tag::store::kSellGold), "120000");
    EXPECT_EQ(text(tag::store::kSellDiamonds), "0");
    const auto gold = player().member.gold;
    tap(tag::store::kSellConfirm);
    frames(3);
    EXPECT_FALSE(shop().saleView());
    EXPECT_EQ(player().member.gold, gold + 120000);
    EXPECT_EQ(player().cards.itemCount(101), 0);
    EXPECT_TRUE(sees("出售道具"));
}

TEST_F(StoreTest, ARefusedSaleOfTheSellOnlyItemsWaitsUntilThePanelIsClosed) {
    openStore({{.id = 201}}, [](auto& account) { (*account.mutable_items())[101] = 2; });
    // The refusal has to be set up before the tap that sends the sale.
    socket().refuse(proto::code::ITEM_SELL_ITEM, proto::error::PARAM);
    tap(tag::store::kSellConfirm);
    frames(3);
    EXPECT_TRUE(shop().saleView());
    // The flag stays up as long as the sale window is open, even after the refusal, and goes down
    // when the window is closed; the two items are then still in the bag.
    EXPECT_TRUE(game().feature<widgets::AwardToasts>().isSellItem);
    tap(core::tag::kAlertOk);
    tap(tag::store::kSellClose);
    EXPECT_FALSE(shop().saleView());
    EXPECT_FALSE(game().feature<widgets::AwardToasts>().isSellItem);
    EXPECT_EQ(player().cards.itemCount(101), 2);
}

TEST_F(StoreTest, AStoreWithoutSellOnlyItemsOpensAlone) {
    // openStore() has emptied the bag, so there is nothing to offer for sale.
    openStore({{.id = 201}});
    EXPECT_FALSE(shop().saleView());
}

TEST_F(StoreTest, TheMysteriousStoreShowsItsTimeOnTheCityAndShutsWhenItRunsOut) {
    logIn({.level = 30});
    EXPECT_FALSE(shown(kTimingShop));
    // Whole seconds of server time, so that 125 of them are left.
    const auto wholeNow = static_cast<std::int64_t>(context().clock.serverTime());
    // Sets a closing time two hours ahead, which the next statement replaces with the exact one,
    // in milliseconds.
    stock(account(), pveStore, {{.id = 201}});
    (*account().mutable_inventory()->mutable_stores())[pveStore].set_refreshtime((wholeNow + 126) * 1000);
    // The account was changed after the login, so the client learns of the store through this
    // notice, as it would during play.
    proto::functionType::STCRefreshFunction notice;
    notice.set_type(proto::functionType::SECRE_STORE);
    notice.set_target(pveStore);
    socket().session().push(proto::code::MEMBER_REFRESH_FUNCTION, notice);
    frames(5);
    EXPECT_EQ(text(kTimingShopTime), "02:05");
    tap(kTimingShop);
    EXPECT_TRUE(sees("神秘商店"));
    EXPECT_EQ(text(tag::store::kStoreTime), "00:02:05");
    tapGoods(1);
    EXPECT_TRUE(shown(tag::store::kBuy));
    // Less than 126 seconds were left, so the closing time has surely passed by the end of the
    // wait.
    wait(126);
    EXPECT_FALSE(stores().panel());
    EXPECT_FALSE(shown(tag::store::kBuy));
    EXPECT_FALSE(shown(kTimingShop));
}

TEST_F(StoreTest, AMysteriousStoreThatIsShutSaysSo) {
    // Never there, or a closing time below 0.
    for (const std::int64_t closing : {std::int64_t{0}, std::int64_t{-5000}}) {
        SCOPED_TRACE(closing);
        logIn({.level = 30, .edit = [&](auto& account) {
                   (*account.mutable_inventory()->mutable_stores())[pveStore].set_refreshtime(closing);
               }});
        context().navigator.go(route::ExplorationStore{});
        frames(3);
        EXPECT_TRUE(sees("神秘商人行踪不定"));
        EXPECT_EQ(text(tag::store::kStoreTime), "");
    }
}

TEST_F(StoreTest, TheCityStoreGetsItsBadgeWhenNewGoodsAreDue) {
    // The goods run out 10 seconds after the account is stocked, which the wait of 12 outlasts
    // with the store still closed.
    logIn({.level = 30, .edit = [&](auto& account) { stock(account, store, {{.id = 201}}, 10s); }});
    EXPECT_FALSE(game().feature<city::City>().news.isStoreRefreshed);
    wait(12);
    EXPECT_TRUE(game().feature<city::City>().news.isStoreRefreshed);
    int redrawn = 0;
    const auto counting = player().redSpots.updateRedSpot.connect([&] { ++redrawn; });
    context().navigator.go(route::Store{});
    // Checked with no frame in between: the signal has to fire while the route is being followed.
    // The flag itself is read after a wait of two seconds.
    EXPECT_GT(redrawn, 0) << "the badges are redrawn as the store opens";
    wait(2);
    EXPECT_FALSE(game().feature<city::City>().news.isStoreRefreshed);
}

TEST_F(StoreTest, AGuideClosesTheStoreWithItsBuyPopupAndTheBag) {
    openStore({{.id = 201}});
    // The variable hides the namespace of the same name, yet its initializer still compiles,
    // because a name before :: is looked up among namespaces and types alone.
    auto& inventory = game().feature<inventory::Inventory>();
    tapGoods(1);
    guide::closeStore(inventory);
    frames();
    EXPECT_FALSE(stores().panel());
    EXPECT_FALSE(shown(tag::store::kBuy));
    context().navigator.go(route::Bag{});
    frames();
    guide::closeBag(inventory);
    EXPECT_FALSE(inventory.bag.page());
    // Closing a bag that is already closed must do no harm.
    guide::closeBag(inventory);
}

} // namespace
