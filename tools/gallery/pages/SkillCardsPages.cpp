/*
 * Shows the skill card book and its popups on an account prepared by grow. The add helper wraps
 * each scenario in the same steps: set the screen width, create CardBooks, log in, run the
 * scenario, then wait. Scenarios therefore start logged in and only open or tap what they are
 * about.
 */
#include <fmt/format.h>

#include "../Pages.h"
#include "devserver/account/Holdings.h"
#include "devserver/state.pb.h"
#include "features/skillcards/SkillCards.h"
#include "features/skillcards/popup/SkillCardTags.h"
#include "player/Player.h"
#include "support/CardBooks.h"

namespace gallery {
namespace {

using support::Driver;

// The account given to grow must already own a kCard card: grow dereferences its lookup, and
// firstCard takes the front of the matches without checking for none.
constexpr int kCard = 501, kMissing = 500027, kAuctionHouse = 32;

/// An account of level 30 whose first card stands at grade 2 and star 2, with fragments for a copy and those of a
/// card it lacks.
void grow(devserver::state::Account& account) {
    auto& card = *devserver::findArmingOfTemplate(account, kCard);
    card.set_grade(2);
    card.set_star(2);
    card.set_patch(45);
    // The fragments page opens its popup by this same id, 990001, so the two numbers must change
    // together.
    support::addSkillCard(account, 990001, kMissing, 12);
    auto& items = *account.mutable_items();
    items[10001] = 40;
    items[10002] = 20;
    account.mutable_member()->set_silvercoin(600000);
    account.mutable_member()->add_functionid(kAuctionHouse);
}

// Reads the logged-in player's cards, so it belongs after logIn.
std::int64_t firstCard(Driver& driver) {
    return driver.player().cards.skillCards().ofTemplate(kCard).front()->id;
}

void addSkillCardsPages(Pages& pages) {
    const auto add = [&](const std::string& name, std::function<void(Driver&, support::CardBooks&)> show) {
        for (const int width : {960, 1136}) {
            // Captures by copy because the page runs after add has returned. The width is part of
            // the name, so "book" yields skillcards-book-960 and skillcards-book-1136 instead of
            // one replacing the other.
            pages[fmt::format("skillcards-{}-{}", name, width)] = [=](Driver& driver) {
                driver.setScreenWidth(width);
                support::CardBooks books(driver);
                driver.logIn({.level = 30, .edit = grow});
                show(driver, books);
                driver.wait(0.8);
            };
        }
    };
    add("book", [](Driver&, support::CardBooks& books) { books.openBook(); });
    add("book-last-page", [](Driver& driver, support::CardBooks& books) {
        books.openBook();
        driver.tap("2");
    });
    add("card", [](Driver& driver, support::CardBooks& books) { books.openPopup(firstCard(driver)); });
    add("fragments", [](Driver&, support::CardBooks& books) { books.openPopup(990001); });
    add("copy", [](Driver& driver, support::CardBooks& books) {
        books.openPopup(firstCard(driver));
        driver.tap(skillcards::popup::tag::kCompose);
    });
    add("grade-up", [](Driver& driver, support::CardBooks& books) {
        books.openPopup(firstCard(driver));
        books.openGradeUp();
    });
    add("star-up", [](Driver& driver, support::CardBooks& books) {
        books.openPopup(firstCard(driver));
        books.openStarUp();
    });
}

const PageFile skillCardsPages(addSkillCardsPages);

} // namespace

} // namespace gallery
