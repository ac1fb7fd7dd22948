/*
 * Times the full bag, the city store, the box screen and the older item popup, and counts the
 * allocations of each while idle. Every screen has an opening function that first takes away what
 * stands, so it serves both buildTime, which calls it five times, and the idle run, which calls it
 * once. The results of the idle runs come back as an Idle, each from a fresh process with its own
 * Player.
 */
#include "features/inventory/Inventory.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "Samples.h"
#include "devserver/state.pb.h"
#include "features/inventory/bag/BagPopView.h"
#include "features/inventory/bag/ItembagPage.h"
#include "features/inventory/box/BoxScreen.h"
#include "features/inventory/store/ShopView.h"
#include "support/Screens.h"

namespace bench {
namespace {

// The bag is filled in the edit callback, as part of making the player, so it is full before any
// screen is asked for.
struct Player : bench::Player {
    Player()
        : bench::Player({.level = 30,
                         .edit = [this](auto& account) { support::fillBag(tables(), account, support::kFullBag); }}) {}

    bool isBagOpen() { return static_cast<bool>(game().feature<inventory::Inventory>().bag.page()); }
    void openBag() {
        // Hides the bag left by the build before and runs a frame, so that the route has to build
        // it again. All of this falls within the measured time.
        game().feature<inventory::Inventory>().bag.hideFun();
        frames();
        context().navigator.go(core::route::Bag{});
    }
};

double bagBuild() {
    Player player;
    const double time = buildTime(player, [&] { player.openBag(); });
    if (!player.isBagOpen()) throw base::Failure("the bag does not open");
    return time;
}

// Carries the number of cells back from the child process together with the allocations, as one
// result. Only the bag sets it; for the other screens it stays 0.
struct Idle : Allocations {
    std::size_t cells = 0;
};

Idle idleBag() {
    Player player;
    player.openBag();
    // The braces fill the Allocations part alone.
    Idle idle{idleAllocations(player, kWarmUpFrames, kIdleFrames)};
    // Read after the idle frames, when the page has had ample time to fill.
    idle.cells = player.game().feature<inventory::Inventory>().bag.page()->curItemData().size();
    return idle;
}

/// The city store with as many goods as a store lists.
void openStore(Player& player) {
    // The same pattern as openBag: away with the old panel, a frame, then the route.
    player.game().feature<inventory::Inventory>().stores.panel().remove();
    player.frames();
    player.context().navigator.go(core::route::Store{});
}

double storeBuild() {
    Player player;
    const double time = buildTime(player, [&] { openStore(player); });
    if (!player.game().feature<inventory::Inventory>().stores.panel()) throw base::Failure("the store does not open");
    return time;
}

Idle idleStore() {
    Player player;
    openStore(player);
    // Here too the Allocations become the base part of the Idle.
    return {idleAllocations(player, kWarmUpFrames, kIdleFrames)};
}

/// Every kind of box that there is, 99 of each.
void openBoxes(Player& player) {
    player.game().feature<inventory::Inventory>().boxes.screen().remove();
    player.frames();
    player.context().navigator.go(core::route::BoxScreen{});
}

double boxScreenBuild() {
    Player player;
    const double time = buildTime(player, [&] { openBoxes(player); });
    const auto screen = player.game().feature<inventory::Inventory>().boxes.screen();
    // A screen that stands without rows counts as a failure, since filling the rows is part of
    // what is timed.
    if (!screen || screen->rows().empty()) throw base::Failure("the box screen does not fill");
    return time;
}

/// After the richest box has been opened, its ten goods out.
Idle idleBoxScreen() {
    Player player;
    openBoxes(player);
    // Lets the screen come up before it is fetched and used.
    player.frames();
    const auto screen = player.game().feature<inventory::Inventory>().boxes.screen();
    // The box must be selected before openBox, which takes no argument.
    screen->select(986);
    screen->openBox();
    player.wait(3);
    // The count must match exactly: with fewer goods out, the row in the report would describe a
    // lighter screen than it names.
    if (screen->prizes().size() != inventory::BoxScreen::kMostPrizes) throw base::Failure("the box shows no goods");
    return {idleAllocations(player, kWarmUpFrames, kIdleFrames)};
}

void openPopView(Player& player) {
    // This popup is opened by a call on the bag and not by a route; the bag page itself need not
    // be open.
    auto& bag = player.game().feature<inventory::Inventory>().bag;
    bag.popView().remove();
    player.frames();
    bag.bagPopView(201);
}

double popViewBuild() {
    Player player;
    return buildTime(player, [&] { openPopView(player); });
}

Idle idlePopView() {
    Player player;
    openPopView(player);
    return {idleAllocations(player, kWarmUpFrames, kIdleFrames)};
}

} // namespace

void measureBag(Report& report) {
    // Measured before the building although it is reported after it, because the row for the
    // building needs the number of cells for its note.
    const Idle idle = inFreshProcess(idleBag);
    report.add("building the full bag", inFreshProcess(bagBuild), 50, " ms", fmt::format("{} cells", idle.cells));
    report.add("frames of the idle bag that allocate", idle.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", idle.total, kIdleFrames));
    const Idle store = inFreshProcess(idleStore);
    report.add("building the city store with six goods", inFreshProcess(storeBuild), 50, " ms");
    report.add("frames of the idle store that allocate", store.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", store.total, kIdleFrames));
    const Idle boxes = inFreshProcess(idleBoxScreen);
    report.add("building the box screen with every kind of box", inFreshProcess(boxScreenBuild), 50, " ms");
    report.add("frames of the idle box screen with ten goods out that allocate", boxes.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", boxes.total, kIdleFrames));
    const Idle pop = inFreshProcess(idlePopView);
    report.add("building the older item popup", inFreshProcess(popViewBuild), 50, " ms");
    report.add("frames of the idle item popup that allocate", pop.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", pop.total, kIdleFrames));
}

} // namespace bench
