#pragma once

#include "gui/Widget.h"
#include "player/Records.h"

namespace gui {
class Bar;
}

namespace heroes {

class Heroes;

/// The panel of the hero detail on which potions are fed to the hero shown, one by one or with the one-key feed.
class LevelUpPanel {
public:
    /// Loads the panel into the detail's panel container.
    LevelUpPanel(Heroes& heroes, gui::Widget& container);

    gui::Ref<gui::Widget> root() const { return m_panel; }

    /// Everything, for another hero.
    void initHeroStrengthenPanel(const player::PlayerGeneralCard& hero);
    /// The attributes and the levels.
    void refreshHeroStrengthenPanel(const player::PlayerGeneralCard& hero);
    void refreshExpBottle(const player::PlayerGeneralCard& hero);
    void refreshExpBar(const player::PlayerGeneralCard& hero);
    /// After a feed: the bar runs from where `before` stood to where `after` stands.
    void runExpBar(const player::PlayerGeneralCard& before, const player::PlayerGeneralCard& after);

private:
    void expBottleClick(int kind, const player::PlayerGeneralCard& hero);
    void sendUPExp(const player::PlayerGeneralCard& hero);

    Heroes& m_heroes;
    gui::Ref<gui::Widget> m_panel;
    gui::Ref<gui::Bar> expProgress;
    int curSelectExpId = 0;
};

} // namespace heroes
