#pragma once

#include <map>

namespace formulas {

/// The level of a skill among a hero's levels by skill id. A skill that was never raised is at level 1.
inline int skillLevelIn(const std::map<int, int>& levels, int skillId) {
    const auto found = levels.find(skillId);
    return found != levels.end() ? found->second : 1;
}

} // namespace formulas
