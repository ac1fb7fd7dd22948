#pragma once

#include <optional>

#include "base/Connection.h"
#include "devserver/state.pb.h"
#include "protocol/cd.pb.h"
#include "protocol/gift.pb.h"
#include "protocol/member.pb.h"

namespace devserver {

class Cooldowns;
struct Context;
class Session;

/// What an account earns by staying and paying: six online-time gifts, each ready once its wait is over, and the
/// first top-up's reward. Their boxes join the account's reward boxes, where claims take them; this starts and ends
/// the waits and grants the first top-up.
class Bonuses {
public:
    static constexpr int kFirstOnlineGift = 9, kLastOnlineGift = 14;
    static constexpr int kVipGiftBase = 200; ///< And the VIP level: the ids of the VIP gifts.

    Bonuses(Context& context, Cooldowns& cooldowns);

    /// The seconds that the online gift of this number waits.
    static int waitOf(int gift);
    /// The award of the online gift of this number.
    static proto::award::LookAwardEntryGPB onlineAwardOf(int gift);

    /// A top-up of `money` in currency units: the diamonds, the total and the VIP level, and on the first one its
    /// reward.
    void topUp(Session& session, int money);

    /// Puts the online gifts and the first top-up's box among the account's reward boxes, once.
    void addBoxes(state::Account& account) const;
    proto::gift::BoxGPB* boxOf(state::Account& account, std::int64_t id) const;
    proto::gift::BoxGPB* onlineBox(state::Account& account, int gift) const;

private:
    void startWait(Session& session, const proto::member::CTSOnlineGift& request);
    void updateBox(Session& session, const proto::gift::CTSUpdateBox& request);

    /// 0 ready, 1 claimed, 2 waiting; 2 also for a gift that the account lacks.
    int onlineState(const state::Account& account, int gift) const;
    /// Starts the wait of a gift that has none, and tells the client its cooldown.
    void start(Session& session, int gift);
    /// The cooldown of the first gift not taken, if its wait has begun.
    std::optional<proto::cd::CdGPB> runningWait(const state::Account& account) const;
    std::optional<proto::cd::CdGPB> waitOf(const state::Account& account, int gift) const;

    Context& m_context;
    base::Connection m_onLogin;
};

} // namespace devserver
