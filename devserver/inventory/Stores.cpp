/*
 * Keeps a stock of goods for each store type in the player's account and serves the requests to
 * look at it, buy from it and renew it. These requests go through current(), which first brings
 * the stock up to date with the clock. Most stores are restocked there once two hours have passed
 * since their last timed restock. The pveStore is instead filled when an exploration turns up its
 * card, and it is emptied after half an hour. fill() draws the goods at random from the price
 * tables, and Grant moves what is paid and bought.
 */
#include "devserver/inventory/Stores.h"

#include <algorithm>
#include <chrono>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/campaign/Campaign.h"
#include "protocol/functionType.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "tables/Item.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto;
using namespace std::chrono_literals;
using secreStore::StoreType;

constexpr std::size_t kMostGoods = 6; // two rows of three on the screen
constexpr auto kRenewalPeriod = 2h;
constexpr auto kMysteriousStay = 30min;
constexpr std::int64_t kRenewalPrice = 50;
// Caps the free renewals that the VIP level gives, and is also the maximum reported to the client.
constexpr int kMostFreeRenewals = 3;

/// One kind of goods that a store may offer: so many bundles of so many, at a price a bundle.
struct Offer {
    award::AwardType kind;
    int id;
    int bundle;
    // Bundle and bundles multiply to the stock: {ITEM, 1, 5, 4, SILVER, 9000} is 20 pieces, sold 5
    // at a time for 9000 silver.
    int bundles;
    award::AwardType priceKind;
    int price;
};

// A type without a case, such as armingStore, has no plain items, so its goods come from
// gearOffer() alone.
std::vector<Offer> itemOffers(StoreType type) {
    using enum award::AwardType;
    switch (type) {
        case secreStore::store:
            return {{ITEM, 201, 1, 5, SILVER, 8000},  {ITEM, 202, 1, 3, SILVER, 15000},
                    {ITEM, 1, 5, 4, SILVER, 9000},    {ITEM, 2, 2, 3, SILVER, 18000},
                    {ITEM, 786, 5, 4, SILVER, 10000}, {ITEM, 10001, 10, 2, SILVER, 20000},
                    {ITEM, 10003, 5, 2, GOLD, 100},   {ITEM, 3, 1, 2, GOLD, 60}};
        case secreStore::pvpStore:
            return {{ITEM, 10002, 5, 2, INTEGRAL, 300},
                    {ITEM, 10003, 10, 2, INTEGRAL, 500},
                    {ITEM, 3, 2, 3, INTEGRAL, 200},
                    {ITEM, 202, 2, 3, INTEGRAL, 150},
                    {ITEM, 786, 10, 2, INTEGRAL, 100}};
        case secreStore::pveStore:
            return {{ITEM, 3, 2, 2, SILVER, 40000}, {ITEM, 10003, 5, 1, GOLD, 80}, {ITEM, 202, 3, 2, SILVER, 30000}};
        case secreStore::expeditionStore:
            return {{ITEM, 10002, 5, 3, SPAR, 200}, {ITEM, 10003, 5, 3, SPAR, 200}, {ITEM, 2, 5, 2, SPAR, 150}};
        default: return {};
    }
}

/// Worn gear of these qualities, and what a piece costs.
struct GearOffer {
    int lowest, highest;
    award::AwardType priceKind;
    // Multiplied by the piece's quality: in the expeditionStore a piece of quality 3 costs 900
    // SPAR and one of quality 4 costs 1200.
    int pricePerQuality;
};

std::optional<GearOffer> gearOffer(StoreType type) {
    switch (type) {
        case secreStore::pvpStore: return GearOffer{3, 3, award::INTEGRAL, 300};
        case secreStore::pveStore: return GearOffer{2, 3, award::SILVER, 12000};
        case secreStore::expeditionStore: return GearOffer{3, 4, award::SPAR, 300};
        case secreStore::armingStore: return GearOffer{2, 4, award::PRESTIGE, 20};
        default: return std::nullopt;
    }
}

// itemnum is the whole stock, not one bundle. With bundles of 5 and a stock of 20, the fourth
// purchase makes 5 * 4 = 20 and closes the offer.
bool isSoldOut(const secreStore::StoreItemInfo& goods) {
    return goods.itemconf().numbyonetimes() * goods.buytimes() >= goods.itemconf().commodity().itemnum();
}

// Returns Time's own tick count without converting it, so Time has to count milliseconds for the
// stored values to be what the name says.
std::int64_t millisecondsOf(Time time) {
    return time.time_since_epoch().count();
}

} // namespace

Stores::Stores(Context& context, Campaign& campaign)
    : m_context(context), m_onExplored(campaign.explored.connect([this](Session& session, const StageRun& run) {
          if (run.card() == pve::SECRETSTORE) openMysteriousStore(session);
      })) {
    context.socket.bind<secreStore::CTSGetSecreStore>(
        code::SECRE_STORE_GET_SECRE_STORE, [this](auto& session, const auto& request) { list(session, request); });
    context.socket.bind<secreStore::CTSTrade>(code::SECRE_STORE_TRADE,
                                              [this](auto& session, const auto& request) { trade(session, request); });
    context.socket.bind<secreStore::CTSRefresh>(
        code::SECRE_STORE_REFRESH, [this](auto& session, const auto& request) { renew(session, request); });
}

void Stores::list(Session& session, const secreStore::CTSGetSecreStore& request) {
    require(secreStore::StoreType_IsValid(request.type()), error::PARAM);
    session.reply(describe(current(session.account(), request.type()), request.type()));
}

void Stores::trade(Session& session, const secreStore::CTSTrade& request) {
    require(secreStore::StoreType_IsValid(request.type()), error::PARAM);
    // This may restock the store before the search, so an id from a stock that has run out is no
    // longer found and the trade is refused.
    state::StoreList& list = current(session.account(), request.type());
    const auto goods = std::ranges::find(*list.mutable_items(), request.id(), &secreStore::StoreItemInfo::instanceid);
    require(goods != list.mutable_items()->end() && !isSoldOut(*goods), error::SECRE_STORE_ONT_TRADE);
    const auto& conf = goods->itemconf();
    Grant grant(m_context, session.account());
    // The stones of the equipment store are counted as items.
    if (conf.consumption().itemtype() == award::PRESTIGE) {
        grant.charge(award::ITEM, conf.consumption().itemnum(), tables::item::kTierStone);
    } else {
        // fill() sets no item id on the price, so a currency is charged with id 0.
        grant.charge(static_cast<award::AwardType>(conf.consumption().itemtype()), conf.consumption().itemnum(),
                     conf.consumption().itemid());
    }
    // One request buys one bundle, and buytimes below counts bundles, not pieces.
    grant.add(static_cast<award::AwardType>(conf.commodity().itemtype()), conf.numbyonetimes(),
              conf.commodity().itemid());
    goods->set_buytimes(goods->buytimes() + 1);
    secreStore::STCTrade reply;
    reply.set_id(request.id());
    reply.set_type(request.type());
    session.reply(reply);
    grant.push(session, 0, award::BUYFROMSTORE);
}

void Stores::renew(Session& session, const secreStore::CTSRefresh& request) {
    require(secreStore::StoreType_IsValid(request.type()), error::PARAM);
    state::Account& account = session.account();
    state::StoreList& list = current(account, request.type());
    // current() sets refreshtime to 0 once the merchant's stay is over, so a shut store is refused
    // before anything is charged.
    require(request.type() != secreStore::pveStore || list.refreshtime() > 0, error::SECRE_STORE_ONT_TRADE);
    Grant grant(m_context, account);
    // Free renewals are used up before gold is asked. The pveStore is never given any, so renewing
    // it costs 50 gold each time.
    if (list.vipfreecount() > 0) {
        list.set_vipfreecount(list.vipfreecount() - 1);
    } else {
        grant.charge(award::GOLD, kRenewalPrice);
    }
    // Replaces the goods but leaves refreshtime alone, so a renewal does not put off the next
    // timed restock or lengthen the merchant's stay.
    fill(account, list, request.type());
    session.reply(describe(list, request.type()));
    grant.push(session, 0, award::STOREREFRESH);
}

void Stores::openMysteriousStore(Session& session) {
    state::StoreList& list = (*session.account().mutable_inventory()->mutable_stores())[secreStore::pveStore];
    // Meeting the merchant again while the store is open changes neither the goods nor the closing
    // time.
    if (list.refreshtime() > millisecondsOf(m_context.now())) return;
    fill(session.account(), list, secreStore::pveStore);
    list.set_refreshtime(millisecondsOf(m_context.now() + kMysteriousStay));
    functionType::STCRefreshFunction notice;
    notice.set_type(functionType::SECRE_STORE);
    notice.set_target(secreStore::pveStore);
    session.push(code::MEMBER_REFRESH_FUNCTION, notice);
}

state::StoreList& Stores::current(state::Account& account, int type) {
    // The lookup creates an empty list for a type not seen before. Its refreshtime of 0 counts as
    // passed, so the first look at an ordinary store fills it.
    state::StoreList& list = (*account.mutable_inventory()->mutable_stores())[type];
    const std::int64_t now = millisecondsOf(m_context.now());
    if (type == secreStore::pveStore) {
        if (list.refreshtime() <= now) {
            list.clear_items();
            list.set_refreshtime(0);
        }
    } else if (list.refreshtime() <= now) {
        fill(account, list, type);
        // VIP level 0 gets no free renewal, level 2 gets two and level 5 gets three. The count is
        // set anew, so unused ones do not add up.
        list.set_vipfreecount(std::min(account.member().vipgrad(), kMostFreeRenewals));
        list.set_refreshtime(millisecondsOf(m_context.now() + kRenewalPeriod));
    }
    return list;
}

void Stores::fill(state::Account& /*account*/, state::StoreList& list, int type) {
    std::vector<Offer> offers = itemOffers(static_cast<StoreType>(type));
    if (const auto gear = gearOffer(static_cast<StoreType>(type))) {
        for (const tables::Equipment& piece : m_context.tables.equipDataInfo()) {
            if (!piece.isWornGear() || piece.character < gear->lowest || piece.character > gear->highest) continue;
            // Gear is offered as one bundle of one, so a piece is sold out after a single
            // purchase.
            offers.push_back({award::ARMING, piece.id, 1, 1, gear->priceKind, gear->pricePerQuality * piece.character});
        }
    }
    // Shuffling before the cut to six gives items and gear the same chance of a place. With fewer
    // than six offers, all of them are shown.
    m_context.random.shuffle(offers);
    list.clear_items();
    for (std::size_t index = 0; index < std::min(kMostGoods, offers.size()); ++index) {
        const Offer& offer = offers[index];
        secreStore::StoreItemInfo& goods = *list.add_items();
        // Ids go on from lastid instead of starting again at 1, so a late request for goods that
        // were replaced cannot hit a new piece in the same place.
        goods.set_instanceid(list.lastid() + 1);
        list.set_lastid(list.lastid() + 1);
        goods.set_buytimes(0);
        auto& conf = *goods.mutable_itemconf();
        conf.set_templateid(static_cast<int>(index) + 1);
        conf.set_numbyonetimes(offer.bundle);
        conf.mutable_commodity()->set_itemtype(offer.kind);
        conf.mutable_commodity()->set_itemid(offer.id);
        conf.mutable_commodity()->set_itemnum(offer.bundle * offer.bundles);
        conf.mutable_consumption()->set_itemtype(offer.priceKind);
        conf.mutable_consumption()->set_itemnum(offer.price);
    }
}

secreStore::STCGetSecreStore Stores::describe(const state::StoreList& list, int type) const {
    secreStore::STCGetSecreStore reply;
    *reply.mutable_items() = list.items();
    reply.set_type(type);
    reply.set_refreshtime(list.refreshtime());
    reply.set_maxvipfreecount(kMostFreeRenewals);
    reply.set_vipfreecount(list.vipfreecount());
    return reply;
}

} // namespace devserver
