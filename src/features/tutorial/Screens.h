#pragma once

#include "gui/Widget.h"

namespace campaign {
class Campaign;
}
namespace city {
class City;
}
namespace login {
class Login;
}
namespace player {
class Player;
}
namespace prebattle {
class Prebattle;
}

namespace tutorial {

/// All that the guides know of the other features' screens. A widget is empty while its screen is not open, or not at
/// rest in the view that shows it.
struct Screens {
    using Target = gui::Ref<gui::Widget>;

    player::Player& player;
    prebattle::Prebattle& prebattle;
    city::City& city;
    login::Login& login;
    campaign::Campaign& campaign;

    Target campaignBuilding() const;
    /// Brings the campaign building into sight and has it lead to the tutorial's stage.
    void faceCampaignBuilding() const;
    void closeNaming() const;

    Target exploreButton() const;
    Target eventCard() const;
    Target eventContinueArea() const;

    Target attackButton() const;
    Target adjustCardsButton() const;
    Target cardCaseBackButton() const;
    /// In the list of the player's skill cards.
    Target cardEntry(std::int64_t cardId) const;
    Target cardSlot(int slot) const;
    /// Only cards of this template can be dragged, and only onto this slot.
    void restrictCardCase(int templateId, int slot) const;
    void freeCardCase() const;

    Target resultOkButton() const;
};

} // namespace tutorial
