#pragma once

#include <chrono>
#include <functional>

namespace devserver {

/// `time_since_epoch().count()` is the number that messages carry.
using Time = std::chrono::sys_time<std::chrono::milliseconds>;
using Clock = std::function<Time()>;

} // namespace devserver
