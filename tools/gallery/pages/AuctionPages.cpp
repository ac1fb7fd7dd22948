/*
 * Shows the auction house in its various states, from browsing and sorting to selling and bidding.
 * Each page logs in with a prepared account, turns the city until the building can be tapped, and
 * goes on from there by taps as a player would. A wait follows most taps, because the next step
 * looks up rows, slots or buttons that the previous one brings up.
 */
#include "../Pages.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/auction/AHBuyViewTags.h"
#include "features/auction/AHGoodsInfoViewTags.h"
#include "features/auction/AHSellItemViewTags.h"
#include "features/auction/AHView.h"
#include "features/auction/AHViewTags.h"
#include "features/auction/AuctionHouse.h"
#include "features/city/City.h"
#include "features/city/Doors.h"
#include "features/city/scene/MainScene.h"
#include "gui/CursorTextField.h"
#include "gui/ScrollView.h"

namespace gallery {
namespace {

using support::Driver;

// Looked up afresh at each use, so the helpers hold no reference from one page to the next.
auction::AuctionHouse& houseOf(Driver& driver) {
    return driver.game().feature<auction::AuctionHouse>();
}

/// Logs in with two listable cards and opens the auction house from the city.
void openAuctionHouse(Driver& driver) {
    driver.logIn({.level = 45, .edit = [](devserver::state::Account& account) {
                      account.mutable_member()->set_gold(2400);
                      account.mutable_member()->set_bonds(150);
                      for (auto& arming : *account.mutable_armings()) {
                          // Lowers the skill cards already in the account to grade 3 at most,
                          // which leaves the two added below, of grades 5 and 7, as the listable
                          // ones.
                          if (arming.type() == proto::arming::SKILL_CARD) arming.set_grade(std::min(arming.grade(), 3));
                      }
                      for (const auto& [id, grade] : {std::pair{88001, 5}, {88002, 7}}) {
                          auto& card = *account.add_armings();
                          card.set_id(id);
                          // Gives the two cards different kinds: grade 5 yields 505 and grade 7
                          // yields 504.
                          card.set_armingid(503 + grade % 3);
                          card.set_type(proto::arming::SKILL_CARD);
                          card.set_grade(grade);
                          card.set_star(2);
                      }
                  }});
    city::MainScene& hub = *driver.game().feature<city::City>().scene();
    // Turns the city one degree at a time from -19 to 19 and stops as soon as the building can be
    // tapped; if it can be already, nothing turns. Should no angle do, the tap below is tried all
    // the same.
    for (float angle = -19; angle < 20 && !driver.canTap(hub.building(city::Building::AuctionHouse)); ++angle) {
        hub.setMainSceneRotation(angle);
    }
    driver.tapNode(hub.building(city::Building::AuctionHouse));
    driver.wait(1);
}

void tapTab(Driver& driver, gui::Tag tab) {
    driver.tapNode(houseOf(driver).view()->get(tab));
    driver.wait(1);
}

// Goes by way of the sell tab, as the card slot tapped here belongs to that tab. The dialog opens
// with no card chosen yet.
void openListingDialog(Driver& driver) {
    openAuctionHouse(driver);
    tapTab(driver, auction::tag::kSellTab);
    driver.tapAt(Driver::centreOf(houseOf(driver).view()->slotCard(1)));
    driver.wait(1);
}

} // namespace

namespace {

void addAuctionPages(Pages& pages) {
    pages["auction-buy"] = [](Driver& driver) { openAuctionHouse(driver); };
    // Sorted by the current price, and the list scrolled to its end.
    pages["auction-sorted"] = [](Driver& driver) {
        openAuctionHouse(driver);
        driver.tap(auction::buy::tag::kSortByPrice);
        driver.wait(1);
        // Scrolled after the wait, so that the list has its new order when it is sent to its end.
        houseOf(driver).view()->buyPage()->get<gui::ScrollView>(auction::buy::tag::kList)->scrollToBottom();
        driver.wait(0.2);
    };
    pages["auction-detail"] = [](Driver& driver) {
        openAuctionHouse(driver);
        driver.tapAt(Driver::centreOf(houseOf(driver).view()->goodsRows().at(2)));
        driver.wait(1);
    };
    pages["auction-sell"] = [](Driver& driver) {
        openListingDialog(driver);
        // A card has to be chosen before the price and the start button mean anything, so the
        // first of the player's cards is tapped first.
        driver.tapAt(Driver::centreOf(houseOf(driver).view()->myCardRows().at(0)));
        driver.wait(1);
        houseOf(driver)
            .view()
            ->sellItemView()
            ->get<gui::CursorTextField>(auction::listing::tag::kFloorPrice)
            ->setText("150");
        driver.tap(auction::listing::tag::kStart);
        driver.wait(1);
        driver.tap(auction::listing::tag::kBack);
        driver.wait(2);
    };
    pages["auction-listing"] = [](Driver& driver) { openListingDialog(driver); };
    pages["auction-listing-chosen"] = [](Driver& driver) {
        openListingDialog(driver);
        driver.tapAt(Driver::centreOf(houseOf(driver).view()->myCardRows().at(0)));
        driver.wait(1);
    };
    pages["auction-bids"] = [](Driver& driver) {
        openAuctionHouse(driver);
        // Bids on those of the first six goods that take bids, then shows the bids tab. The index
        // serves both goodsData and goodsRows, so the two must be in the same order, with at least
        // six entries.
        for (int row = 0; row < 6; ++row) {
            const auto& goods = houseOf(driver).goodsData.at(static_cast<std::size_t>(row));
            if (!goods.takesBids()) continue;
            driver.tapAt(Driver::centreOf(houseOf(driver).view()->goodsRows().at(static_cast<std::size_t>(row))));
            driver.wait(1);
            driver.tap(auction::info::tag::kBid);
            driver.wait(1);
            // The info view may be gone already after the bid. If it is still up it has to be
            // closed, or it would be in the way of the tap on the next row.
            if (houseOf(driver).view()->isShowingInfo()) driver.tap(auction::info::tag::kClose);
            driver.wait(0.5);
        }
        tapTab(driver, auction::tag::kMyBidsTab);
    };
}

} // namespace

const PageFile auctionPages(addAuctionPages);

} // namespace gallery
