#pragma once

#include "base/Connection.h"
#include "core/routes/Inventory.h"
#include "engine/Ref.h"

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

/// Diamonds for gold coins or for stamina, at a price that climbs with each purchase of the day.
class Exchange {
public:
    Exchange(core::Context& context, player::Player& player);

    /// Empty while the exchange is not open.
    engine::Ref<widgets::MyPanel> panel() const;
    /// The diamonds that the next purchase costs.
    int price(bool forGold) const;

private:
    void create(const core::route::Exchange& route);
    void flushAll();
    void buyEvent();
    int usesLeft() const;

    core::Context& m_context;
    player::Player& m_player;
    bool m_showBool = true; ///< Gold coins, else stamina.
    engine::Ref<widgets::MyPanel> m_panel;
};

} // namespace inventory
