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
    void showBanner(std::int64_t round, Done done);
    void showEcho(std::int64_t round);
    /// The bar's number changes when the banner reaches it.
    void writeRound(std::int64_t round);
    gui::Ref<gui::Widget> addBanner(std::int64_t round, int z);
    engine::Action rise() const;
    float time(float seconds) const { return m_state.paced(seconds); }
    /// The panel that explains the field.
    gui::Ref<gui::Widget> showTipsInfo();

    engine::Node& m_hud;
    const BattleState& m_state;
    gui::Ref<gui::Widget> m_topWidget;
    EnergyRow m_left;
    EnergyRow m_right;
    gui::Ref<gui::Widget> m_fightTipsInfoView;
};

} // namespace battle
