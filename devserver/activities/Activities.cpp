/*
 * Runs the sign-in calendar and the timed activities: gifts, a store, a challenge, a fund and the
 * stamina meals. Handlers first bring the account's counters up to the current month, then check
 * the request against the tables, change the account through a Grant and reply. Limits are kept in
 * two ways: monthly ones as counts that are cleared when the month changes, daily ones as the
 * number of the day last used, which need no clearing. Both depend on the same shifted clock, so
 * days, months and meal hours turn over together.
 */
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

// Pairs the activity id that the client sends with the kind under which the tables hold its rows.
// An id without a pair is refused by rowOf.
constexpr std::pair<int, int> kKinds[]{{Activities::kRechargeGifts, tables::Activity::kCumulativeGifts},
                                       {Activities::kStore, tables::Activity::kGeneralStore},
                                       {Activities::kTimedChallenge, tables::Activity::kTimedChallenge},
                                       {Activities::kVipGift, tables::Activity::kVipDailyGift},
                                       {Activities::kGrowthFund, tables::Activity::kGrowthFund}};

/// The game's days, months and meal times are those of its servers, eight hours east of UTC.
constexpr std::chrono::hours kZone{8};

// The zone is added before rounding down, so 17:00 UTC on the 3rd is 01:00 on the 4th and belongs
// to the 4th.
std::chrono::local_days localDay(Time time) {
    return std::chrono::floor<std::chrono::days>(std::chrono::local_time<std::chrono::milliseconds>(
        time.time_since_epoch() + std::chrono::duration_cast<std::chrono::milliseconds>(kZone)));
}

// The way back from localDay: the zone is taken off again, so a day begins at 16:00 UTC of the day
// before.
std::int64_t millisecondsOf(std::chrono::local_days day) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(day.time_since_epoch() - kZone).count();
}

// Year and month in one number, March 2024 being 202403. It is the key of the sign-in calendar and
// the mark by which a change of month is noticed.
int monthOf(Time time) {
    const std::chrono::year_month_day date{localDay(time)};
    return static_cast<int>(date.year()) * 100 + static_cast<int>(static_cast<unsigned>(date.month()));
}

// Counts days since the epoch, so numbers do not repeat from month to month and a stored day can
// be compared with today without its month.
int dayNumberOf(Time time) {
    return static_cast<int>(localDay(time).time_since_epoch().count());
}

} // namespace

// Closes the sign-in for today without counting one, so the calendar still stands at the same
// award tomorrow.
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
          // The refresh comes before the count, so that the first elite kill of a new month is not
          // added to the old total and then lost.
          state::Activities& activities = upToDate(session.account());
          activities.set_elitekills(activities.elitekills() + 1);
      })) {
    context.socket.bind(code::ROUTINETASK_GETALL, this, &Activities::listRunning);
    context.socket.bind(code::ROUTINETASK_RECAWARD, this, &Activities::claim);
    context.socket.bind(code::ROUTINETASK_PAYGROWTHFUND, this, &Activities::buyFund);
    context.socket.bind(code::LOGIN_AWARD_GET_INFO, this, &Activities::tellSignIn);
    context.socket.bind(code::LOGIN_SIGN_IN, this, &Activities::signIn);
}

// Call this before reading or changing the activity counters, as it drops those of a past month.
// The fund, its claims, and the days of gifts and meals are left alone. The reference it returns
// points into the account.
state::Activities& Activities::upToDate(state::Account& account) {
    state::Activities& activities = *account.mutable_activities();
    const int month = monthNow();
    if (activities.signinmonth() != month) {
        activities.set_signinmonth(month);
        activities.set_signincount(0);
    }
    // Kept apart from the sign-in month because signInToday sets that one by itself; with a shared
    // mark, the kills and claims of the old month would then survive.
    if (activities.period() != month) {
        activities.set_period(month);
        activities.set_elitekills(0);
        activities.clear_claims();
    }
    auto& dots = *account.mutable_member()->mutable_refreshfunction();
    // Keeps the sign-in id in the list at most once, present exactly while a sign-in is open.
    // Adding may invalidate the iterator, but the erasing branch runs only in the opposite case
    // and so never uses it afterwards.
    const auto lit = std::ranges::find(dots, proto::functionType::SIGN_IN);
    if (isSignInOpen(activities) && lit == dots.end()) dots.Add(proto::functionType::SIGN_IN);
    if (!isSignInOpen(activities) && lit != dots.end()) dots.erase(lit);
    return activities;
}

// A month without a calendar has zero days and is therefore closed. The count is compared with the
// calendar's length, so the sign-in also closes once the last award has been taken.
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
    // Adding a month to the year and month together carries December over into January of the next
    // year.
    const std::chrono::local_days nextMonth{(date.year() / date.month() + std::chrono::months{1}) / 1};

    for (const int id : {kRechargeGifts, kStore, kTimedChallenge, kVipGift, kGrowthFund}) {
        RoutineTaskInfo& activity = *reply.add_activitys();
        activity.set_activityid(id);
        activity.set_starttime(millisecondsOf(monthStart));
        // The end is the last millisecond of the month, one before the next month begins.
        activity.set_endtime(millisecondsOf(nextMonth) - 1);
    }
    const auto condition = [&](int activityId, CONDITIONTYPE type, std::int64_t times) {
        MemberRoutineConfition& added = *reply.add_conditions();
        added.set_activityid(activityId);
        added.set_conditiontype(type);
        added.set_finishtimes(static_cast<int>(times));
    };
    // Top-ups count ten to the currency unit, as the diamonds they bought.
    condition(kRechargeGifts, Recharge_Num, session.account().member().amountgold());
    condition(kTimedChallenge, Elite_Kill, activities.elitekills());
    if (activities.isfundbought()) condition(kGrowthFund, Purchased, 1);
    // Claims are stored by box alone, so the activity is looked up from the tables. Box ids must
    // therefore differ between activities.
    const auto claimed = [&](const google::protobuf::Map<int, int>& claims) {
        for (const auto& [box, times] : claims) {
            MemberRoutineRecAward& record = *reply.add_receiveinfos();
            record.set_activityid(activityOf(box));
            record.set_awardboxid(box);
            record.set_receivetimes(times);
        }
    };
    claimed(activities.claims());
    claimed(activities.fundclaims());
    for (const auto& [box, day] : activities.vipgifton()) {
        // Entries of earlier days stay in the map and are passed over here; the gift can be bought
        // again without anything being cleared.
        if (day != today()) continue;
        MemberRoutineRecAward& record = *reply.add_receiveinfos();
        record.set_activityid(kVipGift);
        record.set_awardboxid(box);
        record.set_receivetimes(1);
    }

    for (const Meal& meal : kMeals) {
        if (!pouring(meal.activityId)) continue;
        RoutineTaskInfo& spring = *reply.add_activitys();
        spring.set_activityid(meal.activityId);
        // The hours are added to local midnight expressed in UTC, so a meal from hour 12 would
        // start at 04:00 UTC.
        spring.set_starttime(millisecondsOf(first) + meal.fromHour * 3'600'000LL);
        spring.set_endtime(millisecondsOf(first) + meal.toHour * 3'600'000LL - 1);
        const auto drunk = activities.drunkon().find(meal.boxId);
        // A meal drunk on an earlier day counts as not yet taken.
        if (drunk == activities.drunkon().end() || drunk->second != today()) continue;
        MemberRoutineRecAward& meal_ = *reply.add_receiveinfos();
        meal_.set_activityid(meal.activityId);
        meal_.set_awardboxid(meal.boxId);
        meal_.set_receivetimes(1);
    }
    session.reply(reply);
}

// Checks come before the claim is recorded and the goods are added, so a refused request leaves
// the claim uncounted. A meal is tried first; outside its hours it is not recognised, and the id
// goes on to rowOf like any other.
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
        const tables::ActivityRow& row = rowOf(request.activityid(), request.awardboxid());
        if (request.activityid() == kVipGift) return buyVipGift(session, row);
        // Fund claims have their own map because the monthly refresh clears the other one, and a
        // fund reward may be taken only once per account.
        auto& claims =
            request.activityid() == kGrowthFund ? *activities.mutable_fundclaims() : *activities.mutable_claims();
        // Looks before reading, since the map's index operator would insert a zero entry, which
        // listRunning would then report as a claim.
        const int claimed = claims.contains(row.awardBoxID) ? claims.at(row.awardBoxID) : 0;
        switch (request.activityid()) {
            case kStore:
                // The only case that allows several claims: with a sellCount of 3, claims 0, 1 and
                // 2 pass and the fourth purchase is refused until the month changes.
                require(claimed < row.sellCount, ExceptionType::ROUTINE_CANNOT_GETMORE);
                grant.charge(proto::award::GOLD, row.price);
                break;
            case kRechargeGifts:
                require(claimed == 0, ExceptionType::ROUTINE_CANNOT_GETMORE);
                // The division drops the remainder: for a row that asks for 6, an amount of 59
                // gives 5 and is refused, while 60 passes.
                require(account.member().amountgold() / 10 >= row.totalRecharge,
                        ExceptionType::ROUTINE_CONDITIONS_NOTENOUGH);
                break;
            case kTimedChallenge:
                require(claimed == 0, ExceptionType::ROUTINE_CANNOT_GETMORE);
                require(activities.elitekills() >= row.conditionCount, ExceptionType::ROUTINE_CONDITIONS_NOTENOUGH);
                break;
            // Only the growth fund arrives here: rowOf has refused unknown ids, and the VIP gift
            // has already returned. A new entry in kKinds needs its own case, or it would be
            // judged by the fund's conditions.
            default:
                require(claimed == 0, ExceptionType::ROUTINE_CANNOT_GETMORE);
                require(activities.isfundbought() && account.member().grade() >= row.needLv,
                        ExceptionType::ROUTINE_CONDITIONS_NOTENOUGH);
        }
        claims[row.awardBoxID] = claimed + 1;
        for (const tables::Award& award : row.item) grant.add(award);
    }
    grant.push(session);
    STCReceiveRoutineAward reply;
    reply.set_success(true);
    session.reply(reply);
}

// Searches the activities in the order of kKinds and gives the first that has the box. Unlike
// rowOf it refuses nothing: a missing table is skipped, and an unknown box gives 0, so that
// listing still works.
int Activities::activityOf(int boxId) const {
    for (const auto& [activityId, kind] : kKinds) {
        const tables::Activity* activity = m_context.tables.huodongConfig().find(kind);
        if (!activity) continue;
        const auto row = std::ranges::find(activity->rows, boxId, &tables::ActivityRow::awardBoxID);
        if (row != activity->rows.end()) return activityId;
    }
    return 0;
}

// Tells an activity that does not exist from a box that it does not have, each with its own error.
// The row belongs to the tables, not to the caller.
const tables::ActivityRow& Activities::rowOf(int activityId, int boxId) const {
    const auto kind = std::ranges::find(kKinds, activityId, &std::pair<int, int>::first);
    require(kind != std::end(kKinds), ExceptionType::ROUTINE_NOTGOING_OR_NOTEXIST);
    const tables::Activity* activity = m_context.tables.huodongConfig().find(kind->second);
    require(activity, ExceptionType::ROUTINE_NOTGOING_OR_NOTEXIST);
    const auto row = std::ranges::find(activity->rows, boxId, &tables::ActivityRow::awardBoxID);
    require(row != activity->rows.end(), ExceptionType::ROUTINE_AWARDBOX_NOTEXIST);
    return *row;
}

// Each box can be bought once a day. The price is charged before the day is noted, so a player
// short of gold can try again the same day.
void Activities::buyVipGift(Session& session, const tables::ActivityRow& row) {
    state::Account& account = session.account();
    state::Activities& activities = upToDate(account);
    const auto bought = activities.vipgifton().find(row.awardBoxID);
    require(bought == activities.vipgifton().end() || bought->second != today(), ExceptionType::ROUTINE_CANNOT_GETMORE);
    require(account.member().vipgrad() >= row.needVipLv, ExceptionType::ROUTINE_JOIN_QUALIFICATION);
    Grant grant(m_context, account);
    grant.charge(proto::award::GOLD, row.curPrice);
    for (const tables::Award& award : row.item) grant.add(award);
    (*activities.mutable_vipgifton())[row.awardBoxID] = today();
    grant.push(session);
    STCReceiveRoutineAward reply;
    reply.set_success(true);
    session.reply(reply);
}

void Activities::buyFund(Session& session, const CTSPayGrowthFund& request) {
    state::Account& account = session.account();
    state::Activities& activities = upToDate(account);
    require(request.activityid() == kGrowthFund, ExceptionType::ROUTINE_NOTGOING_OR_NOTEXIST);
    require(!activities.isfundbought(), ExceptionType::ROUTINE_PURCHASEDBEFORE);
    require(account.member().vipgrad() >= kFundVip, ExceptionType::ROUTINE_JOIN_QUALIFICATION);
    // The charge refuses a player who is short of gold, so the flag below is set only for a paid
    // fund. No monthly refresh clears it, which makes the purchase one for the life of the
    // account.
    Grant(m_context, account).charge(proto::award::GOLD, kFundPrice).push(session);
    activities.set_isfundbought(true);
    STCPayGrowthFund reply;
    reply.set_success(true);
    session.reply(reply);
}

// Serves both sign-in replies, which carry the same three fields. The refresh also brings the
// sign-in dot in line with the state that is sent.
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
    // This also guards the next lookup: an open sign-in means that the calendar exists and that
    // the count is a valid index into its days.
    require(isSignInOpen(activities), ExceptionType::LOGIN_AWARD_ONT_HAS_COUNT);
    // The index is the number of sign-ins this month, not the date, so a player who first signs in
    // on the 10th gets the first award.
    const tables::SignInDay& day =
        m_context.tables.getRegistrationDataByTime(activities.signinmonth())->days.at(activities.signincount());
    // A copy, because doubling the value must not alter the table that all players share. A day
    // with vip 0 is never doubled.
    tables::Award award = day.award;
    if (day.vip != 0 && account.member().vipgrad() >= day.vip) award.value *= 2;
    // Count and day are stored before the reply is built, so that it shows the new count and a
    // closed sign-in.
    activities.set_signincount(activities.signincount() + 1);
    activities.set_lastsigninday(today());
    Grant(m_context, account).add(award).push(session);
    session.reply(signInState<STCSingnIn>(account));
}

// Null means either that the id is no meal or that it is not being served now. The end hour is
// excluded: from 12 to 14 lasts until 13:59.
const Activities::Meal* Activities::pouring(int activityId) const {
    const int hour = hourNow();
    const auto meal = std::ranges::find(kMeals, activityId, &Meal::activityId);
    return meal != std::end(kMeals) && hour >= meal->fromHour && hour < meal->toHour ? &*meal : nullptr;
}

// The zone is added before the remainder is taken, so 20:30 UTC becomes hour 28 and then 4.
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
