/*
 * Keeps the waiting times between attempts and lets players buy them off. start stores an end time
 * in the account and pushes it to the client, requireOver refuses while it lies ahead, and clear
 * charges for the rest and removes it. All of them go by the end time alone, so a wait runs out
 * without any timer.
 */
#include "devserver/challenges/Cooldowns.h"

#include <algorithm>
#include <array>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "protocol/cd.pb.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

using namespace proto;

struct Wait {
    int id;
    const char* name;
    int seconds;
    int pricePerMinute;
};

// listAll sends the waits in this order, and an id missing here can be neither started nor
// cleared.
constexpr std::array kWaits{Wait{3, "竞技场", 600, 1},     Wait{4, "活动副本一", 900, 1},
                            Wait{5, "英雄试炼一", 900, 1}, Wait{6, "英雄试炼二", 900, 1},
                            Wait{7, "英雄试炼三", 900, 1}, Wait{8, "活动副本二", 900, 1}};
constexpr std::int64_t kMsPerMinute = 60'000;

const Wait& waitOf(int id) {
    const auto found = std::ranges::find(kWaits, id, &Wait::id);
    require(found != kWaits.end(), error::PARAM);
    return *found;
}

} // namespace

Cooldowns::Cooldowns(Context& context) : m_context(context) {
    context.socket.bind(code::CD_GET_ALL_CD, this, &Cooldowns::listAll);
    context.socket.bind(code::CD_CLEAR, this, &Cooldowns::clear);
}

void Cooldowns::start(Session& session, int id) {
    state::Account& account = session.account();
    // Replaces an end time that is still running rather than adding to it. The end is in
    // milliseconds.
    const auto ends = m_context.now().time_since_epoch().count() + waitOf(id).seconds * 1000LL;
    (*account.mutable_cooldowns()->mutable_endsat())[id] = ends;
    cd::STCUpdateCD update;
    *update.mutable_cd() = recordOf(account, id);
    session.push(code::CD_CLEAR, update);
}

void Cooldowns::requireOver(state::Account& account, int id) const {
    // An id that was never started has nothing left and passes.
    require(msLeft(account, id) == 0, error::CD_RUSH);
}

void Cooldowns::listAll(Session& session, const cd::CTSGetCds&) {
    cd::STCGetCds reply;
    for (const Wait& wait : kWaits) *reply.add_cds() = recordOf(session.account(), wait.id);
    for (const auto& listing : m_listings) listing(session.account(), reply);
    session.reply(reply);
}

void Cooldowns::clear(Session& session, const cd::CTSClearMemberCd& request) {
    state::Account& account = session.account();
    const std::int64_t left = msLeft(account, request.id());
    require(left > 0, error::PARAM);
    // A minute once begun is paid in full: 61,000 ms left gives 120,999 / 60,000 = 2 minutes.
    const std::int64_t minutes = (left + kMsPerMinute - 1) / kMsPerMinute;
    Grant(m_context, account).charge(award::GOLD, minutes * waitOf(request.id()).pricePerMinute).push(session);
    // Follows the charge, so the wait goes only once it is paid for. The record built next then
    // shows no time left.
    account.mutable_cooldowns()->mutable_endsat()->erase(request.id());
    cd::STCUpdateCD reply;
    *reply.mutable_cd() = recordOf(account, request.id());
    session.reply(reply);
}

cd::CdGPB Cooldowns::recordOf(const state::Account& account, int id) const {
    const Wait& wait = waitOf(id);
    const std::int64_t left = msLeft(account, id);
    cd::CdGPB record;
    record.set_isoverflow(left > 0);
    record.set_id(id);
    record.set_name(wait.name);
    record.set_price(wait.pricePerMinute);
    // Rounds up, so a wait with 1 ms left shows as 1 second and not as over.
    record.set_outtime((left + 999) / 1000);
    return record;
}

std::int64_t Cooldowns::msLeft(const state::Account& account, int id) const {
    const auto& ends = account.cooldowns().endsat();
    const auto found = ends.find(id);
    // An end time that has passed may stay in the map; the maximum below turns it into 0, the same
    // as no entry.
    if (found == ends.end()) return 0;
    return std::max<std::int64_t>(0, found->second - m_context.now().time_since_epoch().count());
}

} // namespace devserver
