/*
 * Times how long the mailbox, the chat and the friends panel take to open or redraw, and counts
 * what they allocate while standing idle. Timed measurements take kBuilds samples within one
 * player and return the median in milliseconds. Idle ones open a route through the idleAllocations
 * template, let it stand for kWarmUp frames and then count. Each measurement constructs its own
 * player, and measureSocial hands each to inFreshProcess, so none depends on state that another
 * left behind. Several throw base::Failure when the screen is not there, so that no time is
 * reported for a build that did nothing.
 */
#include <functional>

#include "Benchmarks.h"
#include "Idle.h"
#include "Player.h"
#include "Process.h"
#include "Samples.h"
#include "core/routes/Social.h"
#include "devserver/Context.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/chat/Chat.h"
#include "features/chat/ChatView.h"
#include "features/friends/ChallengeFriendsView.h"
#include "features/friends/CommendFriendsView.h"
#include "features/friends/Friends.h"
#include "features/friends/FriendsView.h"
#include "features/mail/EmailShowView.h"
#include "features/mail/EmailView.h"
#include "features/mail/EmailViewTags.h"
#include "features/mail/Mail.h"
#include "gui/RowList.h"
#include "protocol/chat.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Screens.h"

namespace bench {
namespace {

// An odd count, so that the median is a middle sample and one slow build cannot shift it far.
// mailBuild also opens rows 0 to 4, so raising this number asks for more rows on the screen.
constexpr int kBuilds = 5;
// The warm-up is thus 120 * 60 = 7200 frames, and ten idle seconds are 600.
constexpr int kSecond = 60; ///< In frames.
/// More than a page of mail ever holds.
constexpr int kMostMails = 100;
/// Two minutes, in which the city behind has shown every animation.
constexpr int kWarmUp = 120 * kSecond;

// Called inside the timed lambdas, so that a sample includes the work a screen puts off until its
// next frame, not just the call that opened it.
void step(support::Driver& driver) {
    driver.frames();
    driver.engine().buildFrame();
}

/// The mailbox with as many mails as it can hold; the login is forgotten afterwards, so that no news arrives.
struct FullMailbox : Player {
    FullMailbox() { support::deliverMails(*this, kMostMails); }
    mail::Mail& mail() { return game().feature<mail::Mail>(); }
};

double mailboxBuild() {
    FullMailbox player;
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        builds.add(millisecondsOf([&] {
            player.context().navigator.go(core::route::Mailbox{});
            step(player);
        }));
        // Checked outside the timed lambda; a route that opened nothing would otherwise count as a
        // very quick build.
        if (!player.mail().panel()) throw base::Failure("the mailbox does not open");
    }
    return builds.median();
}

double listRedraw() {
    FullMailbox player;
    player.context().navigator.go(core::route::Mailbox{});
    // Opening happens before any sample is taken, and the panel settles for a second, so the
    // samples hold the redraw alone.
    player.wait(1);
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        builds.add(millisecondsOf([&] {
            player.mail().panel()->showEamilList();
            step(player);
        }));
    }
    return builds.median();
}

/// With the taps' frames and the round trip of the details.
double mailBuild() {
    FullMailbox player;
    player.context().navigator.go(core::route::Mailbox{});
    player.wait(1);
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        // Each pass takes a different row, found before the clock starts so that the lookup is not
        // timed.
        const auto row = player.mail().panel()->rows().shown().at(static_cast<std::size_t>(build)).row;
        builds.add(millisecondsOf([&] { player.tapNode(row); }));
        if (!player.mail().detail()) throw base::Failure("the mail does not open");
        // Closed outside the timing, with frames run after it, so that the next tap meets the list
        // again and the check above cannot be satisfied by the previous mail.
        player.mail().detail()->removeFromParent();
        player.frames();
    }
    return builds.median();
}

/// Of the screen that the route opens, in ten seconds once it has stood for two minutes.
template <class Route>
std::size_t idleAllocations(support::Driver& player, const std::function<void()>& then = {}) {
    player.context().navigator.go(Route{});
    // Runs before the warm-up, so whatever it opens is warmed up as well and its own allocations
    // are not counted.
    if (then) then();
    return support::idleAllocations(player, kWarmUp, 10 * kSecond).total;
}

std::size_t idleMailboxAllocations() {
    FullMailbox player;
    return idleAllocations<core::route::Mailbox>(player);
}

double chatBuild() {
    Player player;
    // Said before the first opening, so that every sample draws a full history.
    support::sayInWorldChat(player, static_cast<int>(chat::Chat::kHistory));
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        builds.add(millisecondsOf([&] {
            player.context().navigator.go(core::route::Chat{});
            step(player);
        }));
        if (!player.game().feature<chat::Chat>().panel()) throw base::Failure("the chat does not open");
    }
    return builds.median();
}

/// The friends panel's private chat: the panel opens on the world and turns at once to a conversation that was told
/// twice as much as it keeps.
double privateChatBuild() {
    Player player;
    const std::string partner = support::sayPrivately(player, 2 * static_cast<int>(chat::Chat::kHistory));
    auto& feature = player.game().feature<chat::Chat>();
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        // The old panel goes, and a step passes, before the clock starts, so that each pass builds
        // the panel anew. On the first pass there is none to remove.
        if (const auto panel = feature.panel()) panel->removeFromParent();
        step(player);
        builds.add(millisecondsOf([&] {
            feature.privateChatName(partner);
            step(player);
        }));
        // Twice kHistory lines were said, so exactly kHistory rows show both that the conversation
        // came and that the surplus was dropped. Any other number would mean that a different list
        // was timed.
        if (!feature.panel() || feature.panel()->rows().size() != chat::Chat::kHistory) {
            throw base::Failure("the conversation does not show at its cap");
        }
    }
    return builds.median();
}

std::size_t idleChatAllocations() {
    // Nothing is said beforehand, unlike in chatBuild, so the count is for the chat as a plain
    // Player finds it.
    Player player;
    return idleAllocations<core::route::Chat>(player);
}

/// The friends panel with as many friends as the limit lets in, their list already come.
struct FullFriendList : Player {
    FullFriendList() {
        support::fillFriendList(*this, friends::Friends::kLimit);
        context().navigator.go(core::route::Friends{});
        // The list comes as a reply, which needs this time. A list that is still short throws out
        // of the constructor, so no measurement starts with one.
        wait(1);
        if (feature().friendList.size() != friends::Friends::kLimit) throw base::Failure("the friend list is short");
    }
    friends::Friends& feature() { return game().feature<friends::Friends>(); }
};

/// Opening, and drawing the rows of the full list as its reply does.
double friendsBuild() {
    FullFriendList player;
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        // A copy, put back after the panel has opened, so that every row is drawn at once whatever
        // the opening did to the list. The sample includes copying it back, but no wait for the
        // server.
        const auto kept = player.feature().friendList;
        builds.add(millisecondsOf([&] {
            player.context().navigator.go(core::route::Friends{});
            player.feature().friendList = kept;
            player.feature().panel()->refreshFriendList();
            step(player);
        }));
        if (player.feature().friendList.size() != friends::Friends::kLimit ||
            player.feature().panel()->rows().empty()) {
            throw base::Failure("the friends panel does not fill");
        }
    }
    return builds.median();
}

/// The recommendation popup over the full panel, with its batch drawn as its reply does.
double commendBuild() {
    FullFriendList player;
    player.feature().closeCommendFriend();
    player.feature().recommendFriend();
    player.wait(1);
    // The first request is there only to obtain a batch. The loop draws this copy straight into
    // each new popup, so the round trip stays out of the samples, while closing the previous popup
    // is part of them.
    const auto batch = player.feature().commendFriendList;
    if (batch.empty()) throw base::Failure("no players are recommended");
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        builds.add(millisecondsOf([&] {
            player.feature().closeCommendFriend();
            player.feature().recommendFriend();
            player.feature().commendPopup()->updateCommendFriendList(batch);
            step(player);
        }));
    }
    return builds.median();
}

/// The card of the strongest friend with five heroes, all of three stars so that each blinks its "+2", over the full
/// panel.
void openFullCard(FullFriendList& player) {
    // friendCardBuild calls this function inside its timing, so these frames and the rewriting of
    // the lineup count towards its samples.
    player.frames();
    auto& record = player.feature().friendList.front();
    proto::battle::BattleLineupGPB lineup;
    // The partial variants, here and when writing back, accept a message whose required fields are
    // not all set.
    lineup.ParsePartialFromString(record.lineupgpb());
    // The loop below repeats the first place until there are five: a lineup of two gains three
    // copies of it. With no place there would be nothing to copy. From the second call on, the
    // record already holds five and the loop adds none.
    if (lineup.location_size() == 0) throw base::Failure("the friend has no formation");
    while (lineup.location_size() < 5) *lineup.add_location() = lineup.location(0);
    for (auto& place : *lineup.mutable_location()) place.mutable_battlegeneral()->set_star(3);
    record.set_lineupgpb(lineup.SerializePartialAsString());
    // Comes after the record is rewritten, since the card is opened by name and should find the
    // changed lineup.
    player.feature().checkFriend(record.friendname());
    if (!player.feature().challengePopup()) throw base::Failure("the friend's card does not open");
}

double friendCardBuild() {
    FullFriendList player;
    Samples builds;
    for (int build = 0; build < kBuilds; ++build) {
        // Not timed, and needed so that the check in openFullCard cannot be met by the card of the
        // previous pass.
        player.feature().closeChallenge();
        builds.add(millisecondsOf([&] {
            openFullCard(player);
            step(player);
        }));
    }
    return builds.median();
}

std::size_t idleFriendCardAllocations() {
    FullFriendList player;
    return idleAllocations<core::route::Friends>(player, [&] {
        // The route has just been opened again; this leaves time for its list to arrive before
        // openFullCard takes the first friend from it.
        player.wait(1);
        openFullCard(player);
    });
}

std::size_t idleFriendsAllocations() {
    FullFriendList player;
    return idleAllocations<core::route::Friends>(player);
}

} // namespace

// The openings and redraws share a target of 50 ms. The idle rows have a target of 0, which a
// single allocation in the 600 counted frames misses.
void measureSocial(Report& report) {
    report.add(fmt::format("opening the mailbox with {} mails", kMostMails), inFreshProcess(mailboxBuild), 50, " ms");
    report.add("redrawing its list", inFreshProcess(listRedraw), 50, " ms");
    report.add("opening a mail, with the taps' frames", inFreshProcess(mailBuild), 50, " ms");
    report.add("allocations of the idle mailbox in 10 s", inFreshProcess(idleMailboxAllocations), 0, "");
    report.add("opening the chat with a full world history", inFreshProcess(chatBuild), 50, " ms");
    report.add("opening a private conversation at its cap", inFreshProcess(privateChatBuild), 50, " ms");
    report.add("allocations of the idle chat in 10 s", inFreshProcess(idleChatAllocations), 0, "");
    report.add("opening the friends panel with 30 friends", inFreshProcess(friendsBuild), 50, " ms");
    report.add("allocations of the idle friends panel in 10 s", inFreshProcess(idleFriendsAllocations), 0, "");
    report.add("opening the recommended players", inFreshProcess(commendBuild), 50, " ms");
    report.add("opening a friend's card of five heroes and five cards", inFreshProcess(friendCardBuild), 50, " ms");
    report.add("allocations of the idle friend's card in 10 s", inFreshProcess(idleFriendCardAllocations), 0, "");
}

} // namespace bench
