#pragma once

#include <cstdint>

#include "gui/Widget.h"

namespace prebattle {

class Prebattle;

/// What the guides may use of the pre-battle and result screens: nothing else of them is theirs to read.
///
/// A target is empty while its screen is not open, and one of the pre-battle screen also while its view is not the one
/// named or is still moving in. The pre-battle screen shuts its touch gate (`core::Guide::addGate`) while a guide runs
/// and calls `core::Guide::screenReady` when it opens and whenever a view has moved in; the result screen calls it when
/// its buttons wake. Opening a campaign battle starts the second hero's guide (`startIfDue`). A drag step ends when the
/// player's placements hear that the server has taken the drop (`finishDragStep`).
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// In the face-off view.
Target attackButton(const Prebattle& prebattle);
Target adjustCardsButton(const Prebattle& prebattle);
Target adjustTeamButton(const Prebattle& prebattle);

/// In the team view: its back button, the row of one of the player's heroes, and one of the player's cells from 1 to 9.
Target teamBackButton(const Prebattle& prebattle);
Target heroEntry(const Prebattle& prebattle, std::int64_t heroId);
Target ownCell(const Prebattle& prebattle, int cell);
/// Only heroes of this template can be dragged, and only onto this cell; the close, back and tab buttons are off.
void restrictTeam(Prebattle& prebattle, int templateId, int cell);
void freeTeam(Prebattle& prebattle);

/// In the card case.
Target cardCaseBackButton(const Prebattle& prebattle);
/// The row of one of the player's skill cards.
Target cardEntry(const Prebattle& prebattle, std::int64_t cardId);
/// From 1.
Target cardSlot(const Prebattle& prebattle, int slot);
/// Only cards of this template can be dragged, and only onto this slot; the rest of the case stays still.
void restrictCardCase(Prebattle& prebattle, int templateId, int slot);
void freeCardCase(Prebattle& prebattle);

/// On the result screen.
Target resultOkButton(const Prebattle& prebattle);

} // namespace guide
} // namespace prebattle
