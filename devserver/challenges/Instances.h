#pragma once

#include "devserver/state.pb.h"

namespace proto::activeEctype {
class ActiveEctypeGPB;
class CTSAttack;
class CTSBattleInfo;
class CTSGetInfo;
} // namespace proto::activeEctype

namespace devserver {

struct Army;
struct Context;
class Battle;
class Battles;
class Cooldowns;
class Session;

/// The two activity instances, open every day: six difficulties that levels unlock, a few attempts a day, and a wait
/// after each. A battle costs stamina and is fought round by round with the instances' formation.
class Instances {
public:
    static constexpr int kAttemptsADay = 3;
    static constexpr int kStamina = 6;
    static constexpr int kFormation = 4;

    Instances(Context& context, Battles& battles, Cooldowns& cooldowns);

private:
    void sendInfo(Session& session, const proto::activeEctype::CTSGetInfo& request);
    void showFoes(Session& session, const proto::activeEctype::CTSBattleInfo& request);
    void attack(Session& session, const proto::activeEctype::CTSAttack& request);
    void finish(Session& session, const Battle& battle, int id, int difficulty);

    proto::activeEctype::ActiveEctypeGPB recordOf(state::Account& account, int id);
    /// Refuses an unknown instance or difficulty and one above the player's level.
    Army foesOf(const state::Account& account, int id, int difficulty) const;
    static int cooldownOf(int id);

    Context& m_context;
    Battles& m_battles;
    Cooldowns& m_cooldowns;
};

} // namespace devserver
