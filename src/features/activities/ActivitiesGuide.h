#pragma once

#include <functional>

#include "base/Connection.h"
#include "gui/Widget.h"

namespace activities {

class Rewards;

/// What the guides may use of the activities and their rewards: nothing else of them is theirs to read.
///
/// A target is empty while its screen is not open. The daily tasks panel shuts its touch gate (`core::Guide::addGate`)
/// while a guide runs, for both of its pages; it calls `core::Guide::screenReady` when it opens and whenever a page
/// comes to the front, the activity list's answer calls `continueGuide` while a step waits, and the achievements page
/// calls `screenReady` each time it has drawn its list or a row.
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// The daily tasks panel.
Target dailyTasksPanel(const Rewards& rewards);
/// The panel's close button, which a guide fires to close it.
Target dailyTasksClose(const Rewards& rewards);
/// The activity page's claim of a reached tier, while that page is in front.
Target tierClaimButton(const Rewards& rewards);
/// The side button that brings the achievements page to the front.
Target achievementsPageButton(const Rewards& rewards);
/// While the achievements page is in front and has drawn its list: the claim of the row named "taskId_type".
Target achievementClaim(const Rewards& rewards, int taskId, int type);
/// The achievements page is in front and has drawn its list from a held task list.
bool achievementsListed(const Rewards& rewards);
/// The tiers of the activity points have come from the server.
bool hasActivityTiers(const Rewards& rewards);
/// A tier of the activity points can be claimed.
bool hasClaimableTier(const Rewards& rewards);
/// Runs `then` each time the tiers of the activity points come.
base::Connection whenActivityTiersCome(Rewards& rewards, std::function<void()> then);

} // namespace guide
} // namespace activities
