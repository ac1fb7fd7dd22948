/*
 * Answers the client's requests for gifts, tasks, boxes and stamina from the reward state kept in
 * the account, and pays through Grant. The constructor ties handlers to request codes; beside
 * them, handled requests feed count, and ticks drive followAchievements. State that lasts a day
 * goes through upToDate before it is read, so a new day starts from nothing. The messages that
 * tiers, vipGifts and task build for display are also what the claim handlers check and pay, so
 * what is shown and what is granted agree. Unasked news of tiers and achievements waits until the
 * client has asked once, which m_following remembers.
 */
#include "devserver/activities/Rewards.h"

#include <algorithm>

#include "devserver/Context.h"
#include "devserver/Refusal.h"
#include "devserver/Session.h"
#include "devserver/account/Grant.h"
#include "protocol/pvp.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/Achievements.h"
#include "tables/Gifts.h"
#include "tables/Table.h"
#include "tables/Tables.h"

namespace devserver {
namespace {

using namespace proto::gift;
using namespace proto::task;
namespace code = proto::code;
using proto::error::ExceptionType;
namespace award = proto::award;

// Types are numbered from 1 up to this, and the loops below try each of them; a type with no table
// row for its current tier is left out.
constexpr int kTaskTypes = 13;
// A gift whose condition is not met yet has a bare 0 as its state. Boxes differ: for them 0
// already means claimable.
constexpr int kGiftClaimable = 2, kGiftClaimed = 3;
constexpr int kBoxClaimable = 0, kBoxClaimed = 1;
// A type goes from running to reached in followAchievements, and in claimTask either back to
// running on the next tier or, after the last tier, to claimed.
constexpr int kTaskRunning = 0, kTaskReached = 1, kTaskClaimed = 2;
// A tier's id is the gift level times 100 plus the tier counted from 1, so the third tier of level
// 2 is 203. The VIP gift of level 3 is 203 as well: ids are unique only within a gift type, so
// claims are looked up by type and kept in two separate lists.
constexpr int kTierIdStep = 100;
constexpr int kVipGiftIdBase = 200;
constexpr auto kWelcome = "众神的见面礼";

// Award id and type are set to 0 explicitly, so that both fields are present in the message.
award::LookAwardEntryGPB entryOf(const std::vector<tables::Award>& awards) {
    award::LookAwardEntryGPB entry;
    entry.set_awardid(0);
    entry.set_type(0);
    for (const tables::Award& line : awards) addShownLine(entry, line.type, line.value, line.subValue);
    return entry;
}

// Reads the amounts back out of a shown entry, so the entry's lines decide what is paid. It only
// collects them: the caller still has to push the grant.
void grantEntry(Grant& grant, const award::LookAwardEntryGPB& entry) {
    for (const auto& line : entry.awarditems())
        grant.add(static_cast<award::AwardType>(line.type()), line.value(), static_cast<int>(line.subvalue()));
}

STCUpdateGift updateOf(GiftType type, int id, int state) {
    STCUpdateGift update;
    UpdateGiftGPB& entry = *update.add_date();
    entry.set_type(type);
    entry.set_id(id);
    entry.set_state(state);
    return update;
}

} // namespace

// Each row gives id, request code, wanted count, points and note; the points of all eleven add up
// to 100. The id is the key of the saved counts, so renumbering a row would move counts already
// made that day. count takes the first row with a matching code, so a code must not appear twice.
const Rewards::Daily Rewards::kDailies[11]{
    {2, code::PVE_ATACK, 3, 10, "挑战3次副本关卡"},
    {3, code::MEMBER_BUY_ATTACK_TOKEN, 1, 5, "购买1次体力"},
    {4, code::MEMBER_BUY_SILVER, 1, 5, "点金1次"},
    {5, code::GENERAL_UPGARDE, 2, 10, "升级英雄2次"},
    {6, code::GENERAL_UP_SKILL_LEV, 1, 10, "提升1次英雄技能"},
    {7, code::FRIENDS_SEND_STRENGTH, 1, 5, "赠送好友体力1次"},
    {8, code::ACTIVE_ECTYPE_ATTACK, 1, 10, "挑战1次活动副本"},
    {9, code::TRIAL_ATTACK, 1, 10, "挑战1次英雄试炼"},
    {10, code::UNDER_TOWN_ATTACK, 1, 10, "挑战1次神之塔"},
    {11, code::PVP_ATTACK, 2, 15, "挑战2次竞技场"},
    {12, code::CHOOSE_CARD_CHOOSE, 1, 10, "祭坛抽取1次"},
};

// A login takes the account off m_following: a newly started client has no lists on screen yet and
// hears of changes only after sendTasks or sendGifts has put it back.
Rewards::Rewards(Context& context)
    : m_context(context),
      m_onLogin(context.loggingIn.connect([this](Session& session) { m_following.erase(session.account().id()); })),
      m_onHandled(context.socket.handled.connect([this](Session& session, int code) { count(session, code); })),
      m_onTick(context.ticked.connect([this](Session& session) { followAchievements(session); })) {
    context.socket.bind(code::GIFT_GET_ACTIVES, this, &Rewards::sendActives);
    context.socket.bind(code::MEMBER_UPACTIVEGIFTLEVEL, this, &Rewards::raiseGiftLevel);
    context.socket.bind(code::GIFT_GET_GIFT_INFO, this, &Rewards::sendGifts);
    context.socket.bind(code::GIFT_FETCH_GIFT, this, &Rewards::fetchGift);
    context.socket.bind(code::TASK_GET_ALL, this, &Rewards::sendTasks);
    context.socket.bind(code::TASK_GET_AWARD, this, &Rewards::claimTask);
    context.socket.bind(code::GIFT_GET_BOX_ALL, this, &Rewards::sendBoxes);
    context.socket.bind(code::GIFT_GET_BOX, this, &Rewards::claimBox);
    context.socket.bind(code::GIFT_GET_STAMINA_AWARD, this, &Rewards::claimStamina);
}

int Rewards::today() const {
    return dayOf(m_context.now());
}

// Only the activity counts and the claimed tiers are dropped. The gift level, VIP claims, boxes
// and achievements last, while the arena box and the stamina gift carry a day of their own to
// compare. Any other day counts as new, an earlier one too.
state::Rewards& Rewards::upToDate(const Context& context, state::Account& account) {
    state::Rewards& rewards = *account.mutable_rewards();
    const int day = dayOf(context.now());
    if (rewards.day() != day) {
        rewards.set_day(day);
        rewards.clear_done();
        rewards.clear_claimedtiers();
    }
    return rewards;
}

// Ids come from a saved counter that only goes up, so claimBox can find a box by id alone. The box
// is stored but not sent; a caller that wants the client to hear of it at once has to push it.
proto::gift::BoxGPB& Rewards::addBox(Context& context, state::Account& account, BoxGPB box) {
    state::Rewards& rewards = *account.mutable_rewards();
    rewards.set_lastboxid(rewards.lastboxid() + 1);
    box.set_id(rewards.lastboxid());
    // Only what the caller left unset is filled in, so a box may come with a state or award id of
    // its own.
    if (!box.has_state()) box.set_state(kBoxClaimable);
    if (!box.award().has_awardid()) box.mutable_award()->set_awardid(0);
    if (!box.award().has_type()) box.mutable_award()->set_type(0);
    box.set_time(context.now().time_since_epoch() / std::chrono::milliseconds(1));
    return *rewards.add_boxes() = std::move(box);
}

// The day's activities and the tiers of the gift level

int Rewards::activityValue(const state::Rewards& rewards) const {
    // An activity gives its points in full or not at all: one hero upgrade of the two wanted gives
    // 0, the second gives 10.
    int value = 0;
    for (const Daily& daily : kDailies) {
        const auto done = rewards.done().find(daily.id);
        if (done != rewards.done().end() && done->second >= daily.count) value += daily.value;
    }
    return value;
}

// Builds the tiers of the current gift level afresh on each call, and gives an empty list when the
// level has no row. It reads the counts as they stand, so callers bring the account up to date
// first.
std::vector<GiftGPB> Rewards::tiers(const state::Account& account) const {
    const state::Rewards& rewards = account.rewards();
    std::vector<GiftGPB> gifts;
    const auto* level = m_context.tables.activeLevelReward().find(rewards.giftlevel());
    if (!level) return gifts;
    const int value = activityValue(rewards);
    const auto& thresholds = tables::ActivityRewardLevel::kThresholds;
    for (std::size_t tier = 0; tier < level->groups.size() && tier < thresholds.size(); ++tier) {
        GiftGPB& gift = gifts.emplace_back();
        gift.set_id(rewards.giftlevel() * kTierIdStep + static_cast<int>(tier) + 1);
        gift.set_condition(thresholds[tier]);
        *gift.add_award() = entryOf(level->groups[tier]);
        // The id holds the gift level, so a claim made at one level does not mark a tier of
        // another.
        const bool claimed = std::ranges::count(rewards.claimedtiers(), gift.id()) > 0;
        // A claim outranks the points: a claimed tier stays claimed although its threshold is
        // still met.
        gift.set_state(claimed ? kGiftClaimed : value >= thresholds[tier] ? kGiftClaimable : 0);
    }
    return gifts;
}

void Rewards::sendActives(Session& session, const CTSGetActives&) {
    const state::Rewards& rewards = upToDate(m_context, session.account());
    STCGetActives reply;
    for (const Daily& daily : kDailies) {
        ActiveInfo& activity = *reply.add_activeinfo();
        activity.set_id(daily.id);
        const auto done = rewards.done().find(daily.id);
        activity.set_currcount(std::min(done == rewards.done().end() ? 0 : done->second, daily.count));
        activity.set_count(daily.count);
        activity.set_note(daily.note);
        activity.set_value(daily.value);
    }
    reply.set_activegiftlevel(rewards.giftlevel());
    session.reply(reply);
}

void Rewards::raiseGiftLevel(Session& session, const proto::member::CTSUpActiveGiftLevel&) {
    state::Account& account = session.account();
    state::Rewards& rewards = upToDate(m_context, account);
    // The row of the level to be reached holds both the grade it needs and its price. No such row
    // means that the account is already at the top.
    const auto* next = m_context.tables.activeLevelReward().find(rewards.giftlevel() + 1);
    require(next != nullptr, ExceptionType::GIFT_INEXISTENCE);
    require(account.member().grade() >= next->grade, ExceptionType::GIFT_GRADE_NTO_ENOUGH);
    // The charge comes before the level is raised, so a charge that is refused leaves the level as
    // it was.
    Grant(m_context, account).charge(award::GOLD, next->gold).push(session);
    rewards.set_giftlevel(rewards.giftlevel() + 1);
    proto::member::STCUpActiveGiftLevel reply;
    reply.set_level(rewards.giftlevel());
    session.reply(reply);
}

void Rewards::count(Session& session, int code) {
    if (!session.loggedIn()) return;
    // The arena's info request is no row of this table, so it is dealt with first and returns
    // before the check for an unknown code.
    const auto* daily = std::ranges::find(kDailies, code, &Daily::code);
    if (code == code::PVP_GET_INFO) {
        // The arena's rank reward waits in the box list once a day.
        state::Account& account = session.account();
        state::Rewards& rewards = upToDate(m_context, account);
        const auto& ladder = m_context.database.world().arenaladder();
        const auto place = std::ranges::find(ladder, account.id());
        // An account without a place gets no box and its day is not marked, so it can still have
        // one later the same day, once it is on the ladder.
        if (place == ladder.end() || rewards.arenaboxday() == today()) return;
        rewards.set_arenaboxday(today());
        BoxGPB box;
        box.set_type(arenaBox);
        const int rank = static_cast<int>(place - ladder.begin()) + 1;
        box.set_value(rank);
        // Rank 1 gives 199 gold and rank 150 gives 50; from rank 190 down it stays at 10.
        addShownLine(*box.mutable_award(), award::GOLD, std::max(10, 200 - rank));
        addShownLine(*box.mutable_award(), award::INTEGRAL, 100);
        STCSendBox push;
        *push.mutable_box() = addBox(m_context, account, std::move(box));
        session.push(code::GIFT_SEND_BOX, push);
        return;
    }
    if (daily == std::end(kDailies)) return;
    state::Account& account = session.account();
    // The count goes up for everyone, but only a client that follows is told of it.
    const bool isHeard = m_following.contains(account.id());
    state::Rewards& rewards = upToDate(m_context, account);
    // Tiers are compared before and after the count so that only those whose state changed are
    // pushed. The gift level is the same in both lists, so equal positions are the same tier.
    const std::vector<GiftGPB> before = tiers(account);
    auto& done = (*rewards.mutable_done())[daily->id];
    // Held at the wanted count: a third arena attack leaves 2 of 2, gives no more points and
    // pushes nothing.
    done = std::min(done + 1, daily->count);
    const std::vector<GiftGPB> after = tiers(account);
    for (std::size_t tier = 0; tier < after.size() && tier < before.size(); ++tier) {
        if (isHeard && before[tier].state() != after[tier].state())
            session.push(code::GIFT_FETCH_GIFT, updateOf(activeGift, after[tier].id(), after[tier].state()));
    }
}

// The VIP gifts

std::vector<GiftGPB> Rewards::vipGifts(const state::Account& account) const {
    // The gift of level 3 has id 203 and holds 150 gold, 60000 silver and 30 attack tokens. An
    // account of VIP level 3 can claim the gifts of levels 1 to 3, each one separately.
    std::vector<GiftGPB> gifts;
    for (int level = 1; level <= kVipLevels; ++level) {
        GiftGPB& gift = gifts.emplace_back();
        gift.set_id(kVipGiftIdBase + level);
        gift.set_condition(level);
        award::LookAwardEntryGPB& entry = *gift.add_award();
        entry.set_awardid(0);
        entry.set_type(0);
        addShownLine(entry, award::GOLD, 50LL * level);
        addShownLine(entry, award::SILVER, 20000LL * level);
        addShownLine(entry, award::ATTACK_TOKEN, 10LL * level);
        // Recorded by level rather than by id, and not cleared with the day, so each gift is given
        // once per account.
        const bool claimed = std::ranges::count(account.rewards().claimedvipgifts(), level) > 0;
        gift.set_state(claimed ? kGiftClaimed : account.member().vipgrad() >= level ? kGiftClaimable : 0);
    }
    return gifts;
}

void Rewards::sendGifts(Session& session, const CTSGetGiftInfo& request) {
    state::Account& account = session.account();
    upToDate(m_context, account);
    STCGetGiftInfo reply;
    reply.set_type(request.type());
    std::vector<GiftGPB> gifts;
    if (request.type() == activeGift) {
        gifts = tiers(account);
        // From here on, count pushes the tiers that change for this account until its next login.
        m_following.insert(account.id());
    }
    if (request.type() == vipGift) gifts = vipGifts(account);
    for (GiftGPB& gift : gifts) *reply.add_gift() = std::move(gift);
    session.reply(reply);
}

void Rewards::fetchGift(Session& session, const CTSFetchGift& request) {
    state::Account& account = session.account();
    state::Rewards& rewards = upToDate(m_context, account);
    require(request.type() == activeGift || request.type() == vipGift, ExceptionType::GIFT_INEXISTENCE);
    // The list is built anew for the claim, so the state checked is the server's and not one the
    // client sent. It is a copy, so the gift found in it keeps its award and id after the claim is
    // recorded.
    const std::vector<GiftGPB> gifts = request.type() == activeGift ? tiers(account) : vipGifts(account);
    const auto gift = std::ranges::find(gifts, request.id(), &GiftGPB::id);
    require(gift != gifts.end(), ExceptionType::GIFT_INEXISTENCE);
    // A claimed gift is also not claimable, so this check has to come first to give it its own
    // error.
    require(gift->state() != kGiftClaimed, ExceptionType::GIFT_CLAIMED);
    require(gift->state() == kGiftClaimable, ExceptionType::GIFT_CONDITION_NTO_ENOUGH);
    // Each list must get the value its reader looks for: tiers searches by gift id, vipGifts by
    // level, which the condition holds.
    if (request.type() == activeGift) {
        rewards.add_claimedtiers(gift->id());
    } else {
        rewards.add_claimedvipgifts(gift->condition());
    }
    Grant grant(m_context, account);
    for (const auto& entry : gift->award()) grantEntry(grant, entry);
    grant.push(session);
    session.reply(updateOf(static_cast<GiftType>(request.type()), gift->id(), kGiftClaimed));
}

// The achievements

int Rewards::progress(const state::Account& account, int type, const tables::Achievement& record) const {
    const auto owned = [&](proto::arming::ArmingType kind) {
        return static_cast<int>(
            std::ranges::count_if(account.armings(), [kind](const auto& arming) { return arming.type() == kind; }));
    };
    switch (type) {
        // Counts the single stages that have at least one star, not whole chapters.
        case pass_chapter:
            return static_cast<int>(std::ranges::count_if(account.campaign().stages(),
                                                          [](const auto& stage) { return stage.second.star() > 0; }));
        case collect_general:
            return static_cast<int>(
                std::ranges::count_if(account.heroes(), [](const auto& hero) { return hero.star() > 0; }));
        case collect_skill_card: return owned(proto::arming::SKILL_CARD);
        case up_member_grade: return account.member().grade();
        case elite_pve: return account.activities().elitekills();
        case draw_card: {
            // The tier names the kind of draw it counts, as its description does.
            if (!record.valindex || record.valindex->kind != tables::ProgressCount::Kind::Draws) return -1;
            // The draws are counted by kind, and a kind not drawn yet has no entry, which reads as
            // 0 rather than as uncounted.
            const auto& counts = account.carddraws().counts();
            const auto drawn = counts.find(record.valindex->parameter);
            return drawn == counts.end() ? 0 : drawn->second;
        }
        default: return -1;
    }
}

// Only changes are saved, so a type with no entries is on tier 1 and running. The award grows with
// the tier: tier 4 gives 40 gold.
TaskGPB Rewards::task(const state::Account& account, int type) const {
    const state::Rewards& rewards = account.rewards();
    const auto tier = rewards.achievementtiers().find(type);
    const auto held = rewards.achievementstates().find(type);
    TaskGPB task;
    task.set_type(static_cast<TaskType>(type));
    task.set_taskid(tier == rewards.achievementtiers().end() ? 1 : tier->second);
    task.set_state(held == rewards.achievementstates().end() ? kTaskRunning : held->second);
    award::LookAwardEntryGPB& entry = *task.mutable_award();
    entry.set_awardid(0);
    entry.set_type(0);
    // An achievement's row shows the first line of its award alone: that line is all of it.
    addShownLine(entry, award::GOLD, 10LL * task.taskid());
    return task;
}

// Runs on ticks and also straight from sendTasks and claimTask. The reached state is saved
// together with the push, so a later run skips that type and the client is told once.
void Rewards::followAchievements(Session& session) {
    if (!session.loggedIn() || !m_following.contains(session.account().id())) return;
    state::Account& account = session.account();
    state::Rewards& rewards = *account.mutable_rewards();
    for (int type = 1; type <= kTaskTypes; ++type) {
        TaskGPB shown = task(account, type);
        if (shown.state() != kTaskRunning) continue;
        const auto* record = m_context.tables.getachievementConfig(shown.taskid(), type);
        if (!record) continue;
        const int done = progress(account, type, *record);
        // A negative result marks a type that is not counted; it must not be compared with the
        // wanted number as if it were progress.
        if (done < 0 || done < record->needNum) continue;
        (*rewards.mutable_achievementstates())[type] = kTaskReached;
        shown.set_state(kTaskReached);
        STCUpdateTask push;
        *push.mutable_task() = std::move(shown);
        session.push(code::TASK_UPDATE, push);
    }
}

void Rewards::sendTasks(Session& session, const CTSGetAllTask&) {
    // Must come before the call below, which does nothing for an account that is not followed.
    // That call then saves newly reached states, so the full list shows them.
    m_following.insert(session.account().id());
    followAchievements(session);
    STCGetAllTask reply;
    for (int type = 1; type <= kTaskTypes; ++type) {
        TaskGPB shown = task(session.account(), type);
        if (m_context.tables.getachievementConfig(shown.taskid(), type)) *reply.add_tasks() = std::move(shown);
    }
    session.reply(reply);
}

void Rewards::claimTask(Session& session, const CTSGetTaskAward& request) {
    state::Account& account = session.account();
    state::Rewards& rewards = *account.mutable_rewards();
    // Kept as a copy of the tier as it was, since the saved tier and state change below while this
    // is still needed for the last push. Asking twice fails the next check: the first claim has
    // moved on to another tier or to claimed.
    const TaskGPB claimed = task(account, request.type());
    require(claimed.taskid() == request.taskid() && claimed.state() == kTaskReached, ExceptionType::TASK_NOT_CONDITION);
    Grant grant(m_context, account);
    grantEntry(grant, claimed.award());
    grant.push(session);
    // The next tier goes first, so that it takes the claimed one's row at once.
    if (m_context.tables.getachievementConfig(claimed.taskid() + 1, request.type())) {
        (*rewards.mutable_achievementtiers())[request.type()] = claimed.taskid() + 1;
        (*rewards.mutable_achievementstates())[request.type()] = kTaskRunning;
        STCUpdateTask next;
        *next.mutable_task() = task(account, request.type());
        session.push(code::TASK_UPDATE, next);
    } else {
        (*rewards.mutable_achievementstates())[request.type()] = kTaskClaimed;
    }
    STCUpdateTask done;
    *done.mutable_task() = claimed;
    done.mutable_task()->set_state(kTaskClaimed);
    session.push(code::TASK_UPDATE, done);
    // Progress is a running total that a claim does not reset, so the next tier may be reached
    // already; this tells the client without waiting for a tick.
    followAchievements(session);
}

// The reward boxes and the stamina gift

void Rewards::sendBoxes(Session& session, const CTSGetBoxAll&) {
    state::Account& account = session.account();
    state::Rewards& rewards = upToDate(m_context, account);
    // The flag is saved with the account, so the welcome box is made once, at the first look at
    // the list.
    if (!rewards.iswelcomed()) {
        rewards.set_iswelcomed(true);
        BoxGPB welcome;
        welcome.set_type(gm);
        welcome.set_not_(kWelcome);
        addShownLine(*welcome.mutable_award(), award::GOLD, 100);
        addShownLine(*welcome.mutable_award(), award::SILVER, 20000);
        addBox(m_context, account, std::move(welcome));
    }
    STCGetBoxAll reply;
    // Claimed boxes stay in the list and are sent with their state.
    for (const BoxGPB& box : rewards.boxes()) *reply.add_box() = box;
    session.reply(reply);
    // State 0 says that today's stamina gift is still waiting; claimStamina pushes 1 once it is
    // taken.
    if (rewards.staminaday() != today()) {
        proto::gift::STCGetStamina stamina;
        stamina.set_state(0);
        session.push(code::GIFT_GET_STAMINA, stamina);
    }
}

void Rewards::claimBox(Session& session, const CTSGetBox& request) {
    state::Account& account = session.account();
    auto& boxes = *account.mutable_rewards()->mutable_boxes();
    const auto box = std::ranges::find(boxes, request.id(), &BoxGPB::id);
    require(box != boxes.end(), ExceptionType::GIFT_INEXISTENCE);
    require(box->state() != kBoxClaimed, ExceptionType::GIFT_CLAIMED);
    require(box->state() == kBoxClaimable, ExceptionType::GIFT_CONDITION_NTO_ENOUGH);
    // Marked before it is paid, so a second request for the same id ends at the checks above.
    box->set_state(kBoxClaimed);
    Grant grant(m_context, account);
    grantEntry(grant, box->award());
    grant.push(session);
    STCGetBox reply;
    reply.add_id(request.id());
    session.reply(reply);
}

void Rewards::claimStamina(Session& session, const CTSGetStaminaAward&) {
    state::Account& account = session.account();
    state::Rewards& rewards = upToDate(m_context, account);
    require(rewards.staminaday() != today(), ExceptionType::GIFT_NOT_GET_STAMINA);
    // The day is stored instead of a flag, so nothing has to be cleared for the gift to be open
    // again tomorrow.
    rewards.set_staminaday(today());
    Grant(m_context, account).add(award::ATTACK_TOKEN, kStaminaGift).push(session);
    proto::gift::STCGetStamina stamina;
    stamina.set_state(1);
    session.push(code::GIFT_GET_STAMINA, stamina);
}

} // namespace devserver
