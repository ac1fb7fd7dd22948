/*
 * Decides whether bonds are active by comparing the partners they want with a formation's heroes
 * and cards. Both kinds of bond go through the same list check.
 */
#include "formulas/Bonds.h"

#include <algorithm>

namespace formulas {

using tables::Partner;

// An empty `wanted` list is met by anyone, so a bond that names only heroes asks nothing of the
// cards.
bool isGeneralOneFetter(std::span<const Partner> wanted, std::span<const Partner> present) {
    return std::ranges::all_of(wanted, [present](const Partner& partner) {
        const auto found = std::ranges::find(present, partner.templateId, &Partner::templateId);
        return found != present.end() && found->star >= partner.star;
    });
}

bool isMet(const tables::HeroBond& bond, const Company& company) {
    return isGeneralOneFetter(bond.hreo_fetter, company.heroes) && isGeneralOneFetter(bond.skil_fetter, company.cards);
}

bool isMet(const tables::CardBond& bond, const Company& company) {
    return isGeneralOneFetter(bond.hero_fetter, company.heroes) && isGeneralOneFetter(bond.skil_fetter, company.cards);
}

std::map<int, bool> isSkillOpenFetter(const tables::SkillCard& card, int star, const Company& company) {
    std::map<int, bool> states;
    if (star < 1) return states;
    // Index 0 is skipped. Unlisted bonds get no entry, so callers can tell them from inactive
    // ones, which are false.
    for (int index = 1; index < std::ssize(card.Star); ++index) {
        if (card.Star[index].isListed) states[index] = isMet(card.Star[index], company);
    }
    return states;
}

} // namespace formulas
