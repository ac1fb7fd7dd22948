#pragma once

#include "features/campaign/Progress.h"
#include "gui/Widget.h"

/// What the stage screen asks and announces.
namespace campaign {

/// Asks whether to go to the hidden stage, the merchant or the world boss that a step has found.
void offerDetour(Progress& progress, proto::pve::PVEEVENTTYPE found);

/// Asks for a rematch with the stage's boss or, when none is left, offers to buy new ones.
void atkBossEvent(Progress& progress);

/// After a first clearing: a chapter's awards, or else the sweep button flying to its place.
void showNextPage(gui::Widget& screen, const Progress& progress);

} // namespace campaign
