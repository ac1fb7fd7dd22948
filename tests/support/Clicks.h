/*
 * Counts how often the configured click sound plays while a given action runs, by listening to the
 * audio engine's signal.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/audio/Audio.h"
#include "support/Driver.h"
#include "tables/MusicConfig.h"
#include "tables/Tables.h"

namespace support {

/// The click sounds that `act` plays.
inline int clicksOf(Driver& driver, const std::function<void()>& act) {
    int clicks = 0;
    const auto counting = driver.engine().audio().effectPlayed.connect(
        [&](std::string_view path) { clicks += path == driver.tables().musicEffecConfig().clickBtnMusic; });
    // Sounds that start after `act` returns are not counted.
    act();
    return clicks;
}

} // namespace support
