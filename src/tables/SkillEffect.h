#pragma once

#include "tables/Json.h"

#include <string>
#include <vector>

namespace tables {

/// What a hero's main skill or a skill card does, as its text promises. Only a server acts on it. The skill's amount
/// is the number in that text: for a hero a percentage of its attack, for a card see `Action`.
struct SkillEffect {
    enum class Action {
        Damage, ///< Hit points taken from each target.
        Heal,   ///< Hit points given to each target.
        Buff,   ///< Only the buffs, whose size in percent is the amount.
        Rage,   ///< Rage given.
        Calm,   ///< Rage taken.
        Summon, ///< The hit points of the summoned `figure`.
        Revive  ///< The percentage of its hit points with which the target returns.
    };

    /// Who is touched, on the side that the skill acts on. Rows and columns are as the player sees them.
    enum class Area {
        Target,
        Row,    ///< The target's line from front to back, such as the cells 1, 4 and 7.
        Column, ///< The target's line from top to bottom, such as the cells 1, 2 and 3.
        All,
        Random, ///< `count` different units.
        Weakest ///< The `count` units with the lowest share of their hit points.
    };

    Action action = Action::Damage;
    Area area = Area::Target;
    int count = 1;
    std::vector<int> buffs; ///< Ids of `buffDataInfo`, put on each target.
    int rounds = 0;
    /// The size of buffs that come on top of the action; poison and burning deal this share of the hit each round.
    int percent = 0;
    std::string figure;

    static SkillEffect read(const Json& json);
};

} // namespace tables
