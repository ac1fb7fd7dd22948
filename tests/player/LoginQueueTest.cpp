/*
 * Follows the queue of requests that fills the player's mirror after a login: its order, its
 * retries, its end by failure or logout, and what a reconnect keeps. Replies are delayed, refused
 * or ignored before tapEnter(), which stops right after the tap, so that a test can watch the
 * queue while it runs. The last test looks at the meal reminder that each login schedules.
 */
#include "PlayerTest.h"
#include "core/WindowTags.h"
#include "features/login/scene/LoginSceneTags.h"
#include "protocol/error.pb.h"
#include "support/Mirror.h"

using namespace testing;
using namespace std::chrono_literals;
namespace code = proto::code;

namespace {

using core::tag::kAlertOk;
using login::tag::scene::kEnter;
constexpr int kConnectionFailed = 1000002;

class LoginQueueTest : public PlayerTest {
protected:
    void tapEnter() {
        prepareAccount({.level = 30});
        world().http.fail("cmd=1010");
        launch();
        waitFor(kEnter);
        wait(1);
        tap(kEnter);
    }
};

TEST_F(LoginQueueTest, FillsTheMirrorOneRequestAtATime) {
    socket().delay(code::GIFT_GET_ACTIVES, 2s);
    tapEnter();
    wait(1);
    // The reply is still a second away, and nothing else may be sent before it arrives.
    EXPECT_EQ(socket().sent().codes().back(), code::GIFT_GET_ACTIVES);
    waitUntil([&] { return !context().session.loginQueueRuns; }, 3);

    // Three replies of the queue ask for more at once: the launch activities' progress, the sign-in and the online
    // gift.
    auto codes = socket().sent().codes();
    // These requests are not steps of the queue and would shift the distance counted below.
    std::erase_if(codes, [](int sent) {
        return sent == code::OPENSERVICE_MEMBERINFO || sent == code::LOGIN_AWARD_GET_INFO ||
               sent == code::MEMBER_CHECKONLINEGIFT;
    });
    // The distance between two known steps fixes the number of requests from one to the other;
    // adding or removing a step in between changes the 26.
    EXPECT_EQ(std::ranges::find(codes, code::UNDER_TOWN_INFO) - std::ranges::find(codes, code::GIFT_GET_ACTIVES), 26);
    wait(3);
    EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
    EXPECT_THAT(player().functions.openFunList, UnorderedElementsAreArray(account().member().functionid()));
    EXPECT_THAT(player().vip, SizeIs(3));
}

TEST_F(LoginQueueTest, FailureWaitsForTheOpenAlertAndTheNextLoginWorks) {
    socket().refuse(code::GENERAL_GET_MEMBER_GENERALS, proto::error::SYSTEM);
    tapEnter();
    wait(17);
    // The refused request goes out five times in all before the queue gives up. What earlier
    // replies had filled in is then cleared again.
    EXPECT_EQ(socket().sent().count(code::GENERAL_GET_MEMBER_GENERALS), 5);
    EXPECT_EQ(player().member, player::Member());
    EXPECT_THAT(player().cards.items(), IsEmpty());
    // Closes the alert that was already open. Only then does the one about the failed connection
    // appear, and it has to be closed too before the button can be tapped again.
    tap(kAlertOk);
    EXPECT_TRUE(sees(context().texts.getbyKey(kConnectionFailed)));
    tap(kAlertOk);

    socket().restore(code::GENERAL_GET_MEMBER_GENERALS);
    tap(kEnter);
    wait(5);
    EXPECT_EQ(support::mirrorOf(*this), support::holdingsOf(account()));
}

TEST_F(LoginQueueTest, AQueueDroppedByALogoutIsNeitherSentAgainNorFailed) {
    socket().ignore(code::GENERAL_GET_MEMBER_GENERALS);
    tapEnter();
    waitUntil([&] { return socket().sent().count(code::GENERAL_GET_MEMBER_GENERALS) == 1; }, 3);
    context().session.releaseAll();
    // As long as the failure test waits for all five attempts, so a retry or an alert left over
    // from the dropped queue would show up here.
    wait(17);
    EXPECT_EQ(socket().sent().count(code::GENERAL_GET_MEMBER_GENERALS), 1);
    EXPECT_FALSE(context().alerts.hasAlert());
}

TEST_F(LoginQueueTest, ReconnectKeepsTheVipLevel) {
    logIn({.level = 5, .edit = [](auto& account) {
               account.mutable_member()->set_vipgrad(4);
               account.mutable_member()->set_silverdrawcard(1);
           }});
    // Changed on the server's side only, so the 77 below proves that the reconnect loaded the
    // member anew.
    account().mutable_member()->set_silvercoin(77);
    socket().cut();
    frames(2);
    tap(kAlertOk);
    wait(1);
    EXPECT_EQ(player().member.gold, 77);
    EXPECT_EQ(player().member.vipGrad, 4);
}

TEST_F(LoginQueueTest, EachLoginSchedulesOneReminderForTheNextMeal) {
    const auto tenInTheMorning = world().clock.now();
    // Pairs the hour of the login with the whole hours until the reminder: a login at 10 is
    // reminded at 12, one at 13 at 18.
    for (const auto& [hour, delay] : {std::pair{10h, 2h}, {13h, 5h}, {18h, 24h}, {20h, 16h}}) {
        world().clock.set(tenInTheMorning + hour - 10h + 1min);
        logIn({.level = 5});
        ASSERT_THAT(world().device.notifications, SizeIs(1));
        // The clock is a minute past the hour and the login takes a few seconds itself. For the
        // login at 10 the delay is therefore 2h less 61 to 63 seconds.
        EXPECT_THAT(world().device.notifications[0].delay, AllOf(Le(delay - 61s), Ge(delay - 63s))) << hour.count();
    }
    // Its words are its own, not those of the notices that the player may switch on.
    const platform::Notification& reminder = world().device.notifications[0];
    EXPECT_EQ(reminder.ticker, "少年,领体力啦");
    EXPECT_EQ(reminder.title, "领取体力");
    EXPECT_EQ(reminder.text, "又可以喝泉水啦,快来领体力");
    EXPECT_EQ(reminder.repeatInterval, 24h);
}

} // namespace
