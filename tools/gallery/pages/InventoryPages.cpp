/*
 * Registers the gallery pages for the bag, the stores, the exchange and the treasure boxes, at
 * screen widths of 960 and 1136. A page is a function run with a Driver: it sets the width, logs
 * in, usually with an account edited for the purpose, brings up a screen and waits for it to
 * settle. Bag pages start from openBag and several store pages from openStore, then add taps of
 * their own. The steps depend on their order, because the account has to hold its goods before a
 * screen reads them.
 */
#include "../Pages.h"
#include "devserver/Context.h"
#include "devserver/Session.h"
#include "devserver/state.pb.h"
#include "features/city/City.h"
#include "features/city/scene/MainScene.h"
#include "features/inventory/Inventory.h"
#include "features/inventory/bag/BagTags.h"
#include "features/inventory/bag/ItembagPage.h"
#include "features/inventory/box/BoxScreen.h"
#include "features/inventory/box/BoxTags.h"
#include "features/inventory/store/StoreTags.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = inventory::tag;

// The item counts replace whatever the account had, since the map is cleared first, while the
// pieces of gear are added to those already there. Later pages rely on these contents: item 101 is
// there 12 times for the sale, and 201 and 10021 are the cells that get tapped.
void fillBag(devserver::state::Account& account) {
    account.mutable_items()->clear();
    for (const auto& [id, count] :
         {std::pair{101, 12}, {102, 3}, {103, 1}, {201, 4}, {202, 2}, {1, 30}, {2, 6}, {786, 9}}) {
        (*account.mutable_items())[id] = count;
    }
    // Raised before use, so the seven pieces get the ids 901 to 907. An account that already owns
    // gear must not use these ids.
    int id = 900;
    for (const auto& [templateId, grade] :
         {std::pair{10001, 3}, {10011, 0}, {10021, 7}, {10102, 1}, {10203, 0}, {10031, 12}, {10305, 2}}) {
        auto& piece = *account.add_armings();
        piece.set_id(++id);
        piece.set_armingid(templateId);
        piece.set_grade(grade);
        piece.set_star(1);
        piece.set_state(0);
        piece.set_type(1);
    }
}

// The width is set ahead of the login, so that the scenes built from then on are laid out for it.
void openBag(Driver& driver, int width) {
    driver.setScreenWidth(width);
    driver.logIn({.level = 30, .edit = fillBag});
    driver.context().navigator.go(core::route::Bag{});
    driver.wait(0.3);
}

// Finds the cell by template id and taps the child named after that id. Neither lookup is checked,
// so the bag must be open, on the tab that holds this template.
void tapCell(Driver& driver, int templateId) {
    const auto page = driver.game().feature<inventory::Inventory>().bag.page();
    driver.tapNode(page->cellOf(templateId)->find(std::to_string(templateId)));
    driver.wait(0.6);
}

/// Six goods, as many as a store shows, of which the first is sold out.
void stockStore(Driver& driver, devserver::state::Account& account, int type, std::int64_t closesIn) {
    // Indexing the map creates the entry for this type if there is none. Goods are appended to it,
    // so it must start out empty for the instance ids to stay unique.
    auto& list = (*account.mutable_inventory()->mutable_stores())[type];
    const int goods[][5]{{50, 201, 1, 1, 1},   {50, 3, 2, 4, 0},      {40, 10021, 1, 1, 1},
                         {50, 10003, 5, 2, 0}, {50, 10001, 10, 2, 1}, {40, 10105, 1, 1, 1}};
    int id = 0;
    // The columns are kind, template, pieces in a bundle, bundles, and whether the price is in
    // gold. The second row, {50, 3, 2, 4, 0}, becomes instance 2 with 2 pieces at a time and 2 * 4
    // = 8 in total.
    for (const auto& [kind, templateId, bundle, bundles, inGold] : goods) {
        auto& info = *list.add_items();
        info.set_instanceid(++id);
        info.set_buytimes(id == 1 ? 1 : 0);
        auto& conf = *info.mutable_itemconf();
        conf.set_numbyonetimes(bundle);
        conf.mutable_commodity()->set_itemtype(kind);
        conf.mutable_commodity()->set_itemid(templateId);
        conf.mutable_commodity()->set_itemnum(bundle * bundles);
        conf.mutable_consumption()->set_itemtype(inGold ? 1 : 0);
        // Prices grow with the position so that no two goods cost the same: the second costs 60 *
        // 2 = 120, the third 8000 * 3 = 24000 in gold.
        conf.mutable_consumption()->set_itemnum(inGold ? 8000 * id : 60 * id);
    }
    // Counted from the server's clock rather than the machine's, so that the time left is closesIn
    // seconds at the moment of the edit.
    list.set_refreshtime((driver.server().context().now() + std::chrono::seconds(closesIn)).time_since_epoch().count());
}

// Stocks a store during the login, opens it, and runs the optional step once the store has had
// half a second to appear. The wait after that step lets whatever it opened settle too.
void openStore(Driver& driver, int width, int type, std::function<void(Driver&)> then = {}) {
    driver.setScreenWidth(width);
    driver.logIn({.level = 30, .edit = [&](auto& account) {
                      account.mutable_items()->clear();
                      stockStore(driver, account, type, type == 3 ? 1500 : 5400);
                  }});
    // Store 3 is entered by tapping a control of the scene shown after the login; the other types
    // go straight through the navigator.
    if (type == 3) {
        driver.tap(gui::Tag{-1113});
    } else {
        driver.context().navigator.go(core::route::Store{.kind = type});
    }
    driver.wait(0.5);
    // An empty std::function throws when called, hence the test for pages that pass no step.
    if (then) then(driver);
    driver.wait(0.4);
}

void addInventoryPages(Pages& pages) {
    for (const int width : {960, 1136}) {
        const auto suffix = "-" + std::to_string(width);
        // The width is captured by value, because the page runs after this loop and its variable
        // are gone.
        pages["bag-all" + suffix] = [width](Driver& driver) { openBag(driver, width); };
        pages["bag-item" + suffix] = [width](Driver& driver) {
            openBag(driver, width);
            tapCell(driver, 201);
        };
        pages["bag-equipment" + suffix] = [width](Driver& driver) {
            openBag(driver, width);
            // The gear has a tab of its own, so the cell of 10021 can be found only after this
            // tap.
            driver.tap(tag::bag::kEquipmentTab);
            tapCell(driver, 10021);
        };
        pages["store-city" + suffix] = [width](Driver& driver) { openStore(driver, width, 1); };
        pages["store-mysterious" + suffix] = [width](Driver& driver) { openStore(driver, width, 3); };
        // Stocks store 3 but stays on the scene after the login, without opening the store. It
        // closes in 754 seconds, which is 12 minutes and 34 seconds.
        pages["store-city-clock" + suffix] = [width](Driver& driver) {
            driver.setScreenWidth(width);
            driver.logIn({.level = 30, .edit = [&](auto& account) { stockStore(driver, account, 3, 754); }});
            driver.wait(0.5);
        };
        pages["store-equipment" + suffix] = [width](Driver& driver) { openStore(driver, width, 5); };
        pages["store-buy" + suffix] = [width](Driver& driver) {
            openStore(driver, width, 1, [](Driver& driver) { driver.tap("3"); });
        };
        pages["store-renew" + suffix] = [width](Driver& driver) {
            openStore(driver, width, 1, [](Driver& driver) { driver.tap(tag::store::kStoreRefresh); });
        };
        // Sets three counts without clearing the map, so other items the account starts with stay
        // in it.
        pages["store-sell" + suffix] = [width](Driver& driver) {
            driver.setScreenWidth(width);
            driver.logIn({.level = 30, .edit = [&](auto& account) {
                              (*account.mutable_items())[101] = 7;
                              (*account.mutable_items())[102] = 2;
                              (*account.mutable_items())[103] = 1;
                          }});
            driver.context().navigator.go(core::route::Store{});
            driver.wait(0.8);
        };
        for (const bool forGold : {true, false}) {
            pages[(forGold ? "exchange-gold" : "exchange-stamina") + suffix] = [width, forGold](Driver& driver) {
                driver.setScreenWidth(width);
                driver.logIn({.level = 30, .edit = [&](auto& account) {
                                  auto& inventory = *account.mutable_inventory();
                                  // The day is stamped from the server's clock, so that the 3 and
                                  // 1 purchases below count as made today.
                                  inventory.set_exchangeday(devserver::dayOf(driver.server().context().now()));
                                  inventory.set_goldbought(3);
                                  inventory.set_staminabought(1);
                              }});
                driver.context().navigator.go(core::route::Exchange{forGold});
                driver.wait(0.5);
            };
        }
        pages["box-building" + suffix] = [width](Driver& driver) {
            driver.setScreenWidth(width);
            driver.logIn({.level = 30, .edit = [](auto& account) {
                              auto& box = *account.mutable_inventory()->add_boxes();
                              box.set_id(1);
                              box.set_remainsec(60);
                              box.set_itemid(301);
                              box.set_count(1);
                          }});
            // The building stands a little to the left of the gate.
            driver.game().feature<city::City>().scene()->setMainSceneRotation(3);
            driver.wait(0.5);
        };
        pages["box-falling" + suffix] = [width](Driver& driver) {
            driver.setScreenWidth(width);
            // The login's box message holds nothing, so that the next box falls.
            driver.logIn({.level = 30});
            proto::item::STCGetTreasureBox message;
            auto& box = *message.add_boxes();
            box.set_id(9);
            box.set_remainsec(60);
            box.set_itemid(302);
            box.set_count(1);
            // The message goes out through the server's session after the login, without a request
            // from the game. The two seconds that follow give the box time to fall.
            driver.socket().session().push(proto::code::GET_TREASURE_BOX, message);
            driver.wait(2);
        };
        const auto openBoxes = [width](Driver& driver) {
            driver.setScreenWidth(width);
            driver.logIn({.level = 30, .edit = [](auto& account) {
                              // The remainder gives the kinds different counts from 1 to 4: 984 %
                              // 4 + 1 = 1, 301 % 4 + 1 = 2, 302 % 4 + 1 = 3 and 303 % 4 + 1 = 4.
                              for (const int box : {301, 302, 303, 981, 982, 983, 984, 986}) {
                                  (*account.mutable_items())[box] = box % 4 + 1;
                              }
                          }});
            driver.context().navigator.go(core::route::BoxScreen{});
            driver.wait(0.8);
        };
        pages["box-screen" + suffix] = openBoxes;
        // openBoxes is copied into the page, since the local variable does not outlive this loop
        // pass.
        pages["box-opened" + suffix] = [openBoxes](Driver& driver) {
            openBoxes(driver);
            // The richest box, at the end of the list.
            driver.game().feature<inventory::Inventory>().boxes.screen()->select(986);
            driver.tap(tag::box::kOpen);
            driver.wait(3);
        };
        pages["bag-pop" + suffix] = [width](Driver& driver) {
            openBag(driver, width);
            // Opens the view for item 201 by a direct call, where bag-item goes through a tap on
            // the cell.
            driver.game().feature<inventory::Inventory>().bag.bagPopView(201);
            driver.wait(0.5);
        };
        pages["bag-price" + suffix] = [width](Driver& driver) {
            openBag(driver, width);
            tapCell(driver, 101);
            driver.wait(0.6);
        };
        pages["bag-sale" + suffix] = [width](Driver& driver) {
            openBag(driver, width);
            tapCell(driver, 101);
            driver.tap(tag::bag::kSell);
            // The plus button belongs to the sale opened by the tap before it, so these two taps
            // cannot change places.
            driver.tap(tag::bag::kSalePlus);
            driver.wait(0.4);
        };
    }
}

} // namespace

// Initialising this object hands the function over, so the pages need no call from elsewhere in
// this file.
const PageFile inventoryPages(addInventoryPages);

} // namespace gallery
