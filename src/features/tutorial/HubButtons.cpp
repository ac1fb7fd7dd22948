/*
 * Needs two runs when the buttons are folded: the first unfolds them and returns false, a later
 * one guides the tap.
 */
#include "features/tutorial/HubButtons.h"

#include "features/city/CityGuide.h"

namespace tutorial {

bool tapHubButton(GuideManager& manager, city::City& city, int tag) {
    const auto button = city::guide::overlayButton(city, tag);
    if (!button) return false;
    if (!city::guide::areButtonsUnfolded(city)) {
        city::guide::unfoldButtons(city);
        return false;
    }
    return manager.createGuide(button);
}

} // namespace tutorial
