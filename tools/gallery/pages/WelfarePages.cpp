/*
 * Shows the activities screen at two widths, on its opening tab and on a shop tab. Each page sets
 * the width, logs in with 2000 gold, and opens the screen through openLaunch before going further.
 */
#include <algorithm>

#include "../Pages.h"
#include "base/Failure.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "devserver/state.pb.h"
#include "features/activities/Activities.h"
#include "features/activities/ActivitiesTags.h"
#include "features/activities/HuodongView.h"
#include "gui/Button.h"
#include "gui/ScrollView.h"
#include "support/Driver.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = activities::tag;

activities::HuodongView& openLaunch(Driver& driver) {
    auto& feature = driver.game().feature<activities::Activities>();
    driver.context().navigator.go(core::route::Activities{});
    // The view can be null until navigation has created it, so that is tested before selected().
    // Only then is the reference below valid to return.
    driver.waitUntil([&] { return feature.view() && feature.view()->selected(); });
    driver.frames(3);
    return *feature.view();
}

void addWelfarePages(Pages& pages) {
    const auto add = [&](const std::string& name, int width, std::function<void(Driver&)> show) {
        pages["welfare-" + name] = [=](Driver& driver) {
            driver.setScreenWidth(width);
            driver.logIn({.level = 24, .edit = [](auto& account) { account.mutable_member()->set_gold(2000); }});
            show(driver);
            driver.wait(0.8);
        };
    };
    for (const int width : {960, 1136}) {
        // The suffix keeps the two widths under separate names: welfare-day at 960 and
        // welfare-day-wide at 1136.
        const std::string suffix = width == 960 ? "" : "-wide";
        add("day" + suffix, width, [](Driver& driver) { openLaunch(driver); });
        add("shop" + suffix, width, [](Driver& driver) {
            auto& view = openLaunch(driver);
            // Tab tags are reached by offset from the first, so this fires the one two places
            // after it.
            view.get(gui::Tag{tag::kFirstTemplateTab.value + 2})->fire();
            driver.frames(3);
        });
    }
}

} // namespace

const PageFile welfarePages(addWelfarePages);

} // namespace gallery
