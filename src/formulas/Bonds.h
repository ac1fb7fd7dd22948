#pragma once

#include "tables/HeroBond.h"
#include "tables/SkillCard.h"

#include <map>
#include <span>
#include <vector>

namespace formulas {

/// Who stands in one formation and its card case. Temporary records and mere fragments are left out.
struct Company {
    std::vector<tables::Partner> heroes;
    std::vector<tables::Partner> cards;
};

/// Whether everyone wanted is present with at least that star. Of several of one template only the first counts.
bool isGeneralOneFetter(std::span<const tables::Partner> wanted, std::span<const tables::Partner> present);

/// Whether the bond's partners are there. That its own hero stands with them is the caller's to check.
bool isMet(const tables::HeroBond& bond, const Company& company);
bool isMet(const tables::CardBond& bond, const Company& company);

/// For each of a card's bonds 1 to 5, whether it is active. Empty for a card that is not composed yet.
std::map<int, bool> isSkillOpenFetter(const tables::SkillCard& card, int star, const Company& company);

} // namespace formulas
