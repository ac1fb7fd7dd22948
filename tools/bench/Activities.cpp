/*
 * Times the building of the daily activities and counts the allocations of their idle frames. Both
 * figures start from openDaily(), which removes a standing view, lets frames pass and navigates
 * again. Each one is taken in a fresh process, so neither inherits the other's state.
 */
#include "core/routes/Activities.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "devserver/state.pb.h"
#include "features/activities/Activities.h"
#include "features/activities/HuodongView.h"

namespace bench {
namespace {

/// The daily list with every routine activity that runs, on the sign-in page of a whole month, today's day glowing.
struct Player : bench::Player {
    Player() : bench::Player({.level = 30, .signInDue = true}) {}

    activities::Activities& feature() { return game().feature<activities::Activities>(); }
    void openDaily() {
        // A view left standing would spare the navigation its work, and the time would say
        // nothing.
        if (const auto view = feature().view()) view->removeFromParent();
        frames();
        context().navigator.go(core::route::Activities{.daily = true});
    }
};

double dailyBuild() {
    Player player;
    const double time = buildTime(player, [&] { player.openDaily(); });
    // A view without a selected activity hasn't built its page, so its time must not be reported.
    if (!player.feature().view() || !player.feature().view()->selected()) {
        throw base::Failure("the daily activities do not open");
    }
    return time;
}

Allocations idleDaily() {
    Player player;
    player.openDaily();
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

} // namespace

void measureActivities(Report& report) {
    report.add("building the daily activities", inFreshProcess(dailyBuild), 50, " ms");
    addIdle(report, "daily activities", inFreshProcess(idleDaily), kIdleFrames);
}

} // namespace bench
