/*
 * Runs an auction of skill cards in which players and residents sell and bid. A listing holds the
 * card itself and, in its item, what clients are shown; the requests look it up, check it and then
 * change it. A bid is charged when it is made, so each path that displaces a bidder has to refund
 * him before the price or the listing is overwritten. A listing leaves the house by withdrawal, by
 * buy-out or by the sweep on the tick, and the last two end in settle, which hands out card and
 * money. The house is created and stocked on first use, and the sweep leaves it alone until then.
 */
#include "devserver/auction/AuctionHouse.h"

#include <algorithm>
#include <chrono>

#include "devserver/Context.h"
#include "devserver/account/Grant.h"
#include "devserver/mail/Mail.h"
#include "devserver/population/Population.h"
#include "protocol/ah.pb.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::ah;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;

// Listings keep their start and length in milliseconds, so the hours below are multiplied by this:
// 8 hours become 28,800,000.
constexpr std::int64_t kHourMs = 3'600'000;
/// The lengths and gold fees of the durations 1, 2 and 3.
constexpr std::int64_t kDurationHours[]{8, 24, 48};
constexpr std::int64_t kFees[]{1000, 2000, 4000};
constexpr int kRaisePercent = 105;
constexpr int kHundred = 100;
constexpr minutes kBotInterval{3};
constexpr std::chrono::seconds kSweepInterval{1};
constexpr const char* kSender = "拍卖行";
// Mixed into the seed of the residents' listings, together with the listing's index.
constexpr std::uint64_t kSalt = 0x5bd1e995;

std::int64_t toMs(Time time) {
    return time.time_since_epoch().count();
}

/// The price that the next bid has to raise by 5 percent; the floor itself before the first bid.
std::int64_t lowestBid(const state::Listing& listing) {
    const AuctionItem& item = listing.item();
    if (listing.bidderid() == 0) return item.floorprice();
    // Rounded up, so that the raise is never less than 5 percent and at least 1. A price of 101
    // gives 10605 + 99 = 10704, hence 107; a price of 1 gives 2. The product is taken in 64 bits
    // because 105 times a large price would overflow 32.
    return (static_cast<std::int64_t>(item.currentprice()) * kRaisePercent + kHundred - 1) / kHundred;
}

} // namespace

AuctionHouse::AuctionHouse(Context& context, Population& population, Mail& mail)
    : m_context(context), m_population(population), m_mail(mail) {
    auto& socket = context.socket;
    socket.bind<CTSSorting>(proto::code::AH_SORTING, [this](Session& session, const CTSSorting& request) {
        require(request.page() >= 1, proto::error::PARAM);
        std::vector<const state::Listing*> found;
        for (const state::Listing& listing : house().listings()) {
            // Any part of the name matches, and an empty search text matches every listing.
            if (request.has_armingname() && cardName(listing).find(request.armingname()) == std::string::npos) {
                continue;
            }
            found.push_back(&listing);
        }
        const auto key = [&](const state::Listing* listing) -> std::int64_t {
            const AuctionItem& item = listing->item();
            switch (request.prop()) {
                case AHI_ITEM_THEPRICE: return item.theprice();
                // The current price is 0 until somebody bids, so the floor stands in for it. A
                // listing without bids has a floor of -1 and sorts as 0.
                case AHI_ITEM_CURRENTPRICE: return std::max(item.currentprice(), item.floorprice());
                case AHI_ITEM_EXPIRETIME: return item.shelvestime() + item.timelimit();
                default: return 0;
            }
        };
        // inTurn -1 runs upwards, 1 downwards; names in their byte order, ties by listing.
        const bool upwards = request.inturn() != 1;
        // Downwards is done by swapping the operands, not by negating the result, since equal
        // listings must compare as false both ways. An unknown property gives every listing the
        // key 0 and so leaves the order as it was.
        std::ranges::stable_sort(found, [&](const state::Listing* a, const state::Listing* b) {
            if (request.prop() == AHI_ITEM_NAME || request.prop() == 0) {
                return upwards ? cardName(*a) < cardName(*b) : cardName(*b) < cardName(*a);
            }
            return upwards ? key(a) < key(b) : key(b) < key(a);
        });
        STCSorting reply;
        // Pages count from 1. The cast comes before the product so that a huge page number does
        // not overflow an int; a page past the end gets an empty reply.
        const std::size_t first = static_cast<std::size_t>(request.page() - 1) * kPageSize;
        for (std::size_t index = first; index < found.size() && index < first + kPageSize; ++index) {
            *reply.add_items() = found[index]->item();
        }
        session.reply(reply);
    });
    socket.bind<CTSSaleView>(proto::code::AH_SELLITEMS_CHECK, [this](Session& session, const CTSSaleView&) {
        STCSaleView reply;
        for (const state::Listing& listing : house().listings()) {
            if (listing.sellerid() == session.accountId()) *reply.add_items() = listing.item();
        }
        session.reply(reply);
    });
    socket.bind<CTSAuctionView>(proto::code::AH_AUCTION_CHECK, [this](Session& session, const CTSAuctionView&) {
        STCAuctionView reply;
        for (const state::Listing& listing : house().listings()) {
            // Looks at all who ever bid, not just the highest, so a player goes on seeing a
            // listing on which he was outbid.
            if (std::ranges::count(listing.bidders(), session.accountId()) > 0) *reply.add_items() = listing.item();
        }
        session.reply(reply);
    });
    socket.bind<CTSShelves>(proto::code::AH_SHELVES_ON, [this](Session& session, const CTSShelves& request) {
        state::Account& account = session.account();
        state::AuctionHouse& auctions = house();
        require(request.type() == AH_HANDKARD, proto::error::AH_ITEM_CANNOTSELL);
        require(request.timelimit() >= 1 && request.timelimit() <= 3, proto::error::PARAM);
        const std::int64_t floor = request.floorprice();
        const std::int64_t thePrice = request.theprice();
        // A floor of -1 means no bids and a price of -1 no buy-out, and one of the two must be
        // given. So 100 and 300, 100 and -1, or -1 and 300 pass, while 0 or a pair of -1 is
        // refused.
        require((floor == -1 || floor > 0) && (thePrice == -1 || thePrice > 0) && (floor != -1 || thePrice != -1),
                proto::error::AH_FLOORPRICETOOLOW);
        // With both given, the floor has to be strictly lower: 300 and 300 is refused.
        require(floor == -1 || thePrice == -1 || floor < thePrice, proto::error::AH_FLOORPRICEMORETHANTHEPRICE);
        const auto own = std::ranges::count(auctions.listings(), session.accountId(), &state::Listing::sellerid);
        require(own < kMostListings, proto::error::AH_ITEM_CANNOTSELL);
        auto& armings = *account.mutable_armings();
        // The card is looked for in the account's own bag, and the type is compared too, since the
        // bag holds other kinds of arming.
        const auto card = std::ranges::find_if(armings, [&](const proto::arming::ArmingGPB& arming) {
            return arming.id() == request.entityid() && arming.type() == proto::arming::SKILL_CARD;
        });
        require(card != armings.end(), proto::error::AH_SKILLCARD_NOT_FOUND);
        require(card->star() > 0 && card->state() == 0 && card->grade() >= kLowestGrade,
                proto::error::AH_ITEM_CANNOTSELL);
        // Durations run from 1 to 3, as checked above, so this stays inside both tables: duration
        // 2 gives index 1, that is 24 hours for 2000.
        const std::size_t duration = static_cast<std::size_t>(request.timelimit() - 1);
        const std::int64_t fee = kFees[duration];
        proto::member::MemberGPB& member = *account.mutable_member();
        // The last of the checks; the purse and the bag are not touched before it, so a refused
        // request costs the player nothing.
        require(member.silvercoin() >= fee, proto::error::AWARD_SILVER_NOT_ENOUGH);
        // The fee is booked by the client from the reply, so it is no award.
        member.set_silvercoin(member.silvercoin() - fee);

        state::Listing& listing = *auctions.add_listings();
        listing.set_sellerid(session.accountId());
        *listing.mutable_card() = *card;
        AuctionItem& item = *listing.mutable_item();
        item.set_id(m_context.database.newId());
        item.set_floorprice(static_cast<std::int32_t>(floor));
        item.set_theprice(static_cast<std::int32_t>(thePrice));
        item.set_sellermembername(member.name());
        item.set_shelvestime(toMs(m_context.now()));
        item.set_timelimit(kDurationHours[duration] * kHourMs);
        item.set_type(AH_HANDKARD);
        item.set_currentprice(0);
        // The client is shown only these four fields of the card, not the stored copy.
        ArmingGPB& shown = *item.mutable_handcard();
        shown.set_id(card->id());
        shown.set_armingid(card->armingid());
        shown.set_grade(card->grade());
        shown.set_star(card->star());
        // Comes last, because card points into the bag and the lines above still read through it.
        armings.erase(card);

        STCShelves reply;
        reply.set_issuccess(true);
        reply.set_usegold(static_cast<std::int32_t>(fee));
        reply.mutable_patch()->set_id(0);
        session.reply(reply);
    });
    socket.bind<CTSOffTheShelf>(proto::code::AH_SHELVES_OFF, [this](Session& session, const CTSOffTheShelf& request) {
        state::Listing& listing = find(request.id());
        require(listing.sellerid() == session.accountId(), proto::error::AH_ITEM_CANNOTSELL);
        // The highest bidder, if there is one, is repaid before the card goes back. The listing is
        // erased only afterwards, since both mails are made from it.
        refundOutbid(listing);
        m_mail.deliver(
            session.account(),
            {"拍卖品已下架", kSender, "你下架的" + cardName(listing) + "已退回，请查收。", {}, 0, listing.card()});
        auto& listings = *house().mutable_listings();
        listings.erase(std::ranges::find(listings, request.id(), [](const auto& kept) { return kept.item().id(); }));
        STCOffTheShelf reply;
        reply.set_issuccess(true);
        session.reply(reply);
    });
    socket.bind<CTSAuction>(proto::code::AH_AUCTION, [this](Session& session, const CTSAuction& request) {
        state::Listing& listing = find(request.id());
        AuctionItem& item = *listing.mutable_item();
        require(listing.sellerid() != session.accountId(), proto::error::AH_ITEM_CANNOTSELL);
        require(item.floorprice() != -1, proto::error::AH_ITEM_CANNOTSELL);
        // The highest bidder may not raise his own bid; he has to be outbid first.
        require(listing.bidderid() != session.accountId(), proto::error::AH_FLOORPRICETOOLOW);
        require(request.auctionprice() >= lowestBid(listing), proto::error::AH_FLOORPRICETOOLOW);
        // Diamonds alone: bound ones are no good here. The bid is held until the listing is settled.
        Grant grant(m_context, session.account());
        grant.charge(proto::award::GOLD, request.auctionprice());
        // Has to run before the two lines below: it reads the old bidder and the old price from
        // the listing. When 158 beats 150, the earlier bidder is mailed 150.
        refundOutbid(listing);
        item.set_currentprice(request.auctionprice());
        listing.set_bidderid(session.accountId());
        // Entered once however often the account bids, as this list only answers who took part.
        if (std::ranges::count(listing.bidders(), session.accountId()) == 0) listing.add_bidders(session.accountId());
        grant.push(session, 0, proto::award::AHBUY);
        STCAuction reply;
        reply.set_issuccess(true);
        session.reply(reply);
    });
    socket.bind<CTSBuy>(proto::code::AH_Buy, [this](Session& session, const CTSBuy& request) {
        state::Listing& listing = find(request.id());
        require(listing.sellerid() != session.accountId(), proto::error::AH_ITEM_CANNOTSELL);
        require(listing.item().theprice() != -1, proto::error::AH_ITEM_CANNOTSELL);
        Grant grant(m_context, session.account());
        grant.charge(proto::award::GOLD, listing.item().theprice());
        grant.push(session, 0, proto::award::AHBUY);
        // A standing bid is repaid while the listing still names its bidder and price. If the
        // buyer is that bidder, he pays the full price and gets his own bid back.
        refundOutbid(listing);
        // Price and bidder are set as if this had been the winning bid, because settle reads the
        // sale from these two fields.
        listing.mutable_item()->set_currentprice(listing.item().theprice());
        listing.set_bidderid(session.accountId());
        // A copy, since the erase below ends the life of what the reference names and settle still
        // needs it.
        const state::Listing sold = listing;
        auto& listings = *house().mutable_listings();
        listings.erase(std::ranges::find(listings, request.id(), [](const auto& kept) { return kept.item().id(); }));
        settle(sold, true);
        STCBuy reply;
        reply.set_issuccess(true);
        session.reply(reply);
    });
    m_onTick = context.ticked.connect([this](Session&) {
        const Time now = m_context.now();
        // Ticks come with a session each, but the house is one for all; the shared time lets a
        // single sweep through per second.
        if (now - m_lastSweep < kSweepInterval) return;
        m_lastSweep = now;
        // Asked first because the mutable access in the two calls below would create an empty
        // house that was never seeded.
        if (!m_context.database.world().has_auctionhouse()) return;
        // Ended listings go first, so that the resident's bid falls on one that is still open.
        settleExpired();
        botBid();
    });
}

// The requests reach the house through here, so whichever comes first creates and stocks it. The
// flag is stored with the house, which keeps it from being stocked twice.
state::AuctionHouse& AuctionHouse::house() {
    state::AuctionHouse& auctions = *m_context.database.world().mutable_auctionhouse();
    if (!auctions.isseeded()) seed(auctions);
    return auctions;
}

// Refuses an unknown listing and an ended one alike, even if the sweep has not yet removed it. A
// listing that ends at this very moment counts as ended, here as in the sweep. The reference holds
// until the listing is erased.
state::Listing& AuctionHouse::find(std::int64_t id) {
    auto& listings = *house().mutable_listings();
    const auto found =
        std::ranges::find(listings, id, [](const state::Listing& listing) { return listing.item().id(); });
    require(found != listings.end() && endOf(*found) > m_context.now(), proto::error::AH_AUCTIONITEM_EXPIRE);
    return *found;
}

Time AuctionHouse::endOf(const state::Listing& listing) const {
    return Time(milliseconds(listing.item().shelvestime() + listing.item().timelimit()));
}

bool AuctionHouse::isResident(std::int64_t accountId) {
    return m_population.find(accountId) != nullptr;
}

std::string AuctionHouse::nameOf(std::int64_t accountId) {
    const state::Account* account = m_context.database.findAccount(accountId);
    return account ? account->member().name() : std::string();
}

std::string AuctionHouse::cardName(const state::Listing& listing) const {
    // A card missing from the table gets an empty name, so mails and sorting work without it.
    const tables::SkillCard* card = m_context.tables.skillCardDataInfo().find(listing.card().armingid());
    return card ? card->name : std::string();
}

void AuctionHouse::seed(state::AuctionHouse& house) {
    house.set_isseeded(true);
    // Starting the clock now puts the first resident's bid at least three minutes after the
    // opening.
    house.set_lastbotbid(toMs(m_context.now()));
    for (int index = 0; index < kResidentListings; ++index) listForResident(house, index);
}

/// A resident's listing: a card of grade 4 to 7, some taking bids, some with a buy-out, a few with a bid already.
void AuctionHouse::listForResident(state::AuctionHouse& house, int index) {
    const auto& residents = m_population.residents();
    std::vector<const tables::SkillCard*> cards;
    for (const tables::SkillCard& card : m_context.tables.skillCardDataInfo()) {
        if (!card.isNpcCard) cards.push_back(&card);
    }
    if (residents.empty() || cards.empty()) return;
    // The draws depend only on the server's seed and the index, so the same index gives the same
    // grade, star and prices again; just the ids are new.
    base::Random random(m_context.options.seed ^ kSalt ^ static_cast<std::uint64_t>(index));
    // The factor and offset scatter the sellers over the residents: with 100 of them, indexes 0, 1
    // and 2 pick numbers 3, 10 and 17.
    const state::Resident& seller = residents[(index * 7 + 3) % residents.size()];
    const tables::SkillCard& template_ = *cards[static_cast<std::size_t>(index) % cards.size()];
    const int grade = random.between(kLowestGrade, 7);
    const int star = random.between(1, 3);
    const int kind = index % 3; // bids and buy-out, bids only, buy-out only
    const std::int64_t floor = kind == 2 ? -1 : random.between(2, 40) * 10;
    // Where both are offered, the buy-out is three times the floor, which keeps it above the floor
    // as a player's listing must have it: 100 and 300.
    const std::int64_t thePrice = kind == 1 ? -1 : (floor == -1 ? random.between(5, 60) * 10 : floor * 3);

    state::Listing& listing = *house.add_listings();
    listing.set_sellerid(seller.accountid());
    proto::arming::ArmingGPB& card = *listing.mutable_card();
    card.set_id(m_context.database.newId());
    card.set_armingid(template_.id);
    card.set_type(proto::arming::SKILL_CARD);
    card.set_grade(grade);
    card.set_star(star);
    card.set_patch(0);
    AuctionItem& item = *listing.mutable_item();
    item.set_id(m_context.database.newId());
    item.set_floorprice(static_cast<std::int32_t>(floor));
    item.set_theprice(static_cast<std::int32_t>(thePrice));
    item.set_sellermembername(m_population.accountOf(seller).member().name());
    // The same remainder picks the kind, so bids with buy-out run 8 hours, bids only 24 and
    // buy-out only 48. Starting 25 percent into 8 hours leaves 6 to go.
    const std::int64_t length = kDurationHours[static_cast<std::size_t>(index % 3)] * kHourMs;
    // Started some time ago, so that the ends are spread out.
    item.set_shelvestime(toMs(m_context.now()) - length * random.between(5, 60) / 100);
    item.set_timelimit(length);
    item.set_type(AH_HANDKARD);
    item.set_currentprice(0);
    ArmingGPB& shown = *item.mutable_handcard();
    shown.set_id(card.id());
    shown.set_armingid(card.armingid());
    shown.set_grade(grade);
    shown.set_star(star);
    // Every fourth index, unless it takes no bids: 0 and 4 qualify, 8 is buy-out only. The bid is
    // half above the floor, so 100 becomes 150 and stays under a buy-out of 300.
    if (floor != -1 && index % 4 == 0) {
        const state::Resident& bidder = residents[(index * 11 + 5) % residents.size()];
        // A resident does not bid on his own card; the listing then simply starts without a bid.
        if (bidder.accountid() != seller.accountid()) {
            item.set_currentprice(static_cast<std::int32_t>(floor + floor / 2));
            listing.set_bidderid(bidder.accountid());
            listing.add_bidders(bidder.accountid());
        }
    }
}

/// The one who has just been outbid gets the diamonds back by mail.
void AuctionHouse::refundOutbid(const state::Listing& listing) {
    const std::int64_t bidder = listing.bidderid();
    // A listing without a bid has nobody to repay, and residents were never charged. The bidder is
    // not cleared here, so the caller must replace him or erase the listing, or he would be repaid
    // twice.
    if (bidder == 0 || isResident(bidder)) return;
    state::Account* account = m_context.database.findAccount(bidder);
    if (account == nullptr) return;
    m_mail.deliver(*account, {"竞拍失败",
                              kSender,
                              "你竞拍的" + cardName(listing) + "已被他人以更高的价格拍下，" + "退还你的出价。",
                              {{proto::award::GOLD, 0, listing.item().currentprice()}}});
}

/// Diamonds to a seller: an award push while logged in, straight into the account otherwise.
void AuctionHouse::pay(std::int64_t accountId, std::int64_t diamonds, int source) {
    state::Account* account = m_context.database.findAccount(accountId);
    if (account == nullptr || isResident(accountId)) return;
    bool pushed = false;
    // The walk goes on after the account is found, so the flag keeps the diamonds from being
    // granted twice.
    m_context.sessions.forEachLoggedIn([&](Session& session) {
        if (pushed || session.accountId() != accountId) return;
        Grant(m_context, *account).add(proto::award::GOLD, diamonds).push(session, 0, source);
        pushed = true;
    });
    if (!pushed) account->mutable_member()->set_gold(account->member().gold() + diamonds);
}

/// A sold listing sends the card to the buyer and the price to the seller; an unsold one the card back.
void AuctionHouse::settle(const state::Listing& listing, bool sold) {
    // Works from the listing it is given and does not remove it; the callers have taken it out of
    // the house beforehand, so it is settled once.
    const std::string name = cardName(listing);
    if (sold) {
        // A resident who wins gets neither card nor mail, but a player who sold to him is paid all
        // the same.
        if (state::Account* buyer = m_context.database.findAccount(listing.bidderid());
            buyer != nullptr && !isResident(listing.bidderid())) {
            const bool boughtOut = listing.item().currentprice() == listing.item().theprice();
            m_mail.deliver(*buyer, {boughtOut ? "购买成功" : "竞拍成功",
                                    kSender,
                                    "恭喜你获得了" + name + "，请查收。",
                                    {},
                                    0,
                                    listing.card()});
        }
        // Pays the current price, which is the highest bid or, after a buy-out, the buy-out price;
        // no share is kept back.
        pay(listing.sellerid(), listing.item().currentprice(), proto::award::AHSELL);
        if (state::Account* seller = m_context.database.findAccount(listing.sellerid());
            seller != nullptr && !isResident(listing.sellerid())) {
            m_mail.deliver(*seller, {"拍卖品已售出", kSender,
                                     "你的" + name + "已被" + nameOf(listing.bidderid()) + "以" +
                                         std::to_string(listing.item().currentprice()) + "钻石买下。"});
        }
        return;
    }
    // Reached only without a bid, so there is no money to return, just the card.
    if (state::Account* seller = m_context.database.findAccount(listing.sellerid());
        seller != nullptr && !isResident(listing.sellerid())) {
        m_mail.deliver(*seller,
                       {"拍卖品流拍", kSender, "你的" + name + "无人问津，已退回，请查收。", {}, 0, listing.card()});
    }
}

void AuctionHouse::settleExpired() {
    auto& listings = *m_context.database.world().mutable_auctionhouse()->mutable_listings();
    const Time now = m_context.now();
    std::vector<state::Listing> ended;
    // Runs from the back, since deleting an entry shifts those behind it and leaves the ones still
    // to be visited in place.
    for (int index = listings.size() - 1; index >= 0; --index) {
        if (endOf(listings[index]) > now) continue;
        ended.push_back(listings[index]);
        listings.DeleteSubrange(index, 1);
    }
    // Settled from the copies once the list is complete; a bidder of 0 means that nobody bid.
    for (const state::Listing& listing : ended) settle(listing, listing.bidderid() != 0);
    // Residents keep the house stocked.
    const auto residentListings = std::ranges::count_if(
        listings, [this](const state::Listing& listing) { return isResident(listing.sellerid()); });
    state::AuctionHouse& auctions = *m_context.database.world().mutable_auctionhouse();
    // Refills only up to half of the opening stock. The count rises by itself, so the loop ends
    // even when there are no residents or cards to list.
    for (auto count = residentListings; count < kResidentListings / 2; ++count) {
        // The remainder keeps the index small enough for the products made from it, while new ids
        // vary the listings.
        listForResident(auctions, static_cast<int>(m_context.database.newId() % 1000));
    }
}

/// Now and then a resident bids the floor on a player's listing that nobody has bid on.
void AuctionHouse::botBid() {
    state::AuctionHouse& auctions = *m_context.database.world().mutable_auctionhouse();
    const Time now = m_context.now();
    if (now - Time(milliseconds(auctions.lastbotbid())) < kBotInterval) return;
    // Set before a listing is looked for, so a round that finds none also waits out the full three
    // minutes.
    auctions.set_lastbotbid(toMs(now));
    const auto& residents = m_population.residents();
    if (residents.empty()) return;
    for (state::Listing& listing : *auctions.mutable_listings()) {
        // Anything already bid on is passed over, so a resident never outbids a player here.
        if (isResident(listing.sellerid()) || listing.bidderid() != 0 || listing.item().floorprice() == -1) continue;
        // The listing's id picks the bidder: id 205 among 100 residents gives number 5.
        const state::Resident& bidder = residents[static_cast<int>(listing.item().id() % residents.size())];
        listing.mutable_item()->set_currentprice(listing.item().floorprice());
        listing.set_bidderid(bidder.accountid());
        listing.add_bidders(bidder.accountid());
        // One bid a round, on the first listing that fits; the others wait for later rounds.
        return;
    }
}

} // namespace devserver
