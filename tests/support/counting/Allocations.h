#pragma once

#include <cstddef>

namespace support {

class Driver;

/// The calls of operator new that this thread has made, in a program that links the counting library.
std::size_t allocationCount();

struct Allocations {
    double framesWithAny = 0;
    std::size_t total = 0;
};

/// The allocations of the game's frames, built for drawing but not rasterised, as it stands, once it has stood for
/// `warmUpFrames`, in which every animation has been seen. The server forgets the login, so as to have no news, and a
/// frame with a message is not idle.
Allocations idleAllocations(Driver& player, int warmUpFrames, int frames);

} // namespace support
