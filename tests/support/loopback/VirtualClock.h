#pragma once

#include "platform/WallClock.h"

namespace support {

/// Stands still until it is moved. It starts on Wednesday 2025-06-11 at 10:00 local time, eight hours east of UTC.
class VirtualClock : public platform::WallClock {
public:
    Time now() const override { return std::chrono::floor<std::chrono::milliseconds>(m_now); }
    std::chrono::seconds utcOffset(Time) const override { return m_utcOffset; }
    /// A game that runs all the time.
    std::chrono::milliseconds processorTime() const override { return now().time_since_epoch(); }

    void advance(std::chrono::duration<double> time) { m_now += std::chrono::round<std::chrono::microseconds>(time); }
    void set(Time now) { m_now = now; }
    /// As when the device moves to another time zone.
    void setUtcOffset(std::chrono::seconds offset) { m_utcOffset = offset; }

private:
    std::chrono::seconds m_utcOffset = std::chrono::hours(8);

    std::chrono::sys_time<std::chrono::microseconds> m_now =
        std::chrono::sys_days(std::chrono::year(2025) / 6 / 11) + std::chrono::hours(2);
};

} // namespace support
