/*
 * Joins the hero templates with the player's own hero records to build the book's entries, and
 * derives the hints shown beside them. entryOf is the one place that fills an entry, both for the
 * full list and for a later refresh, so the two cannot drift apart. The dot, glow and potion rules
 * only read the player's state and spend nothing.
 */
#include "player/HeroBook.h"

#include <algorithm>
#include <tuple>

#include "formulas/Experience.h"
#include "player/Player.h"
#include "player/Upgrades.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace player {
namespace {

HeroBookInfo entryOf(const Player& player, const tables::HeroTemplate& kind, const PlayerGeneralCard* hero) {
    HeroBookInfo entry{.id = kind.id,
                       .tempId = kind.id,
                       .name = kind.name,
                       .patchMax = kind.patch,
                       .initStar = kind.initstar,
                       .headPic = kind.headPic,
                       .soldierType = kind.soldierType};
    // Without a record the entry keeps the template id as its id and zero for star, grade and
    // fragments, which marks it as not summoned.
    if (!hero) return entry;
    entry.id = hero->id;
    entry.patch = hero->patch;
    entry.star = hero->star;
    entry.grade = hero->grade;
    entry.soldiersGrade = hero->soldiersGrade;
    entry.isPlayData = hero->star != 0 || hero->patch >= kind.patch;
    entry.hasRecord = true;
    entry.inFormation = player.formations.isUpStateGeneral(hero->id);
    return entry;
}

// Tuples compare field by field in ascending order. The flags are inverted because false sorts
// before true, and the numbers are negated to put the larger first. The template id settles what
// is still equal.
auto sortKey(const HeroBookInfo& entry) {
    return std::make_tuple(!entry.isSummoned(), !entry.inFormation, -entry.grade, -entry.star, -entry.soldiersGrade,
                           !entry.isPlayData, -fragmentRatio(entry.patch, entry.patchMax), entry.tempId);
}

} // namespace

std::vector<HeroBookInfo> heroBookInfoList(const Player& player) {
    std::vector<HeroBookInfo> list;
    const auto heroes = player.cards.heroes().all();
    for (const tables::HeroTemplate& kind : player.tables().generalDataInfo()) {
        if (!kind.IsOpen) continue;
        const auto record = std::ranges::find(heroes, kind.id, &PlayerGeneralCard::templateId);
        list.push_back(entryOf(player, kind, record == heroes.end() ? nullptr : record->get()));
    }
    std::ranges::sort(list, {}, sortKey);
    return list;
}

// Leaves the entry where it stands in the list. After a change to a sorted field, such as the
// grade, the order is right again only once the list is rebuilt.
void refreshHeroBookInfo(const Player& player, HeroBookInfo& entry) {
    if (!entry.hasRecord) return;
    if (const auto hero = player.cards.heroes().find(entry.id)) {
        entry = entryOf(player, player.tables().generalDataInfo().at(hero->templateId), hero.get());
    }
}

std::vector<Id> summonedIds(const std::vector<HeroBookInfo>& list) {
    std::vector<Id> ids;
    for (const HeroBookInfo& entry : list) {
        if (entry.isSummoned()) ids.push_back(entry.id);
    }
    return ids;
}

bool canRaiseSkillOrTier(const Player& player, const PlayerGeneralCard& hero) {
    return hero.star != 0 && (canRaiseASkill(player, hero) || canAdvanceTier(player, hero));
}

bool isReadyToGrow(const Player& player, const PlayerGeneralCard& hero) {
    const auto* kind = player.tables().generalDataInfo().find(hero.templateId);
    // An unsummoned hero is measured against the template's fragment count, and one whose template
    // is not found is never ready. From the first star on, the star rule decides.
    if (hero.star == 0) return kind && hero.patch >= kind->patch;
    return isHeroCanUpStar(player, hero);
}

FragmentProgress fragmentProgress(const HeroBookInfo& entry) {
    if (!entry.hasRecord) return {"0/" + std::to_string(entry.patchMax), 0};
    if (entry.isSummoned()) return {std::to_string(entry.patch), 0};
    // Multiplies before dividing, since 30 / 80 would be 0 in integers: 30 of 80 gives 3000 / 80 =
    // 37. A surplus stops at 100, and a maximum of 0 gives 0 instead of a division by zero.
    const int percent = entry.patchMax > 0 ? std::min(100, 100 * entry.patch / entry.patchMax) : 0;
    return {std::to_string(entry.patch) + "/" + std::to_string(entry.patchMax), percent};
}

bool isPassiveSkillOpen(const Player& player, const PlayerGeneralCard& hero, int skill) {
    return player.tables().getGeneralUpQuarityDataInfoColorId(hero.soldiersGrade) >= skill;
}

int passiveSkillLevel(const Player& player, const PlayerGeneralCard& hero, int skill) {
    // A recorded level wins even if the tier would leave the skill locked.
    if (const auto found = hero.skills.find(skill); found != hero.skills.end()) return found->second;
    return isPassiveSkillOpen(player, hero, skill) ? 1 : 0;
}

bool isPassiveSkillDotLit(const Player& player, const PlayerGeneralCard& hero, int skill) {
    const std::int64_t level = hero.skillLevel(skill);
    // At level 5 the gold needed is 10 * 4 * 4 + 100 = 260. The level is held in 64 bits, so the
    // product is too.
    return isPassiveSkillOpen(player, hero, skill) && level < hero.grade &&
           player.member.gold >= 10 * (level - 1) * (level - 1) + 100;
}

bool isMainSkillDotLit(const Player& player, const PlayerGeneralCard& hero) {
    const int level = hero.skillLevel(PlayerGeneralCard::kMainSkill);
    return level < hero.grade && player.member.gold >= formulas::mainSkillCost(level) &&
           player.cards.items().contains(tables::item::kSkillStone) &&
           player.cards.itemCount(tables::item::kSkillStone) >= formulas::useStone(level);
}

bool hasSkillDot(const Player& player, const PlayerGeneralCard& hero) {
    for (int skill = 1; skill <= kPassiveSkills; ++skill) {
        if (isPassiveSkillDotLit(player, hero, skill)) return true;
    }
    return isMainSkillDotLit(player, hero);
}

std::int64_t expToPlayerLevel(const Player& player, const PlayerGeneralCard& hero) {
    return formulas::expHeroMayTake(player.tables(), {hero.grade, hero.exp}, player.member.grade);
}

// With 2500 needed, two potions of 1000 and one of 5000: three of the first are wanted but two
// held, so both go in and 500 remain. One of the second covers that, and the loop ends. A hero
// that needs nothing gets an empty list.
std::vector<tables::ItemCount> oneKeyPotions(const Player& player, const PlayerGeneralCard& hero) {
    std::vector<tables::ItemCount> potions;
    std::int64_t needed = expToPlayerLevel(player, hero);
    for (const int potion : tables::item::kExpPotions) {
        const auto* item = player.tables().getItemDataByKey(potion);
        const std::int64_t held = player.cards.itemCount(potion);
        if (!item || item->value <= 0 || needed <= 0 || !player.cards.items().contains(potion)) continue;
        // Rounds up, so a remainder takes one more potion: 2500 at 1000 each wants 3.
        const std::int64_t wanted = (needed + item->value - 1) / item->value;
        if (held >= wanted) {
            potions.push_back({potion, wanted});
            break;
        }
        if (held <= 0) continue;
        potions.push_back({potion, held});
        // Stays above zero, because fewer potions were held than the need calls for.
        needed -= held * item->value;
    }
    return potions;
}

} // namespace player
