/*
 * Serves the altar's two requests: info lists the four kinds of draw with their waits and counts,
 * and choose carries one out. A draw is either free or charged, then addPrize fills a Grant from
 * the pools, and the counters move on before the reply goes out. Both handlers share the account's
 * stored draw state and renew the daily free draws before reading it. The count of diamond draws
 * decides when a whole hero is certain.
 */
#include "devserver/carddraw/CardDraws.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/account/Holdings.h"
#include "devserver/tutorial/Guides.h"
#include "protocol/error.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/CommonSettings.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;
using namespace std::chrono_literals;
namespace draw = proto::chooseCard;

// The two limits on free gold draws work together: one must wait this long after the last, and
// have some of the day's five left.
constexpr auto kGoldFreeEvery = std::chrono::milliseconds(10min);
constexpr auto kDiamondFreeEvery = std::chrono::milliseconds(24h);
constexpr int kGoldFreeADay = 5;
constexpr std::array kDrawnItems{tables::item::kExpPotions[0], tables::item::kExpPotions[1],
                                 tables::item::kExpPotions[2], tables::item::kSkillStone,
                                 tables::item::kStarStone,     tables::item::kTierStone};

std::int64_t millis(Time time) {
    return time.time_since_epoch().count();
}

/// The free one-draws of gold start again each day.
void renewGoldFree(state::CardDraws& draws, int today) {
    // The wait in goldfreeat is left alone, so one begun before the day changed still runs to its
    // end.
    if (draws.goldfreeday() == today) return;
    draws.set_goldfreeday(today);
    draws.set_goldfreeleft(kGoldFreeADay);
}

std::int64_t freeTimeOf(const state::CardDraws& draws, int type, Time now) {
    // Ten-draws yield 0 although they are never free, and a gold one-draw can yield 0 with none
    // left today. The caller has to check the type and the remaining number as well.
    const std::int64_t at = type == draw::gold_one      ? draws.goldfreeat()
                            : type == draw::diamond_one ? draws.diamondfreeat()
                                                        : 0;
    return std::max<std::int64_t>(0, at - millis(now));
}

/// The heroes and skill cards that a draw may bring.
struct Pools {
    // Template ids rather than held heroes. Any of the lists may be empty, and addPrize copes with
    // that.
    std::vector<int> heroes;
    std::vector<int> skillCards;
    std::vector<int> items;
};

Pools poolsOf(const tables::Tables& tables) {
    Pools pools;
    for (const auto& hero : tables.generalDataInfo()) {
        // Prizes may come as fragments, so a hero without a positive patch value stays out; the
        // skill cards follow the same rule.
        if (hero.IsOpen && hero.patch > 0) pools.heroes.push_back(hero.id);
    }
    for (const auto& card : tables.skillCardDataInfo()) {
        if (!card.isNpcCard && card.patch > 0) pools.skillCards.push_back(card.id);
    }
    for (const int item : kDrawnItems) {
        // Leaves out items that the loaded tables don't know.
        if (tables.getItemDataByKey(item)) pools.items.push_back(item);
    }
    return pools;
}

/// One prize: diamonds bring whole heroes and skill cards more often, gold mostly fragments and items. A ten-draw of
/// diamonds holds at least one whole hero.
void addPrize(Grant& grant, base::Random& random, const Pools& pools, bool isDiamond, bool mustBeHero) {
    // One roll is held against rising limits. Diamonds give a whole hero below 0.25, a whole card
    // below 0.35, hero fragments below 0.6, card fragments below 0.75 and items above that. For
    // gold the first two limits are 0.03 and 0.13. An empty pool passes its share to the next
    // branch, so a forced hero with no heroes to pick becomes a whole skill card, if there is one.
    const double roll = mustBeHero ? 0 : random.uniform();
    const double wholeHero = isDiamond ? 0.25 : 0.03;
    if (!pools.heroes.empty() && roll < wholeHero) return void(grant.add(award::GENERAL, 0, random.pick(pools.heroes)));
    if (!pools.skillCards.empty() && roll < wholeHero + 0.1)
        return void(grant.add(award::ARMING, 0, random.pick(pools.skillCards)));
    if (!pools.heroes.empty() && roll < 0.6)
        return void(grant.add(award::GENERAL, random.between(1, isDiamond ? 10 : 5), random.pick(pools.heroes)));
    if (!pools.skillCards.empty() && roll < 0.75)
        return void(grant.add(award::ARMING, random.between(1, 5), random.pick(pools.skillCards)));
    if (!pools.items.empty()) return void(grant.add(award::ITEM, random.between(1, 5), random.pick(pools.items)));
    grant.add(award::SILVER, 1000);
}

/// The altar promises a whole hero for the one diamond draw that follows this many diamond draws: the first two,
/// and every twentieth after them.
bool promisesHero(int diamondDraws) {
    // The count is taken before the draw: 0 and 1 stand for the first two draws, 19 for the
    // twentieth, 39 for the fortieth. A ten-draw adds 10, so it can step over a promise: from 15
    // it leads to 25, and the next one waits at 39.
    return diamondDraws <= 1 || diamondDraws % 20 == 19;
}

} // namespace

CardDraws::CardDraws(Context& context, Guides& guides) : m_context(context), m_guides(guides) {
    context.socket.bind(code::CHOOSE_CARD_GET_INFO, this, &CardDraws::info);
    context.socket.bind(code::CHOOSE_CARD_CHOOSE, this, &CardDraws::choose);
}

void CardDraws::info(Session& session, const draw::CTSGetInfo&) {
    state::CardDraws& draws = *session.account().mutable_carddraws();
    const Time now = m_context.now();
    renewGoldFree(draws, dayOf(now));
    draw::STCGetInfo reply;
    for (const int type : {draw::diamond_one, draw::diamond_ten, draw::gold_one, draw::gold_ten}) {
        draw::ChooseGPB& record = *reply.add_gpb();
        record.set_type(type);
        record.mutable_award()->set_awardid(0);
        record.mutable_award()->set_type(0);
        record.set_freetime(freeTimeOf(draws, type, now));
        // The map has no entry for a kind not drawn yet, and at() needs one, hence the test.
        record.set_count(draws.counts().contains(type) ? draws.counts().at(type) : 0);
        // Only the gold one-draw has a number that runs down. The diamond one-draw is bound by its
        // wait alone and is sent as -1.
        record.set_freecount(type == draw::gold_one ? draws.goldfreeleft() : type == draw::diamond_one ? -1 : 0);
    }
    session.reply(reply);
}

void CardDraws::choose(Session& session, const draw::CTSChoose& request) {
    const int type = request.type();
    // Relies on diamond_one and gold_ten being the lowest and highest of the four values; the
    // price choice below takes whatever is left as a diamond ten-draw.
    require(type >= draw::diamond_one && type <= draw::gold_ten, error::PARAM);
    state::Account& account = session.account();
    state::CardDraws& draws = *account.mutable_carddraws();
    const Time now = m_context.now();
    renewGoldFree(draws, dayOf(now));

    const bool isGold = type == draw::gold_one || type == draw::gold_ten;
    const bool isTen = type == draw::gold_ten || type == draw::diamond_ten;
    const bool isFree = (type == draw::gold_one && freeTimeOf(draws, type, now) == 0 && draws.goldfreeleft() > 0) ||
                        (type == draw::diamond_one && freeTimeOf(draws, type, now) == 0);
    const tables::DrawPrices& prices = m_context.tables.commonalityConfig().drawCard;
    Grant grant(m_context, account);
    if (!isFree) {
        const int price = type == draw::gold_one      ? prices.g_one
                          : type == draw::gold_ten    ? prices.g_ten
                          : type == draw::diamond_one ? prices.d_one
                                                      : prices.d_ten;
        // Gold coins are SILVER in the award types, and diamonds are GOLD. A paid draw leaves the
        // free draws and their waits untouched.
        grant.charge(isGold ? award::SILVER : award::GOLD, price);
    } else if (type == draw::gold_one) {
        draws.set_goldfreeleft(draws.goldfreeleft() - 1);
        draws.set_goldfreeat(millis(now + kGoldFreeEvery));
    } else {
        draws.set_diamondfreeat(millis(now + kDiamondFreeEvery));
    }

    Pools pools = poolsOf(m_context.tables);
    const int prizes = isTen ? 10 : 1;
    // -1 matches no prize, so nothing is forced. A diamond ten-draw picks one of its ten places
    // for the certain hero.
    int heroAt = isTen && !isGold ? m_context.random.between(0, prizes - 1) : -1;
    auto& counts = *draws.mutable_counts();
    // Must read the count before it is raised further down, or each promise would come one draw
    // early.
    if (type == draw::diamond_one && promisesHero(counts[draw::diamond_one])) heroAt = 0;
    // Asks for the flag before the next line sets it. The count can't stand in for it, since a
    // ten-draw raises the count but leaves the flag unset.
    const bool isFirstDiamondDraw = type == draw::diamond_one && !account.tutorial().hasdrawn();
    if (type == draw::diamond_one) account.mutable_tutorial()->set_hasdrawn(true);
    if (isFirstDiamondDraw) {
        heroAt = 0;
        // Only this draw avoids heroes already held. If the account has them all, the pool is
        // empty and the forced roll falls through to the other prizes.
        std::erase_if(pools.heroes, [&](int hero) { return findHeroOfTemplate(account, hero); });
    }
    // The pools don't shrink between prizes, so a ten-draw may bring the same thing twice.
    for (int prize = 0; prize < prizes; ++prize) addPrize(grant, m_context.random, pools, !isGold, prize == heroAt);
    ++counts[type];
    // The one diamond draw's count is that of all diamond draws, which the altar's hint counts down.
    if (type == draw::diamond_ten) counts[draw::diamond_one] += prizes;

    draw::STCChoose reply;
    *reply.mutable_award() = grant.take(session, Grant::kSilent);
    // Read after the free draw was booked, so the client gets the new wait: 600,000 ms after a
    // free gold draw.
    reply.set_freetime(freeTimeOf(draws, type, now));
    session.reply(reply);
    // Comes last, when the tutorial flag is set and the reply has gone out.
    m_guides.tellDue(session);
}

} // namespace devserver
