/*
 * Takes the time and the zone offset from the operating system.
 */
#include "platform/desktop/SystemClock.h"

#include <ctime>

namespace platform {

using namespace std::chrono;

WallClock::Time SystemClock::now() const {
    return floor<milliseconds>(system_clock::now());
}

seconds SystemClock::utcOffset(Time moment) const {
    const std::time_t time = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    // The offset is the one in force at that moment, daylight saving included, or 0 if the
    // conversion fails.
    return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

} // namespace platform
