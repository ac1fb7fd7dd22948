/*
 * Adds the gallery pages of the guild, seen by a member of some rank or by a player outside any
 * guild. logIn puts the player into the dev server's strongest guild or leaves them out, and open
 * then follows the same route for both: it leads to the guild's home or to the list of guilds.
 * openFromHome joins the two steps and taps a button of the home, so it needs a rank other than 0.
 */
#include "../Pages.h"
#include "core/routes/Social.h"
#include "devserver/Features.h"
#include "devserver/Server.h"
#include "features/guild/Guild.h"
#include "features/guild/create/GuildCreateTags.h"
#include "features/guild/home/GuildHomeTags.h"
#include "features/guild/list/GuildListTags.h"
#include "features/guild/members/GuildMemberListView.h"
#include "features/guild/members/GuildMemberTags.h"
#include "features/guild/notice/GuildNoticeTags.h"
#include "gui/CursorTextField.h"
#include "gui/TextArea.h"
#include "protocol/guild.pb.h"

namespace gallery {
namespace {

using support::Driver;

/// Logs in as the given rank of the strongest guild, or outside any guild for 0.
void logIn(Driver& driver, int position) {
    driver.logIn({.level = 30, .edit = [&driver, position](devserver::state::Account& account) {
                      account.mutable_member()->set_name("雅典娜");
                      account.mutable_member()->set_silvercoin(200000);
                      // The name and the silver are set before this return, so players outside a
                      // guild have them too; the page that creates a guild starts from that state.
                      if (position == 0) return;
                      auto& guilds = driver.server().features().guilds;
                      // Taken by reference, so the changes below are made to the server's own
                      // guild. The ranking must not be empty.
                      auto& top = *guilds.ranking().front();
                      // Whoever holds the rank becomes a normal member first, so the player is its
                      // only holder: logging in as president leaves the guild with one president
                      // and not two.
                      for (auto& member : *top.mutable_members()) {
                          if (member.position() == position) member.set_position(proto::guild::MemberPosition_Normal);
                      }
                      // Added after the loop, which would otherwise demote the player as well.
                      auto& member = *top.add_members();
                      member.set_accountid(account.id());
                      member.set_position(position);
                      member.set_contribution(120);
                  }});
}

void open(Driver& driver) {
    driver.context().navigator.go(core::route::Guild{});
    driver.wait(1);
}

/// Taps a button of the home of a member of that rank.
void openFromHome(Driver& driver, int position, gui::Tag button) {
    logIn(driver, position);
    open(driver);
    driver.tap(button);
    driver.wait(1);
}

// The feature is asked for its member list, which the members page opens; call it for that only
// after the hall button has been tapped.
guild::Guild& feature(Driver& driver) {
    return driver.game().feature<guild::Guild>();
}

void addGuildPages(Pages& pages) {
    pages["guild-home"] = [](Driver& driver) {
        logIn(driver, proto::guild::MemberPosition_President);
        open(driver);
        // The cloud has drifted into sight.
        driver.wait(15);
    };
    pages["guild-list"] = [](Driver& driver) {
        logIn(driver, 0);
        open(driver);
    };
    pages["guild-list-page2"] = [](Driver& driver) {
        logIn(driver, 0);
        open(driver);
        driver.tap(guild::list::tag::kNext);
        driver.wait(1);
    };
    pages["guild-create"] = [](Driver& driver) {
        logIn(driver, 0);
        open(driver);
        driver.tap(guild::list::tag::kCreate);
        driver.wait(0.5);
    };
    pages["guild-applications"] = [](Driver& driver) {
        logIn(driver, 0);
        open(driver);
        // This page gets to the applications by founding a guild: the player starts outside, fills
        // in the name, confirms, and is then at the home of the new guild, where the applications
        // button is.
        driver.tap(guild::list::tag::kCreate);
        driver.wait(0.5);
        driver.widget<gui::CursorTextField>(guild::create::tag::kNameField)->setText("奥林匹斯");
        driver.tap(guild::create::tag::kConfirm);
        driver.wait(1);
        // This button belongs to the home, so it can be tapped only once the creation has gone
        // through and the home has replaced the list.
        driver.tap(guild::home::tag::kApplications);
        driver.wait(1);
    };
    pages["guild-members"] = [](Driver& driver) {
        openFromHome(driver, proto::guild::MemberPosition_President, guild::home::tag::kHall);
    };
    pages["guild-members-menu"] = [](Driver& driver) {
        openFromHome(driver, proto::guild::MemberPosition_President, guild::home::tag::kHall);
        const auto rows = feature(driver).memberList()->rows();
        // Taps the second row, so the guild must have at least two members.
        driver.tapNode(rows.at(1)->get(guild::members::tag::kBackground));
        driver.wait(0.5);
    };
    pages["guild-notice"] = [](Driver& driver) {
        openFromHome(driver, proto::guild::MemberPosition_Manager, guild::home::tag::kNotice);
    };
    pages["guild-notice-long"] = [](Driver& driver) {
        openFromHome(driver, proto::guild::MemberPosition_Manager, guild::home::tag::kNotice);
        // The same button begins and ends the editing: the first tap opens the field for the text,
        // and the second, after setText, saves it. Without the first there is no field to fill.
        driver.tap(guild::notice::tag::kEdit);
        driver.widget<gui::TextArea>(guild::notice::tag::kInputField)
            ->setText(
                "本周活动安排：\n周一 世界BOSS\n周二 竞技场冲榜\n周三 地下城\n周四 爬塔\n周五 公会捐献\n"
                "周末 自由活动，记得互送体力！\n有事请找会长");
        driver.tap(guild::notice::tag::kEdit);
        driver.wait(4); // past the toast that it was saved
    };
    pages["guild-notice-edit"] = [](Driver& driver) {
        openFromHome(driver, proto::guild::MemberPosition_Manager, guild::home::tag::kNotice);
        driver.tap(guild::notice::tag::kEdit);
        driver.wait(0.5);
    };
}

} // namespace

const PageFile guildPages(addGuildPages);

} // namespace gallery
