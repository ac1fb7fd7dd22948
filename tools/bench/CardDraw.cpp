/*
 * Times the building of the card-draw altar, and counts the frames that allocate while it stands
 * with the result of a draw. Each measurement makes its own Drawer, who is given silver before the
 * altar is asked for.
 */
#include "features/carddraw/CardDraw.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Player.h"
#include "Process.h"
#include "Samples.h"
#include "core/routes/Inventory.h"
#include "devserver/account/Grant.h"
#include "features/carddraw/altar/DrawCardTags.h"
#include "features/carddraw/altar/DrawCardView.h"
#include "player/Player.h"

namespace bench {
namespace {

// At 60 frames a second: 60 * 60.
constexpr int kMinute = 3600; ///< In frames.

/// Rich enough for any draw.
struct Drawer : Player {
    Drawer() {
        devserver::Grant grant(server().context(), account());
        grant.add(proto::award::SILVER, 100000000);
        // The grant changes the server's account; the push tells the client, and the frames let it
        // take the news in.
        grant.push(socket().session());
        frames(3);
    }

    carddraw::CardDraw& cardDraw() { return game().feature<carddraw::CardDraw>(); }
};

double altarBuild() {
    Drawer player;
    const double time = buildTime(player, [&] { player.context().navigator.go(core::route::CardDraw{}); });
    if (!player.cardDraw().altar()) throw base::Failure("the altar does not open");
    return time;
}

/// Over a minute of the altar standing in its result view with the ten prizes of a draw laid out, after the reveal.
double idleAllocations() {
    Drawer player;
    player.context().navigator.go(core::route::CardDraw{});
    // Stops as soon as the altar stands, or after 60 frames.
    for (int frame = 0; frame < 60 && !player.cardDraw().altar(); ++frame) frameTime(player);
    player.cardDraw().curType = 4;
    player.cardDraw().ChooseCrad(4);
    for (int frame = 0; frame < kMinute; ++frame) frameTime(player);
    // An altar still revealing its cards would be animated, not idle, so its frames must not be
    // counted.
    if (!player.cardDraw().altar() || player.cardDraw().altar()->isRevealing())
        throw base::Failure("the ten-draw does not end");
    // The minute run above was the settling time, so no warm-up is asked for here.
    return support::idleAllocations(player, 0, kMinute).framesWithAny;
}

} // namespace

void measureCardDraw(Report& report) {
    report.add("building the altar", inFreshProcess(altarBuild), 50, " ms");
    report.add("frames of the altar after a ten-draw that allocate", inFreshProcess(idleAllocations), 0, "");
}

} // namespace bench
