#pragma once

#include "base/Connection.h"
#include "devserver/state.pb.h"
#include "protocol/openServiceActivities.pb.h"

namespace devserver {

struct Context;
class Session;

/// The launch activities of an account's first week: seven days of welfare, whose goals it counts and whose goods
/// it sells, the level and arena races, the launch top-up and the power surge. Claims are granted by award pushes.
class Launch {
public:
    static constexpr int kDays = 7;
    static constexpr int kGoalTemplate = 3, kShopTemplate = 1;

    explicit Launch(Context& context);

    /// The welfare as the account stands now.
    proto::openServiceActivities::SevenDayInfo welfareOf(state::Account& account) const;

private:
    void sendWelfare(Session& session, const proto::openServiceActivities::CTSGetOpenServerWelfareMES& request);
    void claimWelfare(Session& session, const proto::openServiceActivities::CTSGetAward& request);
    void sendRunning(Session& session, const proto::openServiceActivities::CTSOServiceActivity& request);
    void sendProgress(Session& session, const proto::openServiceActivities::CTSMemberJoinMes& request);
    void claimActivity(Session& session, const proto::openServiceActivities::CTSGetActivityItem& request);

    /// Tells the client of the goals that changed state since it was last told.
    void followGoals(Session& session);
    state::Launch& upToDate(state::Account& account) const;
    int today() const;
    std::int64_t startOf(const state::Launch& launch) const;
    std::int64_t endOf(const state::Launch& launch) const;

    Context& m_context;
    base::Connection m_onLogin;
    base::Connection m_onHandled;
};

} // namespace devserver
