/*
 * Draws the bag as a grid under three tabs and passes the tapped entry to the detail pane. m_lists
 * holds the entries, m_curItemData points at the list of the selected tab, and the grid's fill
 * callback reads through that pointer, so it has to be set before the row count. The pane answers
 * through callbacks: a sale opens the popup, a use updates one count, and an item that has run out
 * makes everything again through reload().
 */
#include "features/inventory/bag/ItembagPage.h"

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/inventory/bag/BagTags.h"
#include "gui/Gui.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "widgets/AwardIcons.h"
#include "widgets/Decorations.h"

namespace inventory {
namespace {

constexpr int kColumns = 4;
// Four cells of 110 after a first column at 7 end at 447, just inside the width of 450.
constexpr float kCellSide = 110, kFirstColumn = 7, kGridWidth = 450, kGridHeight = 455;
constexpr float kHighlightScale = 0.71f;
constexpr auto kHighlight = "newSource/effect/UI_daojuxuanzhong/ui_daojuxuanzhong.ExportJson";
constexpr gui::Tag kTabs[]{tag::bag::kAllTab, tag::bag::kEquipmentTab, tag::bag::kItemsTab};

} // namespace

ItembagPage::ItembagPage(engine::Engine& engine, core::Context& context, player::Player& player, BagLists& lists,
                         Sell sell, std::function<void()> saleCancelled)
    : Root(engine, "newSource/backpackView.json"),
      m_context(context),
      m_player(player),
      m_sell(std::move(sell)),
      m_saleCancelled(std::move(saleCancelled)),
      m_lists(lists) {
    loadData();
    m_scroll = get(tag::bag::kGridPlace)->add<gui::RowList>(gui::Size{kGridWidth, kGridHeight});
    m_scroll->setGrid({kCellSide, kCellSide}, kColumns, {kFirstColumn, 0});
    m_scroll->setRows(
        [this] { return gui::load(this->engine(), "newSource/backpackItem.json"); },
        [this](gui::Widget& cell, int index) { addItem(cell, (*m_curItemData)[static_cast<std::size_t>(index)]); });
    // A child of the scrolled content, so the highlight moves with the cell it marks.
    m_focusSp = m_scroll->content()->add<engine::Armature>(kHighlight);
    m_focusSp->setScale(kHighlightScale);
    m_focusSp->setZ(1);
    m_focusSp->play(0);
    m_focusSp->setVisible(false);
    get(tag::bag::kClose)->onTap([this] {
        m_context.sound.playClick();
        removeFromParent();
    });
    for (const gui::Tag tab : kTabs) {
        get(tab)->onTap([this, tab] {
            m_context.sound.playClick();
            refresh(tab);
        });
    }
    // m_curTag is still 0 here, so refresh() doesn't take this for the selected tab and the first
    // fill goes ahead.
    refresh(tag::bag::kAllTab);
    core::backTaps(*this, {get(tag::bag::kClose)});
    m_pane.emplace(context, player, *layout(),
                   ItembagPageInfo::Actions{
                       .sell =
                           [this](SaleOffer offer) {
                               // The popup is a child of the scene, not of this page, so the
                               // earlier one is taken away by hand before a new one opens.
                               m_saleView.remove();
                               m_saleView = m_context.engine.runningScene()->add<BackpackItemSaleView>(
                                   m_context, offer, [this, offer](std::int64_t count) { m_sell(offer, count); },
                                   m_saleCancelled);
                           },
                       .ranOut = [this] { reload(); },
                       .counted = [this](int itemId, std::int64_t count) { counted(itemId, count); }});
}

engine::Ref<BackpackItemSaleView> ItembagPage::saleView() const {
    return gui::whileRunning(m_saleView);
}

void ItembagPage::loadData() {
    inventory::loadData(m_player.cards, m_context.tables, m_lists);
    m_curItemData = &listOf(m_curTag == 0 ? gui::Tag{tag::bag::kAllTab} : m_curTag);
}

const std::vector<BagEntry>& ItembagPage::listOf(gui::Tag tab) const {
    if (tab == tag::bag::kEquipmentTab) return m_lists.equipment;
    if (tab == tag::bag::kItemsTab) return m_lists.items;
    return m_lists.all;
}

void ItembagPage::reload() {
    loadData();
    // Forced, because the tab is unchanged and refresh() would otherwise return at once, leaving
    // the cells of the old lists.
    refresh(m_curTag, true);
    if (m_pane) m_pane->hide();
}

void ItembagPage::afterSale() {
    reload();
    m_saleView.remove();
}

void ItembagPage::refresh(gui::Tag tab, bool force) {
    if (tab == m_curTag && !force) return;
    m_curItemData = &listOf(tab);
    // The highlight marks a cell of the list as drawn before, and nothing in the new drawing has
    // been tapped yet.
    m_focusSp->setVisible(false);
    m_scroll->setCount(static_cast<int>(m_curItemData->size()));
    m_scroll->scrollToTop();
    m_curTag = tab;
    BtnState(tab);
}

void ItembagPage::BtnState(gui::Tag tab) {
    for (const gui::Tag each : kTabs) {
        const auto button = get(each);
        button->setBright(each != tab);
        button->setZ(each == tab ? 1 : 0);
    }
}

void ItembagPage::addItem(gui::Widget& cell, const BagEntry& entry) {
    const auto holder = cell.get(tag::bag::kCellHolder);
    // The grid reuses cells as they scroll, so the icon of the entry drawn here before has to go
    // first.
    holder->removeAllChildren();
    const auto type = static_cast<tables::AwardType>(entry.type);
    const auto icon = widgets::getTipsIconCard(m_context, {type, entry.id, entry.val}, false);
    if (!icon) return;
    const auto picture = icon->children().front().as<gui::Widget>();
    // cellOf() finds a cell by this name.
    picture->setName(std::to_string(entry.id));
    picture->setTouchable(true);
    if (entry.isArming()) {
        const auto piece = m_player.cards.equipment().find(entry.serverId);
        widgets::addArmingGradeIcon(*icon, piece ? piece->grade : 0);
    }
    // Keeps a copy of the entry, as a reference into the lists could dangle once loadData()
    // refills them.
    picture->onTap([this, entry, cell = gui::Ref<gui::Widget>(&cell)] { click(entry, cell); });
    holder->addChild(icon);
}

void ItembagPage::click(const BagEntry& entry, const gui::Ref<gui::Widget>& cell) {
    m_context.sound.playClick();
    m_pane->show(entry);
    const auto holder = cell->get(tag::bag::kCellHolder);
    // The holder's position is relative to its cell, so the sum gives the highlight's place in the
    // scrolled content.
    m_focusSp->setPosition(cell->position() + holder->position());
    m_focusSp->setVisible(true);
}

void ItembagPage::counted(int itemId, std::int64_t count) {
    // The lists keep the count too, for the cell that scrolls in again later.
    for (auto* list : {&m_lists.all, &m_lists.items}) {
        for (BagEntry& entry : *list) {
            // The isArming() test keeps an item's count from being written over a piece whose
            // template id is the same number.
            if (!entry.isArming() && entry.id == itemId) entry.val = count;
        }
    }
    if (const auto cell = cellOf(itemId)) cell->setTextOf("countLabel", count);
}

gui::Ref<gui::Widget> ItembagPage::cellOf(int templateId) const {
    const std::string name = std::to_string(templateId);
    for (const auto& [index, cell] : m_scroll->shown()) {
        if (cell->find(name)) return cell;
    }
    return nullptr;
}

gui::Ref<gui::Widget> ItembagPage::revealCell(int templateId) {
    const auto& entries = *m_curItemData;
    // An id that the tab doesn't list leaves the search at the end: with 12 entries the index
    // becomes 12, one past the last.
    const auto index = static_cast<int>(std::ranges::find(entries, templateId, &BagEntry::id) - entries.begin());
    m_scroll->reveal(index);
    return m_scroll->rowAt(index);
}

} // namespace inventory
