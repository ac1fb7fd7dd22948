#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <map>

namespace formulas {

/// The level of a skill among a hero's levels by skill id. A skill that was never raised is at level 1.
inline int skillLevelIn(const std::map<int, int>& levels, int skillId) {
    const auto found = levels.find(skillId);
    return found != levels.end() ? found->second : 1;
}

/// The main skill's stones for leaving each level from 1 to 90; none is asked for yet.
constexpr std::array<int, 90> g_useStone{};

constexpr int useStone(int level) {
    return level >= 1 && level <= static_cast<int>(g_useStone.size()) ? g_useStone[level - 1] : 0;
}

/// The gold that raising the main skill from this level costs.
inline std::int64_t mainSkillCost(int level) {
    return static_cast<std::int64_t>(std::floor(std::pow(level, 2.55) + 50));
}

/// The same for a passive skill; one that the hero's record has no level for costs 50.
inline std::int64_t passiveSkillCost(int level, bool hasEntry = true) {
    return hasEntry ? static_cast<std::int64_t>(std::floor(std::pow(level, 2.3) + 25)) : 50;
}

} // namespace formulas
