/*
 * Logs players in through a channel's own login window instead of the game's account forms. The
 * tests cover the SDK modes 1 to 6, the store label and the store build, and go on to logout,
 * change of user, updates and lost connections. A test picks the road by the switches it gives to
 * start(), then calls enterAs(), or logInAtChannel() where it has to stop before the game is
 * entered.
 */
#include "LoginTest.h"
#include "platform/DeviceServices.h"
#include "support/Clicks.h"
#include "tables/SystemConfig.h"

using namespace testing;

namespace {

class ChannelTest : public LoginTest {
protected:
    /// A server at the loopback address would be entered without the channel's account.
    ChannelTest() {
        world().http.replace("cmd=1002", R"([{"ServerID":1,"ServerName":"a","ip":"127.0.0.2","port":1,"status":2}])");
    }
    void enterAs(std::string_view name) {
        // Where the channel's window isn't up yet, as in mode 3, the enter button brings it; where
        // it is, no button is pressed first.
        if (!shown("channelLogin")) press(kEnter);
        logInAtChannel(name);
        enterGame();
    }
};

TEST_F(ChannelTest, EveryModeLogsInAndAsksAgainAfterALogout) {
    for (int mode = 1; mode <= 6; ++mode) {
        SCOPED_TRACE(mode);
        start({.sdkMode = mode});
        EXPECT_EQ(static_cast<bool>(shown("channelLogin")), mode != 3) << "only mode 3 waits for the enter button";
        EXPECT_FALSE(shown(kAccountArea));
        enterAs("jason");
        const auto first = account().id();
        const platform::CSdkManager& sdk = *context().channel.sdk;
        expectKeptSecret({sdk.getsid(), sdk.getTokenSecret(), lastKey()});

        logOut();
        // After a logout the window comes by itself in every mode, mode 3 included.
        ASSERT_TRUE(shown("channelLogin"));
        enterAs("medea");
        EXPECT_NE(account().id(), first);
    }
}

TEST_F(ChannelTest, ANamedRoleIsReportedAlsoWithoutACurrentServer) {
    struct Role {
        std::string name, serverName;
        int level;
        bool atLogin;
    };
    // Replaces the channel's SDK and keeps each report it is given instead of passing it on.
    struct RecordingSdk : platform::CSdkManager {
        void sdk_submitExtendData(const std::string& role, int level, const std::string& server,
                                  bool atLogin) override {
            roles.push_back({role, server, level, atLogin});
        }
        std::vector<Role> roles;
    };
    start({.sdkMode = 3});
    enterAs("jason");
    // Put in after the login, which still went through the SDK that start() had set up.
    auto recording = std::make_unique<RecordingSdk>();
    // Taken before the pointer is moved away. The object stays where it is on the heap, so the
    // reference holds as long as the context owns the SDK.
    const auto& roles = recording->roles;
    context().channel.sdk = std::move(recording);

    // Without a server the role is still reported, with an empty server name.
    login().service.accounts.server.reset();
    login().channel.submitRole(false);
    ASSERT_EQ(roles.size(), 1u);
    EXPECT_EQ(roles[0].name, player().member.name);
    EXPECT_EQ(roles[0].level, player().member.grade);
    EXPECT_EQ(roles[0].serverName, "");
    EXPECT_FALSE(roles[0].atLogin);

    player().member.name.clear();
    login().channel.submitRole(true);
    EXPECT_EQ(roles.size(), 1u) << "a role without a name is not reported";
}

TEST_F(ChannelTest, ChangeOfUserDuringPlayLeadsIntoTheNewAccount) {
    start({.sdkMode = 3});
    enterAs("jason");
    const auto first = account().id();
    // Leaves the first scene, so that the new login arrives in the middle of play.
    changeScene();
    login().channel.showSDKLogin();
    wait(1);
    fill("field", "medea");
    tap("channelLogin");
    wait(2.1);
    EXPECT_TRUE(sees("账户已更变"));
    // The change is announced first; the new account is entered after the player has confirmed it.
    tap(kAlertOk);
    settle();
    enterGame();
    EXPECT_NE(account().id(), first);
}

TEST_F(ChannelTest, StoreAccountsLogInOnBothRoads) {
    // The same login by two roads: the store's label on a plain build, and the store's own build.
    for (const core::BuildSwitches& build :
         {core::BuildSwitches{.sdkMode = 0, .canal = core::Channel::kStoreLabel}, {.storeBuild = true}}) {
        SCOPED_TRACE(build.storeBuild);
        start(build);
        enterAs("jason");
        const auto id = account().id();
        const std::string& password = tables().systemConfig().channelPassword;
        EXPECT_THAT(world().http.requested().back(), HasSubstr("password=" + password));
        expectKeptSecret({"password", lastKey()});

        // A second start with the same name must lead to the same account, not to a new one.
        start(build);
        enterAs("jason");
        EXPECT_EQ(account().id(), id);
    }
}

TEST_F(ChannelTest, TheStoreAccountIsTakenOnlyFromAServerListThatIsAccepted) {
    world().http.replace("cmd=1002", R"({"exp":"服务器繁忙"})");
    start({.sdkMode = 0, .canal = core::Channel::kStoreLabel});
    logInAtChannel("jason");
    ASSERT_TRUE(sees("服务器繁忙"));
    // The store account goes by the device id, so finding that id as the user name shows that the
    // account was taken.
    const std::string device = context().platform.device.getUDID();
    EXPECT_NE(login().service.accounts.current.userName, device);

    // The proper list has to be back before the alert is dismissed, since that leads to the next
    // attempt.
    world().http.restore();
    tap(kAlertOk);
    settle();
    EXPECT_EQ(login().service.accounts.current.userName, device);
}

TEST_F(ChannelTest, OnlyTheStoresOwnSceneAnswersTheServerNameAndTheEnterButtonWithoutAClick) {
    using login::tag::scene::kStoreServerName;
    for (const auto& [build, clicks] :
         {std::pair{core::BuildSwitches{.sdkMode = 0, .canal = core::Channel::kStoreLabel}, 1},
          {core::BuildSwitches{.storeBuild = true}, 0}}) {
        SCOPED_TRACE(build.storeBuild);
        start(build);
        logInAtChannel("jason");
        // clicksOf() counts the clicks heard while the given action runs: one under the store's
        // label, none in the store build.
        EXPECT_EQ(support::clicksOf(*this, [&] { tap(kStoreServerName); }), clicks);
        ASSERT_TRUE(shown(gui::Tag{2809}));
        tap(gui::Tag{2809});
        EXPECT_EQ(support::clicksOf(*this, [&] { tap(kEnter); }), clicks);
        settle();
        EXPECT_TRUE(socket().connected());
    }
}

TEST_F(ChannelTest, StoreBuildReconnectsAfterTwoClosedEvents) {
    start({.storeBuild = true});
    enterAs("jason");
    socket().cut();
    // A second closed event on top of the cut. One press must settle both, with no further alert
    // left behind.
    socket().pushBytes(platform::MySocket::kClosed, "");
    wait(1);
    press(kAlertOk);
    EXPECT_TRUE(socket().connected());
    EXPECT_FALSE(context().alerts.hasAlert());
}

TEST_F(ChannelTest, FailedStoreUpdateGivesTheControlsBack) {
    world().http.replace("server.do", R"({"uid":"jason_kuaiyong","servers":{"update_url":"http://example.org/patch",
        "servers":[{"id":1,"name":"a","ip":"localhost","port":1,"status":2}]}})");
    world().http.fail("/patch");
    start({.storeBuild = true});
    logInAtChannel("jason");
    // The update is slowed down so that the screen can be looked at while it runs; after the 5
    // seconds it fails as arranged above.
    world().http.delay("/patch", std::chrono::seconds(5));
    press(kEnter);
    // While it runs, the user centre stays at hand.
    EXPECT_FALSE(shown(kEnter));
    EXPECT_TRUE(offers(login::tag::scene::kUserCentre));
    wait(5);
    // The address came from the server list; the game and version parameters were appended to it.
    EXPECT_THAT(world().http.requested().back(), StartsWith("http://example.org/patch?game=zarno&v="));
    EXPECT_TRUE(seesText(kRequestFailed));
    tap(kAlertOk);
    EXPECT_TRUE(offers(kEnter));
}

TEST_F(ChannelTest, StoreNewcomerIsOfferedAReconnectAfterAnOfflineLogout) {
    start({.storeBuild = true});
    enterAs("jason");
    socket().cut();
    frames(2);
    logOut();
    // Set after the first player has entered, so it makes a newcomer of the second alone.
    server().context().options.startLevel = 0;
    logInAtChannel("medea");
    press(kEnter);
    socket().cut();
    frames(2);
    EXPECT_TRUE(context().alerts.hasAlert());
}

TEST_F(ChannelTest, StoreBuildReconnectsOnceTheServerIsBack) {
    start({.storeBuild = true});
    enterAs("jason");
    changeScene();
    // Unreachable before the cut, so the reconnect asked for below can't succeed at first. Once
    // the server is back, the client connects without another press.
    socket().setReachable(false);
    socket().cut();
    frames(2);
    press(kAlertOk);
    socket().setReachable(true);
    wait(2);
    EXPECT_TRUE(socket().connected());
}

} // namespace
