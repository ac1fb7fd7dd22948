#pragma once

#include <optional>

#include "devserver/state.pb.h"

namespace proto::worldBoss {
class CTSAttack;
class CTSClearCD;
class CTSGetBoss;
class CTSGetLineup;
class CTSIncHarm;
} // namespace proto::worldBoss

namespace devserver {

struct Army;
struct Context;
class Population;
class Session;

/// The boss that all players from level 30 fight together, twice a day for half an hour or until it falls. Each
/// attack is a whole battle against it; what it loses counts for the ranking, and a boost bought with diamonds or
/// gold makes it lose more. After each attack the player waits five minutes, which ten diamonds cut short.
class WorldBoss {
public:
    static constexpr int kLevel = 30;
    static constexpr int kStartHours[]{12, 20};
    static constexpr int kMinutes = 30;
    static constexpr int kMaxIncHarm = 100;
    static constexpr int kWaitSeconds = 300;
    static constexpr int kClearPrice = 10; ///< Diamonds, however long the wait.

    WorldBoss(Context& context, Population& population);

    /// Whether a player of that level can fight a boss now: an event runs and its boss stands.
    static bool isUpFor(const Context& context, int level);

private:
    void sendBoss(Session& session, const proto::worldBoss::CTSGetBoss& request);
    void boost(Session& session, const proto::worldBoss::CTSIncHarm& request);
    void showBoss(Session& session, const proto::worldBoss::CTSGetLineup& request);
    void attack(Session& session, const proto::worldBoss::CTSAttack& request);
    void clearWait(Session& session, const proto::worldBoss::CTSClearCD& request);

    /// The event that runs now, begun afresh when it is new; none once the boss has fallen.
    state::BossEvent* running();
    /// Refuses when no event runs or the player is below its level.
    state::BossEvent& require(const state::Account& account);
    state::BossFighter& fighterOf(state::Account& account, const state::BossEvent& event);
    Army bossArmy(const state::BossEvent& event) const;
    std::int64_t msToWait(const state::Account& account) const;

    Context& m_context;
    Population& m_population;
};

} // namespace devserver
