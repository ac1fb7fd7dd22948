#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/TouchLayer.h"
#include "features/auction/AuctionGoods.h"
#include "gui/Root.h"

namespace core {
struct Context;
}
namespace gui {
class Button;
class CursorTextField;
class Label;
class ScrollView;
} // namespace gui

namespace auction {

class AuctionHouse;

/// The pictures that the pages draw beside their layouts.
namespace picture {
constexpr const char* kDiamondFrame = "newSource/newSource/AH/AH_diamendFrame.png";
constexpr const char* kRowLine = "newSource/newSource/AH/ah_line.png";
constexpr const char* kRowFrame = "newSource/newSource/AH/AH_frame.png";
constexpr const char* kQuestion = "newSource/newSource/AH/wenhao.png";
constexpr const char* kBlankBack = "newSource/newSource/commonUIRes/commonUIRes_cardBg2.png";
constexpr const char* kDiamond = "newSource/newSource/commonResIcon/commonResIcon_diamond_80.png";
} // namespace picture

/// The auction house over the city: the buy, sell and my-bids pages under three tabs, the listing detail above them
/// and the new-listing dialog. Rows are hit through a touch layer of its own, which acts only while nothing covers
/// the page. It draws from the lists of `AuctionHouse`, which its replies keep.
class AHView : public gui::Root {
public:
    static constexpr float kGoodsListSingleH = 108;
    static constexpr float kMyCardListSingleH = 70;
    static constexpr float kListWidth = 800;
    static constexpr float kCardListWidth = 400;

    enum class Page { None, Buy, Sell, MyBids };

    AHView(engine::Engine& engine, AuctionHouse& house);

    // The frame
    void clickBuyLayer(gui::Phase phase);
    void clickSellLayer(gui::Phase phase);
    void clickAuctionLayer(gui::Phase phase);
    void enableTouch(bool enabled);
    void updateDiamondAndBonds();
    void NewMailCome();
    Page shownPage() const;

    // The buy page
    void markSort(int prop, int direction);
    void updateGoodsList();

    // The listing detail; mode 1 a buy-page listing, 2 an own one
    void clickGoods(int index);
    void showGoodsInfo(int mode, const AuctionGoods& goods);
    void closeGoodsInfo();
    bool isShowingInfo() const;

    // The sell page and the new-listing dialog
    void updateSellView();
    void updateSameGoodsInfo();
    /// A listing of the card has gone through.
    void sellListed(player::Id cardId);
    bool isShowingSellItem() const;

    // The my-bids page
    void updateAuctionList();

    // What the pages show, for whoever looks on.
    gui::Ref<gui::Widget> buyPage() const { return m_buyPage; }
    gui::Ref<gui::Widget> sellPage() const { return m_sellPage; }
    gui::Ref<gui::Widget> auctionPage() const { return m_auctionPage; }
    gui::Ref<gui::Widget> goodsInfo() const { return m_info; }
    gui::Ref<gui::Widget> sellItemView() const { return m_sellItemView; }
    const std::vector<gui::Ref<gui::Widget>>& goodsRows() const { return m_goodsRows; }
    const std::vector<gui::Ref<gui::Widget>>& auctionRows() const { return m_auctionRows; }
    const std::vector<gui::Ref<gui::Widget>>& myCardRows() const { return m_myCardRows; }
    gui::Ref<gui::Widget> slotCard(int slot) const;

    /// A card as the slots, the dialog and the detail draw it; a blank back for a card that no table knows.
    static gui::Ref<gui::Widget> cardWidget(core::Context& context, const AuctionGoods& goods, float scale);

protected:
    void entered() override;
    void exited() override;

private:
    struct CardRow {
        player::Id id = 0;
        int state = 0;
        AuctionGoods goods; ///< The card as a listing would show it.
    };

    // Frame
    void exit();
    void disableAllChildeUIlayer();
    void showPage(Page page);
    void colourTabs(Page page);
    void setFrameButtonsTouchable(bool touchable);
    void tick(float dt);
    void onTouchEnded(engine::Vec2 point);
    static std::optional<int> rowAt(const gui::ScrollView& list, engine::Vec2 point, float rowHeight, float width,
                                    std::size_t count);

    // Buy page
    void initBuyView();
    void buyPageClickSearch();
    void askPage(int prop, int direction, int page);
    void sortItemByName();
    void sortItemBy(int prop, bool& reversed);
    void clickPrevPage();
    void clickNextPage();
    void updateGoodsTime();
    gui::Ref<gui::Widget> goodsIcon(const AuctionGoods& goods, float scale);
    gui::Ref<gui::Widget> pricePlate(gui::Widget& row, std::string text, engine::Vec2 at);

    // Detail
    void initGoodsInfoLayer();
    void setGoodsInfoBuyControlEnable(bool enabled);
    void clickOnePriceBuy();
    void clickAddPriceBuy();
    /// The typed bid on a listing at `price`, if it raises the price enough and the player has the diamonds; else a
    /// toast says what is wrong.
    std::optional<std::int64_t> checkedBid(std::string_view typed, std::int64_t price) const;
    std::string description(const AuctionGoods& goods) const;

    // Sell page and dialog
    void initSellView();
    void clickOffSell(int slot);
    void clickSlot(int slot);
    void initSellItemView();
    void showSellItemView();
    void hideSellItemView();
    void updateMyCardList();
    void clickMyCard(int row);
    void cleanChooseSell();
    void showChosenCard(const gui::Ref<gui::Widget>& picture);
    void clickTime(int model);
    void clickSureSell();
    void updateSellTime();
    float drawCardRows(const std::vector<const AuctionGoods*>& cards, bool withPrice);

    // My-bids page
    void initAuctionView();
    void addPriceAgain(int row);
    void updateAuctionTime();
    /// Each label shows the time left of the listing at its place.
    static void showTimesLeft(const std::vector<AuctionGoods>& listings,
                              const std::vector<gui::Ref<gui::Label>>& labels);

    AuctionHouse& m_house;
    gui::Ref<engine::TouchLayer> m_touchLayer;
    gui::Ref<gui::Widget> m_frame;
    gui::Ref<gui::Widget> m_exit;
    std::vector<gui::Ref<gui::Button>> m_tabs;
    gui::Ref<gui::Widget> m_buyPage;
    gui::Ref<gui::Widget> m_sellPage;
    gui::Ref<gui::Widget> m_auctionPage;
    gui::Ref<gui::Widget> m_info;
    gui::Ref<gui::Widget> m_sellItemView;

    gui::Ref<gui::ScrollView> m_goodsList;
    gui::Ref<gui::CursorTextField> m_searchField;
    std::vector<gui::Ref<gui::Widget>> m_goodsRows;
    std::vector<gui::Ref<gui::Label>> m_goodsTimeLabel;

    gui::Ref<gui::ScrollView> m_slotStrip;
    std::vector<gui::Ref<gui::Label>> m_sellTimeLabel;

    gui::Ref<gui::ScrollView> m_auctionList;
    std::vector<gui::Ref<gui::Widget>> m_auctionRows;
    std::vector<gui::Ref<gui::Label>> m_auctionTimeLabel;
    std::vector<gui::Ref<gui::CursorTextField>> m_auctionInput;

    // The detail
    int m_showInfoType = 1;
    std::optional<double> m_showGoodsTime;

    // The dialog
    gui::Ref<gui::ScrollView> m_sellItemScroll;
    gui::Ref<gui::CursorTextField> m_dingjiaInput;
    gui::Ref<gui::CursorTextField> m_priceInput;
    std::vector<gui::Ref<gui::Widget>> m_myCardRows;
    std::vector<CardRow> m_myCardData;
    std::optional<CardRow> m_sellChooseData;
    bool m_isShowMyCard = true;

    bool m_isTouchMove = false;
    engine::Vec2 m_touchBeginPos;
    float m_dt = 0;
};

} // namespace auction
