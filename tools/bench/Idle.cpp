#include "Idle.h"

#include "Builds.h"
#include "Process.h"

namespace bench {

Allocations idleAllocations(support::Driver& player, int warmUpFrames, int frames) {
    player.socket().session().logIn(0);
    for (int done = 0; done < warmUpFrames; ++done) frameTime(player);
    const auto traffic = [&] {
        return player.socket().sent().frames().size() + player.socket().received().frames().size();
    };
    Allocations found;
    for (int done = 0; done < frames; ++done) {
        const std::size_t messages = traffic();
        const std::size_t before = allocationCount();
        frameTime(player);
        const std::size_t made = traffic() == messages ? allocationCount() - before : 0;
        found.framesWithAny += made > 0;
        found.total += made;
    }
    return found;
}

void reportIdle(Report& report, std::string_view screen, const Allocations& found, int frames) {
    report.add(fmt::format("frames of the idle {} that allocate", screen), found.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", found.total, frames));
}

} // namespace bench
