#pragma once

#include <chrono>
#include <functional>

namespace devserver {

/// `time_since_epoch().count()` is the number that messages carry.
using Time = std::chrono::sys_time<std::chrono::milliseconds>;
using Clock = std::function<Time()>;

/// Days since the epoch: what a player may do so often a day counts from the day's start.
inline int dayOf(Time time) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time).time_since_epoch().count());
}

} // namespace devserver
