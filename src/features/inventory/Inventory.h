#pragma once

#include "features/inventory/bag/Bag.h"
#include "features/inventory/box/BoxView.h"
#include "features/inventory/exchange/Exchange.h"
#include "features/inventory/store/Stores.h"

namespace inventory {

/// The bag, the stores, the exchange, the treasure boxes and the card draw.
class Inventory {
public:
    Inventory(core::Context& context, player::Player& player, widgets::AwardToasts& toasts, city::City& city);

    Bag bag;
    Stores stores;
    Exchange exchange;
    BoxView boxes;
};

} // namespace inventory
