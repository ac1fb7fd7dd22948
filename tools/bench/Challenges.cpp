/*
 * Times the arena, its ranking, matching panel and spectating notice, the tower and the activity
 * instances, and watches three of these screens for allocations while idle. Most of the timings
 * open their screen once beforehand, so that buildTime sees it asked for again with its data at
 * hand. Each measurement runs with its own Challenger in a fresh process.
 */
#include "features/challenges/Challenges.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Challenges.h"
#include "features/challenges/arena/Arena.h"
#include "features/challenges/arena/ArenaView.h"
#include "features/challenges/tower/UnderTownView.h"
#include "protocol/transcode.pb.h"
#include "widgets/MyPanel.h"

namespace bench {
namespace {

struct Challenger : Player {
    challenges::Challenges& modes() { return game().feature<challenges::Challenges>(); }

    template <class Route>
    void open(const std::function<bool()>& isOpen) {
        // The route is sent with its default values, so one that needs a value set has to be sent
        // by hand.
        context().navigator.go(Route{});
        waitUntil(isOpen);
    }
};

double arenaBuild() {
    Challenger player;
    // Nothing is opened beforehand, so the first of the five builds is the first opening. The
    // median keeps it from deciding the result: 40, 12, 11, 12 and 13 ms give 12.
    const double time = buildTime(player, [&] { player.context().navigator.go(core::route::Arena{}); });
    if (!player.modes().arena.view()) throw base::Failure("the arena does not open");
    return time;
}

/// With the fifty places that the ranking holds.
double rankingBuild() {
    Challenger player;
    // The arena has to stand before its ranking is asked for, and its own building stays out of
    // the time.
    player.open<core::route::Arena>([&] { return bool(player.modes().arena.view()); });
    return buildTime(player, [&] { player.modes().arena.Leaderboard(); });
}

/// Closed and opened again at each build.
double matchingBuild() {
    Challenger player;
    return buildTime(player, [&] {
        // The order matters: the first route closes the panel left by the build before, the second
        // opens it anew. Both are timed.
        player.context().navigator.go(core::route::ArenaMatching{.isSeeking = false});
        player.context().navigator.go(core::route::ArenaMatching{.isSeeking = true});
    });
}

/// The notice alone: the battle that would follow it does not come.
double spectatingBuild() {
    Challenger player;
    // Set before the first request, so that none of the five builds is followed by a battle.
    player.socket().drop(proto::code::PVP_START_VIDEO);
    player.socket().drop(proto::code::PVP_VIDEO);
    return buildTime(player, [&] { player.modes().arena.CTSLookVideo(); });
}

/// With the eleven floors below the entrance known.
double towerBuild() {
    Challenger player;
    player.open<core::route::Tower>([&] { return bool(player.modes().tower.view()); });
    // The view may stand before its floors are known; this gives them time to arrive before the
    // timing starts.
    player.wait(1);
    return buildTime(player, [&] { player.context().navigator.go(core::route::Tower{}); });
}

double instancesBuild() {
    Challenger player;
    player.open<core::route::ActivityInstances>([&] { return bool(player.modes().instances.popup()); });
    return buildTime(player, [&] { player.context().navigator.go(core::route::ActivityInstances{}); });
}

template <class Route>
Allocations idleIn(const std::function<bool(Challenger&)>& isOpen) {
    // The player is made in here, so the test takes it as an argument and is wrapped to fit
    // open().
    Challenger player;
    player.open<Route>([&] { return isOpen(player); });
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

} // namespace

void measureChallenges(Report& report) {
    report.add("building the arena", inFreshProcess(arenaBuild), 50, " ms");
    report.add("building the arena's ranking of 50", inFreshProcess(rankingBuild), 50, " ms");
    addIdle(report, "arena", inFreshProcess([] {
                return idleIn<core::route::Arena>([](Challenger& player) { return bool(player.modes().arena.view()); });
            }),
            kIdleFrames);
    report.add("building the arena's matching panel", inFreshProcess(matchingBuild), 50, " ms");
    addIdle(report, "arena's matching panel", inFreshProcess([] {
                // Written out because this route needs isSeeking set, which idleIn has no way to
                // pass.
                Challenger player;
                player.context().navigator.go(core::route::ArenaMatching{.isSeeking = true});
                player.waitUntil([&] { return bool(player.modes().arena.matching()); });
                return idleAllocations(player, kWarmUpFrames, kIdleFrames);
            }),
            kIdleFrames);
    report.add("building the spectating notice", inFreshProcess(spectatingBuild), 50, " ms");
    report.add("building the tower", inFreshProcess(towerBuild), 50, " ms");
    addIdle(report, "tower", inFreshProcess([] {
                return idleIn<core::route::Tower>([](Challenger& player) { return bool(player.modes().tower.view()); });
            }),
            kIdleFrames);
    report.add("building the activity instances", inFreshProcess(instancesBuild), 50, " ms");
}

} // namespace bench
