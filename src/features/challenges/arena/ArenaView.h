#pragma once

#include <string>

#include "base/Connection.h"
#include "gui/Label.h"
#include "gui/Root.h"

namespace prebattle {
class Prebattle;
}

namespace challenges {

class Arena;

/// The arena screen, on a scene of its own: the player's defence, the opponents and the gates before a challenge.
class ArenaView : public gui::Root {
public:
    ArenaView(engine::Engine& engine, Arena& arena, prebattle::Prebattle& prebattle);

    void fullMyGeneralList();
    void fullOPP();
    void fullMyInfo();
    /// The cooldown strip and what the refresh button says, with the countdown while the cooldown blocks.
    void fullCD();
    void updateRedSpot();

    /// Each opens a prompt and is true when it blocks.
    bool reset();
    bool clearCd();

protected:
    void entered() override;
    void exited() override;

private:
    void bindButtons();
    void changeOpp();
    void openStore();
    void OppAttack(int index);
    void tick();
    void showCountdown();

    Arena& m_arena;
    prebattle::Prebattle& m_prebattle;
    double m_cd = 0;
    base::Connection m_countdown;
    /// Held, with the text after it, so that the countdown ticks without a search or a new text.
    gui::Ref<gui::Label> m_cooldownTime;
    std::string m_after;
    gui::Ref<gui::Widget> m_storeBadge;
};

} // namespace challenges
