#pragma once

#include "devserver/battle/Army.h"
#include "devserver/campaign/StageRun.h"

namespace devserver {

/// The monsters behind a card at the stage's present step, their leader first. They are the same at every call. They
/// grow with the stage's level faster than bare heroes do, so that past the first chapters a player needs the gear,
/// skills and cards that the campaign pays for. Against heroes of the stage's level, on auto, they stand at least three
/// rounds. The tutorial's stay as they were.
Army foesOf(const tables::Tables& tables, const StageRun& run, StageRun::Card card);

} // namespace devserver
