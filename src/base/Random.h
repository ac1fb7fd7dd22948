#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace base {

/// A small seeded generator (SplitMix64) that gives the same numbers everywhere. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A number from `low` up to, but not including, `high`.
    double uniform(double low = 0, double high = 1);
    bool chance(double probability) { return uniform() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) pick(List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[between(0, last)]);
        }
    }

private:
    std::uint64_t m_state;
};

} // namespace base
