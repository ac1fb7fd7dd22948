/*
 * Handles three requests about gear: putting a piece on a hero, taking it off, and strengthening
 * it for gold coins. The first two go through lookUp, which refuses unless both hero and piece are
 * held, and then choose one of the hero's two slot sets by the kind of piece. What is worn is
 * recorded twice, as the piece's id in the hero's slot and as the piece's own state, so the two
 * have to change together. The handlers finish their checks before they touch the gear, and reply
 * last.
 */
#include "devserver/equipment/Outfits.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "formulas/Gear.h"
#include "protocol/award.pb.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;
using tables::Equipment;

constexpr int kGearSlots = 6;
constexpr int kAdvanceSlots = 4;

/// The slots of one generation, "armingId1" onwards.
general::GeneralArmings& slotsFor(general::GeneralGPB& hero, const Equipment& kind) {
    return kind.isWornGear() ? *hero.mutable_newarming() : *hero.mutable_arming();
}

// A slot number is used directly as the protobuf field number, so slot 1 is the field numbered 1.
// Renumbering the message's fields would move pieces between slots.
const google::protobuf::FieldDescriptor* slotField(int slot) {
    return general::GeneralArmings::descriptor()->FindFieldByNumber(slot);
}

void setSlot(general::GeneralArmings& slots, int slot, std::int64_t pieceId) {
    // Id 0 means an empty slot, so the field is cleared rather than stored as 0.
    if (pieceId == 0) return slots.GetReflection()->ClearField(&slots, slotField(slot));
    slots.GetReflection()->SetInt64(&slots, slotField(slot), pieceId);
}

// Holds references into the account, so what a handler changes through it is changed in the
// account itself.
struct Wearing {
    general::GeneralGPB& hero;
    arming::ArmingGPB& piece;
    const Equipment& kind;
};

/// The hero and the piece of a request, both owned and whole.
Wearing lookUp(const tables::Tables& tables, state::Account& account, std::int64_t heroId, std::int64_t pieceId) {
    general::GeneralGPB* hero = findHero(account, heroId);
    require(hero && hero->star() > 0 && hero->state() != 3, error::GENERAL_CNT_LACK);
    arming::ArmingGPB* piece = findArming(account, pieceId);
    require(piece && piece->type() == arming::ARMING_CARD && piece->star() > 0 && piece->state() != 3,
            error::ARMING_CNT_LACK);
    const Equipment* kind = tables.getArmingDataByKey(piece->armingid());
    require(kind != nullptr, error::ARMING_CNT_LACK);
    return {*hero, *piece, *kind};
}

} // namespace

Outfits::Outfits(Context& context) : m_context(context) {
    context.socket.bind(code::GENERAL_EQUIP, this, &Outfits::equip);
    context.socket.bind(code::GENERAL_UNEQUIP, this, &Outfits::unequip);
    context.socket.bind(code::ARMING_STRENGTHEN, this, &Outfits::strengthen);
}

void Outfits::equip(Session& session, const general::CTSequip& request) {
    const auto [hero, piece, kind] =
        lookUp(m_context.tables, session.account(), request.generalid(), request.amringid());
    require(piece.state() == kFree, error::ARMING_NOT_STATE);
    const int slots = kind.isWornGear() ? kGearSlots : kAdvanceSlots;
    // The upper bound depends on the generation: type 5 is a valid slot for worn gear, which has
    // six, but not for an advance piece, which has four.
    require(kind.type >= 1 && kind.type <= slots, error::ARMING_NOT_TYPE);
    if (kind.isWornGear()) {
        const auto* heroKind = m_context.tables.getGeneralDataByKey(hero.generalid());
        require(heroKind && kind.fits(heroKind->soldierType), error::GENERAL_NOT_TYPE);
    }
    require(kind.openGrade <= hero.grade(), error::GENERAL_NOT_MORE_MEMBER_GRADE);
    general::GeneralArmings& worn = slotsFor(hero, kind);
    // An occupied slot is refused, not swapped; overwriting it would leave the old piece marked in
    // use with no hero holding it.
    require(pieceIn(worn, kind.type) == 0, error::ARMING_NOT_STATE);
    setSlot(worn, kind.type, piece.id());
    piece.set_state(kInUse);

    general::STCequip reply;
    reply.set_generalid(hero.id());
    reply.set_amringid(piece.id());
    session.reply(reply);
}

void Outfits::unequip(Session& session, const general::CTSunequip& request) {
    const auto [hero, piece, kind] =
        lookUp(m_context.tables, session.account(), request.generalid(), request.amringid());
    general::GeneralArmings& worn = slotsFor(hero, kind);
    // The state alone doesn't tell who wears the piece, so the slot must hold this very id. The
    // type is tested first so that pieceIn isn't asked for a slot below 1.
    require(piece.state() == kInUse && kind.type >= 1 && pieceIn(worn, kind.type) == piece.id(),
            error::ARMING_NOT_STATE);
    setSlot(worn, kind.type, 0);
    piece.set_state(kFree);

    general::STCunequip reply;
    reply.set_generalid(hero.id());
    reply.set_amringid(piece.id());
    session.reply(reply);
}

void Outfits::strengthen(Session& session, const arming::CTSStrengthen& request) {
    state::Account& account = session.account();
    require(request.count() == 1 || request.count() == 5, error::ARMING_NOT_TYPE);
    arming::ArmingGPB* piece = findArming(account, request.armingid());
    require(piece && piece->type() == arming::ARMING_CARD && piece->star() > 0 && piece->state() != 3,
            error::ARMING_CNT_LACK);
    const Equipment* kind = m_context.tables.getArmingDataByKey(piece->armingid());
    require(kind && kind->isWornGear(), error::ARMING_NOT_TYPE);
    const int top = account.member().grade();
    require(piece->grade() < top, error::ARMING_NOT_MORE_MEMBER_GRADE);

    // Five steps stop at the top; the gold is that of the steps taken.
    const int steps = std::min(request.count(), top - piece->grade());
    // The price is worked out from the grade before the raise, so it has to come ahead of
    // set_grade.
    const std::int64_t gold = formulas::strengthenCost(m_context.tables, {piece->armingid(), piece->grade()}, steps);
    Grant(m_context, account).charge(proto::award::SILVER, gold).push(session);
    piece->set_grade(piece->grade() + steps);

    arming::STCStrengthen reply;
    reply.set_armingid(piece->id());
    reply.set_grade(piece->grade());
    session.reply(reply);
}

} // namespace devserver
