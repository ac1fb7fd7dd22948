#pragma once

#include <memory>

#include "features/battle/Setup.h"
#include "features/battle/flow/Director.h"
#include "features/battle/flow/ResultPoll.h"

namespace battle {

/// Leads a battle that the server computes: round by round with the player, all at once, or in spectated chunks.
/// Messages that come before the hands are dealt, or after the end, are ignored.
class Exchange : public Director {
public:
    Exchange(const Fight& fight, Setup setup);

    void leave() override;

    void socketUsefulCard(const proto::battle::STCUsefulCard& offer);
    void socketWait(const proto::battle::STCWait& wait);
    void socketBattleStep(const proto::battle::STCBattleStep& steps);
    void revSTCBattleGetResult(const proto::battle::STCBattleGetResult& reply);
    /// Plays the next spectated chunk, if there is one and nothing else is being played.
    void playSpectated();

private:
    enum class Phase { Intro, Fighting, AwaitingAward, Over };

    void begin() override;
    void noteWinner(const proto::battle::STCBattleStep& steps);
    void play(const proto::battle::STCBattleStep& steps);
    void listPlayed();
    /// Also the first round: a server that never answers is noticed by the poll.
    void askForRound();
    void halt(Phase phase);
    void finish();
    /// On the one-second ticker: false when the wait is over.
    bool awaitAward();
    void showResult();
    void giveUp();

    Setup m_setup;
    Phase m_phase = Phase::Intro;
    Camp m_winner = Camp::Other;
    int m_battleResultTime = 0; ///< Ticks of the award wait still to go, less one.
    ResultPoll m_poll;
    /// The award wait's tick holds this weakly: the game's teardown may end the ticker before the battle, so the
    /// battle never reaches into the ticker once it is gone, and a tick after the battle does nothing.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

/// The client is ready for the next round, or leaves an open offer to the server.
void sendReady(core::Context& context, bool isAuto);
void sendPass(core::Context& context);
/// `cell` counts both camps, from 1 to 18.
void sendUseCard(core::Context& context, UnitId card, std::optional<int> cell);

} // namespace battle
