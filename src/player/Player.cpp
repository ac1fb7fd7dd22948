/*
 * Holds the account's state together and drives it through a session. A member record is copied in
 * whole and announced by signals in a fixed order; the first one of a login also starts the login
 * queue and the ticker. The parts bind their own replies, while the few that concern the member or
 * the VIP counters are bound here. The session's logout signal leads to releaseAll(), which
 * empties the state for the next account.
 */
#include "player/Player.h"

#include "core/Context.h"
#include "formulas/Experience.h"
#include "player/RedDot.h"
#include "protocol/awardType.pb.h"
#include "protocol/functionType.pb.h"
#include "protocol/member.pb.h"
#include "protocol/secreStore.pb.h"
#include "protocol/transcode.pb.h"

namespace player {
namespace {

constexpr int kUpStone = 10003;

} // namespace

// Members are built in the order in which the header declares them, so `cards` has to stay ahead
// of the formations and weapons that refer to it. Parts that take *this receive a player that is
// still under construction.
Player::Player(core::Context& context)
    : cards(context),
      formations(context, cards),
      placements(context, *this),
      weapons(context, cards),
      functions(context),
      cooldowns(context),
      emails(context),
      drawCards(context),
      awards(context, *this),
      dueGuides(context, functions),
      loginQueue(context),
      redSpots(context, *this),
      m_context(context),
      m_onLogout(context.session.loggedOut.connect([this] { releaseAll(); })) {
    bindMemberReplies();
}

void Player::bindMemberReplies() {
    using namespace proto;
    core::Socket& socket = m_context.socket;
    socket.bind<member::STCGetVipUsedCount>(code::MEMBER_VIP_FUNCTION_COUNT, [this](const auto& reply) {
        // Replaces both numbers for the type, so asking again is harmless.
        vip[reply.type()] = {reply.usedcount(), reply.maxcount()};
    });
    socket.bind<member::STCIntihead>(code::MEMBER_INTIHEAD, [this](const auto& reply) {
        // In this function `member::` is the protocol's namespace; `this->member` is the player's
        // own record.
        this->member.headPortrait = reply.headportrait();
        memberChanged();
        portraitChanged();
    });
    socket.bind<functionType::STCRefreshFunction>(code::MEMBER_REFRESH_FUNCTION, [&socket](const auto& notice) {
        // Only the refresh of the pveStore shop is acted on: the notice carries no goods, so they
        // are requested anew.
        if (notice.type() != functionType::SECRE_STORE || notice.target() != secreStore::pveStore) return;
        secreStore::CTSGetSecreStore request;
        request.set_type(secreStore::pveStore);
        socket.send(code::SECRE_STORE_GET_SECRE_STORE, request);
    });
}

void Player::refreshPlayerData(const proto::member::MemberGPB& record) {
    // Opened functions are added to those already known, whereas the refresh list is replaced.
    // Both happen before copyMember(), whose listeners may read them.
    functions.openFunList.insert(record.functionid().begin(), record.functionid().end());
    functions.refreshFunctionList = {record.refreshfunction().begin(), record.refreshfunction().end()};
    copyMember(record, true);
    // The ticker runs from the first synchronisation of a login to the logout.
    if (m_context.ticker.running()) return;

    for (const RedDot dot : kClientRedDots) functions.refreshFunctionList.erase(dot);
    m_context.clock.CTSBeat();
    loginQueue.start();
    m_context.ticker.startSchedule();
}

void Player::updatePlayerData(const proto::member::MemberGPB& record) {
    copyMember(record, false);
}

void Player::copyMember(const proto::member::MemberGPB& record, bool atLogin) {
    // The whole record is overwritten, and the session's level follows before any signal, so
    // listeners see the two agree.
    member = Member::from(record);
    m_context.session.playerLevel = member.grade;
    memberReceived();
    memberCopied(atLogin);
    memberChanged();
}

bool Player::isMax() const {
    // A grade above the cap counts as well.
    return member.grade >= formulas::playerLevelCap(tables());
}

std::int64_t Player::getByTypeAndKey(int awardKind, int templateId) const {
    switch (awardKind) {
        case proto::award::ARMING: return std::ssize(cards.unwornOfTemplate(templateId));
        case proto::award::ITEM: return cards.itemCount(templateId);
        case proto::award::GENERAL: {
            const auto records = cards.heroes().ofTemplate(templateId);
            // Fragments are kept on the hero's own record, so a hero without one gives 0.
            return records.empty() ? 0 : records.front()->patch;
        }
        // For a currency the template plays no part.
        default: return member.getConsumptionResources(awardKind);
    }
}

std::int64_t Player::getUpStone() const {
    return cards.itemCount(kUpStone);
}

// Asks for the same three counters as the login queue; the replies land in `vip`.
void Player::sendCTSGetVipUsedCount() {
    for (const int type :
         {proto::member::BUY_ATTACK_TOKEN, proto::member::BUY_SILVER, proto::member::EXPEDITION_COUNT}) {
        proto::member::CTSGetVipUsedCount request;
        request.set_type(type);
        m_context.socket.send(proto::code::MEMBER_VIP_FUNCTION_COUNT, request);
    }
}

const tables::Tables& Player::tables() const {
    return m_context.tables;
}

void Player::releaseAll() {
    // Emptied first, so that a late reply can no longer send the next request or open the city.
    loginQueue.cancel();
    dueGuides.clear();
    // The month card, the weapons and where the campaign was last entered stay: the next login's member record and
    // queue renew them before any screen reads them.
    member = {.hasMonthCard = member.hasMonthCard};
    cards.clear();
    formations.lineUp.clear();
    formations.cardCase.clear();
    functions.clear();
    cooldowns.clear();
    emails.clear();
    // With maxPveId at 0, isPastOpeningStages() is false again until the campaign reports its
    // progress.
    pveInfo.maxPveId = 0;
    pveInfo.progress = 0;
    pveInfo.pveID = 0;
    drawCards.clear();
    vip.clear();
}

} // namespace player
