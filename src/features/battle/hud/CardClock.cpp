#include "features/battle/hud/CardClock.h"

#include "features/battle/hud/HudTags.h"
#include "gui/Gui.h"

namespace battle {
namespace {

// The arc of the pictures: its radius, half its width, the height of its crown and its slope at the ends.
constexpr float kRadius = 1700;
constexpr float kReach = 353;
constexpr float kCrown = 25;
constexpr float kSlope = 12;

} // namespace

CardClock::CardClock(engine::Node& hud)
    : m_ClockBG(gui::loadInto(hud, "newSource/clockPro.json")),
      m_bar(m_ClockBG->get<gui::Bar>(hud::kClockBar)),
      m_pointer(m_ClockBG->get(hud::kClockPointer)) {
    m_ClockBG->setZ(hud::kClockLayer);
    hide();
}

gui::Widget& CardClock::skipButton() const {
    return *m_ClockBG->get(hud::kSkipButton);
}

void CardClock::start() {
    m_ClockBG->setVisible(true);
    m_secondsLeft = SKILLCARD_WAIT_TIME;
    advance(0);
}

void CardClock::advance(float seconds) {
    m_secondsLeft = std::max(m_secondsLeft - seconds, 0.f);
    const float left = m_secondsLeft / SKILLCARD_WAIT_TIME;
    const float x = engine::mix(kReach, -kReach, left);
    m_pointer->setPosition(x, std::sqrt(kRadius * kRadius - x * x) - kRadius + kCrown);
    m_pointer->setRotation(engine::mix(kSlope, -kSlope, left));
    m_bar->setPercent(100 * left);
}

} // namespace battle
