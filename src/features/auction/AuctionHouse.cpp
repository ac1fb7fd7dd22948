/*
 * Turns calls from the auction screen into socket requests and turns the replies into the lists
 * that the screen draws. A request notes locally what its reply handler will need, such as the
 * listing, the card or the amount, and the handler applies that note on success. Pages of listings
 * meet in showListings, which files them by searchPage and requestPage, so both have to be set by
 * the time the answer comes. Between replies, update counts the remaining times down and asks for
 * the player's own lists again when one of their entries runs out. screenLeft drops the lists, so
 * that the next visit starts from page 1.
 */
#include "features/auction/AuctionHouse.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Arithmetic.h"
#include "core/Context.h"
#include "core/routes/Social.h"
#include "features/auction/AHView.h"
#include "features/mail/Mail.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/ah.pb.h"
#include "protocol/transcode.pb.h"

namespace auction {
namespace {

using namespace proto::ah;
namespace code = proto::code;

} // namespace

// The route, the replies and the mail signal all call back through `this`, so the object has to
// stay at its address for as long as they can fire.
AuctionHouse::AuctionHouse(core::Context& context, player::Player& player, mail::Mail& mail)
    : context(context), player(player), m_mail(mail) {
    context.navigator.on<core::route::AuctionHouse>([this] { create(); });
    bindReplies();
    m_onMail = mail.newMailCome.connect([this] {
        if (m_view.isRunning()) m_view->NewMailCome();
    });
}

engine::Ref<AHView> AuctionHouse::view() const {
    return gui::whileRunning(m_view);
}

// Taking the route while the screen is already up adds no second view; it only switches back to
// the buy tab. A view that no longer runs is removed before a new one takes its place.
void AuctionHouse::create() {
    if (!m_view.isRunning()) {
        m_view.remove();
        m_view = context.engine.runningScene()->add<AHView>(*this);
    }
    m_view->clickBuyLayer(gui::Phase::ReleaseUp);
}

// Remaining times are worked out against the server clock at the moment the reply is read; from
// then on update only subtracts frame times.
std::vector<AuctionGoods> AuctionHouse::goodsOf(const auto& items) const {
    std::vector<AuctionGoods> goods;
    goods.reserve(static_cast<std::size_t>(items.size()));
    for (const AuctionItem& item : items) goods.push_back(createGoodsByData(item, context.clock.serverTime()));
    return goods;
}

// buyIdx may point at another listing, or past the end, once a new page has replaced the one that
// a request was made from. Hence both the range and the id are checked, and nullptr means that the
// listing is no longer at that place. The pointer holds only until goodsData changes.
AuctionGoods* AuctionHouse::onPage(std::int64_t listingId) {
    if (buyIdx < 0 || buyIdx >= static_cast<int>(goodsData.size())) return nullptr;
    AuctionGoods& goods = goodsData[static_cast<std::size_t>(buyIdx)];
    return goods.objectID == listingId ? &goods : nullptr;
}

// Both prices are narrowed to 32 bits for the wire, so the caller has to pass amounts that fit; -1
// for no price goes through unchanged. The card is noted because the success handler removes that
// id from the player's cards.
void AuctionHouse::sellGoods(std::int64_t onePrice, std::int64_t floorPrice, int timeModel, player::Id cardId) {
    m_listedCard = cardId;
    CTSShelves request;
    request.set_floorprice(static_cast<std::int32_t>(floorPrice));
    request.set_theprice(static_cast<std::int32_t>(onePrice));
    request.set_timelimit(timeModel);
    request.set_entityid(cardId);
    request.set_type(AH_HANDKARD);
    context.socket.send(code::AH_SHELVES_ON, request);
}

// Only `page` goes to the server; requestPage is not touched here. showListings judges the answer
// by requestPage, so a caller that asks for a buy page has to keep the two equal.
void AuctionHouse::sortSearchGoods(const std::optional<std::string>& name, int prop, int direction, int page) {
    CTSSorting request;
    request.set_prop(prop);
    request.set_inturn(direction == -1 ? 1 : -1);
    request.set_page(page);
    if (name) request.set_armingname(*name);
    if (searchPage == SearchPage::Buy && m_view.isRunning()) m_view->markSort(prop, direction);
    context.socket.send(code::AH_SORTING, request);
}

void AuctionHouse::getMySellGoods() {
    context.socket.send(code::AH_SELLITEMS_CHECK, CTSSaleView());
}

void AuctionHouse::getMyAuctionGoods() {
    context.socket.send(code::AH_AUCTION_CHECK, CTSAuctionView());
}

void AuctionHouse::offSellGoods(std::int64_t listingId) {
    CTSOffTheShelf request;
    request.set_id(listingId);
    context.socket.send(code::AH_SHELVES_OFF, request);
}

// On success the handler writes the noted amount into the listing as its current price. The amount
// is narrowed to 32 bits, so it has to fit before it gets here.
void AuctionHouse::addGoodsPrice(const AuctionGoods& goods, std::int64_t amount, bool fromMyBids) {
    m_isAddFailPrice = fromMyBids;
    m_myPrice = amount;
    m_bidListing = goods.objectID;
    CTSAuction request;
    request.set_id(goods.objectID);
    request.set_auctionprice(static_cast<std::int32_t>(amount));
    context.socket.send(code::AH_AUCTION, request);
}

void AuctionHouse::buyGoodsWithOnePrice(const AuctionGoods& goods) {
    m_buyListing = goods.objectID;
    CTSBuy request;
    request.set_id(goods.objectID);
    context.socket.send(code::AH_Buy, request);
}

void AuctionHouse::showListings(const auto& items) {
    // The mode is read when the answer arrives. Listings of the same name leave the buy page and
    // its page numbers alone.
    if (searchPage == SearchPage::SameName) {
        sameCardData = goodsOf(items);
        if (m_view.isRunning()) m_view->updateSameGoodsInfo();
        return;
    }
    // An empty answer past page 1 keeps what is shown: with page 3 on screen and page 4 empty,
    // goodsData and curPage stay as they were. An empty page 1 is a real result and clears the
    // list.
    if (items.empty() && requestPage > 1) return context.toasts.create("当前已是最后一页");
    goodsData = goodsOf(items);
    // Six listings count as a full page even if they are the last ones; the next request then ends
    // in the toast above. Five mean that nothing follows.
    hasNextPage = goodsData.size() >= static_cast<std::size_t>(kPageSize);
    curPage = requestPage;
    if (m_view.isRunning()) m_view->updateGoodsList();
}

void AuctionHouse::bindReplies() {
    auto& socket = context.socket;
    socket.bind<STCShelves>(code::AH_SHELVES_ON, [this](const STCShelves& reply) {
        if (!reply.issuccess()) return context.toasts.create("上架失败");
        // The card that went up is the one that was sent, whatever is chosen now.
        player.cards.removeSkillCard(m_listedCard);
        // A patch with id 0 counts as no patch, so no card is added for it.
        if (reply.has_patch() && reply.patch().id() != 0) {
            player::PlayerSkillCard card;
            card.id = reply.patch().id();
            card.templateId = reply.patch().armingid();
            card.grade = reply.patch().grade();
            card.patch = reply.patch().patch();
            card.star = reply.patch().star();
            player.cards.addPlayerSkillCard(card);
        }
        needUpdateSellPage = true;
        ++sellCnt;
        // The view needs the id of the listed card, so this call comes before m_listedCard is
        // reset.
        if (m_view.isRunning()) m_view->sellListed(m_listedCard);
        m_listedCard = 0;
        player.member.gold = base::saturatingSum(player.member.gold, -base::saturatingSum(reply.usegold(), 0));
        player.memberChanged();
        context.toasts.create(fmt::format("消耗{}金币", reply.usegold()));
        context.toasts.create("上架成功");
        // The fee spends gold, which the hero dot also reads.
        player.cards.changed(player::Collections::Change::All);
    });
    socket.bind<STCSorting>(code::AH_SORTING, [this](const STCSorting& reply) { showListings(reply.items()); });
    // A name query's answer is read as a browse page.
    socket.bind<STCQuery>(code::AH_FUZZYQUERY, [this](const STCQuery& reply) { showListings(reply.items()); });
    socket.bind<STCSaleView>(code::AH_SELLITEMS_CHECK, [this](const STCSaleView& reply) {
        sellData = goodsOf(reply.items());
        if (m_view.isRunning()) m_view->updateSellView();
    });
    socket.bind<STCAuctionView>(code::AH_AUCTION_CHECK, [this](const STCAuctionView& reply) {
        auctionData = goodsOf(reply.items());
        if (m_view.isRunning()) m_view->updateAuctionList();
    });
    socket.bind<STCOffTheShelf>(code::AH_SHELVES_OFF, [this](const STCOffTheShelf& reply) {
        if (!reply.issuccess()) return context.toasts.create("下架失败");
        getMySellGoods();
        context.toasts.create("下架成功");
    });
    socket.bind<STCAuction>(code::AH_AUCTION, [this](const STCAuction& reply) {
        if (!reply.issuccess()) return context.toasts.create("购买失败");
        needUpdateAuctionPage = true;
        // A bid made from the player's own bids reloads that list from the server. A bid made from
        // the buy page is written into the shown listing instead, provided it is still there.
        if (m_isAddFailPrice) {
            getMyAuctionGoods();
        } else {
            if (AuctionGoods* goods = onPage(m_bidListing)) {
                goods->buyer = player.member.name;
                goods->cur_price = m_myPrice;
            }
            if (m_view.isRunning()) {
                m_view->updateGoodsList();
                m_view->closeGoodsInfo();
            }
        }
        context.toasts.create("竞拍成功");
    });
    socket.bind<STCBuy>(code::AH_Buy, [this](const STCBuy& reply) {
        if (!reply.issuccess()) return context.toasts.create("购买失败");
        // A match from onPage also proves that buyIdx is in range, which the erase relies on.
        if (onPage(m_buyListing)) goodsData.erase(goodsData.begin() + buyIdx);
        if (m_view.isRunning()) {
            m_view->updateGoodsList();
            m_view->closeGoodsInfo();
        }
        context.toasts.create("购买成功");
    });
}

void AuctionHouse::update(float dt) {
    for (AuctionGoods& goods : goodsData) goods.time = std::max(0.0, goods.time - dt);
    // Collected first: the requests may replace the lists.
    std::vector<std::int64_t> runOut;
    for (auto* list : {&sellData, &auctionData}) {
        for (AuctionGoods& goods : *list) {
            // With 0.01 seconds left and a frame of 0.016, the time falls below 0, is set back to
            // 0 and the listing counts as run out. A time of exactly 0 waits for the next frame.
            goods.time -= dt;
            if (goods.time >= 0) continue;
            goods.time = 0;
            if (goods.isTimeEnd) continue;
            goods.isTimeEnd = true;
            // isTimeEnd goes away with its entry when a reply replaces the list, while this set
            // stays. A listing that the server still sends with no time left therefore does not
            // ask again, and one that stands in both lists asks once.
            if (m_expiryAsked.insert(goods.objectID).second) runOut.push_back(goods.objectID);
        }
    }
    for ([[maybe_unused]] const std::int64_t listing : runOut) {
        getMySellGoods();
        getMyAuctionGoods();
    }
}

// Forgetting the expiries asked for lets a listing ask again on the next visit. buyIdx keeps its
// value, which does no harm to a late bid or purchase reply: onPage finds nothing while goodsData
// is empty.
void AuctionHouse::screenLeft() {
    needUpdateBuyPage = needUpdateSellPage = needUpdateAuctionPage = true;
    goodsData.clear();
    hasNextPage = false;
    sellData.clear();
    auctionData.clear();
    sameCardData.clear();
    requestPage = curPage = 1;
    m_expiryAsked.clear();
}

} // namespace auction
