#pragma once

#include "tables/Property.h"

#include <string>

namespace tables {

/// A passive skill of a hero. Despite the name it is unlocked by the tier's colour: skill n from colour n.
struct StarSkill {
    int star = 0; ///< Its number from 1, which is also its id among the hero's skill levels.
    std::string name;
    std::string starIcon;
    PropertyType type = proto::property::SOLIDER;
    int perLevel = 0;
    int describedPerLevel = 0;
    std::string prefix;

    Bonus getPropertyValue(int level) const {
        return {type, static_cast<double>(perLevel) * level, 0, prefix + std::to_string(describedPerLevel * level)};
    }
};

} // namespace tables
