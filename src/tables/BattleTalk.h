#pragma once

#include "tables/Json.h"

#include <string>
#include <vector>

namespace tables {

struct SpeechBubble {
    int delay = 0; ///< Seconds after the general was put on the field.
    std::string content;

    static SpeechBubble read(const Json& json) { return {json.get<int>("delay"), json.get<std::string>("content")}; }
};

/// What one general says by itself during a battle.
struct BattleTalk {
    int id = 0; ///< The general's `generalId`, taken positive: chapter, stage and speaker, as in 1 03 01.
    std::vector<SpeechBubble> lines;

    static BattleTalk read(const Json& json) { return {.lines = json.as<std::vector<SpeechBubble>>()}; }
};

} // namespace tables
