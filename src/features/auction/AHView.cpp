/*
 * Runs the auction screen, building its frame, pages and detail from layouts and then switching
 * pages by visibility and touch gates. Buttons carry their own handlers, while taps on rows and
 * slots come through a touch layer that works out which one lies under the finger. Searches, sorts
 * and page turns send a request through the house, and updateGoodsList redraws the rows from the
 * house's list. A per-frame tick hands the time to the house and refreshes the time labels about
 * once a second. The house's needUpdate flags decide whether opening a page also asks for a new
 * list.
 */
#include "features/auction/AHView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/BackKey.h"
#include "core/Context.h"
#include "core/ScrollHeight.h"
#include "features/auction/AHBuyViewTags.h"
#include "features/auction/AHGoodsInfoViewTags.h"
#include "features/auction/AHSellItemViewTags.h"
#include "features/auction/AHViewTags.h"
#include "features/auction/AuctionHouse.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "tables/HeroTemplate.h"
#include "tables/SkillCard.h"
#include "tables/Table.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace auction {
namespace {

using namespace buy::tag;
using namespace picture;

constexpr engine::Color kShownTitle{255, 0, 0};
constexpr engine::Color kOtherTitle{106, 57, 6};
// Distance from the first point at which a tap becomes a drag. The limit itself counts: a move of
// (3, 4) is exactly 5 and already a drag.
constexpr float kMoveLimit = 5;
constexpr float kIconScale = 0.8F;
// Applied on top of the caller's scale, so a blank back in a buy row ends up at 0.28 * 0.8 =
// 0.224.
constexpr float kBlankIconScale = 0.28F;
constexpr float kDiamondSize = 28;

// Columns of a buy row, from its left edge.
constexpr float kIconX = 60;
constexpr float kNameX = 200;
constexpr float kTimeX = 365;
constexpr float kPriceX = 525;
constexpr float kThePriceX = 695;

// A price of -1 means there is none and shows as dashes; other values, 0 included, are printed as
// they are.
std::string priceText(std::int64_t price) {
    return price == -1 ? "--" : std::to_string(price);
}

} // namespace

AHView::AHView(engine::Engine& engine, AuctionHouse& house) : Root(engine), m_house(house) {
    m_touchLayer = add<engine::TouchLayer>();
    m_touchLayer->setTouchPriority(-1);
    // The layer only watches: touches go on to the buttons and lists below, so a list can scroll
    // while the layer decides whether the touch was a tap.
    m_touchLayer->setSwallowsTouches(false);
    m_touchLayer->onBegan = [this](const engine::Touch& touch) {
        m_touchBeginPos = touch.point;
        m_isTouchMove = false;
        return true;
    };
    m_touchLayer->onMoved = [this](const engine::Touch& touch) {
        const engine::Vec2 moved = touch.point - m_touchBeginPos;
        // Once set, the mark stays until the next touch begins, so dragging away and back again
        // does not count as a tap.
        if (std::hypot(moved.x, moved.y) >= kMoveLimit) m_isTouchMove = true;
    };
    m_touchLayer->onEnded = [this](const engine::Touch& touch) { onTouchEnded(touch.point); };
    // A touch that the system takes away counts as lifted where it last was, unless the screen itself is leaving.
    m_touchLayer->onCancelled = [this](const engine::Touch& touch) {
        if (m_touchLayer->isRunning()) onTouchEnded(touch.point);
    };

    const auto main = gui::loadInto(*this, "newSource/AHView.json");
    main->setTouchable(true);
    main->onTouch([](gui::Phase, const gui::Sender&) {}); // the backdrop keeps every touch from the city
    m_frame = main->get(tag::kFrame);
    m_exit = m_frame->get(tag::kExit);
    m_exit->onClick([this] { exit(); });
    // The order must match the pages array in colourTabs, which pairs tabs and pages by index.
    for (const gui::Tag tab : {tag::kBuyTab, tag::kSellTab, tag::kMyBidsTab}) {
        m_tabs.push_back(m_frame->get<gui::Button>(tab));
    }
    // Takes the raw phases, unlike the other two tabs, because clickBuyLayer may send a search
    // before the release. The click sound is therefore played here, on release only.
    m_tabs[0]->onTouch([this](gui::Phase phase, const gui::Sender& sender) {
        if (phase == gui::Phase::ReleaseUp && sender) m_house.context.sound.playClick();
        clickBuyLayer(phase);
    });
    m_tabs[1]->onClick([this] { clickSellLayer(gui::Phase::ReleaseUp); });
    m_tabs[2]->onClick([this] { clickAuctionLayer(gui::Phase::ReleaseUp); });
    m_frame->get(tag::kBondsNote)->onTap([this] { m_house.context.toasts.create("绑定钻石不可用于拍卖行"); });
    updateDiamondAndBonds();
    // Marks the tab only. initBuyView leaves the page itself hidden until showPage is called.
    colourTabs(Page::Buy);

    initBuyView();
    initSellView();
    initAuctionView();
    initGoodsInfoLayer();
    // The key closes whatever lies on top: the detail, the new-listing dialog, or else the screen.
    core::backTaps(*this, {m_exit});
    core::backTaps(*m_info, {m_info->get(info::tag::kClose)});
}

void AHView::entered() {
    Root::entered();
    keep(m_house.player.memberChanged.connect([this] { updateDiamondAndBonds(); }));
    keep(engine().scheduler().everyFrame([this](float dt) { tick(dt); }));
}

void AHView::exited() {
    Root::exited();
    // Told here rather than in exit, so the house also hears of it when something else removes the
    // screen.
    m_house.screenLeft();
}

// The frame

void AHView::exit() {
    removeFromParent();
}

void AHView::updateDiamondAndBonds() {
    m_frame->setTextOf(tag::kDiamonds, m_house.player.member.diamond);
    m_frame->setTextOf(tag::kBonds, m_house.player.member.bonds);
}

// Visibility is the only record of the current page. showPage hides all three pages before showing
// one, so the order of the tests does not matter once it has run.
AHView::Page AHView::shownPage() const {
    if (m_buyPage->isVisible()) return Page::Buy;
    if (m_sellPage->isVisible()) return Page::Sell;
    if (m_auctionPage->isVisible()) return Page::MyBids;
    return Page::None;
}

void AHView::colourTabs(Page page) {
    const Page pages[]{Page::Buy, Page::Sell, Page::MyBids};
    for (std::size_t index = 0; index < m_tabs.size(); ++index) {
        engine::TextStyle style = m_tabs[index]->textStyle();
        style.color = pages[index] == page ? kShownTitle : kOtherTitle;
        m_tabs[index]->setTextStyle(style);
        // The shown page's tab takes the selected face as well: the red title alone is hard to tell on the blue.
        m_tabs[index]->setBright(pages[index] != page);
    }
}

void AHView::disableAllChildeUIlayer() {
    for (const auto& page : {m_buyPage, m_sellPage, m_auctionPage}) {
        page->setVisible(false);
        page->setTouchable(false);
        page->setTouchGateOpen(false);
    }
    // The search field and the slot strip take input of their own, so they are switched off apart
    // from their pages; showPage turns back on the one that belongs to the page shown.
    m_searchField->setEnabled(false);
    m_slotStrip->setTouchable(false);
}

// Must not be given Page::None: whatever is neither Buy nor Sell is taken for the my-bids page.
void AHView::showPage(Page page) {
    disableAllChildeUIlayer();
    const auto shown = page == Page::Buy ? m_buyPage : page == Page::Sell ? m_sellPage : m_auctionPage;
    shown->setVisible(true);
    shown->setTouchGateOpen(true);
    if (page == Page::Buy) m_searchField->setEnabled(true);
    if (page == Page::Sell) m_slotStrip->setTouchable(true);
    colourTabs(page);
}

void AHView::clickBuyLayer(gui::Phase phase) {
    // Stands before the phase test, so a press is enough to refresh a stale list, even when the
    // buy page is already on show. updateGoodsList clears the flag once the rows are drawn.
    if (m_house.needUpdateBuyPage) buyPageClickSearch();
    if (phase != gui::Phase::ReleaseUp || shownPage() == Page::Buy) return;
    showPage(Page::Buy);
    updateGoodsTime();
}

void AHView::clickSellLayer(gui::Phase phase) {
    if (phase != gui::Phase::ReleaseUp || shownPage() == Page::Sell) return;
    showPage(Page::Sell);
    // tick refreshes only the page on show, so these labels may be old by now; updating them here
    // spares the wait for its next round.
    updateSellTime();
    if (m_house.needUpdateSellPage) m_house.getMySellGoods();
}

void AHView::clickAuctionLayer(gui::Phase phase) {
    if (phase != gui::Phase::ReleaseUp || shownPage() == Page::MyBids) return;
    showPage(Page::MyBids);
    updateAuctionTime();
    if (m_house.needUpdateAuctionPage) m_house.getMyAuctionGoods();
}

// Switches the row taps, the screen's gate and the gate of the shown page together. Hidden pages
// are left alone, as theirs must stay closed until showPage opens them.
void AHView::enableTouch(bool enabled) {
    m_touchLayer->setTouchable(enabled);
    setTouchGateOpen(enabled);
    const Page page = shownPage();
    if (page != Page::None) {
        const auto shown = page == Page::Buy ? m_buyPage : page == Page::Sell ? m_sellPage : m_auctionPage;
        shown->setTouchGateOpen(enabled);
    }
}

void AHView::setFrameButtonsTouchable(bool touchable) {
    m_exit->setTouchable(touchable);
    for (const auto& tab : m_tabs) tab->setTouchable(touchable);
}

void AHView::NewMailCome() {
    if (shownPage() == Page::Sell) {
        updateSellView();
    } else {
        // Out of sight, the page is only marked stale, and the next clickSellLayer asks for the
        // list.
        m_house.needUpdateSellPage = true;
    }
}

/// Row `i` from 0, when the point lies on one of `count` rows of the list's content.
std::optional<int> AHView::rowAt(const gui::ScrollView& list, engine::Vec2 point, float rowHeight, float width,
                                 std::size_t count) {
    // Rows scrolled out of view still have a place in the content, so the visible frame is tested
    // first.
    if (!list.worldBounds().contains(point)) return std::nullopt;
    const auto content = list.content();
    const engine::Vec2 local = content->toLocal(point);
    // Heights grow upwards while rows count down from the top, so the point is measured from the
    // top edge. With rows of 108, a point 250 below the top gives 250 / 108 = 2.3, which is row 2,
    // the third one.
    const float fromTop = content->size().height - local.y;
    if (local.x < 0 || local.x > width || fromTop < 0) return std::nullopt;
    const auto row = static_cast<std::size_t>(fromTop / rowHeight);
    if (row >= count) return std::nullopt;
    return static_cast<int>(row);
}

void AHView::onTouchEnded(engine::Vec2 point) {
    // Nothing beneath an alert, the spinner or the detail answers, nor a touch that moved.
    const core::Context& context = m_house.context;
    if (m_isTouchMove || isShowingInfo() || context.alerts.hasAlert() || context.spinner.stands()) return;
    if (!isTouchGateOpen() || !m_touchLayer->isTouchable()) return;
    // The open dialog uses up the touch whether or not it hits anything, so the page beneath never
    // reacts.
    if (isShowingSellItem()) {
        if (m_isShowMyCard) {
            if (const auto row =
                    rowAt(*m_sellItemScroll, point, kMyCardListSingleH, kCardListWidth, m_myCardRows.size())) {
                // clickMyCard counts rows from 1, whereas clickGoods below takes the index from 0.
                return clickMyCard(*row + 1);
            }
        }
        const auto chosen = m_sellItemView->find(listing::tag::kChosenCard);
        // The blank back goes by the same name, so a choice must exist as well. Tapping the chosen
        // card takes it back, and the choice is dropped before the dialog and its list are
        // redrawn.
        if (m_sellChooseData && chosen && chosen->worldBounds().contains(point)) {
            m_sellChooseData.reset();
            cleanChooseSell();
            updateMyCardList();
        }
        return;
    }
    switch (shownPage()) {
        case Page::Buy:
            if (const auto row = rowAt(*m_goodsList, point, kGoodsListSingleH, kListWidth, m_goodsRows.size())) {
                clickGoods(*row);
            }
            return;
        case Page::Sell:
            // As with rows, a card scrolled out of the strip must not answer, so the strip's own
            // bounds come first.
            if (!m_slotStrip->worldBounds().contains(point)) return;
            for (int slot = 1; slot <= AuctionHouse::kSellSlotCnt; ++slot) {
                const auto card = slotCard(slot);
                if (card && card->worldBounds().contains(point)) return clickSlot(slot);
            }
            return;
        case Page::MyBids:
        case Page::None: return;
    }
}

void AHView::tick(float dt) {
    // Runs even while the screen is invisible, so the house misses no time; only the labels below
    // wait for visibility.
    m_house.update(dt);
    // The detail counts down its own copy of the time and stops at 0. No value means there is no
    // time to show.
    if (m_showGoodsTime && *m_showGoodsTime != 0) m_showGoodsTime = std::max(0.0, *m_showGoodsTime - dt);
    if (!isVisible()) return;
    m_dt += dt;
    // Labels change when more than a second has gathered, and the surplus is dropped: frames of
    // 0.3 s refresh them at 1.2 s, then start again from 0.
    if (m_dt <= 1) return;
    m_dt = 0;
    switch (shownPage()) {
        case Page::Buy: updateGoodsTime(); break;
        case Page::Sell: updateSellTime(); break;
        case Page::MyBids: updateAuctionTime(); break;
        case Page::None: break;
    }
    if (isShowingInfo() && m_showGoodsTime) m_info->setTextOf(info::tag::kTime, secondToString(*m_showGoodsTime));
}

// The buy page

void AHView::initBuyView() {
    m_buyPage = gui::loadInto(*m_frame, kPath);
    m_goodsList = m_buyPage->get<gui::ScrollView>(kList);
    m_searchField = m_buyPage->get<gui::CursorTextField>(kSearchField);
    m_buyPage->get(kSearch)->onClick([this] { buyPageClickSearch(); });
    m_buyPage->get(kSortByName)->onClick([this] { sortItemByName(); });
    // The direction flag is passed by reference, so each column's flag lives in the house and
    // sortItemBy flips it there.
    m_buyPage->get(kSortByTime)->onTap([this] { sortItemBy(AuctionHouse::kByExpireTime, m_house.isSortByTimeRev); });
    m_buyPage->get(kSortByPrice)->onTap([this] {
        sortItemBy(AuctionHouse::kByCurrentPrice, m_house.isSortByPriceRev);
    });
    m_buyPage->get(kSortByThePrice)->onTap([this] {
        sortItemBy(AuctionHouse::kByThePrice, m_house.isSortByDingjiaRev);
    });
    m_buyPage->get(kPrevPage)->onTap([this] { clickPrevPage(); });
    m_buyPage->get(kNextPage)->onTap([this] { clickNextPage(); });
    m_buyPage->get(kShine)->setVisible(false);
    for (const gui::Tag shown : {kTimeTitle, kBidTitle, kRebidTitle}) m_buyPage->get(shown)->setVisible(false);
    m_buyPage->setVisible(false);
    m_buyPage->setTouchGateOpen(false);
    // Comes last because it reads the search field set above; the first list is thus asked for
    // while the screen is still being built.
    buyPageClickSearch();
}

// Searches, sorts and page turns all pass through here with the stored searchKey, so text typed
// but not yet submitted does not affect a sort or a page turn.
void AHView::askPage(int prop, int direction, int page) {
    m_house.searchPage = AuctionHouse::SearchPage::Buy;
    m_house.sortSearchGoods(m_house.searchKey, prop, direction, page);
    m_house.requestPage = page;
}

void AHView::markSort(int prop, int direction) {
    for (int column = 0; column < 4; ++column) {
        m_buyPage->get(kHighlight + column)->setVisible(false);
        m_buyPage->get(kArrow + column)->setVisible(false);
    }
    // The columns run name, time, current price, buy-out; the properties name, buy-out, current price, time.
    const int column = prop == AuctionHouse::kByName           ? 0
                       : prop == AuctionHouse::kByExpireTime   ? 1
                       : prop == AuctionHouse::kByCurrentPrice ? 2
                                                               : 3;
    m_buyPage->get(kHighlight + column)->setVisible(true);
    // The name column has no direction to show: sortItemByName always asks for direction 1.
    if (column == 0) return;
    const auto arrow = m_buyPage->get(kArrow + column);
    arrow->setVisible(true);
    // The sign is set from the absolute value, so repeated calls cannot flip the arrow back. A
    // scale of 1 becomes -1 for direction 1 and stays 1 otherwise.
    arrow->setScaleY(direction == 1 ? -std::abs(arrow->scale().y) : std::abs(arrow->scale().y));
}

void AHView::buyPageClickSearch() {
    const std::string& text = m_searchField->text();
    // An empty field becomes no key at all, not a search for an empty name.
    m_house.searchKey = text.empty() ? std::nullopt : std::optional<std::string>(text);
    askPage(AuctionHouse::kByName, 1, 1);
}

void AHView::sortItemByName() {
    if (m_house.goodsData.empty()) return;
    askPage(AuctionHouse::kByName, 1, 1);
}

// The flag holds what the next tap will ask for: starting from false, the first tap sends 1 and
// the second -1. With an empty list nothing is sent and the flag keeps its value.
void AHView::sortItemBy(int prop, bool& reversed) {
    if (m_house.goodsData.empty()) return;
    askPage(prop, reversed ? -1 : 1, 1);
    reversed = !reversed;
}

void AHView::clickPrevPage() {
    // Pages count from 1, so the first has none before it.
    if (m_house.curPage <= 1) return;
    askPage(AuctionHouse::kByName, 1, m_house.curPage - 1);
}

void AHView::clickNextPage() {
    if (!m_house.hasNextPage) {
        return m_house.context.toasts.create("当前已是最后一页");
    }
    askPage(AuctionHouse::kByName, 1, m_house.curPage + 1);
}

gui::Ref<gui::Widget> AHView::goodsIcon(const AuctionGoods& goods, float scale) {
    core::Context& context = m_house.context;
    // Must come first: the star lookups below use the table entry without testing that it was
    // found.
    if (!hasTemplate(context.tables, goods)) {
        // A card that no table knows keeps its row: a blank back, and no name.
        const auto blank = engine().make<gui::Image>(kBlankBack).as<gui::Widget>();
        blank->setScale(kBlankIconScale * scale);
        return blank;
    }
    const bool isHero = goods._type == AuctionGoods::Kind::General;
    const auto icon =
        widgets::getIconCard(context, {isHero ? proto::award::GENERAL : proto::award::ARMING, goods.data.templateId, 0},
                             {.counted = false, .isWhole = true});
    if (!icon) return engine().make<gui::Image>(kBlankBack).as<gui::Widget>();
    const auto first = icon->children().front().as<gui::Widget>();
    if (first) {
        // Frame and stars hang on the icon's first child, so the scale set on the icon at the end
        // shrinks them with the picture.
        first->addChild(widgets::getIconKuang(engine(), goods.data.grade));
        const int stars = isHero ? context.tables.generalDataInfo().find(goods.data.templateId)->initstar
                                 : context.tables.skillCardDataInfo().find(goods.data.templateId)->initstar;
        widgets::add_Star_Icon(*first, stars);
    }
    icon->setScale(scale);
    return icon;
}

// Adds the plate to the row and returns it, so that a caller drawing two plates can reach the
// label of either one.
gui::Ref<gui::Widget> AHView::pricePlate(gui::Widget& row, std::string text, engine::Vec2 at) {
    const auto plate = row.add<gui::Image>(kDiamondFrame);
    plate->setPosition(at);
    const auto diamond = plate->add<gui::Image>(kDiamond);
    diamond->setSize(kDiamondSize, kDiamondSize);
    diamond->setPosition(-47, 0);
    const auto label = plate->add<gui::Label>(
        std::move(text), engine::TextStyle{.size = 20, .outline = 2, .outlineColor = {42, 26, 36}});
    label->setName(kRowPrice);
    label->setPosition(11, 0);
    label->setFitWidth(84);
    return plate;
}

void AHView::updateGoodsList() {
    const auto content = m_goodsList->content();
    content->removeAllChildren();
    // Rows and time labels are emptied with the content and refilled in step with goodsData. The
    // same index must mean the same listing in all three, since a tapped row is passed to
    // clickGoods by index.
    m_goodsRows.clear();
    m_goodsTimeLabel.clear();
    const auto& goodsData = m_house.goodsData;
    const float height =
        core::getScrollViewHight(m_goodsList->size().height, static_cast<int>(goodsData.size()), 1, kGoodsListSingleH);
    m_goodsList->setContentSize({kListWidth, height});
    const engine::TextStyle nameStyle{.size = 22, .color = {90, 52, 24}};
    for (std::size_t index = 0; index < goodsData.size(); ++index) {
        const AuctionGoods& goods = goodsData[index];
        const auto row = content->add<gui::Widget>();
        row->setAnchor({0, 0});
        row->setSize(kListWidth, kGoodsListSingleH);
        // Rows are placed by their lower left corner, counting up from the bottom: in a content
        // 324 high, index 0 sits at 216 and index 2 at 0.
        row->setPosition(0, height - kGoodsListSingleH * static_cast<float>(index + 1));
        const auto icon = goodsIcon(goods, kIconScale);
        icon->setPosition(kIconX, kGoodsListSingleH / 2);
        row->addChild(icon);
        const auto name = row->add<gui::Label>(goodsName(m_house.context.tables, goods, true), nameStyle);
        name->setName(kRowName);
        name->setPosition(kNameX, kGoodsListSingleH / 2);
        name->setFitWidth(170);
        const auto time = row->add<gui::Label>(secondToString(goods.time), nameStyle);
        time->setName(kRowTime);
        time->setPosition(kTimeX, kGoodsListSingleH / 2);
        m_goodsTimeLabel.push_back(time);
        pricePlate(*row, goods.takesBids() ? std::to_string(goods.bidPrice()) : "--", {kPriceX, kGoodsListSingleH / 2});
        pricePlate(*row, priceText(goods.one_price), {kThePriceX, kGoodsListSingleH / 2})
            ->get(kRowPrice)
            ->setName(kRowThePrice);
        const auto line = row->add<gui::Image>(kRowLine);
        line->setPosition(kListWidth / 2, 2);
        m_goodsRows.push_back(row);
    }
    if (goodsData.empty()) {
        const auto note = content->add<gui::Label>("未找到卡牌", engine::TextStyle{.size = 24, .color = {130, 96, 60}});
        note->setName(kEmptyNote);
        note->setPosition(kListWidth / 2, height / 2);
    }
    const bool hasPrev = m_house.curPage > 1;
    const bool hasNext = m_house.hasNextPage;
    m_buyPage->get(kPrevPage)->setVisible(hasPrev);
    m_buyPage->get(kPrevPage)->setTouchable(hasPrev);
    m_buyPage->get(kNextPage)->setVisible(hasNext);
    m_buyPage->get(kNextPage)->setTouchable(hasNext);
    m_buyPage->setTextOf(kPageLabel, fmt::format("第{}页", m_house.curPage));
    m_goodsList->scrollToTop();
    // The rows now match the house's list, so clickBuyLayer stops asking for a new one.
    m_house.needUpdateBuyPage = false;
}

void AHView::updateGoodsTime() {
    showTimesLeft(m_house.goodsData, m_goodsTimeLabel);
}

void AHView::showTimesLeft(const std::vector<AuctionGoods>& listings, const std::vector<gui::Ref<gui::Label>>& labels) {
    // Stops at the shorter of the two, because the listings may change before the rows are
    // redrawn: with 5 listings and 3 labels, only the first 3 are written.
    for (std::size_t index = 0; index < listings.size() && index < labels.size(); ++index) {
        labels[index]->setText(secondToString(listings[index].time));
    }
}

} // namespace auction
