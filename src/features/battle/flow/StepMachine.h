#pragma once

#include <deque>

#include "base/Connection.h"
#include "engine/Ref.h"
#include "features/battle/flow/Fight.h"
#include "features/battle/model/Step.h"

namespace battle {

class Attack;

/// Plays a list of steps one after another, with the round banners and the dialogues that belong before them.
class StepMachine {
public:
    explicit StepMachine(const Fight& fight) : m_fight(fight) {}

    /// Not while another list is playing. `onPlayed` comes at once for an empty list.
    void play(std::vector<Step> steps, Done onPlayed);
    bool isPlaying() const { return static_cast<bool>(m_onPlayed); }
    /// Drops the rest of the list for good; its `onPlayed` never comes.
    void stop();
    /// Enters a round, unless it is the present one. The banner is left to the caller, and the buffs do not count
    /// down: they do only when a round begins in the middle of a list.
    bool enterRound(int roundIndex);

    /// Called as each step begins to show.
    Done onStepShown;

    /// The attack on the field; empty between two steps.
    engine::Ref<Attack> attack() const { return m_attack; }

private:
    void runStep();
    void openRound();
    Done resume();
    void beginAtk();
    void defenseKillOver();
    void endStep();

    Fight m_fight;
    std::deque<Step> m_battleStepList; ///< Those that have not begun.
    bool m_isConditionChecked = false; ///< For the first of them.
    bool m_isFirstOfList = false;      ///< It waits a frame before it acts.
    base::Connection m_nextFrame;
    engine::Ref<Attack> m_attack;
    Done m_onPlayed;
};

} // namespace battle
