#pragma once

#include "tables/Award.h"
#include "tables/HeroBond.h"
#include "tables/SkillEffect.h"
#include "tables/SkillTip.h"
#include "tables/StarSkill.h"
#include "tables/Table.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace tables {

class TierTable;

/// The id of the main skill among a hero's skill levels; 1 to 5 are the star skills.
constexpr int kMainSkillId = 12;

/// A base attribute, written as its first one to four coefficients.
struct AttributeFormula {
    double base = 0;
    double perGrade = 0;
    double perStar = 0;
    double perTier = 0;

    double operator()(int grade, int star, int soldiersGrade) const {
        return base + perGrade * grade + perStar * star + perTier * soldiersGrade;
    }

    static AttributeFormula read(const Json& json);
};

/// What reaching one tier takes.
struct TierAdvance {
    std::vector<int> equipWear; ///< The tier material for the advance slots 1 to 4.
    std::vector<Award> use;     ///< The stones, then the hero's own fragments.
};

/// A hero as the catalogue has it. A placeholder (`IsOpen` false) has no bonds and no tier advances.
struct HeroTemplate {
    int id = 0; ///< For a live hero, also the id of its main skill's presentation.
    std::string name;
    int soldierType = 0; ///< Its class.
    int patch = 0;       ///< The fragments that make one hero.
    int initstar = 0;    ///< Its rarity; not the star that an owned hero has reached.
    bool IsOpen = false;
    std::vector<int> weapons;
    std::string headPic; ///< The figure name.
    std::string note;
    std::string featureDesc;
    int featureDescColor = 0;

    std::string normalSkill;
    std::string normalSkillTip;
    std::string normalSkillIcon;
    std::string uniqueSkill;
    SkillTip uniqueSkillTip;
    std::string uniqueSkillIcon;
    SkillEffect effect; ///< Of the main skill.

    std::map<PropertyType, AttributeFormula> abilities;
    std::vector<StarSkill> stars;
    std::vector<HeroBond> Fetters;
    std::vector<TierAdvance> advances; ///< The first one reaches tier 1.

    /// Null when the hero cannot reach that tier.
    const TierAdvance* advanceTo(int tier) const;
    /// The star skills that are in effect at a tier colour.
    std::span<const StarSkill> starsAtColor(int colorId) const;

    std::string picturePath() const { return "newSource/newSource/newGeneral/" + headPic + ".png"; }
    std::string iconPath() const { return "newSource/newSource/newGeneral/" + headPic + "_icon.png"; }
    /// The picture of `uniqueSkillIcon` or of a `starIcon`.
    static std::string skillIconPath(const std::string& icon) {
        return "newSource/newSource/generalSkill/" + icon + ".png";
    }
};

Table<HeroTemplate> readHeroes(const Json& file, const TierTable& tiers);

} // namespace tables
