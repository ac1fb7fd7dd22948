/*
 * Serves the compound and grade-up requests for skill cards, checking the account first and
 * replying last. A compound request splits three ways: without a card id it makes a further copy,
 * on a card at star 0 it is the first compose, and on a higher star it is a star-up. The fragment
 * count is stored on each card of a template, so a spend goes through setFragments to keep those
 * cards equal. Star-ups and grade-ups gather their other costs in a Grant, which is pushed
 * silently ahead of the reply.
 */
#include "devserver/skillcards/SkillCards.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/obtain/Synthesis.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/CommonSettings.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;

// Sent in place of a card's id, this asks for a further copy of a template.
constexpr std::int64_t kNone = -1;
/// The auction house, whose opening also opens further copies of a card.
constexpr int kAuctionHouse = 32;

/// The fragments of a template are counted on each of its cards alike.
void setFragments(state::Account& account, int templateId, int patch) {
    // The value is the new total, not a difference, so callers subtract the price first: 50
    // fragments at a price of 20 are passed as 30.
    for (auto& record : *account.mutable_armings()) {
        if (record.type() == arming::SKILL_CARD && record.armingid() == templateId) record.set_patch(patch);
    }
}

// Null stands both for an unknown id and for an arming of another type, so callers refuse the two
// with one check.
arming::ArmingGPB* findCard(state::Account& account, std::int64_t id) {
    arming::ArmingGPB* card = findArming(account, id);
    return card && card->type() == arming::SKILL_CARD ? card : nullptr;
}

bool isOpen(const state::Account& account, int function) {
    return std::ranges::find(account.member().functionid(), function) != account.member().functionid().end();
}

/// What a first compose and a star-up answer alike.
void replyStar(Session& session, const arming::ArmingGPB& card) {
    arming::STCCompound reply;
    reply.set_mianarmingid(card.id());
    reply.set_star(card.star());
    reply.set_type(arming::SKILL_CARD);
    reply.set_patch(card.patch());
    session.reply(reply);
}

} // namespace

SkillCards::SkillCards(Context& context, Synthesis& synthesis) : m_context(context), m_synthesis(synthesis) {
    context.socket.bind(code::ARMING_COMPOUND, this, &SkillCards::compound);
    context.socket.bind(code::ARMING_UP_GRADE, this, &SkillCards::upGrade);
}

void SkillCards::compound(Session& session, const arming::CTSCompound& request) {
    // Other types leave before the id is looked at, because kNone is given its meaning here for
    // skill cards alone.
    if (request.type() != arming::SKILL_CARD) return m_synthesis.compose(session, request);
    // Has to precede the lookup, which would search for a card with the id -1. The template comes
    // from armingid, as there is no card to take it from.
    if (request.mianarmingid() == kNone) return copy(session, request.armingid());
    arming::ArmingGPB* card = findCard(session.account(), request.mianarmingid());
    require(card != nullptr, error::ARMING_NOT_TYPE);
    card->star() == 0 ? compose(session, *card) : starUp(session, *card);
}

void SkillCards::compose(Session& session, arming::ArmingGPB& card) {
    const tables::SkillCard& kind = m_context.tables.skillCardDataInfo().at(card.armingid());
    require(card.patch() >= kind.patch, error::ARMING_CNT_LACK);
    // The card is itself among those rewritten, so the reply below reads the reduced count from
    // it.
    setFragments(session.account(), kind.id, card.patch() - kind.patch);
    card.set_star(1);
    // Lifts a card at grade 0 to 1 and leaves a higher grade as it is.
    card.set_grade(std::max(card.grade(), 1));

    replyStar(session, card);
}

void SkillCards::starUp(Session& session, arming::ArmingGPB& card) {
    state::Account& account = session.account();
    const tables::SkillCard& kind = m_context.tables.skillCardDataInfo().at(card.armingid());
    // Looked up by the star the card has now, so it must be read before the star changes. Null
    // means that no step leads on from there.
    const tables::CardStarStep* step = kind.starStepFrom(card.star());
    require(step != nullptr, error::AWARD_ARMING_UPSTAR);
    require(card.grade() >= step->quality, error::SKILLCARD_STRENGTHEN_QUALITYNOTENOUGH);
    require(card.patch() >= step->fragment, error::ARMING_CNT_LACK);
    // The charges stand before the changes to fragments and star, so one that throws leaves the
    // card as it was.
    Grant cost(m_context, account);
    // The names cross over: the table's diamond is charged as GOLD, and its gold as SILVER further
    // down.
    if (step->diamond != 0) cost.charge(award::GOLD, step->diamond);
    for (const tables::ItemCount& item : step->item) {
        if (item.count != 0) cost.charge(award::ITEM, item.count, item.id);
    }
    cost.charge(award::SILVER, step->gold);
    setFragments(account, kind.id, card.patch() - step->fragment);
    card.set_star(card.star() + 1);
    cost.push(session, Grant::kSilent);

    replyStar(session, card);
}

/// A further card of a template that has been composed, once the auction house is open.
void SkillCards::copy(Session& session, int templateId) {
    state::Account& account = session.account();
    const tables::SkillCard* kind = m_context.tables.getSkillCardDataByKey(templateId);
    // An unknown template leaves held null and so fails the next check, which is why kind can be
    // dereferenced after it.
    arming::ArmingGPB* held = kind ? findArmingOfTemplate(account, templateId) : nullptr;
    require(held && held->type() == arming::SKILL_CARD && held->star() > 0, error::ARMING_NOT_TYPE);
    require(isOpen(account, kAuctionHouse), error::ARMING_NOT_STATE);
    require(held->patch() >= kind->patch, error::ARMING_CNT_LACK);
    // Worked out once, for the cards and the reply alike.
    const int patch = held->patch() - kind->patch;

    arming::ArmingGPB& card = *account.add_armings();
    card.set_id(m_context.database.newId());
    card.set_armingid(templateId);
    card.set_type(arming::SKILL_CARD);
    card.set_star(1);
    card.set_grade(1);
    // Must follow the new card's type and template, by which the loop finds it; this is where that
    // card gets its count. With 35 held at a price of 20, the old card and the new one both end at
    // 15.
    setFragments(account, templateId, patch);

    arming::STCCompound reply;
    *reply.mutable_arming() = card;
    reply.set_type(arming::SKILL_CARD);
    reply.set_patch(patch);
    session.reply(reply);
}

/// One grade, at the player's level for it, for the grade's materials and gold.
void SkillCards::upGrade(Session& session, const arming::CTSUpGrade& request) {
    state::Account& account = session.account();
    arming::ArmingGPB* card = findCard(account, request.id());
    require(card && card->star() > 0, error::ARMING_NOT_TYPE);
    const tables::SkillCard& kind = m_context.tables.skillCardDataInfo().at(card->armingid());
    const auto neededLevel = m_context.tables.commonalityConfig().getUpGrad(card->grade());
    // The row of the present grade holds the price of leaving it: going from 3 to 4 costs what row
    // 3 lists.
    const tables::CardGrade* row = kind.grade(card->grade());
    // The next grade needs a row too, although nothing is read from it: if the rows end at 5, a
    // card at grade 5 is refused. The level is tested here because the next line dereferences it.
    require(row && kind.grade(card->grade() + 1) && neededLevel, error::SKILLCARD_STRENGTHEN_LEVELMAX);
    require(account.member().grade() >= *neededLevel, error::ARMING_NOT_MORE_MEMBER_GRADE);
    Grant cost(m_context, account);
    for (const tables::Award& material : row->upUse) cost.charge(material.type, material.value, material.subValue);
    card->set_grade(card->grade() + 1);
    cost.push(session, Grant::kSilent);

    arming::STCUpGrade reply;
    reply.set_id(card->id());
    reply.set_grade(card->grade());
    session.reply(reply);
}

} // namespace devserver
