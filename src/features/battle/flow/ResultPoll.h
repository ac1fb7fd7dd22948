#pragma once

#include "engine/Action.h"
#include "features/battle/flow/Fight.h"

namespace battle {

/// Asks a silent server for the result, four times, and then gives up. It ends with the scene.
class ResultPoll {
public:
    ResultPoll(const Fight& fight, Done onGiveUp) : m_fight(fight), m_onGiveUp(std::move(onGiveUp)) {}

    /// Starts counting anew.
    void arm(float period);
    void cancel() { m_timer.stop(); }

private:
    void sendCTSBattleGetResult();

    Fight m_fight;
    Done m_onGiveUp;
    engine::ActionHandle m_timer;
    int m_sendNum = 0;
};

} // namespace battle
