/*
 * Gives the login tests a shared fixture that drives the login scene through its widgets, as a
 * player would. start launches the game and settles it in the login scene, enterGame goes on into
 * the running game, and logOut comes back. The account helpers build on fill and press: openTab
 * brings up a form, and submitAccount fills it in and confirms it.
 */
#pragma once

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "core/WindowTags.h"
#include "core/routes/Login.h"
#include "devserver/Context.h"
#include "features/login/Login.h"
#include "features/login/account/AccountFormTags.h"
#include "features/login/scene/LoginScene.h"
#include "features/login/scene/LoginSceneTags.h"
#include "gui/CursorTextField.h"
#include "player/Player.h"
#include "protocol/transcode.pb.h"
#include "support/GameTest.h"

/// Plays the login scene by touch. New accounts skip the prelude.
class LoginTest : public support::GameTest {
protected:
    static constexpr gui::Tag kEnter = login::tag::scene::kEnter;
    static constexpr gui::Tag kAccountArea = login::tag::scene::kAccountArea;
    static constexpr gui::Tag kSubmit = login::tag::form::kConfirm;
    static constexpr gui::Tag kAlertOk = core::tag::kAlertOk;
    static constexpr gui::Tag kConfirmOk = core::tag::kConfirmOk;
    static constexpr gui::Tag kConfirmCancel = core::tag::kConfirmCancel;
    static constexpr int kRequestFailed = 1000002;
    static constexpr auto kUser = "perseus";
    static constexpr auto kPassword = "medusa42";

    LoginTest() { server().context().options.startLevel = 5; }

    login::Login& login() { return game().feature<login::Login>(); }
    bool seesText(int id) { return sees(context().texts.getbyKey(id)); }
    std::string lastKey() {
        return socket().sent().last<proto::member::CTSmemberLogin>(proto::code::MEMBER_LOGIN).key();
    }

    /// Waits for the login scene to come to rest, and closes the announcements.
    void settle() {
        waitUntil([this] { return login().isInLoginScene(); });
        wait(1);
        // The check lets settle also serve where no announcements come up, as on a later return to
        // the login.
        if (offers("btn_OK")) tap("btn_OK");
    }
    void start(core::BuildSwitches switches = {.sdkMode = 0}) {
        launch(std::move(switches));
        settle();
    }
    /// Taps, and gives a window the time to open.
    void press(gui::Key key) {
        tap(key);
        wait(0.6);
    }
    void enterGame() {
        tap(kEnter);
        // The ticker can already run while the login queue is still working, so both conditions
        // are needed before a test may look at the account.
        waitUntil([this] { return context().ticker.running() && !context().session.loginQueueRuns; });
        wait(3);
    }
    void logOut() {
        context().navigator.go(core::route::ReturnToLogin{});
        frames(2);
        settle();
    }

    void fill(gui::Key field, std::string_view text) {
        // Emptied first, so that the typed text replaces what the field held instead of joining
        // it.
        widget<gui::CursorTextField>(field)->setText("");
        tap(field);
        type(text);
        widget<gui::CursorTextField>(field)->closeIME();
    }
    // Serves forms of different length: a field that is not shown is skipped, so the same call can
    // log in or register.
    void submitAccount(std::string_view userName, std::string_view password = kPassword) {
        fill("userName", userName);
        if (shown("passWord")) fill("passWord", password);
        if (shown("repeated")) fill("repeated", password);
        if (shown("email")) fill("email", "hero@example.org");
        press(kSubmit);
    }
    void openTab(std::string_view title) {
        // A title already in sight means the form is open, and pressing the account area is left
        // out.
        if (!sees(title)) press(kAccountArea);
        tapText(title);
    }
    void registerAs(std::string_view userName) {
        openTab("注册账号");
        submitAccount(userName);
    }
    void logInAtChannel(std::string_view name) {
        fill("field", name);
        tap("channelLogin");
        settle();
    }

    /// Neither the log nor the stored texts may hold one of these.
    void expectKeptSecret(const std::vector<std::string>& secrets) {
        // Log lines, keys and values go into one string, so a single search per secret covers
        // them. An empty secret would be found in any text and fail.
        std::string written = fmt::to_string(fmt::join(logLines(), "\n"));
        for (const auto& [key, text] : world().storedTexts.texts) written += key + text;
        for (const auto& secret : secrets) EXPECT_EQ(written.find(secret), written.npos) << secret;
    }
};
