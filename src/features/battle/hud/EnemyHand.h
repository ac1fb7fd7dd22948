#pragma once

#include "features/battle/Done.h"
#include "features/battle/hud/HudHost.h"
#include "gui/Widget.h"

namespace battle {

/// The enemy's card case: it counts the cards that are left and lists them all while it is held.
class EnemyHand {
public:
    EnemyHand(engine::Node& hud, const HudHost& host, gui::Widget& cardCase);

    /// Shows the cards in a row and flies them into the case. Returns the seconds that it will take.
    float comeOnStage_RightSkillCard();
    /// Shows a card leaving the case, turning face up over the side that it acts on and dissolving there.
    void present(const HandCard& card, Done done);

private:
    /// After `wait`, from the top left corner to its `place` in the row, and on into the case.
    void flyIntoCase(const gui::Ref<gui::Widget>& card, engine::Vec2 place, float wait);
    engine::Vec2 mouth() const;
    void showCount();
    /// The list of the enemy's cards; empty, after a toast, when there are none.
    gui::Ref<gui::Widget> showEnemySkillCard();
    void addRow(gui::Widget& list, const HandCard& card, int index);

    engine::Node& m_hud;
    const HudHost& m_host;
    gui::Widget& m_case;
    gui::Ref<gui::Widget> m_enemySkillCardTips;
};

} // namespace battle
