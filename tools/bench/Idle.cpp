/*
 * Adds one row with an idle screen's allocating frames, and the total allocations as its note.
 */
#include "Idle.h"

namespace bench {

void addIdle(Report& report, std::string_view screen, const Allocations& found, int frames) {
    report.add(fmt::format("frames of the idle {} that allocate", screen), found.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", found.total, frames));
}

} // namespace bench
