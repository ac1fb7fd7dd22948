/*
 * Sells coins and stamina for the account's award::GOLD, within a daily limit that grows with the
 * VIP level. Both kinds share one path, told apart by the flag gold, which here means the coins of
 * award::SILVER and not the currency paid. The counters live in the inventory beside the day they
 * belong to, and bought resets them when that day has passed, so they are to be read through it.
 */
#include "devserver/inventory/Exchange.h"

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "protocol/error.pb.h"
#include "protocol/sys.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/ExchangePrices.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;

constexpr std::int64_t kGoldAPurchase = 60000;
constexpr std::int64_t kStaminaAPurchase = 50;
// Purchases a day: so many, and so many more for each VIP level.
constexpr int kGoldADay = 10, kGoldPerVip = 5;
// At VIP level 2 this allows 3 + 1 * 2 = 5 stamina purchases a day, and 10 + 5 * 2 = 20 of coins.
constexpr int kStaminaADay = 3, kStaminaPerVip = 1;

} // namespace

Exchange::Exchange(Context& context) : m_context(context) {
    context.socket.bind<member::CTSGetVipUsedCount>(
        code::MEMBER_VIP_FUNCTION_COUNT, [this](auto& session, const auto& request) { count(session, request); });
    context.socket.bind<sys::CTSBeat>(code::MEMBER_BUY_SILVER,
                                      [this](auto& session, const auto&) { buy(session, true); });
    context.socket.bind<sys::CTSBeat>(code::MEMBER_BUY_ATTACK_TOKEN,
                                      [this](auto& session, const auto&) { buy(session, false); });
}

// Types other than coins and stamina are answered with the type alone, leaving both counts unset.
void Exchange::count(Session& session, const member::CTSGetVipUsedCount& request) {
    member::STCGetVipUsedCount reply;
    reply.set_type(request.type());
    // The other counted functions belong to features that count nothing yet.
    const bool isGold = request.type() == member::BUY_SILVER;
    if (isGold || request.type() == member::BUY_ATTACK_TOKEN) {
        reply.set_usedcount(bought(session, isGold));
        reply.set_maxcount(mostADay(session, isGold));
    }
    session.reply(reply);
}

void Exchange::buy(Session& session, bool gold) {
    // Must run before the counter is written below, since it is this call that clears a past day's
    // counts.
    int made = bought(session, gold);
    require(made < mostADay(session, gold), error::VIP_COUNT);
    const tables::ExchangePrices& prices = m_context.tables.exchangeData();
    // The price depends on the purchases already made today, so the first of the day asks for
    // price(0) and the fourth for price(3).
    const int price = (gold ? prices.gold : prices.stamina).price(made);
    Grant grant(m_context, session.account());
    grant.charge(award::GOLD, price);
    grant.add(gold ? award::SILVER : award::ATTACK_TOKEN, gold ? kGoldAPurchase : kStaminaAPurchase);
    ++made;
    state::Inventory& inventory = *session.account().mutable_inventory();
    // The new total is stored and also sent in the reply: after three purchases, this one writes
    // and reports 4.
    gold ? inventory.set_goldbought(made) : inventory.set_staminabought(made);
    if (gold) {
        member::STCBuySilver reply;
        reply.set_count(made);
        session.reply(reply);
    } else {
        member::STCBuyAttackToken reply;
        reply.set_count(made);
        session.reply(reply);
    }
    grant.push(session);
}

// Returns today's count of one kind. No timer clears the counters; the first call on a new day
// does it, for both kinds together, because they share one day field.
int Exchange::bought(Session& session, bool gold) {
    state::Inventory& inventory = *session.account().mutable_inventory();
    const int today = dayOf(m_context.now());
    if (inventory.exchangeday() != today) {
        inventory.set_exchangeday(today);
        inventory.set_goldbought(0);
        inventory.set_staminabought(0);
    }
    return gold ? inventory.goldbought() : inventory.staminabought();
}

int Exchange::mostADay(Session& session, bool gold) const {
    const int vip = session.account().member().vipgrad();
    return gold ? kGoldADay + kGoldPerVip * vip : kStaminaADay + kStaminaPerVip * vip;
}

} // namespace devserver
