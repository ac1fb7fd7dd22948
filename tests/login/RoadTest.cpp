/*
 * Tests the road from the login scene into the game and what happens when it breaks: refused or
 * unreadable replies, a lost socket, reconnects and returns to the login. Most tests log in,
 * disturb the HTTP endpoints or the socket, cut the connection, and then answer the alert that
 * follows. They judge the outcome by the scene, the messages sent and whether the client's copy of
 * the account still mirrors the server's. A disturbance stays in force until it is restored, so
 * the order of disturbing, cutting and restoring decides which case is tested.
 */
#include "LoginTest.h"
#include "gui/ListView.h"
#include "protocol/pve.pb.h"
#include "support/Mirror.h"

using namespace testing;
namespace code = proto::code;

namespace {

constexpr auto kReconnect = "重新连接";

class RoadTest : public LoginTest {
protected:
    // Presses instead of calling enterGame, which would wait for a running game that these replies
    // may not lead to.
    void enterWithReply(const std::string& body) {
        world().http.replace("cmd=1003", body);
        press(kEnter);
    }
};

TEST_F(RoadTest, AnAccountIdAloneLogsNobodyIn) {
    logIn({.level = 5});
    const auto id = account().id();
    start();
    // Doubled braces are literal ones in the format string. The reply reports state 0 and names an
    // existing account, but carries nothing else.
    enterWithReply(fmt::format(R"({{"loginState":0,"uuid":{}}})", id));
    EXPECT_EQ(player().member.name, "");
    EXPECT_FALSE(socket().connected());

    tap(kAlertOk);
    EXPECT_FALSE(context().alerts.hasAlert()) << "the client's own close is no lost connection";
    world().http.restore();
    enterGame();
    EXPECT_EQ(account().id(), id);
}

TEST_F(RoadTest, OnlyTheAnnouncementsReplyAndTheCancelOfTheQuestionGiveTheBackKeyItsUse) {
    constexpr int kQuitQuestion = 6003072;
    // The reply is held back for 2 s, so the back key pressed about 1 s after the scene appears
    // still comes before it.
    world().http.delay("cmd=1010", std::chrono::milliseconds(2000));
    launch({.sdkMode = 0});
    waitUntil([this] { return login().isInLoginScene(); });
    wait(1);
    pressBack();
    frames(2);
    EXPECT_FALSE(seesText(kQuitQuestion)) << "before the announcements have answered";

    wait(2);
    if (offers("btn_OK")) tap("btn_OK");
    // The second round presses the key after the first round's cancel, which must have made the
    // question available again.
    for (const auto* moment : {"after the announcements", "after a cancel"}) {
        pressBack();
        frames(2);
        EXPECT_TRUE(seesText(kQuitQuestion)) << moment;
        press(kConfirmCancel);
    }

    // With the delay gone, a new request would be answered well within the wait in settle. The
    // question staying away therefore shows that none was made.
    world().http.restore();
    logOut();
    pressBack();
    frames(2);
    EXPECT_FALSE(seesText(kQuitQuestion)) << "announcements once shown are not asked for again";
}

TEST_F(RoadTest, TheStandInsAnnouncementsFitThePanelsViewWhole) {
    // Launched without settle, which would close the panel that is to be measured.
    launch({.sdkMode = 0});
    waitUntil([this] { return offers("btn_OK"); });
    const auto list = widget<gui::ListView>("showScroll");
    // Guards the comparison below, which a nearly empty list would pass without showing anything.
    ASSERT_GT(list->content()->childCount(), 4U);
    EXPECT_LE(list->contentSize().height, list->size().height);
}

TEST_F(RoadTest, DroppedSocketReconnectsAndKeepsTheScreen) {
    logIn({.level = 5});
    const auto before = scene();
    // An alert is already up when the socket is cut. The first tap closes it, and the offer to
    // reconnect must still be there afterwards.
    context().alerts.show("something else");
    socket().cut();
    wait(1);
    tap(kAlertOk);
    ASSERT_TRUE(sees(kReconnect));

    // The tap starts connecting while the server is out of reach. No further tap follows once it
    // can be reached, so the client has to keep trying by itself.
    socket().setReachable(false);
    tap(kAlertOk);
    wait(3);
    socket().setReachable(true);
    wait(2);
    EXPECT_EQ(scene(), before);
    EXPECT_FALSE(context().alerts.hasAlert());
    // These counts are those of the reconnect: one login, and no second reading of the items.
    EXPECT_EQ(socket().sent().count(code::MEMBER_LOGIN), 1);
    EXPECT_EQ(socket().sent().count(code::ITEM_GET_ALL), 0) << "the account is not read again";
    EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
}

TEST_F(RoadTest, AReturnToLoginEndsTheAttemptsToConnect) {
    logIn({.level = 5});
    socket().cut();
    wait(1);
    // Made unreachable before the tap, so that the attempts are still going on when the player
    // returns to the login.
    socket().setReachable(false);
    tap(kAlertOk);
    wait(2);
    logOut();
    // Counted after the return and before the server can be reached again, so a late attempt would
    // show as a difference.
    const auto logins = socket().sent().count(code::MEMBER_LOGIN);
    socket().setReachable(true);
    wait(3);
    EXPECT_FALSE(socket().connected()) << "no connection the player did not ask for";
    EXPECT_EQ(socket().sent().count(code::MEMBER_LOGIN), logins);
    EXPECT_TRUE(login().isInLoginScene());
}

TEST_F(RoadTest, AReconnectDuringABattleLeavesForTheCityAndAFailedRequestAfterItLogsInAgain) {
    logIn({.level = 5});
    context().session.isfightScene = true;
    socket().cut();
    wait(1);
    tap(kAlertOk);
    wait(3);
    ASSERT_EQ(socket().sent().count(code::MEMBER_LOGIN), 1);
    EXPECT_FALSE(context().session.isfightScene) << "the battle is left";

    // The failure stays in force for both gift codes below. The first failed request after the
    // reconnect leads to a second login, while the next one leaves the count at 2.
    world().http.fail("cmd=1007");
    login().redeemGiftCode("WELCOME", std::nullopt);
    wait(1);
    ASSERT_TRUE(seesText(kRequestFailed));
    tap(kAlertOk);
    wait(3);
    EXPECT_EQ(socket().sent().count(code::MEMBER_LOGIN), 2);

    login().redeemGiftCode("WELCOME", std::nullopt);
    wait(1);
    tap(kAlertOk);
    wait(3);
    EXPECT_EQ(socket().sent().count(code::MEMBER_LOGIN), 2) << "that login was no longer a reconnect";
}

TEST_F(RoadTest, TheFirstLoginAfterAReturnToLoginIsRememberedForTheNextStart) {
    logIn({.level = 5});
    logOut();
    // A different account than the one logged in before, so its name in the stored login data can
    // come only from this login.
    registerAs(kUser);
    enterGame();
    ASSERT_TRUE(context().ticker.running());
    EXPECT_THAT(world().storedTexts.texts["lastLoginData"], HasSubstr(kUser));
}

TEST_F(RoadTest, AReconnectRenewsOnlyTheRolesPictureAndNameInTheAccountList) {
    logIn({.level = 5});
    // A copy, since the reconnect changes the stored record and the old values are needed for the
    // comparison.
    const login::StoredAccount before = *login().service.accounts.currentRecord();
    // Name, picture, level and VIP level change on the server, so the reconnect brings four new
    // values, of which the list may take over two.
    auto& member = *account().mutable_member();
    member.set_name("新名字");
    member.set_headportrait("600004");
    member.set_grade(before.level.value_or(0) + 3);
    member.set_vipgrad(before.vipLevel + 2);
    socket().cut();
    wait(1);
    tap(kAlertOk);
    wait(3);
    ASSERT_EQ(player().member.name, "新名字") << "reconnected";
    const login::StoredAccount& after = *login().service.accounts.currentRecord();
    EXPECT_EQ(after.roleName, "新名字");
    EXPECT_EQ(after.pic, "600004");
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(after.vipLevel, before.vipLevel);
}

TEST_F(RoadTest, ReconnectIsOfferedUntilTheEndpointAnswers) {
    logIn({.level = 5});
    // The reconnect asks the same endpoint as the login does, so failing it stops the attempt
    // before a socket is opened.
    world().http.fail("cmd=1003");
    socket().cut();
    frames(2);
    press(kAlertOk);
    EXPECT_TRUE(seesText(kRequestFailed));
    world().http.restore();
    press(kAlertOk);
    EXPECT_TRUE(socket().connected());
}

TEST_F(RoadTest, ConnectionLostWhileTheAccountIsReadStillEndsLoggedIn) {
    start();
    // Without a reply to this request the reading of the account stalls halfway. It is restored
    // before the cut, so that the next attempt can finish.
    socket().drop(code::ITEM_GET_ALL);
    press(kEnter);
    socket().restore(code::ITEM_GET_ALL);
    socket().cut();
    frames(2);
    tap(kAlertOk);
    wait(10);
    EXPECT_FALSE(context().session.loginQueueRuns);
    EXPECT_FALSE(context().alerts.hasAlert());
    EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
}

TEST_F(RoadTest, AReconnectBeforeTheAccountWasEverReadTakesTheWholeLoginRoad) {
    start();
    // The login message gets no answer, so there is no account yet to keep, and the reconnect has
    // to read it in full.
    socket().ignore(code::MEMBER_LOGIN);
    press(kEnter);
    wait(1);
    ASSERT_FALSE(context().ticker.running());
    socket().restore(code::MEMBER_LOGIN);
    socket().cut();
    frames(2);
    ASSERT_TRUE(sees(kReconnect));
    tap(kAlertOk);
    wait(10);
    EXPECT_TRUE(context().ticker.running());
    EXPECT_FALSE(context().session.loginQueueRuns);
    EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
}

TEST_F(RoadTest, MissingServerListCanBeAskedForAgain) {
    world().http.fail("cmd=1002");
    start();
    // Each round first expects the failure left by the round before, then sets the next reply: an
    // empty list, then one that is no JSON. The third is a list and ends the failures.
    for (const auto* body : {"[]", "<html>", R"([{"ServerName":"no id"}])"}) {
        EXPECT_TRUE(seesText(kRequestFailed)) << "before " << body;
        world().http.replace("cmd=1002", body);
        press(kAlertOk);
    }
    EXPECT_FALSE(context().alerts.hasAlert()) << "a server without an id is listed, though it cannot be chosen";
    ASSERT_FALSE(login().service.accounts.server);
    settle();

    world().http.restore();
    // Forgets the earlier requests, so that the match below sees just what this press sends.
    world().http.clearRequested();
    press(kEnter);
    EXPECT_THAT(world().http.requested(), ElementsAre(HasSubstr("cmd=1002"))) << "asked again, not logged in";
    settle();
    enterGame();
}

TEST_F(RoadTest, UnreadableLoginReplyIsResentThreeTimesAndThenFails) {
    start();
    world().http.clearRequested();
    enterWithReply("null");
    // One request and three resends make four.
    EXPECT_THAT(world().http.requested(), SizeIs(4));
    EXPECT_TRUE(seesText(kRequestFailed));
    tap(kAlertOk);
    wait(1);
    world().http.restore();
    enterGame();
}

TEST_F(RoadTest, RefusalShowsItsMessageAndOpensOnlyWebAddresses) {
    start();
    // The address is spliced into the reply as an optional field: none, a file address, then a web
    // address. Just the last may reach the device.
    for (const auto* url : {"", R"(,"url":"file:///etc/passwd")", R"(,"url":"https://example.org/new")"}) {
        enterWithReply(fmt::format(R"({{"loginState":7,"msg":"too old"{}}})", url));
        EXPECT_TRUE(sees("too old")) << url;
        tap(kAlertOk);
    }
    EXPECT_THAT(world().device.openedUrls, ElementsAre("https://example.org/new"));
    // A refusal comes before the socket is tried at all.
    EXPECT_THAT(socket().attempts(), IsEmpty());
}

TEST_F(RoadTest, ABeginnerWhoseReplyNeverComesIsOfferedAReconnect) {
    logIn({.level = 3});
    const auto before = scene();
    socket().ignore(code::PVE_GET_ALL_PVE);
    context().socket.send(code::PVE_GET_ALL_PVE, proto::pve::CTSGetAllPve());
    // The limit is pinned from both sides: at 23 s the spinner still waits, and by 25 s the
    // reconnect is offered.
    wait(23);
    EXPECT_TRUE(context().spinner.stands());
    wait(2);
    ASSERT_TRUE(sees(kReconnect));
    tap(kAlertOk);
    wait(3);
    EXPECT_EQ(scene(), before);
    EXPECT_TRUE(socket().connected());
    EXPECT_FALSE(context().spinner.stands());
    EXPECT_FALSE(context().alerts.hasAlert());
}

TEST_F(RoadTest, ConnectionLostDuringAGuideLeadsBackToTheLogin) {
    logIn({.level = 5});
    // A running guide changes what a lost connection means: the alert offers no reconnect, and
    // confirming it goes to the login.
    context().guide.curGuide = core::Guide::kFirstBoss;
    socket().cut();
    frames(2);
    EXPECT_FALSE(sees(kReconnect));
    tap(kAlertOk);
    settle();
    EXPECT_FALSE(context().guide.running());
    EXPECT_EQ(player().member.name, "");
    enterGame();
}

TEST_F(RoadTest, RefusedReconnectLeadsBackToTheLoginScene) {
    for (const int refusal : {proto::error::LOGIN, proto::error::SYSTEM}) {
        logIn({.level = 3});
        socket().refuse(proto::code::MEMBER_LOGIN, refusal);
        socket().cut();
        wait(1);
        tap(kAlertOk);
        wait(5);
        // The first tap accepted the reconnect; this one confirms the alert that the refusal
        // brought.
        tap(kAlertOk);
        EXPECT_TRUE(game().feature<login::Login>().isInLoginScene()) << refusal;
        // Lifts the refusal, or the next round's logIn would be refused as well.
        socket().restoreAll();
    }
}

} // namespace
