#pragma once

#include "base/Signal.h"

namespace equipment {

class Equipment;

/// What the guides may use of the worn equipment and the quick-equip popups: nothing else of them is theirs to read.
///
/// The quick-equip popup offers nothing while a guide runs: a piece granted then closes it. After a wear from the
/// popup it starts the first tier-advance guide when that is due (`startIfDue`), with the first skill-up guide to
/// follow, and empties the viewer's return stack.
namespace guide {

/// Raised when such a wear has started the first tier-advance guide; the guide brings the player to the hero book in
/// the city from here.
base::Signal<>& firstTierAdvanceStarted(Equipment& equipment);

} // namespace guide
} // namespace equipment
