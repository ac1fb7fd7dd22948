#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "player/Records.h"

namespace core {
struct Context;
}
namespace proto::artifact {
class MemberArtifact;
class STCArtifactAward;
class STCArtifactInfo;
} // namespace proto::artifact

namespace player {

class Collections;

/// An exclusive weapon, which only the heroes of one template can wear.
struct PlayerHeroWeapon {
    struct Skill {
        int id = -1;
        std::string name;
        std::string description;
        std::string pic; ///< From the server: check it before it joins a path.
    };
    struct Property {
        Id id = 0;
        int propertyType = 0;
        int valueNormal = 0;
        int nextGradeValue = 0;
        int newType = 0; ///< Of a roll that waits to replace this property; 0 for none.
        int newValue = 0;
    };
    struct Cost {
        int type = 0;             ///< An award kind.
        std::int64_t sbValue = 0; ///< The template of what is paid.
        std::int64_t value = 0;
    };

    static PlayerHeroWeapon from(const proto::artifact::MemberArtifact& record);

    Id id = -1;
    int templateId = -1;
    std::string weaponName;
    int artifactLevel = 1;
    int artifactEXP = 0;
    int maxEXP = 0;
    int upgradeGetEXP = 0; ///< What one level-up request adds.
    int propertyLevel = 1;
    int skillLevel = 1;
    Skill skill;
    Skill newSkill; ///< A roll that waits to replace the skill.
    std::vector<Property> properties;
    std::vector<Cost> upgradeConsume;
    std::vector<Cost> upgradePropertyConsume;
    std::vector<Id> lockPeoperty; ///< The properties that the next wash is to spare.
};

/// The player's exclusive weapons and what washing them costs.
class HeroWeapons {
public:
    HeroWeapons(core::Context& context, const Collections& collections);

    /// In the order of the last full list, then in that of their gain.
    std::vector<PlayerHeroWeapon> heroWeaponList;
    /// By the number of locked properties.
    std::map<int, std::vector<PlayerHeroWeapon::Cost>> washPropertyCostDiamond;
    std::int64_t washSkillCostDiamond = 50;

    static std::string getWeaponPicByID(int templateId);
    static std::string getWeaponIconByID(int templateId);
    /// Empty, and 0, for an unknown template.
    std::string getWeaponNameByID(int templateId) const;
    int getWeaponQualityByID(int templateId) const;
    int getWeaponCountByID(int templateId) const;
    /// The owned weapons that heroes of this template can wear.
    std::vector<Id> getAllWeaponByheroTemplateID(int heroTemplateId) const;
    bool getIsWeaponEquipOn(Id weaponId) const;

    base::Signal<Id> lost;

private:
    void receveAllWeapon(const proto::artifact::STCArtifactInfo& reply);
    void getWeapon(const proto::artifact::STCArtifactAward& push);

    core::Context& m_context;
    const Collections& m_collections;
};

} // namespace player
