#pragma once

#include "devserver/battle/Army.h"
#include "devserver/campaign/StageRun.h"

namespace devserver {

/// The monsters behind a card at the stage's present step, their leader first. They are the same at every call, and
/// weak enough for heroes that have nothing but their level.
Army foesOf(const tables::Tables& tables, const StageRun& run, StageRun::Card card);

} // namespace devserver
