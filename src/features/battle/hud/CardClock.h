#pragma once

#include "gui/Bar.h"

namespace battle {

/// The fuse that burns along the hand while a card offer is open, and its skip button.
class CardClock {
public:
    static constexpr float SKILLCARD_WAIT_TIME = 6;

    explicit CardClock(engine::Node& hud);

    gui::Widget& skipButton() const;
    bool isRunning() const { return m_ClockBG->isVisible(); }
    bool hasRunOut() const { return m_secondsLeft <= 0; }

    void start();
    void advance(float seconds);
    void hide() { m_ClockBG->setVisible(false); }

private:
    gui::Ref<gui::Widget> m_ClockBG;
    gui::Ref<gui::Bar> m_bar;
    gui::Ref<gui::Widget> m_pointer;
    float m_secondsLeft = 0;
};

} // namespace battle
