/*
 * Registers the gallery pages for the login scene, the opening prelude, the first naming and the
 * player settings. The page helper runs a starting function, then an optional second step, then
 * waits half a second. The starting functions bring the game to a known screen, while the second
 * steps come from small factories such as tapping, accountTab and prelude, or are written in
 * place. Controls have to be on screen before they are tapped, which is why the starts wait for a
 * named button where one is expected.
 */
#include "../Pages.h"
#include "core/routes/Login.h"
#include "features/login/Login.h"
#include "features/login/newcomer/NamingTags.h"
#include "features/login/scene/LoginSceneTags.h"
#include "features/login/settings/PlayerInfoTags.h"
#include "tables/OpeningBattle.h"

namespace gallery {
namespace {

using support::Driver;

using login::tag::scene::kAccountArea;

// Stops with the announcements still open. onLoginScene goes on from here by closing them.
void onAnnouncements(Driver& driver, core::BuildSwitches switches = {.sdkMode = 0}) {
    driver.launch(switches);
    driver.waitFor("btn_OK");
    driver.wait(0.5);
}

void onLoginScene(Driver& driver) {
    onAnnouncements(driver);
    driver.tap("btn_OK");
}

// This build asks for a channel login first, so a name is typed before the announcements appear;
// the second waitFor covers the time the login takes.
void onStoreScene(Driver& driver) {
    driver.launch({.storeBuild = true});
    driver.waitFor("channelLogin");
    driver.tap("field");
    driver.type("hermes");
    driver.tap("channelLogin");
    driver.waitFor("btn_OK");
    driver.tap("btn_OK");
}

void onSettings(Driver& driver) {
    driver.logIn({.level = 30, .edit = [](auto& account) { account.mutable_member()->set_vipgrad(4); }});
    driver.context().navigator.go(core::route::PlayerSettings{});
    // The panel asks when the next stamina point comes, and holds the screen until the answer.
    driver.wait(0.2);
}

login::Login& loginOf(Driver& driver) {
    return driver.game().feature<login::Login>();
}

} // namespace

void addLoginPages(Pages& pages) {
    // The second step may be left out. Both functions are copied into the page, so lambdas passed
    // in as temporaries stay valid.
    const auto page = [&](const std::string& name, std::function<void(Driver&)> start,
                          std::function<void(Driver&)> then = {}) {
        pages["login-" + name] = [=](Driver& driver) {
            start(driver);
            if (then) then(driver);
            driver.wait(0.5);
        };
    };
    const auto tapping = [](gui::Tag tag) { return [tag](Driver& driver) { driver.tap(tag); }; };
    // The tabs can be reached only from the account area, so that is tapped first. The title is
    // kept as a std::string in the returned lambda, which outlives the call.
    const auto accountTab = [](std::string title) {
        return [title](Driver& driver) {
            driver.tap(kAccountArea);
            driver.tapText(title);
        };
    };
    // The seconds add to the half second of the page helper: prelude(0) is shown 0.5 seconds after
    // begin(), and prelude(7.6) after 8.1.
    const auto prelude = [](double seconds) {
        return [seconds](Driver& driver) {
            loginOf(driver).newcomer.begin();
            driver.wait(seconds);
        };
    };
    const auto empty = [](Driver& driver) { driver.launchOnEmptyScene(); };

    page("announcements", [](Driver& driver) { onAnnouncements(driver); });
    page("scene", onLoginScene);
    // The player logs in first and the game is then launched a second time, so that the login
    // scene is seen by someone who has played before.
    page("roles", onSettings, [](Driver& driver) {
        onLoginScene(driver);
        driver.tap(kAccountArea);
    });
    // No control asks it; the question stands over the role list, of the account listed first.
    page("forget-account", onSettings, [](Driver& driver) {
        onLoginScene(driver);
        driver.tap(kAccountArea);
        driver.wait(0.3);
        // Takes the first key of the map, which requires at least one remembered account; the
        // login in onSettings comes before this for that reason.
        loginOf(driver).askToForgetAccount(loginOf(driver).service.accounts.userData.begin()->first);
    });
    page("servers", onLoginScene, accountTab("1 - 10区"));
    page("register", onLoginScene, tapping(login::tag::scene::kRegister));
    page("recover", onLoginScene, accountTab("找回密码"));
    page("form", onLoginScene, accountTab("账号登录"));
    // Waits for the channel button instead of btn_OK and stops there, ahead of any login.
    page("channel", [](Driver& driver) {
        driver.launch({.sdkMode = 5});
        driver.waitFor("channelLogin");
    });
    page("store", onStoreScene);
    page("store-servers", onStoreScene, tapping(login::tag::scene::kStoreServerName));
    page("prelude-title", empty, prelude(0));
    page("prelude-story", empty, prelude(7.6));
    // The closing lines are shown directly from the opening battle's table, without running the
    // prelude up to them.
    page("prelude-lines", empty,
         [](Driver& driver) { loginOf(driver).newcomer.showClosingLines(driver.tables().beginFightConfig().result); });
    // Shared by two pages: first-hero shows the screen as it opens, and naming goes one tap
    // further.
    const auto naming = [](Driver& driver) {
        driver.logIn({});
        driver.context().navigator.go(core::route::FirstNaming{});
    };
    page("first-hero", naming);
    page("naming", naming, tapping(login::tag::naming::kGiftTouchArea));
    page("settings", onSettings);
    page("rename", onSettings, tapping(login::tag::info::kRename));
    page("portraits", onSettings, [](Driver& driver) {
        driver.tap(login::tag::info::kChangePortrait);
        driver.tap(gui::Tag{600003});
    });
    page("bind", onSettings, tapping(login::tag::info::kBind));
    page("gift-code", onSettings, [](Driver& driver) { loginOf(driver).settings.openGiftCodeForm(); });
    page("reminders", onSettings, [](Driver& driver) { loginOf(driver).settings.openReminders(); });
}

const PageFile loginPages(addLoginPages);

} // namespace gallery
