#pragma once

#include "devserver/state.pb.h"

namespace proto::expedition {
class CTSAttack;
}
namespace proto::undertown {
class CTSChallenge;
class CTSGetBox;
class CTSGetInfo;
class CTSGetMonster;
class CTSGetRankInfo;
class CTSRank;
class CTSReset;
class CTSShowBox;
class CTSShowSweep;
class CTSSweep;
class STCGetInfo;
} // namespace proto::undertown

namespace devserver {

struct Context;
struct Army;
class Battle;
class Battles;
class Population;
class Session;

/// The floor tower: one monster a floor, fought round by round with the campaign's formation. A defeat ends the run
/// until a reset; every fifth floor leaves a chest; a record of ten floors lets a VIP jump down again at a price.
class Tower {
public:
    static constexpr int kResetsADay = 2;
    static constexpr int kResetPrice = 20; ///< Diamonds, after the free first one.
    static constexpr int kBoxEvery = 5;
    static constexpr int kSweepFrom = 10;
    static constexpr int kSweepVipGrade = 1;
    static constexpr int kSweepPricePerFloor = 2000; ///< Gold coins.
    static constexpr int kRankingSize = 20;

    Tower(Context& context, Battles& battles, Population& population);

    /// What clearing a floor earns: at most four items.
    static proto::award::AwardEntryGPB awardOf(int floor);
    static std::string_view figureOf(int floor);

private:
    void sendInfo(Session& session, const proto::undertown::CTSGetInfo& request);
    void sendMonsters(Session& session, const proto::undertown::CTSGetMonster& request);
    void challenge(Session& session, const proto::undertown::CTSChallenge& request);
    void attack(Session& session, const proto::expedition::CTSAttack& request);
    void reset(Session& session, const proto::undertown::CTSReset& request);
    void showBox(Session& session, const proto::undertown::CTSShowBox& request);
    void claimBox(Session& session, const proto::undertown::CTSGetBox& request);
    void showSweep(Session& session, const proto::undertown::CTSShowSweep& request);
    void sweep(Session& session, const proto::undertown::CTSSweep& request);
    void sendRanks(Session& session, const proto::undertown::CTSRank& request);
    void sendRankInfo(Session& session, const proto::undertown::CTSGetRankInfo& request);

    void finish(Session& session, const Battle& battle);
    state::Tower& recordOf(state::Account& account);
    proto::undertown::STCGetInfo infoOf(state::Account& account);
    int resetPrice(state::Account& account);
    Army guardOf(int floor) const;

    Context& m_context;
    Battles& m_battles;
    Population& m_population;
};

} // namespace devserver
