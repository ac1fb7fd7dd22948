#pragma once

#include <chrono>

namespace platform {

/// The device's own time and time zone.
class WallClock {
public:
    using Time = std::chrono::sys_time<std::chrono::milliseconds>;

    virtual ~WallClock() = default;

    virtual Time now() const = 0;
    /// What to add to that moment to get the local calendar time.
    virtual std::chrono::seconds utcOffset(Time moment) const = 0;
};

} // namespace platform
