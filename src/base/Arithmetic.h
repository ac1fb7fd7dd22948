#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace base {

/// Adds amounts that come from outside. Operands and result are held far enough within range that further sums and
/// differences of a few of them cannot overflow either.
constexpr std::int64_t saturatingSum(std::int64_t first, std::int64_t second) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 60;
    const auto limited = [](std::int64_t amount) { return std::clamp(amount, -kLimit, std::int64_t{kLimit}); };
    return limited(limited(first) + limited(second));
}

/// Wide enough for sums and products of a few 64-bit amounts.
using Wide = __int128;

/// A wide amount held at the ends of the 64-bit range.
constexpr std::int64_t saturated(Wide amount) {
    constexpr Wide kMost = std::numeric_limits<std::int64_t>::max();
    constexpr Wide kLeast = std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::clamp(amount, kLeast, kMost));
}

} // namespace base
