#pragma once

#include "base/Connection.h"
#include "gui/Label.h"

namespace core {

/// A heading and a clock that counts by itself, up or down, while it is on the stage.
class ClockLabel : public gui::Label {
public:
    /// `countDownFun` is called when the count reaches 0, where it stops.
    ClockLabel(engine::Engine& engine, std::string headText, int beginTime, bool countDown,
               std::function<void()> countDownFun = {});

    void start(int seconds);
    void stop() { m_ticks.disconnect(); }
    void setIsShowHour(bool isShowHour);
    int clockTime() const { return m_seconds; }

private:
    void tick();
    void redraw();

    std::string m_headText; ///< With the space before the clock.
    int m_seconds;
    int m_step;
    bool m_isShowHour = true;
    std::function<void()> m_countDownFun;
    base::Connection m_ticks;
};

} // namespace core
