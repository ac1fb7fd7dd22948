/*
 * Times the building of the expedition screen and counts the frames that allocate while it is
 * idle. Marcher writes a march well under way into the server's account, and both measurements
 * then ask for it by route and wait for the view.
 */
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Challenges.h"
#include "devserver/Clock.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/state.pb.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/expedition/PveDungeonsPoints.h"

namespace bench {
namespace {

/// At the largest the march gets: every hero wounded, and an enemy band waiting with its own wounds.
struct Marcher : Player {
    // The account is edited directly once the base is built, and nothing is pushed, so this must
    // be done before the march is asked for.
    Marcher() : Player({.level = 80}) {
        auto& march = *account().mutable_expedition();
        // The day is taken from the server's own clock, so that the march and the server agree on
        // the date.
        march.set_day(devserver::dayOf(server().context().now()));
        march.set_ischestclaimed(true);
        march.set_progress(29);
        march.set_head("duyanjuren");
        for (const auto& hero : account().heroes()) {
            // Indexing makes the entry but leaves its id unset, so the key is written into it
            // again.
            auto& wounds = (*march.mutable_heroes())[hero.id()];
            wounds.set_id(hero.id());
            wounds.set_hp(100);
            wounds.set_mp(50);
        }
        for (const int cell : {2, 4, 6, 8, 5}) {
            auto& wounds = (*march.mutable_enemies())[cell];
            wounds.set_id(cell);
            wounds.set_hp(10);
        }
    }

    bool isMarching() { return static_cast<bool>(game().feature<challenges::Challenges>().expedition.view()); }
    void askForMarch() { context().navigator.go(core::route::Expedition{}); }
};

double expeditionBuild() {
    Marcher player;
    player.askForMarch();
    player.waitUntil([&] { return player.isMarching(); });
    // The first opening and this wait stay out of the time: what is measured is asking again for a
    // march already shown.
    player.wait(2);
    return buildTime(player, [&] { player.askForMarch(); });
}

Allocations idleExpedition() {
    Marcher player;
    player.askForMarch();
    player.waitUntil([&] { return player.isMarching(); });
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

} // namespace

void measureExpedition(Report& report) {
    report.add("building the expedition", inFreshProcess(expeditionBuild), 50, " ms");
    addIdle(report, "expedition", inFreshProcess(idleExpedition), kIdleFrames);
}

} // namespace bench
