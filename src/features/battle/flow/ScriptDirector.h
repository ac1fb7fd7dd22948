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
    void openRound(std::size_t index);
    void bossComeIn(std::size_t index);
    void playRound(std::size_t index);
    void end();

    tables::OpeningBattle m_script;
    Done m_onEnd;
};

} // namespace battle
