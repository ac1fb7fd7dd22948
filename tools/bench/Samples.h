/*
 * Times a piece of work with a steady clock, and keeps samples in order so that medians and
 * percentiles can be read by index.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

template <class Work>
double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Samples {
public:
    void add(double value) { m_sorted.insert(std::ranges::upper_bound(m_sorted, value), value); }
    // The index is rounded down: with 600 samples the 99th percentile is at index 593 and the
    // median at 299, the lower of the two middle ones. Without samples it throws.
    double percentile(std::size_t percent) const { return m_sorted.at((m_sorted.size() - 1) * percent / 100); }
    double median() const { return percentile(50); }
    std::size_t count() const { return m_sorted.size(); }

private:
    std::vector<double> m_sorted;
};

} // namespace bench
