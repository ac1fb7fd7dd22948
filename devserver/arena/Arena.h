#pragma once

#include <cstdint>
#include <set>

#include "base/Connection.h"
#include "devserver/state.pb.h"

namespace proto::pvp {
class CTSAttack;
class CTSGetOpponentGPB;
class CTSGetPvpInfo;
class CTSGetRankInfo;
class CTSGetRanks;
class CTSGetVideo;
class CTSGetVideos;
class CTSRefresh;
class CTSRefreshPvpInfo;
class OpponentInfo;
class STCGetPvpInfo;
} // namespace proto::pvp

namespace devserver {

struct Context;
class Cooldowns;
class Population;
class Session;

/// The ranked duels. Accounts and residents stand on one ladder of consecutive ranks; the residents come first, the
/// strongest on top, and an account joins on its first visit below everyone at least as strong as its arena formation,
/// so that the places above it are held by stronger players. Beating someone better swaps the places.
class Arena {
public:
    static constexpr int kChallengesADay = 10;
    static constexpr int kRefreshPrice = 10;
    static constexpr int kOpponents = 3;
    static constexpr int kRankingSize = 50;
    static constexpr int kVideosKept = 10;
    static constexpr int kReplaysKept = 200;
    static constexpr int kArenaFormation = 2;
    static constexpr int kArenaFunction = 26;

    Arena(Context& context, Population& population, Cooldowns& cooldowns);

    /// From 1; places the account by its strength when it has none.
    int rankOf(std::int64_t accountId);

private:
    /// Puts the account below every one on the ladder at least as strong; its place from 1.
    int join(std::int64_t accountId);
    /// A player who was told of no place, below the arena's level, is sent its summary once the level opens it.
    void tellWhenOpened(Session& session);
    void sendInfo(Session& session, const proto::pvp::CTSGetPvpInfo& request);
    void refresh(Session& session, const proto::pvp::CTSRefresh& request);
    void resetCount(Session& session, const proto::pvp::CTSRefreshPvpInfo& request);
    void showOpponent(Session& session, const proto::pvp::CTSGetOpponentGPB& request);
    void attack(Session& session, const proto::pvp::CTSAttack& request);
    void sendRanks(Session& session, const proto::pvp::CTSGetRanks& request);
    void sendRankInfo(Session& session, const proto::pvp::CTSGetRankInfo& request);
    void sendVideos(Session& session, const proto::pvp::CTSGetVideos& request);
    void sendVideo(Session& session, const proto::pvp::CTSGetVideo& request);

    google::protobuf::RepeatedField<std::int64_t>& ladder();
    /// Starts the day afresh when it has passed.
    state::ArenaRecord& recordOf(state::Account& account);
    int resetsLeft(state::Account& account);
    proto::pvp::STCGetPvpInfo infoOf(state::Account& account);
    /// Three places above the account's, or the nearest when it is near the top.
    void chooseOpponents(state::Account& account, bool shuffled);
    proto::pvp::OpponentInfo opponentInfo(std::int64_t accountId);
    /// The one of the offered opponents; refuses any other.
    state::Account& offered(state::Account& account, std::int64_t opponentId);
    int isMember(std::int64_t accountId);
    void keepVideo(state::Account& attacker, state::Account& defender, bool won, int rise,
                   const proto::battle::BattleGPB& battle, const proto::battle::STCBattleStep& steps);

    Context& m_context;
    Population& m_population;
    Cooldowns& m_cooldowns;
    /// The accounts last told that they have no place yet.
    std::set<std::int64_t> m_outside;
    base::Connection m_onHandled;
};

} // namespace devserver
