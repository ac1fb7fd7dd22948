#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Process.h"
#include "core/routes/Challenges.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/worldboss/WordBossView.h"
#include "support/Driver.h"
#include "support/Loopback.h"

namespace bench {
namespace {

/// An account of level 50 in the city, at noon: the boss is up and the trials of a Wednesday are open.
/// With `waiting`, the player's next attack on the boss waits five minutes, and the first trial twelve.
struct Challenger : support::Driver {
    explicit Challenger(bool waiting = false)
        : Driver([](std::string_view line) { fmt::print(stderr, "{}\n", line); }) {
        auto& clock = world().clock;
        const auto noon = std::chrono::floor<std::chrono::days>(clock.now()) + std::chrono::hours(12);
        clock.set(noon + std::chrono::minutes(3));
        logIn({.level = 50, .edit = [&](auto& account) {
                   if (!waiting) return;
                   auto& fighter = *account.mutable_bossfighter();
                   fighter.set_event(std::chrono::milliseconds(noon.time_since_epoch()).count());
                   const auto now = std::chrono::milliseconds(clock.now().time_since_epoch()).count();
                   fighter.set_readyat(now + 300'000);
                   (*account.mutable_cooldowns()->mutable_endsat())[5] = now + 720'000;
               }});
    }

    challenges::Challenges& modes() { return game().feature<challenges::Challenges>(); }
    bool trialsOpen() { return bool(modes().trials.popup()) && !modes().trials.m_heroTrial.empty(); }
    bool bossOpen() { return bool(modes().worldBoss.view()) && modes().worldBoss.bossInfo.has_value(); }
    void openBoss() { context().navigator.go(core::route::WorldBoss{.askFirst = false}); }
};

double trialsBuild() {
    Challenger player;
    player.context().navigator.go(core::route::HeroTrials{});
    player.waitUntil([&] { return player.trialsOpen(); });
    return buildTime(player, [&] { player.context().navigator.go(core::route::HeroTrials{}); });
}

/// With the full ranking that the server sends.
double bossBuild() {
    Challenger player;
    player.openBoss();
    player.waitUntil([&] { return player.bossOpen(); });
    return buildTime(player, [&] { player.openBoss(); });
}

Allocations idleIn(bool boss) {
    // The waits are counted down every second.
    Challenger player(true);
    if (boss) {
        player.openBoss();
        player.waitUntil([&] { return player.bossOpen(); });
    } else {
        player.context().navigator.go(core::route::HeroTrials{});
        player.waitUntil([&] { return player.trialsOpen(); });
    }
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

} // namespace

void measureChallengeEvents(Report& report) {
    report.add("building the hero trials", inFreshProcess(trialsBuild), 50, " ms");
    addIdle(report, "hero trials", inFreshProcess([] { return idleIn(false); }), kIdleFrames);
    report.add("building the world boss", inFreshProcess(bossBuild), 50, " ms");
    addIdle(report, "world boss", inFreshProcess([] { return idleIn(true); }), kIdleFrames);
}

} // namespace bench
