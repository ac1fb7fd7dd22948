#pragma once

#include "features/battle/model/Kind.h"
#include "features/battle/model/Side.h"

namespace battle {

/// The player's choices that outlast a battle.
struct Preferences {
    bool isAuto = true; ///< The server plays the cards. Outlasts a logout too.
    int speedStep = 1;  ///< 1 to 3, as on the speed button.
};

/// What the field, the flow and the HUD of one battle share.
struct BattleState {
    Kind kind = Kind::Pve;
    bool isBeginFight = false; ///< It is played from a script, without the server.
    Side left;
    Side right;
    int roundNum = 1;   ///< Counted from 0 and shown plus one. It starts at 1 so that round 0 is a change.
    float defSpeed = 1; ///< The base of `nowSpeed`.
    float nowSpeed = 1; ///< Divides the durations that follow the battle's pace. The HUD's speed button changes it.

    Side& side(Camp camp) { return camp == Camp::Left ? left : right; }
    Camp campOf(std::int64_t roleId) const {
        if (roleId == left.roleID) return Camp::Left;
        return roleId == right.roleID ? Camp::Right : Camp::Other;
    }
    /// A duration at the battle's pace.
    float paced(float seconds) const { return seconds / nowSpeed; }
};

} // namespace battle
