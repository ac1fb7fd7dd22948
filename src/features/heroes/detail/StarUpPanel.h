#pragma once

#include "gui/Widget.h"
#include "player/Records.h"

namespace heroes {

class Heroes;

/// The star-up panel of the hero detail: the bonus of every star, what the next one asks for, and the button.
class StarUpPanel {
public:
    /// Loads the panel into the detail's panel container.
    StarUpPanel(Heroes& heroes, gui::Widget& container);

    gui::Ref<gui::Widget> root() const { return m_panel; }
    void initHeroInfoUpStarhenPanel(const player::PlayerGeneralCard& hero);
    /// The next drawing shows the bonuses of the star just reached turning green.
    void showStarReached() { isShowStarText = true; }

private:
    void drawBonuses(const player::PlayerGeneralCard& hero);
    void drawRequirements(const player::PlayerGeneralCard& hero);

    Heroes& m_heroes;
    gui::Ref<gui::Widget> m_panel;
    bool isShowStarText = false;
};

} // namespace heroes
