/*
 * Draws the gift window from the current and next gift that OnlineGifts has chosen; the window
 * holds no copy of them. The constructor asks for a fresh choice, draws everything and starts a
 * one-second refresh of the countdown. Later changes arrive through OnlineGifts::revUpdate(),
 * which calls init() and then refreshAward(). A tap on the claim button goes back to
 * OnlineGifts::claim().
 */
#include "features/activities/online/OnlineAwardView.h"

#include "core/BackKey.h"
#include "core/ClockText.h"
#include "core/Context.h"
#include "features/activities/online/OnlineAwardTags.h"
#include "features/activities/online/OnlineGifts.h"
#include "gui/Gui.h"
#include "widgets/AwardIcons.h"

namespace activities {
namespace {

using namespace online::tag;

constexpr float kCurrentRow = 40, kNextRow = -62;

void addRow(core::Context& context, gui::Widget& area, const proto::gift::BoxGPB& box, float y, float step,
            float scale) {
    const auto& lines = box.award().awarditems();
    // Centres the row on x = 0: three icons with a step of 90 stand at -90, 0 and 90, and a single
    // one at 0.
    float x = -static_cast<float>(lines.size() - 1) * step / 2;
    for (const auto& line : lines) {
        if (const auto icon = widgets::getTipsIconCard(context, widgets::toAward(line), true, false, scale)) {
            icon->setPosition(x, y);
            area.addChild(icon);
        }
        // Advances even when no icon was made, so the other icons keep their places.
        x += step;
    }
}

} // namespace

OnlineAwardView::OnlineAwardView(engine::Engine& engine, core::Context& context, OnlineGifts& gifts)
    : Popup(engine, kLayout),
      m_context(context),
      m_gifts(gifts),
      m_caption(get(kCaption)),
      m_countdown(get<gui::Label>(kCountdown)) {
    get(kClaim)->onClick([this] {
        get(kClaim)->setTouchable(false);
        // Touch is already off here, so a second tap does not send the claim again. init() turns
        // it back on if the gift is still ready at the next redraw.
        m_gifts.claim();
    });
    get(kClose)->onClick([this] { clear(); });
    core::backTaps(*this, {get(kClose)});
    // Has to come before init() and refreshAward(), which both read curItem and nextItem.
    m_gifts.setCurAward();
    init();
    refreshAward();
    updateTime();
    keep(context.engine.scheduler().every(1, [this] { updateTime(); }));
}

void OnlineAwardView::init() {
    const auto claim = get(kClaim);
    const bool isReady = m_gifts.curItem && m_gifts.curItem->state() == OnlineGifts::kReady;
    claim->setVisible(isReady);
    claim->setTouchable(isReady);
    if (isReady) get(kAllClaimed)->setVisible(false);
}

void OnlineAwardView::refreshAward() {
    const auto area = get(kRewards);
    area->removeAllChildren();
    get(kAllClaimed)->setVisible(!m_gifts.curItem);
    get(kNoNextGift)->setVisible(!m_gifts.nextItem);
    get("nextTitle")->setVisible(m_gifts.nextItem.has_value());
    if (m_gifts.curItem) {
        addRow(m_context, *area, *m_gifts.curItem, kCurrentRow, kIconStep, 1);
    } else {
        get(kClaim)->setVisible(false);
        get(kClaim)->setTouchable(false);
    }
    // Whether or not a gift is current, the last one leaves the city's button at rest.
    if (m_gifts.nextItem) {
        addRow(m_context, *area, *m_gifts.nextItem, kNextRow, kNextIconStep, kNextScale);
    } else {
        m_gifts.cleanCityEffect();
    }
}

void OnlineAwardView::updateTime() {
    const auto left = m_gifts.timeLeft();
    // False without a current gift or cooldown, and also once the wait reaches zero or less; the
    // caption and the clock then go together.
    const bool isWaiting = left && *left > 0;
    m_caption->setVisible(isWaiting);
    if (!isWaiting) return m_countdown->replaceText({});
    core::showClock(*m_countdown, true, *left);
}

void OnlineAwardView::clear() {
    removeFromParent();
}

} // namespace activities
