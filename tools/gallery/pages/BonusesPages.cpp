/*
 * Shows the bonus screens, each at a width of 960 and again at 1136 under a name ending in
 * "-wide". A page sets the width, logs in with an account changed by an Edit, goes to the screen's
 * route and waits for it to settle. The Edit is made when the page runs, because it may need that
 * page's server and clock.
 */
#include <chrono>

#include "../Pages.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "devserver/Features.h"
#include "devserver/state.pb.h"
#include "support/Driver.h"

namespace gallery {
namespace {

using support::Driver;

std::int64_t nowOf(Driver& driver) {
    // Read from the driver's own clock and not the system's, as milliseconds since the epoch.
    return std::chrono::duration_cast<std::chrono::milliseconds>(driver.world().clock.now().time_since_epoch()).count();
}

using Edit = std::function<void(devserver::state::Account&)>;

devserver::Bonuses& stand(Driver& driver) {
    return driver.server().features().bonuses;
}

/// The online gifts below `ready` are taken, and that one is ready.
Edit taken(Driver& driver, int ready) {
    // Adds the boxes first, because the loop then changes their states. With `ready` at 14, gifts
    // 9 to 13 get state 1 and 14 gets 0; with 15 all six get 1 and none is left to take.
    return [&driver, ready](devserver::state::Account& account) {
        stand(driver).addBoxes(account);
        for (int gift = 9; gift <= 14 && gift <= ready; ++gift) {
            stand(driver).onlineBox(account, gift)->set_state(gift < ready ? 1 : 0);
        }
    };
}

void addBonusesPages(Pages& pages) {
    // Takes a function that makes the Edit instead of the Edit itself, since no Driver exists
    // while the pages are being added. Name, route and the rest are copied into the page.
    const auto add = [&](const std::string& name, int width, std::function<Edit(Driver&)> edit, auto route) {
        pages["bonuses-" + name] = [=](Driver& driver) {
            driver.setScreenWidth(width);
            driver.logIn({.level = 30, .edit = edit(driver)});
            driver.context().navigator.go(route);
            driver.wait(1.2);
        };
    };
    for (const int width : {960, 1136}) {
        const std::string suffix = width == 960 ? "" : "-wide";
        add(
            "online" + suffix, width, [](Driver&) { return Edit{}; }, core::route::OnlineAward{});
        add(
            "online-ready" + suffix, width,
            [](Driver& driver) {
                // The time is read as the Edit is made, just before the login, so the end set for
                // gift 10 has already come when the screen opens.
                return Edit{[&driver, now = nowOf(driver)](devserver::state::Account& account) {
                    stand(driver).addBoxes(account);
                    stand(driver).onlineBox(account, 9)->set_state(1);
                    (*account.mutable_bonuses()->mutable_onlineendsat())[10] = now;
                }};
            },
            core::route::OnlineAward{});
        add(
            "online-last" + suffix, width, [](Driver& driver) { return taken(driver, 14); },
            core::route::OnlineAward{});
        add(
            "online-done" + suffix, width, [](Driver& driver) { return taken(driver, 15); },
            core::route::OnlineAward{});
        add(
            "first-top-up" + suffix, width, [](Driver&) { return Edit{}; }, core::route::FirstTopUp{});
        add(
            "vip" + suffix, width,
            [](Driver&) {
                return Edit{[](devserver::state::Account& account) {
                    account.mutable_member()->set_vipgrad(4);
                    // At grade 4 with the gift of level 1 claimed, the account has both claimed
                    // and unclaimed levels to show.
                    account.mutable_rewards()->add_claimedvipgifts(1);
                }};
            },
            core::route::VipPrivilege{});
        add(
            "vip-claimed" + suffix, width,
            [](Driver&) {
                return Edit{[](devserver::state::Account& account) {
                    account.mutable_member()->set_vipgrad(10);
                    // Claims every level up to the grade set above, so nothing is left to collect.
                    for (int level = 1; level <= 10; ++level) account.mutable_rewards()->add_claimedvipgifts(level);
                }};
            },
            core::route::VipPrivilege{});
    }
}

} // namespace

const PageFile bonusesPages(addBonusesPages);

} // namespace gallery
