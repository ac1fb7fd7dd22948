#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Polls like a frame loop until the condition holds. False when ten seconds were not enough.
template <class Poll, class Condition>
[[nodiscard]] bool pollUntil(Poll poll, Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (poll(), !condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace support
