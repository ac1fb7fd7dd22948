#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/auction/AuctionGoods.h"

namespace core {
struct Context;
}
namespace mail {
class Mail;
}
namespace player {
class Player;
}

namespace auction {

class AHView;

/// The auction house: its lists and requests, and the replies, which keep the lists whether the screen is open or not
/// and draw only on an open one. The screen is served on its route from the city.
class AuctionHouse {
public:
    static constexpr int kSellSlotCnt = 6;
    static constexpr int kPageSize = 6;

    enum Prop { kByName = 1, kByThePrice = 2, kByCurrentPrice = 3, kByExpireTime = 4 };
    /// Where a sorted page goes.
    enum class SearchPage { Buy = 1, SameName = 2 };

    AuctionHouse(core::Context& context, player::Player& player, mail::Mail& mail);

    /// Empty unless it is on screen.
    engine::Ref<AHView> view() const;

    core::Context& context;
    player::Player& player;

    std::vector<AuctionGoods> goodsData; ///< The buy page's page, in the order received.
    /// The page held a full page of listings when it came, so more may follow it, also once a buy took one away.
    bool hasNextPage = false;
    std::vector<AuctionGoods> sellData;     ///< The player's listings.
    std::vector<AuctionGoods> auctionData;  ///< The listings the player has bid on.
    std::vector<AuctionGoods> sameCardData; ///< Those named as the card chosen for listing.

    // Each keeps alternating for the whole run.
    bool isSortByTimeRev = false;
    bool isSortByPriceRev = false;
    bool isSortByDingjiaRev = false;

    SearchPage searchPage = SearchPage::Buy;
    bool needUpdateBuyPage = true;
    bool needUpdateSellPage = true;
    bool needUpdateAuctionPage = true;
    std::optional<std::string> searchKey;
    int chooseTimeModel = 1;
    int requestPage = 1;
    int curPage = 1;
    int sellCnt = 0;
    int buyIdx = -1;

    // Requests. A direction of 1 asks with inTurn -1, and -1 with 1.
    void sellGoods(std::int64_t onePrice, std::int64_t floorPrice, int timeModel, player::Id cardId);
    void sortSearchGoods(const std::optional<std::string>& name, int prop, int direction, int page);
    void getMySellGoods();
    void getMyAuctionGoods();
    void offSellGoods(std::int64_t listingId);
    /// `fromMyBids` tells the reply where the bid came from.
    void addGoodsPrice(const AuctionGoods& goods, std::int64_t amount, bool fromMyBids);
    void buyGoodsWithOnePrice(const AuctionGoods& goods);

    /// Counts every listing down; a run-out own listing or bid asks for both lists again, once per listing while the
    /// screen is in the scene.
    void update(float dt);
    /// The screen has left the scene: the lists go and every page turns stale.
    void screenLeft();

private:
    void create();
    void bindReplies();
    std::vector<AuctionGoods> goodsOf(const auto& items) const;
    /// A page of listings, for the buy tab or for the competing listings, by the mode set when it was asked for.
    void showListings(const auto& items);
    AuctionGoods* onPage(std::int64_t listingId);

    mail::Mail& m_mail;
    engine::Ref<AHView> m_view;
    /// The card sent with the listing in flight.
    player::Id m_listedCard = 0;
    /// The bid or buy-out in flight.
    std::int64_t m_bidListing = 0;
    std::int64_t m_myPrice = 0;
    bool m_isAddFailPrice = false;
    std::int64_t m_buyListing = 0;
    std::set<std::int64_t> m_expiryAsked;
    base::Connection m_onMail;
};

} // namespace auction
