#pragma once

#include "features/battle/hud/HudHost.h"
#include "gui/Widget.h"

namespace battle {

/// The buttons for auto play, the speed and, hidden in every battle, leaving.
class BottomBar {
public:
    BottomBar(engine::Node& hud, const HudHost& host);

    void showAutoBtn(bool show);

private:
    void onAuto();
    void fightSpeed();
    void initQuitFight();
    void showChoices();

    engine::Node& m_hud;
    const HudHost& m_host;
    gui::Ref<gui::Widget> m_bottonWidget;
    gui::Ref<gui::Widget> m_quitFightLayer;
    bool m_offersAuto;
};

} // namespace battle
