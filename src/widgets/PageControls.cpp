/*
 * Adds arrows and dots to a pager and turns taps on them into page requests. A tap only calls
 * m_turnTo; the pager decides whether to turn and then calls show, which stores the page and
 * updates the dots and arrows. setPageCount must come before show, because show takes the page
 * count from the dots.
 */
#include "widgets/PageControls.h"

#include "engine/Actions.h"
#include "gui/Layout.h"

namespace widgets {
namespace {

namespace act = engine::act;

constexpr float kDotsBelow = 25;
constexpr float kDotStep = 30;
constexpr float kBlinkTime = 1;
constexpr int kControlsZ = 9999;

/// Fades out where it stands, then sways outward while fading in and back inward while fading out, forever.
void blink(gui::Widget& arrow, float outward) {
    const auto glide = [](float distance, int opacity) {
        return act::parallel(act::moveBy(kBlinkTime, {distance, 0}), act::fadeTo(kBlinkTime, opacity));
    };
    // Without this, a second call would run two blinks on one arrow at once.
    arrow.stopAllActions();
    arrow.setOpacity(255);
    arrow.run(act::sequence(act::fadeTo(kBlinkTime, 0),
                            act::forever(act::sequence(glide(outward, 255), glide(-outward, 0)))));
}

} // namespace

PageControls::PageControls(gui::Widget& pager, gui::Size size, Arrows arrows, std::function<void(int)> turnTo)
    : m_pager(&pager), m_arrows(arrows), m_turnTo(std::move(turnTo)), m_dotRow(pager.add<gui::Widget>()) {
    // addArrow reads the pager's size, so it must be set first.
    pager.setSize(size);
    m_left = addArrow("button.previous", -1);
    m_right = addArrow("button.next", 1);
    m_dotRow->setPosition(0, -size.height / 2 - kDotsBelow);
    m_dotRow->setZ(kControlsZ);
    showBtnEff();
}

// `step` is both the side and the page change: with a width of 600 and a gap of 20, -1 puts the
// arrow at -320.
gui::Ref<gui::Widget> PageControls::addArrow(std::string_view style, int step) {
    const auto arrow = gui::styled(m_pager->engine(), style);
    m_pager->addChild(arrow, kControlsZ);
    arrow->setPosition(step * (m_pager->size().width / 2 + m_arrows.gap), 0);
    arrow->onTap([this, pager = m_pager, step] {
        // An arrow moved into another layout can outlive the pager and this object with it, so the
        // handle is tested before any member is used.
        if (pager) m_turnTo(m_page + step);
    });
    // Blinking from the start, but of no use until the first page is shown.
    arrow->setTouchable(false);
    return arrow;
}

void PageControls::setPageCount(int count) {
    m_dotRow->removeAllChildren();
    m_dots.clear();
    for (int page = 0; page < count; ++page) {
        const auto dot = gui::styled(m_dotRow->engine(), "pageDot").as<gui::CheckBox>();
        m_dotRow->addChild(dot);
        dot->setName(std::to_string(page + 1));
        // Centres the row on its origin: four dots stand at -45, -15, 15 and 45.
        dot->setPosition(kDotStep * (page - (count - 1) / 2.f), 0);
        dot->onToggle([this, pager = m_pager, page](bool) {
            if (!pager) return;
            // The tap has already changed the dot's tick. This restores the ticks of the current
            // page, which stay right if the pager ignores the request.
            show(m_page);
            m_turnTo(page);
        });
        m_dots.push_back(dot);
    }
}

void PageControls::show(int page) {
    m_page = page;
    const int count = static_cast<int>(m_dots.size());
    for (int index = 0; index < count; ++index) m_dots[index]->setSelected(index == page);
    // Page -1 of three ticks no dot and shows only the right arrow, which then asks for page 0.
    // Without pages both arrows are hidden.
    const bool hasPrevious = count > 0 && page > 0, hasNext = page + 1 < count;
    m_left->setVisible(hasPrevious);
    m_left->setTouchable(hasPrevious);
    m_right->setVisible(hasNext);
    m_right->setTouchable(hasNext);
}

void PageControls::showBtnEff() {
    blink(*m_left, -m_arrows.sway);
    blink(*m_right, m_arrows.sway);
}

} // namespace widgets
