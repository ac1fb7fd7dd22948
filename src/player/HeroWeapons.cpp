/*
 * Holds the player's hero weapons as records copied from server messages: a full reply replaces
 * the list, and a push adds or drops one weapon. Names and qualities are looked up by template in
 * the tables. Who wears a weapon is not stored here but read from the heroes' artifactId in the
 * collections.
 */
#include "player/HeroWeapons.h"

#include <algorithm>

#include "core/Context.h"
#include "player/Collections.h"
#include "protocol/artifact.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/HeroTemplate.h"
#include "tables/Table.h"

namespace player {
namespace {

// Serves the two upgrade costs of a weapon and the rows of the washing cost. Cost is filled by
// position, with sbvalue ahead of value, so the order of its fields matters here.
template <class Records>
std::vector<PlayerHeroWeapon::Cost> costsOf(const Records& records) {
    std::vector<PlayerHeroWeapon::Cost> costs;
    for (const auto& record : records) costs.push_back({record.type(), record.sbvalue(), record.value()});
    return costs;
}

} // namespace

PlayerHeroWeapon PlayerHeroWeapon::from(const proto::artifact::MemberArtifact& record) {
    // Designated initialisers have to follow the order in which the struct declares its fields.
    // The two skills inside are filled by position: id, name, description, picture.
    PlayerHeroWeapon weapon{
        .id = record.id(),
        .templateId = record.templateid(),
        .weaponName = record.weaponname(),
        .artifactLevel = record.artifactlevel(),
        .artifactEXP = record.artifactexp(),
        .maxEXP = record.maxexp(),
        .upgradeGetEXP = record.upgradegetexp(),
        .propertyLevel = record.propertylevel(),
        .skillLevel = record.skilllevel(),
        .skill = {record.skillid(), record.skillname(), record.skilldescription(), record.skillpic()},
        .newSkill = {record.newskillid(), record.newskillname(), record.newskilldescription(), record.newskillpic()},
        .upgradeConsume = costsOf(record.upgradeconsume()),
        .upgradePropertyConsume = costsOf(record.upgradepropertyconsume())};
    for (const auto& property : record.properties()) {
        weapon.properties.push_back({property.id(), property.propertytype(), property.valuenormal(),
                                     property.nextgradevalue(), property.newtype(), property.newvalue()});
    }
    return weapon;
}

HeroWeapons::HeroWeapons(core::Context& context, const Collections& collections)
    : m_context(context), m_collections(collections) {
    // Both handlers capture `this`, so the object must stay at its address while they are bound.
    context.socket.bind<proto::artifact::STCArtifactInfo>(proto::code::ARTIFACT_GET_INFO,
                                                          [this](const auto& reply) { receveAllWeapon(reply); });
    context.socket.bind<proto::artifact::STCArtifactAward>(proto::code::ARTIFACT_GET_OR_LOSE,
                                                           [this](const auto& push) { getWeapon(push); });
}

std::string HeroWeapons::getWeaponPicByID(int templateId) {
    // Only the id is set on this temporary, so the path needs no table row and the call works
    // without an instance.
    return tables::ExclusiveWeapon{.id = templateId}.picturePath();
}

std::string HeroWeapons::getWeaponIconByID(int templateId) {
    return tables::ExclusiveWeapon{.id = templateId}.iconPath();
}

std::string HeroWeapons::getWeaponNameByID(int templateId) const {
    const auto* weapon = m_context.tables.shenqiConfig().find(templateId);
    return weapon ? weapon->name : "";
}

int HeroWeapons::getWeaponQualityByID(int templateId) const {
    const auto* weapon = m_context.tables.shenqiConfig().find(templateId);
    return weapon ? weapon->quality : 0;
}

int HeroWeapons::getWeaponCountByID(int templateId) const {
    return static_cast<int>(std::ranges::count(heroWeaponList, templateId, &PlayerHeroWeapon::templateId));
}

// Follows the hero's own weapon order first, then the order of the list. With templates 7 and 3 on
// the hero, and weapons 11, 12 and 13 of templates 3, 7 and 3, the result is 12, 11, 13. Weapons
// that a hero already wears are included.
std::vector<Id> HeroWeapons::getAllWeaponByheroTemplateID(int heroTemplateId) const {
    const auto* hero = m_context.tables.getGeneralDataByKey(heroTemplateId);
    if (!hero) return {};
    std::vector<Id> wearable;
    for (const int templateId : hero->weapons) {
        for (const auto& weapon : heroWeaponList) {
            if (weapon.templateId == templateId) wearable.push_back(weapon.id);
        }
    }
    return wearable;
}

// Meant for the id of a real weapon: a hero without one has artifactId 0, so asking for 0 would
// match that hero.
bool HeroWeapons::getIsWeaponEquipOn(Id weaponId) const {
    return !m_collections.heroes().where([=](const auto& hero) { return hero.artifactId == weaponId; }).empty();
}

void HeroWeapons::receveAllWeapon(const proto::artifact::STCArtifactInfo& reply) {
    heroWeaponList.clear();
    for (const auto& record : reply.artifacts()) heroWeaponList.push_back(PlayerHeroWeapon::from(record));
    washPropertyCostDiamond.clear();
    for (const auto& row : reply.baptizepropertyconf()) {
        // Keyed by the row's locknum; a later row with the same number replaces the earlier one.
        washPropertyCostDiamond[row.locknum()] = costsOf(row.baptizepropertyconsume());
    }
    // Reads the first entry's value. If the reply has none, the previous cost stays.
    if (!reply.baptizeskillconsume().empty()) washSkillCostDiamond = reply.baptizeskillconsume(0).value();
}

void HeroWeapons::getWeapon(const proto::artifact::STCArtifactAward& push) {
    if (push.isget()) return heroWeaponList.push_back(PlayerHeroWeapon::from(push.artifact()));
    const auto weapon = std::ranges::find(heroWeaponList, push.artifactid(), &PlayerHeroWeapon::id);
    // Losing a weapon that is not in the list changes nothing, and `lost` is not called.
    if (weapon == heroWeaponList.end()) return;
    heroWeaponList.erase(weapon);
    // Takes the id from the push because the erase has invalidated the iterator. Whoever hears of
    // it finds the weapon already gone from the list.
    lost(push.artifactid());
}

} // namespace player
