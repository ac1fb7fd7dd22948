#pragma once

#include "features/tutorial/GuideManager.h"

namespace city {
class City;
}

namespace tutorial {

/// Has the player tap a button of the city's overlay, unfolding the corner's buttons first; waits while there is none.
bool tapHubButton(GuideManager& manager, city::City& city, int tag);

} // namespace tutorial
