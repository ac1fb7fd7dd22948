/*
 * Shows one item with its price and held count, and offers selling and using according to the
 * item's table record. Selling goes through the caller's callback, while using sends its own
 * request for a single item. The held count is read from the player's record each time it is
 * needed, so a tap acts on the current stock and not on what was there when the popup opened.
 */
#include "features/inventory/bag/BagPopView.h"

#include <algorithm>

#include "base/Text.h"
#include "core/BackKey.h"
#include "core/Context.h"
#include "features/inventory/bag/BagTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/item.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Item.h"
#include "tables/Tables.h"
#include "widgets/Colors.h"
#include "widgets/Decorations.h"

namespace inventory {

using namespace tag::bag;

BagPopView::BagPopView(engine::Engine& engine, core::Context& context, player::Player& player, int itemId,
                       std::function<void(const SaleOffer&, std::int64_t)> sell)
    : Popup(engine, "newSource/bagPopView.json"), m_context(context), m_player(player) {
    m_offer.templateId = itemId;
    const tables::Item* item = context.tables.getItemDataByKey(itemId);
    // For an unknown template the offer keeps its defaults, the note stays empty, and both buttons
    // end up hidden.
    if (item) {
        m_offer.name = item->name;
        m_offer.picture = item->iconPath();
        m_offer.quality = item->quite;
        m_offer.isCompound = item->hasCompoundMark;
        m_offer.unitPrice = item->price;
        m_offer.color = widgets::getColorForStar(item->quite);
    }
    const auto picture = get<gui::Image>(kPopPicture);
    picture->setImage(m_offer.picture);
    const auto frame = widgets::getIconKuang(engine, m_offer.quality);
    picture->addChild(frame);
    if (m_offer.isCompound) widgets::addIconSuipian(*frame);
    setTextOf(kPopName, m_offer.name);
    get<gui::Label>(kPopName)->setColor(m_offer.color);
    setTextOf(kPopPrice, "出售单价：" + std::to_string(m_offer.unitPrice));
    setTextOf(kPopNote, item ? item->note : "");
    // Fills in the owned count; the popup is not running yet, so a count of zero is shown here and
    // does not close it.
    updata();

    const auto field = get<gui::CursorTextField>(kPopCount);
    get(kPopCountHolder)->onTap([field] { field->openIME(); });
    get(kPopClose)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kPopClose)});
    get(kPopSell)->onClick([this, sell = std::move(sell)] {
        // The offer's count is refreshed at the tap, and with none left nothing is sold.
        m_offer.count = m_player.cards.itemCount(m_offer.templateId);
        if (m_offer.count > 0) sell(m_offer, typedCount());
    });
    get(kPopUse)->onClick([this] {
        if (m_player.cards.itemCount(m_offer.templateId) <= 0) return;
        proto::item::CTSUesdItem request;
        request.mutable_item()->set_type(m_offer.templateId);
        request.mutable_item()->set_count(1);
        m_context.socket.send(proto::code::ITEM_UESD_ITEM, request);
    });
    // What cannot be done with the item is not offered, and a lone button stands in the middle; a tap makes a button
    // touchable, so this comes last.
    const bool canSell = item && item->isSell, canUse = item && item->isUse;
    for (const auto& part : {get(kPopSell), get(kPopPrice), get(kPopCountHolder), get("countCaption")}) {
        part->setVisible(canSell);
    }
    get(kPopSell)->setTouchable(canSell);
    get(kPopCountHolder)->setTouchable(canSell);
    get(kPopUse)->setVisible(canUse);
    get(kPopUse)->setTouchable(canUse);
    // True when exactly one of the two actions is offered; with both or neither, the layout's
    // positions stay.
    if (canSell != canUse) get(canSell ? kPopSell : kPopUse)->setX(0);
}

// Text that is not a number counts as 1. With 12 held, 50 gives 12 and 0 gives 1. The held count
// is raised to at least 1 to keep the clamp's range valid.
std::int64_t BagPopView::typedCount() const {
    const std::int64_t held = std::max<std::int64_t>(1, m_player.cards.itemCount(m_offer.templateId));
    const auto typed = base::parseInteger(get<gui::CursorTextField>(kPopCount)->text()).value_or(1);
    return std::clamp<std::int64_t>(typed, 1, held);
}

void BagPopView::updata() {
    const std::int64_t held = m_player.cards.itemCount(m_offer.templateId);
    // Once the last one is gone a running popup removes itself and returns at once, without
    // touching its labels again.
    if (held <= 0 && isRunning()) return removeFromParent();
    setTextOf(kPopOwned, "拥有：" + std::to_string(held));
}

} // namespace inventory
