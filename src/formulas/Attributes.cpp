/*
 * Computes a hero's attributes from the tables and the hero's state, and condenses them into one
 * fighting-force number. A base formula's value first takes the gear consumed by past tier
 * advances, then the tier multiplier, and last the bonuses from skills, slotted and worn gear,
 * bonds, star-ups and weapon. The current and next-tier results share this path and differ only in
 * the state and tier they pass in. Nothing is kept between calls.
 */
#include "formulas/Attributes.h"

#include "tables/HeroTemplate.h"
#include "tables/StarUp.h"
#include "tables/TierTable.h"

#include <algorithm>
#include <cmath>

namespace formulas {

namespace {

using namespace proto::property;
using tables::HeroTemplate;
using tables::Tables;

// Grows linearly with the tier: tier 5 multiplies by 5 * 0.04 + 1 = 1.2.
constexpr double kGainPerTier = 0.04;

/// Amounts and fractions add up first and are applied together, so fractions never compound.
class BonusSum {
public:
    void add(int type, double flat, double percent) {
        m_sums[type].flat += flat;
        m_sums[type].percent += percent;
    }

    void add(const tables::Bonus& bonus) { add(bonus.type, bonus.flat, bonus.percent); }

    void add(const std::vector<tables::Bonus>& bonuses) {
        for (const tables::Bonus& bonus : bonuses) add(bonus);
    }

    // With 20 flat and 0.1 percent summed, 100 becomes (100 + 20) * 1.1 = 132. A type without
    // bonuses returns unchanged.
    double applyTo(double value, int type) const {
        const auto sum = m_sums.find(type);
        return sum == m_sums.end() ? value : (value + sum->second.flat) * (sum->second.percent + 1);
    }

private:
    struct Sum {
        double flat = 0;
        double percent = 0;
    };

    std::map<int, Sum> m_sums;
};

// Rebuilds from the template what earlier advances used up, since the hero's state holds only the
// current slots. It stops at the first tier that has no advance record.
BonusSum consumedGear(const Tables& tables, const HeroTemplate& record, int tier) {
    BonusSum sum;
    for (int passed = 1; passed <= tier && record.advanceTo(passed); ++passed) {
        for (const int piece : record.advanceTo(passed)->equipWear) sum.add(getArmingAbilities(tables, piece));
    }
    return sum;
}

BonusSum otherBonuses(const Tables& tables, const HeroTemplate& record, const HeroState& hero, int tier) {
    BonusSum sum;
    for (const tables::StarSkill& skill : record.starsAtColor(tables.getGeneralUpQuarityDataInfoColorId(tier))) {
        sum.add(skill.getPropertyValue(hero.skillLevel(skill.star)));
    }
    for (const int piece : hero.armings) sum.add(getArmingAbilities(tables, piece));
    for (const Piece& piece : hero.newArmings) sum.add(getUpArmingAbilities(tables, piece));
    for (const tables::HeroBond& bond : record.Fetters) {
        // Bonds need a formation, so a hero without a company gets none of them.
        if (hero.company && isMet(bond, *hero.company)) sum.add(bond.getPropValue);
    }
    const StarAttributes starUps = getGeneralStarAttribute(tables, hero);
    for (const auto& [type, amount] : starUps.flat) sum.add(type, amount, 0);
    // Star-ups hold whole percents while the sum works in fractions, so 15 becomes 0.15.
    for (const auto& [type, percent] : starUps.percent) sum.add(type, 0, percent / 100.0);
    for (const auto& [type, amount] : hero.weapon) sum.add(type, amount, 0);
    return sum;
}

double baseValue(const HeroTemplate& record, PropertyType type, const HeroState& hero, int grade) {
    const auto formula = record.abilities.find(type);
    // An attribute without a formula starts from 0, yet flat bonuses can still raise it.
    return formula == record.abilities.end() ? 0 : formula->second(grade, hero.star, hero.soldiersGrade);
}

/// The base formulas take the hero's own tier; everything else takes `tier`.
Attributes attributesAtTier(const Tables& tables, const HeroState& hero, int tier) {
    Attributes attributes;
    // Every type gets an entry up front, because the loop below fills only existing keys and
    // `fightingForce` reads with `at`, which throws on a missing one.
    for (int type = PropertyType_MIN; type <= DEC_CRIT_FACTOR; ++type) attributes[static_cast<PropertyType>(type)] = 0;
    const HeroTemplate* record = tables.getGeneralDataByKey(hero.templateId);
    if (!record) return attributes;

    const BonusSum consumed = consumedGear(tables, *record, tier);
    const BonusSum others = otherBonuses(tables, *record, hero, tier);
    for (auto& [type, value] : attributes) {
        // The order matters: base 100 with 20 from consumed gear is 120, tier 5 makes it 144, and
        // other bonuses of 6 flat and 50 percent give (144 + 6) * 1.5 = 225. Flat amounts added
        // last are thus not scaled by the tier.
        const double own = consumed.applyTo(baseValue(*record, type, hero, hero.grade), type);
        value = static_cast<std::int64_t>(std::floor(others.applyTo(own * (tier * kGainPerTier + 1), type)));
    }
    return attributes;
}

} // namespace

Attributes getGeneralAbilities(const Tables& tables, const HeroState& hero) {
    return attributesAtTier(tables, hero, hero.soldiersGrade);
}

Attributes getNextsoldiersGradeAddValue(const Tables& tables, const HeroState& hero) {
    HeroState advanced = hero;
    ++advanced.soldiersGrade;
    // The advance turns the slotted pieces into consumed gear, which `consumedGear` counts from
    // the template at the new tier. Left in the slots, they would count twice.
    advanced.armings.clear();
    return attributesAtTier(tables, advanced,
                            std::min(advanced.soldiersGrade, tables.generalUpQuarityDataInfo().max()));
}

double getNextGradeAddValue(const Tables& tables, const HeroState& hero, PropertyType type) {
    const HeroTemplate* record = tables.getGeneralDataByKey(hero.templateId);
    if (!record) return 0;
    const double gain = baseValue(*record, type, hero, hero.grade + 1) - baseValue(*record, type, hero, hero.grade);
    // Truncation works toward zero, so a gain of 12.37 shows as 12.3.
    return std::trunc(gain * 10) / 10;
}

StarAttributes getGeneralStarAttribute(const Tables& tables, const HeroState& hero) {
    StarAttributes sums;
    const tables::StarUpSteps* steps = tables.generalUpStarInfo().find(hero.templateId);
    // Each step is keyed by the star it leaves, so a hero at star 4 sums steps 1, 2 and 3. Missing
    // steps, for the template or for one star, end the loop.
    for (int star = 1; steps && star < hero.star && steps->stepFrom(star); ++star) {
        for (const tables::StarUpBonus& bonus : steps->stepFrom(star)->addAttribute) {
            (bonus.isPercentage ? sums.percent : sums.flat)[bonus.attribute] += bonus.value;
        }
    }
    return sums;
}

std::int64_t fightingForce(const Attributes& attributes, int grade, int mainSkillLevel) {
    const auto value = [&](PropertyType type) { return static_cast<double>(attributes.at(type)); };
    // The stronger attack decides which defence counts as well; a tie goes to magic.
    const bool isPhysical = value(PHY_ATK) > value(MGC_ATK);
    const double attack = value(isPhysical ? PHY_ATK : MGC_ATK);
    const double defence = value(isPhysical ? PHY_DEF : MGC_DEF);
    const double level = std::max(grade, 1); // At level 0 both shares below would divide by zero.
    // Crit 200 at level 4 gives 200 / (300 + 200) = 0.4. A crit deals double, so the damage below
    // comes to 1.4 times the attack.
    const double critChance = value(CRIT_FACTOR) / (value(CRIT_FACTOR) * 1.5 + level * 50);
    const double damage = attack * (1 - critChance) + attack * (critChance * 2);
    // Equals soldiers * (1 + defence / (level * 12)): at level 10, a defence of 120 doubles them.
    const double toughness = value(SOLIDER) / (1 - defence / (defence + level * 12));
    return static_cast<std::int64_t>(std::floor(damage * toughness * (1 + mainSkillLevel / 100.0) / 3000));
}

std::int64_t getGeneralfFightingForce(const Tables& tables, const HeroState& hero) {
    return fightingForce(getGeneralAbilities(tables, hero), hero.grade, hero.skillLevel(tables::kMainSkillId));
}

} // namespace formulas
