#pragma once

#include "devserver/state.pb.h"

namespace proto::trial {
class CTSAttack;
class CTSBattleInfo;
class CTSGetInfo;
class TrialGPB;
} // namespace proto::trial

namespace tables {
struct HeroTrial;
}

namespace devserver {

struct Army;
struct Context;
class Battle;
class Battles;
class Cooldowns;
class Session;

/// The three hero trials, each open on its own days: six difficulties that levels unlock, a few attempts a day and a
/// wait after each. A battle costs stamina and is fought round by round with the trial's own formation.
class Trials {
public:
    Trials(Context& context, Battles& battles, Cooldowns& cooldowns);

    /// 1 on the trial's days; by the days since the epoch, which began on a Thursday.
    static int stateOn(int trialType, int day);

private:
    void sendInfo(Session& session, const proto::trial::CTSGetInfo& request);
    void showFoes(Session& session, const proto::trial::CTSBattleInfo& request);
    void attack(Session& session, const proto::trial::CTSAttack& request);
    void finish(Session& session, const Battle& battle, int trialType, int difficulty);

    proto::trial::TrialGPB recordOf(state::Account& account, int trialType);
    /// Refuses an unknown trial or difficulty and one above the player's level.
    const tables::HeroTrial& rowOf(const state::Account& account, int trialType, int difficulty) const;
    Army foesOf(const state::Account& account, int trialType, int difficulty) const;

    Context& m_context;
    Battles& m_battles;
    Cooldowns& m_cooldowns;
};

} // namespace devserver
