/*
 * Shows the card altar and its draws, each at widths of 960 and 1136. Every page logs in with
 * enough money, opens the altar from the city and then runs its own steps. Where the prizes
 * matter, a reply is built here and put in place of the server's before the book is tapped, so the
 * same prizes come up each time. Several pages play the same draw and differ just in how long they
 * let it run.
 */
#include <fmt/format.h>

#include "../Pages.h"
#include "devserver/state.pb.h"
#include "features/carddraw/CardDraw.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "features/city/City.h"
#include "features/city/Doors.h"
#include "features/city/scene/MainScene.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = carddraw::tag;

void openAltar(Driver& driver) {
    driver.tapNode(driver.game().feature<city::City>().scene()->building(city::Building::Altar));
    // The altar appears some time after the tap, and tapBook uses it without a test, so its
    // existence is awaited here.
    driver.waitUntil([&] { return static_cast<bool>(driver.game().feature<carddraw::CardDraw>().altar()); });
    driver.wait(0.5);
}

void tapBook(Driver& driver, gui::Tag book) {
    driver.tapNode(driver.game().feature<carddraw::CardDraw>().altar()->get(book));
}

// Adds one line to the award. A negative value takes something away, which is how costOf charges
// its price, and the whole heroes and the whole skill card are sent with a value of 0.
void addPrize(proto::chooseCard::STCChoose& reply, int type, int id, std::int64_t value) {
    auto& item = *reply.mutable_award()->add_awarditems();
    item.set_type(type);
    item.set_subvalue(id);
    item.set_value(value);
}

/// A reply that takes its price in gold, if any, and brings nothing yet.
proto::chooseCard::STCChoose costOf(int gold) {
    proto::chooseCard::STCChoose reply;
    auto& award = *reply.mutable_award();
    award.set_id(0);
    award.set_awardid(0);
    award.set_type(35);
    award.set_srcid(0);
    // costOf(100000) yields a SILVER line of -100000, within the 250000 coins the pages log in
    // with; a price of 0 adds no line.
    if (gold > 0) addPrize(reply, proto::award::SILVER, 0, -gold);
    return reply;
}

/// Ten prizes of which two are whole heroes.
void answerWithHeroes(Driver& driver) {
    proto::chooseCard::STCChoose reply = costOf(100000);
    const auto line = [&](int type, int id, std::int64_t value) { addPrize(reply, type, id, value); };
    int heroes = 0;
    for (const auto& hero : driver.context().tables.generalDataInfo()) {
        if (!hero.IsOpen || heroes >= 5) continue;
        line(proto::award::GENERAL, hero.id, heroes < 2 ? 0 : 3 + heroes);
        ++heroes;
    }
    for (int item = 1; item <= 3; ++item) line(proto::award::ITEM, item, item + 1);
    line(proto::award::ITEM, 10001, 5);
    line(proto::award::ITEM, 10003, 2);
    driver.socket().replace(proto::code::CHOOSE_CARD_CHOOSE, reply);
}

/// One whole skill card, from the free gold draw.
void answerWithSkillCard(Driver& driver) {
    proto::chooseCard::STCChoose reply = costOf(0);
    // Takes the first card in the table, which must therefore not be empty.
    addPrize(reply, proto::award::ARMING, driver.context().tables.skillCardDataInfo().begin()->id, 0);
    driver.socket().replace(proto::code::CHOOSE_CARD_CHOOSE, reply);
}

void addCardDrawPages(Pages& pages) {
    const auto add = [&](const std::string& name, std::function<void(Driver&)> show) {
        for (const int width : {960, 1136}) {
            // Copies `show` into the page, as the page runs after this function has returned.
            pages[fmt::format("carddraw-{}-{}", name, width)] = [=](Driver& driver) {
                driver.setScreenWidth(width);
                driver.logIn({.level = 20, .edit = [](devserver::state::Account& account) {
                                  account.mutable_member()->set_silvercoin(250000);
                                  account.mutable_member()->set_gold(6000);
                              }});
                openAltar(driver);
                show(driver);
            };
        }
    };
    add("altar", [](Driver&) {});
    add("confirm", [](Driver& driver) {
        tapBook(driver, tag::kDiamondTen);
        driver.wait(0.6);
    });
    // A draw answered as `answer` says, `seconds` after its book is tapped.
    const auto addDraw = [&](const std::string& name, void (*answer)(Driver&), gui::Tag book, double seconds) {
        add(name, [=](Driver& driver) {
            // The reply has to be in place before the tap that asks for it. With no `answer` the
            // server's own reply is shown, so the prizes are not set here.
            if (answer) answer(driver);
            tapBook(driver, book);
            driver.wait(seconds);
        });
    };
    addDraw("one-draw", nullptr, tag::kGoldOne, 5);
    addDraw("diamond-one-draw", nullptr, tag::kDiamondOne, 6);
    // This and the next two cut the same ten-prize draw at 2.9, 3.6 and 12 seconds.
    addDraw("ten-draw-rising", answerWithHeroes, tag::kGoldTen, 2.9);
    addDraw("ten-draw-named", answerWithHeroes, tag::kGoldTen, 3.6);
    addDraw("ten-draw", answerWithHeroes, tag::kGoldTen, 12);
    addDraw("skill-rising", answerWithSkillCard, tag::kGoldOne, 2.9);
    addDraw("skill-named", answerWithSkillCard, tag::kGoldOne, 3.7);
    addDraw("skill-drawn", answerWithSkillCard, tag::kGoldOne, 8);
    add("refused", [](Driver& driver) {
        tapBook(driver, tag::kGoldOne);
        driver.wait(5);
        // Set after the first draw has gone through, so that one succeeds and the second tap meets
        // the refusal. The wait before it lets the first draw finish.
        driver.socket().refuse(proto::code::CHOOSE_CARD_CHOOSE, proto::error::MAX_STORE_NOT_ENOUGH);
        tapBook(driver, tag::kGoldOne);
        driver.wait(4.5);
    });
}

const PageFile cardDrawPages(addCardDrawPages);

} // namespace

} // namespace gallery
