/*
 * Measures how long three bonus screens take to build, and how many of their frames allocate once
 * they are at rest. A Screen pairs the call that opens a screen with the test that it stands, so
 * the same two functions, build and idle, serve all three. Each measurement makes its own Player
 * in a fresh process, so nothing that one screen has loaded helps the next.
 */
#include <functional>

#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Activities.h"
#include "devserver/Features.h"
#include "devserver/state.pb.h"
#include "features/activities/Activities.h"
#include "features/activities/Bonuses.h"
#include "features/activities/HuodongView.h"
#include "features/activities/online/OnlineAwardView.h"
#include "features/activities/vip/VipPrivilegeView.h"

namespace bench {
namespace {

/// At the top VIP level with every gift to claim, and the last online gift ready: each screen at its fullest.
struct Player : bench::Player {
    // The callback may run while the base is still being constructed, so it uses nothing but what
    // it inherits, such as server().
    Player()
        : bench::Player({.level = 30, .edit = [this](devserver::state::Account& account) {
                             account.mutable_member()->set_vipgrad(10);
                             auto& bonuses = server().features().bonuses;
                             bonuses.addBoxes(account);
                             // Gifts 9 to 13 are put in state 1 and the last, 14, in state 0. The
                             // boxes are added to the account before this.
                             for (int gift = 9; gift < 14; ++gift) bonuses.onlineBox(account, gift)->set_state(1);
                             bonuses.onlineBox(account, 14)->set_state(0);
                         }}) {}

    activities::Bonuses& bonuses() { return game().feature<activities::Bonuses>(); }
    activities::Activities& activities() { return game().feature<activities::Activities>(); }
    // Timed five times over by buildTime. Taking the old view away and running a frame makes every
    // build start without it; both count towards the time.
    void openOnline() {
        bonuses().online.view().remove();
        frames();
        context().navigator.go(core::route::OnlineAward{});
    }
    void openVip() {
        bonuses().vip.view().remove();
        frames();
        context().navigator.go(core::route::VipPrivilege{});
    }
    void openLaunch() {
        // At the first build there is no view yet to take away.
        if (const auto view = activities().view()) view->removeFromParent();
        frames();
        context().navigator.go(core::route::Activities{});
    }
};

struct Screen {
    std::function<void(Player&)> open;
    std::function<bool(Player&)> isOpen;
};

const Screen kOnline{[](Player& player) { player.openOnline(); },
                     [](Player& player) { return static_cast<bool>(player.bonuses().online.view()); }};
const Screen kVip{[](Player& player) { player.openVip(); },
                  [](Player& player) { return static_cast<bool>(player.bonuses().vip.view()); }};
// A view alone is not enough here: it must also have something selected.
const Screen kLaunch{
    [](Player& player) { player.openLaunch(); },
    [](Player& player) { return player.activities().view() && player.activities().view()->selected(); }};

double build(const Screen& screen) {
    Player player;
    const double time = buildTime(player, [&] { screen.open(player); });
    // Tested after the timing, so a screen that never came up fails instead of passing as a very
    // quick build.
    if (!screen.isOpen(player)) throw base::Failure("the screen does not open");
    return time;
}

Allocations idle(const Screen& screen) {
    Player player;
    screen.open(player);
    return idleAllocations(player, kWarmUpFrames, kIdleFrames);
}

} // namespace

void measureBonuses(Report& report) {
    // The screens are constants of static storage, so the lambdas can copy the bare pointer.
    for (const auto& [name, screen] : {std::pair{"the online gift", &kOnline}, std::pair{"the VIP page", &kVip},
                                       std::pair{"the launch activities", &kLaunch}}) {
        report.add(fmt::format("building {}", name), inFreshProcess([screen] { return build(*screen); }), 50, " ms");
        const Allocations frames = inFreshProcess([screen] { return idle(*screen); });
        report.add(fmt::format("frames of {} at rest that allocate", name), frames.framesWithAny, 0, "",
                   fmt::format("{} allocations in {} frames", frames.total, kIdleFrames));
    }
}

} // namespace bench
