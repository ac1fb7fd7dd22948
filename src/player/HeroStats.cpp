/*
 * Turns the player's records into the plain input that the formulas take, and hands back their
 * results. heroState resolves the ids a hero carries into templates and adds the company when the
 * hero stands in the campaign formation. The fighting forces are built on it, hero by hero. No
 * result is kept here between calls, so a changed record counts at the next one.
 */
#include "player/HeroStats.h"

#include "base/Arithmetic.h"
#include "formulas/Attributes.h"
#include "player/Player.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"

namespace player {
namespace {

template <class Ptr>
std::vector<tables::Partner> partnersOf(const std::vector<Ptr>& cards) {
    std::vector<tables::Partner> partners;
    for (const auto& card : cards) partners.push_back({card->templateId, card->star});
    return partners;
}

} // namespace

formulas::HeroState heroState(const Player& player, const PlayerGeneralCard& hero) {
    formulas::HeroState state{hero.templateId, hero.grade, hero.star, hero.soldiersGrade, hero.skills};
    const auto& equipment = player.cards.equipment();
    for (const auto& [slot, id] : hero.armings) {
        // An id with no equipment record is skipped, so the state may list fewer pieces than the
        // hero has filled slots.
        if (const auto piece = equipment.find(id)) state.armings.push_back(piece->templateId);
    }
    for (const auto& [slot, id] : hero.newArmings) {
        if (const auto piece = equipment.find(id)) state.newArmings.push_back({piece->templateId, piece->grade});
    }
    for (const auto& weapon : player.weapons.heroWeaponList) {
        // An artifactId of 0 means that the hero wears no weapon.
        if (hero.artifactId == 0 || weapon.id != hero.artifactId) continue;
        // Properties of one type add up: 10 and 15 of the same type count as 25.
        for (const auto& property : weapon.properties) state.weapon[property.propertyType] += property.valueNormal;
    }
    // Both calls use the default type, so the bonds follow the campaign formation even when the
    // force is summed for heroes of another one.
    if (player.formations.isUpStateGeneral(hero.id)) state.company = company(player);
    return state;
}

formulas::Company company(const Player& player, int type) {
    return {partnersOf(player.formations.placedHeroes(type)), partnersOf(player.formations.placedSkillCards(type))};
}

std::int64_t getGeneralfFightingForce(const Player& player, const PlayerGeneralCard& hero) {
    return formulas::getGeneralfFightingForce(player.tables(), heroState(player, hero));
}

std::int64_t getTableGeneralFightingForce(const Player& player, const std::vector<HeroPtr>& heroes) {
    std::int64_t total = 0;
    for (const auto& hero : heroes) total = base::saturatingSum(total, getGeneralfFightingForce(player, *hero));
    return total;
}

std::int64_t getRoleFightingForcePve(const Player& player) {
    return getTableGeneralFightingForce(player, player.formations.placedHeroes());
}

// Returns the first piece that passes, in the order unwornClassGear lists them, which need not be
// the best. An id without an equipment record, as for an empty slot, gives null.
ArmingPtr getbetterUpArming(const Player& player, Id wornId, int heroGrade, int heroClass) {
    const auto worn = player.cards.equipment().find(wornId);
    if (!worn) return nullptr;
    // The written return type matters: by default the lambda would return a copy of the table row
    // instead of a reference to it.
    const auto templateOf = [&](const ArmingPtr& piece) -> const auto& {
        return *player.tables().getArmingDataByKey(piece->templateId);
    };
    for (const auto& piece : player.cards.unwornClassGear(templateOf(worn).type)) {
        if (formulas::isBetterGear(templateOf(piece), templateOf(worn), heroGrade, heroClass)) return piece;
    }
    return nullptr;
}

std::string getGeneralMainSkillDescrib(const Player& player, const PlayerGeneralCard& hero) {
    return getGeneralMainSkillDescribByTmpidAndLv(player, hero.templateId,
                                                  hero.skillLevel(PlayerGeneralCard::kMainSkill));
}

std::string getGeneralMainSkillDescribByTmpidAndLv(const Player& player, int templateId, int level) {
    const auto* kind = player.tables().getGeneralDataByKey(templateId);
    // An unknown template gives an empty text.
    return kind ? kind->uniqueSkillTip.text(level) : "";
}

} // namespace player
