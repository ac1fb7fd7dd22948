#pragma once

#include "gui/Widget.h"

namespace challenges {

class Challenges;

/// What the guides may use of the challenge modes: nothing else of them is theirs to read.
///
/// A target is empty while its screen is not open. The arena screen shuts its touch gate (`core::Guide::addGate`)
/// while a guide runs and, as it enters, calls `core::Guide::continueGuide` when the last step found no widget.
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// From 1 to 3.
Target arenaChallengeButton(const Challenges& challenges, int opponent);
Target arenaStoreButton(const Challenges& challenges);
/// The OK of the popup that shows how far the best rank has risen.
Target rankUpOkButton(const Challenges& challenges);

} // namespace guide
} // namespace challenges
