#pragma once

#include "features/battle/flow/Director.h"
#include "tables/OpeningBattle.h"

namespace battle {

/// Plays a battle from a script, without the server and without a watchdog.
class ScriptDirector : public Director {
public:
    ScriptDirector(const Fight& fight, tables::OpeningBattle script, Done onEnd);

private:
    int openingDialogue() const override;
    void begin() override;
    void openFirstRound();
    void playRound(int number);
    void closeRound();
    /// A round after the first: the arrival of its boss, then its steps; the end when it has none.
    void openRound(int number);
    void end();

    tables::OpeningBattle m_script;
    Done m_onEnd;
};

} // namespace battle
