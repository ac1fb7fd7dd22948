/*
 * Members are built in the header's order, so tips exists before gifts takes it, and gifts before
 * daily and giftBoxes do.
 */
#include "features/activities/Rewards.h"

namespace activities {

Rewards::Rewards(core::Context& context, player::Player& player, city::City& city,
                 const prebattle::Prebattle& prebattle)
    : context(context),
      player(player),
      city(city),
      tips(context),
      gifts(context, player, city, prebattle, tips),
      daily(context, player, city, gifts),
      giftBoxes(context, gifts) {}

} // namespace activities
