#pragma once

#include "base/Connection.h"
#include "devserver/Clock.h"
#include "devserver/state.pb.h"
#include "protocol/loginAward.pb.h"
#include "protocol/routineTask.pb.h"
#include "tables/Activity.h"

namespace devserver {

class Campaign;
struct Context;
class Session;

/// The daily activities that run today, their claims, and the monthly sign-in. The limited-time stage counts the
/// elite monsters beaten in the campaign through the month; the springs of life pour at noon and in the evening.
class Activities {
public:
    /// The hours, in the game's time zone, within which each spring pours: [first, last).
    struct Meal {
        int activityId;
        int boxId;
        int fromHour;
        int toHour;
    };
    static constexpr Meal kMeals[]{{11, 1101, 12, 14}, {12, 1201, 18, 20}};
    /// The routine activities that always run, beside the springs: recharge gifts, the store, the limited-time
    /// stage, the VIP daily gift and the growth fund.
    static constexpr int kRechargeGifts = 1, kStore = 2, kTimedChallenge = 6, kVipGift = 8, kGrowthFund = 9;
    static constexpr int kStaminaAMeal = 60;
    static constexpr int kFundPrice = 1000; ///< In diamonds.
    static constexpr int kFundVip = 2;

    Activities(Context& context, Campaign& campaign);

    /// Counts today as signed in, without an award: for an account that is made to try something else.
    static void signInToday(const Context& context, state::Account& account);

private:
    void listRunning(Session& session, const proto::routineTask::CTSGetAllRoutineTask& request);
    void claim(Session& session, const proto::routineTask::CTSReceiveRoutineAward& request);
    void buyFund(Session& session, const proto::routineTask::CTSPayGrowthFund& request);
    /// Once a day, from the gift's VIP level.
    void buyVipGift(Session& session, const tables::ActivityRow& row);
    /// The activity whose row has this award box; 0 for none.
    int activityOf(int boxId) const;
    /// The award box of a running activity's row, or a refusal.
    const tables::ActivityRow& rowOf(int activityId, int boxId) const;
    void tellSignIn(Session& session, const proto::loginAward::CTSGetLoginInfo& request);
    void signIn(Session& session, const proto::loginAward::CTSSingnIn& request);

    /// Brings the account's counts to this month and the sign-in dot to today.
    state::Activities& upToDate(state::Account& account);
    template <class Reply>
    Reply signInState(state::Account& account);
    bool isSignInOpen(const state::Activities& activities) const;
    const Meal* pouring(int activityId) const;
    int hourNow() const;
    int monthNow() const;
    int today() const;

    Context& m_context;
    base::Connection m_onLogin;
    base::Connection m_onBeaten;
};

} // namespace devserver
