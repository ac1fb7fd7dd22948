/*
 * Measures the viewer that the ObtainViewer route opens, on two targets: the thing with the most
 * drop entries in the stage tables, and a recipe whose parts are themselves made. Both are timed
 * while building; the first is also left idle to count the frames that allocate, of which none
 * may. Each figure comes from a process of its own.
 */
#include "features/obtain/Obtain.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Formation.h"
#include "tables/StageDrops.h"
#include "tables/Tables.h"

namespace bench {
namespace {

constexpr int kRecipeTarget = 40201; ///< A piece made of two made pieces.

/// The thing that the most stages drop: the longest list of the viewer.
tables::Drop mostDropped(const tables::Tables& tables) {
    // Keyed by type and id together, so the same id under two types counts as two things.
    std::map<std::pair<int, int>, int> counts;
    for (const auto& [address, drops] : tables.pveDrop()) {
        for (const tables::Drop& drop : drops) ++counts[{drop.type, drop.id}];
    }
    // Among equal counts the first entry wins, which is the lowest type and then the lowest id, so
    // every run picks the same target. The drop table must not be empty, since the result is
    // dereferenced.
    const auto best = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return {static_cast<tables::AwardType>(best->first.first), best->first.second};
}

double stagesBuild() {
    Player player;
    const tables::Drop drop = mostDropped(player.tables());
    return buildTime(player, [&] { player.context().navigator.go(core::route::ObtainViewer{drop.id, drop.type}); });
}

double recipeBuild() {
    Player player;
    return buildTime(player, [&] {
        player.context().navigator.go(core::route::ObtainViewer{kRecipeTarget, proto::award::ARMING});
    });
}

double idleViewerFrames() {
    Player player;
    const tables::Drop drop = mostDropped(player.tables());
    player.context().navigator.go(core::route::ObtainViewer{drop.id, drop.type});
    return support::idleAllocations(player, kWarmUpFrames, kIdleFrames).framesWithAny;
}

} // namespace

void measureObtain(Report& report) {
    report.add("building the obtain viewer on the thing that the most stages drop", inFreshProcess(stagesBuild), 50,
               " ms");
    report.add("building the obtain viewer on a two-level recipe", inFreshProcess(recipeBuild), 50, " ms");
    report.add("frames of the idle obtain viewer that allocate", inFreshProcess(idleViewerFrames), 0, "",
               fmt::format("in {} frames", kIdleFrames));
}

} // namespace bench
