/*
 * Serves the welfare of an account's first days and the activities beside it, working out what the
 * client sees from the account at the moment of asking. upToDate fixes the first day and records
 * login days, and the other dates count from there. welfareOf builds the tasks with their states;
 * sending, following and claiming go through it, so they agree on what is claimable. The told map
 * remembers the states last reported to the client, and followGoals pushes the differences after
 * messages are handled. Claims check their conditions first, then grant the awards and record what
 * was taken.
 */
#include "devserver/activities/Launch.h"

#include <algorithm>
#include <chrono>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "protocol/transcode.pb.h"

namespace devserver {
namespace {

using namespace proto::openServiceActivities;
namespace code = proto::code;
namespace award = proto::award;
using proto::error::ExceptionType;

// Task states as the client gets them; the told map stores the same numbers, so the two are
// compared directly.
constexpr int kInProgress = 1, kClaimable = 2, kClaimed = 3;
constexpr int kArenaTemplate = 2;
constexpr std::int64_t kMsADay = 86'400'000;
/// The game's days are those of its servers, eight hours east of UTC.
constexpr std::int64_t kZoneMs = 8 * 3'600'000;
// The surge entry with this first condition counts heroes; the other one counts cards.
constexpr int kHeroes = 1;

// A shop offer, repeated each day with count and price multiplied by the day. Slot 12 on day 3 has
// id 312 and sells 300 pieces for 180 diamonds, at most twice.
struct Goods {
    int slot;
    award::AwardType type;
    int templateId;
    int count;
    int price; ///< In diamonds.
    int limit;
};
// The slots start at 11 to stay clear of goal slots 1 to 3, because goals and goods share one
// range of ids within a day.
constexpr Goods kGoods[]{{11, award::ITEM, 1, 5, 20, 3}, {12, award::ITEM, 10001, 100, 60, 2}};

void addAward(google::protobuf::RepeatedPtrField<TaskAwardInfo>& awards, award::AwardType type, int value,
              int templateId = 0) {
    TaskAwardInfo& line = *awards.Add();
    line.set_awardtype(type);
    line.set_sbvalue(templateId);
    line.set_value(value);
}

void addItem(google::protobuf::RepeatedPtrField<ActivityAwardItem>& items, int type, int id, int count) {
    ActivityAwardItem& item = *items.Add();
    item.set_itemtype(type);
    item.set_itemid(id);
    item.set_itemnum(count);
}

/// The terms of the activities other than the welfare, as the running list tells them.
std::vector<Activity> termsOf() {
    std::vector<Activity> terms;
    for (const int type : {LevelingReward, CumulativeRecharge, ArenaRank}) {
        // The reference points into a growing vector, so this entry is completed before the next
        // emplace_back can move it.
        Activity& activity = terms.emplace_back();
        activity.set_type(type);
        const std::vector<int> marks =
            type == CumulativeRecharge ? std::vector{6, 30, 98, 198} : std::vector{1, 3, 10, 50};
        for (std::size_t index = 0; index < marks.size(); ++index) {
            ActivityConf& conf = *activity.add_confs();
            conf.set_firstcond(marks[index]);
            // Falls from 4 at the first mark to 1 at the last: the first carries 400 GOLD, 80000
            // SILVER and one of item 986, the last 100 GOLD and 20000 SILVER.
            const int weight = static_cast<int>(marks.size() - index);
            addItem(*conf.mutable_awarditem(), award::GOLD, 0, 100 * weight);
            addItem(*conf.mutable_awarditem(), award::SILVER, 0, 20000 * weight);
            if (index == 0) addItem(*conf.mutable_awarditem(), award::ITEM, 986, 1);
        }
    }
    Activity& surge = terms.emplace_back();
    surge.set_type(MorePower);
    // Item types of the surge's own list: 1 diamonds, 2 gold coins, 5 items.
    for (const auto& [kind, rows] : {std::pair{1, std::vector<std::pair<int, int>>{{3, 2}, {5, 3}}},
                                     std::pair{2, std::vector<std::pair<int, int>>{{2, 2}}}}) {
        ActivityConf& conf = *surge.add_confs();
        conf.set_firstcond(kind);
        // Ids restart at 1 for each kind, so a second condition is identified only together with
        // its kind. The row {3, 2} of kind 1 asks for three heroes of quality 2 and becomes id 1,
        // with 150 OSActivity_Diamond and 30 of item 10003.
        int id = 0;
        for (const auto& [count, quality] : rows) {
            SecondCondition& second = *conf.add_secondcond();
            second.set_id(++id);
            second.set_paramone(count);
            second.set_paramtwo(quality);
            addItem(*second.mutable_awarditem(), OSActivity_Diamond, 0, 50 * count);
            addItem(*second.mutable_awarditem(), OSActivity_Goods, 10003, 10 * count);
        }
    }
    return terms;
}

// Heroes with state 3 or without a star are left out. soldiersgrade runs one below quality, so
// quality 2 is met from soldiersgrade 1 upward.
int ownedHeroesOf(const state::Account& account, int quality) {
    return static_cast<int>(std::ranges::count_if(account.heroes(), [quality](const auto& hero) {
        return hero.state() != 3 && hero.star() != 0 && hero.soldiersgrade() + 1 >= quality;
    }));
}

// Unlike for heroes, the grade is compared without an offset, so quality 2 needs grade 2. Cards of
// type 1 are left out as well.
int ownedCardsOf(const state::Account& account, int quality) {
    return static_cast<int>(std::ranges::count_if(account.armings(), [quality](const auto& card) {
        return card.type() != 1 && card.state() != 3 && card.star() != 0 && card.grade() >= quality;
    }));
}

} // namespace

Launch::Launch(Context& context) : m_context(context) {
    // Counts the day at login, even if the client asks for none of the launch messages.
    m_onLogin = context.loggingIn.connect([this](Session& session) { upToDate(session.account()); });
    // A handled message may have changed heroes, level or claims, so the goals are compared here
    // once instead of in the handlers that move them. The login test comes first, before the
    // account is touched.
    m_onHandled = context.socket.handled.connect([this](Session& session, int) {
        if (session.loggedIn() && session.account().has_launch()) followGoals(session);
    });
    context.socket.bind(code::OPENSERVICE_OPENSERVERWELFARE_INFO, this, &Launch::sendWelfare);
    context.socket.bind(code::OPENSERVICE_OPENSERVERWELFARE_GET, this, &Launch::claimWelfare);
    context.socket.bind(code::OPENSERVICE_ISONGOING, this, &Launch::sendRunning);
    context.socket.bind(code::OPENSERVICE_MEMBERINFO, this, &Launch::sendProgress);
    context.socket.bind(code::OPENSERVICE_GETGIFT, this, &Launch::claimActivity);
}

// Days since the epoch, turning over at midnight in the game's zone. On the epoch's first day,
// 15:59 UTC gives 0 and 16:00 UTC gives 1.
int Launch::today() const {
    return static_cast<int>((m_context.now().time_since_epoch().count() + kZoneMs) / kMsADay);
}

// A first day of 0 stands for not yet set. Each date is added once, so the size of logindays is
// the number of distinct days, and calling this again on the same day changes nothing. The
// handlers call it too, which counts a day that begins during a session.
state::Launch& Launch::upToDate(state::Account& account) const {
    state::Launch& launch = *account.mutable_launch();
    if (launch.firstday() == 0) launch.set_firstday(today());
    if (std::ranges::find(launch.logindays(), today()) == launch.logindays().end()) launch.add_logindays(today());
    return launch;
}

// Undoes the shift made in today(), giving the UTC millisecond at which the first day begins in
// the game's zone. Day 20000 gives 1727971200000.
std::int64_t Launch::startOf(const state::Launch& launch) const {
    return launch.firstday() * kMsADay - kZoneMs;
}

// One second short of the following midnight, so the end still falls on the last of the kDays
// days.
std::int64_t Launch::endOf(const state::Launch& launch) const {
    return startOf(launch) + kDays * kMsADay - 1000;
}

// Builds the whole welfare afresh and returns it by value, so a caller may change the account
// while it reads the result.
SevenDayInfo Launch::welfareOf(state::Account& account) const {
    const state::Launch& launch = upToDate(account);
    // Is 1 on the first day; the tasks of a day open once this reaches the day's number.
    const int reached = today() - launch.firstday() + 1;
    const int logins = launch.logindays_size();
    SevenDayInfo welfare;
    welfare.set_starttime(startOf(launch));
    welfare.set_endtime(endOf(launch));
    // Times taken, 0 without an entry. For a goal one claim closes it; for goods the count is
    // subtracted from the limit.
    const auto claimedOf = [&](int id) {
        const auto found = launch.claimed().find(id);
        return found == launch.claimed().end() ? 0 : found->second;
    };
    for (int day = 1; day <= kDays; ++day) {
        OneDayInfo& record = *welfare.add_dayinfo();
        record.set_day(day);
        // Adds one group of goals to the day. A task's id is the day times 100 plus its slot, so
        // day 3, slot 2 is 302. Claims and the told map know tasks by this id alone, so slots must
        // stay distinct within a day and below 100.
        const auto goals = [&](const char* title, int type, std::vector<std::tuple<int, std::string, int, int>> tasks) {
            TaskModeConfitionInfo& mode = *record.add_modeinfo();
            mode.set_name(title);
            mode.set_modetype(type);
            for (const auto& [slot, name, goal, value] : tasks) {
                TaskConfitionInfo& task = *mode.add_info();
                task.set_id(day * 100 + slot);
                task.set_name(name);
                task.set_valuecount(goal);
                // The shown progress stops at the goal, while the state below tests the raw value.
                // Level 30 on the second day shows 25 of 25 for day 3, but that goal stays in
                // progress until the third day.
                task.set_value(std::min(value, goal));
                const bool isClaimed = claimedOf(task.id()) > 0;
                task.set_state(isClaimed ? kClaimed : day <= reached && value >= goal ? kClaimable : kInProgress);
                addAward(*task.mutable_awards(), award::GOLD, 20 * day);
                addAward(*task.mutable_awards(), award::SILVER, 10000 * day);
                if (slot == 2) addAward(*task.mutable_awards(), award::ITEM, day, 10003);
            }
        };
        const int grade = account.member().grade();
        goals("登录有礼", kGoalTemplate,
              {{1, "累计登录" + std::to_string(day) + "天", day, logins},
               {2, "等级达到" + std::to_string(10 + 5 * day) + "级", 10 + 5 * day, grade}});
        goals("英雄集结", kArenaTemplate,
              {{3, "拥有" + std::to_string(day + 2) + "名英雄", day + 2, ownedHeroesOf(account, 0)}});
        TaskModeConfitionInfo& shop = *record.add_modeinfo();
        shop.set_name("半价抢购");
        shop.set_modetype(kShopTemplate);
        for (const Goods& goods : kGoods) {
            TaskConfitionInfo& task = *shop.add_info();
            task.set_id(day * 100 + goods.slot);
            task.set_name("半价抢购");
            task.set_valuecount(goods.limit);
            const int left = goods.limit - claimedOf(task.id());
            // For goods the value is what remains to buy, not progress, and claimWelfare counts
            // down from it.
            task.set_value(left);
            task.set_state(left <= 0 ? kClaimed : day <= reached ? kClaimable : kInProgress);
            addAward(*task.mutable_awards(), goods.type, goods.count * day, goods.templateId);
            addAward(*task.mutable_needaward(), award::GOLD, goods.price * day);
        }
    }
    return welfare;
}

void Launch::sendWelfare(Session& session, const CTSGetOpenServerWelfareMES&) {
    STCGetOpenServerWelfareMES reply;
    *reply.mutable_activity() = welfareOf(session.account());
    // Gives followGoals its baseline: while told is empty, that method pushes nothing.
    for (const OneDayInfo& day : reply.activity().dayinfo()) {
        for (const auto& mode : day.modeinfo()) {
            for (const auto& task : mode.info())
                (*session.account().mutable_launch()->mutable_told())[task.id()] = task.state();
        }
    }
    session.reply(reply);
}

// Compares the current states with those last told and pushes the tasks that differ. Progress
// alone is not pushed: going from 3 to 4 of 5 heroes stays silent until the state itself changes.
void Launch::followGoals(Session& session) {
    state::Account& account = session.account();
    // Until the client holds the welfare, it has nothing to update.
    if (account.launch().told().empty() || today() - account.launch().firstday() >= kDays) return;
    const SevenDayInfo welfare = welfareOf(account);
    STCReachAward push;
    auto& told = *account.mutable_launch()->mutable_told();
    for (const OneDayInfo& day : welfare.dayinfo()) {
        for (const auto& mode : day.modeinfo()) {
            for (const auto& task : mode.info()) {
                const auto known = told.find(task.id());
                if (known != told.end() && known->second == task.state()) continue;
                // Recorded along with the push, so the next handled message does not report the
                // same change again.
                told[task.id()] = task.state();
                UpdateItem& item = *push.add_freshitems();
                item.set_itemid(task.id());
                item.set_value(task.value());
                item.set_state(task.state());
            }
        }
    }
    if (push.freshitems_size() > 0) session.push(code::OPENSERVICE_OPENSERVERWELFARE_NEW, push);
}

void Launch::claimWelfare(Session& session, const CTSGetAward& request) {
    state::Account& account = session.account();
    const SevenDayInfo welfare = welfareOf(account);
    // Both pointers lead into the local welfare, which keeps its values while the account changes
    // below.
    const TaskConfitionInfo* found = nullptr;
    const TaskModeConfitionInfo* foundMode = nullptr;
    for (const OneDayInfo& day : welfare.dayinfo()) {
        for (const auto& mode : day.modeinfo()) {
            for (const auto& task : mode.info()) {
                if (task.id() == request.itemid()) found = &task, foundMode = &mode;
            }
        }
    }
    require(found, ExceptionType::ROUTINE_AWARDBOX_NOTEXIST);
    // Claimed is tested ahead of claimable, so that a task already taken gets its own refusal
    // instead of the one for unmet conditions.
    require(found->state() != kClaimed, ExceptionType::ROUTINE_CANNOT_GETMORE);
    require(found->state() == kClaimable, ExceptionType::ROUTINE_CONDITIONS_NOTENOUGH);
    Grant grant(m_context, account);
    // Only shop tasks carry a needaward, so index 0 may be read just for them.
    if (foundMode->modetype() == kShopTemplate) {
        grant.charge(award::GOLD, found->needaward(0).value());
    }
    for (const TaskAwardInfo& line : found->awards()) {
        grant.add(static_cast<tables::AwardType>(line.awardtype()), line.value(), line.sbvalue());
    }
    auto& claimed = *account.mutable_launch()->mutable_claimed();
    claimed[found->id()] += 1;
    grant.push(session);
    // The value dates from before this claim, hence the minus one: the first of 3 purchases leaves
    // 2 and the task claimable, the third leaves 0 and closes it. Storing that state in told keeps
    // followGoals from pushing what the reply already tells.
    const int left = foundMode->modetype() == kShopTemplate ? found->value() - 1 : 0;
    (*account.mutable_launch()->mutable_told())[found->id()] = left > 0 ? kClaimable : kClaimed;
    STCGetAward reply;
    reply.set_itemid(found->id());
    reply.set_remainvalue(left);
    session.reply(reply);
}

void Launch::sendRunning(Session& session, const CTSOServiceActivity&) {
    const state::Launch& launch = upToDate(session.account());
    const int day = today() - launch.firstday() + 1;
    // Days count from 1; -1 stands for a day outside the kDays days.
    const int running = day >= 1 && day <= kDays ? day : -1;
    STCOServiceActivity reply;
    Activity& welfare = *reply.add_activity();
    welfare.set_type(SignIn);
    for (Activity& terms : termsOf()) *reply.add_activity() = std::move(terms);
    // The welfare and the other activities share one window, so day and times are filled in for
    // the whole list at once.
    for (Activity& activity : *reply.mutable_activity()) {
        activity.set_day(running);
        activity.set_starttime(startOf(launch));
        activity.set_endtime(endOf(launch));
    }
    session.reply(reply);
}

// Reports claims already made, not how far the account has come toward a condition.
void Launch::sendProgress(Session& session, const CTSMemberJoinMes&) {
    const state::Launch& launch = upToDate(session.account());
    STCMemberJoinMes reply;
    for (const int need : launch.topupsclaimed()) {
        MemberMes& mes = *reply.add_membermes();
        mes.set_type(CumulativeRecharge);
        mes.set_firstcondition(need);
        mes.set_secondcondition(0);
        mes.set_gaintimes(1);
    }
    for (const int surge : launch.surgesclaimed()) {
        MemberMes& mes = *reply.add_membermes();
        mes.set_type(MorePower);
        // Takes apart the key that claimActivity stores: 102 is first condition 1 and second
        // condition 2. This needs second ids below 100.
        mes.set_firstcondition(surge / 100);
        mes.set_secondcondition(surge % 100);
        mes.set_gaintimes(1);
    }
    session.reply(reply);
}

// Pays the top-up marks and the surge; LevelingReward and ArenaRank are in the list of terms, but
// a claim for them is refused. The claim is recorded after the last check, so a refused one leaves
// no mark.
void Launch::claimActivity(Session& session, const CTSGetActivityItem& request) {
    state::Account& account = session.account();
    state::Launch& launch = upToDate(account);
    require(today() - launch.firstday() < kDays, ExceptionType::ROUTINE_NOTGOING_OR_NOTEXIST);
    // Kept in a local because activity, conf and second point into it until the awards are added.
    const auto terms = termsOf();
    const auto activity = std::ranges::find(terms, request.type(), &Activity::type);
    require(activity != terms.end() && (request.type() == CumulativeRecharge || request.type() == MorePower),
            ExceptionType::ROUTINE_NOTGOING_OR_NOTEXIST);
    const auto conf = std::ranges::find(activity->confs(), request.firstcondition(), &ActivityConf::firstcond);
    require(conf != activity->confs().end(), ExceptionType::ROUTINE_AWARDBOX_NOTEXIST);
    Grant grant(m_context, account);
    if (request.type() == CumulativeRecharge) {
        require(std::ranges::find(launch.topupsclaimed(), conf->firstcond()) == launch.topupsclaimed().end(),
                ExceptionType::ROUTINE_CANNOT_GETMORE);
        // amountgold holds ten diamonds a unit, so a total of 300 makes 30 and meets the marks 6
        // and 30. A claim does not use up the total, and the marks may be claimed in any order.
        require(account.member().amountgold() / 10 >= conf->firstcond(), ExceptionType::ROUTINE_CONDITIONS_NOTENOUGH);
        // These items already carry award type numbers, unlike those of the surge, which go
        // through kKinds.
        for (const ActivityAwardItem& item : conf->awarditem()) {
            grant.add(static_cast<tables::AwardType>(item.itemtype()), item.itemnum(), item.itemid());
        }
        launch.add_topupsclaimed(conf->firstcond());
    } else {
        const auto second = std::ranges::find(conf->secondcond(), request.secondcondition(), &SecondCondition::id);
        require(second != conf->secondcond().end(), ExceptionType::ROUTINE_AWARDBOX_NOTEXIST);
        const int key = conf->firstcond() * 100 + second->id();
        require(std::ranges::find(launch.surgesclaimed(), key) == launch.surgesclaimed().end(),
                ExceptionType::ROUTINE_CANNOT_GETMORE);
        const int held = conf->firstcond() == kHeroes ? ownedHeroesOf(account, second->paramtwo())
                                                      : ownedCardsOf(account, second->paramtwo());
        require(held >= second->paramone(), ExceptionType::ROUTINE_CONDITIONS_NOTENOUGH);
        // Maps the surge's item types, counted from 1, to award types: 1 to GOLD, 2 to SILVER, 5
        // to ITEM. The clamp below keeps the index within the eight entries.
        constexpr award::AwardType kKinds[]{award::GOLD, award::SILVER, award::GENERAL,  award::SKILLCARD,
                                            award::ITEM, award::ARMING, award::INTEGRAL, award::SPAR};
        for (const ActivityAwardItem& item : second->awarditem()) {
            grant.add(kKinds[std::clamp(item.itemtype(), 1, 8) - 1], item.itemnum(), item.itemid());
        }
        launch.add_surgesclaimed(key);
    }
    grant.push(session);
    STCGetActivityItem reply;
    reply.set_issuccess(true);
    session.reply(reply);
}

} // namespace devserver
