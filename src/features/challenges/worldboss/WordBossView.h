#pragma once

#include <string>

#include "widgets/Popup.h"

namespace gui {
class Label;
}

namespace challenges {

class WorldBoss;

/// The world boss's screen over the running scene. It draws what `WorldBoss` holds.
class WordBossView : public widgets::Popup {
public:
    WordBossView(engine::Engine& engine, WorldBoss& boss);

    /// Everything from the boss last received.
    void update();
    void showBoost();
    /// The wait and its caption while it is counted; both empty otherwise.
    void showCooldown();

protected:
    void exited() override;

private:
    void bindButtons();
    void showRanking();
    void showFigure();
    void showAwards();

    WorldBoss& m_boss;
    gui::Ref<gui::Label> m_cooldown;
    gui::Ref<gui::Widget> m_caption;
    std::string m_pic; ///< Of the figure shown.
};

} // namespace challenges
