#pragma once

#include <cstddef>

#include "Report.h"
#include "support/Driver.h"

namespace bench {

struct Allocations {
    double framesWithAny = 0;
    std::size_t total = 0;
};

/// The allocations of the game's frames as it stands, once it has stood for `warmUpFrames`, in which every animation
/// has been seen. The server forgets the login, so as to have no news, and a frame with a message is not idle.
Allocations idleAllocations(support::Driver& player, int warmUpFrames, int frames);

/// The report's line of a screen's idle frames, `frames` of which were counted.
void reportIdle(Report& report, std::string_view screen, const Allocations& found, int frames);

} // namespace bench
