#pragma once

#include "core/routes/Campaign.h"
#include "features/campaign/Campaign.h"
#include "support/Driver.h"

namespace bench {

/// The game, in the city of an account of level 30.
struct Player : support::Driver {
    Player() : Player({.level = 30}) {}
    explicit Player(const Account& account) : Driver([](std::string_view line) { fmt::print(stderr, "{}\n", line); }) {
        logIn(account);
    }

    void askForStage() { context().navigator.go(core::route::EnterStage{1, 1}); }
    bool isOnStage() { return static_cast<bool>(game().feature<campaign::Campaign>().stageScreen()); }
};

} // namespace bench
