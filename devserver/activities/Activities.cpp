#include "devserver/activities/Activities.h"

#include <algorithm>
#include <chrono>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "devserver/campaign/Campaign.h"
#include "protocol/functionType.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Activity.h"
#include "tables/SignInMonth.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::routineTask;
using namespace proto::loginAward;
namespace code = proto::code;
using proto::error::ExceptionType;

/// The game's days, months and meal times are those of its servers, eight hours east of UTC.
constexpr std::chrono::hours kZone{8};

std::chrono::local_days localDay(Time time) {
    return std::chrono::floor<std::chrono::days>(std::chrono::local_time<std::chrono::milliseconds>(
        time.time_since_epoch() + std::chrono::duration_cast<std::chrono::milliseconds>(kZone)));
}

std::int64_t millisecondsOf(std::chrono::local_days day) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(day.time_since_epoch() - kZone).count();
}

int monthOf(Time time) {
    const std::chrono::year_month_day date{localDay(time)};
    return static_cast<int>(date.year()) * 100 + static_cast<int>(static_cast<unsigned>(date.month()));
}

int dayNumberOf(Time time) {
    return static_cast<int>(localDay(time).time_since_epoch().count());
}

} // namespace

void Activities::signInToday(const Context& context, state::Account& account) {
    state::Activities& activities = *account.mutable_activities();
    activities.set_signinmonth(monthOf(context.now()));
    activities.set_lastsigninday(dayNumberOf(context.now()));
}

Activities::Activities(Context& context, Campaign& campaign)
    : m_context(context),
      m_onLogin(context.loggingIn.connect([this](Session& session) { upToDate(session.account()); })),
      m_onBeaten(campaign.cardBeaten.connect([this](Session& session, StageRun::Card card) {
          if (card != proto::pve::ELITEMONSTER) return;
          state::Activities& activities = upToDate(session.account());
          activities.set_elitekills(activities.elitekills() + 1);
      })) {
    context.socket.bind(code::ROUTINETASK_GETALL, this, &Activities::listRunning);
    context.socket.bind(code::ROUTINETASK_RECAWARD, this, &Activities::claim);
    context.socket.bind(code::LOGIN_AWARD_GET_INFO, this, &Activities::tellSignIn);
    context.socket.bind(code::LOGIN_SIGN_IN, this, &Activities::signIn);
}

state::Activities& Activities::upToDate(state::Account& account) {
    state::Activities& activities = *account.mutable_activities();
    const int month = monthNow();
    if (activities.signinmonth() != month) {
        activities.set_signinmonth(month);
        activities.set_signincount(0);
    }
    if (activities.period() != month) {
        activities.set_period(month);
        activities.set_elitekills(0);
        activities.clear_claims();
    }
    auto& dots = *account.mutable_member()->mutable_refreshfunction();
    const auto lit = std::ranges::find(dots, proto::functionType::SIGN_IN);
    if (isSignInOpen(activities) && lit == dots.end()) dots.Add(proto::functionType::SIGN_IN);
    if (!isSignInOpen(activities) && lit != dots.end()) dots.erase(lit);
    return activities;
}

bool Activities::isSignInOpen(const state::Activities& activities) const {
    const auto* calendar = m_context.tables.getRegistrationDataByTime(activities.signinmonth());
    const int days = calendar ? static_cast<int>(calendar->days.size()) : 0;
    return activities.lastsigninday() != today() && activities.signincount() < days;
}

void Activities::listRunning(Session& session, const CTSGetAllRoutineTask&) {
    state::Activities& activities = upToDate(session.account());
    STCGetAllRoutineTask reply;
    const auto first = localDay(m_context.now());
    const std::chrono::year_month_day date{first};
    const std::chrono::local_days monthStart{date.year() / date.month() / 1};
    const std::chrono::local_days nextMonth{(date.year() / date.month() + std::chrono::months{1}) / 1};

    RoutineTaskInfo& challenge = *reply.add_activitys();
    challenge.set_activityid(kTimedChallenge);
    challenge.set_starttime(millisecondsOf(monthStart));
    challenge.set_endtime(millisecondsOf(nextMonth) - 1);
    MemberRoutineConfition& kills = *reply.add_conditions();
    kills.set_activityid(kTimedChallenge);
    kills.set_conditiontype(Elite_Kill);
    kills.set_finishtimes(activities.elitekills());
    for (const auto& [box, times] : activities.claims()) {
        MemberRoutineRecAward& claimed = *reply.add_receiveinfos();
        claimed.set_activityid(kTimedChallenge);
        claimed.set_awardboxid(box);
        claimed.set_receivetimes(times);
    }

    for (const Meal& meal : kMeals) {
        if (!pouring(meal.activityId)) continue;
        RoutineTaskInfo& spring = *reply.add_activitys();
        spring.set_activityid(meal.activityId);
        spring.set_starttime(millisecondsOf(first) + meal.fromHour * 3'600'000LL);
        spring.set_endtime(millisecondsOf(first) + meal.toHour * 3'600'000LL - 1);
        const auto drunk = activities.drunkon().find(meal.boxId);
        if (drunk == activities.drunkon().end() || drunk->second != today()) continue;
        MemberRoutineRecAward& meal_ = *reply.add_receiveinfos();
        meal_.set_activityid(meal.activityId);
        meal_.set_awardboxid(meal.boxId);
        meal_.set_receivetimes(1);
    }
    session.reply(reply);
}

void Activities::claim(Session& session, const CTSReceiveRoutineAward& request) {
    state::Account& account = session.account();
    state::Activities& activities = upToDate(account);
    Grant grant(m_context, account);
    if (const Meal* meal = pouring(request.activityid())) {
        require(request.awardboxid() == meal->boxId, ExceptionType::ROUTINE_AWARDBOX_NOTEXIST);
        const auto drunk = activities.drunkon().find(meal->boxId);
        require(drunk == activities.drunkon().end() || drunk->second != today(), ExceptionType::ROUTINE_CANNOT_GETMORE);
        (*activities.mutable_drunkon())[meal->boxId] = today();
        grant.add(proto::award::ATTACK_TOKEN, kStaminaAMeal);
    } else {
        require(request.activityid() == kTimedChallenge, ExceptionType::ROUTINE_NOTGOING_OR_NOTEXIST);
        const tables::Activity* challenge = m_context.tables.huodongConfig().find(tables::Activity::kTimedChallenge);
        require(challenge, ExceptionType::ROUTINE_NOTGOING_OR_NOTEXIST);
        const auto row = std::ranges::find(challenge->rows, request.awardboxid(), &tables::ActivityRow::awardBoxID);
        require(row != challenge->rows.end(), ExceptionType::ROUTINE_AWARDBOX_NOTEXIST);
        require(!activities.claims().contains(row->awardBoxID), ExceptionType::ROUTINE_CANNOT_GETMORE);
        require(activities.elitekills() >= row->conditionCount, ExceptionType::ROUTINE_CONDITIONS_NOTENOUGH);
        (*activities.mutable_claims())[row->awardBoxID] = 1;
        for (const tables::Award& award : row->item) grant.add(award);
    }
    grant.push(session);
    STCReceiveRoutineAward reply;
    reply.set_success(true);
    session.reply(reply);
}

template <class Reply>
Reply Activities::signInState(state::Account& account) {
    const state::Activities& activities = upToDate(account);
    Reply reply;
    reply.set_count(activities.signincount());
    reply.set_ym(activities.signinmonth());
    reply.set_issignin(isSignInOpen(activities));
    return reply;
}

void Activities::tellSignIn(Session& session, const CTSGetLoginInfo&) {
    session.reply(signInState<STCGetLoginInfo>(session.account()));
}

void Activities::signIn(Session& session, const CTSSingnIn&) {
    state::Account& account = session.account();
    state::Activities& activities = upToDate(account);
    require(isSignInOpen(activities), ExceptionType::LOGIN_AWARD_ONT_HAS_COUNT);
    const tables::SignInDay& day =
        m_context.tables.getRegistrationDataByTime(activities.signinmonth())->days.at(activities.signincount());
    tables::Award award = day.award;
    if (day.vip != 0 && account.member().vipgrad() >= day.vip) award.value *= 2;
    activities.set_signincount(activities.signincount() + 1);
    activities.set_lastsigninday(today());
    Grant(m_context, account).add(award).push(session);
    session.reply(signInState<STCSingnIn>(account));
}

const Activities::Meal* Activities::pouring(int activityId) const {
    const int hour = hourNow();
    const auto meal = std::ranges::find(kMeals, activityId, &Meal::activityId);
    return meal != std::end(kMeals) && hour >= meal->fromHour && hour < meal->toHour ? &*meal : nullptr;
}

int Activities::hourNow() const {
    const auto now = m_context.now().time_since_epoch() + kZone;
    return static_cast<int>(std::chrono::floor<std::chrono::hours>(now).count() % 24);
}

int Activities::monthNow() const {
    return monthOf(m_context.now());
}

int Activities::today() const {
    return dayNumberOf(m_context.now());
}

} // namespace devserver
