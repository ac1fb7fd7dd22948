/*
 * Declares the WallClock that reads the operating system's time and zone.
 */
#pragma once

#include "platform/WallClock.h"

namespace platform {

class SystemClock : public WallClock {
public:
    Time now() const override;
    std::chrono::seconds utcOffset(Time moment) const override;
};

} // namespace platform
