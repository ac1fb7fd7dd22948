#pragma once

#include "features/battle/Done.h"
#include "features/battle/hud/EnergyRow.h"
#include "features/battle/model/BattleState.h"

namespace battle {

/// The names, the energy and the round, and the button that explains the field while it is held.
class TopBar {
public:
    TopBar(engine::Node& hud, const BattleState& state);

    gui::Widget& topWidget() const { return *m_topWidget; }

    void initShowE();
    /// Announces the state's round in the middle of the field, from where the number flies into the bar.
    void updateRoundLabel(Done done);

private:
    gui::Ref<gui::Widget> addBanner(std::int64_t round);

    const BattleState& m_state;
    gui::Ref<gui::Widget> m_topWidget;
    EnergyRow m_left;
    EnergyRow m_right;
    gui::Ref<gui::Widget> m_fightTipsInfoView;
};

} // namespace battle
