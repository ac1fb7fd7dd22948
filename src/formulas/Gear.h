#pragma once

#include "tables/Equipment.h"
#include "tables/Tables.h"

#include <cstdint>
#include <vector>

namespace formulas {

/// A piece of equipment that someone owns.
struct Piece {
    int templateId = 0;
    int grade = 0; ///< Its strengthening level.
};

/// The stats of a template, one for each attribute, in the order of its lines. Empty for an unknown template.
std::vector<tables::Bonus> getArmingAbilities(const tables::Tables& tables, int templateId);
/// The same with the strengthening added to the amounts; the texts stay those of the template.
std::vector<tables::Bonus> getUpArmingAbilities(const tables::Tables& tables, Piece piece);

/// The gold coins for strengthening a piece so many times. Like `saleValue`, 0 for an unknown template, and held at
/// the largest amount where it would pass it.
std::int64_t strengthenCost(const tables::Tables& tables, Piece piece, int steps);
/// The template's price and four fifths of the gold coins that went into the piece.
std::int64_t saleValue(const tables::Tables& tables, Piece piece);

/// Whether a hero could swap a worn piece for one of a higher quality. Strengthening is not compared.
bool isBetterGear(const tables::Equipment& candidate, const tables::Equipment& worn, int heroGrade, int heroClass);

} // namespace formulas
