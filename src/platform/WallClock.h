#pragma once

#include <chrono>
#include <ctime>

namespace platform {

/// The device's own time and time zone.
class WallClock {
public:
    using Time = std::chrono::sys_time<std::chrono::milliseconds>;

    virtual ~WallClock() = default;

    virtual Time now() const = 0;
    /// What to add to that moment to get the local calendar time.
    virtual std::chrono::seconds utcOffset(Time moment) const = 0;
    /// The processor time that this process has used so far, which stands still while it waits.
    virtual std::chrono::milliseconds processorTime() const {
        return std::chrono::milliseconds(std::clock() * 1000 / CLOCKS_PER_SEC);
    }
};

} // namespace platform
