#pragma once

#include "base/Connection.h"
#include "core/routes/Inventory.h"
#include "engine/Ref.h"

namespace carddraw {
class CardDraw;
}
namespace core {
struct Context;
}
namespace player {
class Player;
}
namespace widgets {
class MyPanel;
}

namespace inventory {

/// Diamonds for gold coins or for stamina, at a price that climbs with each purchase of the day. Gold bought while the
/// altar is open is shown on the altar.
class Exchange {
public:
    Exchange(core::Context& context, player::Player& player, carddraw::CardDraw& cardDraw);

    /// Empty while the exchange is not open.
    engine::Ref<widgets::MyPanel> panel() const;
    /// The diamonds that the next purchase costs.
    int price(bool forGold) const;

private:
    void create(const core::route::Exchange& route);
    void flushAll();
    void buyEvent();
    int usesLeft() const;
    void showGoldOnAltar();

    core::Context& m_context;
    player::Player& m_player;
    carddraw::CardDraw& m_cardDraw;
    bool m_showBool = true; ///< Gold coins, else stamina.
    engine::Ref<widgets::MyPanel> m_panel;
    base::Connection m_goldArrives;
};

} // namespace inventory
