#pragma once

#include "base/Connection.h"
#include "features/inventory/bag/Bag.h"
#include "features/inventory/box/BoxView.h"
#include "features/inventory/exchange/Exchange.h"
#include "features/inventory/store/Stores.h"

namespace carddraw {
class CardDraw;
}
namespace login {
class Login;
}

namespace inventory {

/// The bag, the stores, the exchange, the treasure boxes and the card draw.
class Inventory {
public:
    Inventory(core::Context& context, player::Player& player, widgets::AwardToasts& toasts, city::City& city,
              login::Login& login, carddraw::CardDraw& cardDraw);

    Bag bag;
    Stores stores;
    Exchange exchange;
    BoxView boxes;

private:
    /// The device's reminder of the stores' next new goods, when the player's settings want it.
    void remindOfStoreRefresh(core::Context& context);

    base::Connection m_onReminders;
};

} // namespace inventory
