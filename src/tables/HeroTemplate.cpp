/*
 * Builds the hero catalogue by joining each hero's own record with the parts of the file that
 * heroes share and with the tier table. `readHeroes` fills one hero at a time: the id, then
 * identity, skills and growth. Growth has to come last, since it uses the id, the class and
 * `IsOpen`. Tier advances are not written in the file but worked out here for each open hero.
 */
#include "tables/HeroTemplate.h"

#include "tables/Equipment.h"
#include "tables/HeroClass.h"
#include "tables/Item.h"
#include "tables/TierTable.h"

#include <algorithm>
#include <limits>

namespace tables {

namespace {

/// Each is written [attribute, gain a level], with a third number when its description shows another gain.
std::vector<StarSkill> readStarSkills(const Json& json, const Json& file) {
    std::vector<StarSkill> skills;
    for (const Json& entry : json.items()) {
        // The size is taken before the new skill is added, so the first entry pairs with shared
        // skill 0 and then becomes star 1.
        const Json shared = file["starSkills"].at(skills.size());
        StarSkill& skill = skills.emplace_back();
        skill.star = static_cast<int>(skills.size());
        shared.read("name", skill.name);
        shared.read("starIcon", skill.starIcon);
        skill.type = readPropertyType(entry.at(0));
        skill.perLevel = entry.at(1).as<int>();
        // The last number is the described gain. [attribute, 20] gains 20 and says so; [attribute,
        // 20, 25] gains 20 but describes 25.
        skill.describedPerLevel = entry.items().back().as<int>();
        file["starSkillPrefixes"].read(entry.at(0).as<std::string>(), skill.prefix);
    }
    return skills;
}

std::vector<TierAdvance> expandAdvances(const HeroTemplate& hero, const TierTable& tiers) {
    std::vector<TierAdvance> advances;
    // Targets start at 1 without gaps, so the advance to tier 1 lands at index 0. `advanceTo`
    // relies on this.
    for (int target = 1; target <= tiers.max(); ++target) {
        const Tier& tier = tiers.row(target);
        TierAdvance& advance = advances.emplace_back();
        for (int slot = 1; slot <= kTierSlotCount; ++slot) {
            advance.equipWear.push_back(tierMaterialId(hero.soldierType, tier.gearQuality, slot));
        }
        advance.use = {{proto::award::ITEM, item::kTierStone, tier.stones},
                       {proto::award::GENERAL, hero.id, tier.fragments}};
    }
    return advances;
}

void readIdentity(HeroTemplate& hero, const Json& json) {
    json.read("name", hero.name);
    hero.soldierType = json["soldierType"].between(1, HeroClass::kCount);
    hero.patch = json["patch"].between(1, std::numeric_limits<int>::max());
    json.read("initstar", hero.initstar);
    json.read("IsOpen", hero.IsOpen);
    json.readOptional("weapons", hero.weapons);
    json.read("headPic", hero.headPic);
    json.read("note", hero.note);
    json.read("featureDesc", hero.featureDesc);
    json.read("featureDescColor", hero.featureDescColor);
}

void readSkills(HeroTemplate& hero, const Json& json, const Json& file) {
    file.read("normalSkill", hero.normalSkill);
    json.read("normalSkillTip", hero.normalSkillTip);
    json.read("normalSkillIcon", hero.normalSkillIcon);
    json.read("uniqueSkill", hero.uniqueSkill);
    json.read("uniqueSkillTip", hero.uniqueSkillTip);
    json.read("uniqueSkillIcon", hero.uniqueSkillIcon);
    json.readOptional("effect", hero.effect);
}

void readGrowth(HeroTemplate& hero, const Json& json, const Json& file, const TierTable& tiers) {
    // A hero that is not open takes its abilities and stars from the shared placeholder, and the
    // return below leaves its bonds and advances empty.
    const Json growth = hero.IsOpen ? json : file["placeholder"];
    hero.abilities = readByProperty<AttributeFormula>(growth["abilities"]);
    hero.stars = readStarSkills(growth["stars"], file);
    if (!hero.IsOpen) return;
    json.read("Fetters", hero.Fetters);
    hero.advances = expandAdvances(hero, tiers);
}

} // namespace

AttributeFormula AttributeFormula::read(const Json& json) {
    auto coefficients = json.as<std::vector<double>>();
    json.require(!coefficients.empty() && coefficients.size() <= 4, "expected one to four coefficients");
    // Coefficients left out count as 0: [100, 5] means 100 plus 5 a grade, with nothing for stars
    // or tiers.
    coefficients.resize(4);
    return {coefficients[0], coefficients[1], coefficients[2], coefficients[3]};
}

const TierAdvance* HeroTemplate::advanceTo(int tier) const {
    return tier >= 1 && tier <= std::ssize(advances) ? &advances[tier - 1] : nullptr;
}

std::span<const StarSkill> HeroTemplate::starsAtColor(int colorId) const {
    // The span points into `stars`, so it must not outlive the hero. With five star skills, colour
    // 0 gives none, 3 the first three and 9 all five.
    return std::span(stars).first(std::clamp(colorId, 0, static_cast<int>(stars.size())));
}

Table<HeroTemplate> readHeroes(const Json& file, const TierTable& tiers) {
    std::vector<HeroTemplate> heroes;
    for (const auto& [id, json] : file["heroes"].entries()) {
        HeroTemplate& hero = heroes.emplace_back();
        hero.id = id;
        readIdentity(hero, json);
        readSkills(hero, json, file);
        readGrowth(hero, json, file, tiers);
    }
    return Table(std::move(heroes));
}

} // namespace tables
