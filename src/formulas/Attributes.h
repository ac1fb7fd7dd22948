#pragma once

#include "formulas/HeroState.h"

#include <cstdint>
#include <map>
#include <vector>

namespace formulas {

/// A whole number for each of the attribute types, 0 where nothing contributes.
using Attributes = std::map<tables::PropertyType, std::int64_t>;

/// A hero of an unknown template has 0 everywhere.
Attributes getGeneralAbilities(const tables::Tables& tables, const HeroState& hero);
/// The attributes after the next tier advance, which consumes what is in the advance slots.
Attributes getNextsoldiersGradeAddValue(const tables::Tables& tables, const HeroState& hero);
/// What the next level adds to the base formula alone, cut to one decimal; that can come out a tenth low.
double getNextGradeAddValue(const tables::Tables& tables, const HeroState& hero, tables::PropertyType type);

/// The bonuses of the star-ups that a hero has passed, summed by attribute.
struct StarAttributes {
    std::map<tables::PropertyType, int> flat;
    std::map<tables::PropertyType, int> percent; ///< Whole percents.
};
StarAttributes getGeneralStarAttribute(const tables::Tables& tables, const HeroState& hero);

std::int64_t fightingForce(const Attributes& attributes, int grade, int mainSkillLevel);
std::int64_t getGeneralfFightingForce(const tables::Tables& tables, const HeroState& hero);

} // namespace formulas
