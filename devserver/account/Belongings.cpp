#include "devserver/account/Belongings.h"

#include "devserver/Context.h"
#include "devserver/account/Holdings.h"
#include "protocol/initialLineup.pb.h"
#include "protocol/item.pb.h"

namespace devserver {
namespace {

using namespace proto;

/// Binds a request whose reply `fill(reply, account)` writes.
template <class Request, class Reply, class Fill>
void answer(Context& context, code::TransCode code, Fill fill) {
    context.socket.bind<Request>(code, [fill](Session& session, const Request&) {
        Reply reply;
        fill(reply, session.account());
        session.reply(reply);
    });
}

} // namespace

Belongings::Belongings(Context& context) : m_context(context) {
    bindCollections();
    bindFormations();
}

void Belongings::bindCollections() {
    answer<general::CTSgetMemberGenerals, general::STCmemberGenerals>(
        m_context, code::GENERAL_GET_MEMBER_GENERALS,
        [](auto& reply, auto& account) { *reply.mutable_generalgpb() = account.heroes(); });
    answer<arming::CTSGetArmings, arming::STCGetArmings>(
        m_context, code::ARMING_GET_ARMINGS,
        [](auto& reply, auto& account) { *reply.mutable_armings() = account.armings(); });
    answer<item::CTSGetAllItem, item::STCGetAllItem>(m_context, code::ITEM_GET_ALL, [](auto& reply, auto& account) {
        for (const auto& [templateId, count] : account.items()) {
            auto& item = *reply.add_items();
            item.set_type(templateId);
            item.set_count(count);
        }
    });
}

void Belongings::bindFormations() {
    answer<lineup::CTSgetLineups, lineup::STCAllLineups>(m_context, code::LINEUP_GET_MEMBER_LINEUPS,
                                                         [](auto& reply, auto& account) {
                                                             for (const auto& [type, formation] : account.lineups())
                                                                 *reply.add_lineups() = formation;
                                                         });
    answer<arming::CTSGetCardLoc, arming::STCGetCardLoc>(m_context, code::ARMING_GET_SKILL_CARD_LOCATION,
                                                         [](auto& reply, auto& account) {
                                                             for (const auto& [type, cardCase] : account.cardcases())
                                                                 *reply.add_cards() = cardCase;
                                                         });
    m_context.socket.bind<lineup::CTSGetInitialLineup>(
        code::LINEUP_GET_INITIALLINEUP, [](Session& session, const auto& request) {
            lineup::STCGetInitialLineup reply;
            *reply.mutable_generals() = lineupOf(session.account(), request.type());
            *reply.mutable_cards() = cardCaseOf(session.account(), request.type());
            session.reply(reply);
        });
}

} // namespace devserver
