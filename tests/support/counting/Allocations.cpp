#include "Allocations.h"

#include <cstdlib>
#include <new>

#include "support/Driver.h"

// Every form of the single-object operator new and delete goes to malloc and free, so that they stay paired however
// the standard library mixes them; the sanitizers' allocator stays beneath and still sees every block. The array and
// aligned forms keep their own allocator, and are not counted.

namespace {

thread_local std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    ++allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}

// Not inlined, or GCC takes them for a `free` of what `new` gave.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept {
    std::free(memory);
}

namespace support {

std::size_t allocationCount() {
    return allocations;
}

Allocations idleAllocations(Driver& player, int warmUpFrames, int frames) {
    const auto step = [&] {
        player.frames();
        player.engine().buildFrame();
    };
    player.socket().session().logIn(0);
    for (int done = 0; done < warmUpFrames; ++done) step();
    const auto traffic = [&] {
        return player.socket().sent().frames().size() + player.socket().received().frames().size();
    };
    Allocations found;
    for (int done = 0; done < frames; ++done) {
        const std::size_t messages = traffic();
        const std::size_t before = allocationCount();
        step();
        const std::size_t made = traffic() == messages ? allocationCount() - before : 0;
        found.framesWithAny += made > 0;
        found.total += made;
    }
    return found;
}

} // namespace support
