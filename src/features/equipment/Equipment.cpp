/*
 * Sends the wear, take-off and strengthening requests, and applies their replies to the player's
 * records and then to the open popups. A request changes no record itself; the socket handlers
 * bound in the constructor do that. A swap chains the two halves: sendUnequip stores the next
 * piece, unequipped sends the wear request for it, and equipped completes it. Signals go out after
 * the records have changed, so listeners read the new state.
 */
#include "features/equipment/Equipment.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Context.h"
#include "core/routes/Formation.h"
#include "engine/Scene.h"
#include "features/equipment/quickequip/OneKeyView.h"
#include "features/equipment/strengthen/ArmingStrengthenView.h"
#include "features/equipment/worn/NewArmingView.h"
#include "features/heroes/Heroes.h"
#include "features/heroes/detail/HeroInfoView.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/general.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"

namespace equipment {
namespace {

/// The levels a reply gained, taken wide: both levels come from the server, which may have sent anything.
int levelsGained(int before, int after) {
    // From level 3 to 5 this is 2. From 2147483647 to -2 the difference does not fit an int and is
    // held at the lowest one.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{after} - before, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

// The quick-equip popup connects to the worn signal while this object is still being built. That
// works because the signal is declared before m_oneKey and so exists already.
Equipment::Equipment(core::Context& context, player::Player& player, heroes::Heroes& heroes, obtain::Obtain& obtain)
    : m_context(context),
      m_player(player),
      m_heroes(heroes),
      m_onLogout(context.session.loggedOut.connect([this] {
          m_worn.remove();
          m_strengthen.remove();
          // Otherwise a take-off reply that came in later could still send a wear request chosen
          // before the logout.
          m_isSendArmingId.reset();
      })),
      m_oneKey(std::make_unique<OneKeyView>(context, player, *this, heroes, obtain)) {
    context.navigator.on<core::route::WornEquipment>(
        [this](const core::route::WornEquipment& route) { openWornEquipment(route.heroId, route.slot); });
    context.socket.bind<proto::general::STCequip>(
        proto::code::GENERAL_EQUIP, [this](const auto& reply) { equipped(reply.generalid(), reply.amringid()); });
    context.socket.bind<proto::general::STCunequip>(
        proto::code::GENERAL_UNEQUIP, [this](const auto& reply) { unequipped(reply.generalid(), reply.amringid()); });
    context.socket.bind<proto::arming::STCStrengthen>(
        proto::code::ARMING_STRENGTHEN, [this](const proto::arming::STCStrengthen& reply) {
            const auto piece = m_player.cards.equipment().find(reply.armingid());
            if (!piece) return m_context.log.warning("not find armingId");
            // Kept before the refresh writes the new level, as the popup needs the difference
            // between the two.
            const int before = piece->grade;
            // The level is written whatever is open; only open popups animate and redraw.
            m_player.cards.refreshArmingFromService(
                piece->id, [&](player::PlayerEquipmentCard& record) { record.grade = reply.grade(); });
            if (const auto popup = strengthenView(); popup && popup->pieceId() == piece->id)
                popup->strengthened(levelsGained(before, reply.grade()));
            if (const auto popup = wornView()) {
                popup->updateData();
                popup->updateIsWeared();
                popup->updateSelected();
                popup->updateArming(piece->id);
            }
            // The reply names no hero, so the one on show may be the wearer. Passing its own id
            // makes redrawDetail refresh the attributes as well as the slots.
            if (const auto detail = m_heroes.detail()) redrawDetail(detail->heroId());
            strengthened(piece->id);
        });
}

// Defined here, where OneKeyView is a complete type, because destroying the unique_ptr to it needs
// that.
Equipment::~Equipment() = default;

void Equipment::openWornEquipment(player::Id heroId, int slot) {
    // Slots are numbered from 1 to 6; another number or an unknown hero opens nothing.
    if (wornView() || !m_player.cards.heroes().find(heroId) || slot < 1 || slot > 6) return;
    m_worn = m_context.engine.runningScene()->add<NewArmingView>(m_context, m_player, *this, heroId, slot);
}

void Equipment::openStrengthen(player::Id pieceId) {
    if (strengthenView() || !m_player.cards.equipment().find(pieceId)) return;
    m_strengthen = m_context.engine.runningScene()->add<ArmingStrengthenView>(m_context, m_player, *this, pieceId);
}

engine::Ref<NewArmingView> Equipment::wornView() const {
    return gui::whileRunning(m_worn);
}

engine::Ref<ArmingStrengthenView> Equipment::strengthenView() const {
    return gui::whileRunning(m_strengthen);
}

void Equipment::sendEquip(player::Id heroId, player::Id pieceId) {
    // A direct wear request cancels a swap that still waits for its take-off reply.
    m_isSendArmingId.reset();
    proto::general::CTSequip request;
    request.set_generalid(heroId);
    request.set_amringid(pieceId);
    m_context.socket.send(proto::code::GENERAL_EQUIP, request);
}

void Equipment::sendUnequip(player::Id heroId, player::Id pieceId, std::optional<player::Id> thenWear) {
    // Overwrites a piece that was already waiting, even with none: the latest take-off decides
    // what is worn next.
    m_isSendArmingId = thenWear;
    proto::general::CTSunequip request;
    request.set_generalid(heroId);
    request.set_amringid(pieceId);
    m_context.socket.send(proto::code::GENERAL_UNEQUIP, request);
}

void Equipment::sendStrengthen(player::Id pieceId, int count) {
    proto::arming::CTSStrengthen request;
    request.set_armingid(pieceId);
    request.set_count(count);
    m_context.socket.send(proto::code::ARMING_STRENGTHEN, request);
}

void Equipment::redrawDetail(player::Id heroId) {
    const auto detail = m_heroes.detail();
    if (!detail) return;
    detail->initArmings();
    if (detail->heroId() == heroId) detail->refreshHeroProp();
}

void Equipment::closeWornView() {
    m_worn.remove();
}

const tables::Equipment* Equipment::changePiece(player::Id heroId, player::Id pieceId, int state) {
    const auto piece = m_player.cards.equipment().find(pieceId);
    const auto* kind = piece ? m_context.tables.getArmingDataByKey(piece->templateId) : nullptr;
    // Piece, template and hero are all checked before the state is written, so a reply that names
    // an unknown one leaves the records as they were, and the callers stop on null.
    if (!kind || !m_player.cards.heroes().find(heroId)) {
        m_context.log.warning("not find armingId");
        return nullptr;
    }
    m_player.cards.refreshArmingFromService(pieceId,
                                            [state](player::PlayerEquipmentCard& record) { record.state = state; });
    return kind;
}

void Equipment::equipped(player::Id heroId, player::Id pieceId) {
    const tables::Equipment* kind = changePiece(heroId, pieceId, player::Card::kInUse);
    if (!kind) return;
    // The template picks one of the hero's two slot maps, and its type is the key: a piece of type
    // 3 replaces whatever id was stored under 3.
    m_player.cards.refreshGeneralFromService(heroId, [&](player::PlayerGeneralCard& hero) {
        (kind->isWornGear() ? hero.newArmings : hero.armings)[kind->type] = pieceId;
    });
    if (kind->isWornGear()) {
        closeWornView();
        redrawDetail(heroId);
        if (const auto detail = m_heroes.detail(); detail && detail->heroId() == heroId) {
            detail->showAddEquipmentEff(kind->id);
            detail->playEquipOnEffect(kind->type);
        }
    } else if (!m_oneKey->isSend()) {
        // The quick-equip popup's own wear leaves the material popup and its viewer as they are.
        m_heroes.equipCallBack(heroId);
    } else if (const auto detail = m_heroes.detail(); detail && detail->heroId() == heroId) {
        detail->refreshHeroProp();
    }
    heroChanged(heroId);
    // Must come after the isSend test above, because the quick-equip popup ends its pending send
    // in its handler for this signal.
    worn(heroId, pieceId);
}

void Equipment::unequipped(player::Id heroId, player::Id pieceId) {
    const tables::Equipment* kind = changePiece(heroId, pieceId, player::Card::kFree);
    if (!kind) return;
    m_player.cards.refreshGeneralFromService(heroId, [&](player::PlayerGeneralCard& hero) {
        auto& slots = kind->isWornGear() ? hero.newArmings : hero.armings;
        // Clears the slot only while it still holds this piece: a take-off of piece 7 leaves a
        // slot that now holds piece 9 alone.
        if (const auto found = slots.find(kind->type); found != slots.end() && found->second == pieceId)
            slots.erase(found);
    });
    if (kind->isWornGear()) {
        const auto popup = wornView();
        // Read before the popup closes, since the waiting piece goes to the hero whose popup was
        // open. With no popup, the hero of the reply stands in.
        const player::Id popupHero = popup ? popup->heroId() : heroId;
        closeWornView();
        // The exchange empties the waiting piece as it is read, so one take-off reply sends one
        // wear request at most.
        if (const auto next = std::exchange(m_isSendArmingId, std::nullopt)) sendEquip(popupHero, *next);
        redrawDetail(heroId);
    } else if (const auto detail = m_heroes.detail(); detail && detail->heroId() == heroId) {
        detail->refreshHeroProp();
    }
    heroChanged(heroId);
}

} // namespace equipment
