#pragma once

#include "gui/Widget.h"

namespace campaign {

class Campaign;

/// What the guides may use of the campaign's screens: nothing else of the campaign is theirs to read.
///
/// A target is empty while its screen is not open. The chapter map and the stage screen shut their touch gates
/// (`core::Guide::addGate`) while a guide runs. `core::Guide::screenReady` is called when a page of the chapter map has
/// come to rest, when the stage screen is entered with no card showing and a step waits, and when the event popup
/// opens; `continueGuide` once a card has turned up and waits for its tap. Winning the stage that the hero's first
/// level-up follows starts that guide (`startIfDue`) and returns to the city.
namespace guide {

using Target = gui::Ref<gui::Widget>;

/// On the stage screen: the button that explores on, and the card that has turned up.
Target exploreButton(const Campaign& campaign);
Target eventCard(const Campaign& campaign);
/// The part of the event popup that closes it when the event has no choices.
Target eventContinueArea(const Campaign& campaign);

} // namespace guide
} // namespace campaign
