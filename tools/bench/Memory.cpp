/*
 * Follows the resident memory of the game over 50 rounds of play, and in another process over 50
 * rounds of opening screens, and reports the growth from round 5 to round 50. A third process
 * holds nothing but a bare window, whose memory is taken off the game's. Waiting goes through
 * playUntil, which advances the game by a second and draws, so pictures are loaded as they would
 * be in play.
 */
#include "BareWindow.h"
#include "Benchmarks.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/City.h"
#include "support/Engagements.h"
#include "support/Fights.h"
#include "support/Screens.h"

namespace bench {
namespace {

// Also the number of different battle seeds, so that every battle has been fought once when the
// early figure is taken.
constexpr int kEarlyRounds = 5;
constexpr int kRounds = 50;

struct Megabytes {
    double early = 0;
    double late = 0;
};

/// Draws once a second, which brings nearly every picture to the graphics driver.
void playUntil(Player& player, const std::function<bool()>& condition) {
    constexpr int kMostSeconds = 600;
    // The condition is not asked before the first second, so at least one second is played and
    // drawn. The helper look depends on this: its condition holds from the start.
    for (int second = 0; second == 0 || !condition(); ++second) {
        if (second == kMostSeconds) throw base::Failure("a round does not end");
        player.wait(1);
        player.engine().draw();
    }
}

void look(Player& player) {
    playUntil(player, [] { return true; });
}

void playRound(Player& player, int round) {
    player.askForStage();
    playUntil(player, [&] { return player.isOnStage(); });
    support::openPrebattle(player);
    look(player);

    prebattle::Prebattle& prebattle = support::prebattleOf(player);
    // Rounds 1 to 5 use the seeds 1, 2, 3, 4 and 0, and round 6 starts again at 1. Later rounds
    // thus bring no new battle whose pictures could pass for growth.
    battle::Setup setup = support::seededBattle(player, round % kEarlyRounds);
    // Gives the pre-battle screen the result that the wait below looks for.
    setup.onFinish = [&](bool won) { prebattle.showResult(won); };
    support::startBattle(player, std::move(setup));
    playUntil(player, [&] { return static_cast<bool>(prebattle.battleResult()); });
    look(player);

    player.context().navigator.go(core::route::City{.throughLoadingScene = true});
    look(player);
    look(player);
    // Both message logs are emptied every round, or they would pile up and count as growth of the
    // game.
    player.socket().sent().clear();
    player.socket().received().clear();
}

/// The stand-in server is in the same process, and counts.
Megabytes gameMemory() {
    Player player;
    player.engine().openWindow("", BareWindow::kSize);
    Megabytes resident;
    // Each round overwrites one of the two figures, so early ends with the value of round 5 and
    // late with that of round 50.
    for (int round = 1; round <= kRounds; ++round) {
        playRound(player, round);
        (round <= kEarlyRounds ? resident.early : resident.late) = residentMegabytes();
    }
    return resident;
}

/// A round opens every screen of the table once, each from a city of its own, as a player who comes back to the city
/// between them would find it.
Megabytes screensMemory() {
    Player player({.level = 80});
    player.engine().openWindow("", BareWindow::kSize);
    Megabytes resident;
    for (int round = 1; round <= kRounds; ++round) {
        for (const auto& screen : support::screenCases()) {
            support::openScreen(player, screen);
            look(player);
            player.changeScene();
            player.context().navigator.go(core::route::City{});
            look(player);
        }
        player.socket().sent().clear();
        player.socket().received().clear();
        (round <= kEarlyRounds ? resident.early : resident.late) = residentMegabytes();
    }
    return resident;
}

double bareMemory() {
    BareWindow window;
    // The window is still open when the memory is read.
    window.screenshot();
    return residentMegabytes();
}

} // namespace

void measureMemory(Report& report) {
    const auto [early, late] = inFreshProcess(gameMemory);
    const double bare = inFreshProcess(bareMemory);
    const auto [screensEarly, screensLate] = inFreshProcess(screensMemory);
    // 202 MB after 200 is a growth of 1 %.
    report.add("growth of the resident memory from 5 to 50 rounds through every screen",
               100 * (screensLate / screensEarly - 1), 2, " %",
               fmt::format("{:.0f} MB after {:.0f}", screensLate, screensEarly));
    report.add("growth of the resident memory from round 5 to round 50", 100 * (late / early - 1), 5, " %",
               fmt::format("{:.0f} MB after {:.0f}", late, early));
    report.add("resident memory over a bare window's", late - bare, 200, " MB",
               fmt::format("the window: {:.0f} MB", bare));
}

} // namespace bench
