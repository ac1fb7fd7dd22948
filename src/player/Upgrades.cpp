/*
 * Answers whether a hero or skill card can take its next step, by comparing the player's holdings
 * with the tables. Nothing is spent or changed here. The public checks are built on a few helpers:
 * holdsItems and holdsAll test costs, nextAdvanceOf finds the coming tier, and hasTierGear serves
 * both gear questions. A step that the tables do not list comes back as a null pointer and is
 * answered with a refusal.
 */
#include "player/Upgrades.h"

#include <algorithm>
#include <cmath>

#include "player/HeroStats.h"
#include "player/Player.h"
#include "tables/CommonSettings.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/StarUp.h"
#include "tables/Tables.h"
#include "tables/TierTable.h"

namespace player {
namespace {

// An item with count 0 passes without a look at the stock, and an empty list passes as a whole.
bool holdsItems(const Player& player, std::span<const tables::ItemCount> items) {
    return std::ranges::all_of(
        items, [&](const auto& item) { return item.count == 0 || player.cards.itemCount(item.id) >= item.count; });
}

const tables::HeroTemplate& templateOf(const Player& player, const PlayerGeneralCard& hero) {
    return player.tables().generalDataInfo().at(hero.templateId);
}

// Null means that the hero stands at the highest tier or that its template lists no advance to the
// next one.
const tables::TierAdvance* nextAdvanceOf(const Player& player, const PlayerGeneralCard& hero) {
    const bool isAtTop = hero.soldiersGrade >= player.tables().generalUpQuarityDataInfo().max();
    return isAtTop ? nullptr : templateOf(player, hero).advanceTo(hero.soldiersGrade + 1);
}

// A filled slot needs a piece better than the one worn. For an empty slot any unworn piece will do
// that the hero's level opens and its class can wear.
bool hasGearForSlot(const Player& player, const PlayerGeneralCard& hero, int slot) {
    const int heroClass = templateOf(player, hero).soldierType;
    if (hero.newArmings.contains(slot))
        return getbetterUpArming(player, hero.newArmings.at(slot), hero.grade, heroClass) != nullptr;
    return std::ranges::any_of(player.cards.unwornClassGear(slot), [&](const ArmingPtr& piece) {
        const auto& gear = player.tables().equipDataInfo().at(piece->templateId);
        return gear.openGrade <= hero.grade && gear.fits(heroClass);
    });
}

bool hasTierGear(const Player& player, const PlayerGeneralCard& hero) {
    const auto* advance = nextAdvanceOf(player, hero);
    if (!advance) return false;
    for (int slot = 1; const int templateId : advance->equipWear) {
        const auto* gear = player.tables().getArmingDataByKey(templateId);
        // The slot is counted up in the first operand, which is evaluated for each piece. Behind
        // one of the other tests it would be skipped at times, and later pieces would be matched
        // with the wrong slot.
        if (hero.armings.contains(slot++) || !gear || gear->openGrade > hero.grade) continue;
        if (!player.cards.unwornOfTemplate(templateId).empty()) return true;
        // The test for an empty recipe is needed because holdsAll is true for an empty list, which
        // would make a piece without a recipe look free to make.
        if (!gear->synthesis.empty() && holdsAll(player, gear->synthesis)) return true;
    }
    return false;
}

} // namespace

bool IsItemOK(const Player& player, const tables::Award& material) {
    return player.getByTypeAndKey(material.type, material.subValue) >= material.value;
}

bool holdsAll(const Player& player, std::span<const tables::Award> materials) {
    return std::ranges::all_of(materials, [&](const auto& material) { return IsItemOK(player, material); });
}

bool isHeroCanUpStar(const Player& player, const PlayerGeneralCard& hero) {
    const auto* gate = player.tables().upStarConditon().find(hero.star);
    const auto* steps = player.tables().generalUpStarInfo().find(hero.templateId);
    const auto* step = steps ? steps->stepFrom(hero.star) : nullptr;
    // The pointers are tested first, since the later conditions dereference them. A missing gate
    // or step, as at the top star, ends the evaluation with false.
    return gate && step && hero.grade >= gate->needLv && player.member.gold >= gate->gold &&
           holdsItems(player, step->needItem) && hero.patch >= step->fragment;
}

// The first failing check decides the answer, so a hero short of both gold and level is refused
// for Gold. Pieces are checked by slot alone: with three pieces listed, slots 1 to 3 must all be
// filled.
TierRefusal tierAdvanceRefusal(const Player& player, const PlayerGeneralCard& hero) {
    const auto* advance = nextAdvanceOf(player, hero);
    if (!advance) return TierRefusal::Top;
    for (int slot = 1; slot <= std::ssize(advance->equipWear); ++slot) {
        if (!hero.armings.contains(slot)) return TierRefusal::Pieces;
    }
    if (!holdsAll(player, advance->use)) return TierRefusal::Materials;
    // Gold and level stand in the row of the tier being left, pieces and materials in the advance
    // to the next. Going from tier 3 to 4 reads row 3 here but advanceTo(4) above. The row exists
    // below the maximum, which nextAdvanceOf has already checked.
    const tables::Tier& tier = player.tables().generalUpQuarityDataInfo().row(hero.soldiersGrade);
    if (player.member.gold < tier.needGold) return TierRefusal::Gold;
    if (hero.grade < tier.nextGrage) return TierRefusal::Level;
    return TierRefusal::None;
}

bool canAdvanceTier(const Player& player, const PlayerGeneralCard& hero) {
    return tierAdvanceRefusal(player, hero) == TierRefusal::None;
}

bool canRaiseASkill(const Player& player, const PlayerGeneralCard& hero) {
    const auto gold = static_cast<double>(player.member.gold);
    // The hero's tier decides how many of the numbered skills are considered, and none may pass
    // the hero's level. Leaving skill level 5 costs 10 * 4 * 4 + 100 = 260 gold. The arithmetic is
    // in double, so high levels do not overflow an int.
    for (int skill = 1; skill <= player.tables().getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade); ++skill) {
        const double level = hero.skillLevel(skill);
        if (level < hero.grade && gold >= 10 * (level - 1) * (level - 1) + 100) return true;
    }
    const int level = hero.skillLevel(PlayerGeneralCard::kMainSkill);
    // The main skill has its own price in gold and stones. At level 10 that is floor(630.96 + 10)
    // = 640 gold and 10 / 2 + 1 = 6 stones. The integer division makes levels 10 and 11 need the
    // same number of stones.
    return level < hero.grade && gold >= std::floor(std::pow(level, 2.8) + 10) &&
           player.cards.itemCount(tables::item::kSkillStone) >= level / 2 + 1;
}

bool canImproveGear(const Player& player, const PlayerGeneralCard& hero) {
    for (int slot = 1; slot <= tables::kGearSlotCount; ++slot) {
        if (hasGearForSlot(player, hero, slot)) return true;
    }
    return hasTierGear(player, hero);
}

bool canMakeTierGear(const Player& player, const PlayerGeneralCard& hero) {
    return hasTierGear(player, hero);
}

bool isSkillCardCanUpStar(const Player& player, const PlayerSkillCard& card) {
    const auto* kind = player.tables().getSkillCardDataByKey(card.templateId);
    // An unknown template and a star without a further step both end in null here, and so in
    // false.
    const auto* step = kind ? kind->starStepFrom(card.star) : nullptr;
    return step && card.grade >= step->quality && card.patch >= step->fragment &&
           (step->diamond == 0 || player.member.getDiamond() >= step->diamond) && holdsItems(player, step->item) &&
           player.member.gold >= step->gold;
}

bool canRaiseGrade(const Player& player, const PlayerSkillCard& card) {
    const auto* kind = player.tables().getSkillCardDataByKey(card.templateId);
    // The last stair has nothing above it: with six stairs, grades 1 to 4 pass. The signed size
    // matters for an empty list, where an unsigned size minus one would wrap round. This check
    // must stay ahead of the grade lookup below, whose result is dereferenced directly.
    if (!kind || card.star == 0 || card.grade <= 0 || card.grade >= std::ssize(kind->Stairs) - 1) return false;
    const auto neededLevel = player.tables().commonalityConfig().getUpGrad(card.grade);
    const auto& cost = kind->grade(card.grade)->upUse;
    // A grade without a listed cost cannot be raised; holdsAll alone would accept the empty list.
    return neededLevel && player.member.grade >= *neededLevel && !cost.empty() && holdsAll(player, cost);
}

} // namespace player
