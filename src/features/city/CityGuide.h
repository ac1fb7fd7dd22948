#pragma once

#include <functional>

#include "base/Connection.h"
#include "features/city/Doors.h"
#include "gui/Widget.h"

namespace city {

class City;

/// What the guides may use of the city: nothing else of the city is theirs to read.
///
/// A target is empty while the city is not on screen. The city shuts its touch gate (`core::Guide::addGate`) while a
/// guide runs, and calls `core::Guide::screenReady` on every arrival and when its folding buttons have come to rest.
/// `City::arrived` tells of each arrival with its entry code, just before that call.
/// A level-up that opens the arena starts the arena's guide; one that reaches level 10 asks `offerSkillCardGuide`.
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// Whether the city is the scene shown.
bool isShown(const City& city);
Target building(const City& city, Building building);
/// Turns the city back to where it first opens, with the campaign's gate in front.
void turnToStart(City& city);

/// A button of the overlay, by the tag of its row in rightBtnDataInfo.
Target overlayButton(const City& city, int tag);
/// Whether the feature buttons of the bottom right corner are unfolded and at rest.
bool areButtonsUnfolded(const City& city);
/// Taps the toggle of that group unless it is unfolded or unfolding; the group calls `core::Guide::screenReady` when it
/// has come to rest.
void unfoldButtons(City& city);

/// Reaching level 10 asks `isDue`; when it answers true, the level-up shows the notice of the skill-card guide in place
/// of a new-function popup, and its acceptance calls `accepted`.
base::Connection offerSkillCardGuide(City& city, std::function<bool()> isDue, std::function<void()> accepted);

} // namespace guide
} // namespace city
