/*
 * Runs the details panel that the buy page and the player's own listings share, and checks bids
 * before they reach the house. clickGoods stores the chosen index in m_house.buyIdx and opens the
 * panel in mode 1; the two buy handlers later read that index again. In the other mode the panel
 * shows the time left and offers no buying. closeGoodsInfo uses the stored mode to pick the page
 * to return to. initGoodsInfoLayer must come before the rest, as they reach into m_info.
 */
#include <cmath>

#include "core/Context.h"
#include "features/auction/AHGoodsInfoViewTags.h"
#include "features/auction/AHView.h"
#include "features/auction/AuctionHouse.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace auction {
namespace {

using namespace info::tag;

constexpr float kCardScale = 0.95F;
constexpr float kDescriptionWidth = 440;
constexpr float kDescriptionHeight = 235;
constexpr float kDescriptionMargin = 12;

// Changes touch and brightness together, so a button that looks dimmed is also one that doesn't
// respond.
void setButton(gui::Widget& button, bool enabled) {
    button.setTouchable(enabled);
    button.setBright(enabled);
}

} // namespace

void AHView::initGoodsInfoLayer() {
    m_info = gui::loadInto(*this, kPath);
    m_info->setVisible(false);
    m_info->setTouchable(false);
    m_info->get(kClose)->onClick([this] { closeGoodsInfo(); });
    m_info->get(kClose)->setTouchable(false);
    m_info->get(kBuyOut)->onClick([this] { clickOnePriceBuy(); });
    m_info->get(kBid)->onClick([this] { clickAddPriceBuy(); });
    m_info->get<gui::CursorTextField>(kAmount)->setInputClass(gui::InputClass::Digits);
}

bool AHView::isShowingInfo() const {
    return m_info->isVisible();
}

// Switches the whole group without looking at the listing; showGoodsInfo then narrows it by owner,
// price and mode.
void AHView::setGoodsInfoBuyControlEnable(bool enabled) {
    m_info->get(kControls)->setVisible(enabled);
    for (const gui::Tag control : {kBuyOut, kAmount, kBid}) m_info->get(control)->setTouchable(enabled);
}

void AHView::clickGoods(int index) {
    if (index < 0 || index >= static_cast<int>(m_house.goodsData.size())) return;
    // Remembered for clickOnePriceBuy and clickAddPriceBuy, which check the range again because
    // the goods may have changed by then.
    m_house.buyIdx = index;
    disableAllChildeUIlayer();
    // Must come before showGoodsInfo, which turns touch off again for what this listing doesn't
    // allow. The other way round, the player's own goods would get live buy buttons.
    setGoodsInfoBuyControlEnable(true);
    showGoodsInfo(1, m_house.goodsData[static_cast<std::size_t>(index)]);
    // clickSlot hides these three on the same panel, so they have to be brought back here.
    for (const gui::Tag shown : {kRaiseNote, kPricePlate, kPrice}) m_info->get(shown)->setVisible(true);
}

std::string AHView::description(const AuctionGoods& goods) const {
    const tables::Tables& tables = m_house.context.tables;
    if (goods._type == AuctionGoods::Kind::General) {
        // A template or grade that isn't in the tables leaves just the heading, with no text under
        // it.
        const auto* hero = tables.generalDataInfo().find(goods.data.templateId);
        return "卡牌介绍:\n" + (hero ? hero->note : std::string());
    }
    const auto* card = tables.skillCardDataInfo().find(goods.data.templateId);
    const auto* step = card ? card->grade(goods.data.grade) : nullptr;
    return "技能介绍:\n" + (step ? step->note : std::string());
}

void AHView::showGoodsInfo(int mode, const AuctionGoods& goods) {
    m_info->setVisible(true);
    setFrameButtonsTouchable(false);
    m_info->get(kClose)->setTouchable(true);
    m_showInfoType = mode;
    const auto place = m_info->get(kCardPlace);
    // The place is kept between openings, so the last card is taken out before a new one is added
    // under the same name.
    if (const auto old = place->find(kCard)) old->removeFromParent();
    const auto board = m_info->get(kBoard);
    board->removeAllChildren();
    // Holds the time left while the panel is open; closeGoodsInfo resets it.
    m_showGoodsTime = goods.time;

    const auto card = cardWidget(m_house.context, goods, kCardScale);
    card->setName(kCard);
    place->addChild(card);
    const auto text = board->add<gui::Label>(
        description(goods), engine::TextStyle{.size = 24, .color = {90, 52, 24}, .wrapWidth = kDescriptionWidth});
    text->setName(kDescription);
    text->setAnchor({0, 1});
    // The board is a margin wider than the text on either side.
    text->setPosition(-kDescriptionWidth / 2, kDescriptionHeight / 2 - kDescriptionMargin);
    m_info->setTextOf(kName, goodsName(m_house.context.tables, goods, true));

    // Ownership is decided by comparing the seller's name with the player's, and the player's own
    // goods can be neither bought nor bid on.
    const bool isOwn = goods.seller == m_house.player.member.name;
    const auto buyOut = m_info->get(kBuyOut);
    const auto bid = m_info->get(kBid);
    const auto amount = m_info->get<gui::CursorTextField>(kAmount);
    // A one_price of -1 means the listing has no buy-out price, so it is shown as dashes and the
    // buy-out button goes off.
    m_info->setTextOf(kThePrice, goods.one_price == -1 ? "--" : std::to_string(goods.one_price));
    setButton(*buyOut, goods.one_price != -1 && !isOwn && mode == 1);
    // Without bidding there is no current bid to show, so the price place takes the buy-out price
    // instead.
    if (!goods.takesBids()) {
        amount->setText("--");
        amount->setTouchable(false);
        setButton(*bid, false);
        m_info->setTextOf(kPrice, goods.one_price == -1 ? "--" : std::to_string(goods.one_price));
    } else {
        m_info->setTextOf(kPrice, std::to_string(goods.bidPrice()));
        // Prefills the smallest raise of five percent, rounded up: a bid price of 101 gives 107,
        // since 106 falls just short of 106.05.
        amount->setText(std::to_string(lowestRaise(goods.bidPrice())));
        amount->setTouchable(!isOwn && mode == 1);
        setButton(*bid, !isOwn && mode == 1);
    }
    if (mode == 1) {
        for (const gui::Tag hidden : {kTime, kTimeGroup}) m_info->get(hidden)->setVisible(false);
        for (const gui::Tag shown : {kControls, kPricePlate, kBidDiamond, kThePriceDiamond}) {
            m_info->get(shown)->setVisible(true);
        }
    } else {
        m_info->setTextOf(kTime, secondToString(goods.time));
        for (const gui::Tag shown :
             {kTime, kTimeGroup, kControls, kPricePlate, kBidDiamond, kThePriceDiamond, kThePrice, kAmount, kPrice}) {
            m_info->get(shown)->setVisible(true);
        }
        amount->setTouchable(false);
        setButton(*buyOut, false);
        setButton(*bid, false);
    }
    m_info->setTouchable(true);
}

void AHView::closeGoodsInfo() {
    // Without this check, a close while the panel is hidden would still switch pages and turn the
    // frame's buttons back on.
    if (!isShowingInfo()) return;
    m_info->setVisible(false);
    m_showGoodsTime.reset();
    if (m_showInfoType == 1) {
        showPage(Page::Buy);
        updateGoodsTime();
    } else {
        showPage(Page::Sell);
        updateSellTime();
    }
    setFrameButtonsTouchable(true);
    m_info->get(kClose)->setTouchable(false);
    setGoodsInfoBuyControlEnable(false);
}

void AHView::clickOnePriceBuy() {
    const int index = m_house.buyIdx;
    if (index < 0 || index >= static_cast<int>(m_house.goodsData.size())) return;
    const AuctionGoods& goods = m_house.goodsData[static_cast<std::size_t>(index)];
    // Also keeps -1 out of the diamond check below, which it would pass.
    if (goods.one_price == -1) return;
    // Bound diamonds are no good here.
    if (m_house.player.member.diamond < goods.one_price) return m_house.context.toasts.create("钻石不足");
    m_house.buyGoodsWithOnePrice(goods);
}

void AHView::clickAddPriceBuy() {
    const int index = m_house.buyIdx;
    if (index < 0 || index >= static_cast<int>(m_house.goodsData.size())) return;
    const AuctionGoods& goods = m_house.goodsData[static_cast<std::size_t>(index)];
    core::SysFlyWord& toasts = m_house.context.toasts;
    // The bid is refused when the listing is already among the player's auctions or names the
    // player as buyer. An objectID of 0 identifies no listing, so then just the buyer's name
    // counts.
    const bool isMine = std::ranges::any_of(m_house.auctionData,
                                            [&](const AuctionGoods& bid) { return bid.objectID == goods.objectID; });
    if ((goods.objectID != 0 && isMine) || goods.buyer == m_house.player.member.name) {
        return toasts.create("你已经是最高竞价");
    }
    const auto bid = checkedBid(m_info->get<gui::CursorTextField>(kAmount)->text(), goods.cur_price);
    if (bid) m_house.addGoodsPrice(goods, *bid, false);
}

// Both bid paths end here. The tests run from form to funds and the first failure picks the one
// message shown. With a price of 200, 209 is refused because 20900 is below 21000, while 210
// passes if the player holds that many diamonds. "210.5" is refused as a fraction before the raise
// is looked at.
std::optional<std::int64_t> AHView::checkedBid(std::string_view typed, std::int64_t price) const {
    const TypedAmount amount = readAmount(typed);
    const char* refusal = nullptr;
    if (!amount.isNumber) {
        refusal = "请输入正确的金额";
    } else if (!amount.isWhole) {
        refusal = "请不要输入小数";
    } else if (!raisesEnough(amount, price)) {
        refusal = "请输入大于竞拍价百分之五的金额";
    } else if (m_house.player.member.diamond < amount.whole) {
        refusal = "钻石不足";
    }
    if (!refusal) return amount.whole;
    m_house.context.toasts.create(refusal);
    return std::nullopt;
}

} // namespace auction
