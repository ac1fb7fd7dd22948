#pragma once

#include "base/Signal.h"
#include "devserver/campaign/StageRun.h"
#include "protocol/transcode.pb.h"

namespace devserver {

class Battle;
class Battles;
class Session;

/// Serves the campaign: entering and exploring stages, their battles, boss rematches and sweeps.
class Campaign {
public:
    Campaign(Context& context, Battles& battles);

    /// A card has been beaten or turned over, and the client has been told.
    base::Signal<Session&, const StageRun&> cardResolved;
    /// A step has turned up a card, and the client has been told.
    base::Signal<Session&, const StageRun&> explored;
    /// A battle on a card of this kind has been won, other than a boss rematch.
    base::Signal<Session&, StageRun::Card> cardBeaten;

private:
    template <class Request, class Handler>
    void bind(proto::code::TransCode code, Handler handler);

    void sendSummary(Session& session, const proto::pve::CTSGetAllPve& request);
    void enter(Session& session, StageRun& run);
    void explore(Session& session, StageRun& run);
    void turnOver(Session& session, StageRun& run);
    void skip(Session& session, StageRun& run);
    void sweep(Session& session, StageRun& run, const proto::pve::CTSSweep& request);

    void showCardFoes(Session& session, StageRun& run);
    void attackCard(Session& session, StageRun& run);
    void showBoss(Session& session, StageRun& run);
    void attackBoss(Session& session, StageRun& run);
    void showFoes(Session& session, const StageRun& run, StageRun::Card card);
    void attack(Session& session, const StageRun& run, bool isRematch);
    void sendResult(Session& session, StageRun& run, bool won, bool isRematch);
    void requireRematch(StageRun& run);
    void resetRematches(Session& session, StageRun& run);
    /// Starts the count afresh on a new day.
    int rematchesLeft(StageRun& run);

    Context& m_context;
    Battles& m_battles;
};

} // namespace devserver
