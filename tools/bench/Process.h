#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "support/counting/Allocations.h"

namespace bench {

using support::allocationCount;
double residentMegabytes();

/// Runs `fill` in a child process and copies what it wrote to `result` back. Throws when the child fails.
void fillInChild(void* result, std::size_t size, const std::function<void()>& fill);

/// Every measurement has a process of its own, so that none finds the graphics driver loaded or the heap grown.
template <class Measure>
auto inFreshProcess(Measure measure) {
    std::invoke_result_t<Measure> result{};
    static_assert(std::is_trivially_copyable_v<decltype(result)>);
    fillInChild(&result, sizeof result, [&] { result = measure(); });
    return result;
}

} // namespace bench
