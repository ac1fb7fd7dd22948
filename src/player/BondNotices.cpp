/*
 * Collects a notice for each met bond that a hero or card has a part in, just after it was placed
 * or taken off. Both entry points rebuild the company in which the bond counts, then hand it to
 * one shared scan together with a test for which bonds concern that hero or card.
 */
#include "player/BondNotices.h"

#include <algorithm>

#include "formulas/Bonds.h"
#include "player/HeroStats.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"

namespace player {
namespace {

bool names(const std::vector<tables::Partner>& partners, int templateId) {
    return std::ranges::any_of(partners,
                               [=](const tables::Partner& partner) { return partner.templateId == templateId; });
}

template <class Concerns>
void addBonds(BondNotices& notices, const tables::Tables& tables, const std::vector<HeroPtr>& heroes,
              const formulas::Company& present, bool isActive, Concerns concerns) {
    for (const HeroPtr& hero : heroes) {
        const tables::HeroTemplate& kind = *tables.getGeneralDataByKey(hero->templateId);
        for (const tables::HeroBond& bond : kind.Fetters) {
            // A bond without a note is never announced, even when it is met.
            if (bond.note.empty() || !concerns(*hero, bond) || !formulas::isMet(bond, present)) continue;
            notices.push_back(
                {kind.name, tables.getGeneralUpQuarityDataInfoColorId(hero->soldiersGrade), bond.name(), isActive});
        }
    }
}

} // namespace

void addHeroBonds(BondNotices& notices, const Player& player, const HeroPtr& hero, int type, bool isPlaced) {
    auto heroes = player.formations.placedHeroes(type);
    auto present = company(player, type);
    // A hero taken off is already gone from the formation, so the bonds just broken would not
    // count as met. The local copies get the hero back, unless the formation still holds it, which
    // would count it twice.
    if (!isPlaced && !player.formations.isUpStateGeneral(hero->id, type)) {
        heroes.push_back(hero);
        present.heroes.push_back({hero->templateId, hero->star});
    }
    addBonds(notices, player.tables(), heroes, present, isPlaced, [&](const Card& owner, const tables::HeroBond& bond) {
        return owner.templateId == hero->templateId || names(bond.hreo_fetter, hero->templateId);
    });
}

void addCardBonds(BondNotices& notices, const Player& player, const PlayerSkillCard& card, int type, bool isPlaced) {
    auto present = company(player, type);
    // As with heroes, a removed card is put back into the copy so that its broken bonds still test
    // as met.
    if (!isPlaced) present.cards.push_back({card.templateId, card.star});
    addBonds(notices, player.tables(), player.formations.placedHeroes(type), present, isPlaced,
             [&](const Card&, const tables::HeroBond& bond) { return names(bond.skil_fetter, card.templateId); });
}

} // namespace player
