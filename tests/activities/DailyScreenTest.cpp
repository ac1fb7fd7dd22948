/*
 * Plays the daily activities screen as a user would: log in with a prepared account, open the
 * list, choose an entry, tap, and compare the shown text with the player's balances and the
 * server's account. Sign-in, limited stage, store, recharge gifts, growth fund, VIP gift, spring
 * and gift code are covered, along with red dots, lost or late answers and scene changes. Most
 * checks come some frames after a tap, since answers must arrive and the page must be redrawn.
 * Buttons of award rows are found by box number, days by their tag inside the page.
 */
#include "ActivitiesTest.h"

#include "core/routes/Activities.h"
#include "devserver/login/AccountEndpoint.h"
#include "features/login/Login.h"
#include "gui/BitmapLabel.h"
#include "gui/Button.h"
#include "gui/Gui.h"
#include "gui/ScrollView.h"
#include "protocol/functionType.pb.h"
#include "protocol/loginAward.pb.h"
#include "protocol/openServiceActivities.pb.h"
#include "protocol/transcode.pb.h"
#include "support/Clicks.h"
#include "widgets/Decorations.h"

using namespace testing;
namespace tag = activities::tag;
using std::chrono::hours;

namespace {

// The one number serves both as the key of the red dot and as the entry in the player's set of
// functions to refresh.
constexpr int kSignInDot = proto::functionType::SIGN_IN;

class DailyScreenTest : public ActivitiesTest {
protected:
    // The search starts at the page, since a plain number is used as the tag and need be unique
    // there alone.
    gui::Ref<gui::Widget> day(int number) { return view().get(tag::kPage)->get(gui::Tag{number}); }
    /// The button of a limited-stage row, named by its award box.
    gui::Ref<gui::Button> boxButton(int box) { return view().get<gui::Button>(std::to_string(box)); }
};

TEST_F(DailyScreenTest, ADueSignInOpensTheDailyListAfterLoginAndSigningTakesTheDayAndPutsOutTheDot) {
    logIn({.level = 20, .signInDue = true});
    // Nothing has been tapped so far, so the login itself must have opened the list. The later
    // steps use the view and cannot go on without it.
    ASSERT_TRUE(feature().view()) << "the daily list opens by itself while a sign-in is due";
    waitUntil([this] { return feature().registration.has_value(); });
    frames(3);
    EXPECT_TRUE(sees("活动列表"));
    EXPECT_EQ(view().selected()->kind, activities::Entry::kMonthlySignIn);
    EXPECT_TRUE(sees("本月已签到0次"));
    // Days stand by their lower-left corners, 110 apart from 5 in, the first row 110 below the top and rows 116 apart.
    const float top = view().get<gui::ScrollView>(tag::kPage)->content()->size().height;
    // Day 7 stands in the second column, 5 + 110 = 115, and in the second row, 110 + 116 = 226
    // below the top; five days fill a row.
    for (const auto& [number, corner] : {std::pair{1, gui::Vec2{5, top - 110}}, {7, gui::Vec2{115, top - 226}}}) {
        const engine::Rect cell = day(number)->boundsInParent();
        EXPECT_NEAR(cell.x, corner.x, 0.01) << number;
        EXPECT_NEAR(cell.y, corner.y, 0.01) << number;
    }
    EXPECT_TRUE(city().news.isSignInOpen);
    EXPECT_TRUE(player().redSpots.isLit(kSignInDot));

    const std::int64_t silver = player().member.gold;
    tapNode(day(1)->get(tag::kDayButton));
    frames(10);
    EXPECT_TRUE(sees("本月已签到1次"));
    // The shown text and the account are both checked, so a screen that merely counted up by
    // itself would fail.
    EXPECT_EQ(account().activities().signincount(), 1);
    EXPECT_GT(player().member.gold, silver) << "the first day gives gold coins";
    EXPECT_FALSE(city().news.isSignInOpen);
    EXPECT_FALSE(player().redSpots.isLit(kSignInDot));
    EXPECT_TRUE(day(1)->get("tick")->isVisible());

    // Day 2 now only tells of its award, and the server takes no second sign-in today.
    wait(2.5);
    // Tapping another day must leave the account's count at 1.
    tapNode(day(2)->get(tag::kDayButton));
    frames(3);
    EXPECT_EQ(account().activities().signincount(), 1);
    // The request is sent past the screen here, so the refusal has to come from the server and not
    // from a button that does nothing.
    context().socket.send(proto::code::LOGIN_SIGN_IN, proto::loginAward::CTSSingnIn());
    frames(5);
    EXPECT_EQ(account().activities().signincount(), 1);
}

TEST_F(DailyScreenTest, AVipDoublesTheDaysAwardFromItsLevelAndTomorrowOpensTheNextDay) {
    // Two days signed this month already: the third gives 20 diamonds, doubled from VIP 1.
    logIn({.level = 20, .signInDue = true, .edit = [](auto& account) {
               // The count belongs to the month stored with it. With two days signed, day 3 is the
               // one to take, and VIP level 1 is enough for its doubling.
               account.mutable_member()->set_vipgrad(1);
               account.mutable_activities()->set_signinmonth(202506);
               account.mutable_activities()->set_signincount(2);
           }});
    waitUntil([this] { return feature().registration.has_value(); });
    frames(3);
    EXPECT_TRUE(day(3)->get(tag::kDayVip)->isVisible());
    EXPECT_FALSE(day(1)->get(tag::kDayVip)->isVisible());
    const std::int64_t diamonds = player().member.diamond;
    tapNode(day(3)->get(tag::kDayButton));
    frames(10);
    // The award of 20 is paid twice over: 20 * 2 = 40.
    EXPECT_EQ(player().member.diamond - diamonds, 40);
    wait(2.5);
    tap(tag::kExit);
    frames(3);
    EXPECT_FALSE(feature().view());

    // The clock moves while the list is closed, and the new login then finds the next day due. The
    // count of 3 carries over, because the month is the same.
    advanceClock(hours(24));
    logInAgain();
    waitUntil([this] { return feature().view() && feature().registration.has_value(); });
    frames(3);
    EXPECT_TRUE(sees("本月已签到3次"));
    EXPECT_TRUE(city().news.isSignInOpen);
}

TEST_F(DailyScreenTest, TheLimitedStageCountsEliteKillsAndClaimsOnlyWhatIsReached) {
    logIn({.level = 20, .edit = [](auto& account) {
               // The kills are stored together with their period. Twelve of them pass the rows for
               // 5 and 10 and fall short of the one for 20, which is box 603.
               account.mutable_activities()->set_period(202506);
               account.mutable_activities()->set_elitekills(12);
           }});
    EXPECT_FALSE(feature().view()) << "nothing opens by itself once today is signed";
    openDaily();
    choose("限时副本");
    EXPECT_TRUE(sees("击杀精英怪5次(12/5)"));
    EXPECT_TRUE(sees("击杀精英怪20次(12/20)"));
    EXPECT_TRUE(sees("活动时间:"));
    EXPECT_TRUE(shown(tag::kStageBanner));
    EXPECT_FALSE(canTap(boxButton(603)));

    // The item count is compared before and after, so whatever the account already holds does not
    // matter.
    const std::int64_t held = player().getByTypeAndKey(proto::award::ITEM, 10002);
    tapNode(boxButton(602));
    frames(10);
    EXPECT_EQ(player().getByTypeAndKey(proto::award::ITEM, 10002) - held, 500);
    EXPECT_EQ(boxButton(602)->text(), "已领取");
    EXPECT_FALSE(canTap(boxButton(602)));
    // Box 602 was claimed before 601, and the lower one stays open: rows are claimed independently
    // and in any order.
    EXPECT_TRUE(canTap(boxButton(601)));
}

TEST_F(DailyScreenTest, TheStoreSellsWhatIsLeftAndTheFundIsBoughtFromVipTwoAndPaysByLevel) {
    logIn({.level = 25, .edit = [](auto& account) {
               account.mutable_member()->set_vipgrad(2);
               account.mutable_member()->set_gold(5000);
               // The paid total is kept in tenths, so 300 is shown as 30 and just reaches the row
               // for 30.
               account.mutable_member()->set_amountgold(300);
           }});
    openDaily();
    choose("众神杂货铺");
    EXPECT_TRUE(seesPrice("(3/3)", 40));
    const std::int64_t diamonds = player().member.getDiamond();
    tapNode(boxButton(202));
    frames(10);
    EXPECT_EQ(diamonds - player().member.getDiamond(), 40);
    EXPECT_EQ(player().getByTypeAndKey(proto::award::ITEM, 202), 1);
    EXPECT_TRUE(seesPrice("(2/3)", 40));

    // A purchase further down keeps the stack where it was.
    const auto page = view().get<gui::ScrollView>(tag::kPage);
    // The offset is read before and after scrolling. Without a real difference between the two,
    // the later check that the purchase keeps the place would prove nothing.
    const float top = page->offset().y;
    page->reveal(*boxButton(205));
    frames(3);
    const float scrolled = page->offset().y;
    ASSERT_NE(scrolled, top);
    tapNode(boxButton(204));
    frames(10);
    // The purchase redraws the row's count, and the page must not jump back to its top while doing
    // so.
    EXPECT_FLOAT_EQ(page->offset().y, scrolled);
    EXPECT_TRUE(seesPrice("(2/3)", 100));

    choose("累充好礼");
    EXPECT_TRUE(sees("(30/30)"));
    EXPECT_TRUE(canTap(boxButton(102)));
    EXPECT_FALSE(canTap(boxButton(103)));

    choose("成长基金");
    EXPECT_FALSE(shown(tag::kFundBought));
    // The button exists before the purchase and is merely hidden, so it can be looked up here
    // without a check for null.
    EXPECT_FALSE(boxButton(901)->isShown()) << "rows are claimed only once the fund is bought";
    EXPECT_FALSE(city().news.growFundPrize());
    tap(tag::kBuyFund);
    frames(10);
    EXPECT_TRUE(shown(tag::kFundBought));
    // Buying the fund at level 25 makes awards due at once. Box 902 is within reach of that level
    // and 903 is not.
    EXPECT_TRUE(city().news.growFundPrize());
    EXPECT_TRUE(canTap(boxButton(902)));
    EXPECT_FALSE(canTap(boxButton(903)));
    const std::int64_t before = player().member.getDiamond();
    tapNode(boxButton(902));
    frames(10);
    EXPECT_EQ(player().member.getDiamond() - before, 500);
    EXPECT_EQ(boxButton(902)->text(), "已领取");
}

TEST_F(DailyScreenTest, TheRechargeGiftsPrintTheAmountWithItsTenths) {
    // One tenth below the row's 30: 299 prints as 29.9 and the button stays shut. This is the
    // lower side of the limit that 300 meets in the store's test.
    logIn({.level = 25, .edit = [](auto& account) { account.mutable_member()->set_amountgold(299); }});
    openDaily();
    choose("累充好礼");
    EXPECT_TRUE(sees("(29.9/30)"));
    EXPECT_FALSE(canTap(boxButton(102)));
    // A row's button stands at (185, 49) from the row's bottom middle.
    const auto button = boxButton(102);
    const auto row = button->parent();
    // The button's centre is given in the row's parent-relative space, so the row's own bounds,
    // not its place on the page, supply the bottom middle to subtract.
    const gui::Vec2 from = button->boundsInParent().center() - gui::Vec2{row->bounds().center().x, row->bounds().y};
    EXPECT_EQ(from, (gui::Vec2{185, 49}));
}

TEST_F(DailyScreenTest, TheVipGiftPagesByLevelAndSellsOnlyFromItsLevelOnceADay) {
    logIn({.level = 25, .edit = [](auto& account) {
               account.mutable_member()->set_vipgrad(2);
               account.mutable_member()->set_gold(1000);
           }});
    openDaily();
    choose("VIP每日特惠");
    // The label is looked up at each call, so the text is current even if a purchase or a new
    // choice has rebuilt the page.
    const auto level = [this] { return widget<gui::BitmapLabel>(tag::kVipPageLevel)->text(); };
    EXPECT_EQ(level(), "0");
    tap(tag::kVipPrevious);
    EXPECT_EQ(level(), "0") << "there is none before the first";
    tap(tag::kVipNext);
    // The pages follow the levels that have a gift, so the step from 0 leads to 2 and the next one
    // to 4.
    EXPECT_EQ(level(), "2");
    EXPECT_TRUE(sees("仅限vip2以上玩家购买"));
    const std::int64_t diamonds = player().member.getDiamond();
    tap(tag::kVipGiftBuy);
    frames(10);
    EXPECT_EQ(diamonds - player().member.getDiamond(), 120);
    EXPECT_EQ(level(), "2") << "the bought gift stays on show";
    EXPECT_EQ(widget<gui::Button>(tag::kVipGiftBuy)->text(), "已购买");
    // After the purchase the same button shows another text and no longer offers a tap, which
    // holds the gift to one a day.
    EXPECT_FALSE(offers(tag::kVipGiftBuy));
    tap(tag::kVipNext);
    EXPECT_EQ(level(), "4");
    // The player is at VIP 2, so the gift of level 4 can be looked at but not bought.
    EXPECT_FALSE(offers(tag::kVipGiftBuy));
    for (int page = 0; page < 4; ++page) tap(tag::kVipNext);
    EXPECT_EQ(level(), "8");

    // Leaving the entry and coming back is what resets the page; buying above did not.
    choose("每月签到");
    choose("VIP每日特惠");
    EXPECT_EQ(level(), "0") << "a new choice starts from the first gift";

    // Without gifts, only the grounds and the arrows.
    for (auto& entry : feature().huodongList) {
        if (entry.kind == activities::Entry::kVipDailyGift) entry.rows.clear();
    }
    // The rows were removed from the held list directly, so the view must be told to draw the
    // chosen entry again.
    view().updateCurInfo();
    frames(2);
    // These parts are hidden, not removed: `get` must still find each of them in the page.
    for (const gui::Key shown : {gui::Key{"vipHeading"}, gui::Key{"listPriceRow"}, gui::Key{"priceRow"},
                                 gui::Key{tag::kVipGiftNote}, gui::Key{tag::kVipGiftBuy}, gui::Key{"pageLevel"}}) {
        EXPECT_FALSE(view().get(tag::kPage)->get(shown)->isShown());
    }
    EXPECT_TRUE(offers(tag::kVipPrevious));
    EXPECT_TRUE(offers(tag::kVipNext));
    EXPECT_TRUE(view().get(tag::kPage)->get(tag::kVipGiftAwards)->children().empty());
}

TEST_F(DailyScreenTest, TheSpringPoursOnlyAtMealTimesAndOncePerMeal) {
    logIn({.level = 20});
    openDaily();
    EXPECT_FALSE(sees("生命之泉")) << "ten in the morning";
    tap(tag::kExit);

    // Two hours on from ten is noon. The list was closed first, so the next opening builds it for
    // the new time.
    advanceClock(hours(2));
    openDaily();
    choose("生命之泉");
    const int stamina = player().member.attackToken;
    tap(tag::kSpringClaim);
    frames(10);
    EXPECT_EQ(player().member.attackToken, stamina + 60);
    EXPECT_FALSE(offers(tag::kSpringClaim));

    // Reopening fetches the state anew, so the closed button now rests on the server's record and
    // not on what the old page remembered.
    tap(tag::kExit);
    openDaily();
    choose("生命之泉");
    EXPECT_FALSE(offers(tag::kSpringClaim)) << "the server remembers the meal";
}

TEST_F(DailyScreenTest, TheSpringPoursInSilence) {
    logIn({.level = 20});
    advanceClock(hours(2));
    openDaily();
    choose("生命之泉");
    const int stamina = player().member.attackToken;
    // Other taps on this screen count one click, this one none. The stamina check below shows that
    // the tap did reach the button, so the silence is not that of a missed tap.
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(tag::kSpringClaim); }), 0);
    frames(10);
    EXPECT_EQ(player().member.attackToken, stamina + 60);
}

TEST_F(DailyScreenTest, ASignInQueryLostAtLoginIsAskedAgainByTheNextList) {
    // The drop must stand before the login, because the query goes out during it. It is lifted
    // before the list opens so that the repeated query can be answered.
    socket().drop(proto::code::LOGIN_AWARD_GET_INFO);
    logIn({.level = 20});
    ASSERT_FALSE(feature().registration) << "the answer to the login's query was lost";
    socket().restore(proto::code::LOGIN_AWARD_GET_INFO);
    openDaily();
    waitUntil([this] { return feature().registration.has_value(); });
    frames(3);
    EXPECT_TRUE(sees("本月已签到0次"));
    EXPECT_TRUE(day(1)->isShown()) << "the month's gifts are drawn";

    // Once the record is in, later lists ask no more.
    const auto asked = socket().sent().count(proto::code::LOGIN_AWARD_GET_INFO);
    tap(tag::kExit);
    openDaily();
    // The count is taken after the answer has come, and a further opening must leave it unchanged.
    EXPECT_EQ(socket().sent().count(proto::code::LOGIN_AWARD_GET_INFO), asked);
}

TEST_F(DailyScreenTest, AClaimableFundKeepsTheSignInButtonsDotUntilTheCityDrawsItsBadgesWithoutTheList) {
    logIn({.level = 25, .edit = [](auto& account) {
               account.mutable_member()->set_vipgrad(2);
               account.mutable_member()->set_gold(5000);
           }});
    openDaily();
    choose("成长基金");
    tap(tag::kBuyFund);
    frames(10);
    ASSERT_TRUE(city().news.growFundPrize());
    // Today's sign-in is done while its flag still stands: the dot is the fund's alone.
    player().functions.refreshFunctionList.insert(kSignInDot);
    // The flag for an open sign-in goes down while the function stays in the refresh set, so a lit
    // dot can come from the fund alone.
    city().news.isSignInOpen = false;
    player().redSpots.updateRedSpot();
    // A button without the spot widget counts as unlit. The spot is looked up at each call, since
    // the badges are drawn again between the checks.
    const auto dot = [this] {
        const auto spot = widget(kActivitiesButton)->find(widgets::kRedSpot);
        return spot && spot->isVisible();
    };
    ASSERT_TRUE(dot());
    tap(tag::kExit);
    frames(3);
    // Closing the screen empties the list, and the fund's answer is worked out from that list, so
    // it turns false as well. The badge is not redrawn by this and stays lit until the next
    // update.
    EXPECT_TRUE(feature().huodongList.empty());
    EXPECT_FALSE(city().news.growFundPrize()) << "the list that held the fund is gone";
    EXPECT_TRUE(dot()) << "the city drew its badges while the list was held";
    player().redSpots.updateRedSpot();
    EXPECT_FALSE(dot()) << "and draws them next without it";
}

TEST_F(DailyScreenTest, SigningInPutsOutTheSignInButtonsDotEvenWhileTheFundHasAnAward) {
    // Both reasons for a dot are set up together: a sign-in that is due and a fund that can be
    // bought.
    logIn({.level = 25, .signInDue = true, .edit = [](auto& account) {
               account.mutable_member()->set_vipgrad(2);
               account.mutable_member()->set_gold(5000);
           }});
    waitUntil([this] { return feature().registration.has_value(); });
    frames(3);
    choose("成长基金");
    tap(tag::kBuyFund);
    frames(10);
    ASSERT_TRUE(city().news.growFundPrize());
    const auto dot = [this] {
        const auto spot = widget(kActivitiesButton)->find(widgets::kRedSpot);
        return spot && spot->isVisible();
    };
    EXPECT_TRUE(dot());

    choose("每月签到");
    tapNode(day(1)->get(tag::kDayButton));
    frames(10);
    EXPECT_TRUE(city().news.growFundPrize()) << "the fund's award still waits";
    // In the test before, the function stayed in the refresh set and the fund kept the dot alight.
    // Here the sign-in itself puts the flag out, and the fund's waiting award does not bring the
    // dot back.
    EXPECT_FALSE(player().redSpots.isLit(kSignInDot));
    EXPECT_FALSE(dot()) << "the dot follows the sign-in flag first";
}

TEST_F(DailyScreenTest, LateRepliesOfTheLaunchScreenLeaveTheDailyListOpenedMeanwhileAsItIs) {
    logIn({.level = 25});
    // The launch list's answer is slow: the spinner gives up, and the player leaves for the daily list.
    socket().delay(proto::code::OPENSERVICE_ISONGOING, std::chrono::seconds(40));
    // The route without the daily option leads to the launch screen, whose list request is the one
    // that is delayed.
    context().navigator.go(core::route::Activities{});
    wait(25);
    tap(tag::kExit);
    openDaily();
    choose("成长基金");
    const auto kinds = [this] {
        std::vector<int> held;
        for (const activities::Entry& entry : feature().huodongList) held.push_back(entry.kind);
        return held;
    };
    // The kinds and the period are noted before the late answers arrive, to be compared with
    // afterwards.
    const std::vector<int> daily = kinds();
    const std::string period = view().get<gui::Label>(tag::kPeriod)->text();
    // As late a welfare answer would write its own period.
    proto::openServiceActivities::STCGetOpenServerWelfareMES welfare;
    welfare.mutable_activity()->set_starttime(1'000'000'000'000);
    welfare.mutable_activity()->set_endtime(1'000'600'000'000);
    socket().push(proto::code::OPENSERVICE_OPENSERVERWELFARE_INFO, welfare);
    // The record of sent messages is emptied here, so the single member query counted below must
    // have followed the late answer. The waits of 25 and 20 seconds add up to 45, past the delay
    // of 40.
    socket().sent().clear();
    wait(20);
    ASSERT_EQ(socket().sent().count(proto::code::OPENSERVICE_MEMBERINFO), 1) << "the late answer has come";
    EXPECT_EQ(kinds(), daily);
    ASSERT_TRUE(view().selected());
    EXPECT_EQ(view().selected()->kind, activities::Entry::kGrowthFund);
    EXPECT_TRUE(sees("成长基金"));
    EXPECT_EQ(view().get<gui::Label>(tag::kPeriod)->text(), period) << "the fund's own period stays";
}

TEST_F(DailyScreenTest, AnEmptyGiftCodeIsRefusedBeforeAnythingIsSent) {
    logIn({.level = 20});
    openDaily();
    choose("礼包兑换");
    // Requests made during the login are cleared, so the check covers the tap on the claim button
    // alone.
    world().http.clearRequested();
    tap(tag::kCodeClaim);
    EXPECT_TRUE(sees("请输入兑换码"));
    EXPECT_THAT(world().http.requested(), IsEmpty());
}

TEST_F(DailyScreenTest, AGoodCodePaysOnceAndAnAnswerThatIsNoJsonIsAnUnknownResult) {
    logIn({.level = 20});
    openDaily();
    choose("礼包兑换");
    // Empties the field first, as codes are typed after what it holds. The keyboard is closed
    // before the claim is tapped, and the second's wait leaves time for the answer.
    const auto redeem = [this](std::string_view code) {
        const auto field = widget<gui::CursorTextField>(tag::kCodeField);
        field->setText("");
        tap(tag::kCodeField);
        type(code);
        field->closeIME();
        tap(tag::kCodeClaim);
        wait(1);
    };
    const std::int64_t diamonds = player().member.getDiamond();
    redeem(devserver::AccountEndpoint::kGiftCode);
    EXPECT_EQ(player().member.getDiamond() - diamonds, devserver::AccountEndpoint::kGiftDiamonds);
    // The same code again must bring the message for a used code; it is closed before the next
    // attempt.
    redeem(devserver::AccountEndpoint::kGiftCode);
    EXPECT_TRUE(sees(context().texts.getbyKey(6003184)));
    tapText("确定");

    // The server answers, but with a page that cannot be parsed. That has its own message,
    // separate from text 1000002, which the next test expects for a request that failed.
    world().http.replace("cmd=1007", "<html>busy</html>");
    redeem("WHATEVER");
    EXPECT_TRUE(sees(context().texts.getbyKey(6003179)));
    EXPECT_FALSE(sees(context().texts.getbyKey(1000002)));
    world().http.restore();
    tapText("确定");

    // The page waits for its answer without the spinner, so the screen stays free meanwhile.
    world().http.delay("cmd=1007", std::chrono::milliseconds(500));
    const auto field = widget<gui::CursorTextField>(tag::kCodeField);
    field->setText("WHATEVER");
    tap(tag::kCodeClaim);
    frames(3);
    // The request must be seen to have gone out; otherwise a missing spinner would say nothing
    // about the time spent waiting. Three frames are meant to end well before the answer's 500 ms.
    ASSERT_THAT(world().http.requested(), Contains(HasSubstr("cmd=1007")));
    EXPECT_FALSE(context().spinner.stands());
    world().http.restore();
}

TEST_F(DailyScreenTest, ACodeLostOnTheWayLogsInAgainOnlyWhenTheConnectionWasLostToo) {
    // Both passes do the same up to the message, so the cut connection is the one difference
    // behind a new login.
    for (const bool isConnectionLost : {false, true}) {
        SCOPED_TRACE(isConnectionLost ? "connection lost" : "connection up");
        logIn({.level = 20});
        openDaily();
        choose("礼包兑换");
        const auto field = widget<gui::CursorTextField>(tag::kCodeField);
        tap(tag::kCodeField);
        type("WHATEVER");
        field->closeIME();
        world().http.fail("cmd=1007");
        tap(tag::kCodeClaim);
        wait(1);
        ASSERT_TRUE(sees(context().texts.getbyKey(1000002)));
        // The cut comes after the message is up, so the confirmation is tapped with the connection
        // already down.
        if (isConnectionLost) socket().cut();
        frames(3);
        // Logins are counted right before the confirmation. The difference is then 1 for the lost
        // connection and 0 otherwise, whatever the setup has sent.
        const auto logins = socket().sent().count(proto::code::MEMBER_LOGIN);
        tapText("确定");
        wait(3);
        EXPECT_FALSE(game().feature<login::Login>().isInLoginScene());
        EXPECT_EQ(socket().sent().count(proto::code::MEMBER_LOGIN) - logins, isConnectionLost ? 1 : 0);
        EXPECT_TRUE(socket().connected());
        EXPECT_TRUE(feature().view()) << "the player stays where the code was typed";
        // The failure has to be lifted at the end of a pass, or it would still be in force during
        // the next one.
        world().http.restore();
    }
}

TEST_F(DailyScreenTest, ATapPlaysOneClick) {
    logIn({.level = 20, .signInDue = true});
    waitUntil([this] { return feature().registration.has_value(); });
    frames(3);
    // Day 5 is not due and just tells of its award, while day 1 signs in. Both ways through the
    // day button must make one click.
    EXPECT_EQ(support::clicksOf(*this, [&] { tapNode(day(5)->get(tag::kDayButton)); }), 1) << "a day's award";
    EXPECT_EQ(support::clicksOf(*this, [&] { tapNode(day(1)->get(tag::kDayButton)); }), 1) << "the sign-in";
    wait(2.5);
    EXPECT_EQ(support::clicksOf(*this, [&] { choose("礼包兑换"); }), 1) << "a row of the list";
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(tag::kCodeClaim); }), 1) << "the gift code's claim";
    // The exit comes last because it closes the view that the other taps need.
    EXPECT_EQ(support::clicksOf(*this, [&] { tap(tag::kExit); }), 1) << "the exit";
}

TEST_F(DailyScreenTest, TheScreenThatLeftWithItsSceneIsBuiltAnewAndTheListIsForgotten) {
    logIn({.level = 20});
    openDaily();
    ASSERT_FALSE(feature().huodongList.empty());
    // The view belongs to the scene and goes with it. The feature lives on, so its reference to
    // the view and its list must both be empty afterwards.
    changeScene();
    EXPECT_FALSE(feature().view());
    EXPECT_TRUE(feature().huodongList.empty());
    // With the daily option set, the route opens the daily list directly, without the city's
    // button.
    context().navigator.go(core::route::Activities{.daily = true});
    waitUntil([this] { return feature().view() && feature().view()->selected(); });
    EXPECT_TRUE(sees("每月签到"));
}

} // namespace
