/*
 * Shows a clock that steps once a second while the label is running. Entering the stage starts the
 * ticks from the stored count and leaving it stops them, so time spent off the stage is not
 * counted.
 */
#include "core/ClockLabel.h"

#include "core/ClockText.h"
#include "engine/Engine.h"

namespace core {

ClockLabel::ClockLabel(engine::Engine& engine, std::string headText, int beginTime, bool countDown,
                       std::function<void()> countDownFun)
    : Label(engine, {}, {.size = 22, .align = engine::Align::Center}),
      m_headText(std::move(headText) + ' '),
      m_seconds(beginTime),
      m_step(countDown ? -1 : 1),
      m_countDownFun(std::move(countDownFun)) {
    setSize(400, 100);
    redraw();
    onEnter([this] { start(m_seconds); });
    onExit([this] { stop(); });
}

void ClockLabel::start(int seconds) {
    m_seconds = seconds;
    redraw();
    // Off the stage only the count is stored; entering starts the ticks from it.
    if (isRunning()) m_ticks = engine().scheduler().every(1, [this] { tick(); });
}

void ClockLabel::setIsShowHour(bool isShowHour) {
    m_isShowHour = isShowHour;
    redraw();
}

void ClockLabel::tick() {
    m_seconds += m_step;
    redraw();
    if (m_seconds != 0) return;
    // Stopped before the callback, so that the callback can start a new count without having it
    // cut off here.
    stop();
    if (m_countDownFun) m_countDownFun();
}

void ClockLabel::redraw() {
    replaceText(ClockText(m_isShowHour, m_seconds, {}, m_headText).view());
}

} // namespace core
