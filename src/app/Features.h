#pragma once

#include "core/Context.h"
#include "features/battle/Battles.h"
#include "features/campaign/Campaign.h"
#include "features/city/City.h"
#include "features/login/Login.h"
#include "features/prebattle/Prebattle.h"
#include "features/tutorial/Tutorial.h"
#include "player/Player.h"
#include "widgets/AwardToasts.h"

namespace app {

/// The game's features, a line each. One binds its handlers, routes and signals as it is constructed, and may use
/// those above it.
struct Features {
    explicit Features(core::Context& context) : context(context) {}

    core::Context& context;
    player::Player player{context};
    widgets::AwardToasts awardToasts{context, player};
    battle::Battles battles{context, player};
    prebattle::Prebattle prebattle{context, player, battles.award};
    city::City city{context, player};
    login::Login login{context, player, [this](auto onEnd) { battles.playOpeningBattle(std::move(onEnd)); }};
    campaign::Campaign campaign{context, player, battles, prebattle, city};
    tutorial::Tutorial tutorial{context, {player, prebattle, city, login, campaign}};
};

} // namespace app
