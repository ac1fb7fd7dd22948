#include "base/Package.h"
#include "core/WindowTags.h"
#include "core/routes/Login.h"
#include "devserver/Features.h"
#include "support/GameTest.h"
#include "tables/ExclusiveWeapon.h"
#include "tables/SystemConfig.h"
#include "tables/Table.h"

using namespace testing;

namespace {

using core::tag::kAlertOk;

class StartUpTest : public support::GameTest {
protected:
    // The counter goes in after the launch but before game().start(), so that a login reached
    // within the first two frames is counted too.
    void start(core::BuildSwitches switches = {.sdkMode = 0}) {
        launchOnEmptyScene(switches);
        context().navigator.standIn<core::route::Login>([this] { ++logins; });
        game().start();
        frames(2);
    }

    devserver::UpdateEndpoint& endpoint() { return server().features().updates; }

    std::ptrdiff_t checks() {
        return std::ranges::count_if(world().http.requested(),
                                     [](const auto& url) { return url.find("check?") != url.npos; });
    }

    /// The settings of that version, and any other files.
    void offerSettingsOfVersion(const std::string& version, devserver::UpdateEndpoint::Files files = {}) {
        std::string settings = *base::package::config().read("systemConfig.json");
        const std::string& packaged = tables().systemConfig().verson;
        // Only the first occurrence is replaced. The packaged version must occur in the text,
        // because find would otherwise give npos and replace would throw.
        settings.replace(settings.find(packaged), packaged.size(), version);
        files["config/systemConfig.json"] = settings;
        endpoint().offerUpdate(files);
    }

    int logins = 0;
};

TEST_F(StartUpTest, CurrentBuildGoesToLoginOnceEvenWhenRepliesOverlap) {
    world().device.system = platform::OperatingSystem::Windows;
    // Seven seconds is long enough for a second check to leave before the first is answered. Both
    // replies arrive within the twenty seconds, yet only one may lead to the login.
    world().http.delay("check", std::chrono::seconds(7));
    start();
    EXPECT_TRUE(sees("正在验证客户端"));
    wait(20);
    EXPECT_EQ(logins, 1);
    EXPECT_THAT(world().http.requested(),
                AllOf(SizeIs(2),
                      Each(EndsWith("/update/check?game=zarno&v=" + tables().systemConfig().verson + "&channel=win"))));
}

TEST_F(StartUpTest, ChannelSplashComesFirst) {
    start({.sdkMode = 3});
    wait(1.4);
    EXPECT_EQ(checks(), 0);
    wait(0.2);
    EXPECT_THAT(world().http.requested(), ElementsAre(EndsWith("&channel=dangle")));
    EXPECT_EQ(logins, 1);
}

TEST_F(StartUpTest, UnreachableEndpointIsAskedUntilItAnswers) {
    world().http.fail("check", "502 Bad Gateway");
    start();
    wait(11);
    // Three checks in eleven seconds fit one about every five: near 0, 5 and 10.
    EXPECT_EQ(checks(), 3);
    EXPECT_FALSE(shown("bar"));
    world().http.restore();
    wait(5);
    EXPECT_EQ(logins, 1);
}

TEST_F(StartUpTest, OutdatedBuildIsSentToAWellFormedAddressOnly) {
    endpoint().setOutdated("http://example.com/zarno\n");
    start();
    wait(6);
    EXPECT_THAT(visibleTexts(), Contains("客户端版本已过期,请下载新版本进行游戏").Times(1));
    tap(kAlertOk);

    // The web address stands behind other text here, so the second tap must open nothing and the
    // list keeps its single entry.
    endpoint().setOutdated("file:///etc/passwd http://example.com/");
    wait(5);
    tap(kAlertOk);
    EXPECT_THAT(world().device.openedUrls, ElementsAre("http://example.com/zarno"));
    EXPECT_EQ(logins, 0);
}

TEST_F(StartUpTest, TheOutdatedAlertOpensTheAddressOfTheLatestReply) {
    endpoint().setOutdated("http://example.com/old");
    start();
    wait(1);
    // The reply changes while the alert is up. One alert must remain, and its button must use the
    // new address, not the one it was first shown for.
    endpoint().setOutdated("http://example.com/new");
    wait(5);
    EXPECT_THAT(visibleTexts(), Contains("客户端版本已过期,请下载新版本进行游戏").Times(1));
    tap(kAlertOk);
    EXPECT_THAT(world().device.openedUrls, ElementsAre("http://example.com/new"));
}

TEST_F(StartUpTest, OnlyAPlainWebAddressMarksABuildOutdatedAnyOtherAnswerUpdates) {
    endpoint().setOutdated("https://example.com/zarno");
    start();
    wait(1);
    EXPECT_THAT(visibleTexts(), Not(Contains("客户端版本已过期,请下载新版本进行游戏")));
    EXPECT_TRUE(shown("bar"));
}

TEST_F(StartUpTest, UpdateTakesEffectAtOnceAndAtTheNextStart) {
    // Every table that came with the update is read again, not the settings alone.
    std::string weapons = *base::package::config().read("shenqiConfig.json");
    const std::string name = tables().shenqiConfig().at(1).name;
    weapons.replace(weapons.find(name), name.size(), "新盾");
    offerSettingsOfVersion("9.9.9", {{"config/shenqiConfig.json", weapons}});
    start();
    waitUntil([&] { return logins == 1; });
    EXPECT_EQ(context().tables.systemConfig().verson, "9.9.9");
    EXPECT_EQ(context().tables.shenqiConfig().at(1).name, "新盾");
    // This launch is not followed by start(), so the values below must come from what the first
    // run stored.
    launchOnEmptyScene();
    EXPECT_EQ(context().tables.systemConfig().verson, "9.9.9");
    EXPECT_EQ(context().tables.shenqiConfig().at(1).name, "新盾");
}

TEST_F(StartUpTest, CorruptUpdateSaysSoAndIsTriedAgain) {
    offerSettingsOfVersion("9.9.9");
    endpoint().corruptUpdate();
    start();
    wait(1);
    EXPECT_TRUE(sees("更新失败"));
    EXPECT_EQ(logins, 0);

    // A different version tells the retry from the broken offer: 9.9.8 can only come from this
    // one.
    offerSettingsOfVersion("9.9.8");
    waitUntil([&] { return logins == 1; }, 6);
    EXPECT_EQ(context().tables.systemConfig().verson, "9.9.8");
}

} // namespace
