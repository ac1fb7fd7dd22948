/*
 * Builds the page that lists m_house.auctionData and lets the player raise a bid straight from a
 * row. initAuctionView has to run first, because it loads the page and stores the list that
 * updateAuctionList fills. A rebuild leaves rows, time labels and input fields in the same order
 * as the data. addPriceAgain relies on that shared order to match a typed amount to its goods, and
 * updateAuctionTime relies on it to refresh the labels without a rebuild.
 */
#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "features/auction/AHBuyViewTags.h"
#include "features/auction/AHView.h"
#include "features/auction/AuctionHouse.h"
#include "gui/Gui.h"
#include "player/Player.h"

namespace auction {
namespace {

using namespace buy::tag;
using namespace picture;

constexpr engine::TextStyle kDark{.size = 22, .color = {90, 52, 24}};

// Columns of a row, from its left edge.
constexpr float kIconX = 60;
constexpr float kNameX = 190;
constexpr float kTimeX = 335;
constexpr float kPriceX = 485;
constexpr float kAmountX = 630;
constexpr float kConfirmX = 745;

} // namespace

// The page is loaded from a layout addressed through the buy tags, so the search and paging parts,
// which have no use here, are hidden and stop taking touches.
void AHView::initAuctionView() {
    m_auctionPage = gui::loadInto(*m_frame, kPath);
    m_auctionList = m_auctionPage->get<gui::ScrollView>(kList);
    for (const gui::Tag hidden : {kSearchBox, kSearchField, kSearch, kPrevPage, kNextPage, kPageLabel, kShine}) {
        m_auctionPage->get(hidden)->setVisible(false);
        m_auctionPage->get(hidden)->setTouchable(false);
    }
    for (int column = 0; column < 4; ++column) {
        // The columns' buttons stand and sort nothing; this page's titles name the columns after the first.
        m_auctionPage->get(kSortByName + column)->setTouchable(false);
        if (column > 0) m_auctionPage->setTextOf(kSortByName + column, std::string{});
        m_auctionPage->get(kHighlight + column)->setVisible(false);
        m_auctionPage->get(kArrow + column)->setVisible(false);
    }
    m_auctionPage->get<gui::CursorTextField>(kSearchField)->setEnabled(false);
    for (const gui::Tag shown : {kTimeTitle, kBidTitle, kRebidTitle}) m_auctionPage->get(shown)->setVisible(true);
    // Only x moves and y stays as laid out. The titles follow the row columns by fixed offsets:
    // the name title lands at 190 - 20 = 170, the rebid title at 630 + 60 = 690. Moving a column
    // constant therefore moves its title too.
    m_auctionPage->get(kSortByName)->setPosition(kNameX - 20, m_auctionPage->get(kSortByName)->position().y);
    m_auctionPage->get(kTimeTitle)->setPosition(kTimeX + 30, m_auctionPage->get(kTimeTitle)->position().y);
    m_auctionPage->get(kBidTitle)->setPosition(kPriceX + 30, m_auctionPage->get(kBidTitle)->position().y);
    m_auctionPage->get(kRebidTitle)->setPosition(kAmountX + 60, m_auctionPage->get(kRebidTitle)->position().y);
    m_auctionPage->setVisible(false);
    m_auctionPage->setTouchGateOpen(false);
}

void AHView::updateAuctionList() {
    const auto content = m_auctionList->content();
    // Widgets and lists are emptied together: a label or field left over from the last build would
    // shift the others against the data.
    content->removeAllChildren();
    m_auctionRows.clear();
    m_auctionTimeLabel.clear();
    m_auctionInput.clear();
    const auto& auctionData = m_house.auctionData;
    const float height = core::getScrollViewHight(m_auctionList->size().height, static_cast<int>(auctionData.size()), 1,
                                                  kGoodsListSingleH);
    m_auctionList->setContentSize({kListWidth, height});
    for (std::size_t index = 0; index < auctionData.size(); ++index) {
        const AuctionGoods& goods = auctionData[index];
        const auto row = content->add<gui::Widget>();
        row->setAnchor({0, 0});
        row->setSize(kListWidth, kGoodsListSingleH);
        // Rows hang from the top while y grows upwards, so index 0 sits one row height below the
        // content's top edge and index 1 two heights below.
        row->setPosition(0, height - kGoodsListSingleH * static_cast<float>(index + 1));
        const float middle = kGoodsListSingleH / 2;
        const auto icon = goodsIcon(goods, 0.8F);
        icon->setPosition(kIconX, middle);
        row->addChild(icon);
        const auto name = row->add<gui::Label>(goodsName(m_house.context.tables, goods, false), kDark);
        name->setName(kRowName);
        name->setPosition(kNameX, middle);
        name->setFitWidth(150);
        const auto time = row->add<gui::Label>(secondToString(goods.time), kDark);
        time->setName(kRowTime);
        time->setPosition(kTimeX, middle);
        m_auctionTimeLabel.push_back(time);
        pricePlate(*row, std::to_string(goods.bidPrice()), {kPriceX, middle});
        const auto frame = row->add<gui::Image>(kDiamondFrame);
        frame->setPosition(kAmountX, middle);
        const auto field = frame->add<gui::CursorTextField>(
            "请输入价格", engine::TextStyle{.size = 16, .color = {255, 248, 230}}, gui::InputClass::Any);
        field->setName(kRowAmount);
        field->setSize(100, 30);
        field->setPosition(12, 0);
        field->setPlaceholderColor({176, 148, 132});
        m_auctionInput.push_back(field);
        const auto confirm = gui::styled(engine(), "button.gold").as<gui::Button>();
        confirm->setSize(96, 46);
        confirm->setText("确认");
        confirm->setName(kRowConfirm);
        confirm->setPosition(kConfirmX, middle);
        // The button keeps a row number counted from 1, not the goods, so the listing is looked up
        // when the button is pressed: index 0 becomes row 1.
        confirm->onClick([this, row = static_cast<int>(index) + 1] { addPriceAgain(row); });
        row->addChild(confirm);
        const auto line = row->add<gui::Image>(kRowLine);
        line->setPosition(kListWidth / 2, 2);
        m_auctionRows.push_back(row);
    }
    m_auctionList->scrollToTop();
}

// The row is checked against the fields and the data separately, since the data can change in
// length before the rows are rebuilt. A row outside either one is ignored.
void AHView::addPriceAgain(int row) {
    if (row < 1 || row > static_cast<int>(m_auctionInput.size()) ||
        row > static_cast<int>(m_house.auctionData.size())) {
        return;
    }
    const AuctionGoods& goods = m_house.auctionData[static_cast<std::size_t>(row - 1)];
    const auto bid = checkedBid(m_auctionInput[static_cast<std::size_t>(row - 1)]->text(), goods.cur_price);
    // checkedBid has already told the player why an amount was refused, so an empty result needs
    // no message here. The true sets this call apart from the details panel's, which passes false.
    if (bid) m_house.addGoodsPrice(goods, *bid, true);
}

void AHView::updateAuctionTime() {
    // Pairs labels and goods by position, which holds as long as updateAuctionList ran after the
    // last change to the data.
    showTimesLeft(m_house.auctionData, m_auctionTimeLabel);
}

} // namespace auction
