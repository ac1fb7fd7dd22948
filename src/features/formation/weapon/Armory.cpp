/*
 * Sends the requests that change hero weapons and applies the server's replies to the player's
 * records. Each request method only sends; the records change in the handlers bound by the
 * constructor, which then raise `changed` with the weapon's id and the kind of change. Two replies
 * are completed from what was remembered at sending: the wearing in `m_wearing` and the used-up
 * weapon in `m_consumed`.
 */
#include "features/formation/weapon/Armory.h"

#include <algorithm>

#include "core/Context.h"
#include "player/Player.h"
#include "protocol/artifact.pb.h"
#include "protocol/transcode.pb.h"

namespace formation {
namespace {

using namespace proto::artifact;

// The pointer leads into the player's own vector, so it must not be used after weapons are added
// or erased. Null if the id is not in the list.
player::PlayerHeroWeapon* find(player::Player& player, player::Id id) {
    auto& weapons = player.weapons.heroWeaponList;
    const auto found = std::ranges::find(weapons, id, &player::PlayerHeroWeapon::id);
    return found == weapons.end() ? nullptr : &*found;
}

// Puts the records into an otherwise empty `MemberArtifact`, so that properties from any reply are
// converted by the same `PlayerHeroWeapon::from` as a whole weapon.
template <class Records>
std::vector<player::PlayerHeroWeapon::Property> propertiesOf(const Records& records) {
    MemberArtifact holder;
    *holder.mutable_properties() = records;
    return player::PlayerHeroWeapon::from(holder).properties;
}

// Likewise for costs. The costs of raising properties also pass through the `upgradeconsume` field
// here, which serves only as a carrier.
template <class Records>
std::vector<player::PlayerHeroWeapon::Cost> costsOf(const Records& records) {
    MemberArtifact holder;
    *holder.mutable_upgradeconsume() = records;
    return player::PlayerHeroWeapon::from(holder).upgradeConsume;
}

} // namespace

// For requests that hold nothing but the weapon's id; those with more fields are built in their
// own methods.
template <class Request>
void Armory::sendFor(proto::code::TransCode code, player::Id weaponId) {
    Request request;
    request.set_artifactid(weaponId);
    m_context.socket.send(code, request);
}

Armory::Armory(core::Context& context, player::Player& player)
    : m_context(context), m_player(player), m_onLogout(context.session.loggedOut.connect([this] {
          // Forgotten at logout, so that a later reply is not completed with the ids of the
          // session that ended.
          m_wearing.reset();
          m_consumed.reset();
      })) {
    context.socket.bind<STCArtifactEquip>(proto::code::ARTIFACT_EQUIP, [this](const auto&) {
        // Nothing is read from the reply, so the weapon and template come from the remembered
        // request. The exchange also empties it, and a reply with no request waiting is ignored.
        const auto wearing = std::exchange(m_wearing, std::nullopt);
        if (!wearing) return;
        // The weapon is recorded on every hero of the template, although the request names just
        // the first.
        for (const auto& hero : m_player.cards.heroes().ofTemplate(wearing->heroTemplateId)) {
            m_player.cards.refreshGeneralFromService(
                hero->id, [&](player::PlayerGeneralCard& record) { record.artifactId = wearing->weaponId; });
        }
        changed(wearing->weaponId, Change::Worn);
    });
    context.socket.bind<STCArtifactUpgrade>(proto::code::ARTIFACT_UPGRADE, [this](const STCArtifactUpgrade& reply) {
        // A reply for a weapon no longer in the list changes nothing and raises no signal.
        player::PlayerHeroWeapon* weapon = find(m_player, reply.artifactid());
        if (!weapon) return;
        weapon->artifactLevel = reply.level();
        weapon->artifactEXP = reply.exp();
        weapon->maxEXP = reply.mapexp();
        weapon->properties = propertiesOf(reply.properties());
        weapon->upgradeConsume = costsOf(reply.upgradeconsume());
        changed(weapon->id, Change::Level);
    });
    context.socket.bind<STCSkillUpgrade>(proto::code::ARTIFACT_SKILL_UPGRADE, [this](const STCSkillUpgrade& reply) {
        // The pointer is confined to this statement because the erase below can shift the vector's
        // elements.
        if (player::PlayerHeroWeapon* weapon = find(m_player, reply.artifactid())) weapon->skillLevel = reply.level();
        // The server sends no loss for the twin: it goes by the id that was sent, wherever the list has moved it.
        if (const auto consumed = std::exchange(m_consumed, std::nullopt)) {
            std::erase_if(m_player.weapons.heroWeaponList, [&](const auto& weapon) { return weapon.id == *consumed; });
        }
        // Raised after the erase, so listeners see the list without the consumed weapon.
        changed(reply.artifactid(), Change::SkillLevel);
    });
    bindRefining();
}

void Armory::bindRefining() {
    // Shared by the two replies that bring only properties; the `Change` value is all that tells
    // them apart for listeners. The handlers below capture it by copy, as they outlive this
    // function.
    const auto withProperties = [this](player::Id id, const auto& properties, Change change) {
        player::PlayerHeroWeapon* weapon = find(m_player, id);
        if (!weapon) return;
        weapon->properties = propertiesOf(properties);
        changed(id, change);
    };
    m_context.socket.bind<STCPropertyBaptize>(proto::code::ARTIFACT_PROPERTY_BAPTIZE, [=](const auto& reply) {
        withProperties(reply.artifactid(), reply.properties(), Change::PropertiesRolled);
    });
    m_context.socket.bind<STCPropertyReplace>(proto::code::ARTIFACT_PROPERTY_REPLACE, [=](const auto& reply) {
        withProperties(reply.artifactid(), reply.properties(), Change::PropertiesReplaced);
    });
    m_context.socket.bind<STCPropertyUpgrade>(proto::code::ARTIFACT_PROPERTY_UPGRADE, [this](const auto& reply) {
        player::PlayerHeroWeapon* weapon = find(m_player, reply.artifactid());
        if (!weapon) return;
        weapon->propertyLevel = reply.level();
        weapon->properties = propertiesOf(reply.properties());
        // This reply also brings the next costs, which is why it does not use the shared helper.
        weapon->upgradePropertyConsume = costsOf(reply.upgradepropertyconsume());
        changed(weapon->id, Change::PropertiesRaised);
    });
    m_context.socket.bind<STCSkillBaptize>(proto::code::ARTIFACT_SKILL_BAPTIZE, [this](const auto& reply) {
        player::PlayerHeroWeapon* weapon = find(m_player, reply.artifactid());
        if (!weapon) return;
        // The rolled skill is kept beside the current one, which stays in force until
        // `ARTIFACT_SKILL_REPLACE` is answered.
        weapon->newSkill = {reply.newskillid(), reply.newskillname(), reply.newskilldescription(), reply.newskillpic()};
        changed(weapon->id, Change::SkillRolled);
    });
    m_context.socket.bind<STCSkillReplace>(proto::code::ARTIFACT_SKILL_REPLACE, [this](const auto& reply) {
        player::PlayerHeroWeapon* weapon = find(m_player, reply.artifactid());
        if (!weapon) return;
        // The copy has to come before the id is set to -1, or the current skill would take over
        // that -1. Only the id is reset; the other fields of `newSkill` keep their text.
        weapon->skill = weapon->newSkill;
        weapon->newSkill.id = -1;
        changed(weapon->id, Change::SkillReplaced);
    });
}

void Armory::equip(player::Id weaponId, int heroTemplateId) {
    const auto heroes = m_player.cards.heroes().ofTemplate(heroTemplateId);
    // With no hero of the template, nothing is sent and nothing is left waiting.
    if (heroes.empty()) return;
    // Stored before sending, as the reply handler depends on it.
    m_wearing = Wearing{weaponId, heroTemplateId};
    CTSArtifactEquip request;
    request.set_artifactid(weaponId);
    request.set_generalid(heroes.front()->id);
    m_context.socket.send(proto::code::ARTIFACT_EQUIP, request);
}

void Armory::upgrade(player::Id weaponId) {
    sendFor<CTSArtifactUpgrade>(proto::code::ARTIFACT_UPGRADE, weaponId);
}

// Uses up the second weapon to raise the first one's skill. Its id is kept until the reply, and
// the weapon stays in the list until then.
void Armory::upgradeSkill(player::Id weaponId, player::Id consumeId) {
    m_consumed = consumeId;
    CTSSkillUpgrade request;
    request.set_artifactid(weaponId);
    request.set_consumeid(consumeId);
    m_context.socket.send(proto::code::ARTIFACT_SKILL_UPGRADE, request);
}

void Armory::washProperties(player::Id weaponId, const std::vector<player::Id>& locked) {
    CTSPropertyBaptize request;
    request.set_artifactid(weaponId);
    // One entry is added for each locked property: ids 4 and 9 give two entries, an empty list
    // none.
    for (const player::Id id : locked) request.add_propertyid(id);
    m_context.socket.send(proto::code::ARTIFACT_PROPERTY_BAPTIZE, request);
}

void Armory::replaceProperties(player::Id weaponId) {
    sendFor<CTSPropertyReplace>(proto::code::ARTIFACT_PROPERTY_REPLACE, weaponId);
}

void Armory::washSkill(player::Id weaponId) {
    sendFor<CTSSkillBaptize>(proto::code::ARTIFACT_SKILL_BAPTIZE, weaponId);
}

void Armory::replaceSkill(player::Id weaponId) {
    sendFor<CTSSkillReplace>(proto::code::ARTIFACT_SKILL_REPLACE, weaponId);
}

void Armory::upgradeProperties(player::Id weaponId) {
    sendFor<CTSPropertyUpgrade>(proto::code::ARTIFACT_PROPERTY_UPGRADE, weaponId);
}

} // namespace formation
