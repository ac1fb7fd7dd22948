/*
 * Times the guild's home, its member list, the sorting of that list and the ranking seen by a
 * player without a guild, then counts the allocating frames of the idle home and member list.
 * President starts with the home already open, and the member screens are reached from there by
 * asking for the member information. Each measurement runs in a fresh process.
 */
#include "features/guild/Guild.h"
#include "Benchmarks.h"
#include "Builds.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "core/routes/Social.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/guild/home/GuildHomeView.h"
#include "features/guild/list/GuildListView.h"
#include "features/guild/members/GuildMemberListView.h"
#include "features/guild/members/GuildMemberTags.h"
#include "protocol/guild.pb.h"
#include "support/Screens.h"

namespace bench {
namespace {

/// The president of the strongest guild, filled to the most members that a guild may have.
struct President : Player {
    // A President whose home does not open is never handed out, so the functions below can start
    // from it without a test.
    President() : Player({.level = 30, .edit = [this](auto& account) { support::makePresident(*this, account); }}) {
        context().navigator.go(core::route::Guild{});
        wait(1);
        if (!guild().home()) throw base::Failure("the guild's home does not open");
    }
    guild::Guild& guild() { return game().feature<guild::Guild>(); }
};

double homeBuild() {
    President player;
    return buildTime(player, [&] {
        // Closed first, so that each build makes the home again instead of finding it open. The
        // closing is timed too.
        player.guild().closeHome();
        player.context().navigator.go(core::route::Guild{});
    });
}

double memberListBuild() {
    President player;
    const double time = buildTime(player, [&] { player.guild().sendGetMemberInfo(); });
    // The list must hold exactly as many members as the guild at the head of the ranking may have.
    // A shorter one would build faster and make the time worthless.
    if (player.guild().members.memberInfoList.size() !=
        static_cast<std::size_t>(devserver::Guilds::capOf(*player.server().features().guilds.ranking().front()))) {
        throw base::Failure("the member list is short");
    }
    return time;
}

double memberSort() {
    President player;
    player.guild().sendGetMemberInfo();
    // The list comes with the server's answer, so it can be fetched only after the wait. Its
    // opening is not timed.
    player.wait(1);
    const auto list = player.guild().memberList();
    return buildTime(player, [&] { list->get(guild::members::tag::kSortByPower)->fire(); });
}

/// A player outside any guild, with a full page of the ranking.
double rankingBuild() {
    Player player;
    player.context().navigator.go(core::route::Guild{});
    player.wait(1);
    if (!player.game().feature<guild::Guild>().list()) throw base::Failure("the ranking does not open");
    return buildTime(player, [&] {
        // Used without a test: the check above vouches for the first list, and each later build
        // needs the one before to have put its own up within the 121 frames that buildTime runs.
        player.game().feature<guild::Guild>().list()->removeFromParent();
        player.context().navigator.go(core::route::Guild{});
    });
}

double idleHomeFrames() {
    President player;
    // Settles for one minute here, not for the two of kWarmUpFrames.
    return idleAllocations(player, kIdleFrames, kIdleFrames).framesWithAny;
}

double idleMemberListFrames() {
    President player;
    player.guild().sendGetMemberInfo();
    player.wait(1);
    return idleAllocations(player, kIdleFrames, kIdleFrames).framesWithAny;
}

} // namespace

void measureGuild(Report& report) {
    report.add("opening the guild's home", inFreshProcess(homeBuild), 50, " ms");
    report.add("opening the member list of a full guild", inFreshProcess(memberListBuild), 50, " ms");
    report.add("sorting it", inFreshProcess(memberSort), 50, " ms");
    report.add("opening the guild ranking", inFreshProcess(rankingBuild), 50, " ms");
    report.add("frames of the idle guild home that allocate", inFreshProcess(idleHomeFrames), 0, "");
    report.add("frames of the idle member list that allocate", inFreshProcess(idleMemberListFrames), 0, "");
}

} // namespace bench
