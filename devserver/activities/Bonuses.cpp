/*
 * Runs a chain of timed gifts and pays out top-ups, with the reward boxes in the account as shared
 * state. A login puts the boxes there once and stores their ids, and later steps find a box again
 * through its stored id. A timed gift opens in two requests: startWait records when the wait ends,
 * and updateBox turns the box ready after that moment. No timer runs in between, so the box stays
 * waiting until the client asks. A top-up updates the VIP level and the total first, then grants
 * the diamonds together with the first-time reward if its box is still ready.
 */
#include "devserver/activities/Bonuses.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/activities/Rewards.h"
#include "devserver/challenges/Cooldowns.h"
#include "protocol/transcode.pb.h"
#include "tables/Gifts.h"
#include "tables/Tables.h"
#include "tables/VipLadder.h"

namespace devserver {
namespace {

using namespace proto;
using namespace proto::gift;

constexpr int kWaits[]{120, 300, 600, 1200, 1800, 3600}; ///< Of gifts 9 to 14, in seconds.
constexpr int kReady = 0, kClaimed = 1, kWaiting = 2;
// State of a VIP gift in STCUpdateGift, a scale apart from the box states above: 2 means claimable
// here but waiting there.
constexpr int kGiftClaimable = 2;
constexpr auto kWaitName = "在线礼包";

award::LookAwardEntryGPB entryOf(int id) {
    award::LookAwardEntryGPB entry;
    entry.set_awardid(id);
    entry.set_type(0);
    return entry;
}

} // namespace

Bonuses::Bonuses(Context& context, Cooldowns& cooldowns) : m_context(context) {
    m_onLogin = context.loggingIn.connect([this](Session& session) { addBoxes(session.account()); });
    // The account is const here, so the listing reads states without changing a box. It adds no
    // record while the next gift's wait has not begun or once the six gifts are claimed.
    cooldowns.addListing([this](const state::Account& account, cd::STCGetCds& list) {
        if (const auto wait = runningWait(account)) *list.add_cds() = *wait;
    });
    context.socket.bind(code::MEMBER_CHECKONLINEGIFT, this, &Bonuses::startWait);
    context.socket.bind(code::GIFT_UPDATA_BOX, this, &Bonuses::updateBox);
}

// Refuses a number outside 9 to 14, since the number indexes kWaits directly. Gift 11 reads index
// 2 and so waits 600 seconds.
int Bonuses::waitOf(int gift) {
    require(gift >= kFirstOnlineGift && gift <= kLastOnlineGift, error::PARAM);
    return kWaits[gift - kFirstOnlineGift];
}

// Scales the award by the gift's place in the chain, counted from 1. Gift 12 is step 4: 20000
// SILVER, 30 ATTACK_TOKEN and, as the step is even, 40 GOLD.
award::LookAwardEntryGPB Bonuses::onlineAwardOf(int gift) {
    const int step = gift - kFirstOnlineGift + 1;
    award::LookAwardEntryGPB entry = entryOf(gift);
    addShownLine(entry, award::SILVER, 5000 * step);
    addShownLine(entry, award::ATTACK_TOKEN, 10 + 5 * step);
    if (step % 2 == 0) addShownLine(entry, award::GOLD, 10 * step);
    if (gift == kLastOnlineGift) addShownLine(entry, award::ITEM, 1, 985);
    return entry;
}

void Bonuses::addBoxes(state::Account& account) const {
    state::Bonuses& bonuses = *account.mutable_bonuses();
    // A filled id map marks an account that already has its boxes; without this return, each login
    // would add them again.
    if (!bonuses.onlineboxes().empty()) return;
    for (int gift = kFirstOnlineGift; gift <= kLastOnlineGift; ++gift) {
        BoxGPB box;
        box.set_type(onlineGift);
        box.set_state(kWaiting);
        box.set_not_(std::to_string(gift));
        *box.mutable_award() = onlineAwardOf(gift);
        (*bonuses.mutable_onlineboxes())[gift] = Rewards::addBox(m_context, account, std::move(box)).id();
    }
    BoxGPB first;
    first.set_type(vipFirstGift);
    // This box has no wait and starts out ready; topUp takes that state as the sign that the
    // reward is still unpaid.
    first.set_state(kReady);
    auto& award = *first.mutable_award() = entryOf(0);
    for (const tables::Award& line : m_context.tables.shouchongGiftCof().awards) {
        addShownLine(award, line.type, line.value, line.subValue);
    }
    bonuses.set_firsttopupbox(Rewards::addBox(m_context, account, std::move(first)).id());
}

// Gives a pointer into the account's own list, so a change through it lands in the account; null
// when no box has this id.
BoxGPB* Bonuses::boxOf(state::Account& account, std::int64_t id) const {
    auto& boxes = *account.mutable_rewards()->mutable_boxes();
    const auto box = std::ranges::find(boxes, id, &BoxGPB::id);
    return box == boxes.end() ? nullptr : &*box;
}

BoxGPB* Bonuses::onlineBox(state::Account& account, int gift) const {
    const auto id = account.bonuses().onlineboxes().find(gift);
    return id == account.bonuses().onlineboxes().end() ? nullptr : boxOf(account, id->second);
}

// Repeats the lookup of onlineBox on a const account, for callers that cannot pass a mutable one.
int Bonuses::onlineState(const state::Account& account, int gift) const {
    const auto id = account.bonuses().onlineboxes().find(gift);
    if (id == account.bonuses().onlineboxes().end()) return kWaiting;
    const auto& boxes = account.rewards().boxes();
    const auto box = std::ranges::find(boxes, id->second, &BoxGPB::id);
    return box == boxes.end() ? kWaiting : box->state();
}

// A gift whose wait has ended but which is not yet claimed still counts, with zero seconds left,
// and hides the gifts after it.
std::optional<cd::CdGPB> Bonuses::runningWait(const state::Account& account) const {
    for (int gift = kFirstOnlineGift; gift <= kLastOnlineGift; ++gift) {
        if (onlineState(account, gift) != kClaimed) return waitOf(account, gift);
    }
    return std::nullopt;
}

std::optional<cd::CdGPB> Bonuses::waitOf(const state::Account& account, int gift) const {
    const auto ends = account.bonuses().onlineendsat().find(gift);
    if (ends == account.bonuses().onlineendsat().end()) return std::nullopt;
    const std::int64_t left = std::max<std::int64_t>(0, ends->second - m_context.now().time_since_epoch().count());
    cd::CdGPB record;
    record.set_isoverflow(left > 0);
    record.set_id(gift);
    record.set_name(kWaitName);
    record.set_price(0);
    // Rounds milliseconds up to whole seconds: 1500 left gives 2, and 1 left gives 1. So 0 appears
    // only once the end has come, which updateBox relies on to open the box.
    record.set_outtime((left + 999) / 1000);
    return record;
}

void Bonuses::start(Session& session, int gift) {
    state::Bonuses& bonuses = *session.account().mutable_bonuses();
    // An end already stored is kept, so asking again does not restart the wait; the client just
    // gets the remaining time.
    if (!bonuses.onlineendsat().contains(gift)) {
        (*bonuses.mutable_onlineendsat())[gift] = m_context.now().time_since_epoch().count() + waitOf(gift) * 1000LL;
    }
    cd::STCUpdateCD update;
    *update.mutable_cd() = *waitOf(session.account(), gift);
    session.push(code::CD_CLEAR, update);
}

void Bonuses::startWait(Session& session, const member::CTSOnlineGift& request) {
    if (request.state() == -1) {
        require(request.giftid() == kFirstOnlineGift, error::PARAM);
        start(session, kFirstOnlineGift);
    } else if (request.giftid() != 0) {
        // The next wait starts with the claim of the gift before it, which must be ready or taken.
        const int gift = request.giftid();
        require(gift > kFirstOnlineGift && gift <= kLastOnlineGift, error::PARAM);
        // A missing box counts as waiting, so a gap in the chain is refused too.
        require(onlineState(session.account(), gift - 1) != kWaiting, error::PARAM);
        start(session, gift);
    }
    session.reply(member::STCOnlineGift());
}

void Bonuses::updateBox(Session& session, const CTSUpdateBox& request) {
    const int gift = request.id();
    require(gift >= kFirstOnlineGift && gift <= kLastOnlineGift, error::PARAM);
    state::Account& account = session.account();
    BoxGPB* box = onlineBox(account, gift);
    require(box, error::GIFT_INEXISTENCE);
    const auto wait = waitOf(account, gift);
    // The box opens only if it still waits, its wait was started and no time is left. Otherwise
    // the reply reports the state as it stands, so a claimed box stays claimed.
    if (box->state() == kWaiting && wait && wait->outtime() == 0) box->set_state(kReady);
    STCUpdateBox reply;
    UpdateBoxGPB& update = *reply.add_date();
    update.set_type(onlineGift);
    update.set_id(box->id());
    update.set_state(box->state());
    session.reply(reply);
}

void Bonuses::topUp(Session& session, int money) {
    state::Account& account = session.account();
    member::MemberGPB& member = *account.mutable_member();
    const int before = member.vipgrad();
    // Ten diamonds a unit, computed in 64 bits: 6 units give 60. The same amount counts as merit
    // and toward amountgold.
    const std::int64_t diamonds = money * 10LL;
    const auto [level, merit] = m_context.tables.vipPrivilege().addMerit({member.vipgrad(), member.merit()}, diamonds);
    member.set_vipgrad(level);
    member.set_merit(static_cast<int>(merit));
    member.set_amountgold(member.amountgold() + diamonds);
    member::STCUpdateAmountGold total;
    total.set_ivpgrad(level);
    total.set_amountgold(member.amountgold());
    session.push(code::MEMBER_UPDATE_AMOUNT_GOLD, total);

    Grant grant(m_context, account);
    grant.add(award::GOLD, diamonds);
    BoxGPB* first = boxOf(account, account.bonuses().firsttopupbox());
    // Read before the state changes, because the push further down must still know what the box
    // was.
    const bool isFirst = first && first->state() == kReady;
    if (isFirst) {
        first->set_state(kClaimed);
        for (const tables::Award& line : m_context.tables.shouchongGiftCof().awards) grant.add(line);
    }
    grant.push(session);
    if (isFirst) {
        STCGetBox claimed;
        claimed.add_id(first->id());
        session.push(code::GIFT_GET_BOX, claimed);
    }
    // The levels reached bring their gifts within reach.
    STCUpdateGift reached;
    const auto& claimed = account.rewards().claimedvipgifts();
    // Going from level 1 to 3 announces gifts 202 and 203, except those already claimed; staying
    // on a level sends nothing.
    for (int vip = before + 1; vip <= level; ++vip) {
        if (std::ranges::find(claimed, vip) != claimed.end()) continue;
        UpdateGiftGPB& update = *reached.add_date();
        update.set_type(vipGift);
        update.set_id(kVipGiftBase + vip);
        update.set_state(kGiftClaimable);
    }
    if (reached.date_size() > 0) session.push(code::GIFT_FETCH_GIFT, reached);
}

} // namespace devserver
