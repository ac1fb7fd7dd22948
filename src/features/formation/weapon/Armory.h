#pragma once

#include <optional>

#include "base/Signal.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace formation {

/// The requests on the exclusive weapons and what their replies change in the player's weapons. Each reply updates
/// the records whether or not a screen is open; the screens redraw on the signals.
class Armory {
public:
    Armory(core::Context& context, player::Player& player);

    void equip(player::Id weaponId, int heroTemplateId);
    void upgrade(player::Id weaponId);
    /// Consumes the twin, whose record goes when the server agrees.
    void upgradeSkill(player::Id weaponId, player::Id consumeId);

    /// A record has changed, or has gone.
    base::Signal<player::Id> changed;

private:
    struct Wearing {
        player::Id weaponId = 0;
        int heroTemplateId = 0;
    };

    core::Context& m_context;
    player::Player& m_player;
    std::optional<Wearing> m_wearing;
    std::optional<player::Id> m_consumed;
    base::Connection m_onLogout;
};

} // namespace formation
