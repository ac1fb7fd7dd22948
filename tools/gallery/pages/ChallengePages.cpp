/*
 * Registers the pages of the tower, the instances and the arena. A page logs in an account, often
 * with an edit that shapes its record on the development server, then reaches its screen through
 * the navigator or a request and waits for a button, a text or a scene before tapping further.
 * Some states are made on the server's side, through the account, the ladder or an edited reply,
 * and others by writing to the running game's own feature objects, which leaves the server's
 * record as it was. The open helpers end only when the screen is ready for taps, so the pages can
 * build on them.
 */
#include <algorithm>

#include "../Pages.h"
#include "app/Game.h"
#include "core/routes/Challenges.h"
#include "core/routes/City.h"
#include "devserver/Context.h"
#include "devserver/Server.h"
#include "devserver/state.pb.h"
#include "features/battle/Battles.h"
#include "features/challenges/Challenges.h"
#include "features/challenges/arena/ArenaPanels.h"
#include "features/challenges/arena/ArenaTags.h"
#include "features/challenges/tower/TowerTags.h"
#include "features/challenges/tower/UnderTownView.h"
#include "features/inventory/Inventory.h"
#include "player/Player.h"
#include "protocol/activeEctype.pb.h"
#include "protocol/cd.pb.h"
#include "protocol/pvp.pb.h"
#include "protocol/secreStore.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Fights.h"
#include "widgets/MyTitleListView.h"

namespace gallery {
namespace {

using support::Driver;
namespace tag = challenges::tag;

// Gives the running game's own arena object, so what a page writes through it changes the client's
// state and not the server's.
challenges::Arena& arenaOf(Driver& driver) {
    return driver.game().feature<challenges::Challenges>().arena;
}

// Adds four duel records in which the player is by turns attacker and defender. At index 1 the
// player defends against the second name, id 78 and grade 31, and that is the one record with
// result 0. The time must be given in seconds, because the offsets taken from it are in seconds.
void keepVideos(devserver::state::Account& account, std::int64_t now) {
    const char* names[]{"济慈凯茜", "霍尔埃里克", "斯通佐伊", "库克菲利斯"};
    for (int index = 0; index < 4; ++index) {
        auto& video = *account.mutable_arena()->add_videos();
        const bool attacked = index % 2 == 0;
        // Opponents get the ids 77 to 80 by index. Whichever side the player is on, the other side
        // takes the id, name, grade and picture made from the same index, so each record agrees
        // with itself.
        video.set_atkid(attacked ? account.id() : 77 + index);
        video.set_atkname(attacked ? account.member().name() : names[index]);
        video.set_atkgrade(attacked ? account.member().grade() : 30 + index);
        video.set_oppid(attacked ? 77 + index : account.id());
        video.set_oppname(attacked ? names[index] : account.member().name());
        video.set_oppgrade(attacked ? 30 + index : account.member().grade());
        video.set_updaterank(index * 7);
        video.set_result(index == 1 ? 0 : 1);
        // Places the duels 3600, 7320, 11040 and 14760 seconds back, so the ages differ by more
        // than whole hours and the first record is the newest.
        video.set_time(now - 3600 * (index + 1) - 120 * index);
        video.set_atkpic(attacked ? 1 : 3 + index);
        video.set_opppic(attacked ? 3 + index : 1);
        video.set_battleid(index + 1);
    }
}

void openArena(Driver& driver, const Driver::Account& account = {.level = 40}) {
    driver.logIn(account);
    driver.context().navigator.go(core::route::Arena{});
    // The refresh button being on offer is the sign that the arena is up; a tap made before that
    // could find nothing.
    driver.waitUntil([&] { return driver.offers(tag::kRefresh); });
}

/// Moves the player to that place of the server's ladder, as its best, and opens the arena on the new summary, so
/// that every panel shows the one rank.
void openArenaAt(Driver& driver, int place) {
    driver.logIn({.level = 40});
    auto& ladder = *driver.server().context().database.world().mutable_arenaladder();
    const auto self = std::ranges::find(ladder, driver.account().id());
    // Lifts the player to the place and moves those passed down by one, keeping their order. With
    // place 4 and the player at index 9, the range is indexes 3 to 9: the player lands on 3 and
    // the old 3 to 8 become 4 to 9. Place counts from 1, and the player must be on the ladder, at
    // that place or below it, or the range would be reversed.
    std::rotate(ladder.begin() + (place - 1), self, self + 1);
    driver.account().mutable_arena()->set_maxrank(place);
    // The stored opponents belong to the place the player has just left, so they are cleared
    // before the summary is asked for again.
    driver.account().mutable_arena()->clear_opponents();
    arenaOf(driver).CTSGetPvpInfo();
    // The reply comes later, so the arena is opened only after the client's summary carries the
    // new rank; otherwise it could be drawn with the old one.
    driver.waitUntil([&] { return arenaOf(driver).data_PvpInfo->rank() == place; });
    driver.context().navigator.go(core::route::Arena{});
    driver.waitUntil([&] { return driver.offers(tag::kRefresh); });
}

// The edit gets only the tower part of the account, and runs as part of the login, before the
// tower is opened. A page that must change other parts of the account has to log in by itself.
void openTower(Driver& driver, std::function<void(devserver::state::Tower&)> edit) {
    driver.logIn({.level = 40, .edit = [edit](auto& account) { edit(*account.mutable_tower()); }});
    driver.context().navigator.go(core::route::City{core::route::CityEntry::Tower});
    driver.waitUntil([&] { return driver.offers(challenges::towerTag::kShutDown); });
    driver.wait(1);
}

void addTowerPages(Pages& pages) {
    pages["tower-entrance"] = [](Driver& driver) { openTower(driver, [](auto&) {}); };
    pages["tower-run"] = [](Driver& driver) {
        openTower(driver, [](auto& record) {
            record.set_curfloor(6);
            record.set_maxfloor(12);
            // The boxes are entered by floor number, and both lie within the best floor of 12.
            for (const int floor : {5, 10}) record.add_boxes(floor);
        });
    };
    pages["tower-defeat"] = [](Driver& driver) {
        // The floor is stored as a negative number here and on the reset page, while the pages
        // with a run under way store a positive one.
        openTower(driver, [](auto& record) { record.set_curfloor(-7); });
        driver.tap(challenges::towerTag::kShutDown);
        // The flag is set on the client after the first view has been dismissed, so the tower is
        // opened a second time with the flag already in place.
        driver.game().feature<challenges::Challenges>().tower.isShowLose = true;
        driver.context().navigator.go(core::route::City{core::route::CityEntry::Tower});
        driver.wait(1);
    };
    pages["tower-chest"] = [](Driver& driver) {
        openTower(driver, [](auto& record) { record.add_boxes(5); });
        // The box's node is looked up by its floor number as text, so "5" has to match the floor
        // added to the record above.
        driver.tapNode(
            driver.game().feature<challenges::Challenges>().tower.view()->get(challenges::towerTag::kBoxes)->get("5"));
        driver.wait(0.8);
    };
    pages["tower-reset"] = [](Driver& driver) {
        openTower(driver, [](auto& record) { record.set_curfloor(-3); });
        driver.tap(challenges::towerTag::kReset);
        driver.wait(0.6);
    };
    pages["tower-sweep"] = [](Driver& driver) {
        // Logs in directly instead of through openTower, because the VIP level lies outside the
        // tower record. It also waits for the sweep button itself, which is the next thing to tap.
        driver.logIn({.level = 40, .edit = [](auto& account) {
                          account.mutable_tower()->set_maxfloor(14);
                          account.mutable_member()->set_vipgrad(1);
                      }});
        driver.context().navigator.go(core::route::City{core::route::CityEntry::Tower});
        driver.waitUntil([&] { return driver.offers(challenges::towerTag::kSweep); });
        driver.tap(challenges::towerTag::kSweep);
        driver.wait(0.8);
        // Found by its wording, so the page depends on this exact text being on offer, which the
        // best floor of 14 and the opened popup must provide.
        driver.tapText("跳转至3层");
        driver.wait(0.3);
    };
    // A fifth floor next, with its guard's four lines, and the result of beating it.
    const auto beforeTenth = [](auto& record) {
        // With nine floors behind the player the tenth comes next, a multiple of five.
        record.set_curfloor(9);
        record.set_maxfloor(9);
    };
    pages["tower-fifth-floor"] = [beforeTenth](Driver& driver) { openTower(driver, beforeTenth); };
    pages["tower-fifth-floor-won"] = [beforeTenth](Driver& driver) {
        openTower(driver, beforeTenth);
        driver.tap(challenges::towerTag::kChallenge);
        support::attackToResult(driver);
        driver.wait(0.5);
    };
    pages["tower-ranking"] = [](Driver& driver) {
        openTower(driver, [](auto& record) { record.set_maxfloor(8); });
        driver.tap(challenges::towerTag::kTowerRanking);
        driver.wait(0.8);
    };
    pages["tower-player"] = [](Driver& driver) {
        openTower(driver, [](auto& record) { record.set_maxfloor(30); });
        // The same VIP level as the settings page's player.
        driver.account().mutable_member()->set_vipgrad(4);
        driver.tap(challenges::towerTag::kTowerRanking);
        driver.wait(0.8);
        // The row is found by the player's own name, so the player has to be among the rows on
        // show.
        driver.tapText(driver.account().member().name());
        driver.wait(0.8);
    };
}

} // namespace

void addInstancePages(Pages& pages) {
    // Kept as a local so that several pages can start from it. They capture it by value, since a
    // page can run after this function has returned.
    const auto open = [](Driver& driver) {
        driver.logIn({.level = 50});
        driver.context().navigator.go(core::route::City{core::route::CityEntry::Instances});
        driver.waitUntil([&] { return driver.offers("left_btn"); });
    };
    pages["instances-popup"] = open;
    pages["instances-drops"] = [open](Driver& driver) {
        open(driver);
        const auto picture = driver.widget<gui::Widget>("right_image");
        // The press is given to the widget without a release, so the picture is still held down
        // when the page is shown.
        picture->injectPushDown(Driver::centreOf(picture));
        picture->fire(gui::Phase::PushDown);
        driver.wait(0.3);
    };
    // The left instance closed: it counts its wait down while the right one has attempts, and else the right one
    // says that they are used up.
    const auto closed = [](Driver& driver, int rightCount, const char* shown) {
        driver.logIn({.level = 50});
        // Rewrites the server's reply on its way to the client. It has to be in place before the
        // instances are opened, or the unchanged reply would be shown.
        driver.socket().edit<proto::activeEctype::STCGetInfo>(proto::code::ACTIVE_ECTYPE_GET_INFO,
                                                              [rightCount](auto& reply) {
                                                                  // Entry 0 is the left instance and entry 1 the right
                                                                  // one. A shorter reply is let through unchanged, as
                                                                  // there would be no second entry to write to.
                                                                  if (reply.bgp_size() < 2) return;
                                                                  reply.mutable_bgp(0)->set_state(0);
                                                                  reply.mutable_bgp(1)->set_count(rightCount);
                                                              });
        proto::cd::STCUpdateCD wait;
        wait.mutable_cd()->set_isoverflow(true);
        wait.mutable_cd()->set_id(4);
        wait.mutable_cd()->set_name("wait");
        wait.mutable_cd()->set_price(0);
        // 754 seconds are 12 minutes and 34 seconds, which is where the text "00:12:" on the first
        // of the two pages comes from.
        wait.mutable_cd()->set_outtime(754);
        driver.socket().push(proto::code::CD_CLEAR, wait);
        driver.context().navigator.go(core::route::City{core::route::CityEntry::Instances});
        driver.waitUntil([&] { return driver.sees(shown); });
    };
    // The text stops before the seconds because the clock is running: from 12:34 there are over
    // thirty seconds in which "00:12:" still matches.
    pages["instances-closed"] = [closed](Driver& driver) { closed(driver, 3, "00:12:"); };
    pages["instances-closed-spent"] = [closed](Driver& driver) { closed(driver, 0, "今日次数已用完"); };
    pages["instances-picker"] = [open](Driver& driver) {
        open(driver);
        driver.tap("left_btn");
        driver.wait(0.8);
    };
}

void addChallengePages(Pages& pages) {
    addTowerPages(pages);
    addInstancePages(pages);
    pages["arena-screen"] = [](Driver& driver) { openArena(driver); };
    pages["arena-opponent"] = [](Driver& driver) {
        openArena(driver);
        driver.tap(tag::kFirstChallenge);
        driver.wait(0.6);
    };
    pages["arena-cooldown"] = [](Driver& driver) {
        // Measured on the server's clock, since the server keeps the end of the cooldown. The raw
        // count is stored in the clock's own unit, unlike the duel records, whose time is first
        // divided by 1000.
        const auto inFiveMinutes = driver.server().context().now() + std::chrono::minutes(5);
        openArena(driver, {.level = 40, .edit = [=](auto& account) {
                               (*account.mutable_cooldowns()->mutable_endsat())[3] =
                                   inFiveMinutes.time_since_epoch().count();
                           }});
        driver.wait(1.5);
    };
    pages["arena-rank-up"] = [](Driver& driver) {
        driver.logIn({.level = 40});
        challenges::Arena& arena = arenaOf(driver);
        // The best rank before the duel that raised it to today's.
        arena.oldRank = arena.data_PvpInfo->maxrank() + 40;
        // The old rank must be set before this. A lower number is the better rank, so a best of 10
        // today gives an old one of 50 and shows a rise of 40 places.
        driver.context().navigator.go(core::route::Arena{});
        driver.wait(1);
    };
    pages["arena-one-opponent"] = [](Driver& driver) {
        openArena(driver);
        // Cuts the client's list after the arena is already up, so the arena is opened again to be
        // built from the single opponent left.
        arenaOf(driver).data_curOps.resize(1);
        driver.context().navigator.go(core::route::Arena{});
        driver.wait(0.5);
    };
    pages["arena-store-renewed"] = [](Driver& driver) {
        openArena(driver);
        // The server time is in seconds and the store takes milliseconds. One second is taken off
        // first, so at 5000 the store gets 4999000, a renewal time that has just passed.
        const double now = driver.context().clock.serverTime();
        driver.game().feature<inventory::Inventory>().stores.timingShop.setRedTime(
            proto::secreStore::pvpStore, static_cast<std::int64_t>((now - 1) * 1000));
        driver.wait(0.5);
    };
    pages["arena-reset"] = [](Driver& driver) {
        driver.logIn({.level = 40});
        // Only the client's copy of the summary is changed, and before the arena opens, so the
        // refresh button is tapped with a count of 0.
        arenaOf(driver).data_PvpInfo->set_cont(0);
        driver.context().navigator.go(core::route::Arena{});
        driver.waitUntil([&] { return driver.offers(tag::kRefresh); });
        driver.tap(tag::kRefresh);
        driver.wait(0.6);
    };
    pages["arena-matching"] = [](Driver& driver) {
        openArena(driver);
        driver.context().navigator.go(core::route::ArenaMatching{.isSeeking = true});
        driver.waitFor(tag::kMatchingCancel);
        driver.wait(0.5);
    };
    // The live duel against a resident, a few rounds in, with the card clock up.
    pages["arena-duel"] = [](Driver& driver) {
        driver.logIn({.level = 40});
        proto::pvp::CTSPvpState request;
        request.set_state(proto::pvp::seek);
        // The request is sent straight over the socket, without opening the arena, and the page
        // then waits for the fight scene that the match brings up.
        driver.context().socket.send(proto::code::PVP_STATE, request);
        driver.waitUntil([&] { return bool(support::battlesOf(driver).fightScene()); });
        driver.wait(8);
    };
    pages["arena-spectating"] = [](Driver& driver) {
        driver.logIn({.level = 40});
        // Holding the start of the video back for five seconds keeps the spectating view up long
        // enough to be seen; 0.6 seconds into it the page is done. The delay must be set before
        // the video is asked for. The watching page below leaves it out and goes on to the fight.
        driver.socket().delay(proto::code::PVP_START_VIDEO, std::chrono::seconds(5));
        arenaOf(driver).CTSLookVideo();
        driver.waitUntil([&] { return bool(arenaOf(driver).spectating()); });
        driver.wait(0.6);
    };
    pages["arena-watching"] = [](Driver& driver) {
        driver.logIn({.level = 40});
        arenaOf(driver).CTSLookVideo();
        driver.waitUntil([&] { return bool(support::battlesOf(driver).fightScene()); });
        driver.wait(4);
    };
    pages["arena-rules"] = [](Driver& driver) {
        openArenaAt(driver, 7);
        driver.tap(tag::kRules);
        driver.wait(0.6);
    };
    pages["arena-ranking"] = [](Driver& driver) {
        openArena(driver);
        driver.tap(tag::kRanking);
        driver.wait(0.8);
    };
    pages["arena-player"] = [](Driver& driver) {
        openArenaAt(driver, 4);
        driver.tap(tag::kRanking);
        driver.wait(0.8);
        // The ranking popup was opened last, so it is the last child of the scene. Anything added
        // after it would make this cast pick the wrong node.
        const auto popup = driver.scene()->children().back().as<widgets::MyTitleListView>();
        // Items count from 0, so index 3 is the fourth row, the place that openArenaAt(driver, 4)
        // gave the player.
        driver.tapNode(popup->scl()->items().at(3));
        driver.wait(0.8);
    };
    pages["arena-records"] = [](Driver& driver) {
        // Turns the server clock's milliseconds into the seconds that keepVideos reckons in. It is
        // read before the login, because the records are written during it.
        const auto now = driver.server().context().now().time_since_epoch().count() / 1000;
        openArena(driver, {.level = 40, .edit = [now](auto& account) { keepVideos(account, now); }});
        driver.tap(tag::kRecords);
        driver.wait(0.8);
    };
}

const PageFile challengePages(addChallengePages);

} // namespace gallery
