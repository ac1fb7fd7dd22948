#include "BonusesTest.h"

#include "core/routes/Activities.h"
#include "core/routes/City.h"
#include "features/activities/online/OnlineAwardTags.h"
#include "features/activities/online/OnlineAwardView.h"
#include "features/city/overlay/OverlayTags.h"
#include "gui/Gui.h"
#include "protocol/error.pb.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Cooldowns.h"

using namespace testing;
namespace code = proto::code;
namespace tag = activities::online::tag;
using proto::gift::BoxGPB;

namespace {

class OnlineGiftsTest : public BonusesTest {
protected:
    // The gift's number travels as text in the not_ field, and the id is a separate value: gift 9
    // has id 109. State 1 marks a taken gift; the cases below treat 0 and 2 alike as not taken.
    static BoxGPB gift(int number, int state) {
        BoxGPB box;
        box.set_id(100 + number);
        box.set_type(proto::gift::onlineGift);
        box.set_state(state);
        box.set_not_(std::to_string(number));
        return box;
    }
    void pushList(std::initializer_list<BoxGPB> boxes) {
        proto::gift::STCGetBoxAll list;
        for (const BoxGPB& box : boxes) *list.add_box() = box;
        // The push is handled as frames run, so a check made without them would still see the old
        // list.
        socket().push(code::GIFT_GET_BOX_ALL, list);
        frames(2);
    }
    void pushCooldown(int id, int seconds) {
        socket().push(code::CD_CLEAR, support::cooldownPush(id, seconds));
        frames(2);
    }
    std::string cityTime() { return city().news.onlineAwardTime; }
};

TEST_F(OnlineGiftsTest, TheCurrentGiftIsTheFirstNotTakenAndTheNextIsTheNumberAboveIt) {
    logIn({.level = 20});
    struct Case {
        std::vector<BoxGPB> boxes;
        std::optional<int> current, next;
    };
    // Order in the list does not matter: in the second row 9 is taken, so 10 is current and 11 is
    // next although 11 comes first. Numbers 8 and 15 lie outside the range and are passed over. In
    // the last row 11 is missing, so 10 has no next gift.
    const std::vector<Case> cases{
        {{gift(9, 1), gift(10, 2), gift(11, 2)}, 10, 11},
        {{gift(11, 2), gift(9, 1), gift(10, 0)}, 10, 11},
        {{gift(13, 1), gift(14, 0)}, 14, std::nullopt},
        {{gift(9, 1), gift(10, 1), gift(11, 1), gift(12, 1), gift(13, 1), gift(14, 1)}, std::nullopt, std::nullopt},
        {{gift(8, 0), gift(15, 0)}, std::nullopt, std::nullopt},
        // Of two boxes with one number the later counts.
        {{gift(9, 2), gift(9, 1), gift(10, 2)}, 10, std::nullopt},
    };
    for (const Case& each : cases) {
        // Emplace replaces the boxes of the previous case, and setCurAward must follow it because
        // the current and next gifts are worked out there.
        bonuses().gifts.boxGift.emplace(each.boxes.begin(), each.boxes.end());
        online().setCurAward();
        EXPECT_EQ(online().getCurIndex(), each.current);
        EXPECT_EQ(online().nextItem ? activities::OnlineGifts::numberOf(*online().nextItem) : std::nullopt, each.next);
        EXPECT_EQ(player().functions.isOnlineGiftPending, each.current.has_value());
    }
}

TEST_F(OnlineGiftsTest, WaitingOutAGiftAndTakingItStartsTheNextByTouch) {
    logIn({.level = 20});
    ASSERT_EQ(online().getCurIndex(), 9) << "a new account waits for its first gift, which it asked to start";
    EXPECT_TRUE(account().bonuses().onlineendsat().contains(9));
    wait(1.5);
    // The first wait is two minutes: 1.5 seconds in, about 118 are left, and the pattern leaves
    // room for the frames spent on logging in.
    EXPECT_THAT(cityTime(), MatchesRegex("01:5[6-9]"));
    EXPECT_TRUE(offers(kOnlineButton));
    EXPECT_FALSE(player().redSpots.isLit(player::kOnlineGiftDot));

    tap(kOnlineButton);
    frames(3);
    ASSERT_TRUE(online().view());
    EXPECT_FALSE(shown(tag::kClaim)) << "nothing to take while it waits";
    EXPECT_TRUE(shown(tag::kCaption));
    EXPECT_THAT(widget<gui::Label>(tag::kCountdown)->text(), MatchesRegex("00:01:5[6-9]"));
    EXPECT_EQ(online().view()->get(tag::kRewards)->children().size(), 2u + 3u) << "two lines now, three next";
    tap(tag::kClose);
    frames(3);
    EXPECT_FALSE(online().view());

    // The wait runs out: the client asks once, and the gift is ready.
    socket().delay(code::GIFT_UPDATA_BOX, std::chrono::seconds(3));
    // Together with the time already spent this passes the end of the two minutes by a second or
    // two, while the answer is still held back for three. A client that repeated its request would
    // show a count above one here.
    wait(120);
    EXPECT_EQ(socket().sent().count(code::GIFT_UPDATA_BOX), 1) << "one request while the answer is on its way";
    wait(4);
    EXPECT_TRUE(player().redSpots.isLit(player::kOnlineGiftDot));
    EXPECT_TRUE(city().news.isOnlineAwardReady);
    EXPECT_EQ(cityTime(), "");

    tap(kOnlineButton);
    frames(3);
    const std::int64_t coins = player().member.gold;
    tap(tag::kClaim);
    frames(10);
    EXPECT_EQ(player().member.gold - coins, 5000);
    // The login already asked for gift 9 to start, so the newest request is the one that belongs
    // to this claim.
    const auto start = socket().sent().all<proto::member::CTSOnlineGift>(code::MEMBER_CHECKONLINEGIFT).back();
    EXPECT_EQ(start.state(), 1);
    EXPECT_EQ(start.giftid(), 10);
    EXPECT_EQ(online().getCurIndex(), 10);
    EXPECT_FALSE(player().redSpots.isLit(player::kOnlineGiftDot));
    EXPECT_FALSE(shown(tag::kClaim));
    wait(1.1);
    EXPECT_THAT(widget<gui::Label>(tag::kCountdown)->text(), MatchesRegex("00:04:5[0-9]"));
    EXPECT_EQ(stand().onlineBox(account(), 9)->state(), 1);
}

TEST_F(OnlineGiftsTest, TheLastGiftCanBeTakenAndTheButtonGoesWithTheNextCity) {
    logIn({.level = 20, .edit = giftsTakenBefore(14)});
    EXPECT_EQ(online().getCurIndex(), 14);
    EXPECT_TRUE(player().redSpots.isLit(player::kOnlineGiftDot));
    tap(kOnlineButton);
    frames(3);
    EXPECT_TRUE(shown(tag::kNoNextGift));
    ASSERT_TRUE(offers(tag::kClaim)) << "the last gift is taken in the window like the others";
    tap(tag::kClaim);
    frames(10);
    // No gift follows 14, so the request after the claim carries 0 where the earlier test saw the
    // next number.
    EXPECT_EQ(socket().sent().last<proto::member::CTSOnlineGift>(code::MEMBER_CHECKONLINEGIFT).giftid(), 0);
    EXPECT_TRUE(shown(tag::kAllClaimed));
    EXPECT_TRUE(shown(tag::kNoNextGift));
    EXPECT_FALSE(shown(tag::kClaim));
    EXPECT_FALSE(online().getCurIndex());
    tap(tag::kClose);
    frames(3);
    // The city's right-top column is laid out again only by a new city or by functions that open.
    EXPECT_TRUE(shown(kOnlineButton));
    changeScene();
    context().navigator.go(core::route::City{});
    frames(3);
    EXPECT_FALSE(shown(kOnlineButton)) << "no gift is left to wait for";
}

TEST_F(OnlineGiftsTest, TheReadyRingGoesWhenTheLastGiftIsTakenWithTheWindowAlreadyClosed) {
    logIn({.level = 20, .edit = giftsTakenBefore(14)});
    // The effect is looked up afresh at each call, since it comes and goes while the test runs.
    const auto ring = [this] { return bool(shown(city::tag::kOnlineAwardEffect)); };
    pushCooldown(14, 0);
    wait(1.1);
    ASSERT_TRUE(ring()) << "its wait has run out";
    tap(kOnlineButton);
    frames(3);
    // The claim's answer is slow: the spinner gives up and the player closes the window.
    socket().delay(code::GIFT_GET_BOX, std::chrono::seconds(40));
    tap(tag::kClaim);
    // The answer is due 40 seconds after the claim. This wait and the two seconds after closing
    // reach about 27, so the gift is still untaken; the 20 after that pass 40, with the window
    // long closed.
    wait(25);
    tap(tag::kClose);
    wait(2);
    ASSERT_TRUE(ring()) << "the last gift still waits to be taken";
    wait(20);
    ASSERT_FALSE(online().getCurIndex()) << "the answer has come";
    EXPECT_FALSE(ring()) << "nothing is left to take";
    EXPECT_FALSE(city().news.isOnlineAwardReady);
    EXPECT_TRUE(shown(kOnlineButton)) << "the button itself goes with the next city";
}

TEST_F(OnlineGiftsTest, AWindowWithEveryGiftTakenSaysSoAndPutsTheCitysButtonToRest) {
    logIn({.level = 20, .edit = giftsTakenBefore(15)});
    ASSERT_FALSE(online().getCurIndex());
    // Raised by hand, so that the check at the end proves that opening the window lowers it.
    city().news.isOnlineAwardReady = true;
    online().create();
    frames(3);
    EXPECT_TRUE(shown(tag::kAllClaimed));
    EXPECT_TRUE(shown(tag::kNoNextGift));
    EXPECT_FALSE(shown(tag::kClaim));
    EXPECT_FALSE(city().news.isOnlineAwardReady);
}

TEST_F(OnlineGiftsTest, TheTimeLeftReadsInHoursInTheWindowAndInMinutesOnTheCity) {
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(world().clock.now().time_since_epoch()).count();
    // The boxes are added before gift 9 is marked as taken, because onlineBox looks among them.
    // Gift 10 then ends 3725 seconds from now, which is 62:05 in minutes and 01:02:05 in hours;
    // just over a second later both read a little less.
    logIn({.level = 20, .edit = [this, now](devserver::state::Account& account) {
               stand().addBoxes(account);
               stand().onlineBox(account, 9)->set_state(1);
               (*account.mutable_bonuses()->mutable_onlineendsat())[10] = now + 3725'000;
           }});
    wait(1.2);
    EXPECT_EQ(online().getCurIndex(), 10);
    EXPECT_THAT(cityTime(), MatchesRegex("62:0[0-5]"));
    context().navigator.go(core::route::OnlineAward{});
    frames(2);
    EXPECT_THAT(widget<gui::Label>(tag::kCountdown)->text(), MatchesRegex("01:02:0[0-5]"));
}

TEST_F(OnlineGiftsTest, ARefusedReadinessRequestLetsTheNextBeSent) {
    logIn({.level = 20});
    pushList({gift(9, 2)});
    // A wait of one second runs out inside the 2.5 seconds below, while requests are being
    // refused.
    pushCooldown(9, 1);
    socket().refuse(code::GIFT_UPDATA_BOX, proto::error::PARAM);
    (void)errorsOf([&] { wait(2.5); });
    frames(3);
    EXPECT_FALSE(online().IsupdateGiftBool);
    // The count so far is kept because the number of refused requests is not fixed; what matters
    // is that it grows once answers are restored.
    const int asked = socket().sent().count(code::GIFT_UPDATA_BOX);
    EXPECT_GE(asked, 1);
    socket().restore(code::GIFT_UPDATA_BOX);
    // The stand-in still counts its own wait of two minutes: the client asks again each second.
    wait(2);
    EXPECT_GT(socket().sent().count(code::GIFT_UPDATA_BOX), asked);
}

TEST_F(OnlineGiftsTest, ALogoutForgetsTheGiftsAndTheNextLoginGoesOnWithTheWait) {
    logIn({.level = 20});
    wait(30);
    logInAgain();
    frames(5);
    EXPECT_EQ(online().getCurIndex(), 9);
    EXPECT_FALSE(online().IsupdateGiftBool);
    wait(1.5);
    // Of 120 seconds 30 passed before the logout and 1.5 after the login, so about 88 are left. A
    // wait begun anew would read close to 02:00.
    EXPECT_THAT(cityTime(), MatchesRegex("01:2[0-9]")) << "the stand-in tells the wait that runs";
}

} // namespace
