#include "features/formation/weapon/Armory.h"

#include <algorithm>

#include "core/Context.h"
#include "player/Player.h"
#include "protocol/artifact.pb.h"
#include "protocol/transcode.pb.h"

namespace formation {
namespace {

using namespace proto::artifact;

player::PlayerHeroWeapon* find(player::Player& player, player::Id id) {
    auto& weapons = player.weapons.heroWeaponList;
    const auto found = std::ranges::find(weapons, id, &player::PlayerHeroWeapon::id);
    return found == weapons.end() ? nullptr : &*found;
}

template <class Records>
std::vector<player::PlayerHeroWeapon::Property> propertiesOf(const Records& records) {
    MemberArtifact holder;
    *holder.mutable_properties() = records;
    return player::PlayerHeroWeapon::from(holder).properties;
}

template <class Records>
std::vector<player::PlayerHeroWeapon::Cost> costsOf(const Records& records) {
    MemberArtifact holder;
    *holder.mutable_upgradeconsume() = records;
    return player::PlayerHeroWeapon::from(holder).upgradeConsume;
}

} // namespace

Armory::Armory(core::Context& context, player::Player& player)
    : m_context(context), m_player(player), m_onLogout(context.session.loggedOut.connect([this] {
          m_wearing.reset();
          m_consumed.reset();
      })) {
    context.socket.bind<STCArtifactEquip>(proto::code::ARTIFACT_EQUIP, [this](const auto&) {
        const auto wearing = std::exchange(m_wearing, std::nullopt);
        if (!wearing) return;
        for (const auto& hero : m_player.cards.heroes().ofTemplate(wearing->heroTemplateId)) {
            m_player.cards.refreshGeneralFromService(
                hero->id, [&](player::PlayerGeneralCard& record) { record.artifactId = wearing->weaponId; });
        }
        changed(wearing->weaponId);
    });
    context.socket.bind<STCArtifactUpgrade>(proto::code::ARTIFACT_UPGRADE, [this](const STCArtifactUpgrade& reply) {
        player::PlayerHeroWeapon* weapon = find(m_player, reply.artifactid());
        if (!weapon) return;
        weapon->artifactLevel = reply.level();
        weapon->artifactEXP = reply.exp();
        weapon->maxEXP = reply.mapexp();
        weapon->properties = propertiesOf(reply.properties());
        weapon->upgradeConsume = costsOf(reply.upgradeconsume());
        changed(weapon->id);
    });
    context.socket.bind<STCSkillUpgrade>(proto::code::ARTIFACT_SKILL_UPGRADE, [this](const STCSkillUpgrade& reply) {
        if (player::PlayerHeroWeapon* weapon = find(m_player, reply.artifactid())) weapon->skillLevel = reply.level();
        // The server sends no loss for the twin: it goes by the id that was sent, wherever the list has moved it.
        if (const auto consumed = std::exchange(m_consumed, std::nullopt)) {
            std::erase_if(m_player.weapons.heroWeaponList, [&](const auto& weapon) { return weapon.id == *consumed; });
        }
        changed(reply.artifactid());
    });
}

void Armory::equip(player::Id weaponId, int heroTemplateId) {
    const auto heroes = m_player.cards.heroes().ofTemplate(heroTemplateId);
    if (heroes.empty()) return;
    m_wearing = Wearing{weaponId, heroTemplateId};
    CTSArtifactEquip request;
    request.set_artifactid(weaponId);
    request.set_generalid(heroes.front()->id);
    m_context.socket.send(proto::code::ARTIFACT_EQUIP, request);
}

void Armory::upgrade(player::Id weaponId) {
    CTSArtifactUpgrade request;
    request.set_artifactid(weaponId);
    m_context.socket.send(proto::code::ARTIFACT_UPGRADE, request);
}

void Armory::upgradeSkill(player::Id weaponId, player::Id consumeId) {
    m_consumed = consumeId;
    CTSSkillUpgrade request;
    request.set_artifactid(weaponId);
    request.set_consumeid(consumeId);
    m_context.socket.send(proto::code::ARTIFACT_SKILL_UPGRADE, request);
}

} // namespace formation
