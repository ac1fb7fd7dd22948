#pragma once

#include <set>

#include "base/Connection.h"
#include "devserver/state.pb.h"
#include "protocol/gift.pb.h"
#include "protocol/member.pb.h"
#include "protocol/task.pb.h"

namespace tables {
struct Achievement;
}

namespace devserver {

struct Context;
class Session;

/// The rewards an account keeps outside the activities screen: the day's activities and the points they give, the six
/// tiers of the activity gift level, the VIP gifts, the achievements, the reward boxes and the daily stamina gift.
/// Everything it gives goes out as an award push.
class Rewards {
public:
    /// One of the day's activities: the request that counts it, how often it is wanted and the points it gives.
    struct Daily {
        int id;
        int code;
        int count;
        int value;
        const char* note;
    };
    static const Daily kDailies[11];
    static constexpr int kStaminaGift = 60;
    static constexpr int kVipLevels = 10;

    explicit Rewards(Context& context);

    /// Adds a box to the account's list, giving it an id, and returns it.
    static proto::gift::BoxGPB& addBox(Context& context, state::Account& account, proto::gift::BoxGPB box);
    /// The account's rewards, with the day's counts begun anew on a new day.
    static state::Rewards& upToDate(const Context& context, state::Account& account);

private:
    void sendActives(Session& session, const proto::gift::CTSGetActives& request);
    void raiseGiftLevel(Session& session, const proto::member::CTSUpActiveGiftLevel& request);
    void sendGifts(Session& session, const proto::gift::CTSGetGiftInfo& request);
    void fetchGift(Session& session, const proto::gift::CTSFetchGift& request);
    void sendTasks(Session& session, const proto::task::CTSGetAllTask& request);
    void claimTask(Session& session, const proto::task::CTSGetTaskAward& request);
    void sendBoxes(Session& session, const proto::gift::CTSGetBoxAll& request);
    void claimBox(Session& session, const proto::gift::CTSGetBox& request);
    void claimStamina(Session& session, const proto::gift::CTSGetStaminaAward& request);

    /// Counts a request that is one of the day's activities; a tier it reaches is pushed as claimable.
    void count(Session& session, int code);
    /// Pushes what has changed of the achievements since the client was last told.
    void followAchievements(Session& session);

    int activityValue(const state::Rewards& rewards) const;
    std::vector<proto::gift::GiftGPB> tiers(const state::Account& account) const;
    std::vector<proto::gift::GiftGPB> vipGifts(const state::Account& account) const;
    proto::task::TaskGPB task(const state::Account& account, int type) const;
    /// How far the account has come in a kind of achievement, for the tier of that record; -1 for a kind that this
    /// server does not count.
    int progress(const state::Account& account, int type, const tables::Achievement& record) const;
    int today() const;

    Context& m_context;
    /// The accounts whose client has asked for its achievements or tiers in this login, and so hears of their changes.
    std::set<std::int64_t> m_following;
    base::Connection m_onLogin;
    base::Connection m_onHandled;
    base::Connection m_onTick;
};

} // namespace devserver
