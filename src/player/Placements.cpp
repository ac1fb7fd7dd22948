/*
 * Moves heroes and skill cards in and out of formations in two separate halves. A drop is checked
 * against the current formations and becomes a request; the reply later rewrites the formation and
 * the states of the cards concerned. While a reply is applied, the bonds it affects gather in
 * m_upLab, and finishReply() empties that and raises the signals. Screen targets count from 1, but
 * skill card slots count from 0 in the requests and in the stored line.
 */
#include "player/Placements.h"

#include <utility>

#include "core/Context.h"
#include "formulas/CardSlots.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/lineup.pb.h"
#include "protocol/transcode.pb.h"

namespace player {
namespace {

constexpr int kSameCardPlacedText = 5000085;
// Stands in requests and replies for "no slot" and "no card", since 0 is a valid slot.
constexpr int kNone = -1;

} // namespace

Placements::Placements(core::Context& context, Player& player) : m_context(context), m_player(player) {
    using namespace proto;
    context.socket.bind<lineup::STCAlterGeneralLocation>(code::LINEUP_ALTER_GENERAL_LOCATION,
                                                         [this](const auto& reply) { changeLocationCallBack(reply); });
    context.socket.bind<arming::STCUpdateSkillCardLocation>(
        code::ARMING_UPDATE_SKILL_CARD_LOCATION, [this](const auto& reply) { updateCardLocationCallBack(reply); });
}

bool Placements::dropHero(int type, Id heroId, int target) {
    const Formations& formations = m_player.formations;
    // A drop that would change nothing sends nothing: a hero that is not placed dropped on the
    // list, or a placed one dropped on its own cell. Unlike card slots, the cell is sent just as
    // the screen counts it.
    const bool changes = target == kList ? formations.isUpStateGeneral(heroId, type)
                                         : formations.getUpLineGeneralId(target, type) != heroId;
    if (changes) CTSChangeLocation(type, heroId, target);
    return changes;
}

bool Placements::dropSkillCard(int type, const PlayerSkillCard& card, int target) {
    const auto ownSlot = m_player.formations.getUpStateSkillIndex(card.id, type);
    // The list has to be handled before the conversion below, where its 0 would turn into slot -1.
    if (target == kList) {
        if (ownSlot) CTSUpdateSkillCardLocation(type, *ownSlot, card.id, Card::kFree);
        return ownSlot.has_value();
    }
    // Target 3 is slot 2. For a card that is not placed `ownSlot` is empty and equals no slot, so
    // the drop goes ahead.
    if (compareCardCase(card, type, target) || ownSlot == target - 1) return false;
    CTSUpdateSkillCardLocation(type, target - 1, card.id, Card::kInUse, ownSlot);
    return true;
}

bool Placements::compareCardCase(const PlayerSkillCard& card, int type, int target) const {
    for (const auto& twin : m_player.cards.skillCards().ofTemplate(card.templateId)) {
        const auto slot = m_player.formations.getUpStateSkillIndex(twin->id, type);
        // A twin in the target slot is no obstacle, as the card is about to take its place. With a
        // twin in slot 2, target 3 passes but target 1 brings the toast.
        if (!slot || twin->id == card.id || slot == target - 1) continue;
        m_context.toasts.create(m_context.texts.getbyKey(kSameCardPlacedText));
        return true;
    }
    return false;
}

int Placements::getOpenSkillCardNum() const {
    return formulas::openCardSlots(m_player.member.grade);
}

void Placements::CTSChangeLocation(int type, Id heroId, int cell) {
    proto::lineup::CTSAlterGeneralLocation request;
    request.set_type(type);
    request.mutable_location()->set_location(cell);
    request.mutable_location()->set_generalid(heroId);
    m_context.socket.send(proto::code::LINEUP_ALTER_GENERAL_LOCATION, request);
}

void Placements::CTSUpdateSkillCardLocation(int type, int slot, Id cardId, int state, std::optional<int> oldSlot) {
    proto::arming::CTSUpdateSkillCardLocation request;
    request.set_type(type);
    request.set_location(slot);
    request.set_armingid(cardId);
    request.set_state(state);
    request.set_onelocaltion(oldSlot.value_or(kNone));
    // Names the card that the slot holds at the time of the request; on a take-off that is the
    // card itself.
    request.set_armingcardid(m_player.formations.getUpLineSkillid(slot, type).value_or(kNone));
    m_context.socket.send(proto::code::ARMING_UPDATE_SKILL_CARD_LOCATION, request);
}

void Placements::changeLocationCallBack(const proto::lineup::STCAlterGeneralLocation& reply) {
    // Only the first reply for a type sets the lineup's id; an existing lineup keeps its own.
    auto& formation =
        m_player.formations.lineUp.try_emplace(reply.type(), PlayerLineUp{reply.lineupid()}).first->second;
    // The reply's locations replace the whole formation, so cells that it does not mention end up
    // empty.
    formation.location.clear();
    for (const auto& point : reply.location()) formation.location[point.location()] = point.generalid();

    for (const auto& update : reply.update().generalstates()) {
        // A hero of a template that the tables lack has no bonds to tell of, but its state is kept all the same.
        const auto hero = m_player.cards.heroes().findStored(update.generalid());
        // A state that is already right is skipped, so the hero adds no bond notice for it.
        if (!hero || hero->state == update.state()) continue;
        if (m_player.cards.heroes().find(hero->id))
            addHeroBonds(m_upLab, m_player, hero, reply.type(), update.state() == Card::kInUse);
        m_player.cards.refreshGeneralFromService(hero->id, [&](Card& record) { record.state = update.state(); });
    }
    finishReply(formationChanged);
}

void Placements::updateCardLocationCallBack(const proto::arming::STCUpdateSkillCardLocation& reply) {
    auto& line = m_player.formations.cardCase[reply.type()].line;
    if (m_player.cards.skillCards().find(reply.armingid())) {
        if (reply.state() == Card::kInUse) {
            putIn(reply);
        } else if (reply.state() == Card::kFree) {
            // Removed by card and not by the reply's location, so the card leaves whichever slot
            // the line has it in.
            std::erase_if(line, [&](const auto& entry) { return entry.second == reply.armingid(); });
            setCardState(reply.armingid(), Card::kFree, reply.type());
        }
    }
    // Reached even if the card is unknown and nothing was applied, so screens redraw and the
    // guide's step ends on each reply.
    finishReply(cardCaseChanged);
}

void Placements::putIn(const proto::arming::STCUpdateSkillCardLocation& reply) {
    auto& line = m_player.formations.cardCase[reply.type()].line;
    // Looked up before the line is written, because afterwards the slot would name the new card.
    const auto occupant = m_player.formations.getUpLineSkillid(reply.location(), reply.type());
    if (reply.onelocaltion() == kNone) {
        if (occupant) setCardState(*occupant, Card::kFree, reply.type());
    } else if (occupant) {
        // A swap: if card A moves from slot 0 to slot 2, where B stands, B goes to slot 0 and A to
        // slot 2. B remains in use, so its state is left alone. Had slot 2 been empty, slot 0
        // would be erased instead.
        line[reply.onelocaltion()] = *occupant;
    } else {
        line.erase(reply.onelocaltion());
    }
    line[reply.location()] = reply.armingid();
    setCardState(reply.armingid(), Card::kInUse, reply.type());
}

void Placements::setCardState(Id cardId, int state, int type) {
    const ArmingPtr card = m_player.cards.skillCards().findStored(cardId);
    // The early return keeps a card that merely moves between slots from being reported as a bond
    // change.
    if (!card || card->state == state) return;
    if (m_player.cards.skillCards().find(cardId)) addCardBonds(m_upLab, m_player, *card, type, state == Card::kInUse);
    m_player.cards.refreshSkilCardFromService(cardId, [=](Card& record) { record.state = state; });
}

void Placements::finishReply(base::Signal<>& changed) {
    // Takes the notices out before any listener runs, so that m_upLab is empty for the next reply
    // while the local copy lives until bondsChanged has returned.
    const BondNotices notices = std::exchange(m_upLab, {});
    changed();
    m_context.guide.finishDragStep();
    if (!notices.empty()) bondsChanged(notices);
}

} // namespace player
