#pragma once

#include <functional>

#include "gui/Widget.h"
#include "player/Records.h"

namespace proto::general {
class STCUpSkillLev;
}

namespace heroes {

class Heroes;

/// The skill panel of the hero detail, with the board over the detail on which a skill is raised one level or as far
/// as the gold and the hero's level allow.
class SkillPanel {
public:
    /// Loads the panel into the detail's panel container; the board, when it is first wanted, goes over `screen`.
    SkillPanel(Heroes& heroes, gui::Widget& container, gui::Widget& screen, std::function<player::Id()> shownHero);

    gui::Ref<gui::Widget> root() const { return m_panel; }
    /// The board, while it is shown.
    gui::Ref<gui::Widget> board() const;

    void initHeroInfoPanel(const player::PlayerGeneralCard& hero);
    void updateAllRedSpot(const player::PlayerGeneralCard& hero);
    /// After the record has taken the reply's level: the effect, the rows, the board and the dots.
    void revSTCUpSkillLev(const proto::general::STCUpSkillLev& reply, const player::PlayerGeneralCard& hero);
    void hideZDSkillUpBoard();

private:
    void initZDSkillUpBoard();
    void showBoard(int skillId);
    void showZDSkillUpBoard(const player::PlayerGeneralCard& hero);
    void showBDSkillUpBoard(const player::PlayerGeneralCard& hero, int skill);
    void raise(int skillId, bool isAuto);
    void RefreshBySkillList(const player::PlayerGeneralCard& hero);
    void playEffect(gui::Widget& target, gui::Vec2 offset);

    Heroes& m_heroes;
    gui::Widget& m_screen;
    std::function<player::Id()> m_shownHero;
    gui::Ref<gui::Widget> m_panel;
    gui::Ref<gui::Widget> ZDSkillUpBoard;
    int m_boardSkill = 0;
    bool isOneKeyUp = false;
};

} // namespace heroes
