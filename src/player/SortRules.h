#pragma once

#include <tuple>

#include "player/Records.h"

/// The orders in which the formation screens list what the player owns.
namespace player {

inline bool formationSortRuleForHeor(const HeroPtr& first, const HeroPtr& second) {
    return std::tie(second->grade, second->star, second->soldiersGrade, first->templateId) <
           std::tie(first->grade, first->star, first->soldiersGrade, second->templateId);
}

inline bool formationSortRuleForSkill(const ArmingPtr& first, const ArmingPtr& second) {
    return std::tie(second->star, first->templateId, first->id) < std::tie(first->star, second->templateId, second->id);
}

} // namespace player
