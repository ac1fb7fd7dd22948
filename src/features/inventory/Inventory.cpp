#include "features/inventory/Inventory.h"

#include "features/city/City.h"

namespace inventory {

Inventory::Inventory(core::Context& context, player::Player& player, widgets::AwardToasts& toasts, city::City& city)
    : bag(context, player, toasts),
      stores(context, player, toasts, city.news),
      exchange(context, player),
      boxes(context, player, city) {}

} // namespace inventory
