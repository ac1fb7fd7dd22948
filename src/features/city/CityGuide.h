#pragma once

#include "features/city/Doors.h"
#include "gui/Widget.h"

namespace city {

class City;

/// What the guides may use of the city: nothing else of the city is theirs to read.
///
/// A target is empty while the city is not on screen. The city shuts its touch gate (`core::Guide::addGate`) while a
/// guide runs, and calls `core::Guide::screenReady` on every arrival and when its folding buttons have come to rest.
/// `City::arrived` tells of each arrival with its entry code, just before that call.
/// A level-up that opens the arena starts the arena's guide.
namespace guide {

using Target = gui::Ref<gui::Widget>;

Target building(const City& city, Building building);
/// Turns the city back to where it first opens, with the campaign's gate in front.
void turnToStart(City& city);

} // namespace guide
} // namespace city
