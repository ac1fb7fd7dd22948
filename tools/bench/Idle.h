#pragma once

#include <string_view>

#include "Report.h"
#include "support/counting/Allocations.h"

namespace bench {

using support::Allocations;
using support::idleAllocations;

/// A minute of frames: how long an idle screen is watched, after twice as long to settle.
constexpr int kIdleFrames = 3600;
constexpr int kWarmUpFrames = 2 * kIdleFrames;

/// Reports the frames of an idle screen that allocate, which should be none, out of `frames`.
void addIdle(Report& report, std::string_view screen, const Allocations& found, int frames);

} // namespace bench
