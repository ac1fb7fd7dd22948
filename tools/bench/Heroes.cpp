#include "features/heroes/Heroes.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "Samples.h"
#include "core/routes/Heroes.h"
#include "devserver/account/Grant.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"

namespace bench {
namespace {

constexpr int kMinute = 3600; ///< In frames.

/// Holds every hero of the catalogue, so that the book's list is as long as it can be.
struct Collector : Player {
    Collector() {
        devserver::Grant grant(server().context(), account());
        for (const tables::HeroTemplate& hero : tables().generalDataInfo()) {
            if (hero.IsOpen) grant.add(proto::award::GENERAL, 0, hero.id);
        }
        grant.push(socket().session());
        frames(3);
    }

    heroes::Heroes& heroes() { return game().feature<heroes::Heroes>(); }
};

double bookBuild() {
    Collector player;
    const double time = buildTime(player, [&] { player.context().navigator.go(core::route::Heroes{}); });
    if (!player.heroes().book() || player.heroes().heroBookInfoList.size() < 24) throw base::Failure("no full book");
    return time;
}

double detailBuild() {
    Collector player;
    const auto id = player.player().cards.ownedHeroes().front()->id;
    const double time = buildTime(player, [&] { player.context().navigator.go(core::route::HeroDetail{id}); });
    if (!player.heroes().detail()) throw base::Failure("the hero detail does not open");
    return time;
}

/// Over a minute of the book and the detail standing open, after a minute in which every animation has been seen.
double idleFrames() {
    Collector player;
    player.context().navigator.go(core::route::Heroes{});
    player.context().navigator.go(core::route::HeroDetail{player.player().cards.ownedHeroes().front()->id});
    return idleAllocations(player, kMinute, kMinute).framesWithAny;
}

} // namespace

void measureHeroes(Report& report) {
    report.add("building the hero book of every hero", inFreshProcess(bookBuild), 50, " ms");
    report.add("building the hero detail", inFreshProcess(detailBuild), 50, " ms");
    report.add("frames of the open hero book and detail that allocate", inFreshProcess(idleFrames), 0, "");
}

} // namespace bench
