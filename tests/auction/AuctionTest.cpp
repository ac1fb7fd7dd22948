/*
 * Plays the auction house through its screens against the development server, after two plain
 * tests of how listings and amounts are read. The screen tests log in with prepared cards, tap the
 * building open and then work with tabs, rows and fields. They compare three sides: the lists that
 * the client holds, the requests counted on the socket, and the account and listings on the
 * server. A row's position is its index in goodsData, and buyIdx keeps the one last opened, so a
 * record is copied before an action that may change or remove it.
 */
#include <gmock/gmock.h>

#include "devserver/Features.h"
#include "devserver/Server.h"
#include "engine/Input.h"
#include "features/auction/AHBuyViewTags.h"
#include "features/auction/AHGoodsInfoViewTags.h"
#include "features/auction/AHSellItemViewTags.h"
#include "features/auction/AHSellViewTags.h"
#include "features/auction/AHView.h"
#include "features/auction/AHViewTags.h"
#include "features/auction/AuctionHouse.h"
#include "features/city/City.h"
#include "features/city/Doors.h"
#include "features/city/scene/MainScene.h"
#include "features/mail/Mail.h"
#include "gui/Button.h"
#include "gui/CursorTextField.h"
#include "gui/ScrollView.h"
#include "player/Player.h"
#include "protocol/ah.pb.h"
#include "protocol/email.pb.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "tables/Tables.h"

using namespace testing;
namespace code = proto::code;
using auction::AHView;
using auction::AuctionGoods;

namespace {

constexpr int kLevel = 45;
constexpr std::int64_t kCardId = 77001;

TEST(AuctionGoods, ListingsBecomeRecordsAsTheScreensReadThem) {
    proto::ah::AuctionItem item;
    item.set_id(5);
    item.set_type(2);
    item.set_floorprice(500);
    item.set_currentprice(0);
    item.set_theprice(-1);
    // Shelving time and limit are in milliseconds, while the current time passed below is in
    // seconds. The end is 1,000,000 + 3,725,900 = 4,725,900 ms, and from second 1000 that leaves
    // 3725 whole seconds, or 1:02:05.
    item.set_shelvestime(1'000'000);
    item.set_timelimit(3'725'900);
    item.mutable_handcard()->set_armingid(9);
    item.mutable_handcard()->set_star(3);
    const AuctionGoods general = auction::createGoodsByData(item, 1000);
    EXPECT_EQ(general._type, AuctionGoods::Kind::General);
    // Without a bid the current price is 0 and the floor price stands in for it; the second record
    // below has a price of 7 and keeps it.
    EXPECT_EQ(general.cur_price, 500);
    EXPECT_EQ(auction::secondToString(general.time), "1:02:05");
    item.set_type(1);
    item.set_floorprice(-1);
    item.set_currentprice(7);
    item.set_timelimit(0);
    // Shelved at second 1000 with no time limit and read at second 5000, the listing ended long
    // ago, and the time left stops at zero instead of going negative.
    const AuctionGoods skill = auction::createGoodsByData(item, 5000);
    EXPECT_EQ(skill._type, AuctionGoods::Kind::Skill);
    EXPECT_EQ(skill.cur_price, 7);
    EXPECT_EQ(auction::secondToString(skill.time), "0:00:00");
    // Hours run on past a day: 90000 seconds are 25 hours.
    EXPECT_EQ(auction::secondToString(90000), "25:00:00");
    EXPECT_EQ(auction::gradeText(4), "紫卡");
    // Grades outside the named range give an empty text rather than a wrong one.
    EXPECT_EQ(auction::gradeText(0), "");
    EXPECT_EQ(auction::gradeText(8), "");
}

TEST(AuctionGoods, AmountsReadWithoutOverflowAndRaiseByFivePercent) {
    struct Case {
        std::string text;
        std::int64_t price;
        bool isNumber, isWhole, raises;
    };
    // The price here is the one to beat, and the bid must reach 105 percent of it. For 100 that is
    // exactly 105; for 101 it is 106.05, so 106 is too little and 107 is enough. A fraction can
    // raise enough and still not be whole, as 12.5 over 10 shows.
    const Case cases[]{
        {"105", 100, true, true, true},
        {"104", 100, true, true, false},
        {"106", 101, true, true, false},
        {"107", 101, true, true, true},
        {"210", 200, true, true, true},
        {"209", 200, true, true, false},
        {"12.5", 10, true, false, true},
        {"12.0", 10, true, true, true},
        {"", 0, false, false, false},
        {"abc", 0, false, false, false},
        {"1e3", 0, false, false, false},
        {"-5", 0, true, true, false},
        {"99999999999999999999999999999", 2'000'000'000, true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const auction::TypedAmount amount = auction::readAmount(test.text);
        EXPECT_EQ(amount.isNumber, test.isNumber);
        // For a text that is no number the other columns carry no meaning, so they are not
        // compared.
        if (!test.isNumber) continue;
        EXPECT_EQ(amount.isWhole, test.isWhole);
        EXPECT_EQ(auction::raisesEnough(amount, test.price), test.raises);
    }
    // The huge amount still counts as a number that beats any price in the table, so its being too
    // large for the wire has to be asked separately.
    EXPECT_FALSE(auction::readAmount("99999999999999999999999999999").fitsWire());
    // The smallest whole bid is rounded up, from 106.05 to 107.
    EXPECT_EQ(auction::lowestRaise(101), 107);
}

// Prepares the account and holds the gestures shared by the screen tests. The helpers fetch the
// view, the client's house and the server's state afresh at each call, because the view is gone
// once the screen closes.
class AuctionTest : public support::GameTest {
protected:
    // Changes the server's account as part of the login, so the client receives these amounts and
    // cards as its own. The bonds are kept apart from the diamonds, which are what the auction
    // spends.
    void logInWithCards(std::int64_t diamonds = 5000) {
        logIn({.level = kLevel, .edit = [diamonds](devserver::state::Account& account) {
                   account.mutable_member()->set_gold(diamonds);
                   account.mutable_member()->set_bonds(300);
                   account.mutable_member()->set_silvercoin(50'000);
                   auto& mailbox = *account.mutable_mailbox();
                   mailbox.set_isseeded(true);
                   mailbox.set_greetingday(1 << 30);
                   // Only the cards below may be listed.
                   for (auto& arming : *account.mutable_armings()) {
                       // Listing needs grade 4, so the account's other skill cards are held to 3
                       // at most and cannot turn up among the rows.
                       if (arming.type() == proto::arming::SKILL_CARD) arming.set_grade(std::min(arming.grade(), 3));
                   }
                   // Of these three, the grade 3 card is too low to be offered. The other two
                   // appear in the sell dialog, but the last has state 1, which marks it as
                   // equipped and makes the dialog refuse it.
                   for (const auto& [id, grade, state] :
                        {std::tuple{kCardId, 5, 0}, {kCardId + 1, 3, 0}, {kCardId + 2, 6, 1}}) {
                       auto& card = *account.add_armings();
                       card.set_id(id);
                       card.set_armingid(502);
                       card.set_type(proto::arming::SKILL_CARD);
                       card.set_grade(grade);
                       card.set_star(2);
                       card.set_state(state);
                   }
               }});
    }

    /// Turns the city until the building can be tapped, and taps it.
    void open() {
        city::MainScene& hub = *game().feature<city::City>().scene();
        // Steps one degree at a time from -19 to 19 and stops at the first angle at which the
        // building can be tapped. If it can be tapped already, the city is not turned at all.
        for (float angle = -19; angle < 20 && !canTap(hub.building(city::Building::AuctionHouse)); ++angle) {
            hub.setMainSceneRotation(angle);
        }
        tapNode(hub.building(city::Building::AuctionHouse));
        wait(1);
        // A failed assertion leaves only this helper and not the test that called it.
        ASSERT_TRUE(view());
    }

    /// The tabs share their tags with the buy page's headers.
    void tapTab(gui::Tag tab) { tapNode(view()->get(tab)); }

    auction::AuctionHouse& house() { return game().feature<auction::AuctionHouse>(); }
    // Empty while the screen is closed, which is how the tests tell that it has gone.
    engine::Ref<AHView> view() { return house().view(); }
    // The server's own listings. A change made here reaches the client only with the next answer
    // or mail, so a test can end or remove a listing behind the client's back.
    devserver::state::AuctionHouse& world() { return server().features().auctionHouse.house(); }

    void tapRow(const gui::Ref<gui::Widget>& row) {
        tapAt(centreOf(row));
        wait(0.5);
    }
    /// The buy row whose listing fits.
    gui::Ref<gui::Widget> rowWhere(const std::function<bool(const AuctionGoods&)>& test) {
        // Searches the records and answers with the row at the same index, which works only while
        // the buy page shows the list as the client holds it.
        const auto& goods = house().goodsData;
        for (std::size_t index = 0; index < goods.size(); ++index) {
            if (test(goods[index])) return view()->goodsRows().at(index);
        }
        // No listing fits: the empty reference makes the caller's assertion fail before the row is
        // tapped.
        return {};
    }
    gui::Ref<gui::CursorTextField> field(const gui::Ref<gui::Widget>& root, gui::Tag tag) {
        return root->get<gui::CursorTextField>(tag);
    }
    void typeInto(const gui::Ref<gui::CursorTextField>& target, std::string_view text) {
        // The tap gives the field the focus, so the text takes the way of real typing. Tests that
        // only need a value in the field call setText instead.
        tapNode(target);
        type(text);
        frames(2);
    }
    /// The screen's close button, whose tag the listing dialog's back shares.
    gui::Ref<gui::Widget> screenExit() { return view()->get(auction::tag::kFrame)->get(auction::tag::kExit); }
    /// Lists the first of the player's cards at the price in that field, from the sell tab, and goes back to it.
    void listFirstCard(gui::Tag priceField, const std::string& price) {
        tapTab(auction::tag::kSellTab);
        wait(1);
        tapAt(centreOf(view()->slotCard(1)));
        wait(0.5);
        // The dialog's own back is the only way out while it shows.
        EXPECT_FALSE(screenExit()->isVisible());
        // Row 0 is the grade 5 card, the only one that may be sold.
        tapRow(view()->myCardRows()[0]);
        // The chosen field decides the kind of sale: a floor price opens the listing to bids, and
        // the other price lets it be bought at once.
        field(view()->sellItemView(), priceField)->setText(price);
        tap(auction::listing::tag::kStart);
        wait(1);
        tap(auction::listing::tag::kBack);
        wait(1);
        EXPECT_TRUE(screenExit()->isVisible());
    }
    std::vector<std::string> mailTitles() {
        std::vector<std::string> titles;
        // Read from the server's mailbox, so a title is found even if the client has not shown the
        // mail.
        for (const auto& mail : account().mailbox().mails()) titles.push_back(mail.record().tite());
        return titles;
    }
};

TEST_F(AuctionTest, OpeningAsksForPageOneTwiceAndATapOnARowOpensItsDetail) {
    logInWithCards();
    open();
    EXPECT_EQ(socket().sent().count(code::AH_SORTING), 2);
    EXPECT_EQ(view()->shownPage(), AHView::Page::Buy);
    ASSERT_EQ(view()->goodsRows().size(), 6U);
    // Page one offers the way forward only.
    EXPECT_TRUE(shown(auction::buy::tag::kNextPage));
    EXPECT_FALSE(shown(auction::buy::tag::kPrevPage));
    EXPECT_TRUE(sees("第1页"));
    EXPECT_TRUE(sees(std::to_string(player().member.diamond)));

    const auto listing = house().goodsData[1];
    tapRow(view()->goodsRows()[1]);
    ASSERT_TRUE(view()->isShowingInfo());
    EXPECT_EQ(house().buyIdx, 1);
    // While the detail is open no page counts as shown.
    EXPECT_EQ(view()->shownPage(), AHView::Page::None);
    // Rows beneath the detail take no tap, and a drag of 5 points opens nothing.
    tap(auction::info::tag::kClose);
    wait(0.5);
    const auto start = centreOf(view()->goodsRows()[2]);
    drag(start, start + engine::Vec2{5, 0});
    wait(0.5);
    EXPECT_FALSE(view()->isShowingInfo());
    // Three points still count as a tap, where five did not, and the detail now belongs to row 2
    // instead of row 1.
    drag(start, start + engine::Vec2{3, 0});
    wait(0.5);
    EXPECT_TRUE(view()->isShowingInfo());
    EXPECT_EQ(house().buyIdx, 2);
    (void)listing;
}

TEST_F(AuctionTest, ATouchThatIsCancelledOnARowOpensItAsALiftWould) {
    logInWithCards();
    open();
    ASSERT_EQ(view()->goodsRows().size(), 6U);
    engine().input().touchDown(centreOf(view()->goodsRows()[3]));
    frames();
    engine().input().cancelTouch();
    wait(0.5);
    ASSERT_TRUE(view()->isShowingInfo());
    EXPECT_EQ(house().buyIdx, 3);
    // One that had moved first still opens nothing.
    tap(auction::info::tag::kClose);
    wait(0.5);
    const auto start = centreOf(view()->goodsRows()[2]);
    engine().input().touchDown(start);
    frames();
    // The finger leaves by six points and returns to where it started. Its final distance is 0, so
    // the row must remember that it moved.
    engine().input().touchMove(start + engine::Vec2{0, 6});
    frames();
    engine().input().touchMove(start);
    engine().input().cancelTouch();
    wait(0.5);
    EXPECT_FALSE(view()->isShowingInfo());
}

TEST_F(AuctionTest, TheOwnListingsAreAskedForWhileStaleAndTheBidsAtEverySwitchAndLeavingForgetsBoth) {
    logInWithCards();
    open();
    const auto asked = [this](int messageCode) { return socket().sent().count(messageCode); };
    // Counted after opening, so the numbers below are only what the switches add.
    const int listings = asked(code::AH_SELLITEMS_CHECK);
    const int bids = asked(code::AH_AUCTION_CHECK);
    for (const gui::Tag tab :
         {auction::tag::kMyBidsTab, auction::tag::kBuyTab, auction::tag::kMyBidsTab, auction::tag::kBuyTab,
          auction::tag::kSellTab, auction::tag::kBuyTab, auction::tag::kSellTab}) {
        tapTab(tab);
        wait(0.5);
    }
    // The bids tab was tapped twice and asked twice. The sell tab was tapped twice too, but asked
    // only the first time, since its answer left the page fresh.
    EXPECT_EQ(asked(code::AH_AUCTION_CHECK), bids + 2);
    EXPECT_EQ(asked(code::AH_SELLITEMS_CHECK), listings + 1);
    // A new mail redraws the shown sell page from what it holds, and marks a hidden one stale.
    house().sellData.clear();
    mail::Mail& mails = game().feature<mail::Mail>();
    mails.newMailCome();
    EXPECT_EQ(asked(code::AH_SELLITEMS_CHECK), listings + 1);
    EXPECT_FALSE(house().needUpdateSellPage);
    tapTab(auction::tag::kBuyTab);
    wait(0.5);
    // This time the buy page is in front, so the mail sends nothing yet and only marks the sell
    // page. The request follows when its tab is tapped.
    mails.newMailCome();
    EXPECT_TRUE(house().needUpdateSellPage);
    tapTab(auction::tag::kSellTab);
    wait(0.5);
    EXPECT_EQ(asked(code::AH_SELLITEMS_CHECK), listings + 2);
    // Leaving empties both lists and leaves every page stale; the tabs ask again at the next opening.
    tapNode(screenExit());
    wait(0.5);
    ASSERT_FALSE(view());
    EXPECT_TRUE(house().sellData.empty());
    EXPECT_TRUE(house().auctionData.empty());
    EXPECT_TRUE(house().needUpdateSellPage && house().needUpdateAuctionPage && house().needUpdateBuyPage);
    // This mail arrives with no screen open and must not need one.
    mails.newMailCome();
    open();
    tapTab(auction::tag::kSellTab);
    wait(0.5);
    tapTab(auction::tag::kMyBidsTab);
    wait(0.5);
    // One more of each than before leaving, from the one tap on each tab after the screen was
    // opened again.
    EXPECT_EQ(asked(code::AH_SELLITEMS_CHECK), listings + 3);
    EXPECT_EQ(asked(code::AH_AUCTION_CHECK), bids + 3);
}

TEST_F(AuctionTest, SortingAlternatesAndPagingGoesBackToNameOrder) {
    logInWithCards();
    open();
    using namespace auction::buy::tag;
    tap(kSortByTime);
    wait(0.5);
    auto sent = socket().sent().last<proto::ah::CTSSorting>(code::AH_SORTING);
    // The first tap on the column asks for turn -1 and draws the arrow upside down by a negative
    // scale; the second asks for turn 1 and sets it upright.
    EXPECT_EQ(sent.prop(), 4);
    EXPECT_EQ(sent.inturn(), -1);
    // Highlights and arrows are tagged by column from a first tag: name is +0 and time is +1.
    EXPECT_TRUE(shown(kHighlight + 1));
    EXPECT_LT(view()->buyPage()->get(kArrow + 1)->scale().y, 0);
    tap(kSortByTime);
    wait(0.5);
    EXPECT_EQ(socket().sent().last<proto::ah::CTSSorting>(code::AH_SORTING).inturn(), 1);
    EXPECT_GT(view()->buyPage()->get(kArrow + 1)->scale().y, 0);
    tap(kSortByPrice);
    wait(0.5);
    tap(kNextPage);
    wait(0.5);
    sent = socket().sent().last<proto::ah::CTSSorting>(code::AH_SORTING);
    // The next page is asked for with property 1, the order by name, although the list was just
    // sorted by price. The name column is lit again but shows no arrow.
    EXPECT_EQ(sent.prop(), 1);
    EXPECT_EQ(sent.page(), 2);
    EXPECT_TRUE(sees("第2页"));
    EXPECT_TRUE(shown(kHighlight));
    EXPECT_FALSE(shown(kArrow));
    // A search keeps its name for the sorts after it; a name that nothing carries empties the list.
    typeInto(field(view()->buyPage(), kSearchField), "没有这张卡");
    tap(kSearch);
    wait(0.5);
    EXPECT_EQ(socket().sent().last<proto::ah::CTSSorting>(code::AH_SORTING).armingname(), "没有这张卡");
    EXPECT_TRUE(sees("未找到卡牌"));
    // With no goods in the list a sort has nothing to order, so the tap must not send a request.
    const int asked = socket().sent().count(code::AH_SORTING);
    tap(kSortByThePrice);
    wait(0.5);
    EXPECT_EQ(socket().sent().count(code::AH_SORTING), asked);
}

TEST_F(AuctionTest, ABidOnAResidentsListingHoldsTheDiamondsAndShowsUnderMyBids) {
    logInWithCards();
    open();
    const auto row = rowWhere([](const AuctionGoods& goods) { return goods.takesBids(); });
    ASSERT_TRUE(row);
    tapRow(row);
    // Copied, because the bid changes the price of the record in the list.
    const AuctionGoods listing = house().goodsData.at(static_cast<std::size_t>(house().buyIdx));
    const auto amount = field(view()->goodsInfo(), auction::info::tag::kAmount);
    // The field starts with the smallest bid that is accepted. One diamond less is refused with a
    // message, which pins the limit from both sides.
    const std::int64_t lowest = auction::lowestRaise(listing.bidPrice());
    EXPECT_EQ(amount->text(), std::to_string(lowest));
    amount->setText(std::to_string(lowest - 1));
    tap(auction::info::tag::kBid);
    EXPECT_TRUE(sees("请输入大于竞拍价百分之五的金额"));
    amount->setText(std::to_string(lowest));
    const std::int64_t diamonds = player().member.diamond;
    tap(auction::info::tag::kBid);
    EXPECT_TRUE(sees("竞拍成功"));
    EXPECT_FALSE(view()->isShowingInfo());
    // The diamonds are taken when the bid is made, not when it wins.
    EXPECT_EQ(player().member.diamond, diamonds - lowest);
    // The list is corrected in place, without another request for the page.
    EXPECT_EQ(house().goodsData.at(static_cast<std::size_t>(house().buyIdx)).cur_price, lowest);
    // The detail refuses a second bid of the highest bidder.
    tapRow(view()->goodsRows().at(static_cast<std::size_t>(house().buyIdx)));
    tap(auction::info::tag::kBid);
    EXPECT_TRUE(sees("你已经是最高竞价"));
    tap(auction::info::tag::kClose);
    wait(0.5);
    tapTab(auction::tag::kMyBidsTab);
    wait(1);
    ASSERT_EQ(view()->auctionRows().size(), 1U);
    EXPECT_EQ(house().auctionData[0].objectID, listing.objectID);
    // Raising it again from the page: the server holds the player to be the highest already.
    const auto again = view()->auctionRows()[0]->get<gui::CursorTextField>(auction::buy::tag::kRowAmount);
    tapNode(again);
    type("12.5");
    EXPECT_EQ(again->text(), "12.5") << "the field takes what the player types";
    tapNode(view()->auctionRows()[0]->get(auction::buy::tag::kRowConfirm));
    EXPECT_TRUE(sees("请不要输入小数"));
    // The page's column buttons stand, and sort nothing; past the first they stay blank under the page's titles.
    for (const gui::Tag column : {auction::buy::tag::kSortByName, auction::buy::tag::kSortByTime,
                                  auction::buy::tag::kSortByPrice, auction::buy::tag::kSortByThePrice}) {
        EXPECT_TRUE(shown(column)) << column.value;
        EXPECT_FALSE(offers(column)) << column.value;
        if (column != auction::buy::tag::kSortByName) {
            EXPECT_EQ(widget<gui::Button>(column)->text(), "") << column.value;
        }
    }
}

TEST_F(AuctionTest, ABuyOutTakesTheRowAndTheCardArrivesByMail) {
    logInWithCards();
    open();
    // A price of -1 means that the listing cannot be bought at once.
    const auto row = rowWhere([](const AuctionGoods& goods) { return goods.one_price != -1; });
    ASSERT_TRUE(row);
    tapRow(row);
    // The purchase removes this record from the list, so its id and price have to be copied first.
    const AuctionGoods listing = house().goodsData.at(static_cast<std::size_t>(house().buyIdx));
    const std::int64_t diamonds = player().member.diamond;
    tap(auction::info::tag::kBuyOut);
    EXPECT_TRUE(sees("购买成功"));
    EXPECT_FALSE(view()->isShowingInfo());
    EXPECT_EQ(player().member.diamond, diamonds - listing.one_price);
    EXPECT_TRUE(std::ranges::none_of(house().goodsData,
                                     [&](const AuctionGoods& goods) { return goods.objectID == listing.objectID; }));
    // The page came full, so the pages after it stay in reach.
    EXPECT_EQ(view()->goodsRows().size(), 5U);
    EXPECT_TRUE(shown(auction::buy::tag::kNextPage));
    tap(auction::buy::tag::kNextPage);
    wait(0.5);
    EXPECT_EQ(socket().sent().last<proto::ah::CTSSorting>(code::AH_SORTING).page(), 2);
    EXPECT_THAT(mailTitles(), Contains("购买成功"));
    // The newest mail stands last. It carries the card itself, and its award names the same card
    // by id.
    const auto& mail = account().mailbox().mails(account().mailbox().mails_size() - 1);
    EXPECT_EQ(mail.card().id(), listing.data.id);
    EXPECT_EQ(mail.record().award(0).type(), proto::award::SKILLCARD);
    EXPECT_EQ(mail.record().award(0).subvalue(), listing.data.id);
    // The client must hold the mail too, not only the server.
    EXPECT_TRUE(player().emails.byId().contains(mail.record().id()));
}

TEST_F(AuctionTest, AWonBidAndASoldListingAreSettledByMailWhenTheyRunOut) {
    logInWithCards();
    open();
    // A resident's listing about to end, and a bid on it.
    const auto row = rowWhere([](const AuctionGoods& goods) { return goods.takesBids(); });
    ASSERT_TRUE(row);
    tapRow(row);
    const AuctionGoods won = house().goodsData.at(static_cast<std::size_t>(house().buyIdx));
    tap(auction::info::tag::kBid);
    wait(0.5);
    const std::int64_t now = server().context().now().time_since_epoch().count();
    for (auto& listing : *world().mutable_listings()) {
        if (listing.item().id() != won.objectID) continue;
        // A listing ends at its shelving time plus its limit, so the shelving time is moved back
        // to end it 20 seconds after now. With a limit of 3,600,000 it becomes now - 3,580,000.
        listing.mutable_item()->set_shelvestime(now + 20'000 - listing.item().timelimit());
    }
    // The player's own listing, which a resident bids on and which then ends too.
    listFirstCard(auction::listing::tag::kFloorPrice, "50");
    // Makes the residents' next bid due, so one of them bids on the player's card within the two
    // seconds that follow. The check on the bidder below proves it before the listing is run out.
    world().set_lastbotbid(0);
    wait(2);
    auto& own = *std::ranges::find_if(*world().mutable_listings(),
                                      [&](const auto& listing) { return listing.sellerid() == account().id(); });
    EXPECT_NE(own.bidderid(), 0);
    // Uses the same moment as the listing above, so both end together.
    own.mutable_item()->set_shelvestime(now + 20'000 - own.item().timelimit());
    tapTab(auction::tag::kBuyTab);
    wait(1);
    // Taken after the winning bid has already been paid, so the gain below is the sale alone, at
    // the floor price of 50.
    const std::int64_t diamonds = player().member.diamond;
    // Passes the end of both listings, which lies 20 seconds after the earlier reading of the
    // clock.
    wait(25);
    EXPECT_THAT(mailTitles(), IsSupersetOf({"竞拍成功", "拍卖品已售出"}));
    EXPECT_EQ(player().member.diamond, diamonds + 50);
    const auto& mails = account().mailbox().mails();
    const auto prize = std::ranges::find_if(mails, [](const auto& mail) { return mail.record().tite() == "竞拍成功"; });
    // The prize is the very card that was listed, by its id.
    EXPECT_EQ(prize->card().id(), won.data.id);
    // The new mails mark the hidden sell page for a reload.
    EXPECT_TRUE(house().needUpdateSellPage);
    // The mark costs nothing until the tab is tapped; then exactly one request fetches the list,
    // from which the sold card has gone.
    const int asked = socket().sent().count(code::AH_SELLITEMS_CHECK);
    tapTab(auction::tag::kSellTab);
    wait(1);
    EXPECT_EQ(socket().sent().count(code::AH_SELLITEMS_CHECK), asked + 1);
    EXPECT_TRUE(house().sellData.empty());
}

TEST_F(AuctionTest, TooFewDiamondsRefuseABuyOutBeforeAnythingIsSent) {
    // Without diamonds any price above 0 is out of reach, so the listing found below serves
    // whatever it costs.
    logInWithCards(0);
    open();
    const auto row = rowWhere([](const AuctionGoods& goods) { return goods.one_price > 0; });
    ASSERT_TRUE(row);
    tapRow(row);
    tap(auction::info::tag::kBuyOut);
    EXPECT_TRUE(sees("钻石不足"));
    // The refusal comes from the client itself, which is why no purchase may appear on the socket.
    EXPECT_EQ(socket().sent().count(code::AH_Buy), 0);
}

TEST_F(AuctionTest, ACardIsListedAndWithdrawnAndComesBackByMail) {
    using namespace auction::listing::tag;
    logInWithCards();
    open();
    tapTab(auction::tag::kSellTab);
    wait(1);
    EXPECT_EQ(view()->shownPage(), AHView::Page::Sell);
    tapAt(centreOf(view()->slotCard(1)));
    wait(0.5);
    ASSERT_TRUE(view()->isShowingSellItem());
    // Grade 4 and above only; the one in a card case is listed but refused.
    ASSERT_EQ(view()->myCardRows().size(), 2U);
    // Row 1 is the card with state 1. The refusal must not select it either, which the next tap on
    // start proves by still asking for a card.
    tapRow(view()->myCardRows()[1]);
    EXPECT_TRUE(sees("不能出售已装备卡牌"));
    tap(kStart);
    EXPECT_TRUE(sees("请选择拍卖品"));
    tapRow(view()->myCardRows()[0]);
    // Choosing a card asks the server for the first page of competing listings, shown beside the
    // dialog.
    EXPECT_EQ(socket().sent().last<proto::ah::CTSSorting>(code::AH_SORTING).page(), 1);
    const std::string name = tables().skillCardDataInfo().find(502)->name;
    EXPECT_EQ(view()->sellItemView()->get(kCardName)->shownText(), name);
    EXPECT_TRUE(sees("相抵触的拍卖"));

    struct Case {
        std::string thePrice, floor, toast;
    };
    // In order: no price at all, a floor of 0, a buy-out price that only equals the floor, and
    // 2147483648, which is one more than a signed 32-bit number holds. Both fields are set for
    // every case, so none inherits a value from the one before.
    const Case refusals[]{{"", "", "请完善交易信息"},
                          {"", "0", "请输入大于0的值"},
                          {"100", "100", "请输入高于底价的一口价"},
                          // The wire carries no larger price.
                          {"2147483648", "", "请输入正确的信息"}};
    for (const Case& refusal : refusals) {
        SCOPED_TRACE(refusal.toast);
        field(view()->sellItemView(), kThePrice)->setText(refusal.thePrice);
        field(view()->sellItemView(), kFloorPrice)->setText(refusal.floor);
        tap(kStart);
        EXPECT_TRUE(sees(refusal.toast));
    }
    // None of the refused attempts may have reached the server.
    EXPECT_EQ(socket().sent().count(code::AH_SHELVES_ON), 0);
    field(view()->sellItemView(), kThePrice)->setText("");
    field(view()->sellItemView(), kFloorPrice)->setText("");
    typeInto(field(view()->sellItemView(), kFloorPrice), "120");
    // The second duration goes out as time limit 2 and costs 2000 gold.
    tap(kTime2);
    const std::int64_t gold = player().member.gold;
    tap(kStart);
    EXPECT_TRUE(sees("上架成功"));
    EXPECT_TRUE(sees("消耗2000金币"));
    const auto listed = socket().sent().last<proto::ah::CTSShelves>(code::AH_SHELVES_ON);
    // The buy-out field was left empty, which goes over the wire as -1.
    EXPECT_EQ(listed.theprice(), -1);
    EXPECT_EQ(listed.floorprice(), 120);
    EXPECT_EQ(listed.timelimit(), 2);
    EXPECT_EQ(listed.entityid(), kCardId);
    EXPECT_EQ(player().member.gold, gold - 2000);
    // The card leaves the player's collection as soon as it is listed, so the dialog is left with
    // the equipped one alone.
    EXPECT_FALSE(player().cards.skillCards().find(kCardId));
    EXPECT_EQ(view()->myCardRows().size(), 1U);
    EXPECT_EQ(house().sellCnt, 1);

    tap(kBack);
    wait(1);
    ASSERT_EQ(house().sellData.size(), 1U);
    EXPECT_EQ(house().sellData[0].data.id, kCardId);
    // Below the listed card, its name with the stars above the first.
    EXPECT_EQ(view()->sellPage()->get(auction::sell::tag::kSlotName)->shownText(), name + "+1");
    tapNode(view()->sellPage()->get(auction::sell::tag::kOffSell));
    EXPECT_TRUE(sees("是否确认下架"));
    // Nothing is withdrawn until the question is confirmed.
    tapText("确定");
    EXPECT_TRUE(sees("下架成功"));
    EXPECT_TRUE(house().sellData.empty());
    EXPECT_THAT(mailTitles(), Contains("拍卖品已下架"));
    // A withdrawn card does not go straight back to the collection but travels in the newest mail.
    EXPECT_EQ(account().mailbox().mails(account().mailbox().mails_size() - 1).card().id(), kCardId);
}

TEST_F(AuctionTest, TheListingFeeRecountsTheHeroDotThatGoldKeepsLit) {
    logInWithCards();
    // One hero, whose only raise is a passive skill for 140 gold; the fee leaves 100.
    for (const player::HeroPtr& hero : player().cards.heroes().all()) {
        // Every hero is first set to where nothing is left to raise, so that the one skill lowered
        // below is the only thing that can light the dot.
        player().cards.refreshGeneralFromService(hero->id, [](player::PlayerGeneralCard& record) {
            record.grade = 10;
            record.soldiersGrade = 3;
            record.skills = {{1, 10}, {2, 10}, {3, 10}, {record.kMainSkill, 10}};
            record.newArmings.clear();
        });
    }
    const player::HeroPtr first = player().cards.heroes().all().front();
    player().cards.refreshGeneralFromService(first->id, [](auto& record) { record.skills[1] = 3; });
    // Enough for the skill at 140 and for the fee of 2000, but not for both: 2100 - 2000 leaves
    // 100.
    player().member.gold = 2100;
    // The records were edited directly, so the change is announced by hand. The dot must be lit
    // before the listing, or finding it dark afterwards would prove nothing.
    player().cards.changed(player::Collections::Change::All);
    ASSERT_TRUE(player().redSpots.isLit(player::kHeroDot));
    open();
    tapTab(auction::tag::kSellTab);
    wait(1);
    tapAt(centreOf(view()->slotCard(1)));
    wait(0.5);
    tapRow(view()->myCardRows()[0]);
    field(view()->sellItemView(), auction::listing::tag::kFloorPrice)->setText("120");
    tap(auction::listing::tag::kTime2);
    tap(auction::listing::tag::kStart);
    ASSERT_TRUE(sees("消耗2000金币"));
    EXPECT_EQ(player().member.gold, 100);
    EXPECT_FALSE(player().redSpots.isLit(player::kHeroDot));
}

TEST_F(AuctionTest, AWithdrawalConfirmedAfterAReloadSendsNothingForAnotherListing) {
    logInWithCards();
    open();
    listFirstCard(auction::listing::tag::kThePrice, "300");
    ASSERT_EQ(house().sellData.size(), 1U);
    // Opens the question about this listing, which stays unanswered while the list changes beneath
    // it.
    tapNode(view()->sellPage()->get(auction::sell::tag::kOffSell));
    // Meanwhile the listing has gone and the list has been reloaded.
    world().mutable_listings()->RemoveLast();
    // The reload brings a list without the card, so the question now refers to a listing that the
    // client no longer holds.
    house().getMySellGoods();
    wait(1);
    tapText("确定");
    wait(1);
    // The confirmation must go by the listing it was asked about and not by whatever stands in its
    // place.
    EXPECT_EQ(socket().sent().count(code::AH_SHELVES_OFF), 0);
}

TEST_F(AuctionTest, ARunOutListingAsksOnceWhileTheScreenIsOpen) {
    logInWithCards();
    open();
    proto::ah::STCSaleView expired;
    auto& item = *expired.add_items();
    item.set_id(424242);
    // Ends at 0 + 1000 ms, long past by any clock, so the client sees it as run out at once.
    item.set_shelvestime(0);
    item.set_timelimit(1000);
    item.set_type(1);
    item.mutable_handcard()->set_armingid(502);
    // The server keeps sending a list with the ended listing in it. If every such answer led to a
    // new request, the two would go on without end.
    for (int again = 0; again < 3; ++again) {
        socket().push(code::AH_SELLITEMS_CHECK, expired);
        wait(1);
    }
    EXPECT_EQ(socket().sent().count(code::AH_SELLITEMS_CHECK), 1);
    EXPECT_EQ(socket().sent().count(code::AH_AUCTION_CHECK), 1);
}

TEST_F(AuctionTest, RepliesAfterTheScreenHasGoneKeepTheListsAndDrawNothing) {
    logInWithCards();
    open();
    // Holds the answer back for half a second, so the change of scene below comes first and the
    // reply finds no screen.
    socket().delay(code::AH_SORTING, std::chrono::milliseconds(500));
    house().sortSearchGoods(std::nullopt, 1, 1, 1);
    changeScene();
    wait(1);
    EXPECT_FALSE(view());
    // The data is still taken over, six listings and page 1, although there is no view to draw it.
    EXPECT_EQ(house().goodsData.size(), 6U);
    EXPECT_EQ(house().curPage, 1);
}

TEST_F(AuctionTest, ANameQueryAnswerIsShownAsABrowsePage) {
    logInWithCards();
    open();
    ASSERT_EQ(view()->goodsRows().size(), 6U);
    proto::ah::STCQuery found;
    auto& item = *found.add_items();
    item.set_id(515151);
    item.set_type(1);
    item.set_theprice(900);
    item.set_timelimit(60'000);
    item.mutable_handcard()->set_armingid(502);
    // Pushed without a request from the screen, so only the handling of the answer is tested.
    socket().push(code::AH_FUZZYQUERY, found);
    wait(0.1);
    ASSERT_EQ(house().goodsData.size(), 1U);
    EXPECT_EQ(house().goodsData[0].objectID, 515151);
    // The answer replaces the browsed page, and being complete it leaves no page to turn to.
    EXPECT_FALSE(house().hasNextPage);
    EXPECT_EQ(view()->goodsRows().size(), 1U);
}

TEST_F(AuctionTest, AListingWithoutATemplateKeepsItsRowWithABlankCard) {
    logInWithCards();
    // Rewrites the first listing of each answer on its way to the client so that its card id
    // matches no template. An answer without items is left alone.
    socket().edit<proto::ah::STCSorting>(code::AH_SORTING, [](proto::ah::STCSorting& reply) {
        if (reply.items_size() > 0) reply.mutable_items(0)->mutable_handcard()->set_armingid(999'999);
    });
    open();
    ASSERT_EQ(view()->goodsRows().size(), 6U);
    // The row stays, with an empty name, so the positions of the other rows still match the list.
    EXPECT_EQ(view()->goodsRows()[0]->get(auction::buy::tag::kRowName)->shownText(), "");
    tapRow(view()->goodsRows()[0]);
    EXPECT_TRUE(view()->isShowingInfo());
    EXPECT_EQ(view()->goodsInfo()->get(auction::info::tag::kName)->shownText(), "");
}

TEST_F(AuctionTest, TheBondsNoteTheDiamondLabelsAndTheBackKey) {
    logInWithCards();
    open();
    tap(auction::tag::kBondsNote);
    EXPECT_TRUE(sees("绑定钻石不可用于拍卖行"));
    player().member.diamond = 4321;
    // The amount was set directly on the player, and the label follows only when the change is
    // announced.
    player().memberChanged();
    frames();
    EXPECT_EQ(view()->get(auction::tag::kDiamonds)->shownText(), "4321");
    // The back key closes the detail first, then the screen.
    tapRow(view()->goodsRows()[0]);
    ASSERT_TRUE(view()->isShowingInfo());
    // The first press must be used up by the detail and leave the buy page standing; the second
    // closes the screen.
    pressBack();
    wait(0.5);
    EXPECT_FALSE(view()->isShowingInfo());
    EXPECT_EQ(view()->shownPage(), AHView::Page::Buy);
    pressBack();
    wait(0.5);
    EXPECT_FALSE(view());
}

} // namespace
