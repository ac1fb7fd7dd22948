#pragma once

#include <functional>

#include "Samples.h"
#include "support/Driver.h"

namespace bench {

/// One frame, built for drawing but not rasterised.
inline double frameTime(support::Driver& driver) {
    return millisecondsOf([&] {
        driver.frames();
        driver.engine().buildFrame();
    });
}

/// A screen is built in the call that asks for it, or in one of the frames until it stands: the longest counts. The
/// median of five builds.
inline double buildTime(support::Driver& driver, const std::function<void()>& ask) {
    constexpr int kBuilds = 5;
    constexpr int kFramesToArrive = 120;
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        double longest = millisecondsOf(ask) + frameTime(driver);
        for (int frame = 0; frame < kFramesToArrive; ++frame) longest = std::max(longest, frameTime(driver));
        builds.add(longest);
    }
    return builds.median();
}

} // namespace bench
