#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace proto::code {
enum TransCode : int;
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

    /// Rerolls the properties that are not locked; the roll waits beside them until it replaces them.
    void washProperties(player::Id weaponId, const std::vector<player::Id>& locked);
    void replaceProperties(player::Id weaponId);
    void washSkill(player::Id weaponId);
    void replaceSkill(player::Id weaponId);
    void upgradeProperties(player::Id weaponId);

    /// What a reply has changed in a weapon's record.
    enum class Change {
        Worn,
        Level,
        SkillLevel, ///< The twin consumed has gone from the list.
        PropertiesRolled,
        PropertiesReplaced,
        SkillRolled,
        SkillReplaced,
        PropertiesRaised,
    };
    /// A record has changed, or the twin it consumed has gone.
    base::Signal<player::Id, Change> changed;

private:
    void bindRefining();
    /// A request that names only the weapon.
    template <class Request>
    void sendFor(proto::code::TransCode code, player::Id weaponId);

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
