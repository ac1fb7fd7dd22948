/*
 * Measures the screens of a shared table: the time to build each, the time of a frame while its
 * longest list scrolls, and what it allocates while idle. Every measurement runs in a child
 * process that makes its own driver, logs in and opens the screen first. Screens marked as growing
 * are measured again with more rows and judged by the ratio to the first run. Screens with
 * countdowns get the idle measurement alone.
 */
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Process.h"
#include "Samples.h"
#include "support/Screens.h"

namespace bench {
namespace {

constexpr int kScrollFrames = 600;
constexpr int kFramesPerSweep = 120;
constexpr int kListIdleFrames = 600;
// The labels in measureListsOf say "ten times" in words, so they have to change with this number.
constexpr int kMoreRows = 10;

struct Driver : support::Driver {
    Driver() : support::Driver([](std::string_view line) { fmt::print(stderr, "{}\n", line); }) {}
};

// Holds plain numbers only, because inFreshProcess copies it between processes byte by byte.
struct Figures {
    double build = 0;
    double median = 0; ///< Of a frame while the list scrolls.
    double slow = 0;   ///< The 99th percentile of those.
    // The larger of the content's width and height, so it serves lists of either direction.
    float contentLength = 0;
    // Stays false when the screen has no list; the two frame times and the length are then 0 and
    // mean nothing.
    bool scrolls = false;
};

/// Apart, so that an instruction count can be taken of the builds alone (callgrind's --toggle-collect).
[[gnu::noinline]] double timeBuilds(Driver& driver, const support::ScreenCase& screen) {
    return buildTime(driver, [&] { screen.open(driver); });
}

Figures measure(const support::ScreenCase& screen, int times) {
    Driver driver;
    screen.logIn(driver, times);
    support::openScreen(driver, screen);
    Figures figures;
    figures.build = timeBuilds(driver, screen);
    // Looked up after the timed builds, since those open the screen again.
    const auto list = support::longestList(driver);
    if (!list) return figures;
    figures.scrolls = true;
    figures.contentLength = std::max(list->contentSize().width, list->contentSize().height);
    Samples frames;
    // 600 frames at 120 to a sweep make five sweeps.
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        support::scrollTo(*list, frame, kFramesPerSweep);
        frames.add(frameTime(driver));
    }
    figures.median = frames.median();
    figures.slow = frames.percentile(99);
    return figures;
}

Allocations idle(const support::ScreenCase& screen) {
    Driver driver;
    screen.logIn(driver, 1);
    support::openScreen(driver, screen);
    return idleAllocations(driver, kWarmUpFrames, kListIdleFrames);
}

Allocations idleWithOnlineGiftWaiting() {
    Driver driver;
    support::logInWithOnlineGiftWaiting(driver);
    return idleAllocations(driver, kWarmUpFrames, kListIdleFrames);
}

} // namespace

void measureCountdowns(Report& report) {
    addIdle(report, "city with its online gift counting down", inFreshProcess(idleWithOnlineGiftWaiting),
            kListIdleFrames);
    for (const auto& screen : support::countdownCases()) {
        addIdle(report, fmt::format("{} with a countdown ticking", screen.name),
                inFreshProcess([&] { return idle(screen); }), kListIdleFrames);
    }
}

void measureLists(Report& report) {
    measureListsOf(report, {});
}

void measureListsOf(Report& report, std::string_view only) {
    for (const auto& screen : support::screenCases()) {
        // An empty name lets every screen through; a name that matches none adds no rows and
        // raises no error.
        if (!only.empty() && screen.name != only) continue;
        const auto one = inFreshProcess([&] { return measure(screen, 1); });
        report.add(fmt::format("building the {}", screen.name), one.build, 50, " ms");
        if (one.scrolls) {
            report.add("a frame while its list scrolls: median", one.median, 0.5, " ms",
                       fmt::format("{:.0f} points of list", one.contentLength));
            report.add("the 99th percentile", one.slow, 4, " ms");
        }
        if (screen.grows) {
            const auto ten = inFreshProcess([&] { return measure(screen, kMoreRows); });
            // For example, 20 ms with the usual rows and 50 ms with ten times as many give 2.5,
            // within the limit of 3.
            report.addRatio("building it with ten times the rows", ten.build, one.build, 3);
            // Without a list the baseline median would be 0, and the ratio would divide by it.
            if (one.scrolls) {
                report.addRatio(fmt::format("a scrolling frame of those ({:.0f} points): median", ten.contentLength),
                                ten.median, one.median, 3);
            }
        }
        addIdle(report, screen.name, inFreshProcess([&] { return idle(screen); }), kListIdleFrames);
    }
}

} // namespace bench
