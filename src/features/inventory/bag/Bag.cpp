/*
 * Opens the bag on its route, sends sales to the server and brings the open screens up to date
 * when the results arrive. Items and equipment travel separately: a sold item comes back as an
 * award line, a sold piece as a reply listing the removed ids. Both sales raise a flag shared with
 * the award toasts before the request goes out.
 */
#include "features/inventory/bag/Bag.h"

#include "core/Context.h"
#include "core/routes/Formation.h"
#include "core/routes/Inventory.h"
#include "engine/Scene.h"
#include "features/inventory/bag/BagPopView.h"
#include "features/inventory/bag/ItembagPage.h"
#include "gui/WhileRunning.h"
#include "player/Player.h"
#include "protocol/arming.pb.h"
#include "protocol/award.pb.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Equipment.h"
#include "widgets/AwardToasts.h"
#include "widgets/Colors.h"

namespace inventory {
namespace {

constexpr int kSoldEquipmentText = 6003187;

} // namespace

Bag::Bag(core::Context& context, player::Player& player, widgets::AwardToasts& toasts)
    : m_context(context), m_player(player), m_toasts(toasts) {
    context.navigator.on<core::route::Bag>([this] { create(); });
    context.socket.bind<proto::arming::STCDisArming>(proto::code::ARMING_DIS_ARMING,
                                                     [this](const auto& reply) { revSTCDisArming(reply); });
    m_onLine = player.awards.lineApplied.connect([this](const player::AwardLine& line) { lineApplied(line); });
}

// A page that is held but no longer running counts as closed, so callers must test the result.
engine::Ref<ItembagPage> Bag::page() const {
    return gui::whileRunning(m_page);
}

void Bag::hideFun() {
    m_page.remove();
}

engine::Ref<BagPopView> Bag::popView() const {
    return gui::whileRunning(m_popView);
}

void Bag::bagPopView(int itemId) {
    m_popView.remove();
    m_popView = m_context.engine.runningScene()->add<BagPopView>(
        m_context, m_player, itemId, [this](const SaleOffer& offer, std::int64_t count) { sell(offer, count); });
}

void Bag::create() {
    // Quick equip is closed and an earlier page removed first, so that one bag page at most is
    // open.
    m_context.navigator.go(core::route::CloseQuickEquip{});
    m_page.remove();
    m_page = m_context.engine.runningScene()->add<ItembagPage>(
        m_context, m_player, m_lists, [this](const SaleOffer& offer, std::int64_t count) { sell(offer, count); },
        [this] { m_toasts.isSellItem = false; });
}

// The piece id decides the request: a nonzero one sends that single id and ignores the count,
// while zero sends the template with the chosen count.
void Bag::sell(const SaleOffer& offer, std::int64_t count) {
    m_toasts.isSellItem = true;
    if (offer.pieceId != 0) {
        proto::arming::CTSDisArming request;
        request.add_memberarmingid(offer.pieceId);
        return m_context.socket.send(proto::code::ARMING_DIS_ARMING, request);
    }
    proto::item::CTSSellItem request;
    auto& stack = *request.add_items();
    stack.set_type(offer.templateId);
    stack.set_count(static_cast<int>(count));
    m_context.socket.send(proto::code::ITEM_SELL_ITEM, request);
}

// Handles only item lines that change something. The older popup is refreshed before the page is
// looked up, since it can be open without the bag.
void Bag::lineApplied(const player::AwardLine& line) {
    if (line.type != proto::award::ITEM || line.value == 0) return;
    if (const auto pop = popView(); pop && pop->itemId() == line.templateId) pop->updata();
    const auto page = this->page();
    if (!page) return;
    if (page->saleView()) page->afterSale();
    page->pane().updata(line.templateId);
}

// Removes the listed pieces from the player's record and sums them up in one toast. Ids the player
// does not hold are skipped: of three ids with one unknown, two are removed and the text ends in
// "X2". The name and colour come from the last piece removed.
void Bag::revSTCDisArming(const proto::arming::STCDisArming& reply) {
    const tables::Equipment* last = nullptr;
    int removed = 0;
    for (const std::int64_t id : reply.memberarmingid()) {
        const auto piece = m_player.cards.equipment().find(id);
        if (!piece) continue;
        // Looked up before the removal, while the piece's record can still be read.
        last = m_context.tables.equipDataInfo().find(piece->templateId);
        m_player.cards.removeEquipment(id);
        ++removed;
    }
    // The flag is lowered and the sale popup dealt with even when no piece was removed; only the
    // toast is skipped.
    m_toasts.isSellItem = false;
    if (const auto page = this->page(); page && page->saleView()) page->afterSale();
    if (removed == 0) return;
    const std::string sold = (last ? last->name : "") + "X" + std::to_string(removed);
    m_context.toasts.createAward(m_context.texts.getbyKey(kSoldEquipmentText) + sold,
                                 widgets::getColorForStar(last ? last->character : 0), sold);
}

} // namespace inventory
