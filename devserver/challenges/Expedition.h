#pragma once

#include "devserver/state.pb.h"

namespace proto::expedition {
class CTSAttack;
class CTSGetAward;
class CTSGetInfo;
class CTSGetNpcInfo;
class CTSGo;
class CTSRefresh;
class STCGetInfo;
} // namespace proto::expedition

namespace devserver {

struct Army;
struct Context;
class Battle;
class Battles;
class Session;

/// The expedition: thirty steps, every second one an enemy band, fought round by round with the expedition's own
/// formation. Heroes and enemies keep their wounds and rage from one battle to the next; a fallen hero may not fight
/// again until the march begins anew, which heals everyone. A chest waits once a day.
class Expedition {
public:
    static constexpr int kSteps = 30;
    static constexpr int kRefreshesADay = 2;
    static constexpr int kFormation = 3;

    Expedition(Context& context, Battles& battles);

    /// The band that waits at a step, before any wounds; `strength` scales its monsters.
    static Army bandAt(int step, int playerLevel, double strength);

private:
    void sendInfo(Session& session, const proto::expedition::CTSGetInfo& request);
    void go(Session& session, const proto::expedition::CTSGo& request);
    void showBand(Session& session, const proto::expedition::CTSGetNpcInfo& request);
    void attack(Session& session, const proto::expedition::CTSAttack& request);
    void claimChest(Session& session, const proto::expedition::CTSGetAward& request);
    void refresh(Session& session, const proto::expedition::CTSRefresh& request);
    void finish(Session& session, const Battle& battle);

    state::Expedition& recordOf(state::Account& account);
    proto::expedition::STCGetInfo infoOf(state::Account& account);
    /// The waiting band as its wounds leave it.
    Army woundedBand(state::Account& account);
    /// The bands grow from a fifth of the formation's strength to a little more than all of it.
    double strengthAt(state::Account& account, int step) const;

    Context& m_context;
    Battles& m_battles;
};

} // namespace devserver
