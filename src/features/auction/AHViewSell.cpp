/*
 * Runs the sell side: a strip of slots with the player's listings, and a dialog for putting up a
 * new one. updateSellView redraws the strip from m_house.sellData; clickSlot opens the details
 * panel for a filled slot and the dialog otherwise. The dialog's list shows the player's cards or,
 * after clickMyCard has started a search, the listings that updateSameGoodsInfo draws from
 * m_house.sameCardData. clickSureSell checks the chosen card and typed prices before handing them
 * to the house. The dialog is loaded on first use, so methods that may run earlier test
 * m_sellItemView.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "features/auction/AHGoodsInfoViewTags.h"
#include "features/auction/AHSellItemViewTags.h"
#include "features/auction/AHSellViewTags.h"
#include "features/auction/AHView.h"
#include "features/auction/AuctionHouse.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "tables/Tables.h"
#include "widgets/Cards.h"
#include "widgets/Colors.h"

namespace auction {
namespace {

using namespace picture;

// Cards below this grade are left out of the list of cards to sell.
constexpr int kLowestGrade = 4;
// Template whose card is drawn, greyed, in an empty slot.
constexpr int kSampleCard = 508;
constexpr float kSlotPitch = 200;
constexpr float kStripHeight = 420;
constexpr float kSlotCardScale = 0.45F;
constexpr float kBackScale = 0.5F;
constexpr float kChosenScale = 0.35F;
constexpr float kQuestionScale = 2.5F;
constexpr float kRowIconScale = 0.6F;
constexpr float kMarkerY = 65;
// One x for each choice of duration, read by clickTime at model - 1.
constexpr float kMarkerX[]{55, 140, 225};
constexpr engine::TextStyle kDark{.size = 20, .color = {90, 52, 24}};
constexpr engine::TextStyle kLight{.size = 20, .color = {255, 248, 230}, .outline = 2, .outlineColor = {42, 26, 36}};

} // namespace

// Finds the card by the tag that updateSellView gives it, which is the slot number counted from 1,
// so the strip must have been drawn first.
gui::Ref<gui::Widget> AHView::slotCard(int slot) const {
    return m_slotStrip->content()->find(gui::Tag{slot});
}

void AHView::initSellView() {
    m_sellPage = gui::loadInto(*m_frame, "newSource/AHSellView.json");
    m_slotStrip = m_sellPage->get<gui::ScrollView>(sell::tag::kSlots);
    m_slotStrip->setTouchable(false);
    m_sellPage->setVisible(false);
    m_sellPage->setTouchGateOpen(false);
}

gui::Ref<gui::Widget> AHView::cardWidget(core::Context& context, const AuctionGoods& goods, float scale) {
    widgets::MaybeFace face;
    if (goods._type == AuctionGoods::Kind::General) {
        face = widgets::faceOfHeroTemplate(context.tables, goods.data.templateId);
        // The listing's own grade replaces the template's in both fields, so the card shows what
        // is actually for sale.
        if (face) face->grade = face->quality = goods.data.grade;
    } else {
        face = widgets::faceOfSkillCard(context.tables, goods.data.templateId, goods.data.grade, goods.data.star);
    }
    if (face) face->name = goodsName(context.tables, goods, true);
    // Goods without a face in the tables still get a widget, the blank card back, so callers can
    // scale and place the result either way.
    const auto card = face ? widgets::createCardTemplate(context, face)
                           : context.engine.make<gui::Image>(kBlankBack).as<gui::Widget>();
    card->setScale(scale);
    return card;
}

void AHView::updateSellView() {
    const auto content = m_slotStrip->content();
    content->removeAllChildren();
    m_sellTimeLabel.clear();
    const auto& sellData = m_house.sellData;
    // clickSureSell compares this count with the slot limit, so it is renewed with each redraw.
    m_house.sellCnt = static_cast<int>(sellData.size());
    core::Context& context = m_house.context;
    for (int slot = 1; slot <= AuctionHouse::kSellSlotCnt; ++slot) {
        // Slots are centred in steps of 200: slot 1 at 100, slot 2 at 300.
        const float x = kSlotPitch / 2 + kSlotPitch * static_cast<float>(slot - 1);
        const auto back = content->add<gui::Image>(kBlankBack);
        back->setScale(kBackScale);
        back->setPosition(x, 290);
        const bool occupied = slot <= static_cast<int>(sellData.size());
        AuctionGoods sample;
        sample.data = {.templateId = kSampleCard, .star = 0, .grade = 1};
        // Binds to the listing or to the sample without copying; the sample lives until the end of
        // this pass, which is as long as the reference is used.
        const AuctionGoods& goods = occupied ? sellData[static_cast<std::size_t>(slot - 1)] : sample;
        const auto card = cardWidget(context, goods, kSlotCardScale);
        // This tag is what slotCard searches for.
        card->setTag(slot);
        card->setPosition(x, 290);
        content->addChild(card);
        if (!occupied) {
            // The sample card only lends its frame to the empty slot; it names nothing.
            card->setGrey(true);
            card->setTextOf(widgets::card::kName, "");
            card->get(widgets::card::kRibbon)->setVisible(false);
            const auto question = content->add<gui::Image>(kQuestion);
            question->setScale(kQuestionScale * kSlotCardScale * 2);
            question->setPosition(x, 290);
            const auto caption = content->add<gui::Label>("创建拍卖品", kLight);
            caption->setPosition(x, 170);
            // Empty slots add no time label. As the filled slots come first, m_sellTimeLabel stays
            // in step with sellData.
            continue;
        }
        // The name stands below the card, not on its ribbon as well.
        card->setTextOf(widgets::card::kName, "");
        const auto name = content->add<gui::Label>(goodsName(context.tables, goods, true), kLight);
        name->setName(sell::tag::kSlotName);
        name->setPosition(x, 182);
        content->add<gui::Label>("交易结束:", kLight)->setPosition(x, 154);
        const auto time = content->add<gui::Label>("0:0:0", kLight);
        time->setName(sell::tag::kSlotTime);
        time->setPosition(x, 128);
        m_sellTimeLabel.push_back(time);
        const auto off = gui::styled(engine(), "button.red").as<gui::Button>();
        off->setSize(116, 50);
        off->setText("下架");
        off->setName(sell::tag::kOffSell);
        off->setPosition(x, 60);
        off->onClick([this, slot] { clickOffSell(slot); });
        content->addChild(off);
    }
    // The list's width counts for four slots, and each slot beyond that widens the content by one
    // pitch of 200.
    m_slotStrip->setContentSize({kListWidth + (AuctionHouse::kSellSlotCnt - 4) * kSlotPitch, kStripHeight});
    // The strip now matches the data, so hideSellItemView need not ask for the listings again
    // until the flag is set anew.
    m_house.needUpdateSellPage = false;
}

void AHView::updateSellTime() {
    showTimesLeft(m_house.sellData, m_sellTimeLabel);
}

void AHView::clickOffSell(int slot) {
    const auto& sellData = m_house.sellData;
    if (slot < 1 || slot > static_cast<int>(sellData.size())) return;
    // The question stands for this listing, whichever slot it is in by the time OK is pressed.
    AuctionHouse& house = m_house;
    const std::int64_t listing = sellData[static_cast<std::size_t>(slot - 1)].objectID;
    // The answer comes later, so the callback captures the house and the listing's id rather than
    // this view or a reference into sellData, which may be refilled meanwhile. The house has to
    // outlive the question.
    house.context.alerts.showOkTipsView("是否确认下架", {}, [&house, listing] {
        // The listing may have been sold or have run out while the question was open; then OK does
        // nothing.
        const bool held =
            std::ranges::any_of(house.sellData, [&](const AuctionGoods& goods) { return goods.objectID == listing; });
        if (held) house.offSellGoods(listing);
    });
}

// A filled slot opens the details panel in mode 2, which shows the time left and allows no buying.
// A slot past the listings starts a new one.
void AHView::clickSlot(int slot) {
    const auto& sellData = m_house.sellData;
    if (slot >= 1 && slot <= static_cast<int>(sellData.size())) {
        disableAllChildeUIlayer();
        setGoodsInfoBuyControlEnable(false);
        showGoodsInfo(2, sellData[static_cast<std::size_t>(slot - 1)]);
        m_info->get(info::tag::kControls)->setVisible(true);
        // Has to follow showGoodsInfo, which makes the price and its plate visible in this mode.
        for (const gui::Tag hidden : {info::tag::kPrice, info::tag::kPricePlate, info::tag::kRaiseNote}) {
            m_info->get(hidden)->setVisible(false);
        }
        return;
    }
    cleanChooseSell();
    showSellItemView();
}

// The dialog doesn't exist until it is first opened, so the pointer is tested before its
// visibility.
bool AHView::isShowingSellItem() const {
    return m_sellItemView && m_sellItemView->isVisible();
}

void AHView::initSellItemView() {
    using namespace listing::tag;
    m_sellItemView = gui::loadInto(*this, kPath);
    m_sellItemView->get(kBack)->onClick([this] { hideSellItemView(); });
    m_sellItemView->get(kTime1)->onClick([this] { clickTime(1); });
    m_sellItemView->get(kTime2)->onClick([this] { clickTime(2); });
    m_sellItemView->get(kTime3)->onClick([this] { clickTime(3); });
    m_sellItemView->get(kStart)->onClick([this] { clickSureSell(); });
    m_sellItemScroll = m_sellItemView->get<gui::ScrollView>(kList);
    m_dingjiaInput = m_sellItemView->get<gui::CursorTextField>(kThePrice);
    m_priceInput = m_sellItemView->get<gui::CursorTextField>(kFloorPrice);
    // The price fields stay closed until clickMyCard picks a card, and cleanChooseSell closes them
    // again.
    for (const auto& field : {m_dingjiaInput, m_priceInput}) {
        field->setEnabled(false);
        field->setInputClass(gui::InputClass::Digits);
    }
    m_sellItemView->get(kPurpleHint)->setVisible(false);
    m_sellItemView->get(kPriceCaption)->setVisible(false);
    m_sellItemView->get(kTimeMarker)->setTouchable(false);
    core::backTaps(*m_sellItemView, {m_sellItemView->get(kBack)});
}

void AHView::showSellItemView() {
    // Must come before the steps below, which use the dialog's widgets directly.
    if (!m_sellItemView) initSellItemView();
    // Each opening starts with no card, empty prices and the first duration, whatever was left
    // from the last time.
    cleanChooseSell();
    m_sellItemView->setVisible(true);
    m_sellItemView->setTouchGateOpen(true);
    disableAllChildeUIlayer();
    setFrameButtonsTouchable(false);
    // The dialog has its own way back: the screen's close button would show past its corner and look tappable.
    m_exit->setVisible(false);
    updateMyCardList();
}

void AHView::hideSellItemView() {
    m_sellItemView->setVisible(false);
    m_sellItemView->setTouchGateOpen(false);
    showPage(Page::Sell);
    setFrameButtonsTouchable(true);
    m_exit->setVisible(true);
    // Asks for the listings again just when something has marked the strip as out of date.
    if (m_house.needUpdateSellPage) m_house.getMySellGoods();
}

/// One row of 70 for each card, from the top; the same-name listings also show their price. Returns the content's
/// height.
float AHView::drawCardRows(const std::vector<const AuctionGoods*>& cards, bool withPrice) {
    const auto content = m_sellItemScroll->content();
    // The player's cards and the same-name listings share this scroll list and m_myCardRows, so
    // whichever is drawn replaces the other.
    content->removeAllChildren();
    m_myCardRows.clear();
    const float height = core::getScrollViewHight(m_sellItemScroll->size().height, static_cast<int>(cards.size()), 1,
                                                  kMyCardListSingleH);
    m_sellItemScroll->setContentSize({kCardListWidth, height});
    // Columns from the middle of the row's frame; the price takes room from the others.
    const float gradeX = withPrice ? 24 : 61;
    const float levelX = withPrice ? 72 : 125;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const AuctionGoods& goods = *cards[index];
        const auto row = content->add<gui::Image>(kRowFrame);
        // Rows are placed by their middle, hence the half: index 0 is half a row below the top,
        // index 1 one and a half.
        row->setPosition(kCardListWidth / 2, height - kMyCardListSingleH * (static_cast<float>(index) + 0.5F));
        const auto icon = goodsIcon(goods, kRowIconScale);
        icon->setPosition(-141, 0);
        row->addChild(icon);
        const auto name = row->add<gui::Label>(goodsName(m_house.context.tables, goods, true), kDark);
        name->setAnchor({0, 0.5F});
        name->setPosition(-105, 0);
        name->setFitWidth(withPrice ? 96 : 130);
        engine::TextStyle gradeStyle = kLight;
        gradeStyle.color = widgets::getColorForStar(goods.data.grade);
        row->add<gui::Label>(gradeText(goods.data.grade), gradeStyle)->setPosition(gradeX, 0);
        row->add<gui::Label>(fmt::format("Lv{}", goods.data.grade), kDark)->setPosition(levelX, 0);
        if (withPrice) {
            // Shows the bid price where bids are taken; otherwise the listing sells at its buy-out
            // price, so that is shown.
            const std::int64_t price = goods.takesBids() ? goods.bidPrice() : goods.one_price;
            const auto shownPrice = row->add<gui::Label>(std::to_string(price), kDark);
            shownPrice->setPosition(124, 0);
            shownPrice->setFitWidth(50);
        }
        m_myCardRows.push_back(row);
    }
    m_sellItemScroll->scrollToTop();
    return height;
}

// Fills the list with the player's own cards that reach the lowest grade. Equipped ones are listed
// too, and clickMyCard turns them down with a message.
void AHView::updateMyCardList() {
    using namespace listing::tag;
    // Tells the two uses of the list apart; updateSameGoodsInfo sets it to false.
    m_isShowMyCard = true;
    m_sellItemView->setTextOf(kTitle, "选择拍卖物品");
    m_myCardData.clear();
    for (const auto& card : m_house.player.cards.skillCards().where(
             [](const player::PlayerSkillCard& card) { return card.isOwned() && card.grade >= kLowestGrade; })) {
        AuctionGoods goods;
        goods.data = {.id = card->id, .templateId = card->templateId, .star = card->star, .grade = card->grade};
        m_myCardData.push_back({.id = card->id, .state = card->state, .goods = goods});
    }
    std::vector<const AuctionGoods*> cards;
    // The pointers are gathered in a second loop because adding to m_myCardData can move its
    // elements, which would leave earlier pointers dangling.
    for (const CardRow& row : m_myCardData) cards.push_back(&row.goods);
    drawCardRows(cards, false);
    // The hint takes the place of the rows when no card qualifies.
    m_sellItemView->get(kPurpleHint)->setVisible(m_myCardRows.empty());
    m_sellItemView->get(kPriceCaption)->setVisible(false);
}

void AHView::clickMyCard(int row) {
    using namespace listing::tag;
    // row counts from 1 and indexes m_myCardData, whose order drawCardRows followed.
    if (row < 1 || row > static_cast<int>(m_myCardData.size())) return;
    const CardRow& card = m_myCardData[static_cast<std::size_t>(row - 1)];
    if (card.state != player::Card::kFree) return m_house.context.toasts.create("不能出售已装备卡牌");
    // Holds the choice until clickSureSell sends its id or cleanChooseSell drops it.
    m_sellChooseData = card;
    // The card carries its full name; the form beside it names it as it is searched for.
    showChosenCard(cardWidget(m_house.context, card.goods, kChosenScale));
    m_sellItemView->setTextOf(kCardName, goodsName(m_house.context.tables, card.goods, false));
    m_dingjiaInput->setEnabled(true);
    m_priceInput->setEnabled(true);
    // Set before the search starts, so that the search already runs as a same-name one.
    m_house.searchPage = AuctionHouse::SearchPage::SameName;
    m_house.sortSearchGoods(goodsName(m_house.context.tables, card.goods, false), AuctionHouse::kByName, 1, 1);
}

void AHView::showChosenCard(const gui::Ref<gui::Widget>& picture) {
    const auto place = m_sellItemView->get(listing::tag::kCardPlace);
    // The place holds one picture at a time, either the chosen card or the blank back with its
    // question mark.
    place->removeAllChildren();
    picture->setName(listing::tag::kChosenCard);
    place->addChild(picture);
}

void AHView::updateSameGoodsInfo() {
    using namespace listing::tag;
    // The dialog may have been closed before the results came; its hidden list is then left alone.
    if (!isShowingSellItem()) return;
    m_isShowMyCard = false;
    m_sellItemView->get(kPurpleHint)->setVisible(false);
    m_sellItemView->setTextOf(kTitle, "相抵触的拍卖");
    const auto& same = m_house.sameCardData;
    std::vector<const AuctionGoods*> cards;
    for (const AuctionGoods& goods : same) cards.push_back(&goods);
    const float height = drawCardRows(cards, true);
    const auto content = m_sellItemScroll->content();
    // The content still has a height with no rows, so the message can stand in its middle.
    if (same.empty()) {
        content->add<gui::Label>("未找到相抵触卡牌", engine::TextStyle{.size = 22, .color = {232, 210, 176}})
            ->setPosition(kCardListWidth / 2, height / 2);
    }
    m_sellItemView->get(kPriceCaption)->setVisible(true);
}

void AHView::cleanChooseSell() {
    using namespace listing::tag;
    // The choice and the duration are reset even if the dialog was never loaded; the widgets below
    // need it, hence the return between them.
    m_sellChooseData.reset();
    m_house.chooseTimeModel = 1;
    if (!m_sellItemView) return;
    const auto blank = engine().make<gui::Image>(kBlankBack).as<gui::Widget>();
    blank->setScale(kChosenScale);
    const auto question = blank->add<gui::Image>(kQuestion);
    question->setScale(kQuestionScale);
    question->setPosition(0, 0);
    showChosenCard(blank);
    m_sellItemView->setTextOf(kCardName, "");
    for (const auto& field : {m_dingjiaInput, m_priceInput}) {
        field->setText("");
        field->setEnabled(false);
    }
    // Moves the marker back to the first duration, and so has to wait until the dialog is known to
    // exist.
    clickTime(1);
}

// model must be 1 to 3, as it indexes kMarkerX without a check: 2 puts the marker at x = 140. The
// house keeps the number for clickSureSell.
void AHView::clickTime(int model) {
    m_house.chooseTimeModel = model;
    m_sellItemView->get(listing::tag::kTimeMarker)
        ->setPosition(kMarkerX[static_cast<std::size_t>(model - 1)], kMarkerY);
}

// Checks the slot limit, then the card, then the prices, and stops at the first failure with one
// message. Either price may be left out, but not both.
void AHView::clickSureSell() {
    core::SysFlyWord& toasts = m_house.context.toasts;
    if (m_house.sellCnt >= AuctionHouse::kSellSlotCnt) {
        return toasts.create(fmt::format("上架物品不能超过{}件", AuctionHouse::kSellSlotCnt));
    }
    if (!m_sellChooseData) return toasts.create("请选择拍卖品");
    const std::string& onePriceText = m_dingjiaInput->text();
    const std::string& floorText = m_priceInput->text();
    const TypedAmount onePrice = readAmount(onePriceText);
    const TypedAmount floor = readAmount(floorText);
    if (!onePrice.isNumber && !floor.isNumber) return toasts.create("请完善交易信息");
    // An empty field means the price isn't given and passes; text that doesn't read as a number is
    // an error, even when the other price is fine.
    if (!onePriceText.empty() && !onePrice.isNumber) return toasts.create("请输入正确的信息");
    if (!floorText.empty() && !floor.isNumber) return toasts.create("请输入正确的信息");
    for (const TypedAmount* given : {&onePrice, &floor}) {
        if (!given->isNumber) continue;
        if (!given->isPositive) return toasts.create("请输入大于0的值");
        if (!given->isWhole) return toasts.create("请不要输入小数");
        // The wire carries no larger price.
        if (!given->fitsWire()) return toasts.create("请输入正确的信息");
    }
    // Equal prices are refused as well: a floor of 100 needs a buy-out price of at least 101.
    if (onePrice.isNumber && floor.isNumber && floor.whole >= onePrice.whole) {
        return toasts.create("请输入高于底价的一口价");
    }
    // -1 stands for a price left out, the same mark that the details panel reads in one_price.
    m_house.sellGoods(onePrice.isNumber ? onePrice.whole : -1, floor.isNumber ? floor.whole : -1,
                      m_house.chooseTimeModel, m_sellChooseData->id);
}

// Readies the dialog for the next listing: the choice is cleared and the list goes back to the
// player's cards. The card's id isn't needed, since the list is built afresh.
void AHView::sellListed(player::Id /*cardId*/) {
    if (!m_sellItemView) return;
    cleanChooseSell();
    updateMyCardList();
}

} // namespace auction
