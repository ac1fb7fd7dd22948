/*
 * Times the game from its start to the login scene and a bare window to its first screenshot, then
 * reports the ratio of the two medians. Each launch runs in a child process of its own, and the
 * two kinds alternate, so a slow spell of the machine falls on both.
 */
#include <thread>

#include "BareWindow.h"
#include "Benchmarks.h"
#include "Process.h"
#include "Samples.h"
#include "features/login/Login.h"
#include "support/Driver.h"

namespace bench {
namespace {

constexpr int kLaunches = 7;

double bareLaunch() {
    // Declared outside the timed work, so that closing the window is not measured.
    std::optional<BareWindow> window;
    return millisecondsOf([&] { window.emplace().screenshot(); });
}

/// Up to the first picture of the login scene. The frames before it are drawn, and paced, as a player's are.
double gameLaunch() {
    support::Driver driver([](std::string_view line) { fmt::print(stderr, "{}\n", line); });
    return millisecondsOf([&] {
        driver.launch();
        driver.engine().openWindow("", BareWindow::kSize);
        driver.waitUntil([&] {
            // Fixed before drawing, so that the sleep fills only what the screenshot leaves of the
            // frame.
            const auto due =
                std::chrono::steady_clock::now() + std::chrono::duration<float>(engine::Engine::kFrameTime);
            driver.engine().screenshot();
            if (driver.game().feature<login::Login>().isInLoginScene()) return true;
            std::this_thread::sleep_until(due);
            return false;
        });
    });
}

} // namespace

void measureLaunch(Report& report) {
    Samples game;
    Samples bare;
    for (int launch = 0; launch < kLaunches; ++launch) {
        game.add(inFreshProcess(gameLaunch));
        bare.add(inFreshProcess(bareLaunch));
    }
    report.addRatio("launch to the login scene, against a bare window", game.median(), bare.median(), 2.5);
}

} // namespace bench
