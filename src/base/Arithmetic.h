#pragma once

#include <algorithm>
#include <cstdint>

namespace base {

/// Adds amounts that come from outside. Operands and result are held far enough within range that further sums and
/// differences of a few of them cannot overflow either.
constexpr std::int64_t saturatingSum(std::int64_t first, std::int64_t second) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 60;
    const auto limited = [](std::int64_t amount) { return std::clamp(amount, -kLimit, std::int64_t{kLimit}); };
    return limited(limited(first) + limited(second));
}

} // namespace base
