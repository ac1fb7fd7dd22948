/*
 * Builds the fighters and hand cards that a battle starts with, from the game's tables and an
 * account's state. armyOf walks a formation and its card case, passing each hero to heroFighter
 * and each card to handCard. Foes come from the fixed list kMonsters instead: monsterFighter
 * scales an entry by level and strength, and foeFighter takes that result and makes it last
 * longer. Heroes and monsters both get their hit points from setBody and so start unhurt.
 */
#include "devserver/battle/Roster.h"

#include <algorithm>
#include <array>

#include "base/Failure.h"
#include "devserver/Refusal.h"
#include "devserver/account/Holdings.h"
#include "formulas/Attributes.h"
#include "formulas/CardCost.h"
#include "protocol/general.pb.h"
#include "tables/BuffVisual.h"
#include "tables/HeroClass.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/SkillPresentation.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace tables::presentation;
using Area = tables::SkillEffect::Area;
using Role = tables::HeroClass::Role;

constexpr int kWarriorClass = 2;
constexpr int kMarksmanClass = 3;
// A monster of this class fights with magic; monsterFighter makes one of any other class physical.
constexpr int kMageClass = 5;
/// A skill that hits few must hit harder to be worth its rage.
constexpr double kMonsterSpecialOnOne = 170;
// Half the figure for one target, so two targets together come to the same sum and three to half
// as much again. It goes with every area but Target.
constexpr double kMonsterSpecialOnMany = 85;
/// What a foe gains on a bare monster of its level, by level; see foeFighter.
constexpr double kFoeMightPerLevel = 0.015;
constexpr double kFoeBulk = 2.5;
// Raises hit points at no cost in attack: at level 20 they are multiplied by 2.5 + 20 * 0.025 = 3.
constexpr double kFoeBulkPerLevel = 0.025;
/// A foe trades attack for as many times the hit points: it is about as hard to beat, and the battle lasts longer.
/// Heroes outgrow their level more the further they are, so the trade grows with the level.
constexpr double kFoeStand = 1.4;
// At level 20 the trade is 1.4 + 20 * 0.015 = 1.7: attack is divided by it and hit points are
// multiplied by it.
constexpr double kFoeStandPerLevel = 0.015;

struct Monster {
    std::string_view figure;
    std::string_view name;
    int heroClass;
    int plain;
    int special;
    Area area;
    double bulk; ///< More hit points for less attack.
    // 0 means none: the special then keeps an effect that consists of its area alone.
    int buff = 0;
};

// The figure is the key that monsterFighter searches by, and the first match wins, so each must be
// unique.
constexpr std::array kMonsters{
    Monster{"kulou", "骷髅剑士", kWarriorClass, kMonsterMelee, kMonsterRageMelee, Area::Target, 1},
    Monster{"kulougongshou", "骷髅弓手", kMarksmanClass, kPlainBow, kMonsterRageSpit, Area::Target, 0.8},
    Monster{"niutouguai", "牛头怪", kWarriorClass, kMonsterMelee, kMonsterRageMelee, Area::Target, 1.2},
    Monster{"duyanjuren", "独眼巨人", kWarriorClass, kMonsterMelee, kMonsterRageColumn, Area::Column, 1.3},
    Monster{"yingshenyao", "鹰身女妖", kMageClass, kMonsterBolt, kMonsterRageColumn, Area::Column, 0.8},
    Monster{"shenv", "蛇女", kMageClass, kMonsterSpit, kMonsterRageSpit, Area::Target, 0.9, tables::buff::kPoison},
    Monster{"diyuquan", "地狱犬", kWarriorClass, kMonsterMelee, kMonsterRageMelee, Area::Target, 1,
            tables::buff::kBurning},
    Monster{"banrenma", "半人马", kMarksmanClass, kPlainBow, kMonsterRageColumn, Area::Column, 1},
    Monster{"yangnan", "羊男", kMageClass, kMonsterBolt, kMonsterRageAll, Area::All, 0.9},
    Monster{"youhun", "幽魂", kMageClass, kMonsterBolt, kMonsterRageAll, Area::All, 0.8},
    Monster{"haiyao", "海妖", kMageClass, kMonsterBolt, kMonsterRageAll, Area::All, 0.9},
    Monster{"shiguai", "石怪", kWarriorClass, kMonsterMelee, kMonsterRageMelee, Area::Target, 1.4, tables::buff::kStun},
};

// Any role other than Warrior and Archer attacks with magic.
int plainAttackOf(Role role) {
    if (role == Role::Warrior) return kPlainMelee;
    return role == Role::Archer ? kPlainBow : kPlainMagic;
}

// Reads fighter.isPhysical, so that must be set before the call. Hit points lose their fraction
// but never fall below 1, so nobody enters a battle dead.
void setBody(Fighter& fighter, int level, double hitPoints) {
    fighter.unit.set_generaltype(fighter.isPhysical ? proto::general::PHY : proto::general::MGC);
    fighter.unit.set_generalgrade(level);
    fighter.unit.set_maxhp(std::max(1, static_cast<int>(hitPoints)));
    fighter.unit.set_currhp(fighter.unit.maxhp());
}

// Sums two sources of bonus. Each star step already passed counts, so a card of 3 stars adds the
// steps from 1 and from 2, and one of 1 star adds none; the first missing step ends the sum. Then
// come the bonds that the company fulfils, where `bond` is an index into card.Star.
int bonusPercent(const tables::SkillCard& card, int star, const formulas::Company& company) {
    int bonus = 0;
    for (int passed = 1; passed < star && card.starStepFrom(passed); ++passed)
        bonus += card.starStepFrom(passed)->bonus;
    for (const auto& [bond, isActive] : formulas::isSkillOpenFetter(card, star, company)) {
        if (isActive) bonus += card.Star[bond].bonus;
    }
    return bonus;
}

} // namespace

// Takes the numbers from the computed attributes and the looks from the template. The unit's id
// stays unset, since a template does not tell which of an account's heroes this is; armyOf fills
// it in.
Fighter heroFighter(const tables::Tables& tables, const formulas::HeroState& hero, int cell) {
    using namespace proto::property;
    const tables::HeroTemplate& kind = tables.generalDataInfo().at(hero.templateId);
    const tables::HeroClass& heroClass = tables.soldierTypeDataInfo().at(kind.soldierType);
    const auto attributes = formulas::getGeneralAbilities(tables, hero);
    const auto value = [&](PropertyType type) { return static_cast<double>(attributes.at(type)); };

    // Attack is the higher of the two kinds, whatever the class, while isPhysical follows the
    // class alone.
    Fighter fighter{
        .cell = cell,
        .isPhysical = heroClass.isPhysical(),
        .attack = std::max(value(PHY_ATK), value(MGC_ATK)),
        .physicalDefence = value(PHY_DEF),
        .magicDefence = value(MGC_DEF),
        .crit = value(CRIT_FACTOR),
        .parry = value(PARRY_FACTOR),
        .rebound = value(REBOUND_FACTOR),
        .speed = value(SPEED),
        .plain = {plainAttackOf(heroClass.responseType)},
        .special = {kind.id, kind.effect, kind.uniqueSkillTip.amount(hero.skillLevel(tables::kMainSkillId))}};
    // Has to follow the initializer above, because it reads isPhysical.
    setBody(fighter, hero.grade, value(SOLIDER));
    fighter.unit.set_generalid(kind.id);
    fighter.unit.set_pic(kind.headPic);
    fighter.unit.set_name(kind.name);
    fighter.unit.set_soldierstype(kind.soldierType);
    fighter.unit.set_soldiersgrade(hero.soldiersGrade);
    fighter.unit.set_star(hero.star);
    fighter.unit.set_initstar(kind.initstar);
    fighter.unit.set_initmp(static_cast<int>(value(INIT_ANGER)));
    return fighter;
}

// Strength scales attack and hit points alike, whereas bulk shifts weight between them and leaves
// their product unchanged. At level 10 and strength 1, a bulk of 1.2 turns 80 attack and 380 hit
// points into about 67 and 456.
Fighter monsterFighter(std::string_view figure, int level, int cell, double strength) {
    const auto* kind = std::ranges::find(kMonsters, figure, &Monster::figure);
    if (kind == kMonsters.end()) throw base::Failure("no monster has the figure " + std::string(figure));

    Skill special{
        kind->special, {.area = kind->area}, kind->area == Area::Target ? kMonsterSpecialOnOne : kMonsterSpecialOnMany};
    // This replaces the whole effect, including the area set above. The entries of kMonsters that
    // carry a buff all have Area::Target.
    if (kind->buff != 0) special.effect = {.buffs = {kind->buff}, .rounds = 1, .percent = 20};
    const double grade = level;
    Fighter fighter{.cell = cell,
                    .isPhysical = kind->heroClass != kMageClass,
                    .attack = (10 + 7 * grade) * strength / kind->bulk,
                    .physicalDefence = grade,
                    .magicDefence = grade,
                    .speed = 3,
                    .plain = {kind->plain},
                    .special = special};
    setBody(fighter, level, (80 + 30 * grade) * strength * kind->bulk);
    fighter.unit.set_pic(std::string(kind->figure));
    fighter.unit.set_name(std::string(kind->name));
    fighter.unit.set_soldierstype(kind->heroClass);
    fighter.unit.set_star(1);
    fighter.unit.set_initstar(1);
    return fighter;
}

// The might goes in through the strength, so it raises attack and hit points before the trade. For
// a bulk of 1 at level 20 and strength 1, might is 1.3 and monsterFighter gives about 195 attack
// and 884 hit points; the foe ends with about 115 and 4500.
Fighter foeFighter(std::string_view figure, int level, int cell, double strength) {
    Fighter fighter = monsterFighter(figure, level, cell, strength * (1 + level * kFoeMightPerLevel));
    const double stand = kFoeStand + level * kFoeStandPerLevel;
    fighter.attack /= stand;
    fighter.unit.set_maxhp(static_cast<int>(fighter.unit.maxhp() * (kFoeBulk + level * kFoeBulkPerLevel) * stand));
    // setBody filled the current hit points from the old maximum, so they must be raised again or
    // the foe would start wounded.
    fighter.unit.set_currhp(fighter.unit.maxhp());
    return fighter;
}

// The views point at string literals, so they stay valid however long the caller keeps them.
std::vector<std::string_view> monsterFigures() {
    std::vector<std::string_view> figures;
    for (const Monster& monster : kMonsters) figures.push_back(monster.figure);
    return figures;
}

// The bonus is a percentage on the grade's amount: 200 with a bonus of 15 gives 230.
HandCard handCard(const tables::Tables& tables, int templateId, int grade, int star, const formulas::Company& company) {
    const tables::SkillCard& kind = tables.skillCardDataInfo().at(templateId);
    // A grade that the table lacks falls back to the last step.
    const tables::CardGrade& step = kind.grade(grade) ? *kind.grade(grade) : kind.Stairs.back();
    HandCard held{.skill = {kind.id, kind.effect, step.amount * (1 + bonusPercent(kind, star, company) / 100.0)}};
    held.card.set_cardid(templateId);
    held.card.set_grade(grade);
    held.card.set_star(star);
    held.card.set_initstar(kind.initstar);
    held.card.set_usepowernum(std::max(0, formulas::getSkillUsePowerNum(grade, star)));
    return held;
}

// Heroes and cards named by the formation must still exist in the account, as the results of
// findHero and findArming are dereferenced unchecked.
Army armyOf(const tables::Tables& tables, state::Account& account, int formationType) {
    Army army{.roleId = account.id(), .name = account.member().name(), .grade = account.member().grade()};
    for (const auto& point : lineupOf(account, formationType).point()) {
        const auto hero = heroStateOf(account, *findHero(account, point.generalid()), formationType);
        // The id is the one the formation uses, so the unit can be traced back to the account's
        // hero.
        army.fighters.emplace_back(heroFighter(tables, hero, point.location())).unit.set_id(point.generalid());
    }
    for (const auto& slot : cardCaseOf(account, formationType).cards()) {
        const auto& card = *findArming(account, slot.armingid());
        const auto held =
            handCard(tables, card.armingid(), card.grade(), card.star(), companyOf(account, formationType));
        army.hand.emplace_back(held).card.set_id(card.id());
    }
    // Only fighters are required; an army with an empty hand may go to battle.
    require(!army.fighters.empty(), proto::error::LINEUP_NOT_ONE_GENERAL);
    return army;
}

} // namespace devserver
