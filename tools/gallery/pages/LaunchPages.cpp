/*
 * Registers the gallery pages for the launch activities, in a normal and a wide version. A page
 * logs in, fills the feature's launchRows through describe, opens the activities screen and then
 * replaces its list with one built here. The rows must be written before the entries are created
 * from them, and the view must exist before it is told to update and to show an entry.
 */
#include <google/protobuf/repeated_ptr_field.h>

#include <chrono>

#include "../Pages.h"
#include "core/Context.h"
#include "core/routes/Activities.h"
#include "devserver/state.pb.h"
#include "features/activities/Activities.h"
#include "features/activities/HuodongView.h"
#include "protocol/openServiceActivities.pb.h"
#include "support/Driver.h"

namespace gallery {
namespace {

using activities::Entry;
using support::Driver;
namespace launch = activities::launch;
using Confs = google::protobuf::RepeatedPtrField<proto::openServiceActivities::ActivityConf>;

// Add() appends an element and returns a pointer into the field, so the setters fill the stored
// award directly and nothing has to be put back.
void addItem(google::protobuf::RepeatedPtrField<proto::openServiceActivities::ActivityAwardItem>& items, int type,
             int id, int count) {
    auto& item = *items.Add();
    item.set_itemtype(type);
    item.set_itemid(id);
    item.set_itemnum(count);
}

/// What a launch reply would describe: recharge thresholds and battle-power goals of heroes and skill cards.
void describe(launch::LaunchRows& rows) {
    Confs recharge;
    for (const int threshold : {6, 30, 98, 198}) {
        auto& conf = *recharge.Add();
        conf.set_firstcond(threshold);
        addItem(*conf.mutable_awarditem(), 0, -1, threshold * 5);
        // The division drops the remainder: thresholds 6, 30, 98 and 198 give 2, 6, 17 and 34 of
        // this item, next to 30, 150, 490 and 990 of the award above.
        addItem(*conf.mutable_awarditem(), 50, 1, threshold / 6 + 1);
    }
    rows.rewriteOpen7DayConfig(Entry::kLaunchRecharge, recharge);
    Confs power;
    for (const int kind : {1, 2}) {
        auto& conf = *power.Add();
        conf.set_firstcond(kind);
        for (const int quality : {2, 3, 4}) {
            auto& goal = *conf.add_secondcond();
            // The kind is the tens digit and the quality the units, which keeps goal ids distinct:
            // 12, 13 and 14 for kind 1, and 22, 23 and 24 for kind 2.
            goal.set_id(kind * 10 + quality);
            goal.set_paramone(kind == 1 ? 3 : 2);
            goal.set_paramtwo(quality);
            addItem(*goal.mutable_awarditem(), 1, -1, 50 * quality);
            addItem(*goal.mutable_awarditem(), 2, -1, 20000 * quality);
        }
    }
    rows.rewriteOpen7DayConfig(Entry::kBattlePower, power);
}

void addLaunchPages(Pages& pages) {
    const auto add = [&](const std::string& name, int width, int shown) {
        // Name, width and entry are captured by value, as the page runs after addLaunchPages has
        // returned.
        pages["launch-" + name] = [=](Driver& driver) {
            driver.setScreenWidth(width);
            driver.logIn({.level = 24, .edit = [](auto& account) { account.mutable_member()->set_amountgold(420); }});
            auto& feature = driver.game().feature<activities::Activities>();
            describe(feature.launchRows);
            using namespace std::chrono;
            // Both times are in milliseconds and taken from the game world's clock. The start is
            // one day back and the end six days ahead, so the page shows a period of seven days
            // with one day gone.
            const auto now = duration_cast<milliseconds>(driver.world().clock.now().time_since_epoch()).count();
            feature.startTime = now - 86'400'000LL;
            feature.endTime = now + 6 * 86'400'000LL;
            driver.context().navigator.go(core::route::Activities{.daily = false});
            driver.frames(3);
            auto list = launch::create7DayBaseData(7);
            // These entries are read from launchRows, so describe has to come first. The result is
            // dereferenced, which requires an entry for each of the four kinds.
            for (const int kind : {3, 4, 5, 6})
                list.push_back(*launch::createLaunchEntry(driver.tables(), feature.launchRows, kind));
            feature.huodongList = std::move(list);
            // The view reads the new list here; showing an entry before this would work on the old
            // rows.
            feature.view()->updateListScroll();
            feature.view()->showHuodong(shown);
            driver.wait(0.8);
        };
    };
    for (const int width : {960, 1136}) {
        const std::string suffix = width == 960 ? "" : "-wide";
        add("level-race" + suffix, width, 8);
        add("recharge" + suffix, width, 9);
        add("arena-race" + suffix, width, 10);
        add("power" + suffix, width, 11);
    }
}

} // namespace

const PageFile launchPages(addLaunchPages);

} // namespace gallery
