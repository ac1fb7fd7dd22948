#pragma once

#include <memory>
#include <optional>

#include "base/Signal.h"
#include "engine/Ref.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace heroes {
class Heroes;
}
namespace obtain {
class Obtain;
}
namespace tables {
struct Equipment;
}

namespace equipment {

class NewArmingView;
class ArmingStrengthenView;
class OneKeyView;

/// What the heroes wear. It serves the worn equipment popup of a hero's slot, sends the wear, take-off and
/// strengthening requests and applies their replies, whoever sent them, to the player's records before any screen
/// hears of them. A piece goes into a filled slot in two steps: the worn one comes off, and only its reply sends the
/// wear request.
class Equipment {
public:
    Equipment(core::Context& context, player::Player& player, heroes::Heroes& heroes, obtain::Obtain& obtain);
    ~Equipment();

    /// Over the running scene; nothing happens while one is open.
    void openWornEquipment(player::Id heroId, int slot);
    void openStrengthen(player::Id pieceId);
    /// Empty unless it is open.
    engine::Ref<NewArmingView> wornView() const;
    engine::Ref<ArmingStrengthenView> strengthenView() const;
    /// The quick-equip popup, which offers each piece granted to a hero of the campaign formation.
    OneKeyView& oneKeyView() { return *m_oneKey; }
    const OneKeyView& oneKeyView() const { return *m_oneKey; }

    void sendEquip(player::Id heroId, player::Id pieceId);
    /// With a piece to wear once the reply is in, or none.
    void sendUnequip(player::Id heroId, player::Id pieceId, std::optional<player::Id> thenWear);
    void sendStrengthen(player::Id pieceId, int count);

    /// After a record has changed: the hero whose slots or attributes may read differently.
    base::Signal<player::Id> heroChanged;
    /// A piece of either kind has been put on that hero, after the hero detail and the tier-up screens have heard of
    /// it; the quick-equip popup goes on from here (`OneKeyView::revaddArming`).
    base::Signal<player::Id, player::Id> worn;
    /// A piece has taken its new strengthening level.
    base::Signal<player::Id> strengthened;

private:
    /// Gives the piece that state and its template; null, and a warning, when the hero or the piece is unknown.
    const tables::Equipment* changePiece(player::Id heroId, player::Id pieceId, int state);
    void equipped(player::Id heroId, player::Id pieceId);
    void unequipped(player::Id heroId, player::Id pieceId);
    void closeWornView();
    /// The hero detail's slots and, for its hero, its attributes.
    void redrawDetail(player::Id heroId);

    core::Context& m_context;
    player::Player& m_player;
    heroes::Heroes& m_heroes;
    engine::Ref<NewArmingView> m_worn;
    engine::Ref<ArmingStrengthenView> m_strengthen;
    std::optional<player::Id> m_isSendArmingId;
    base::Connection m_onLogout;
    std::unique_ptr<OneKeyView> m_oneKey;
};

} // namespace equipment
