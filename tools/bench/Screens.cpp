#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "Samples.h"
#include "core/routes/City.h"
#include "features/battle/Battles.h"
#include "support/Fights.h"

namespace bench {
namespace {

constexpr int kMinute = 3600; ///< In frames.

struct Frames {
    double median = 0;
    double slow = 0; ///< The 99th percentile.
    int mostDrawCalls = 0;
    std::size_t count = 0;
};

class FrameLog {
public:
    void playFrame(support::Driver& driver) {
        m_times.add(frameTime(driver));
        m_mostDrawCalls = std::max(m_mostDrawCalls, driver.engine().stats().drawCalls);
    }
    Frames summary() const { return {m_times.median(), m_times.percentile(99), m_mostDrawCalls, m_times.count()}; }

private:
    Samples m_times;
    int m_mostDrawCalls = 0;
};

/// Of several battles in a row, since the later ones find the atlas used.
Frames battleFrames() {
    constexpr std::uint64_t kBattles = 5;
    constexpr int kLongestBattle = 10 * kMinute;
    Player player;
    FrameLog log;
    for (std::uint64_t seed = 1; seed <= kBattles; ++seed) {
        bool isOver = false;
        battle::Setup setup = support::seededBattle(player, seed);
        setup.onFinish = [&](bool) { isOver = true; };
        support::startBattle(player, std::move(setup));
        for (int frame = 0; !isOver; ++frame) {
            if (frame == kLongestBattle) throw base::Failure("a battle does not end");
            log.playFrame(player);
        }
    }
    return log.summary();
}

double battleBuild() {
    Player player;
    return buildTime(player, [&] { support::battlesOf(player).start(support::seededBattle(player, 1)); });
}

Frames cityFrames() {
    Player player;
    FrameLog log;
    for (int frame = 0; frame < kMinute; ++frame) log.playFrame(player);
    return log.summary();
}

Allocations idleCityAllocations() {
    Player player;
    return idleAllocations(player, 2 * kMinute, kMinute);
}

double cityBuild() {
    Player player;
    return buildTime(player, [&] {
        player.context().scenes.replaceScene(player.engine().make<engine::Scene>());
        player.frames();
        player.context().navigator.go(core::route::City{});
    });
}

double stageBuild() {
    Player player;
    const double time = buildTime(player, [&] { player.askForStage(); });
    if (!player.isOnStage()) throw base::Failure("the stage does not open");
    return time;
}

void addFrames(Report& report, std::string_view screen, const Frames& frames) {
    const std::string from = fmt::format("{} frames", frames.count);
    report.add(fmt::format("a frame of {} without rasterising: median", screen), frames.median, 0.5, " ms", from);
    report.add("the same: 99th percentile", frames.slow, 4, " ms");
}

} // namespace

void measureCity(Report& report) {
    addFrames(report, "the city", inFreshProcess(cityFrames));
    const auto [framesWithAny, total] = inFreshProcess(idleCityAllocations);
    report.add("frames of the idle city that allocate", framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", total, kMinute));
    report.add("building the city", inFreshProcess(cityBuild), 50, " ms");
}

void measureStage(Report& report) {
    report.add("building a stage screen", inFreshProcess(stageBuild), 50, " ms");
}

void measureBattle(Report& report) {
    const Frames frames = inFreshProcess(battleFrames);
    addFrames(report, "a battle", frames);
    report.add("draw calls in its busiest frame", frames.mostDrawCalls, 60, "");
    report.add("building a battle", inFreshProcess(battleBuild), 50, " ms");
}

} // namespace bench
