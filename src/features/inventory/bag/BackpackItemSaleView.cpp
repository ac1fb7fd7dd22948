/*
 * Shows one offer and lets the player pick a count between 1 and the number owned, then hands that
 * count to the caller's sell callback. Each button plays the click sound before its action, and
 * each change of the count goes through one function that clamps it and rewrites the count and the
 * total. Confirming leaves the popup open, so the caller decides when it goes.
 */
#include "features/inventory/bag/BackpackItemSaleView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/inventory/bag/BagTags.h"
#include "gui/Gui.h"
#include "widgets/Decorations.h"

namespace inventory {
namespace {

constexpr auto kSaleSound = "music/music_wav/goumaishangping.wav";

} // namespace

BackpackItemSaleView::BackpackItemSaleView(engine::Engine& engine, core::Context& context, SaleOffer offer,
                                           std::function<void(std::int64_t)> sell, std::function<void()> cancelled)
    : Popup(engine, "newSource/backpackItemSale.json"), m_context(context), m_offer(std::move(offer)) {
    init();
    const auto tapped = [this](gui::Tag tag, std::function<void()> action) {
        get(tag)->onTap([this, action = std::move(action)] {
            m_context.sound.playClick();
            action();
        });
    };
    tapped(tag::bag::kSaleMinus, [this] { choose(m_chosen - 1); });
    tapped(tag::bag::kSalePlus, [this] { choose(m_chosen + 1); });
    tapped(tag::bag::kSaleMaximum, [this] { choose(m_offer.count); });
    // The callback runs while the popup is still in place, and the removal comes last.
    tapped(tag::bag::kSaleCancel, [this, cancelled = std::move(cancelled)] {
        cancelled();
        removeFromParent();
    });
    core::backTaps(*this, {get(tag::bag::kSaleCancel)});
    tapped(tag::bag::kSaleConfirm, [this, sell = std::move(sell)] {
        sell(m_chosen);
        m_context.sound.playSoundEffect(kSaleSound);
    });
}

void BackpackItemSaleView::init() {
    const auto picture = get<gui::Image>(tag::bag::kSalePicture);
    picture->setImage(m_offer.picture);
    // Clears what the picture already holds, so that the new frame does not stack on older
    // children.
    picture->removeAllChildren();
    const auto frame = widgets::getIconKuang(engine(), m_offer.quality);
    picture->addChild(frame);
    // A piece gets its grade badge and a compound item the fragment mark, never both.
    if (m_offer.pieceId != 0) widgets::addArmingGradeIcon(*frame, m_offer.grade);
    if (m_offer.pieceId == 0 && m_offer.isCompound) widgets::addIconSuipian(*frame);
    setTextOf(tag::bag::kSaleName, m_offer.name);
    get<gui::Label>(tag::bag::kSaleName)->setColor(m_offer.color);
    setTextOf(tag::bag::kSaleOwned, m_offer.count);
    setTextOf(tag::bag::kSaleUnitPrice, m_offer.unitPrice);
    // Raised after the owned count is shown, because the clamp in choose needs an upper bound of
    // at least 1.
    m_offer.count = std::max<std::int64_t>(m_offer.count, 1);
    choose(1);
}

// With 5 owned at a unit price of 20, asking for 6 gives "5/5" and a total of 100, and asking for
// 0 gives 1.
void BackpackItemSaleView::choose(std::int64_t count) {
    m_chosen = std::clamp<std::int64_t>(count, 1, m_offer.count);
    setTextOf(tag::bag::kSaleChosen, fmt::format("{}/{}", m_chosen, m_offer.count));
    setTextOf(tag::bag::kSaleTotal, m_offer.unitPrice * m_chosen);
}

} // namespace inventory
