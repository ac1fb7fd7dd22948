/*
 * Enters the gallery's pages of the activities window, each in a width of 960 and of 1136. The
 * local add gives them all the same frame: it sets the width, logs in with a prepared account,
 * runs the page's own steps and waits a little. Those steps begin with openDaily, which waits for
 * the window, and apart from the sign-in pages they go on to pick an entry with choose.
 */
#include <algorithm>
#include <chrono>

#include "../Pages.h"
#include "base/Failure.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "devserver/state.pb.h"
#include "features/activities/Activities.h"
#include "features/activities/ActivitiesTags.h"
#include "features/activities/HuodongView.h"
#include "gui/ScrollView.h"
#include "support/Driver.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = activities::tag;

activities::HuodongView& openDaily(Driver& driver) {
    auto& feature = driver.game().feature<activities::Activities>();
    // Opens nothing itself: it waits for a window that the login or a route brings up. Without an
    // entry selected and the registration there, the steps that follow would reach into an
    // unfinished view.
    driver.waitUntil([&] { return feature.view() && feature.view()->selected() && feature.registration; });
    driver.frames(3);
    return *feature.view();
}

/// Shows the entry of that name, with the list scrolled to it.
void choose(Driver& driver, std::string_view name) {
    auto& feature = driver.game().feature<activities::Activities>();
    const auto& list = feature.huodongList;
    const auto entry = std::ranges::find(list, name, &activities::Entry::name);
    if (entry == list.end()) throw base::Failure("no activity " + std::string(name));
    // Entries are numbered from one, so the third in the list has index 3. The same number is the
    // tag of its row and what showHuodong expects.
    const int index = static_cast<int>(entry - list.begin()) + 1;
    const auto column = feature.view()->get<gui::ScrollView>(tag::kList);
    column->reveal(*column->content()->get(gui::Tag{index}));
    feature.view()->showHuodong(index);
    driver.frames(3);
}

void addActivitiesPages(Pages& pages) {
    const auto add = [&](const std::string& name, int width, std::function<void(Driver&)> show) {
        // Captures by value, because the page runs long after this function and its loop variables
        // are gone.
        pages["activities-" + name] = [=](Driver& driver) {
            driver.setScreenWidth(width);
            // The account is written out in full here so that a page looks alike from run to run.
            driver.logIn({.level = 24, .signInDue = true, .edit = [](auto& account) {
                              account.mutable_member()->set_vipgrad(2);
                              account.mutable_member()->set_amountgold(420);
                              auto& activities = *account.mutable_activities();
                              activities.set_signinmonth(202506);
                              activities.set_signincount(8);
                              activities.set_period(202506);
                              activities.set_elitekills(7);
                              (*activities.mutable_claims())[601] = 1;
                          }});
            show(driver);
            driver.wait(0.8);
        };
    };
    for (const int width : {960, 1136}) {
        // Gives names such as activities-stage and activities-stage-wide.
        const std::string suffix = width == 960 ? "" : "-wide";
        add("sign-in" + suffix, width, [](Driver& driver) { openDaily(driver); });
        add("stage" + suffix, width, [](Driver& driver) {
            openDaily(driver);
            choose(driver, "限时副本");
        });
        for (const auto& [page, name] : {std::pair{"store", "众神杂货铺"},
                                         {"recharge", "累充好礼"},
                                         {"fund", "成长基金"},
                                         {"vip-gift", "VIP每日特惠"}}) {
            add(std::string(page) + suffix, width, [name](Driver& driver) {
                openDaily(driver);
                choose(driver, name);
            });
        }
        // The notices, the mail's toast and the chat line that the two hours bring run over every window: once
        // they have gone, and while they pass.
        for (const auto& [state, seconds] : {std::pair{"", 12.0}, {"-notices", 0.0}}) {
            add("spring" + std::string(state) + suffix, width, [seconds](Driver& driver) {
                // The first window is removed so that the second openDaily cannot return it, but
                // waits for the one the route opens. That one is built with the clock already two
                // hours on.
                openDaily(driver).removeFromParent();
                driver.world().clock.advance(std::chrono::hours(2));
                driver.context().navigator.go(core::route::Activities{.daily = true});
                openDaily(driver);
                choose(driver, "生命之泉");
                driver.wait(seconds);
            });
        }
        add("gift-code" + suffix, width, [](Driver& driver) {
            openDaily(driver);
            choose(driver, "礼包兑换");
        });
        // The days of an item, gold coins, a skill card and a hero.
        for (const auto& [kind, day] : {std::pair{"", 12}, {"-gold", 13}, {"-card", 11}, {"-hero", 14}}) {
            add("sign-in-award" + std::string(kind) + suffix, width, [day](Driver& driver) {
                auto& view = openDaily(driver);
                // Relies on the sign-in being the entry selected when the window comes up, as
                // nothing is chosen here. A day's number is the tag of its cell, and the button is
                // looked up inside that cell.
                driver.tapNode(view.get(tag::kPage)->get(gui::Tag{day})->get(tag::kDayButton));
            });
        }
    }
}

} // namespace

const PageFile activitiesPages(addActivitiesPages);

} // namespace gallery
