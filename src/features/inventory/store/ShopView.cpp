/*
 * Shows one of several stores in a panel: a heading with the player's money, a countdown, a grid
 * of goods, and further views for buying one of them and for selling items that are only worth
 * money. The lists live in Stores and are looked up by the route's kind each time they are needed.
 * Opening the panel asks Stores for the list; listArrived then starts the clock and draws the
 * goods, and traded draws them again after a purchase. The heading follows each change of the
 * member.
 */
#include "features/inventory/store/ShopView.h"

#include <fmt/format.h>

#include <cmath>

#include "core/BackKey.h"
#include "core/ClockText.h"
#include "core/Context.h"
#include "engine/Scene.h"
#include "features/inventory/store/StoreTags.h"
#include "features/inventory/store/Stores.h"
#include "gui/Gui.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/award.pb.h"
#include "tables/Equipment.h"
#include "tables/HeroTemplate.h"
#include "tables/Item.h"
#include "tables/SkillCard.h"
#include "widgets/AwardIcons.h"
#include "widgets/Colors.h"
#include "widgets/GuideView.h"
#include "widgets/rows/GoodsRowTags.h"

namespace inventory {
namespace {

using namespace proto::secreStore;
using namespace proto::award;
namespace goods = widgets::tag::goodsRows;

constexpr int kColumns = 3;
constexpr float kCellStep = 300, kRowStep = 214, kPriceHeight = 40;
constexpr int kMysteryCaption = 6003047;
// Only written into the question that refresh asks; nothing here compares the player's diamonds
// with it.
constexpr std::int64_t kRenewalPrice = 50;
// Differs from both the -1 of an absent mysterious store and the 0 or more of a countdown, so the
// first showTime after a list arrives writes its labels.
constexpr std::int64_t kNothingShown = -2;

// What a store falls back on when its route gives no title texts or currency of its own.
struct Kind {
    int type;
    std::vector<int> title;
    AwardType currency;
};

const Kind kKinds[]{{store, {6003096}, SILVER},         {pvpStore, {1000204, 5000073}, INTEGRAL},
                    {pveStore, {6003046}, SILVER},      {expeditionStore, {6003084}, SPAR},
                    {armingStore, {6003194}, PRESTIGE}, {artifactStore, {}, SILVER}};

const Kind& kindOf(int type) {
    for (const Kind& kind : kKinds) {
        if (kind.type == type) return kind;
    }
    // A type that is not in the table gets the title and currency of the plain store.
    return kKinds[0];
}

tables::Award awardOf(const StoreItem& item) {
    return {static_cast<tables::AwardType>(item.itemtype()), item.itemid(), item.itemnum()};
}

bool isSoldOut(const StoreItemInfo& goods) {
    // Every count comes from outside: the product is taken wide.
    return std::int64_t{goods.itemconf().numbyonetimes()} * goods.buytimes() >= goods.itemconf().commodity().itemnum();
}

} // namespace

ShopView::ShopView(engine::Engine& engine, core::Context& context, player::Player& player, Stores& stores,
                   core::route::Store route)
    : MyPanel(engine), m_context(context), m_player(player), m_stores(stores), m_route(std::move(route)) {
    const Kind& kind = kindOf(m_route.kind);
    // A reader given by the route wins. These read the player afresh on each call, so the heading
    // never keeps an old sum.
    if (!m_route.currency) {
        switch (kind.currency) {
            case INTEGRAL: m_route.currency = [this] { return m_player.member.integral; }; break;
            case SPAR: m_route.currency = [this] { return m_player.member.soul; }; break;
            case PRESTIGE: m_route.currency = [this] { return m_player.getUpStone(); }; break;
            default: m_route.currency = [this] { return m_player.member.gold; };
        }
    }
    // 0 means that the route named no currency. The icon is settled apart from the reader above,
    // so a route may replace either alone.
    if (m_route.currencyAward == 0) m_route.currencyAward = kind.currency;
    addView({.view = "newSource/shopView.json",
             .initFun = [this](gui::Widget&) { initView(); },
             .hideFun = [this](gui::Widget&) { m_timeId.disconnect(); }});
    onEnter([this] {
        keep(m_player.memberChanged.connect([this] { fullInfo(); }));
        m_player.redSpots.updateRedSpot();
    });
    onExit([this] {
        m_timeId.disconnect();
        // The buying view is added to the running scene, not to this panel, so it has to be taken
        // away by hand.
        m_buyView.remove();
    });
}

void ShopView::initView() {
    const auto view = curView();
    view->get(tag::store::kStoreRefresh)->onTap([this] {
        m_context.sound.playClick();
        refresh();
    });
    m_timeCaption = view->get<gui::Label>(tag::store::kStoreTimeCaption);
    m_time = view->get<gui::Label>(tag::store::kStoreTime);
    // Both stay blank until listArrived, as there is no time to count before the list is there.
    m_timeCaption->setText("");
    m_time->setText("");
    const auto icon =
        widgets::getLooKAwardIcon(m_context, {static_cast<tables::AwardType>(m_route.currencyAward), 0, 0}, false);
    const auto holder = view->get(tag::store::kStoreCurrencyIcon);
    icon->setSize(holder->size());
    holder->addChild(icon);
    fullInfo();
    // Asked for last, when the labels are in place for the answer.
    m_stores.initFun(m_route.kind);
}

void ShopView::fullInfo() {
    const auto view = curView();
    // A change of the member may find the panel without a view; there is then nothing to write on.
    if (!view) return;
    std::string title;
    const std::vector<int>& texts = m_route.titleTexts.empty() ? kindOf(m_route.kind).title : m_route.titleTexts;
    for (const int text : texts) title += m_context.texts.getbyKey(text);
    view->setTextOf(tag::store::kStoreTitle, title);
    view->setTextOf(tag::store::kStoreDiamonds, m_player.member.getDiamond());
    view->setTextOf(tag::store::kStoreCurrency, m_route.currency());
}

void ShopView::listArrived() {
    // Lists arrive again after a renewal or when the time has run out. The old clock goes first,
    // so that one runs at a time.
    m_timeId.disconnect();
    m_timeId = m_context.engine.scheduler().everyFrame([this](float) { showTime(); });
    // Makes showTime write its labels even if the new list shows the same second as the old one.
    m_shownSeconds = kNothingShown;
    showTime();
    showProduct();
}

void ShopView::traded() {
    // Draws the goods with their new counts, so that a piece now sold out greys and stops taking
    // taps; then the buying view closes.
    showProduct();
    m_buyView.remove();
}

void ShopView::showTime() {
    const STCGetSecreStore* list = m_stores.productData(m_route.kind);
    if (!m_time || !list) return;
    const bool isMysterious = m_route.kind == pveStore;
    // A closing time of 0 or less: the mysterious store is not there.
    const bool isOpen = !isMysterious || m_stores.timingShop.secretTime() > 0;
    // Whole seconds left. The list's time is in milliseconds: 90000 at a server time of 77.5
    // leaves 12.5, shown as 12.
    const double left =
        std::floor(isMysterious ? m_stores.timingShop.left()
                                : static_cast<double>(list->refreshtime()) / 1000 - m_context.clock.serverTime());
    // The floor turns anything below zero into -1 or less, so the list is asked for as soon as its
    // time has passed. The clock stops first, or each further frame would ask again; listArrived
    // starts it anew. The mysterious store is not asked for again here, its time just stays at 0.
    if (!isMysterious && left < 0) {
        m_timeId.disconnect();
        m_buyView.remove();
        return m_stores.initFun(m_route.kind);
    }
    // The labels change once a second.
    const auto shown = static_cast<std::int64_t>(isOpen ? std::max(0.0, left) : -1);
    // This runs every frame: 12.5 and 12.3 seconds both give 12, and the second call ends here.
    if (shown == m_shownSeconds) return;
    m_shownSeconds = shown;
    if (isMysterious && !isOpen) {
        m_timeCaption->setText(m_context.texts.getbyKey(kMysteryCaption));
        return m_time->setText("");
    }
    m_timeCaption->setText(isMysterious ? "停留时间:" : "刷新时间:");
    m_time->setText(core::numToTime(true, static_cast<double>(shown)));
}

// Needs the view to be there, since the grid is taken from it unchecked. The grid is emptied
// before the list is looked up, so a missing list leaves it bare.
void ShopView::showProduct() {
    fullInfo();
    const auto grid = curView()->get(tag::store::kStoreGoods);
    grid->removeAllChildren();
    const STCGetSecreStore* list = m_stores.productData(m_route.kind);
    if (!list) return;
    for (int index = 0; index < list->items_size(); ++index) addGoods(*grid, list->items(index), index);
}

void ShopView::addGoods(gui::Widget& grid, const StoreItemInfo& goods, int index) {
    const auto cell = gui::loadInto(grid, "newSource/shopItem.json");
    cell->setTag(static_cast<int>(goods.instanceid()));
    // The first three goods fill the top row and the rest run along the second. Index 4 is column
    // 1 of row 1 and lies at (300, -214); y is negative because it grows upwards.
    const int row = index < kColumns ? 0 : 1;
    const int column = index < kColumns ? index : index - kColumns;
    cell->setPosition(static_cast<float>(column) * kCellStep, -static_cast<float>(row) * kRowStep);
    const StoreItem& commodity = goods.itemconf().commodity();
    engine::Color color = engine::kWhite;
    cell->setTextOf(goods::kGoodsName, goodsName(commodity, color));
    cell->get<gui::Label>(goods::kGoodsName)->setColor(color);
    const auto holder = cell->get(goods::kGoodsIcon);
    holder->setName(std::to_string(goods.instanceid()));
    holder->addChild(widgets::getLooKAwardIcon(m_context, awardOf(commodity), true));
    cell->setTextOf(goods::kGoodsCount, goods.itemconf().numbyonetimes());
    const tables::Award price = awardOf(goods.itemconf().consumption());
    const auto priceIcon = cell->get(goods::kPriceIcon);
    const bool framed = m_route.kind == armingStore;
    const auto icon = widgets::getLooKAwardIcon(m_context, {price.type, 0, price.subValue}, framed);
    // Brings a framed icon to a height of 40 after its holder's own scale. An icon 80 high in a
    // holder scaled 0.5 gets 40 / 80 / 0.5 = 1, and 80 * 1 * 0.5 is 40 again. The 1 guards against
    // dividing by a height of 0.
    if (framed) icon->setScale(kPriceHeight / std::max(1.f, icon->size().height) / priceIcon->scale().x);
    priceIcon->addChild(icon);
    cell->setTextOf(goods::kPrice, price.value);
    const bool soldOut = isSoldOut(goods);
    cell->get(goods::kSoldMark)->setVisible(soldOut);
    holder->setTint(soldOut ? engine::Color{128, 128, 128} : engine::kWhite);
    holder->setTouchable(!soldOut);
    if (!soldOut) {
        // Keeps the id, not the goods, because the reference points into a list that may have been
        // replaced by the time of the tap. If the piece is no longer listed, nothing opens.
        holder->onTap([this, id = goods.instanceid()] {
            m_context.sound.playClick();
            const STCGetSecreStore* list = m_stores.productData(m_route.kind);
            if (!list) return;
            for (const StoreItemInfo& each : list->items()) {
                if (each.instanceid() == id) return showBuyView(each);
            }
        });
    }
}

// The colour is written only for a piece of equipment or a skill card that is found. In the other
// cases the caller's value stays, so it has to be set beforehand. An id unknown to the tables read
// here gives an empty name.
std::string ShopView::goodsName(const StoreItem& commodity, engine::Color& color) const {
    const tables::Tables& data = m_context.tables;
    switch (commodity.itemtype()) {
        case ARMING:
            if (const auto* piece = data.getArmingDataByKey(commodity.itemid())) {
                color = widgets::getColorForStar(piece->character);
                return piece->name;
            }
            // ARMING covers both equipment and skill cards, told apart only by which table knows
            // the id. Equipment is tried first, here as well as in owned and showBuyView.
            if (const auto* card = data.getSkillCardDataByKey(commodity.itemid())) {
                color = widgets::getColorForStar(card->character);
                return card->name;
            }
            return "";
        case GENERAL: {
            const auto* hero = data.getGeneralDataByKey(commodity.itemid());
            return hero ? hero->name : "";
        }
        case ARTIFACT: return m_player.weapons.getWeaponNameByID(commodity.itemid());
        default: {
            const auto* item = data.getItemDataByKey(commodity.itemid());
            return item ? item->name : "";
        }
    }
}

std::int64_t ShopView::owned(const StoreItem& commodity) const {
    switch (commodity.itemtype()) {
        case ARMING:
            if (m_context.tables.getArmingDataByKey(commodity.itemid())) {
                // Pieces that are being worn are left out of the count.
                return static_cast<std::int64_t>(m_player.cards.unwornOfTemplate(commodity.itemid()).size());
            }
            if (const auto cards = m_player.cards.skillCards().ofTemplate(commodity.itemid()); !cards.empty()) {
                // For a skill card the number is the patch of the first card of that template, not
                // how many cards there are; without a card it is 0.
                return cards.front()->patch;
            }
            return 0;
        case ARTIFACT: return m_player.weapons.getWeaponCountByID(commodity.itemid());
        default: return m_player.getByTypeAndKey(commodity.itemtype(), commodity.itemid());
    }
}

void ShopView::showBuyView(const StoreItemInfo& goods) {
    m_buyView.remove();
    m_buyView = m_context.engine.runningScene()->add<widgets::MyPanel>("newSource/buyView.json");
    const auto view = m_buyView->curView();
    const StoreItem& commodity = goods.itemconf().commodity();
    const tables::Award price = awardOf(goods.itemconf().consumption());
    view->get(tag::store::kBuyPriceIcon)
        ->addChild(widgets::getLooKAwardIcon(m_context, {price.type, 0, price.subValue}));
    view->get(tag::store::kBuyIcon)->addChild(widgets::getLooKAwardIcon(m_context, awardOf(commodity), true));
    // Prices may come negative. The same positive amount goes to buyProduct: with 20 coins, a
    // price left at -30 would pass its test, as 20 is not below -30.
    view->setTextOf(tag::store::kBuyPrice, std::abs(price.value));
    view->setTextOf(tag::store::kBuyAmount, commodity.itemnum());
    engine::Color color = engine::kWhite;
    view->setTextOf(tag::store::kBuyName, goodsName(commodity, color));
    // Only a piece of equipment is named in its quality's colour; other names keep the heading's ink, which reads on
    // the parchment where white would not.
    if (commodity.itemtype() == ARMING && m_context.tables.getArmingDataByKey(commodity.itemid())) {
        view->get<gui::Label>(tag::store::kBuyName)->setColor(color);
    }
    std::string note;
    if (commodity.itemtype() == ARMING) {
        if (const auto* piece = m_context.tables.getArmingDataByKey(commodity.itemid())) {
            note = piece->note;
        } else if (const auto* card = m_context.tables.getSkillCardDataByKey(commodity.itemid())) {
            // The note of the card's first stair; a card in the tables needs at least one for
            // front() to be valid.
            note = card->Stairs.front().note;
        }
    } else if (commodity.itemtype() == ITEM) {
        if (const auto* item = m_context.tables.getItemDataByKey(commodity.itemid())) note = item->note;
    } else if (commodity.itemtype() == GENERAL) {
        if (const auto* hero = m_context.tables.getGeneralDataByKey(commodity.itemid())) note = hero->note;
    }
    view->setTextOf(tag::store::kBuyNote, note);
    view->setTextOf(tag::store::kBuyOwned, owned(commodity));
    // The goods are copied into the handler, because the list they came from may change while this
    // view is open.
    view->get(tag::store::kBuy)->onTap([this, goods, price] {
        m_context.sound.playClick();
        buyProduct(goods, {price.type, price.subValue, std::abs(price.value)});
    });
}

// Checks only gold coins and diamonds; a shortage of any other currency is left to the trade. Mind
// the names: SILVER is paid from member.gold, while GOLD means diamonds.
void ShopView::buyProduct(const StoreItemInfo& goods, const tables::Award& price) {
    if (price.type == SILVER && m_player.member.gold < price.value) {
        // The goods are a copy held by this view's button and may go with it, so they must not be
        // read after the removal.
        m_buyView.remove();
        return widgets::showGuideView(m_context, widgets::Shortage::Gold, {engine::Ref<engine::Node>(this)});
    }
    if (price.type == GOLD && m_player.member.getDiamond() < price.value) {
        m_buyView.remove();
        return;
    }
    if (price.type == SILVER || price.type == GOLD) {
        m_context.analytics.buyuseCurrencyType = price.type == SILVER ? "gold" : "diamond";
        m_context.analytics.buyuseCurrency = price.value;
    }
    // The buying view stays open until traded is called.
    m_stores.trade(m_route.kind, goods.instanceid());
}

void ShopView::refresh() {
    const STCGetSecreStore* list = m_stores.productData(m_route.kind);
    // Without a list there are no free renewals, and the question names the price.
    const int free = list ? list->vipfreecount() : 0;
    const std::string text = free > 0 ? m_context.texts.format(6003126, free)
                                      : m_context.texts.getbyKey(4000687) + m_context.texts.getbyKey(5000025) +
                                            std::to_string(kRenewalPrice) + m_context.texts.getbyKey(1000023) +
                                            m_context.texts.getbyKey(6003063);
    // The renewal is asked for only from this callback; until then nothing is sent.
    m_context.alerts.showOkTipsView(text, {}, [this] { m_stores.renew(m_route.kind); });
}

engine::Ref<widgets::MyPanel> ShopView::buyView() const {
    return gui::whileRunning(m_buyView);
}

engine::Ref<gui::Widget> ShopView::saleView() const {
    return gui::whileRunning(m_saleView);
}

void ShopView::saleUselessView() {
    std::vector<std::pair<int, std::int64_t>> stacks;
    std::int64_t gold = 0;
    for (const auto& [id, count] : m_player.cards.items()) {
        const tables::Item* item = m_context.tables.itemDataInfo().find(id);
        // Takes only items marked as money of which some are held; an id the tables don't know is
        // skipped.
        if (!item || !item->isMoney() || count <= 0) continue;
        stacks.emplace_back(id, count);
        // Three items at 1000 and two at 500 make 4000.
        gold += item->price * count;
    }
    // With nothing to sell no view opens at all.
    if (stacks.empty()) return;
    m_saleView = m_context.engine.runningScene()->add<widgets::Popup>("newSource/saleUselessView.json");
    const auto strip = m_saleView->get<gui::ScrollView>(tag::store::kSellStrip);
    constexpr float kIconStep = 90;
    // Never narrower than the strip: in one 400 wide, three stacks need 270 and keep 400, while
    // six stretch it to 540.
    strip->setContentSize(
        {std::max(strip->size().width, kIconStep * static_cast<float>(stacks.size())), strip->size().height});
    for (std::size_t index = 0; index < stacks.size(); ++index) {
        const auto icon = widgets::getTipsIconCard(m_context, {ITEM, stacks[index].first, stacks[index].second}, false);
        // A stack without an icon leaves a gap in the strip, but it stays in the sum and in the
        // sale.
        if (!icon) continue;
        // The half step centres each icon in its slot: 45, 135, 225 and so on.
        icon->setPosition(kIconStep * (static_cast<float>(index) + 0.5f), strip->size().height / 2);
        strip->content()->addChild(icon);
    }
    m_saleView->setTextOf(tag::store::kSellGold, gold);
    m_saleView->setTextOf(tag::store::kSellDiamonds, 0);
    // Sells the stacks as they were counted when the view opened, so the sale matches the sum
    // shown. The view is not closed here; that is left to saleUselessViewClear.
    m_saleView->get(tag::store::kSellConfirm)->onTap([this, stacks] {
        m_context.sound.playClick();
        m_stores.sellUseless(stacks);
    });
    core::backTaps(*m_saleView, {m_saleView->get(tag::store::kSellClose)});
    m_saleView->get(tag::store::kSellClose)->onTap([this] {
        m_context.sound.playClick();
        saleUselessViewClear();
        m_stores.saleGivenUp();
    });
}

// Closes the selling view and writes the heading's sums again. The close button comes through here
// before it tells Stores that the sale was given up.
void ShopView::saleUselessViewClear() {
    m_saleView.remove();
    fullInfo();
}

} // namespace inventory
