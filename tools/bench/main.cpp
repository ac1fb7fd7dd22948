/*
 * Runs the benchmarks of a table in its order, or just the one named on the command line, and
 * gathers their results in one report. The arguments are checked before anything runs, and a wrong
 * one prints the usage. The exit status is a success only if each chosen benchmark ran through and
 * the report met all its targets.
 */
#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "Benchmarks.h"
#include "base/Guarded.h"
#include "base/Log.h"
#include "support/Screens.h"

namespace {

struct Benchmark {
    std::string_view name;
    void (*measure)(bench::Report&);
};

// Adding a row here is enough: the argument check, the usage text and the run all read this table.
constexpr Benchmark kBenchmarks[]{
    {"sprites", bench::measureSprites},
    {"city", bench::measureCity},
    {"stage", bench::measureStage},
    {"battle", bench::measureBattle},
    {"launch", bench::measureLaunch},
    {"memory", bench::measureMemory},
    {"heroes", bench::measureHeroes},
    {"formation", bench::measureFormation},
    {"bag", bench::measureBag},
    {"skillcards", bench::measureSkillCards},
    {"social", bench::measureSocial},
    {"guild", bench::measureGuild},
    {"activities", bench::measureActivities},
    {"bonuses", bench::measureBonuses},
    {"challenges", bench::measureChallenges},
    {"trials", bench::measureChallengeEvents},
    {"expedition", bench::measureExpedition},
    {"carddraw", bench::measureCardDraw},
    {"obtain", bench::measureObtain},
    {"quickequip", bench::measureQuickEquip},
    {"auction", bench::measureAuction},
    {"rewards", bench::measureRewards},
    {"lists", bench::measureLists},
    {"countdowns", bench::measureCountdowns},
};

} // namespace

int main(int argc, char** argv) {
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    // The lists may be narrowed to one screen of the table, by its name.
    const std::string_view screen = argc > 2 ? argv[2] : "";
    const bool known = std::ranges::count(kBenchmarks, wanted, &Benchmark::name) > 0;
    // An empty screen passes, so that the lists can be run without narrowing them.
    const bool screenKnown =
        screen.empty() || std::ranges::count(support::screenCases(), screen, &support::ScreenCase::name) > 0;
    if (argc > 3 || (argc > 1 && !known) || (argc > 2 && (wanted != "lists" || !screenKnown))) {
        fmt::print(stderr, "usage: zarno-bench [{}]\n       zarno-bench lists [{}]\n",
                   fmt::join(kBenchmarks | std::views::transform(&Benchmark::name), " | "),
                   fmt::join(support::screenCases() | std::views::transform(&support::ScreenCase::name), " | "));
        return EXIT_FAILURE;
    }
#ifndef NDEBUG
    fmt::print(stderr, "The targets are those of the release build, which this is not.\n");
#endif
    // A real display would hold every frame to its refresh rate.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Set before any benchmark runs, since SDL reads these variables when it starts. The 1
    // replaces a value that the environment already has.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    bench::Report report;
    bool allRan = true;
    for (const auto& [name, measure] : kBenchmarks) {
        if (!wanted.empty() && wanted != name) continue;
        if (!screen.empty()) {
            // Reached for the lists alone, as the check above admits a screen with no other name.
            // The &= evaluates its right side even after a failure, so later benchmarks still run.
            allRan &= base::guarded(base::Log(), bench::measureListsOf, report, screen);
        } else {
            allRan &= base::guarded(base::Log(), measure, report);
        }
    }
    return allRan && report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
