/*
 * Lays panels out in a row, each as large as the view, and keeps the offset on a multiple of its
 * width. Swipes and the wheel end in `scrollToPage`, which records the target and starts the
 * glide. The handler hears of it later, from `cameToRest`.
 */
#include "gui/PageView.h"

namespace gui {
namespace {

/// A swipe turns the page when it covers this share of the width, or ends at this speed.
constexpr float kTurnShare = 0.2f;
constexpr float kTurnSpeed = 300;

} // namespace

PageView::PageView(engine::Engine& engine, Size size) : ScrollView(engine, size, Direction::Horizontal) {}

std::unique_ptr<engine::Node> PageView::copy() const {
    return std::make_unique<PageView>(*this);
}

Ref<Panel> PageView::addPage() {
    const auto added = content()->add<Panel>();
    arrangePages();
    return added;
}

int PageView::pageCount() const {
    return static_cast<int>(content()->childCount());
}

Ref<Panel> PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? content()->children()[index].as<Panel>() : nullptr;
}

void PageView::scrollToPage(int index, float duration) {
    // Without pages the upper bound is -1, and the outer `max` still gives 0.
    m_current = std::max(0, std::min(index, pageCount() - 1));
    m_turning = true;
    setOffset({-m_current * size().width, 0}, duration);
}

void PageView::resized() {
    ScrollView::resized();
    arrangePages();
}

void PageView::arrangePages() {
    float x = 0;
    for (const auto& child : content()->children()) {
        child.as<Widget>()->setSize(size());
        child->setPosition(x, 0);
        x += size().width;
    }
    setContentSize({x, 0});
    // Comes after the new content size, since offsets are clamped to the range that size allows.
    setOffset({-m_current * size().width, 0});
}

bool PageView::wheelTurned(float notches) {
    if (!isScrollable()) return false;
    // A notch during a glide is swallowed, so one glide turns one page.
    if (!isScrolling() && notches != 0) scrollToPage(m_current + (notches > 0 ? -1 : 1));
    return true;
}

void PageView::released(Vec2 velocity) {
    const float pages = size().width > 0 ? -offset().x / size().width - m_current : 0;
    const bool flung = std::abs(velocity.x) > kTurnSpeed;
    // A fling against the drag cancels the turn.
    const bool flungBack = flung && (velocity.x > 0) == (pages > 0);
    const bool turns = !flungBack && (flung || std::abs(pages) > kTurnShare);
    scrollToPage(m_current + (!turns ? 0 : pages > 0 ? 1 : -1));
}

void PageView::cameToRest() {
    if (std::exchange(m_turning, false)) base::notify(*m_onPageShown, m_current);
}

} // namespace gui
