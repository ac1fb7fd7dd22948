#pragma once

#include "support/Driver.h"

namespace bench {

/// The game, in the city of an account of level 30.
struct Player : support::Driver {
    Player() : Driver([](std::string_view line) { fmt::print(stderr, "{}\n", line); }) { logIn({.level = 30}); }
};

} // namespace bench
