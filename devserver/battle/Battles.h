#pragma once

#include <cstdint>
#include <functional>

#include "devserver/battle/Battle.h"

namespace devserver {

struct Context;
class Session;

/// Plays each connection's battle with its client, round by round: against the server, or against another player
/// whose client sees the same battle from the other side.
class Battles {
public:
    /// Called right after the last round's steps have been sent: the mode pushes its result from here.
    using OnEnd = std::function<void(Session&, const Battle&)>;

    explicit Battles(Context& context);

    /// Replaces the session's battle, which then waits for the client to be ready. The record is for the mode's reply.
    const proto::battle::BattleGPB& begin(Session& session, Army player, Army enemy, OnEnd onEnd = {});
    /// Replaces the battles of both: the left one's client sees the returned record, the right one's the same with
    /// the sides swapped. A round is played once both have chosen; one who has gone plays by itself.
    const proto::battle::BattleGPB& beginDuel(Session& left, Session& right, Army leftArmy, Army rightArmy,
                                              OnEnd onEnd = {});
    /// The session's latest battle, over or not; null before its first.
    const Battle* of(Session& session) const;

    /// The record as the other side sees it.
    static proto::battle::BattleGPB swapped(const proto::battle::BattleGPB& record);

private:
    void ready(Session& session, const proto::battle::CTSReady& request);
    void useCard(Session& session, const proto::battle::CTSUseCard& request);
    void getResult(Session& session, const proto::battle::CTSBattleGetResult& request);
    void choose(Session& session, const CardChoice& choice);
    /// Plays the round once both sides have chosen, and says whether it has.
    bool settle(Session& session);

    Context& m_context;
};

} // namespace devserver
