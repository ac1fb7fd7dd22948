#pragma once

#include <functional>
#include <optional>

#include "features/battle/field/Roster.h"
#include "features/battle/model/BattleState.h"

namespace core {
struct Context;
}
namespace player {
class Player;
}

namespace battle {

/// All that the HUD may ask of its battle. What it refers to lives as long as the scene.
struct HudHost {
    core::Context& context;
    const player::Player& player;
    Preferences& preferences;
    BattleState& state;
    const Roster& roster;

    // The three answers to a card offer.
    std::function<void()> sendReady; ///< With `preferences.isAuto`: the server plays the round.
    std::function<void()> sendPass;
    /// `cell` counts both camps: 1 to 9 on the left, 10 to 18 on the right.
    std::function<void(UnitId card, std::optional<int> cell)> sendUseCard;

    /// Leaves the battle by the way that its mode has given.
    std::function<void()> quit;
};

} // namespace battle
