/*
 * Times the hero book, the hero detail, the tier-up screen and the obtain viewer beside the
 * material popup, and counts the allocating frames while these stand open. The screens build on
 * one another: detail comes before tier-up, tier-up before the popup, and the popup before the
 * viewer. Each measurement starts from its own Collector in a fresh process, and those that need a
 * hero take the first one owned.
 */
#include "features/heroes/Heroes.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "Samples.h"
#include "core/routes/Formation.h"
#include "core/routes/Heroes.h"
#include "devserver/account/Grant.h"
#include "features/heroes/tierup/AddArmingView.h"
#include "features/heroes/tierup/HeroUpStairsView.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"

namespace bench {
namespace {

/// Holds every hero of the catalogue, so that the book's list is as long as it can be.
struct Collector : Player {
    // Heroes that are not marked IsOpen are left out. One push after the loop covers all the
    // grants, and the frames let the client take them in before a screen is opened.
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
    // A book with fewer than 24 heroes fails, since a short list would make the build look quicker
    // than it is.
    if (!player.heroes().book() || player.heroes().heroBookInfoList.size() < 24) throw base::Failure("no full book");
    return time;
}

double detailBuild() {
    Collector player;
    // Looked up before the timing, so that the search for the hero is not counted.
    const auto id = player.player().cards.ownedHeroes().front()->id;
    const double time = buildTime(player, [&] { player.context().navigator.go(core::route::HeroDetail{id}); });
    if (!player.heroes().detail()) throw base::Failure("the hero detail does not open");
    return time;
}

/// The six holders of the tier-up screen are always full: four pieces and two materials.
double tierUpBuild() {
    Collector player;
    const auto id = player.player().cards.ownedHeroes().front()->id;
    // Opened first and not timed: the tier-up screen is asked for from the detail, as
    // openMaterialBeside and idleFrames do too.
    player.context().navigator.go(core::route::HeroDetail{id});
    const double time = buildTime(player, [&] { player.context().navigator.go(core::route::HeroTierUp{id}); });
    if (!player.heroes().tierUp()) throw base::Failure("the tier-up screen does not open");
    return time;
}

/// The tier-up material popup of the first slot with the viewer beside it, on the piece's recipe or its stages.
void openMaterialBeside(Collector& player) {
    // Leaves the popup open but not the viewer, so that besideBuild can time the viewer alone. The
    // order of the calls has to stay: detail, tier-up, then the popup for slot 1.
    const auto id = player.player().cards.ownedHeroes().front()->id;
    player.context().navigator.go(core::route::HeroDetail{id});
    player.context().navigator.go(core::route::HeroTierUp{id});
    player.heroes().openMaterial(id, 1);
    // Gives the popup time to stand before lookBeside reads it.
    player.frames(2);
}

void lookBeside(Collector& player) {
    const auto popup = player.heroes().materialPopup();
    // The viewer is asked for by the id of the popup's material, so both must be there. The throw
    // also lets besideBuild use the popup afterwards without a test.
    if (!popup || !popup->material()) throw base::Failure("no material popup");
    player.context().navigator.go(core::route::ObtainViewer{
        .templateId = popup->material()->id, .awardKind = proto::award::ARMING, .beside = true});
}

double besideBuild() {
    Collector player;
    openMaterialBeside(player);
    // The popup stays open through all five builds; just the request for the viewer is repeated.
    const double time = buildTime(player, [&] { lookBeside(player); });
    // It is not enough that a viewer opens: the popup itself must know of it as standing beside.
    if (!player.heroes().materialPopup()->isBesideViewer()) throw base::Failure("the viewer is not beside the popup");
    return time;
}

double besideIdle() {
    Collector player;
    openMaterialBeside(player);
    lookBeside(player);
    // One minute to settle, then one minute watched.
    return idleAllocations(player, kIdleFrames, kIdleFrames).framesWithAny;
}

/// Over a minute of the screens standing open, after a minute in which every animation has been seen.
double idleFrames(bool withTierUp) {
    Collector player;
    const auto id = player.player().cards.ownedHeroes().front()->id;
    // The routes follow one another with no frames between them, and the screens get the warm-up
    // minute to arrive. Book and detail are opened in both cases, with the tier-up screen as the
    // third when asked for.
    player.context().navigator.go(core::route::Heroes{});
    player.context().navigator.go(core::route::HeroDetail{id});
    if (withTierUp) player.context().navigator.go(core::route::HeroTierUp{id});
    return idleAllocations(player, kIdleFrames, kIdleFrames).framesWithAny;
}

} // namespace

void measureHeroes(Report& report) {
    report.add("building the hero book of every hero", inFreshProcess(bookBuild), 50, " ms");
    report.add("building the hero detail", inFreshProcess(detailBuild), 50, " ms");
    report.add("building the tier-up screen", inFreshProcess(tierUpBuild), 50, " ms");
    report.add("frames of the open hero book and detail that allocate",
               inFreshProcess([] { return idleFrames(false); }), 0, "");
    report.add("frames of the open tier-up screen that allocate", inFreshProcess([] { return idleFrames(true); }), 0,
               "");
    report.add("opening the obtain viewer beside the tier-up material popup", inFreshProcess(besideBuild), 50, " ms");
    report.add("frames of the material popup and the viewer beside it that allocate", inFreshProcess(besideIdle), 0,
               "");
}

} // namespace bench
