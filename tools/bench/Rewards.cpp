/*
 * Measures the daily tasks, the achievements, the reward boxes and the list of launch activities,
 * each on an account or a configuration filled to make the page long. The local Player extends the
 * shared one with such an account and with methods that open the pages afresh. Build times are
 * followed by a check that the page really opened with its contents, and the daily tasks and the
 * boxes are also left idle to count the frames that allocate. Every measurement has its own
 * process and its own login.
 */
#include "devserver/activities/Rewards.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Activities.h"
#include "devserver/state.pb.h"
#include "features/activities/Activities.h"
#include "features/activities/HuodongView.h"
#include "features/activities/Rewards.h"
#include "features/activities/daily/ActiveView.h"
#include "features/activities/giftbox/GiftBoxView.h"
#include "protocol/openServiceActivities.pb.h"
#include "protocol/transcode.pb.h"

namespace bench {
namespace {

constexpr int kBoxes = 40;
constexpr int kGoals = 30;

/// Every daily activity and tier, every kind of achievement, and a long list of reward boxes beside the stamina gift.
struct Player : bench::Player {
    Player()
        : bench::Player({.level = 60, .edit = [](devserver::state::Account& account) {
                             // Ids run from 1 to 40 and the types alternate: box 0 gets id 1 and
                             // type 2, box 1 gets id 2 and type 1.
                             for (int box = 0; box < kBoxes; ++box) {
                                 auto& added = *account.mutable_rewards()->add_boxes();
                                 added.set_id(box + 1);
                                 added.set_type(box % 2 ? 1 : 2);
                                 added.set_value(box + 1);
                                 added.set_state(0);
                                 added.mutable_award()->set_awardid(0);
                                 added.mutable_award()->set_type(0);
                                 // Two award lines for each box, of the types 0 and 1 and with the
                                 // same value: the box with id 3 holds 300 of each.
                                 for (const int kind : {0, 1}) {
                                     auto& line = *added.mutable_award()->add_awarditems();
                                     line.set_type(kind);
                                     line.set_value(100 * (box + 1));
                                     line.set_subvalue(0);
                                 }
                             }
                             // Equal to the highest id given above, so that the account's counter
                             // agrees with the boxes it holds.
                             account.mutable_rewards()->set_lastboxid(kBoxes);
                             account.mutable_rewards()->set_iswelcomed(true);
                         }}) {}

    activities::Rewards& rewards() { return game().feature<activities::Rewards>(); }
    void openDaily(bool achievements) {
        // A view left from an earlier call is removed, and a frame passes, before the navigation,
        // so that a repeated call builds the page again instead of meeting the one already there.
        if (const auto view = rewards().daily.view()) view->removeFromParent();
        frames();
        context().navigator.go(core::route::DailyTasks{.achievements = achievements});
    }
    void openBoxes() {
        // Removed first for the same reason as in openDaily.
        if (const auto view = rewards().giftBoxes.view()) view->removeFromParent();
        frames();
        context().navigator.go(core::route::GiftBoxes{});
    }
};

/// The launch list of seven days and the four launch activities, on the battle-power page of 30 goals.
double launchBuild() {
    Player player;
    auto& feature = player.game().feature<activities::Activities>();
    google::protobuf::RepeatedPtrField<proto::openServiceActivities::ActivityConf> confs;
    // The remainders spread the goals over different conditions: goal 7 gets a first condition of
    // 2 and the parameters 3 and 1.
    for (int goal = 1; goal <= kGoals; ++goal) {
        auto& conf = *confs.Add();
        conf.set_firstcond(goal % 2 + 1);
        auto& second = *conf.add_secondcond();
        second.set_id(goal);
        second.set_paramone(goal % 5 + 1);
        second.set_paramtwo(goal % 7 + 1);
        // Three awards for each goal. Only the one of type 5 names an item id; the other two carry
        // -1. The amount grows with the goal, so goal 7 gives 70 of each.
        for (const int code : {1, 2, 5}) {
            auto& item = *second.add_awarditem();
            item.set_itemtype(code);
            item.set_itemid(code == 5 ? 1 : -1);
            item.set_itemnum(goal * 10);
        }
    }
    // Has to come before the timed work, where createLaunchEntry reads these rows.
    feature.launchRows.rewriteOpen7DayConfig(activities::Entry::kBattlePower, confs);
    // The list is the one made here, not the stand-in's.
    player.socket().ignore(proto::code::OPENSERVICE_ISONGOING);
    const double time = buildTime(player, [&] {
        // The timed work starts without a view, so the navigation has to make one.
        if (const auto view = feature.view()) view->removeFromParent();
        player.frames();
        player.context().navigator.go(core::route::Activities{.daily = false});
        // The seven-day entries come first and the four launch activities are appended to them.
        auto list = activities::launch::create7DayBaseData(7);
        for (const int kind : {3, 4, 5, 6})
            list.push_back(*activities::launch::createLaunchEntry(player.tables(), feature.launchRows, kind));
        // Set only after the navigation, as the two calls below need the view that it opens. The
        // list must be in place before updateListScroll lays it out, and the page is chosen last.
        feature.huodongList = std::move(list);
        feature.view()->updateListScroll();
        feature.view()->showHuodong(11);
    });
    // The selected page must show exactly the 30 goals made above. This fails the measurement when
    // another page was chosen or goals were dropped, either of which would make the time
    // meaningless.
    if (!feature.view() || !feature.view()->selected() || feature.view()->selected()->rows.size() != kGoals)
        throw base::Failure("the battle-power page does not open with every goal");
    return time;
}

double dailyBuild(bool achievements) {
    Player player;
    const double time = buildTime(player, [&] { player.openDaily(achievements); });
    // The view alone is not enough: the gift and the activity information must have arrived too,
    // or the time would be that of a half-filled page.
    if (!player.rewards().daily.view() || !player.rewards().gifts.activeGift || !player.rewards().daily.m_activeInfo)
        throw base::Failure("the daily tasks do not open");
    return time;
}

double boxesBuild() {
    Player player;
    const double time = buildTime(player, [&] { player.openBoxes(); });
    // At least 40 rather than exactly 40, since the stamina gift is listed beside the boxes.
    if (!player.rewards().giftBoxes.view() || player.rewards().gifts.getBoxNum().size() < kBoxes)
        throw base::Failure("the reward boxes do not open with every box");
    return time;
}

Allocations idleDaily() {
    Player player;
    player.openDaily(false);
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

Allocations idleBoxes() {
    Player player;
    player.openBoxes();
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

// The printed text names kIdleFrames as the number of frames, so the measurement passed in must
// count over just that many.
void addIdle(Report& report, const std::string& screen, Allocations (*measure)()) {
    const Allocations idle = inFreshProcess(measure);
    report.add("frames of the idle " + screen + " that allocate", idle.framesWithAny, 0, "",
               fmt::format("{} allocations in {} frames", idle.total, kIdleFrames));
}

} // namespace

void measureRewards(Report& report) {
    // The lambdas supply the argument, since inFreshProcess calls its measurement with none.
    report.add("building the daily tasks", inFreshProcess([] { return dailyBuild(false); }), 50, " ms");
    report.add("building the achievements", inFreshProcess([] { return dailyBuild(true); }), 50, " ms");
    report.add("building the reward boxes (40)", inFreshProcess(boxesBuild), 50, " ms");
    report.add("building the launch list on 30 battle-power goals", inFreshProcess(launchBuild), 50, " ms");
    addIdle(report, "daily tasks", idleDaily);
    addIdle(report, "reward boxes", idleBoxes);
}

} // namespace bench
