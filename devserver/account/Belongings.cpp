/*
 * Answers the requests for what an account owns: heroes, equipment, items, formations and card
 * cases. Each handler reads the account through the session, which refuses the request when nobody
 * is logged in, and copies the records into one reply. The formation handlers may also add to the
 * account, because missing formations and card cases are made on demand.
 */
#include "devserver/account/Belongings.h"

#include "devserver/Context.h"
#include "devserver/account/Holdings.h"

namespace devserver {

using namespace proto;

namespace {

/// Each battle kind has a formation and a card case of its own, which begin as copies of the campaign's. Both lists
/// are asked for at every login, in either order.
void giveEveryKindItsFormation(state::Account& account) {
    // The lookups are called for the entries they create, so their results are dropped. The upper
    // bound is included, as LineupType_MAX is itself a valid type.
    for (int type = lineup::LineupType_MIN; type <= lineup::LineupType_MAX; ++type) {
        lineupOf(account, type);
        cardCaseOf(account, type);
    }
}

} // namespace

// The router keeps a pointer to this object with every binding, so it has to live as long as
// requests are dispatched.
Belongings::Belongings(Context& context) {
    context.socket.bind(code::GENERAL_GET_MEMBER_GENERALS, this, &Belongings::listHeroes);
    context.socket.bind(code::ARMING_GET_ARMINGS, this, &Belongings::listArmings);
    context.socket.bind(code::ITEM_GET_ALL, this, &Belongings::listItems);
    context.socket.bind(code::LINEUP_GET_MEMBER_LINEUPS, this, &Belongings::listFormations);
    context.socket.bind(code::ARMING_GET_SKILL_CARD_LOCATION, this, &Belongings::listCardCases);
    context.socket.bind(code::LINEUP_GET_INITIALLINEUP, this, &Belongings::showFormation);
}

void Belongings::listHeroes(Session& session, const general::CTSgetMemberGenerals&) {
    general::STCmemberGenerals reply;
    *reply.mutable_generalgpb() = session.account().heroes();
    session.reply(reply);
}

void Belongings::listArmings(Session& session, const arming::CTSGetArmings&) {
    arming::STCGetArmings reply;
    *reply.mutable_armings() = session.account().armings();
    session.reply(reply);
}

void Belongings::listItems(Session& session, const item::CTSGetAllItem&) {
    item::STCGetAllItem reply;
    // The order of a protobuf map is unspecified, so the client gets the items in no particular
    // order. Grant erases an item whose count drops to 0, so used-up items do not appear.
    for (const auto& [templateId, count] : session.account().items()) {
        auto& item = *reply.add_items();
        item.set_type(templateId);
        item.set_count(count);
    }
    session.reply(reply);
}

void Belongings::listFormations(Session& session, const lineup::CTSgetLineups&) {
    state::Account& account = session.account();
    // Has to come before the loop, or the reply would lack the kinds that have not been used yet.
    giveEveryKindItsFormation(account);
    lineup::STCAllLineups reply;
    for (const auto& [type, formation] : account.lineups()) *reply.add_lineups() = formation;
    session.reply(reply);
}

void Belongings::listCardCases(Session& session, const arming::CTSGetCardLoc&) {
    // Fills in formations as well as card cases, so it makes no difference which of the two lists
    // is asked for first.
    giveEveryKindItsFormation(session.account());
    arming::STCGetCardLoc reply;
    for (const auto& [type, cardCase] : session.account().cardcases()) *reply.add_cards() = cardCase;
    session.reply(reply);
}

// Handles one battle kind, picked by the request, and leaves the other kinds as they are.
void Belongings::showFormation(Session& session, const lineup::CTSGetInitialLineup& request) {
    lineup::STCGetInitialLineup reply;
    *reply.mutable_generals() = lineupOf(session.account(), request.type());
    *reply.mutable_cards() = cardCaseOf(session.account(), request.type());
    session.reply(reply);
}

} // namespace devserver
