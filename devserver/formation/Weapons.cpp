/*
 * Keeps each account's exclusive weapons: hands them out, lets heroes wear them, and raises or
 * rerolls their levels, skills and properties. The first list request seeds the account, and the
 * other handlers find their weapon by id through weaponOf. Rerolling takes two requests: a wash
 * charges and stores the result beside the current values, and a replace puts it into force. The
 * price of the next step and the value each property would reach are stored on the weapon by
 * fillCosts, which therefore has to run after a change to the property level or to a property's
 * type or value.
 */
#include "devserver/formation/Weapons.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "protocol/error.pb.h"
#include "protocol/property.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;
using artifact::MemberArtifact;
using artifact::MemberArtifactProperty;
using tables::AwardType;

// One row of the skill table below, whose texts are copied onto a weapon along with the id.
struct Skill {
    int id;
    const char* name;
    const char* description;
    const char* pic;
};

// The first row doubles as the fallback for unknown ids in skillOf. There must be at least two
// rows, or washSkill could never roll a different skill.
constexpr Skill kSkills[]{
    {1, "神圣庇护", "受到攻击时，有几率为自身附加护盾，吸收一次伤害", "guangmingzhixin"},
    {2, "怒涛", "攻击时，有几率对敌方一列造成额外伤害", "fenyongyiji"},
    {3, "暗夜诅咒", "攻击时，有几率降低目标的防御", "anyezuzhou"},
    {4, "复苏", "回合开始时，有几率为自身恢复生命", "fuyuanxinsheng"},
    {5, "醉意", "攻击时，有几率使目标陷入混乱", "dujiuzuishang"},
};
// The property types a wash can roll. Each property rolls on its own, so one weapon can end up
// with the same type twice.
constexpr int kRollTypes[]{property::PHY_ATK, property::MGC_ATK,     property::PHY_DEF, property::MGC_DEF,
                           property::SOLIDER, property::CRIT_FACTOR, property::DODGE};

constexpr int kUpgradeItem = 10003;
constexpr int kUpgradeItems = 5;
constexpr int kUpgradeExp = 50;
// The experience needed grows with the level: 100 at level 1, 200 at level 2. At 50 for each
// upgrade, that is two upgrades and then four.
constexpr int kExpPerLevel = 100;
constexpr int kTopLevel = 10;
constexpr int kTopSkillLevel = 5;
constexpr int kPropertyItem = 10001;
constexpr int kTopPropertyLevel = 10;
// Diamonds are charged as award::GOLD in this file; gold coins go under a different award type.
constexpr int kSkillWashDiamonds = 50;
/// By the number of locked properties.
constexpr int kPropertyWashDiamonds[]{20, 40, 80};
/// The weapon of the first hero who has one gets two twins and a third of another skill.
constexpr int kTwinTemplate = 2;

// An id that isn't in the table yields the first skill, so callers get a usable row for any
// number.
const Skill& skillOf(int id) {
    const auto found = std::ranges::find(kSkills, id, &Skill::id);
    return found == std::end(kSkills) ? kSkills[0] : *found;
}

// Copies the whole row, because the weapon is sent to the client with its skill texts in it.
void setSkill(MemberArtifact& weapon, const Skill& skill) {
    weapon.set_skillid(skill.id);
    weapon.set_skillname(skill.name);
    weapon.set_skilldescription(skill.description);
    weapon.set_skillpic(skill.pic);
    weapon.set_condition(artifact::TriggerType_Attack);
}

// The unit by which a property grows, ten times larger for SOLIDER than for the other types.
// Seeding, levelling and rolling all count in these units.
int step(int type) {
    return type == property::SOLIDER ? 60 : 6;
}

// Builds a price entry. For items the template id says which item; the diamond prices pass 0
// there.
artifact::TheAward cost(AwardType kind, int templateId, int value) {
    artifact::TheAward award;
    award.set_type(kind);
    award.set_sbvalue(templateId);
    award.set_value(value);
    return award;
}

/// What the next level of the weapon and of its properties asks for, and what the properties become there.
void fillCosts(MemberArtifact& weapon) {
    // Cleared first, because adding to the lists on each call would otherwise pile up old prices
    // beside the new one.
    weapon.clear_upgradeconsume();
    *weapon.add_upgradeconsume() = cost(award::ITEM, kUpgradeItem, kUpgradeItems);
    weapon.clear_upgradepropertyconsume();
    *weapon.add_upgradepropertyconsume() = cost(award::ITEM, kPropertyItem, 2 * weapon.propertylevel());
    for (auto& property : *weapon.mutable_properties()) {
        const bool isTop = weapon.propertylevel() >= kTopPropertyLevel;
        // At property level 3 the next level costs 6 items, and a PHY_ATK of 42 shows 48 as its
        // next value. At the top level the next value equals the present one.
        property.set_nextgradevalue(property.valuenormal() + (isTop ? 0 : step(property.propertytype())));
    }
}

// Returns a reference into the account's list, so changes made through it are kept. An id that the
// account doesn't hold is refused.
MemberArtifact& weaponOf(state::Account& account, std::int64_t id) {
    auto& weapons = *account.mutable_weapons()->mutable_artifacts();
    const auto found = std::ranges::find(weapons, id, &MemberArtifact::id);
    require(found != weapons.end(), error::ARTIFACT_NOFOUND_WEAPONCONF);
    return *found;
}

// Wearing is recorded only on the hero, so finding out whether a weapon is in use means going
// through the heroes.
bool isWorn(const state::Account& account, std::int64_t weaponId) {
    return std::ranges::any_of(account.heroes(), [&](const auto& hero) { return hero.artifactid() == weaponId; });
}

} // namespace

Weapons::Weapons(Context& context) : m_context(context) {
    context.socket.bind(code::ARTIFACT_GET_INFO, this, &Weapons::list);
    context.socket.bind(code::ARTIFACT_EQUIP, this, &Weapons::equip);
    context.socket.bind(code::ARTIFACT_UPGRADE, this, &Weapons::upgrade);
    context.socket.bind(code::ARTIFACT_SKILL_UPGRADE, this, &Weapons::upgradeSkill);
    context.socket.bind(code::ARTIFACT_SKILL_BAPTIZE, this, &Weapons::washSkill);
    context.socket.bind(code::ARTIFACT_SKILL_REPLACE, this, &Weapons::replaceSkill);
    context.socket.bind(code::ARTIFACT_PROPERTY_UPGRADE, this, &Weapons::upgradeProperties);
    context.socket.bind(code::ARTIFACT_PROPERTY_BAPTIZE, this, &Weapons::washProperties);
    context.socket.bind(code::ARTIFACT_PROPERTY_REPLACE, this, &Weapons::replaceProperties);
}

// Touching the weapons field makes has_weapons true from then on, which is what keeps list from
// seeding the same account twice.
void Weapons::seed(state::Account& account) {
    auto& weapons = *account.mutable_weapons();
    const auto add = [&](int templateId, int skill) {
        MemberArtifact& weapon = *weapons.add_artifacts();
        weapon.set_id(m_context.database.newId());
        weapon.set_templateid(templateId);
        weapon.set_weaponname(m_context.tables.shenqiConfig().at(templateId).name);
        weapon.set_artifactlevel(1);
        weapon.set_artifactexp(0);
        weapon.set_maxexp(kExpPerLevel);
        weapon.set_upgradegetexp(kUpgradeExp);
        weapon.set_memberid(account.id());
        weapon.set_propertylevel(1);
        weapon.set_skilllevel(1);
        // The skill id is taken from the template id, so a template numbered above 5 falls back to
        // the first skill.
        setSkill(weapon, skillOf(skill));
        // No washed skill is waiting; replaceSkill accepts only ids above 0.
        weapon.set_newskillid(-1);
        // Property ids are 1, 2 and 3 on every weapon, so they identify a property only together
        // with its weapon.
        std::int64_t propertyId = 0;
        // Odd templates get the physical attack and defence pair, even ones the magical pair, and
        // all get SOLIDER.
        for (const int type : {templateId % 2 ? property::PHY_ATK : property::MGC_ATK, property::SOLIDER,
                               templateId % 2 ? property::PHY_DEF : property::MGC_DEF}) {
            MemberArtifactProperty& line = *weapon.add_properties();
            line.set_id(++propertyId);
            line.set_propertytype(type);
            // A new weapon starts at five steps: 30 for attack or defence, 300 for SOLIDER.
            line.set_valuenormal(5 * step(type));
        }
        // Must come after the property level and the properties are set, since both prices and
        // next values are worked out from them.
        fillCosts(weapon);
    };
    for (const tables::ExclusiveWeapon& kind : m_context.tables.shenqiConfig()) {
        add(kind.id, kind.id);
        // The twin shares skill and level with the first, as upgradeSkill demands of the weapon it
        // consumes. The third has skill 5 and can't serve for that.
        if (kind.id != kTwinTemplate) continue;
        add(kind.id, kind.id);
        add(kind.id, 5);
    }
}

void Weapons::list(Session& session, const artifact::CTSArtifactInfo&) {
    state::Account& account = session.account();
    if (!account.has_weapons()) seed(account);
    artifact::STCArtifactInfo reply;
    *reply.mutable_artifacts() = account.weapons().artifacts();
    // One row for each possible number of locks, 0 to 2, with the price that washProperties will
    // charge for it.
    for (int locks = 0; locks < std::ssize(kPropertyWashDiamonds); ++locks) {
        auto& row = *reply.add_baptizepropertyconf();
        row.set_locknum(locks);
        *row.add_baptizepropertyconsume() = cost(award::GOLD, 0, kPropertyWashDiamonds[locks]);
    }
    *reply.add_baptizeskillconsume() = cost(award::GOLD, 0, kSkillWashDiamonds);
    session.reply(reply);
}

void Weapons::equip(Session& session, const artifact::CTSArtifactEquip& request) {
    state::Account& account = session.account();
    const MemberArtifact& weapon = weaponOf(account, request.artifactid());
    auto* hero = findHero(account, request.generalid());
    require(hero && hero->star() > 0, error::GENERAL_CNT_LACK);
    const auto* kind = m_context.tables.getGeneralDataByKey(hero->generalid());
    // A hero can wear only the weapon templates that its own table entry names.
    require(kind && std::ranges::count(kind->weapons, weapon.templateid()) > 0, error::ARTIFACT_NOT_MATCHING);
    require(hero->artifactid() != weapon.id(), error::ARTIFACT_ALREADY_EQUIP);
    // A weapon is worn by one hero at a time, so it is taken from whoever has it. The hero's own
    // former weapon needs no step: overwriting the id below frees it.
    for (auto& other : *account.mutable_heroes()) {
        if (other.artifactid() == weapon.id()) other.set_artifactid(0);
    }
    hero->set_artifactid(weapon.id());
    session.reply(artifact::STCArtifactEquip());
}

void Weapons::upgrade(Session& session, const artifact::CTSArtifactUpgrade& request) {
    state::Account& account = session.account();
    MemberArtifact& weapon = weaponOf(account, request.artifactid());
    require(weapon.artifactlevel() < kTopLevel, error::ARTIFACT_ALREADY_MAXLEVEL);
    // The charges are made before the experience is raised, from the price stored on the weapon,
    // which fillCosts may rewrite further down.
    Grant grant(m_context, account);
    for (const auto& price : weapon.upgradeconsume())
        grant.charge(static_cast<AwardType>(price.type()), price.value(), price.sbvalue());
    weapon.set_artifactexp(weapon.artifactexp() + weapon.upgradegetexp());
    // One test is enough, because 50 experience is less than even the lowest threshold of 100, so
    // an upgrade can't gain two levels. What exceeds the threshold carries over.
    if (weapon.artifactexp() >= weapon.maxexp()) {
        weapon.set_artifactexp(weapon.artifactexp() - weapon.maxexp());
        weapon.set_artifactlevel(weapon.artifactlevel() + 1);
        // Worked out from the level just raised: reaching level 3 sets the threshold to 300.
        weapon.set_maxexp(kExpPerLevel * weapon.artifactlevel());
        for (auto& property : *weapon.mutable_properties())
            property.set_valuenormal(property.valuenormal() + step(property.propertytype()));
        // The properties have each grown by a step, so their next values have to move up as well.
        fillCosts(weapon);
    }
    grant.push(session);

    artifact::STCArtifactUpgrade reply;
    reply.set_artifactid(weapon.id());
    reply.set_level(weapon.artifactlevel());
    reply.set_exp(weapon.artifactexp());
    reply.set_mapexp(weapon.maxexp());
    *reply.mutable_properties() = weapon.properties();
    *reply.mutable_upgradeconsume() = weapon.upgradeconsume();
    session.reply(reply);
}

void Weapons::upgradeSkill(Session& session, const artifact::CTSSkillUpgrade& request) {
    state::Account& account = session.account();
    const MemberArtifact& target = weaponOf(account, request.artifactid());
    const MemberArtifact& consumed = weaponOf(account, request.consumeid());
    // The consumed weapon must be a different one with the same skill at the same skill level, and
    // no hero may wear it. The target itself may be worn. Since each level consumes an equal,
    // level 3 takes four weapons of level 1 in all.
    require(target.id() != consumed.id() && target.skillid() == consumed.skillid() &&
                target.skilllevel() == consumed.skilllevel() && !isWorn(account, consumed.id()),
            error::ARTIFACT_NOTENOUGH_CONDITION);
    require(target.skilllevel() < kTopSkillLevel, error::ARTIFACT_ALREADY_MAXLEVEL);
    // Erasing shifts the list and destroys the consumed weapon, so the target's id is copied
    // beforehand and the weapon is looked up afresh afterwards.
    const std::int64_t targetId = target.id();
    auto& weapons = *account.mutable_weapons()->mutable_artifacts();
    weapons.erase(std::ranges::find(weapons, consumed.id(), &MemberArtifact::id));
    MemberArtifact& raised = weaponOf(account, targetId);
    raised.set_skilllevel(raised.skilllevel() + 1);

    artifact::STCSkillUpgrade reply;
    reply.set_artifactid(raised.id());
    reply.set_level(raised.skilllevel());
    session.reply(reply);
}

void Weapons::washSkill(Session& session, const artifact::CTSSkillBaptize& request) {
    state::Account& account = session.account();
    MemberArtifact& weapon = weaponOf(account, request.artifactid());
    Grant(m_context, account).charge(award::GOLD, kSkillWashDiamonds).push(session);
    // Rolls until the skill differs from the one in force, so a paid wash always offers a change.
    // It may still repeat an earlier offer that wasn't taken.
    int rolled = weapon.skillid();
    while (rolled == weapon.skillid()) rolled = m_context.random.pick(kSkills).id;
    const Skill& skill = skillOf(rolled);
    // Only stored as an offer: the skill in force stays until replaceSkill, and another wash
    // overwrites the offer.
    weapon.set_newskillid(skill.id);
    weapon.set_newskillname(skill.name);
    weapon.set_newskilldescription(skill.description);
    weapon.set_newskillpic(skill.pic);

    artifact::STCSkillBaptize reply;
    reply.set_artifactid(weapon.id());
    reply.set_newskillid(skill.id);
    reply.set_newskillname(skill.name);
    reply.set_newskilldescription(skill.description);
    reply.set_newcondition(artifact::TriggerType_Attack);
    reply.set_newskillpic(skill.pic);
    session.reply(reply);
}

void Weapons::replaceSkill(Session& session, const artifact::CTSSkillReplace& request) {
    MemberArtifact& weapon = weaponOf(session.account(), request.artifactid());
    // Turns away both 0, the protobuf default, and -1, which marks an offer as used up.
    require(weapon.newskillid() > 0, error::ARTIFACT_NEED_BAPTIZE);
    setSkill(weapon, skillOf(weapon.newskillid()));
    // Closes the offer, so that the same wash can't be applied a second time.
    weapon.set_newskillid(-1);

    artifact::STCSkillReplace reply;
    reply.set_artifactid(weapon.id());
    reply.set_newskillid(-1);
    session.reply(reply);
}

void Weapons::upgradeProperties(Session& session, const artifact::CTSPropertyUpgrade& request) {
    state::Account& account = session.account();
    MemberArtifact& weapon = weaponOf(account, request.artifactid());
    require(weapon.propertylevel() < kTopPropertyLevel, error::ARTIFACT_PROPERTY_MAXLEVEL);
    Grant grant(m_context, account);
    for (const auto& price : weapon.upgradepropertyconsume())
        grant.charge(static_cast<AwardType>(price.type()), price.value(), price.sbvalue());
    grant.push(session);
    // Takes over the stored next values, and must do so before fillCosts replaces them with those
    // of the level after.
    for (auto& property : *weapon.mutable_properties()) property.set_valuenormal(property.nextgradevalue());
    weapon.set_propertylevel(weapon.propertylevel() + 1);
    fillCosts(weapon);

    artifact::STCPropertyUpgrade reply;
    reply.set_artifactid(weapon.id());
    reply.set_level(weapon.propertylevel());
    *reply.mutable_properties() = weapon.properties();
    *reply.mutable_upgradepropertyconsume() = weapon.upgradepropertyconsume();
    session.reply(reply);
}

void Weapons::washProperties(Session& session, const artifact::CTSPropertyBaptize& request) {
    state::Account& account = session.account();
    MemberArtifact& weapon = weaponOf(account, request.artifactid());
    const int locks = request.propertyid_size();
    // At least one property must stay unlocked, and there must be a price for the number of locks.
    // With three properties both limits allow 0, 1 or 2.
    require(locks < weapon.properties_size() && locks < std::ssize(kPropertyWashDiamonds),
            error::ARTIFACT_CANNOT_BINDALLPRO);
    for (const std::int64_t id : request.propertyid()) {
        require(std::ranges::count(weapon.properties(), id, &MemberArtifactProperty::id) > 0,
                error::ARTIFACT_NOFOUND_PROPERTY);
    }
    Grant(m_context, account).charge(award::GOLD, kPropertyWashDiamonds[locks]).push(session);
    for (auto& property : *weapon.mutable_properties()) {
        if (std::ranges::count(request.propertyid(), property.id()) > 0) {
            // Type 0 means nothing was rolled here, which also wipes what an earlier wash may have
            // offered for a property that is now locked.
            property.set_newtype(0);
            property.set_newvalue(0);
            continue;
        }
        const int type = m_context.random.pick(kRollTypes);
        property.set_newtype(type);
        // The range widens with the property level: its bounds are 3 and 5 steps at level 1, and 3
        // and 23 at level 10. For PHY_ATK at level 1 that is 18 to 30.
        property.set_newvalue(step(type) * m_context.random.between(3, 3 + 2 * weapon.propertylevel()));
    }

    artifact::STCPropertyBaptize reply;
    reply.set_artifactid(weapon.id());
    *reply.mutable_properties() = weapon.properties();
    session.reply(reply);
}

void Weapons::replaceProperties(Session& session, const artifact::CTSPropertyReplace& request) {
    MemberArtifact& weapon = weaponOf(session.account(), request.artifactid());
    require(std::ranges::any_of(weapon.properties(), [](const auto& property) { return property.newtype() > 0; }),
            error::ARTIFACT_NEEDBAPTIZE_FIRST);
    for (auto& property : *weapon.mutable_properties()) {
        // Properties that were locked in the wash have type 0 and keep their present type and
        // value.
        if (property.newtype() > 0) {
            property.set_propertytype(property.newtype());
            property.set_valuenormal(property.newvalue());
        }
        // Clearing the offers makes a second replace without a new wash fail the check above.
        property.set_newtype(0);
        property.set_newvalue(0);
    }
    // A new type may grow by a different step, so the next values are worked out again.
    fillCosts(weapon);

    artifact::STCPropertyReplace reply;
    reply.set_artifactid(weapon.id());
    *reply.mutable_properties() = weapon.properties();
    session.reply(reply);
}

} // namespace devserver
