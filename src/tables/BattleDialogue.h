#pragma once

#include "tables/Json.h"

#include <cstdint>
#include <string>

namespace tables {

/// One line that a general says in a battle.
struct BattleDialogue {
    int id = 0;
    int nextId = 0;             ///< 0 ends the chain.
    bool isNpc = false;         ///< The speaker is found by `generalId`; otherwise by `generalPic` and `camp`.
    std::int64_t generalId = 0; ///< A unit id.
    std::string generalPic;
    int camp = 0;        ///< 1 the player's side, -1 the enemy's.
    bool isAuto = false; ///< Beware: true waits for a tap; false also closes by itself.
    std::string msg;

    static BattleDialogue read(const Json& json);
};

} // namespace tables
