#pragma once

#include <cstdint>

#include "gui/Widget.h"

namespace formation {

class Formation;

/// What the guides may use of the formation screen: nothing else of it is theirs to read.
///
/// A target is empty while the screen is not open, and also while its mode is not the one named or is still moving in.
/// The screen shuts its touch gate (`core::Guide::addGate`) while a guide runs and calls `core::Guide::screenReady`
/// when it opens and whenever a mode has moved in. A drag step ends when the player's placements hear that the server
/// has taken the drop (`finishDragStep`).
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// In the overview.
Target adjustHeroesButton(const Formation& formation);
Target adjustCardsButton(const Formation& formation);
/// In the hero mode: the row of one of the player's heroes, and a cell from 1 to 9.
Target heroEntry(const Formation& formation, std::int64_t heroId);
Target cell(const Formation& formation, int number);
/// In either mode.
Target backButton(const Formation& formation);
/// The close and back buttons take no touch until `freeButtons`.
void holdButtons(Formation& formation);
void freeButtons(Formation& formation);

} // namespace guide
} // namespace formation
