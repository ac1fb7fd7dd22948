/*
 * Adds the gallery pages of the expedition: the march at several points of progress, its chest,
 * the prebattle screen, the refresh and the rules. Each page goes through openMarch, which writes
 * the march into the account at login, opens the route and waits for the view; taps come only
 * after that. What differs between pages is mostly the edit callback, with wound as its helper for
 * hurt heroes.
 */
#include "../Pages.h"
#include "app/Game.h"
#include "core/routes/Challenges.h"
#include "devserver/Clock.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/state.pb.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/expedition/ExpeditionTags.h"
#include "features/challenges/expedition/PveDungeonsPoints.h"
#include "features/prebattle/Tags.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = challenges::expeditionTag;
using March = devserver::state::Expedition;

/// Straight to the march, as the tower's door leads there.
void openMarch(Driver& driver, const std::function<void(March&, devserver::state::Account&)>& edit,
               bool chest = false) {
    driver.logIn({.level = 40, .edit = [&driver, &edit, chest](devserver::state::Account& account) {
                      March& march = *account.mutable_expedition();
                      // The day is taken from the server's own clock, so that the stored march
                      // belongs to the day the server is in.
                      march.set_day(devserver::dayOf(driver.server().context().now()));
                      // The flag is inverted: chest = true stores the chest as not yet claimed,
                      // and the default stores it as claimed.
                      march.set_ischestclaimed(!chest);
                      // Runs last, so a page's edit can override the day and the chest flag set
                      // above.
                      edit(march, account);
                  }});
    driver.context().navigator.go(core::route::Expedition{});
    // Navigation does not guarantee a view at once, so this polls until the feature has one; the
    // fixed wait after it lets the screen settle.
    driver.waitUntil([&] { return bool(driver.game().feature<challenges::Challenges>().expedition.view()); });
    driver.wait(1.5);
}

void wound(March& march, std::int64_t heroId, int hp, int mp) {
    // Indexing the map creates the entry if the hero has none, and a second call for the same hero
    // overwrites its values.
    auto& wounds = (*march.mutable_heroes())[heroId];
    wounds.set_id(heroId);
    wounds.set_hp(hp);
    wounds.set_mp(mp);
}

} // namespace

void addExpeditionPages(Pages& pages) {
    pages["expedition-start"] = [](Driver& driver) { openMarch(driver, [](auto&, auto&) {}); };
    pages["expedition-enemy"] = [](Driver& driver) {
        openMarch(driver, [](March& march, auto&) {
            march.set_progress(9);
            march.set_head("duyanjuren");
        });
    };
    pages["expedition-chest"] = [](Driver& driver) {
        openMarch(
            driver, [](auto&, auto&) {}, true);
    };
    pages["expedition-chest-open"] = [](Driver& driver) {
        openMarch(
            driver, [](auto&, auto&) {}, true);
        driver.tap(tag::kCard);
        driver.wait(2.5);
    };
    pages["expedition-prebattle"] = [](Driver& driver) {
        openMarch(driver, [](March& march, devserver::state::Account& account) {
            march.set_progress(5);
            march.set_head("banrenma");
            // The wounded are the first two heroes of the account's second line-up, so that
            // line-up must exist and have two points filled.
            const auto& points = account.lineups().at(1).point();
            // One hero is at 0 hp and the next at 350, so the prebattle screen has both a fallen
            // and a hurt hero to show.
            wound(march, points.at(0).generalid(), 0, 40);
            wound(march, points.at(1).generalid(), 350, 70);
        });
        driver.tap(tag::kCard);
        driver.waitFor(prebattle::tag::kAttack);
        driver.wait(0.8);
    };
    pages["expedition-refresh"] = [](Driver& driver) {
        openMarch(driver, [](March& march, auto&) { march.set_progress(30); });
        driver.tap(tag::kRefresh);
        driver.wait(0.6);
    };
    pages["expedition-rules"] = [](Driver& driver) {
        openMarch(driver, [](auto&, auto&) {});
        driver.tap(tag::kRules);
        driver.wait(0.6);
    };
}

const PageFile expeditionPages(addExpeditionPages);

} // namespace gallery
