#pragma once

#include <cstddef>
#include <string_view>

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

/// Reports the frames of an idle screen that allocate, which should be none, out of `frames`.
void addIdle(Report& report, std::string_view screen, const Allocations& found, int frames);

} // namespace bench
