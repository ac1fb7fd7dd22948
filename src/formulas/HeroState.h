#pragma once

#include "formulas/Bonds.h"
#include "formulas/Gear.h"
#include "formulas/SkillLevels.h"

#include <map>
#include <optional>
#include <vector>

namespace formulas {

/// Everything about an owned hero that its attributes depend on.
struct HeroState {
    int templateId = 0;
    int grade = 1; ///< The level.
    int star = 1;
    int soldiersGrade = 0;     ///< The tier.
    std::map<int, int> skills; ///< Levels by skill id.
    std::vector<int> armings;  ///< The templates of the pieces in its advance slots.
    std::vector<Piece> newArmings;
    /// What its exclusive weapon adds, summed by attribute number; numbers that are no attribute are ignored.
    std::map<int, double> weapon;
    /// The formation whose bonds count; nothing when the hero does not stand in it.
    std::optional<Company> company;

    int skillLevel(int skillId) const { return skillLevelIn(skills, skillId); }
};

} // namespace formulas
