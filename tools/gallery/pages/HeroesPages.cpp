/*
 * Adds the gallery pages of the hero book, hero details, summoning and tier-up, each at two screen
 * widths. A local helper, add, wraps a page's steps: it sets the width, logs in through HeroBooks
 * with an optional account edit, runs the steps and waits. The pages therefore only open a screen
 * and tap, and waits of their own are needed just between taps or for longer animations.
 */
#include <fmt/format.h>

#include "../Pages.h"
#include "devserver/state.pb.h"
#include "features/heroes/detail/HeroInfoTags.h"
#include "features/heroes/summon/SummonTags.h"
#include "features/heroes/tierup/TierUpTags.h"
#include "support/HeroBooks.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = heroes::detail::tag;

void addHeroesPages(Pages& pages) {
    // One call registers two pages: "book" becomes heroes-book-960 and heroes-book-1136. show
    // drives the screen after login and edit changes the account before it.
    const auto add = [&](const std::string& name, std::function<void(Driver&, support::HeroBooks&)> show,
                         std::function<void(devserver::state::Account&)> edit = {}) {
        for (const int width : {960, 1136}) {
            // Captures by copy, because the page runs long after add has returned; a reference to
            // width or show would dangle.
            pages[fmt::format("heroes-{}-{}", name, width)] = [=](Driver& driver) {
                // Set before the login, so that the screens opened afterwards are laid out for
                // this width.
                driver.setScreenWidth(width);
                support::HeroBooks books(driver);
                books.logIn(24, edit);
                show(driver, books);
                // Shared by all pages here, which is why most of the steps below can end on a tap
                // without a wait.
                driver.wait(0.8);
            };
        }
    };
    add("book", [](Driver&, support::HeroBooks& books) { books.openBook(); });
    add("book-last-page", [](Driver& driver, support::HeroBooks& books) {
        books.openBook();
        driver.tap("3");
    });
    add("detail", [](Driver&, support::HeroBooks& books) { books.openDetail(0); });
    // Part of the way through its level, so that the experience bar shows its fill.
    add(
        "detail-level-up",
        [](Driver& driver, support::HeroBooks& books) {
            books.openDetail(1);
            driver.tap(tag::kLevelUpTab);
        },
        [](devserver::state::Account& account) {
            for (auto& hero : *account.mutable_heroes()) hero.set_exp(900);
        });
    add("detail-skills", [](Driver& driver, support::HeroBooks& books) {
        books.openDetail(0);
        driver.tap(tag::kSkillsTab);
    });
    add("detail-skill-board", [](Driver& driver, support::HeroBooks& books) {
        books.openDetail(0);
        driver.tap(tag::kSkillsTab);
        // The skills tab has to be shown before its icon can be tapped.
        driver.wait(0.6);
        driver.tap(tag::kMainSkillIcon);
    });
    add("summon", [](Driver&, support::HeroBooks& books) { books.openSummon(false); });
    add("summoned", [](Driver& driver, support::HeroBooks& books) {
        books.openSummon(false);
        driver.tap(heroes::summon::tag::kSummon);
        driver.wait(2);
    });
    // Differs from the summon page only in the flag given to openSummon.
    add("summon-short", [](Driver&, support::HeroBooks& books) { books.openSummon(true); });
    add("detail-star-up", [](Driver& driver, support::HeroBooks& books) {
        books.openDetail(0);
        driver.tap(tag::kStarUpTab);
    });
    // Shared by the four tier-up pages; those that go further copy it into their own closure.
    const auto openTierUp = [](Driver& driver, support::HeroBooks& books) {
        books.openDetail(0);
        driver.tap(tag::kAdvance);
    };
    add("tier-up", openTierUp);
    add("tier-up-material", [=](Driver& driver, support::HeroBooks& books) {
        openTierUp(driver, books);
        // Lets the popup open before a piece in it is tapped.
        driver.wait(0.5);
        driver.tap("01");
    });
    // The next piece is of the second quality, not owned: the viewer beside the popup shows its recipe.
    add("tier-up-beside", [=](Driver& driver, support::HeroBooks& books) {
        openTierUp(driver, books);
        driver.wait(0.5);
        driver.tap("01");
        driver.tap(heroes::tierup::tag::kAction);
    });
    // The seeded hero back at tier 0 with two of its first pieces worn: both markers, and counts that suffice.
    add("tier-up-seeded", openTierUp, [](devserver::state::Account& account) {
        // All heroes go back to tier 0, but only the first one gets pieces to wear.
        for (auto& hero : *account.mutable_heroes()) hero.set_soldiersgrade(0);
        auto& slots = *account.mutable_heroes(0)->mutable_arming();
        int worn = 0;
        for (auto& card : *account.mutable_armings()) {
            // The integer division keeps ids 40000 to 40099: 40003 / 100 is 400 and passes, while
            // 40100 / 100 is 401 and is skipped. Once two pieces are worn the rest are skipped as
            // well.
            if (card.armingid() / 100 != 400 || worn == 2) continue;
            // The piece's state and the hero's slot are set together. worn is raised as it is
            // read, so the first match goes to slot 1 and the second to slot 2.
            card.set_state(1);
            (worn++ == 0 ? slots.set_armingid1(card.id()) : slots.set_armingid2(card.id()));
        }
    });
    add("detail-bonds", [](Driver& driver, support::HeroBooks& books) {
        books.openDetail(0);
        driver.tap(tag::kBondsButton);
    });
}

const PageFile heroesPages(addHeroesPages);

} // namespace

} // namespace gallery
