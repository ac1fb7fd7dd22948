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
constexpr float kCellSide = 110, kFirstColumn = 7, kGridWidth = 450, kGridHeight = 455;
constexpr float kHighlightScale = 0.71f;
constexpr auto kHighlight = "newSource/effect/UI_daojuxuanzhong/ui_daojuxuanzhong.ExportJson";
constexpr gui::Tag kTabs[]{tag::bag::kAllTab, tag::bag::kEquipmentTab, tag::bag::kItemsTab};

} // namespace

ItembagPage::ItembagPage(engine::Engine& engine, core::Context& context, player::Player& player, Sell sell)
    : Root(engine, "newSource/backpackView.json"), m_context(context), m_player(player), m_sell(std::move(sell)) {
    loadData();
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
    refresh(tag::bag::kAllTab);
    core::backTaps(*this, {get(tag::bag::kClose)});
    m_pane.emplace(context, player, *layout(),
                   ItembagPageInfo::Actions{
                       .sell =
                           [this](SaleOffer offer) {
                               m_saleView.remove();
                               m_saleView = m_context.engine.runningScene()->add<BackpackItemSaleView>(
                                   m_context, offer, [this, offer](std::int64_t count) { m_sell(offer, count); });
                           },
                       .ranOut = [this] { reload(); },
                       .counted =
                           [this](int itemId, std::int64_t count) {
                               if (const auto cell = cellOf(itemId)) cell->setTextOf("countLabel", count);
                           }});
}

engine::Ref<BackpackItemSaleView> ItembagPage::saleView() const {
    return gui::whileRunning(m_saleView);
}

void ItembagPage::loadData() {
    m_lists = inventory::loadData(m_player.cards, m_context.tables);
    m_curItemData = &listOf(m_curTag == 0 ? gui::Tag{tag::bag::kAllTab} : m_curTag);
}

const std::vector<BagEntry>& ItembagPage::listOf(gui::Tag tab) const {
    if (tab == tag::bag::kEquipmentTab) return m_lists.equipment;
    if (tab == tag::bag::kItemsTab) return m_lists.items;
    return m_lists.all;
}

void ItembagPage::reload() {
    loadData();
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
    m_scroll.remove();
    const auto place = get(tag::bag::kGridPlace);
    m_scroll = place->add<gui::ScrollView>(gui::Size{kGridWidth, kGridHeight});
    const auto rows = static_cast<int>((m_curItemData->size() + kColumns - 1) / kColumns);
    const float height = std::max(static_cast<float>(rows) * kCellSide, kGridHeight);
    m_scroll->setContentSize({kGridWidth, height});
    const auto content = m_scroll->content();
    for (std::size_t index = 0; index < m_curItemData->size(); ++index) {
        const auto cell = addItem((*m_curItemData)[index]);
        const auto column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
        cell->setPosition(kFirstColumn + column * kCellSide, height - (row + 1) * kCellSide);
        content->addChild(cell);
    }
    m_scroll->scrollToTop();
    m_curTag = tab;
    BtnState(tab);
    m_focusSp = content->add<engine::Armature>(kHighlight);
    m_focusSp->setScale(kHighlightScale);
    m_focusSp->play(0);
    m_focusSp->setVisible(false);
}

void ItembagPage::BtnState(gui::Tag tab) {
    for (const gui::Tag each : kTabs) {
        const auto button = get(each);
        button->setBright(each != tab);
        button->setZ(each == tab ? 1 : 0);
    }
}

gui::Ref<gui::Widget> ItembagPage::addItem(const BagEntry& entry) {
    const auto cell = gui::load(engine(), "newSource/backpackItem.json");
    const auto type = static_cast<tables::AwardType>(entry.type);
    const auto icon = widgets::getTipsIconCard(m_context, {type, entry.id, entry.val}, false);
    if (!icon) return cell;
    const auto picture = icon->children().front().as<gui::Widget>();
    picture->setName(std::to_string(entry.id));
    picture->setTouchable(true);
    if (entry.isArming()) {
        const auto piece = m_player.cards.equipment().find(entry.serverId);
        widgets::addArmingGradeIcon(*icon, piece ? piece->grade : 0);
    }
    picture->onTap([this, entry, cell] { click(entry, cell); });
    cell->get(tag::bag::kCellHolder)->addChild(icon);
    return cell;
}

void ItembagPage::click(const BagEntry& entry, const gui::Ref<gui::Widget>& cell) {
    m_context.sound.playClick();
    m_pane->show(entry);
    const auto holder = cell->get(tag::bag::kCellHolder);
    m_focusSp->setPosition(cell->position() + holder->position());
    m_focusSp->setVisible(true);
}

gui::Ref<gui::Widget> ItembagPage::cellOf(int templateId) const {
    if (!m_scroll) return nullptr;
    for (const auto& cell : m_scroll->content()->children()) {
        const auto widget = cell.as<gui::Widget>();
        if (widget && widget->find(std::to_string(templateId))) return widget;
    }
    return nullptr;
}

} // namespace inventory
