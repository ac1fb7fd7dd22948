/*
 * Fetches the account data by sending prepared requests one after another: the entry at the front
 * goes out, stays until a reply with its code arrives, and only then makes room for the next. A
 * repeating timer sends the front entry again while no reply comes, up to a fixed number of
 * repeats. An emptied queue ends in finish(), a silent server in fail(). The deque itself is the
 * record of progress, so an empty one means that nothing is awaited.
 */
#include "player/LoginQueue.h"

#include "core/Context.h"
#include "core/routes/City.h"
#include "core/routes/Login.h"
#include "player/StaminaReminder.h"
#include "protocol/ah.pb.h"
#include "protocol/artifact.pb.h"
#include "protocol/cd.pb.h"
#include "protocol/chat.pb.h"
#include "protocol/chooseCard.pb.h"
#include "protocol/email.pb.h"
#include "protocol/general.pb.h"
#include "protocol/gift.pb.h"
#include "protocol/item.pb.h"
#include "protocol/lineup.pb.h"
#include "protocol/member.pb.h"
#include "protocol/openServiceActivities.pb.h"
#include "protocol/pve.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/secreStore.pb.h"
#include "protocol/task.pb.h"
#include "protocol/transcode.pb.h"
#include "protocol/undertown.pb.h"

namespace player {
namespace {

constexpr double kResendInterval = 3;
// Repeats of one entry, on top of its first send: an unanswered request goes out five times in
// all.
constexpr int kMostResends = 4;
constexpr int kConnectionFailedText = 1000002;

template <class Request>
Request ofType(int type) {
    Request request;
    request.set_type(type);
    return request;
}

} // namespace

LoginQueue::LoginQueue(core::Context& context)
    : m_context(context),
      m_onReceived(context.socket.receivedInQueue.connect([this](int code) { onReceived(code); })) {}

void LoginQueue::start() {
    refreshCTSData();
    m_context.session.loginQueueRuns = true;
    proceed();
}

void LoginQueue::cancel() {
    m_entries.clear();
    m_context.session.loginQueueRuns = false;
}

template <class Request>
void LoginQueue::add(int code, Request request) {
    // The request is captured by value, since resend() may need it long after refreshCTSData() has
    // returned.
    m_entries.push_back({code, [this, code, request] { m_context.socket.send(code, request); }});
}

// Nothing is sent here; the order of the add() calls becomes the order of sending.
void LoginQueue::refreshCTSData() {
    using namespace proto;
    auto firstMailPage = ofType<email::CTSGetEmails>(email::SYSTEM);
    firstMailPage.set_page(1);

    // Without this, a second start() would append to whatever an unfinished run has left.
    m_entries.clear();
    add(code::GIFT_GET_ACTIVES, gift::CTSGetActives());
    add(code::ARTIFACT_GET_INFO, artifact::CTSArtifactInfo());
    add(code::FRIENDS_IFN_MESSAGE, chat::CTSGetFriendList());
    add(code::OPENSERVICE_OPENSERVERWELFARE_INFO, openServiceActivities::CTSGetOpenServerWelfareMES());
    add(code::OPENSERVICE_ISONGOING, openServiceActivities::CTSOServiceActivity());
    add(code::AH_AUCTION_CHECK, ah::CTSAuctionView());
    add(code::AH_SELLITEMS_CHECK, ah::CTSSaleView());
    add(code::EMAIL_GET_EMAILS, firstMailPage);
    add(code::PVP_GET_INFO, pvp::CTSGetPvpInfo());
    add(code::TASK_GET_ALL, task::CTSGetAllTask());
    add(code::GIFT_GET_BOX_ALL, gift::CTSGetBoxAll());
    // Entries that share a code each need a reply of their own, because one reply pops one entry.
    for (const int type : {gift::vipGift, gift::activeGift}) {
        add(code::GIFT_GET_GIFT_INFO, ofType<gift::CTSGetGiftInfo>(type));
    }
    add(code::CHOOSE_CARD_GET_INFO, chooseCard::CTSGetInfo());
    for (const int type : {secreStore::pveStore, secreStore::store, secreStore::pvpStore}) {
        add(code::SECRE_STORE_GET_SECRE_STORE, ofType<secreStore::CTSGetSecreStore>(type));
    }
    for (const int type : {member::EXPEDITION_COUNT, member::BUY_SILVER, member::BUY_ATTACK_TOKEN}) {
        add(code::MEMBER_VIP_FUNCTION_COUNT, ofType<member::CTSGetVipUsedCount>(type));
    }
    add(code::PVE_GET_ALL_PVE, pve::CTSGetAllPve());
    add(code::CD_GET_ALL_CD, cd::CTSGetCds());
    add(code::ITEM_GET_ALL, item::CTSGetAllItem());
    add(code::LINEUP_GET_MEMBER_LINEUPS, lineup::CTSgetLineups());
    add(code::GENERAL_GET_MEMBER_GENERALS, general::CTSgetMemberGenerals());
    add(code::ARMING_GET_ARMINGS, arming::CTSGetArmings());
    add(code::UNDER_TOWN_INFO, undertown::CTSGetInfo());
}

void LoginQueue::onReceived(int code) {
    // A reply moves the queue on only if the front entry awaits its code; other traffic passes by
    // without effect.
    if (m_entries.empty() || m_entries.front().transId != code) return;
    m_entries.pop_front();
    proceed();
}

void LoginQueue::proceed() {
    if (m_entries.empty()) return finish();
    m_entries.front().transSend();
    // The count belongs to the front entry, so each new one starts with its full number of
    // repeats.
    m_curSendCount = 0;
    m_watchdog = m_context.engine.scheduler().every(kResendInterval, [this] { resend(); });
}

void LoginQueue::resend() {
    // A queue that has ended or been dropped leaves the watchdog to stop at its next tick.
    if (m_entries.empty()) return m_watchdog.disconnect();
    // The count is compared before it grows: the first four ticks see 0 to 3 and send again, the
    // fifth sees 4 and fails.
    if (m_curSendCount++ == kMostResends) return fail();
    m_entries.front().transSend();
}

void LoginQueue::finish() {
    // This comes before the signals, so their listeners find loginQueueRuns already false.
    cancel();
    m_watchdog.disconnect();
    m_context.spinner.hideLoadingBar();
    if (m_context.session.cityEntered) return finishedInCity();

    scheduleStaminaReminder(m_context);
    finishedBeforeCity();
    m_context.navigator.go(core::route::City{.throughLoadingScene = true});
}

void LoginQueue::fail() {
    m_watchdog.disconnect();
    // Read before releaseAll(), so that it tells where the player was when the login failed.
    // Before the city has been entered there is no scene to return from, and the alert's callback
    // does nothing.
    const bool hasLeftLoginScene = m_context.session.cityEntered;
    m_context.spinner.hideLoadingBar();
    m_context.session.releaseAll();
    m_context.alerts.insist(m_context.texts.getbyKey(kConnectionFailedText), [this, hasLeftLoginScene] {
        if (hasLeftLoginScene) m_context.navigator.go(core::route::ReturnToLogin{});
    });
}

} // namespace player
